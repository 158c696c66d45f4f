#pragma once

// One aircraft as the weight-and-balance program holds it, and the 218-byte
// slot of AC.DAT it is stored in. Pure layout: no file is touched here.
//
// Notation
//   lb        pounds; gal gallons; qt quarts
//   arm       distance from the aircraft's reference datum, in the unit of
//             the aircraft's manual (never converted); moments are lb x arm
//
// Slot layout (byte offsets):
//   0   10      aircraftName, left-justified, blank-padded, cut to 10
//   10  15      description, the same in 15
//   25  24 x 8  the numbers below in file order, each the plain decimal
//               text of the value without its trailing blank, left-justified
//               and blank-padded
//   217 1       carriage return (13)

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qelvor {

/// The working record. Texts may be of any length (the slot keeps 10 and
/// 15 characters); every number may be negative and is used as entered.
struct AircraftRecord {
  std::string aircraftName;
  std::string description;
  float maxGrossWeight = 0;       // lb
  float fuelWeightPerGallon = 0;  // lb per gal
  float emptyWeight = 0;          // lb
  float armAircraft = 0;
  float oilQuarts = 0;  // qt
  float armOil = 0;
  float pilotWeight = 0;  // lb
  float armPilot = 0;
  float coPilotWeight = 0;  // lb
  float armCoPilot = 0;
  float centerSeatWeight = 0;  // lb
  float armCenterSeat = 0;
  float rearSeatWeight = 0;  // lb
  float armRearSeat = 0;
  float baggageWeight = 0;  // lb
  float armBaggage = 0;
  float auxBaggageWeight = 0;  // lb
  float armAuxBaggage = 0;
  float otherWeight = 0;  // lb
  float armOther = 0;
  float mainFuelGallons = 0;  // gal
  float armMainFuel = 0;
  float auxFuelGallons = 0;  // gal
  float armAuxFuel = 0;

  bool operator==(const AircraftRecord&) const = default;
};

inline constexpr int kAircraftNumberCount = 24;

/// The 24 numbers in file order, which is also the order the entry screen
/// asks them in.
inline constexpr std::array<float AircraftRecord::*, kAircraftNumberCount> kAircraftNumbers = {
    &AircraftRecord::maxGrossWeight,   &AircraftRecord::fuelWeightPerGallon,
    &AircraftRecord::emptyWeight,      &AircraftRecord::armAircraft,
    &AircraftRecord::oilQuarts,        &AircraftRecord::armOil,
    &AircraftRecord::pilotWeight,      &AircraftRecord::armPilot,
    &AircraftRecord::coPilotWeight,    &AircraftRecord::armCoPilot,
    &AircraftRecord::centerSeatWeight, &AircraftRecord::armCenterSeat,
    &AircraftRecord::rearSeatWeight,   &AircraftRecord::armRearSeat,
    &AircraftRecord::baggageWeight,    &AircraftRecord::armBaggage,
    &AircraftRecord::auxBaggageWeight, &AircraftRecord::armAuxBaggage,
    &AircraftRecord::otherWeight,      &AircraftRecord::armOther,
    &AircraftRecord::mainFuelGallons,  &AircraftRecord::armMainFuel,
    &AircraftRecord::auxFuelGallons,   &AircraftRecord::armAuxFuel,
};

inline constexpr std::size_t kAircraftRecordLength = 218;
inline constexpr std::size_t kAircraftNameWidth = 10;
inline constexpr std::size_t kDescriptionWidth = 15;
inline constexpr std::size_t kNumberFieldWidth = 8;
inline constexpr std::size_t kFirstNumberOffset = 25;

/// The 8 bytes of a number field: the value's plain text without its
/// trailing blank (" 2300", "-3.5", " .5"), blank-padded. A value whose
/// text is longer is stored rounded to the most digits that fit
/// (1234.5678 as " 1234.57"), so what reads back differs from it by no
/// more than that rounding.
std::string EncodeNumberField(float value);

/// The value of a number field: blanks around it ignored, the longest
/// leading number used; a field that does not start with a number (blanks,
/// NUL bytes, garbage) and one too large for a float read as 0.
float DecodeNumberField(std::string_view field);

/// The 218 bytes of a slot holding `record`.
std::string EncodeAircraftRecord(const AircraftRecord& record);

/// The record a slot holds. Bytes missing from `bytes` read as blanks and
/// NUL bytes in the texts as blanks, so a slot beyond the end of the file
/// (all NUL) is an empty record; a NUL in a number field is not a number.
AircraftRecord DecodeAircraftRecord(std::string_view bytes);

/// A blanked slot: 25 blanks, "0" and 7 blanks for every number, byte 13.
std::string EmptySlotImage();

}  // namespace qelvor
