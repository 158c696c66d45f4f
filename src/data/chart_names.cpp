#include "data/chart_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace qelvor::data {
namespace {

struct Word {
  std::string text;
  std::string before;  // the separator before it: "", " ", "/" or "-"
  bool partStart = false;
};
using Words = std::vector<Word>;

struct ShortForm {
  std::vector<std::string> words;
  std::string shortForm;
};

template <std::size_t N>
std::vector<ShortForm> FormsOf(const std::array<std::pair<const char*, const char*>, N>& table) {
  std::vector<ShortForm> out;
  for (const auto& [phrase, shortForm] : table) {
    ShortForm form{{}, shortForm};
    std::string_view rest = phrase;
    while (!rest.empty()) {
      const std::size_t blank = rest.find(' ');
      form.words.emplace_back(rest.substr(0, blank));
      rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    }
    out.push_back(std::move(form));
  }
  return out;
}

// The FAA's short forms, longer phrases first, applied to a name that does
// not fit as it stands.
const std::vector<ShortForm>& ShortForms() {
  static const std::vector<ShortForm> forms = [] {
    const std::array<std::pair<const char*, const char*>, 29> table = {{
        {"MARINE CORPS AUXILIARY LANDING FIELD", "MCALF"},
        {"NAVAL AUXILIARY LANDING FIELD", "NALF"},
        {"NAVAL OUTLYING LANDING FIELD", "NOLF"},
        {"MARINE CORPS OUTLYING FIELD", "MCOLF"},
        {"JOINT NATIONAL GUARD BASE", "JNGB"},
        {"MARINE CORPS AIR STATION", "MCAS"},
        {"AIR NATIONAL GUARD BASE", "ANGB"},
        {"COAST GUARD AIR STATION", "CGAS"},
        {"MARINE CORPS AIRFIELD", "MCAF"},
        {"NAVAL OUTLYING FIELD", "NOLF"},
        {"NAVAL AIR STATION", "NAS"},
        {"AIR FORCE STATION", "AFS"},
        {"AIR RESERVE BASE", "ARB"},
        {"AIR FORCE BASE", "AFB"},
        {"ARMY AIR FIELD", "AAF"},
        {"ARMY AIRFIELD", "AAF"},
        {"ARMY HELIPORT", "AHP"},
        {"SEAPLANE BASE", "SPB"},
        {"SAINT", "ST"},
        {"INTERCONTINENTAL", "INTCNTL"},
        {"INTERNATIONAL", "INTL"},
        {"METROPOLITAN", "METRO"},
        {"EXECUTIVE", "EXEC"},
        {"MUNICIPAL", "MUNI"},
        {"NATIONAL", "NATL"},
        {"REGIONAL", "RGNL"},
        {"MEMORIAL", "MEML"},
        {"COUNTY", "CO"},
        {"FIELD", "FLD"},
    }};
    return FormsOf(table);
  }();
  return forms;
}

// The states by the two letters the FAA writes them with, for a name still
// too long; DISTRICT OF COLUMBIA before COLUMBIA could match anything.
// Not COLORADO: its CO reads as the FAA's COUNTY.
const std::vector<ShortForm>& StateForms() {
  static const std::vector<ShortForm> forms = [] {
    const std::array<std::pair<const char*, const char*>, 51> table = {{
        {"DISTRICT OF COLUMBIA", "DC"}, {"NORTH CAROLINA", "NC"}, {"SOUTH CAROLINA", "SC"},
        {"NORTH DAKOTA", "ND"},         {"SOUTH DAKOTA", "SD"},   {"WEST VIRGINIA", "WV"},
        {"NEW HAMPSHIRE", "NH"},        {"NEW JERSEY", "NJ"},     {"NEW MEXICO", "NM"},
        {"NEW YORK", "NY"},             {"RHODE ISLAND", "RI"},   {"PUERTO RICO", "PR"},
        {"ALABAMA", "AL"},     {"ALASKA", "AK"},        {"ARIZONA", "AZ"},     {"ARKANSAS", "AR"},
        {"CALIFORNIA", "CA"},  {"CONNECTICUT", "CT"},   {"DELAWARE", "DE"},
        {"FLORIDA", "FL"},     {"GEORGIA", "GA"},       {"HAWAII", "HI"},      {"IDAHO", "ID"},
        {"ILLINOIS", "IL"},    {"INDIANA", "IN"},       {"IOWA", "IA"},        {"KANSAS", "KS"},
        {"KENTUCKY", "KY"},    {"LOUISIANA", "LA"},     {"MAINE", "ME"},       {"MARYLAND", "MD"},
        {"MASSACHUSETTS", "MA"}, {"MICHIGAN", "MI"},    {"MINNESOTA", "MN"},   {"MISSISSIPPI", "MS"},
        {"MISSOURI", "MO"},    {"MONTANA", "MT"},       {"NEBRASKA", "NE"},    {"NEVADA", "NV"},
        {"OHIO", "OH"},        {"OKLAHOMA", "OK"},      {"OREGON", "OR"},      {"PENNSYLVANIA", "PA"},
        {"TENNESSEE", "TN"},   {"TEXAS", "TX"},         {"UTAH", "UT"},        {"VERMONT", "VT"},
        {"VIRGINIA", "VA"},    {"WASHINGTON", "WA"},    {"WISCONSIN", "WI"},   {"WYOMING", "WY"},
    }};
    return FormsOf(table);
  }();
  return forms;
}

// The FAA's contractions of words that are neither a kind of field nor a
// state, for a name still too long after both.
const std::vector<ShortForm>& LaterForms() {
  static const std::vector<ShortForm> forms = [] {
    const std::array<std::pair<const char*, const char*>, 6> table = {{
        {"NORTHERN", "NRN"}, {"SOUTHERN", "SRN"}, {"EASTERN", "ERN"}, {"WESTERN", "WRN"},
        {"AIRPORT", "ARPT"}, {"TERMINAL", "TRML"},
    }};
    return FormsOf(table);
  }();
  return forms;
}

bool In(const std::set<std::string, std::less<>>& set, std::string_view word) {
  return set.contains(word);
}

// Words that join two others: a name does not end on one.
const std::set<std::string, std::less<>> kJoining = {"AND", "&", "AT", "OF", "THE"};
// AIRPORT stays before these, which join it to another kind of field.
const std::set<std::string, std::less<>> kLinking = {"AND", "&"};
// Words that belong to the name before them.
const std::set<std::string, std::less<>> kSuffixes = {"JR", "SR", "II", "III", "IV", "CO", "INC", "LLC"};
// Words of the land: a run ending in one names a place, not a person.
const std::set<std::string, std::less<>> kLand = {
    "BAY",   "BEACH",  "BUTTE",   "CITY",  "CO",     "COAST", "CREEK",     "FALLS",
    "HARBOR", "HILLS", "ISLAND",  "ISLANDS", "KEYS", "LAKE",  "LAKES",     "MOUNTAIN",
    "MOUNTAINS", "PEAK", "POINT", "RIVER", "SANDS",  "SPRINGS", "VALLEY"};

// Words that tell what kind of field it is: a name that has to be cut keeps
// them.
const std::set<std::string, std::less<>>& Kinds() {
  static const std::set<std::string, std::less<>> kinds = [] {
    std::set<std::string, std::less<>> out = {"AIRPORT", "AIRFIELD", "AIRPARK", "AIRSTRIP",
                                              "STOLPORT", "AERODROME", "JETPORT", "HELIPORT",
                                              "GLIDERPORT", "STRIP"};
    for (const ShortForm& form : ShortForms()) {
      if (form.shortForm != "ST" && form.shortForm != "CO") out.insert(form.shortForm);
    }
    return out;
  }();
  return kinds;
}

bool IsAlnum(char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)); }

