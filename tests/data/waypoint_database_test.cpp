// The shipped waypoint database, data/waypoints/ST.FIL. The lookup scans a
// state file record by record and takes eight fields per record wherever the
// line ends fall, so one missing comma shifts every record after it; a
// position with its sign on the degrees only, or a VOR without a frequency,
// gives a wrong flight log without any message; a name longer than the 25
// characters the listing shows makes waypoint entry's echo of it wrap past
// column 80. These tests read every file with the program's own field reader
// and record reader, check each record, and look waypoints up the way
// waypoint entry does.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "route/waypoint_files.h"
#include "shell/fields.h"
#include "support/program_run.h"

namespace qelvor {
namespace {

using Fields = std::vector<std::string>;

// Every state, the District of Columbia and the territories (UM: the Minor
// Outlying Islands).
constexpr std::array<std::string_view, 57> kStates = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN",
    "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH",
    "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT",
    "VT", "VA", "WA", "WV", "WI", "WY", "PR", "GU", "VI", "AS", "MP", "UM"};

std::string DatabaseDirectory() { return std::string(QELVOR_SOURCE_DIR) + "/data/waypoints"; }

bool HaveDatabase() { return std::filesystem::is_directory(DatabaseDirectory()); }

// What the listing and waypoint entry's echo show of a name.
constexpr std::size_t kNameWidth = 25;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The fields of one line as the program's reader takes them, every one as
/// a text, so that a field reads back exactly as it stands in the file.
Fields LineFields(std::string_view line) {
  FieldReader reader{std::string(line)};
  Fields fields;
  while (!reader.AtEnd()) fields.push_back(reader.ReadText());
  return fields;
}

/// Records of a whole file as the lookup reads them; nullopt when the file
/// ends inside a record.
std::optional<std::vector<WaypointRecord>> LookupRecords(std::string_view text) {
  FieldReader reader{std::string(text)};
  std::vector<WaypointRecord> records;
  try {
    while (!reader.AtEnd()) records.push_back(ReadWaypointRecord(reader));
  } catch (const Failure&) {
    return std::nullopt;
  }
  return records;
}

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

/// "-" optional, then whole degrees.
bool IsDegrees(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  return IsDigits(s) && s.size() <= 3;
}

/// "-" optional, one or two digits, a point and two decimals, below 60.
bool IsMinutes(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  const std::size_t dot = s.find('.');
  return dot != std::string_view::npos && dot >= 1 && dot <= 2 && IsDigits(s.substr(0, dot)) &&
         s.size() == dot + 3 && IsDigits(s.substr(dot + 1)) && std::atof(std::string(s).c_str()) < 60;
}

/// A VOR frequency with the fewest decimals: "112.2", "112.25", "116.0".
bool IsVorFrequency(std::string_view s) {
  if (s.size() < 5 || s.size() > 6 || s[3] != '.' || !IsDigits(s.substr(0, 3)) ||
      !IsDigits(s.substr(4))) {
    return false;
  }
  if (s.size() == 6 && s[5] == '0') return false;
  const double mhz = std::atof(std::string(s).c_str());
  return mhz >= 108.0 && mhz <= 117.95;
}

bool IsVorName(std::string_view name) {
  for (std::string_view suffix : {" VOR", " VORTAC", " VOR-DME"}) {
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) return true;
  }
  return false;
}

/// Degrees + minutes / 60, the way waypoint entry forms a position.
double Coordinate(float degrees, float minutes) {
  return static_cast<double>(degrees + minutes / 60.0f);
}

