// What a download must not hold: impossible values, and files or entries
// that are no tables (too large, a FIFO, a device, empty).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "data/csv_table.h"
#include "data/magnetic_model.h"
#include "data/nasr_checks.h"
#include "data/nasr_download.h"
#include "nasr/nasr_fixture.h"

namespace qelvor::data::testing {
namespace {

using platform_testing::ScratchDir;
namespace fs = std::filesystem;

Outcome Import(const std::string& dataFolder, const std::string& path) {
  return Command(dataFolder, {"--nasr", path});
}

std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().string()] = bytes.str();
  }
  return files;
}

std::string LastLine(const std::string& text) {
  const std::size_t end = text.size() - (text.ends_with('\n') ? 1 : 0);
  const std::size_t start = text.rfind('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

// The fixture with one text of one table replaced.
Tables With(const std::string& table, const std::string& from, const std::string& to,
            const std::string& effDate = "2026/09/03") {
  Tables t = FixtureTables(effDate);
  std::string& bytes = t.at(table);
  const std::size_t at = bytes.find(from);
  if (at == std::string::npos || bytes.find(from, at + 1) != std::string::npos)
    throw std::logic_error(from + " is not once in " + table);
  bytes.replace(at, from.size(), to);
  return t;
}

NasrTables TablesOf(const Tables& t) {
  NasrTables tables;
  tables.airports.emplace("APT_BASE.csv", t.at("APT_BASE.csv"));
  tables.navaids.emplace("NAV_BASE.csv", t.at("NAV_BASE.csv"));
  tables.frequencies.emplace("FRQ.csv", t.at("FRQ.csv"));
  tables.runways.emplace("APT_RWY.csv", t.at("APT_RWY.csv"));
  return tables;
}

TEST(NasrChecks, AnImpossibleValueRefusesTheDownloadNamingRowAndValue) {
  ScratchDir dir;
  dir.MakeDirs("data");
  ASSERT_EQ(Import(dir / "data", WriteDownload(dir, "good", FixtureTables()).folder).status, 0);
  const auto before = Snapshot(dir / "data");
  const std::string orl = "28.5454625,-81.33293055";
  struct Case {
    Tables tables;
    std::string line;  // after "qelvor-data: "
  };
  const Case cases[] = {
      {With("APT_BASE.csv", orl, "123.45,-400.5"),
       "APT_BASE.csv row 2 (ORL): LAT_DECIMAL 123.45 is beyond 90 degrees"},
      {With("APT_BASE.csv", orl, "-28.5,-400.5"),
       "APT_BASE.csv row 2 (ORL): LONG_DECIMAL -400.5 is beyond 180 degrees"},
      // Written as a huge number of degrees before.
      {With("APT_BASE.csv", orl, "nan,inf"), "APT_BASE.csv row 2 (ORL): LAT_DECIMAL nan is not a number"},
      {With("APT_BASE.csv", orl, "28.5,-inf"),
       "APT_BASE.csv row 2 (ORL): LONG_DECIMAL -inf is not a number"},
      // A closed field is left out of the database, yet it says the table is damaged.
      {With("APT_BASE.csv", "29.1,-82.1", "91,-82.1"),
       "APT_BASE.csv row 6 (X99): LAT_DECIMAL 91 is beyond 90 degrees"},
      {With("APT_BASE.csv", "-81.5817,143,", "-81.5817,-1600,"),
       "APT_BASE.csv row 3 (X04): ELEV -1600 is outside -1,500 to 30,000 ft"},
      {With("APT_BASE.csv", "-81.33293055,112.8,", "-81.33293055,30001,"),
       "APT_BASE.csv row 2 (ORL): ELEV 30001 is outside -1,500 to 30,000 ft"},
      {FixtureTables("2026/09/03", "150.0"),
       "NAV_BASE.csv row 2 (ORL): FREQ 150.0 is outside the VOR band 108.00-117.95 MHz"},
      {FixtureTables("2026/09/03", "107.95"),
       "NAV_BASE.csv row 2 (ORL): FREQ 107.95 is outside the VOR band 108.00-117.95 MHz"},
      {With("NAV_BASE.csv", "\"E\",365,", "\"E\",nan,"),
       "NAV_BASE.csv row 5 (AA): FREQ nan is not a number"},
      {With("NAV_BASE.csv", "64.8003,-148.0122,1500", "64.8003,-181,1500"),
       "NAV_BASE.csv row 4 (FAI): LONG_DECIMAL -181 is beyond 180 degrees"},
      {With("NAV_BASE.csv", "-148.0122,1500,", "-148.0122,99999,"),
       "NAV_BASE.csv row 4 (FAI): ELEV 99999 is outside -1,500 to 30,000 ft"},
      {With("FRQ.csv", "122.725", "-122.725"),
       "FRQ.csv row 10 (X04): FREQ -122.725 is no radio frequency (above 0, at most 30,000 kHz)"},
      {With("FRQ.csv", "122.725", "0"),
       "FRQ.csv row 10 (X04): FREQ 0 is no radio frequency (above 0, at most 30,000 kHz)"},
      {With("FRQ.csv", "124.4", "30000.5"),
       "FRQ.csv row 13 (FAI): FREQ 30000.5 is no radio frequency (above 0, at most 30,000 kHz)"},
      {With("FRQ.csv", "124.4", "infinity"), "FRQ.csv row 13 (FAI): FREQ infinity is not a number"},
      // Taken as the cycle "2026-13-45" before, after which the real next
      // cycle was refused as older.
      {FixtureTables("2026/13/45"), "APT_BASE.csv row 2 (ORL): EFF_DATE 2026/13/45 is not a date"},
      {With("FRQ.csv", "\"2026/09/03\",\"FAI\",\"FAI\",124.4", "\"2026/02/30\",\"FAI\",\"FAI\",124.4"),
       "FRQ.csv row 13 (FAI): EFF_DATE 2026/02/30 is not a date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      CheckNasrValues(TablesOf(c.tables));
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.line);
    }
  }
  // Refused by the command: one line, status 1, the database as it was,
  // whatever the form of the download.
  const Download d = WriteDownload(dir, "off", cases[0].tables);
  for (const std::string& path : {d.folder, d.subscription}) {
    const Outcome run = Import(dir / "data", path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(LastLine(run.err), "qelvor-data: " + cases[0].line) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Snapshot(dir / "data"), before);
  }
  // The edges of every range are real values.
  Tables edges = With("APT_BASE.csv", orl + ",112.8", "-90,180,-1500");
  std::string& nav = edges.at("NAV_BASE.csv");
  nav.replace(nav.find("112.2"), 5, "117.95");
  const Outcome taken = Import(dir / "data", WriteDownload(dir, "edges", edges).folder);
  EXPECT_EQ(taken.status, 0) << taken.err;
}

TEST(NasrChecks, ErrorLinesShowControlBytesEscaped) {
  ScratchDir dir;
  dir.MakeDirs("data");
  // A name that would clear the terminal, and a value with a carriage return.
  const std::string path = dir / "next\x1b[2J.zip";
  const Download d = WriteDownload(dir, "cr", FixtureTables("2026/09/03", "\"112.2\r\""));
  const struct {
    std::string path;
    std::string line;
  } cases[] = {
      {path, "qelvor-data: " + (dir / "next\\x1B[2J.zip") + ": no such file or folder"},
      {d.folder, "qelvor-data: NAV_BASE.csv row 2: FREQ \"112.2\\r\" is not a number"},
  };
  for (const auto& c : cases) {
    const Outcome run = Import(dir / "data", c.path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(LastLine(run.err), c.line);
  }
}

TEST(NasrChecks, NoMagneticVariationForADeclinationThatIsNone) {
  // Under the sanitizer this was the negation of the smallest long.
  for (const double declination : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_THROW(VariationText(declination), std::domain_error) << declination;
  }
  EXPECT_THROW(VariationText(Declination(std::nan(""), 0, 0, 2026.5)), std::domain_error);
}

TEST(CsvTable, AQuoteLeftOpenIsNamedAtTheLineItOpensOn) {
  struct Case {
    const char* bytes;
    const char* says;
  };
  const Case cases[] = {
      {"\"A\",\"B\"\r\n1,\"open\r\n2,3\r\n4,5\r\n", "T.csv: a quoted field is not closed (line 2)"},
      {"\"A\",\"B\"\r\n1,\"two\r\nlines\"\r\n3,\"x\r\n4,5\r\n",
       "T.csv: a quoted field is not closed (line 4)"},
      {"\"A,B\r\n", "T.csv: a quoted field is not closed (line 1)"},
  };
  for (const Case& c : cases) {
    try {
      CsvTable table("T.csv", c.bytes);
      ADD_FAILURE() << "read: " << c.bytes;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
    }
  }
}

// The offsets of a zip's local and central headers of its first entry.
void DeclareSize(std::string& zip, std::uint32_t size) {
  auto put = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i));
  };
  const std::size_t local = zip.find("PK\x03\x04");
  const std::size_t central = zip.find("PK\x01\x02");
  ASSERT_NE(local, std::string::npos);
  ASSERT_NE(central, std::string::npos);
  put(local + 22);
  put(central + 24);
}