bool IsWord(const Word& w) {
  return std::any_of(w.text.begin(), w.text.end(), IsAlnum);
}
bool Joined(const Word& w) { return w.before == "-" || w.before == "/"; }

// The FAA's text in upper-case ASCII, without double quotes and periods
// (a period between initials a blank), commas blanks, blanks single, a
// hyphen beside a single blank a part, a slash between blanks a part.
std::string PlainText(std::string_view raw) {
  std::string upper;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(raw[i]);
    if (c < 0x20 || c >= 0x7f || c == '"') continue;
    if (c == '.') {
      if (i + 1 < raw.size() && IsAlnum(static_cast<char>(std::toupper(static_cast<unsigned char>(raw[i + 1]))))) upper += ' ';
      continue;
    }
    upper += c == ',' ? ' ' : static_cast<char>(std::toupper(c));
  }
  std::string single;
  for (const char c : upper) {
    if (c == ' ' && (single.empty() || single.back() == ' ')) continue;
    single += c;
  }
  while (!single.empty() && single.back() == ' ') single.pop_back();
  // A hyphen beside exactly one blank is a part: "AIRPORT- CORNELIUS".
  std::string hyphens;
  for (std::size_t i = 0; i < single.size(); ++i) {
    const char c = single[i];
    const bool blankBefore = i > 0 && single[i - 1] == ' ';
    const bool blankAfter = i + 1 < single.size() && single[i + 1] == ' ';
    if (c == '-' && blankBefore != blankAfter && i > 0 && i + 1 < single.size()) {
      if (!blankBefore) hyphens += ' ';
      hyphens += '-';
      if (!blankAfter) hyphens += ' ';
    } else {
      hyphens += c;
    }
  }
  // Slashes: one with a blank on either side is a part, one without joins
  // two places.
  std::string out;
  for (std::size_t i = 0; i < hyphens.size();) {
    if (hyphens[i] == ' ' || hyphens[i] == '/') {
      std::size_t j = i;
      if (hyphens[j] == ' ') ++j;
      const std::size_t slashes = j;
      while (j < hyphens.size() && hyphens[j] == '/') ++j;
      if (j > slashes) {
        if (j < hyphens.size() && hyphens[j] == ' ') ++j;
        out += j - i > 1 ? " / " : "/";
        i = j;
        continue;
      }
    }
    out += hyphens[i++];
  }
  const std::size_t first = out.find_first_not_of(" /");
  if (first == std::string::npos) return "";
  const std::size_t last = out.find_last_not_of(" /");
  return out.substr(first, last - first + 1);
}

