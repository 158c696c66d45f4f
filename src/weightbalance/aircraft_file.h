#pragma once

// AC.DAT, the file of aircraft: 218-byte slots (aircraft_record.h), slot n
// at byte 218 x (n - 1), no header, in the current directory. Each
// operation opens the file (a missing one is created empty), does its work
// and closes it again; nothing stays open between screens.
//
// Slot numbers arrive as the user typed them and are rounded to the
// nearest whole number, ties to even. Below 1 is Failure{err::kBadRecordNumber}
// before the file is opened; disk failures throw their own numbers.

#include <vector>

#include "platform/files/dos_files.h"
#include "weightbalance/aircraft_record.h"

namespace qelvor {

inline constexpr const char* kAircraftFile = "AC.DAT";
/// The slots the list shows and a reset writes.
inline constexpr int kAircraftSlots = 40;

/// The record number for a typed slot number: nearest, ties to even
/// (2.5 is 2, 3.5 is 4). Below 1, and beyond the highest record a
/// random-access file takes, throws Failure{err::kBadRecordNumber}.
long SlotNumber(float slot);

/// The aircraft in a slot; a slot beyond the end of the file is empty.
AircraftRecord ReadSlot(DosFiles& files, float slot);

/// Slots 1 to 40, read in one opening of the file, for the slot list.
std::vector<AircraftRecord> ReadSlotList(DosFiles& files);

/// Writes the record into the slot: one write of 218 bytes at its offset,
/// so a failure cannot touch another slot. Beyond the end extends the file.
void WriteSlot(DosFiles& files, float slot, const AircraftRecord& record);

/// Writes the empty slot image into the slot.
void ClearSlot(DosFiles& files, float slot);

/// The empty slot image into slots 1 to 40, slot 1 named "NEW". Slots
/// beyond 40 are left as they are; the file is not shortened. The new file
/// replaces the old one only when complete: a failure (61, 70) leaves the
/// old file as it was.
void ResetAircraftFile(DosFiles& files);

}  // namespace qelvor
