#include "shell/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/failure.h"

namespace qelvor {
namespace {

// The eight fields of a waypoint record, read as the lookup reads them.
struct Waypoint {
  std::string ident, name;
  float latDeg, latMin, lonDeg, lonMin, variation;
  std::string freq;
};

Waypoint ReadWaypoint(FieldReader& reader) {
  Waypoint w;
  w.ident = reader.ReadText();
  w.name = reader.ReadText();
  w.latDeg = reader.ReadNumber();
  w.latMin = reader.ReadNumber();
  w.lonDeg = reader.ReadNumber();
  w.lonMin = reader.ReadNumber();
  w.variation = reader.ReadNumber();
  w.freq = reader.ReadText();
  return w;
}

int FailureOf(void (*read)(FieldReader&), FieldReader& reader) {
  try {
    read(reader);
  } catch (const Failure& failure) {
    return failure.errorNumber;
  }
  return 0;
}

TEST(FieldReaderTest, ReadsWaypointRecords) {
  FieldReader reader(
      "VORL,ORLANDO VOR,28,32.6,81,20.1,3,112.2\r\n"
      "ORL ,  ORLANDO EXEC ,28,32.7,81,19.9,,118.7\r\n");
  const Waypoint first = ReadWaypoint(reader);
  EXPECT_EQ(first.ident, "VORL");
  EXPECT_EQ(first.name, "ORLANDO VOR");
  EXPECT_EQ(first.latDeg, 28.0f);
  EXPECT_EQ(first.latMin, 32.6f);
  EXPECT_EQ(first.lonDeg, 81.0f);
  EXPECT_EQ(first.lonMin, 20.1f);
  EXPECT_EQ(first.variation, 3.0f);
  EXPECT_EQ(first.freq, "112.2");
  const Waypoint second = ReadWaypoint(reader);
  EXPECT_EQ(second.ident, "ORL ");  // trailing blank kept: no match for "ORL"
  EXPECT_EQ(second.name, "ORLANDO EXEC ");
  EXPECT_EQ(second.variation, 0.0f);  // empty field between two commas
  EXPECT_EQ(second.freq, "118.7");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, ARecordMaySpreadOverLinesOfAnyEnding) {
  FieldReader reader("ORL,ORLANDO\r\n28,32.7\r\n81\n19.9,-3\r118.7\r\nVRB,VERO");
  const Waypoint w = ReadWaypoint(reader);
  EXPECT_EQ(w.name, "ORLANDO");
  EXPECT_EQ(w.latMin, 32.7f);
  EXPECT_EQ(w.lonDeg, 81.0f);
  EXPECT_EQ(w.lonMin, 19.9f);
  EXPECT_EQ(w.variation, -3.0f);
  EXPECT_EQ(w.freq, "118.7");
  EXPECT_EQ(reader.ReadText(), "VRB");
  EXPECT_EQ(reader.ReadText(), "VERO");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, AnEmptyLastFieldDoesNotTakeTheNextLine) {
  // A waypoint saved without a frequency ends its line with a comma; the
  // next record must still start at the next line.
  FieldReader reader(
      "X1,FIELD ONE,27,10,80,5,4,\r\n"
      "\r\n"  // a blank line between records is skipped
      "X2,FIELD TWO,26,0,80,0,5,122.8\r\n");
  EXPECT_EQ(ReadWaypoint(reader).freq, "");
  const Waypoint second = ReadWaypoint(reader);
  EXPECT_EQ(second.ident, "X2");
  EXPECT_EQ(second.freq, "122.8");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, ReadsAllEmptyFieldsOfAPlanLine) {
  // Eight empty values: six commas, the two blanks joining the address
  // parts, a seventh comma, nothing after it.
  FieldReader reader(",,,,,,  ,\r\n");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(reader.ReadText(), "") << "field " << i + 1;
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, CtrlZEndsTheContent) {
  FieldReader reader("A, 1 \r\n\x1A" "B, 2 \r\n");
  EXPECT_EQ(reader.ReadText(), "A");
  EXPECT_EQ(reader.ReadNumber(), 1.0f);
  EXPECT_TRUE(reader.AtEnd());

  FieldReader midField("AB\x1A" "CD,EF");
  EXPECT_EQ(midField.ReadText(), "AB");
  EXPECT_TRUE(midField.AtEnd());
}

TEST(FieldReaderTest, QuotedTextRunsToTheClosingQuote) {
  FieldReader reader("  \"ORLANDO, FL\"   , 12\r\n\"  PADDED \",\"OPEN\r\nNEXT\r\n\"AB\"CD\r\n");
  EXPECT_EQ(reader.ReadText(), "ORLANDO, FL");
  EXPECT_EQ(reader.ReadNumber(), 12.0f);
  EXPECT_EQ(reader.ReadText(), "  PADDED ");
  EXPECT_EQ(reader.ReadText(), "OPEN");  // no closing quote: up to the line end
  EXPECT_EQ(reader.ReadText(), "NEXT");
  EXPECT_EQ(reader.ReadText(), "AB");
  EXPECT_EQ(reader.ReadText(), "CD");  // what follows a closing quote is a field
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, ANumberEndsAtABlank) {
  FieldReader reader(" 7 , -3.5x,,12 34\r\n .38 ");
  EXPECT_EQ(reader.ReadNumber(), 7.0f);
  EXPECT_EQ(reader.ReadNumber(), -3.5f);
  EXPECT_EQ(reader.ReadNumber(), 0.0f);  // empty
  EXPECT_EQ(reader.ReadNumber(), 12.0f);
  EXPECT_EQ(reader.ReadNumber(), 34.0f);
  EXPECT_EQ(reader.ReadNumber(), 0.38f);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, ReadingPastTheEndFails) {
  const struct {
    const char* content;
    int fields;  // read before the end
  } cases[] = {{"", 0}, {"  \r\n \r\n", 0}, {"A\r\n", 1}, {"A,B\r\n\r\n  ", 2}, {"\x1A" "A", 0}};
  for (const auto& c : cases) {
    FieldReader reader(c.content);
    for (int i = 0; i < c.fields; ++i) reader.ReadText();
    EXPECT_TRUE(reader.AtEnd()) << '"' << c.content << '"';
    EXPECT_EQ(FailureOf([](FieldReader& r) { r.ReadText(); }, reader), err::kInputPastEnd);
    EXPECT_EQ(FailureOf([](FieldReader& r) { r.ReadNumber(); }, reader), err::kInputPastEnd);
  }
}

TEST(FieldReaderTest, AFieldAfterTheLastCommaIsEmptyNotPastTheEnd) {
  FieldReader reader("A,B,");
  EXPECT_EQ(reader.ReadText(), "A");
  EXPECT_EQ(reader.ReadText(), "B");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadNumber(), 0.0f);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReaderTest, AHugeNumberIsAnOverflow) {
  FieldReader reader("1E40,");
  EXPECT_EQ(FailureOf([](FieldReader& r) { r.ReadNumber(); }, reader), err::kOverflow);
}

// The setup program's defaults, before any drive or directory was entered.
void WriteDefaultConfiguration(FieldWriter& writer) {
  for (float colour : {7.0f, 0.0f, 15.0f, 7.0f, 0.0f, 15.0f, 4.0f, 3.0f}) writer.Number(colour);
  writer.Text("N");
  for (int i = 0; i < 4; ++i) writer.Text("");
  writer.EndLine();
}

TEST(FieldWriterTest, WritesTheDefaultConfigurationLine) {
  FieldWriter writer;
  WriteDefaultConfiguration(writer);
  EXPECT_EQ(writer.Bytes(), " 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,N,,,,\r\n");
}

TEST(FieldWriterTest, TheReaderReadsBackWhatTheWriterWrote) {
  FieldWriter writer;
  WriteDefaultConfiguration(writer);
  writer.Number(4.0f);
  writer.Text("ORL");
  writer.Number(0.38f);
  writer.Number(-12.5f);
  writer.Text("?   ");  // a ground speed text with trailing blanks, last on its line
  writer.EndLine();
  EXPECT_EQ(writer.Bytes().substr(41), " 4 ,ORL, .38 ,-12.5 ,?   \r\n");

  FieldReader reader(writer.Bytes());
  for (float colour : {7.0f, 0.0f, 15.0f, 7.0f, 0.0f, 15.0f, 4.0f, 3.0f}) {
    EXPECT_EQ(reader.ReadNumber(), colour);
  }
  EXPECT_EQ(reader.ReadText(), "N");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reader.ReadText(), "") << "text " << i + 1;
  EXPECT_EQ(reader.ReadNumber(), 4.0f);
  EXPECT_EQ(reader.ReadText(), "ORL");
  EXPECT_EQ(reader.ReadNumber(), 0.38f);
  EXPECT_EQ(reader.ReadNumber(), -12.5f);
  EXPECT_EQ(reader.ReadText(), "?   ");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldWriterTest, ATextAsReadReadsBackAsTheSameFields) {
  const std::pair<std::string, std::string> cases[] = {
      {"PLAIN", "PLAIN"},
      {"", ""},
      {"TRAILING  ", "TRAILING  "},
      {"SMITH, JOHN", "\"SMITH, JOHN\""},
      {"  LEADING", "\"  LEADING\""},
      {"   ", "\"   \""},
      {"O\"HARE", "O\"HARE"},  // a quote past the start starts nothing
      {",", "\",\""},
  };
  for (const auto& [text, written] : cases) {
    // The text first, between two others and last on its line, where the
    // reader's rules for each place apply.
    FieldWriter writer;
    for (int place = 0; place < 3; ++place) {
      if (place > 0) writer.Text("A");
      writer.TextAsRead(text);
      if (place < 2) writer.Text("Z");
      writer.EndLine();
    }
    EXPECT_EQ(writer.Bytes(), written + ",Z\r\nA," + written + ",Z\r\nA," + written + "\r\n")
        << text;
    FieldReader reader(writer.Bytes());
    for (const char* expected : {"", "Z", "A", "", "Z", "A", ""}) {
      EXPECT_EQ(reader.ReadText(), *expected ? std::string(expected) : text) << text;
    }
    EXPECT_TRUE(reader.AtEnd()) << text;
  }
}

TEST(FieldReaderTest, AConfigurationShortOfFieldsFailsAtTheEnd) {
  FieldReader reader(" 7 , 0 , 15 ,N\r\n");
  for (int i = 0; i < 3; ++i) reader.ReadNumber();
  EXPECT_EQ(reader.ReadText(), "N");
  EXPECT_EQ(FailureOf([](FieldReader& r) { r.ReadText(); }, reader), err::kInputPastEnd);
}

}  // namespace
}  // namespace qelvor