// The words of a name, each with the separator before it. A slash or a "-"
// between blanks, or an opening parenthesis, starts a part; so does a word
// hyphened or slashed to a kind of field before it ("HUNTSVILLE INTL-CARL T
// JONES FLD", "ALBERTVILLE RGNL/THOMAS J BRUMLIK FLD").
Words Tokens(const std::string& text) {
  Words words;
  Word current;
  auto push = [&](std::string separator) {
    words.push_back(current);
    current = Word{"", std::move(separator), false};
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char prev = i > 0 ? text[i - 1] : '\0';
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == ' ') {
      push(" ");
    } else if (c == '/' && prev != ' ' && next != ' ' && i > 0) {
      push("/");
    } else if (c == '-' && (IsAlnum(prev) || prev == '\'') && IsAlnum(next)) {
      push("-");
    } else {
      current.text += c;
    }
  }
  words.push_back(current);
  for (std::size_t i = 0; i < words.size(); ++i) {
    Word& w = words[i];
    w.partStart = w.text == "-" || w.text == "/" || w.text.starts_with("(") ||
                  (i > 0 && Joined(w) && Kinds().contains(words[i - 1].text) && IsWord(w));
  }
  return words;
}

std::string Join(const Words& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && words[i].text != "/" && words[i - 1].text != "/") out += words[i].before;
    out += words[i].text;
  }
  return out;
}

bool Fits(const Words& words, std::size_t width) { return Join(words).size() <= width; }

// The words without those marked gone; the first left loses its separator.
Words Without(const Words& words, const std::vector<bool>& gone) {
  Words out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i >= gone.size() || !gone[i]) out.push_back(words[i]);
  }
  if (!out.empty()) out.front().before.clear();
  return out;
}

// Without the signs at either end and a joining word at the end.
Words TrimEnds(const Words& words) {
  std::size_t start = 0;
  std::size_t end = words.size();
  while (start < end && !IsWord(words[start])) ++start;
  while (end > start + 1 && (!IsWord(words[end - 1]) || In(kJoining, words[end - 1].text))) --end;
  Words out(words.begin() + static_cast<std::ptrdiff_t>(start),
            words.begin() + static_cast<std::ptrdiff_t>(end));
  if (!out.empty() && start > 0) out.front().before.clear();
  return out;
}