TEST(NasrDownload, EntriesAreReadOnlyUpToTheirBound) {
  ScratchDir dir;
  Tables zeros = FixtureTables();
  constexpr std::size_t kBound = 1 << 20;
  zeros["APT_BASE.csv"] = std::string(kBound + 1, '\0');
  WriteZip(dir / "zeros.zip", zeros);
  std::string lying = dir.Get("zeros.zip");
  DeclareSize(lying, 1000);
  dir.Put("lying.zip", lying);
  std::string huge = dir.Get("zeros.zip");
  DeclareSize(huge, 0xF0000000u);
  dir.Put("huge.zip", huge);
  dir.MakeDirs("big");
  for (const auto& [name, bytes] : zeros) dir.Put("big/" + name, bytes);
  struct Case {
    std::string path;
    std::size_t bound;
    std::string says;
  };
  const Case cases[] = {
      {dir / "zeros.zip", kBound, dir / "zeros.zip: APT_BASE.csv inflates past 1 MiB: no NASR table is that large"},
      // Its header says 1000 bytes; they are counted as they come.
      {dir / "lying.zip", kBound,
       dir / "lying.zip: APT_BASE.csv inflates past 1 MiB: no NASR table is that large"},
      // Its header says 4 GB: refused before a byte is inflated.
      {dir / "huge.zip", kMaxNasrTableBytes,
       dir / "huge.zip: APT_BASE.csv inflates past 256 MiB: no NASR table is that large"},
      {dir / "big", kBound, dir / "big/APT_BASE.csv is larger than 1 MiB: no NASR table is that large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::ostringstream progress;
    try {
      ReadNasrDownload(c.path, progress, c.bound);
      ADD_FAILURE() << "read whole";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
    }
  }
}

TEST(NasrDownload, WhatIsNoDownloadFileIsRefusedAtOnce) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  dir.Put("empty.zip", "");
  dir.MakeDirs("tables");
  for (const auto& [name, bytes] : FixtureTables()) dir.Put("tables/" + name, bytes);
  fs::remove(dir / "tables/FRQ.csv");
  ASSERT_EQ(::mkfifo((dir / "tables/FRQ.csv").c_str(), 0600), 0);
  const std::string socketPath = dir / "sock";
  const platform_testing::BoundSocket sock(socketPath);
  struct Case {
    std::string path;
    std::string says;
  };
  std::vector<Case> cases = {
      {dir / "fifo", dir / "fifo: a device, FIFO or socket, not a NASR download"},
      {socketPath, socketPath + ": a device, FIFO or socket, not a NASR download"},
      {dir / "empty.zip", dir / "empty.zip: an empty file, not a NASR download"},
      {dir / "tables", dir / "tables/FRQ.csv: not a regular file (a device, FIFO or socket)"},
      {dir / "missing.zip", dir / "missing.zip: no such file or folder"},
  };
  // A device of the test's own, never one of the machine's.
  if (platform_testing::MakeDeviceNode(dir / "zero", platform_testing::kZeroDevice).empty())
    cases.push_back({dir / "zero", dir / "zero: a device, FIFO or socket, not a NASR download"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::ostringstream progress;
    try {
      ReadNasrDownload(c.path, progress);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
    }
  }
}

}  // namespace
}  // namespace qelvor::data::testing