/// Latitude north positive, longitude west positive (east of 180 negative),
/// degrees: inside one of the parts of the United States, boxes drawn wide.
bool InsideUnitedStates(double lat, double lon) {
  struct Box { double lat0, lat1, lon0, lon1; };
  constexpr Box kBoxes[] = {
      {24.0, 49.5, 66.8, 125.0},     // the 48 states and DC
      {51.0, 71.6, 129.8, 180.0},    // Alaska
      {51.0, 53.5, -180.0, -172.0},  // the Aleutians west of 180
      {18.5, 28.5, 154.5, 178.5},    // Hawaii
      {17.6, 18.6, 64.5, 68.0},      // Puerto Rico, Virgin Islands
      {13.2, 20.6, -146.1, -144.6},  // Guam, Northern Marianas
      {-14.6, -11.0, 168.0, 171.2},  // American Samoa
      {19.0, 19.5, -167.0, -166.4},  // Wake
      {-1.0, 28.5, 159.0, 178.0},    // Midway, Johnston, Line and Phoenix islands
  };
  for (const Box& b : kBoxes) {
    if (lat >= b.lat0 && lat <= b.lat1 && lon >= b.lon0 && lon <= b.lon1) return true;
  }
  return false;
}

/// What is wrong with one state file's bytes; empty when nothing is.
std::vector<std::string> Faults(std::string_view text) {
  std::vector<std::string> faults;
  if (text.empty()) return {"empty file"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return {"CR without LF"};
    if (c == '\n' && (i == 0 || text[i - 1] != '\r')) return {"LF without CR"};
    if (c != '\r' && c != '\n' && (c < 0x20 || c > 0x7E)) return {"byte " + std::to_string(c)};
  }
  if (text.substr(text.size() - 2) != "\r\n") faults.push_back("last line without CR LF");
  std::vector<Fields> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    const std::string_view line = text.substr(start, end - start);
    lines.push_back(LineFields(line));
    const std::string where = "line " + std::to_string(lines.size());
    if (lines.back().size() != 8) {
      faults.push_back(where + " without eight fields");
    } else {
      // A quote or a blank the reader drops would read differently.
      std::string joined = lines.back()[0];
      for (std::size_t f = 1; f < 8; ++f) joined += "," + lines.back()[f];
      if (joined != line) faults.push_back(where + " reads differently");
    }
    start = end == std::string_view::npos ? text.size() : end + 2;
  }

  // The lookup must see exactly the records of the lines.
  const std::optional<std::vector<WaypointRecord>> records = LookupRecords(text);
  if (!records) {
    faults.push_back("ends inside a record");
    return faults;
  }
  if (records->size() != lines.size()) faults.push_back("records and lines differ in number");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < records->size() && i < lines.size(); ++i) {
    const WaypointRecord& w = (*records)[i];
    const Fields& r = lines[i];
    if (r.size() != 8 || w.ident != r[0] || w.name != r[1] || w.frequency != r[7]) {
      faults.push_back("record " + std::to_string(i + 1) + " shifted");
      break;  // every later record is shifted too
    }
    const std::string& id = w.ident;
    const std::string where = "record " + id + ": ";
    if (id.empty() || id.size() > 5 || id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") !=
                                           std::string::npos) {
      faults.push_back(where + "identifier");
    }
    if (!seen.insert(id).second) faults.push_back(where + "identifier twice");
    // Names as the chart prints them: a quote inside one would read as a
    // quoted field in a reader that knows quotes.
    const std::string& name = w.name;
    if (name.size() > kNameWidth) faults.push_back(where + "name too long");
    if (std::any_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      faults.push_back(where + "name not upper case");
    }
    if (name.find('"') != std::string::npos) faults.push_back(where + "quote in name");
    if (name.find("  ") != std::string::npos) faults.push_back(where + "double blank in name");
    for (const std::string& f : r) {
      if (!f.empty() && (f.front() == ' ' || f.back() == ' ')) faults.push_back(where + "blanks");
    }
    if (!IsDegrees(r[2]) || !IsMinutes(r[3]) || !IsDegrees(r[4]) || !IsMinutes(r[5])) {
      faults.push_back(where + "position form");
    } else if ((r[2][0] == '-') != (r[3][0] == '-') || (r[4][0] == '-') != (r[5][0] == '-')) {
      faults.push_back(where + "sign on degrees or minutes alone");
    } else if (!InsideUnitedStates(Coordinate(w.latDeg, w.latMin),
                                   Coordinate(w.lonDeg, w.lonMin))) {
      faults.push_back(where + "outside the United States");
    }
    std::string_view variation = r[6];
    if (!variation.empty() && variation[0] == '-') variation.remove_prefix(1);
    if (!IsDigits(variation) || variation.size() > 2) faults.push_back(where + "variation");
    // A VOR: a VOR's name, "V" and three letters, and its frequency.
    const bool vorIdent = id.size() == 4 && id[0] == 'V' &&
                          id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    const bool vor = IsVorName(w.name);
    if (vor != !w.frequency.empty() || (vor && (!IsVorFrequency(w.frequency) || !vorIdent))) {
      faults.push_back(where + "frequency");
    }
  }
  return faults;
}