// AIRPORT taken out where another word remains, also before AT and OF; it
// stays before AND or &, after THE, and where it ends a hyphened word. A
// word taken out between two others ends a part.
Words DropAirport(const Words& words) {
  std::vector<bool> drop(words.size(), false);
  for (std::size_t i = 0; i < words.size(); ++i) {
    drop[i] = words[i].text == "AIRPORT" &&
              !(Joined(words[i]) && i + 1 == words.size()) &&
              !(i + 1 < words.size() && In(kLinking, words[i + 1].text)) &&
              !(i > 0 && words[i - 1].text == "THE");
  }
  Words kept;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (drop[i]) continue;
    Word w = words[i];
    if (i > 0 && drop[i - 1]) {
      if (w.before == " ") w.before = words[i - 1].before;
      w.partStart = w.partStart || !kept.empty();
    }
    kept.push_back(w);
  }
  Words trimmed = TrimEnds(kept);
  return std::any_of(trimmed.begin(), trimmed.end(), IsWord) ? trimmed : words;
}

// The words with the forms' phrases in their short forms, except where
// `keep` marks a word (of the place) or a state's name names a county.
Words Abbreviate(const Words& words, const std::vector<ShortForm>& forms,
                 const std::vector<bool>& keep = {}) {
  Words out;
  for (std::size_t i = 0; i < words.size();) {
    const ShortForm* hit = nullptr;
    for (const ShortForm& form : forms) {
      bool all = i + form.words.size() <= words.size();
      for (std::size_t k = 0; all && k < form.words.size(); ++k) {
        all = words[i + k].text == form.words[k] && (k == 0 || words[i + k].before == " ") &&
              !(i + k < keep.size() && keep[i + k]);
      }
      const std::size_t after = i + form.words.size();
      if (all && &forms == &StateForms() && after < words.size() &&
          (words[after].text == "CO" || words[after].text == "COUNTY" || words[after].text == "PARISH")) {
        all = false;
      }
      if (all) {
        hit = &form;
        break;
      }
    }
    if (hit != nullptr) {
      Word w = words[i];
      w.text = hit->shortForm;
      out.push_back(w);
      i += hit->words.size();
    } else {
      out.push_back(words[i++]);
    }
  }
  return out;
}

// The longest run of leading words that fits, without a part that does not
// fit whole and not ending on a sign or a joining word.
Words CutToWidth(const Words& words, std::size_t width) {
  if (Fits(words, width)) return words;
  std::size_t n = 0;
  while (n < words.size() &&
         Fits(Words(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n + 1)), width)) {
    ++n;
  }
  if (n == 0) {
    Word w = words.front();
    w.text = w.text.substr(0, width);
    return {w};
  }
  Words kept(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t i = kept.size(); i-- > 1;) {
    if (kept[i].partStart) {
      kept.resize(i);
      break;
    }
  }
  return TrimEnds(kept);
}

struct Place {
  std::size_t at;
  std::size_t length;
};

// The first run of words that spells one of the places of the city
// ("CINCINNATI / COVINGTON": either).
bool FindPlace(const Words& words, std::string_view city, Place& found) {
  std::string_view rest = city;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("/,;");
    const std::string place = PlainText(rest.substr(0, cut));
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    if (place.empty()) continue;
    Words want = Tokens(place);
    for (std::size_t i = 0; i + want.size() <= words.size(); ++i) {
      bool all = true;
      for (std::size_t k = 0; all && k < want.size(); ++k) all = words[i + k].text == want[k].text;
      if (all) {
        found = {i, want.size()};
        return true;
      }
    }
  }
  return false;
}

