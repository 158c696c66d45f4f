#include "disk/listing_copy.h"

#include "disk/state_file.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

struct Column {
  int offset;
  int width;
  std::string WaypointTexts::*field;
};

constexpr Column kColumns[] = {
    {0, 5, &WaypointTexts::ident},     {5, 25, &WaypointTexts::name},
    {30, 4, &WaypointTexts::latDeg},   {34, 4, &WaypointTexts::latMin},
    {38, 4, &WaypointTexts::lonDeg},   {42, 4, &WaypointTexts::lonMin},
    {46, 4, &WaypointTexts::variation}, {50, 8, &WaypointTexts::frequency},
};
constexpr int kCarriageReturnOffset = 58;

}  // namespace

std::string ListingRecordBytes(const WaypointTexts& texts) {
  std::string bytes(kListingRecordLength, ' ');
  for (const Column& c : kColumns)
    bytes.replace(static_cast<std::size_t>(c.offset), static_cast<std::size_t>(c.width),
                  numbers::TextField(texts.*c.field, c.width));
  bytes[kCarriageReturnOffset] = '\r';
  return bytes;
}

WaypointTexts ParseListingRecord(std::string_view bytes) {
  std::string padded(bytes.substr(0, kListingRecordLength));
  padded.resize(kListingRecordLength, ' ');
  WaypointTexts texts;
  for (const Column& c : kColumns)
    texts.*c.field = padded.substr(static_cast<std::size_t>(c.offset),
                                   static_cast<std::size_t>(c.width));
  return texts;
}

std::string ListingScreenLine(const WaypointTexts& s) {
  return "     " + s.ident + "--  " + s.name + "  " + s.latDeg + " " + s.latMin + "   " +
         s.lonDeg + " " + s.lonMin + "   " + s.variation + "  " + s.frequency;
}

bool MakeListingCopy(DosFiles& files, const std::string& dataPath, const std::string& stateFile,
                     std::string& listingCopyOf) {
  if (listingCopyOf == stateFile) return false;
  const std::vector<WaypointTexts> records = ReadStateFile(files, dataPath + stateFile);
  std::string bytes;
  bytes.reserve(records.size() * kListingRecordLength);
  for (const WaypointTexts& r : records) bytes += ListingRecordBytes(r);
  listingCopyOf.clear();
  files.WriteFile(dataPath + kListingCopyName, bytes);
  return true;
}

std::vector<long> NextPage(ListingPager& p) {
  std::vector<long> lines;
  if (p.pageEnd < kListingPageRecords) p.pageEnd = kListingPageRecords;
  p.recordNo = p.pageEnd - kListingPageRecords;
  while (p.recordNo != p.pageEnd && p.recordNo != p.recordCount + 1) {
    p.recordNo += 1;
    if (p.recordNo <= p.recordCount) lines.push_back(static_cast<long>(p.recordNo));
    if (p.recordNo == p.recordCount + 1) lines.push_back(kEndLine);
  }
  p.pageEnd = p.recordNo;
  return lines;
}

}  // namespace qelvor