TEST(WaypointDatabase, EveryStateFileReadsCleanly) {
  if (!HaveDatabase()) GTEST_SKIP() << "no " << DatabaseDirectory();
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(DatabaseDirectory())) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 4 || name.substr(name.size() - 4) != ".FIL") continue;
    files.insert(name);
    EXPECT_EQ(Faults(ReadBytes(entry.path().string())), std::vector<std::string>{}) << name;
  }
  for (std::string_view state : kStates) {
    EXPECT_EQ(files.count(std::string(state) + ".FIL"), 1u) << state;
  }
  EXPECT_EQ(files.size(), kStates.size());
}

TEST(WaypointDatabase, LookupsAgreeWithTheCharts) {
  if (!HaveDatabase()) GTEST_SKIP() << "no " << DatabaseDirectory();
  // Published positions of Orlando Executive, Tampa, Kennedy, San Francisco
  // and Seattle-Tacoma, to within a minute of arc, with the chart's names
  // where the state file must carry them. 89NE and 49ID were filed by the
  // airport source under NV and WA; they lie in Nebraska and Idaho (their
  // positions are the source's: what counts for them is the file).
  const std::string directory = DatabaseDirectory();
  const DosFiles files(std::map<char, std::string>{{'C', directory}}, directory);
  struct Spot { const char* id; const char* state; double lat, lon; const char* name; const char* wrongState; };
  constexpr Spot kAirports[] = {
      {"ORL", "fl", 28 + 32.7 / 60, 81 + 19.9 / 60, "ORLANDO EXEC", nullptr},
      {"TPA", "FL", 27 + 58.5 / 60, 82 + 32.0 / 60, "TAMPA INTL", nullptr},
      {"JFK", "NY", 40 + 38.4 / 60, 73 + 46.7 / 60, "JOHN F KENNEDY INTL", nullptr},
      {"SFO", "CA", 37 + 37.1 / 60, 122 + 22.5 / 60, nullptr, nullptr},
      {"SEA", "WA", 47 + 27.0 / 60, 122 + 18.5 / 60, nullptr, nullptr},
      {"89NE", "NE", 41 + 28.6 / 60, 96 + 7.7 / 60, nullptr, "NV"},
      {"49ID", "ID", 43 + 57.5 / 60, 116 + 56.4 / 60, nullptr, "WA"},
      // The field's county decides where the generalised boundary moved
      // it across a river (OMA, DYT, 5MA8, W35), and the associated city's
      // state does not (IAD, CBE).
      {"OMA", "NE", 41 + 18.2 / 60, 95 + 53.6 / 60, "EPPLEY AIRFIELD", "IA"},
      {"DYT", "MN", 46 + 43.3 / 60, 92 + 2.7 / 60, "SKY HARBOR", "WI"},
      {"5MA8", "MA", 42 + 0.5 / 60, 72 + 45.8 / 60, "SOUTH POND SPB", "CT"},
      {"W35", "WV", 39 + 41.6 / 60, 78 + 10.0 / 60, "POTOMAC AIRPARK", "MD"},
      {"IAD", "VA", 38 + 56.8 / 60, 77 + 27.6 / 60, "WASHINGTON DULLES INTL", "DC"},
      {"CBE", "WV", 39 + 36.9 / 60, 78 + 45.7 / 60, "GREATER CUMBERLAND RGNL", "MD"},
      // Names cut to the field keep the place and the kind.
      {"CVG", "KY", 39 + 2.9 / 60, 84 + 40.1 / 60, "CINCINNATI/NRN KY INTL", nullptr},
      {"CKB", "WV", 39 + 17.9 / 60, 80 + 13.7 / 60, "NORTH CENTRAL WV", nullptr},
      {"16Z", "AK", 62 + 57.5 / 60, 155 + 35.6 / 60, "MC GRATH SPB", nullptr},
      {"MCG", "AK", 62 + 57.2 / 60, 155 + 36.4 / 60, "MC GRATH", nullptr},
  };
  for (const Spot& s : kAirports) {
    SCOPED_TRACE(s.id);
    const std::optional<WaypointRecord> w = LookupWaypoint(files, "", s.id, s.state);
    ASSERT_TRUE(w);
    EXPECT_NEAR(Coordinate(w->latDeg, w->latMin), s.lat, 1.0 / 60);
    EXPECT_NEAR(Coordinate(w->lonDeg, w->lonMin), s.lon, 1.0 / 60);
    EXPECT_EQ(w->frequency, "");
    if (s.name) {
      EXPECT_EQ(w->name, s.name);
    }
    if (s.wrongState) {
      EXPECT_FALSE(LookupWaypoint(files, "", s.id, s.wrongState));
    }
  }
  // VORs beside a border are found under the state they stand in, not
  // under the neighbour whose airport is nearest.
  struct VorSpot { const char* id; const char* state; const char* name; const char* wrongState; };
  constexpr VorSpot kBorderVors[] = {
      {"VILC", "NV", "WILSON CREEK VORTAC", "UT"},
      {"VMYS", "KY", "MYSTIC VOR", "IN"},
  };
  for (const VorSpot& s : kBorderVors) {
    SCOPED_TRACE(s.id);
    const std::optional<WaypointRecord> w = LookupWaypoint(files, "", s.id, s.state);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->name, s.name);
    EXPECT_FALSE(LookupWaypoint(files, "", s.id, s.wrongState));
  }
  // Henderson's VOR is shut down (a DME stands there now): no record.
  EXPECT_FALSE(LookupWaypoint(files, "", "VHNN", "WV"));
  const std::optional<WaypointRecord> orlando = LookupWaypoint(files, "", "VORL", "FL");
  ASSERT_TRUE(orlando);
  EXPECT_EQ(orlando->frequency, "112.2");
  EXPECT_EQ(orlando->name, "ORLANDO VORTAC");
  EXPECT_NEAR(Coordinate(orlando->latDeg, orlando->latMin), 28 + 32.6 / 60, 1.0 / 60);
}