Words AroundPlace(Words words, const Place& found, std::size_t width) {
  const auto& kinds = Kinds();
  auto isKind = [&](std::size_t i) { return kinds.contains(words[i].text); };
  const std::size_t start = found.at;
  std::size_t end = found.at + found.length;
  if (end < words.size() && words[end].before == "-") {
    ++end;
    // A place hyphened to the city keeps its last word where that is a
    // word of the land ("ALAMOGORDO-WHITE SANDS", "BROOKSVILLE-TAMPA BAY").
    for (std::size_t k = end; k < words.size() && k < end + 2 && words[k].before == " " && !isKind(k); ++k) {
      if (In(kLand, words[k].text)) {
        end = k + 1;
        break;
      }
    }
  }
  if (end < words.size() && words[end].before == "/") {
    while (end < words.size() && !isKind(end)) ++end;
  }
  // The city in the first part of a name in parts: that part is the place
  // whole ("WASHINGTON MANASSAS/HARRY P DAVIS FLD").
  for (std::size_t k = end; k < words.size() && !isKind(k); ++k) {
    if (words[k].before == "/" || words[k].text == "/") {
      end = k;
      break;
    }
  }
  std::ptrdiff_t kindAfter = -1;
  for (std::size_t i = end; i < words.size(); ++i) {
    if (isKind(i)) {
      kindAfter = static_cast<std::ptrdiff_t>(i);
      break;
    }
  }
  std::vector<bool> gone(words.size(), false);
  auto current = [&] {
    Words left = Without(words, gone);
    std::size_t lead = 0;
    const bool anyGone = std::find(gone.begin(), gone.end(), true) != gone.end();
    while (anyGone && lead + 1 < left.size() && In(kJoining, left[lead].text)) ++lead;
    left.erase(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(lead));
    if (!left.empty()) left.front().before.clear();
    return TrimEnds(left);
  };
  std::size_t last = words.size();
  if (kindAfter >= 0) {
    std::size_t lastKind = words.size() - 1;
    while (!isKind(lastKind)) --lastKind;
    for (std::size_t i = lastKind + 1; i < words.size(); ++i) gone[i] = true;
    if (Fits(current(), width)) return current();
    last = lastKind;
  }
  struct Run {
    std::size_t from, to;
    bool named = false;
  };
  std::vector<Run> runs;
  bool kindBefore = false;
  for (std::size_t i = 0; i < start; ++i) kindBefore = kindBefore || isKind(i);
  if (start > 0 && !kindBefore) runs.push_back({0, start});
  for (std::size_t i = end; i < last;) {
    if (isKind(i)) {
      ++i;
      continue;
    }
    const std::size_t from = i;
    while (i < last && !isKind(i)) ++i;
    bool content = false;
    for (std::size_t k = from; k < i; ++k) content = content || !In(kJoining, words[k].text);
    if (content) runs.push_back({from, i});
  }
  for (Run& run : runs) {
    bool initial = false;
    for (std::size_t k = run.from; k < run.to; ++k) {
      initial = initial || (words[k].text.size() == 1 && std::isupper(static_cast<unsigned char>(words[k].text[0])));
    }
    run.named = (run.from == 0 ? kindAfter >= 0 : run.to < words.size()) || initial;
  }
  Words out = current();
  std::vector<std::pair<std::size_t, std::string>> shrunk;  // unit start, separator
  for (const Run& run : runs) {
    std::vector<std::pair<std::size_t, std::size_t>> units;
    for (std::size_t i = run.from; i < run.to; ++i) {
      if (i > run.from && (Joined(words[i]) || In(kSuffixes, words[i].text))) {
        units.back().second = i + 1;
      } else {
        units.emplace_back(i, i + 1);
      }
    }
    std::erase_if(units, [&](const auto& u) { return In(kJoining, words[u.first].text); });
    if (units.size() < 2 || In(kLand, words[run.to - 1].text) || !run.named) continue;
    const std::size_t keep = units.back().first;
    for (std::size_t i = run.from; i < keep; ++i) gone[i] = true;
    shrunk.emplace_back(keep, words[run.from].before);
    out = current();
    if (Fits(out, width)) break;
  }
  if (!Fits(out, width)) {
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
      for (std::size_t i = run->from; i < run->to; ++i) gone[i] = true;
      out = current();
      if (Fits(out, width)) break;
    }
  }
  for (const auto& [at, separator] : shrunk) {
    if (at > 0) words[at].before = separator;
  }
  return current();
}

