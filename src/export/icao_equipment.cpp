#include "export/icao_equipment.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "export/export_error.h"
#include "export/icao_text.h"

namespace qelvor::exporting {
namespace {

using namespace icao;

// The codes of item 10 as Doc 4444 Appendix 2 defines them: 10a the
// radiocommunication, navigation and approach aids, 10b the surveillance
// equipment. N stands alone in either.
constexpr std::string_view kEquipmentCodes[] = {
    "A",  "B",  "C",  "D",  "E1", "E2", "E3", "F",  "G",  "H",  "I",  "J1", "J2",
    "J3", "J4", "J5", "J6", "J7", "K",  "L",  "M1", "M2", "M3", "N",  "O",  "P1",
    "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "R",  "S",  "T",  "U",  "V",
    "W",  "X",  "Y",  "Z"};
constexpr std::string_view kSurveillanceCodes[] = {"N",  "A",  "C",  "E",  "H",  "I",
                                                   "L",  "P",  "S",  "X",  "B1", "B2",
                                                   "U1", "U2", "V1", "V2", "D1", "G1"};
// Item 18 PBN/ (Doc 4444 Appendix 2): the RNAV and RNP specifications.
constexpr std::string_view kPbnCodes[] = {
    "A1", "B1", "B2", "B3", "B4", "B5", "B6", "C1", "C2", "C3", "C4", "D1",
    "D2", "D3", "D4", "L1", "O1", "O2", "O3", "O4", "S1", "S2", "T1", "T2"};

template <std::size_t N>
bool Defined(const std::string_view (&codes)[N], std::string_view code) {
  for (std::string_view c : codes)
    if (c == code) return true;
  return false;
}

// `text` cut into the codes of `codes`, a letter with the digit that
// follows it where the set has such a code; an empty optional for a code
// not in the set or given twice.
template <std::size_t N>
std::optional<std::vector<std::string>> Codes(std::string_view text,
                                              const std::string_view (&codes)[N]) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = i + 1 < text.size() && IsDigit(text[i + 1]) ? 2 : 1;
    const std::string code(text.substr(i, length));
    if (!Defined(codes, code) || std::find(out.begin(), out.end(), code) != out.end())
      return std::nullopt;
    out.push_back(code);
    i += length;
  }
  return out;
}

bool Holds(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// `code` is one of the blank-separated words of `list`.
bool Listed(std::string_view list, std::string_view code) { return Holds(Words(list), code); }

// AIM Appendix 4, TBL 4-3: no more than one transponder code, and no more
// than one code for each type of capability (ADS-B on 1090 MHz, on UAT, on
// VDL Mode 4; the two ADS-C codes are two types, each once already).
void CheckSurveillanceKinds(const std::string& option, const std::vector<std::string>& codes) {
  struct Kind {
    std::string_view codes, what;
  };
  constexpr Kind kKinds[] = {
      {"A C E H I L P S X", "one transponder code (A, C, E, H, I, L, P, S or X)"},
      {"B1 B2", "one ADS-B 1090 MHz code (B1 out or B2 out and in)"},
      {"U1 U2", "one ADS-B UAT code (U1 out or U2 out and in)"},
      {"V1 V2", "one ADS-B VDL Mode 4 code (V1 out or V2 out and in)"},
  };
  for (const Kind& kind : kKinds) {
    std::vector<std::string> found;
    for (const std::string& code : codes)
      if (Listed(kind.codes, code)) found.push_back(code);
    if (found.size() > 1)
      throw ExportError("--equipment " + Quoted(option) + ": " + found[0] + " and " + found[1] +
                        " together; after the \"/\" at most " + std::string(kind.what));
  }
}

// SUR/ as AIM Appendix 4, TBL 4-4 lists the entries the FAA uses: 260B for
// 1090 MHz ADS-B meeting DO-260B, 282B for UAT meeting DO-282B, both called
// for where item 10b files that ADS-B, and the RSP authorisations.
std::string CheckedSur(const std::string& option, const std::string& equipment,
                       const std::vector<std::string>& surveillance) {
  std::vector<std::string> codes;
  for (const std::string& code : Words(Upper(option))) {
    if (!Listed("260B 282B RSP180 RSP400", code) || Holds(codes, code))
      throw ExportError("--sur " + Quoted(option) + ": each once of 260B 282B RSP180 RSP400");
    codes.push_back(code);
  }
  struct AdsB {
    std::string_view level1, level2, sur, link;
  };
  constexpr AdsB kAdsB[] = {{"B1", "B2", "260B", "1090 MHz"}, {"U1", "U2", "282B", "UAT"}};
  for (const AdsB& a : kAdsB) {
    const bool filed = Holds(surveillance, a.level1) || Holds(surveillance, a.level2);
    const bool given = Holds(codes, a.sur);
    if (filed && !given)
      throw ExportError("--equipment " + equipment + ": ADS-B on " + std::string(a.link) + " (" +
                        std::string(a.level1) + ", " + std::string(a.level2) +
                        ") calls for SUR/" + std::string(a.sur) + "; give --sur " +
                        std::string(a.sur));
    if (given && !filed)
      throw ExportError("--sur " + std::string(a.sur) + " is ADS-B on " + std::string(a.link) +
                        ": --equipment " + equipment + " needs " + std::string(a.level1) +
                        " or " + std::string(a.level2) + " after the \"/\"");
  }
  std::string out;
  for (const std::string& code : codes) out += (out.empty() ? "" : " ") + code;
  return out;
}

}  // namespace

