// The shipped waypoint database, data/waypoints/ST.FIL. The lookup scans a
// state file record by record and takes eight fields per record wherever the
// line ends fall, so one missing comma shifts every record after it; a
// position with its sign on the degrees only, or a VOR without a frequency,
// gives a wrong flight log without any message. These tests read every file
// the way the lookup does and check each record.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Record = std::array<std::string, 8>;

// Every state, the District of Columbia and the territories (UM: the Minor
// Outlying Islands).
constexpr std::array<std::string_view, 57> kStates = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN",
    "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH",
    "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT",
    "VT", "VA", "WA", "WV", "WI", "WY", "PR", "GU", "VI", "AS", "MP", "UM"};

std::string ReadStateFile(std::string_view state) {
  std::ifstream in(std::string(QELVOR_SOURCE_DIR "/data/waypoints/") + std::string(state) + ".FIL",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Records of a state file as the lookup reads them: leading blanks of a
/// field skipped, a field in double quotes runs to the closing quote, any
/// other to the next comma or line end; eight fields a record; the file
/// ends at its end or at a Ctrl-Z.
std::vector<Record> ReadRecords(std::string_view text) {
  if (const std::size_t eof = text.find('\x1a'); eof != std::string_view::npos) {
    text = text.substr(0, eof);
  }
  std::size_t pos = 0;
  auto field = [&] {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::string value;
    if (pos < text.size() && text[pos] == '"') {
      const std::size_t close = text.find('"', pos + 1);
      const std::size_t stop = close == std::string_view::npos ? text.size() : close;
      value = text.substr(pos + 1, stop - pos - 1);
      pos = stop + 1;
      while (pos < text.size() && text[pos] == ' ') ++pos;
    } else {
      while (pos < text.size() && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') {
        value += text[pos++];
      }
    }
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
    } else {
      if (pos < text.size() && text[pos] == '\r') ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return value;
  };
  std::vector<Record> records;
  while (pos < text.size()) {
    Record r;
    for (std::string& f : r) f = field();
    records.push_back(r);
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

double Coordinate(const std::string& degrees, const std::string& minutes) {
  return std::atof(degrees.c_str()) + std::atof(minutes.c_str()) / 60.0;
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
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (std::count(lines.back().begin(), lines.back().end(), ',') != 7) {
      faults.push_back("line " + std::to_string(lines.size()) + " without eight fields");
    }
    start = end == std::string_view::npos ? text.size() : end + 2;
  }
  // The lookup must see exactly the fields of each line: a quote or a
  // missing field would shift what it reads.
  const std::vector<Record> records = ReadRecords(text);
  if (records.size() != lines.size()) faults.push_back("records and lines differ in number");
  for (std::size_t i = 0; i < records.size() && i < lines.size(); ++i) {
    std::string joined = records[i][0];
    for (std::size_t f = 1; f < 8; ++f) joined += "," + records[i][f];
    if (joined != lines[i]) {
      faults.push_back("line " + std::to_string(i + 1) + " reads differently");
      break;  // every later record is shifted too
    }
  }

  std::set<std::string> seen;
  for (const Record& r : records) {
    const std::string& id = r[0];
    const std::string where = "record " + id + ": ";
    if (id.empty() || id.size() > 5 || id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") !=
                                           std::string::npos) {
      faults.push_back(where + "identifier");
    }
    if (!seen.insert(id).second) faults.push_back(where + "identifier twice");
    for (const std::string& f : r) {
      if (!f.empty() && (f.front() == ' ' || f.back() == ' ')) faults.push_back(where + "blanks");
    }
    if (!IsDegrees(r[2]) || !IsMinutes(r[3]) || !IsDegrees(r[4]) || !IsMinutes(r[5])) {
      faults.push_back(where + "position form");
    } else if ((r[2][0] == '-') != (r[3][0] == '-') || (r[4][0] == '-') != (r[5][0] == '-')) {
      faults.push_back(where + "sign on degrees or minutes alone");
    } else if (!InsideUnitedStates(Coordinate(r[2], r[3]), Coordinate(r[4], r[5]))) {
      faults.push_back(where + "outside the United States");
    }
    std::string_view variation = r[6];
    if (!variation.empty() && variation[0] == '-') variation.remove_prefix(1);
    if (!IsDigits(variation) || variation.size() > 2) faults.push_back(where + "variation");
    if (IsVorName(r[1]) != !r[7].empty() || (!r[7].empty() && !IsVorFrequency(r[7]))) {
      faults.push_back(where + "frequency");
    }
  }
  return faults;
}

TEST(WaypointDatabase, EveryStateFileReadsCleanly) {
  for (std::string_view state : kStates) {
    const std::string text = ReadStateFile(state);
    EXPECT_EQ(Faults(text), std::vector<std::string>{}) << state << ".FIL";
  }
}

TEST(WaypointDatabase, PositionsAgreeWithTheCharts) {
  // Published positions of Orlando Executive and Tampa International and the
  // Orlando VOR's frequency; positions to within a minute of arc.
  struct Spot { std::string_view id; double lat, lon; };
  constexpr Spot kAirports[] = {
      {"ORL", 28 + 32.7 / 60, 81 + 19.9 / 60},
      {"TPA", 27 + 58.5 / 60, 82 + 32.0 / 60},
  };
  const std::vector<Record> florida = ReadRecords(ReadStateFile("FL"));
  auto find = [&](std::string_view id) {
    return std::find_if(florida.begin(), florida.end(), [&](const Record& r) { return r[0] == id; });
  };
  for (const Spot& s : kAirports) {
    const auto it = find(s.id);
    ASSERT_NE(it, florida.end()) << s.id;
    EXPECT_NEAR(Coordinate((*it)[2], (*it)[3]), s.lat, 1.0 / 60) << s.id;
    EXPECT_NEAR(Coordinate((*it)[4], (*it)[5]), s.lon, 1.0 / 60) << s.id;
    EXPECT_EQ((*it)[7], "") << s.id;
  }
  const auto orlando = find("VORL");
  ASSERT_NE(orlando, florida.end());
  EXPECT_EQ((*orlando)[7], "112.2");
}

TEST(WaypointDatabase, BrokenFilesAreCaught) {
  const std::string good =
      "ORL,Orlando Executive Airport,28,32.73,81,19.97,7,\r\n"
      "PPG,Pago Pago International Airport,-14,-19.86,170,42.60,-12,\r\n"
      "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.2\r\n";
  ASSERT_EQ(Faults(good), std::vector<std::string>{});
  struct Case { std::string_view text, fault; };
  const Case kBroken[] = {
      {"ORL,Orlando,28,32.73,81,19.97,7,\n", "LF without CR"},
      {"ORL,Orlando,28,32.73,81,19.97,7,\r\n\x1a", "byte 26"},
      {"ORL,28,32.73,81,19.97,7,\r\nTPA,Tampa,27,58.53,82,31.99,6,\r\n", "line 1 without eight"},
      {"ORL,Orlando, FL,28,32.73,81,19.97,7,\r\n", "line 1 without eight"},
      {"ORL,A,28,32.73,81,19.97,7,\r\nORL,B,28,32.73,81,19.97,7,\r\n", "identifier twice"},
      {"orl,Orlando,28,32.73,81,19.97,7,\r\n", "record orl: identifier"},
      {"PPG,Pago Pago,-14,19.86,170,42.60,-12,\r\n", "sign on degrees"},
      {"ORL,Orlando,28,32.73,-81,-19.97,7,\r\n", "outside"},
      {"ORL,Orlando,28,32.7,81,19.97,7,\r\n", "position form"},
      {"ORL,Orlando,28,32.73,81,19.97,7.5,\r\n", "variation"},
      {"VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,\r\n", "frequency"},
      {"VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.20\r\n", "frequency"},
      {"ORL,Orlando,28,32.73,81,19.97,7,122.8\r\n", "frequency"},
      {"ORL,Orlando ,28,32.73,81,19.97,7,\r\n", "blanks"},
      {"ORL,\"Orlando\",28,32.73,81,19.97,7,\r\n", "reads differently"},
  };
  for (const Case& c : kBroken) {
    const std::vector<std::string> faults = Faults(c.text);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
        << "expected \"" << c.fault << "\" for " << c.text;
  }
}

}  // namespace