// A name too long for the width, cut to what a pilot finds on the chart:
// the place and the kind of field. Each step only while still too long:
// asides in parentheses, then the later parts, then the names of people
// around the place, then a cut after the last word that fits.
Words Shorten(Words w, std::size_t width, std::string_view city) {
  if (Fits(w, width)) return w;
  for (;;) {
    std::ptrdiff_t open = -1;
    for (std::size_t i = w.size(); i-- > 1;) {
      if (w[i].text.starts_with("(")) {
        open = static_cast<std::ptrdiff_t>(i);
        break;
      }
    }
    if (open < 0 || Fits(w, width)) break;
    std::size_t close = static_cast<std::size_t>(open);
    while (close + 1 < w.size() && !w[close].text.ends_with(")")) ++close;
    std::vector<bool> gone(w.size(), false);
    for (std::size_t i = static_cast<std::size_t>(open); i <= close; ++i) gone[i] = true;
    Words left = Without(w, gone);
    w = TrimEnds(left);
  }
  while (!Fits(w, width)) {
    std::size_t part = 0;
    for (std::size_t i = w.size(); i-- > 1;) {
      if (w[i].partStart) {
        part = i;
        break;
      }
    }
    if (part == 0) break;
    w.resize(part);
    w = TrimEnds(w);
  }
  Place found{};
  if (!Fits(w, width) && FindPlace(w, city, found)) w = AroundPlace(w, found, width);
  return Fits(w, width) ? w : CutToWidth(w, width);
}

// No name ends on AIRPORT where other words remain, also after a cut.
Words WithoutTrailingAirport(Words words) {
  while (words.size() > 1 && words.back().text == "AIRPORT" && !Joined(words.back())) {
    words.pop_back();
    words = TrimEnds(words);
  }
  return words;
}

// Words of the place, which a shortening never touches: the associated
// city's (each of its places: "CINCINNATI / COVINGTON") wherever they stand,
// and all before the first "/" of a name in parts ("WASHINGTON MANASSAS/
// HARRY P DAVIS FLD").
std::vector<bool> PlaceMask(const Words& words, std::string_view city) {
  std::vector<bool> place(words.size(), false);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].text == "/" || words[i].before == "/") {
      for (std::size_t k = 0; k < i; ++k) place[k] = true;
      break;
    }
  }
  std::string_view rest = city;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("/,;");
    const std::string name = PlainText(rest.substr(0, cut));
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    if (name.empty()) continue;
    const Words want = Tokens(name);
    for (std::size_t i = 0; i + want.size() <= words.size(); ++i) {
      bool all = true;
      for (std::size_t k = 0; all && k < want.size(); ++k) all = words[i + k].text == want[k].text;
      for (std::size_t k = 0; all && k < want.size(); ++k) place[i + k] = true;
    }
  }
  return place;
}

// Words of directions, places and ranches, never a person's given name.
const std::set<std::string, std::less<>> kNotNames = {
    "NORTH", "SOUTH", "EAST", "WEST", "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
    "CENTRAL", "NRN", "SRN", "ERN", "WRN", "GREATER", "UPPER", "LOWER", "NEW", "OLD", "PORT",
    "FORT", "MOUNT", "ST", "LAKE", "LAKES", "FLYING", "RANCH", "FARM", "FARMS", "LANDING",
    "ESTATES", "ACRES", "AIR", "PARK", "COUNTRY"};

// The given names of the people a name holds, by word index, left to right.
// A person is a run of words that are none of the place, a kind of field, a
// word of the land, a direction or state, a joining word or a number (nor
// in parentheses), and that holds an initial ("HARRY P DAVIS", "N KENNETH
// CAMPBELL"): without one a run may as well be a place or a business
// ("MCGAHAN INDUSTRIAL"). The person ends with the run where a kind of
// field follows it, else with the word after the last initial (and a JR
// or SR after that); every word before that surname is a given name.
std::vector<std::size_t> GivenNames(const Words& words, const std::vector<bool>& place) {
  std::vector<bool> fixed(words.size(), false);
  int depth = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& t = words[i].text;
    if (t.starts_with("(")) ++depth;
    const bool state = t.size() == 2 && std::any_of(StateForms().begin(), StateForms().end(),
                                                    [&](const ShortForm& f) { return f.shortForm == t; });
    fixed[i] = place[i] || depth > 0 || !IsWord(words[i]) || Kinds().contains(t) || In(kLand, t) ||
               In(kJoining, t) || In(kNotNames, t) || state || t == "AIRPORT" ||
               std::any_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (t.ends_with(")")) depth = std::max(0, depth - 1);
  }
  auto initial = [&](std::size_t i) { return words[i].text.size() == 1; };
  std::vector<std::size_t> given;
  for (std::size_t i = 0; i < words.size();) {
    if (fixed[i]) { ++i; continue; }
    std::size_t j = i + 1;
    while (j < words.size() && !fixed[j] && (words[j].before == " " || words[j].before == "-")) ++j;
    std::size_t lastInitial = j;
    for (std::size_t k = i; k < j; ++k)
      if (initial(k)) lastInitial = k;
    if (lastInitial == j) {
      i = j;
      continue;
    }
    std::size_t end = j;  // one past the person's last word
    if (!(j < words.size() && Kinds().contains(words[j].text))) {
      end = std::min(j, lastInitial + 2);
      while (end < j && In(kSuffixes, words[end].text)) ++end;
    }
    std::size_t surname = end - 1;
    while (surname > i && (In(kSuffixes, words[surname].text) || words[surname].before == "-")) --surname;
    for (std::size_t k = i; k < surname; ++k) {
      // A given name hyphened to another stays whole ("MARY-JO").
      if (words[k + 1].before == "-") continue;
      given.push_back(k);
    }
    i = j;
  }
  return given;
}

