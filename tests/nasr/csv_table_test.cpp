// The FAA's CSV tables as the download gives them, byte for byte.
#include "data/csv_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qelvor::data {
namespace {

// The first `columns` fields of every row joined by '|', rows by '/'.
std::string Rows(const CsvTable& t, std::size_t columns) {
  std::string out;
  for (std::size_t r = 0; r < t.Rows(); ++r) {
    if (r > 0) out += '/';
    for (std::size_t c = 0; c < columns; ++c) {
      if (c > 0) out += '|';
      out += t.Field(r, c);
    }
  }
  return out;
}

TEST(CsvTableForms, EachFormReadsToItsFields) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* rows;
  };
  const Case cases[] = {
      {"a byte-order mark before the first column", "\xEF\xBB\xBF\"ID\",\"N\"\r\n\"ORL\",\"A\"\r\n",
       "ORL|A|"},
      {"blank lines between rows and at the end", "ID,N\r\n\r\nORL,A\n\n\r\nTPA,B\r\n\r\n",
       "ORL|A|/TPA|B|"},
      {"doubled quotes inside a quoted field", "ID,N\r\n\"X1\",\"SAY \"\"HI\"\"\"\r\n",
       "X1|SAY \"HI\"|"},
      {"a comma and a line end inside quotes", "ID,N\r\n\"X1\",\"A, B\r\nC\"\r\n", "X1|A, B\r\nC|"},
      {"LF alone and CR LF", "ID,N\nORL,A\r\nTPA,B\n", "ORL|A|/TPA|B|"},
      {"blanks around fields", "ID , N\r\n  ORL ,\" A \"\r\n", "ORL|A|"},
      {"a short row and empty fields", "ID,N,X\r\nORL\r\n,,\r\n", "ORL||/||"},
      {"no line end after the last row", "ID,N\r\nORL,A", "ORL|A|"},
  };
  for (const Case& c : cases) {
    const CsvTable t("T.csv", c.bytes);
    EXPECT_EQ(Rows(t, 3), c.rows) << c.what;
    EXPECT_EQ(t.Column("N"), 1u) << c.what;
  }
}

TEST(CsvTableForms, WhatIsNoTableIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"an empty file", "", "T.csv is empty"},
      {"blank lines only", "\r\n\r\n", "T.csv is empty"},
      {"a quote that never closes", "ID,N\r\nORL,A\r\n\"TPA,B\r\nX,Y\r\n",
       "T.csv: a quoted field is not closed (line 3)"},
  };
  for (const Case& c : cases) {
    try {
      CsvTable("T.csv", c.bytes);
      ADD_FAILURE() << c.what << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST(CsvTableForms, TheTableHoldsTheTextOnce) {
  std::string bytes = "ID,NAME,LAT,LON,ELEV\r\n";
  for (int i = 0; i < 5000; ++i) bytes += "\"X" + std::to_string(i) + "\",\"SOME FIELD NAME\",28.5,-81.3,112\r\n";
  const CsvTable t("T.csv", bytes);
  ASSERT_EQ(t.Rows(), 5000u);
  EXPECT_EQ(t.Field(4999, 1), "SOME FIELD NAME");
  // A string per field costs some 32 bytes of its own beside the text.
  EXPECT_LT(t.MemoryBytes(), 3 * bytes.size());
}

}  // namespace
}  // namespace qelvor::data
