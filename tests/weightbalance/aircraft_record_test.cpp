// The 218-byte slot of AC.DAT: texts, number fields and their reading.

#include "weightbalance/aircraft_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qelvor {
namespace {

using namespace std::string_literals;

struct FieldCase {
  float value;
  const char* field;  // the 8 bytes written
  float readBack;     // what those bytes read as
};

TEST(AircraftRecord, NumberFieldsHoldThePlainTextLeftJustified) {
  const FieldCase cases[] = {
      // The forms of the file's own examples.
      {2300.0f, " 2300   ", 2300.0f},
      {35.5f, " 35.5   ", 35.5f},
      {0.5f, " .5     ", 0.5f},
      {0.0f, " 0      ", 0.0f},
      {-15.0f, "-15     ", -15.0f},
      // Seven-digit whole numbers fill the field exactly.
      {1234567.0f, " 1234567", 1234567.0f},
      {-1234567.0f, "-1234567", -1234567.0f},
      // Too long for 8: rounded to the most digits that fit, never cut.
      {1234.5678f, " 1234.57", 1234.57f},
      {-1234.5678f, "-1234.57", -1234.57f},
      {0.1234567f, " .123457", 0.123457f},
      {9999.996f, " 10000  ", 10000.0f},  // the rounding carries
      {12345678.0f, " 1.2E+07", 12000000.0f},
      {-98765432.0f, "-9.9E+07", -99000000.0f},
      {3.0e38f, " 3E+38  ", 3.0e38f},
      // Zeros after the point leave no room in fixed notation.
      {1.234567e-7f, " 1.2E-07", 1.2e-7f},
      {0.0000012f, " 1.2E-06", 0.0000012f},
      {0.001234567f, " .001235", 0.001235f},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string field = EncodeNumberField(c.value);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(DecodeNumberField(field), c.readBack);
  }
}

TEST(AircraftRecord, EveryFloatFitsItsFieldAndReadsBackClose) {
  // From the smallest floats to the largest, both signs: the field is 8
  // characters and what reads back is the value to at least two digits
  // (a text cut inside its exponent would be off by orders of magnitude).
  for (float magnitude = 1e-44f; std::isfinite(magnitude); magnitude *= 1.37f) {
    for (float v : {magnitude, -magnitude, magnitude * 3.1415927f}) {
      if (!std::isfinite(v)) continue;
      const std::string field = EncodeNumberField(v);
      ASSERT_EQ(field.size(), kNumberFieldWidth) << v;
      const float back = DecodeNumberField(field);
      ASSERT_LE(std::fabs(back - v), 0.05f * std::fabs(v)) << v << " as \"" << field << "\"";
    }
  }
}

TEST(AircraftRecord, FieldReadingTakesTheLeadingNumberElseZero) {
  const std::pair<std::string, float> cases[] = {
      {"0       ", 0.0f},
      {"        ", 0.0f},
      {"  42    ", 42.0f},
      {"12abc   ", 12.0f},
      {"1.5E+02 ", 150.0f},
      {"garbage!", 0.0f},
      {std::string(8, '\0'), 0.0f},
      {"7\0\0\0\0\0\0\0"s, 7.0f},
      {"\0 12    "s, 0.0f},  // a NUL is not a blank
      // A damaged field beyond the float range: garbage too.
      {" 9E+99  ", 0.0f},
  };
  for (const auto& [field, value] : cases) {
    SCOPED_TRACE(field);
    EXPECT_EQ(DecodeNumberField(field), value);
  }
}

AircraftRecord Cessna() {
  AircraftRecord r;
  r.aircraftName = "ALPHA BRAVO CHARLIE";
  r.description = "four seats, fixed gear";
  for (int i = 0; i < kAircraftNumberCount; ++i)
    r.*kAircraftNumbers[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) * 10.5f;
  r.armOil = -15.0f;
  return r;
}

TEST(AircraftRecord, SlotLayout) {
  const std::string slot = EncodeAircraftRecord(Cessna());
  ASSERT_EQ(slot.size(), kAircraftRecordLength);
  EXPECT_EQ(slot.substr(0, 10), "ALPHA BRAV");
  EXPECT_EQ(slot.substr(10, 15), "four seats, fix");
  EXPECT_EQ(slot.substr(25, 8), " 10.5   ");   // maxGrossWeight
  EXPECT_EQ(slot.substr(33, 8), " 21     ");   // fuelWeightPerGallon
  EXPECT_EQ(slot.substr(65, 8), "-15     ");   // armOil
  EXPECT_EQ(slot.substr(209, 8), " 252    ");  // armAuxFuel
  EXPECT_EQ(slot[217], '\r');

  AircraftRecord back = DecodeAircraftRecord(slot);
  EXPECT_EQ(back.aircraftName, "ALPHA BRAV");
  EXPECT_EQ(back.description, "four seats, fix");
  AircraftRecord expected = Cessna();
  expected.aircraftName = "ALPHA BRAV";
  expected.description = "four seats, fix";
  EXPECT_EQ(back, expected);
}

TEST(AircraftRecord, ShortTextsComeBackPadded) {
  AircraftRecord r;
  r.aircraftName = "N123";
  const AircraftRecord back = DecodeAircraftRecord(EncodeAircraftRecord(r));
  EXPECT_EQ(back.aircraftName, "N123      ");
  EXPECT_EQ(back.description, std::string(15, ' '));
}

TEST(AircraftRecord, EmptySlotImage) {
  const std::string image = EmptySlotImage();
  std::string expected(25, ' ');
  for (int i = 0; i < kAircraftNumberCount; ++i) expected += "0       ";
  expected += '\r';
  EXPECT_EQ(image, expected);
  AircraftRecord blank;
  blank.aircraftName = std::string(10, ' ');
  blank.description = std::string(15, ' ');
  EXPECT_EQ(DecodeAircraftRecord(image), blank);
}

TEST(AircraftRecord, MissingAndNulBytesReadAsAnEmptySlot) {
  AircraftRecord blank;
  blank.aircraftName = std::string(10, ' ');
  blank.description = std::string(15, ' ');
  // Beyond the end of the file: all NUL.
  EXPECT_EQ(DecodeAircraftRecord(std::string(kAircraftRecordLength, '\0')), blank);
  // Cut short by the end of the file: what is there, blanks after it.
  AircraftRecord part = DecodeAircraftRecord("PIPER     ARCHER II      2550");
  EXPECT_EQ(part.aircraftName, "PIPER     ");
  EXPECT_EQ(part.description, "ARCHER II      ");
  EXPECT_EQ(part.maxGrossWeight, 2550.0f);
  EXPECT_EQ(part.fuelWeightPerGallon, 0.0f);
}

}  // namespace
}  // namespace qelvor