// The words without word i; the separator before it passes to the next.
Words Dropped(const Words& words, std::size_t i) {
  Words out = words;
  if (i + 1 < out.size() && out[i].before != " ") out[i + 1].before = out[i].before;
  out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
  if (!out.empty() && i == 0) out.front().before.clear();
  return out;
}

// The name shortened by the rule, in order, each step only while it is
// still too long: the FAA's contractions of the kinds of field, the states'
// names as their two letters and other contractions (never in the place);
// given names to initials; then those initials dropped. nullopt where it
// still does not fit.
std::optional<Words> KeepingTheWholePlace(Words w, std::string_view city) {
  for (const std::vector<ShortForm>* forms : {&ShortForms(), &StateForms(), &LaterForms()}) {
    if (Fits(w, kNameWidth)) return w;
    w = Abbreviate(w, *forms, PlaceMask(w, city));
  }
  for (const std::size_t i : GivenNames(w, PlaceMask(w, city))) {
    if (Fits(w, kNameWidth)) return w;
    w[i].text.resize(1);
  }
  for (;;) {
    if (Fits(w, kNameWidth)) return w;
    const std::vector<std::size_t> given = GivenNames(w, PlaceMask(w, city));
    if (given.empty()) return std::nullopt;
    w = Dropped(w, given.front());
  }
}

}  // namespace

ChartNameResult AirportChartNameOf(std::string_view faaName, std::string_view city) {
  const Words words = DropAirport(Tokens(PlainText(faaName)));
  ChartNameResult result;
  if (Fits(words, kNameWidth)) {
    result.name = Join(words);
    result.plainCut = result.name;
    return result;
  }
  result.shortened = true;
  result.plainCut = Join(WithoutTrailingAirport(CutToWidth(words, kNameWidth)));
  if (const std::optional<Words> kept = KeepingTheWholePlace(words, city)) {
    result.name = Join(*kept);
    return result;
  }
  // What the rule cannot keep whole loses what matters least: asides, later
  // parts, the names around the place, the words that do not fit.
  result.keptWhole = false;
  result.name = Join(WithoutTrailingAirport(Shorten(Abbreviate(words, ShortForms()), kNameWidth, city)));
  return result;
}

std::string SeaplaneBaseName(const std::string& name) {
  for (const char* says : {"SPB", "SEAPLANE", "SEAPLANES", "SEADROME", "SEAPORT", "FLOATPLANE"}) {
    const std::string word(says);
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
      const bool starts = at == 0 || !IsAlnum(name[at - 1]);
      const bool ends = at + word.size() == name.size() || !IsAlnum(name[at + word.size()]);
      if (starts && ends) return name;
    }
  }
  return name.size() + 4 <= kNameWidth ? name + " SPB" : name;
}

std::string AirportChartName(std::string_view faaName, std::string_view city) {
  return AirportChartNameOf(faaName, city).name;
}

std::string VorChartName(std::string_view faaName, std::string_view kind) {
  const std::string place = PlainText(faaName);
  const std::size_t room = kNameWidth - kind.size() - 1;
  const std::string cut = Join(CutToWidth(Tokens(place), room));
  return cut.empty() ? std::string(kind) : cut + " " + std::string(kind);
}

}  // namespace qelvor::data