// The checks above must fail on a broken copy: a shipped file spoiled on
// disk in the ways a hand edit or a faulty generator would.
TEST(WaypointDatabase, BrokenCopyOfAStateFileIsCaught) {
  if (!HaveDatabase()) GTEST_SKIP() << "no " << DatabaseDirectory();
  const std::string good = ReadBytes(DatabaseDirectory() + "/FL.FIL");
  ASSERT_EQ(Faults(good), std::vector<std::string>{});
  const std::size_t orl = good.find("\r\nORL,") + 2;
  ASSERT_NE(orl, std::string::npos + 2);
  const std::size_t orlEnd = good.find("\r\n", orl);
  const std::string orlLine = good.substr(orl, orlEnd - orl);
  struct Case { std::string what, line, fault; };
  const std::string noComma = std::string(orlLine).erase(orlLine.find(','), 1);
  const Case kCases[] = {
      {"a comma lost", noComma, "without eight fields"},
      {"a name in quotes", "ORL,\"ORLANDO EXEC\",28,32.73,81,19.97,7,", "reads differently"},
      {"west longitude as east", "ORL,ORLANDO EXEC,28,32.73,-81,-19.97,7,", "outside"},
      {"the record twice", orlLine + "\r\n" + orlLine, "identifier twice"},
  };
  platform_testing::ScratchDir dir;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string broken = good.substr(0, orl) + c.line + good.substr(orlEnd);
    testing::WriteHostFile(dir.Path() + "/FL.FIL", broken);
    const std::vector<std::string> faults = Faults(ReadBytes(dir.Path() + "/FL.FIL"));
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
        << ::testing::PrintToString(faults);
  }
  // A lost comma also shifts every record the lookup reads after it.
  testing::WriteHostFile(dir.Path() + "/FL.FIL",
                         good.substr(0, orl) + noComma + good.substr(orlEnd));
  const std::vector<std::string> faults = Faults(ReadBytes(dir.Path() + "/FL.FIL"));
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
    return f.find("shifted") != std::string::npos || f.find("ends inside") != std::string::npos;
  })) << ::testing::PrintToString(faults);
}