IcaoEquipment CheckedEquipment(const std::string& option, const std::string& pbnOption,
                               const std::string& nav, const std::string& com,
                               const std::string& dat, const std::string& sur) {
  if (option.empty())
    throw ExportError(
        "--equipment is required: the equipment and surveillance codes, as --equipment S/C");
  const std::string equipment = Upper(option);
  const std::size_t slash = equipment.find('/');
  const std::string_view text = equipment;
  if (slash == std::string::npos || slash == 0 || slash + 1 == equipment.size() ||
      !AllAlnum(text.substr(0, slash)) || !AllAlnum(text.substr(slash + 1)))
    throw ExportError("--equipment " + Quoted(option) +
                      ": letters and digits, one \"/\" between equipment and surveillance (S/C)");
  const auto aids = Codes(text.substr(0, slash), kEquipmentCodes);
  if (!aids || (Holds(*aids, "N") && aids->size() > 1))
    throw ExportError("--equipment " + Quoted(option) +
                      ": before the \"/\" N alone, or each once of A B C D E1-E3 F G H I J1-J7"
                      " K L M1-M3 O P1-P9 R S T U V W X Y Z");
  const auto surveillance = Codes(text.substr(slash + 1), kSurveillanceCodes);
  if (!surveillance || (Holds(*surveillance, "N") && surveillance->size() > 1))
    throw ExportError("--equipment " + Quoted(option) +
                      ": after the \"/\" N alone, or each once of A C E H I L P S X B1 B2 U1 U2"
                      " V1 V2 D1 G1");
  // Doc 4444: at most 20 characters of surveillance descriptors.
  if (text.size() - slash - 1 > 20)
    throw ExportError("--equipment " + Quoted(option) +
                      ": the surveillance codes after the \"/\" take at most 20 characters");

  CheckSurveillanceKinds(option, *surveillance);

  IcaoEquipment items;
  items.item10 = equipment;
  items.nav = IcaoFreeText(nav, "--nav");
  items.com = IcaoFreeText(com, "--com");
  items.dat = IcaoFreeText(dat, "--dat");
  std::string pbn = Upper(pbnOption);
  std::erase(pbn, ' ');
  const bool r = Holds(*aids, "R");
  if (r && pbn.empty())
    throw ExportError("--equipment " + equipment +
                      ": R calls for the PBN levels in item 18 PBN/; give them with --pbn (D2B2)");
  if (!r && !pbn.empty())
    throw ExportError("--pbn needs R in the equipment before the \"/\" (--equipment " + equipment +
                      ")");
  if (!pbn.empty()) {
    const auto codes = Codes(pbn, kPbnCodes);
    if (!AllAlnum(pbn) || !codes)
      throw ExportError("--pbn " + Quoted(pbnOption) +
                        ": each once of A1 B1-B6 C1-C4 D1-D4 L1 O1-O4 S1 S2 T1 T2");
    // Doc 4444: at most 8 entries in PBN/.
    if (codes->size() > 8)
      throw ExportError("--pbn " + Quoted(pbnOption) + ": PBN/ takes at most 8 codes");
    // A specification flown on one kind of sensor needs that sensor in 10a
    // (S stands for VOR, VHF and ILS).
    struct Sensor {
      std::string_view codes, letter, name;
    };
    constexpr Sensor kSensors[] = {
        {"B2 C2 D2 O2", "G", "GNSS"},       {"B3 B4 C3 C4 D3 D4 O3 O4", "D", "DME"},
        {"B4", "O", "VOR"},                 {"B5 C4 D4 O4", "I", "inertial navigation"},
        {"B6", "C", "LORAN C"},
    };
    for (const Sensor& s : kSensors)
      for (const std::string& code : *codes)
        if (s.codes.find(code) != std::string_view::npos && !Holds(*aids, s.letter) &&
            !(s.letter == "O" && Holds(*aids, "S")))
          throw ExportError("--pbn " + code + " is flown on " + std::string(s.name) +
                            ": --equipment " + equipment + " needs " + std::string(s.letter) +
                            " before the \"/\"");
    items.pbn = pbn;
  }
  if (Holds(*aids, "Z") && items.nav.empty() && items.com.empty() && items.dat.empty())
    throw ExportError("--equipment " + equipment +
                      ": Z calls for the other equipment in item 18; give it with --nav, --com"
                      " or --dat");
  items.sur = CheckedSur(sur, equipment, *surveillance);
  return items;
}

}  // namespace qelvor::exporting