TEST(WaypointDatabase, BrokenFilesAreCaught) {
  const std::string good =
      "ORL,ORLANDO EXEC,28,32.73,81,19.97,7,\r\n"
      "PPG,PAGO PAGO INTL,-14,-19.86,170,42.60,-12,\r\n"
      "ABC,ABCDEFGHIJKL NOPQRSTUVWXY,28,32.73,81,19.97,7,\r\n"
      "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.2\r\n";
  ASSERT_EQ(Faults(good), std::vector<std::string>{});
  struct Case { std::string_view text, fault; };
  const Case kBroken[] = {
      {"ORL,ORLANDO,28,32.73,81,19.97,7,\n", "LF without CR"},
      {"ORL,ORLANDO,28,32.73,81,19.97,7,\r\n\x1a", "byte 26"},
      {"ORL,28,32.73,81,19.97,7,\r\nTPA,TAMPA,27,58.53,82,31.99,6,\r\n", "line 1 without eight"},
      {"ORL,ORLANDO, FL,28,32.73,81,19.97,7,\r\n", "line 1 without eight"},
      {"ORL,A,28,32.73,81,19.97,7,\r\nORL,B,28,32.73,81,19.97,7,\r\n", "identifier twice"},
      {"orl,ORLANDO,28,32.73,81,19.97,7,\r\n", "record orl: identifier"},
      {"PPG,PAGO PAGO,-14,19.86,170,42.60,-12,\r\n", "sign on degrees"},
      {"ORL,ORLANDO,28,32.73,-81,-19.97,7,\r\n", "outside"},
      {"ORL,ORLANDO,28,32.7,81,19.97,7,\r\n", "position form"},
      {"ORL,ORLANDO,28,32.73,81,19.97,7.5,\r\n", "variation"},
      {"VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,\r\n", "frequency"},
      {"VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.20\r\n", "frequency"},
      {"ORL,ORLANDO,28,32.73,81,19.97,7,122.8\r\n", "frequency"},
      {"ORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.2\r\n", "frequency"},  // not "V" + three
      {"ORL,ORLANDO ,28,32.73,81,19.97,7,\r\n", "blanks"},
      {"ORL,\"ORLANDO\",28,32.73,81,19.97,7,\r\n", "reads differently"},
      {"ORL,ABCDEFGHIJKLM NOPQRSTUVWXY,28,32.73,81,19.97,7,\r\n", "name too long"},
      {"ORL,ORLANDO Exec,28,32.73,81,19.97,7,\r\n", "not upper case"},
      {"ORL,FLY \"N\" K,28,32.73,81,19.97,7,\r\n", "quote in name"},
      {"ORL,CEDAR & SKY  FLY IN RANCH,28,32.73,81,19.97,7,\r\n", "double blank"},
  };
  for (const Case& c : kBroken) {
    const std::vector<std::string> faults = Faults(c.text);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
        << "expected \"" << c.fault << "\" for " << c.text;
  }
}

}  // namespace
}  // namespace qelvor
