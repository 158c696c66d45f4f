#include "data/data_command.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "data/class_airspace.h"
#include "data/nasr_database.h"
#include "data/nasr_download.h"
#include "renewal/database_update.h"
#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "platform/files/host_files.h"
#include "platform/shown_text.h"
#include "platform/tool_arguments.h"
#include "shell/configuration.h"
#include "shell/error_handler.h"

namespace qelvor::data {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: qelvor-data --nasr PATH [--dry-run] [--force]\n"
    "       qelvor-data --status\n"
    "       qelvor-data --renew SHIPPED-FOLDER\n"
    "       qelvor-data --nasr PATH --out FOLDER [--report FILE]\n"
    "Brings the FAA's 28-day NASR download into the waypoint database of the\n"
    "data folder, keeping every waypoint the pilot saved.\n"
    "\n"
    "  --nasr PATH    the subscription zip as downloaded, its CSV zip, or a\n"
    "                 folder of the extracted CSV files\n"
    "  --dry-run      print what would change, write nothing\n"
    "  --force        take a cycle older than the one in place, or a download\n"
    "                 that holds much less than the database in place\n"
    "  --status       show the cycle of the data folder's database, and\n"
    "                 whether it is in force\n"
    "  --renew DIR    renew the data folder from a folder of shipped files of a\n"
    "                 newer cycle, as the installed commands do at start\n"
    "  --out FOLDER   write the database files themselves into FOLDER (how\n"
    "                 the shipped files are made); --report FILE adds its notes\n"
    "  -h, --help     this text\n"
    "  --version      the version\n"
    "\n"
    "What to download: the FAA's free \"28 Day NASR Subscription\" of the\n"
    "cycle in force (the FAA's aeronautical data pages list the current and\n"
    "the next cycle). Give either the whole subscription zip or the CSV zip\n"
    "inside it (CSV_Data/...CSV.zip). Read from it: APT_BASE.csv (airports),\n"
    "APT_RWY.csv (runways), FRQ.csv (frequencies) and NAV_BASE.csv (VORs).\n"
    "A cycle is in force for 28 days from its effective date; one of a later\n"
    "date (a preview) is taken and said to hold from that date. No entry of\n"
    "an archive is inflated past 256 MiB.\n"
    "\n"
    "Nothing is written until every table has been read and checked; the new\n"
    "database then replaces the old one as one change, so a run cut short\n"
    "leaves the old one, and the next run (or the next start of a program)\n"
    "finishes or undoes it. One writer at a time: a second run waits.\n"
    "\n"
    "The data folder is the one QELVOR.PRO of the working folder names (the\n"
    "installed command's is the pilot's own data folder).\n";

constexpr std::size_t kShortList = 10;

struct Options {
  std::string nasr;
  std::string out;
  std::string report;
  std::string renew;
  bool dryRun = false;
  bool force = false;
  bool status = false;
};

std::optional<int> Parse(int argc, const char* const* argv, Options& options, std::ostream& out,
                         std::ostream& err) {
  ToolArguments args("qelvor-data", kUsage, argc, argv, out, err);
  while (const auto arg = args.Next()) {
    if (*arg == "--dry-run") { options.dryRun = true; continue; }
    if (*arg == "--force") { options.force = true; continue; }
    if (*arg == "--status") { options.status = true; continue; }
    std::string* slot = *arg == "--nasr" ? &options.nasr : *arg == "--out" ? &options.out
                      : *arg == "--report" ? &options.report : *arg == "--renew" ? &options.renew
                      : nullptr;
    if (slot == nullptr) {
      if (ToolArguments::IsOption(*arg)) args.Unknown(*arg);
      else args.Refuse("unexpected " + std::string(*arg));
      break;
    }
    const auto value = args.ValueOf(*arg);
    if (!value) break;
    *slot = std::string(*value);
  }
  if (args.Ended()) return args.Ended();
  const int modes = !options.nasr.empty() + options.status + !options.renew.empty();
  if (modes != 1) {
    args.Refuse("give one of --nasr, --status or --renew");
  } else if (!options.out.empty() && options.nasr.empty()) {
    args.Refuse("--out needs --nasr");
  } else if (!options.report.empty() && options.out.empty()) {
    args.Refuse("--report needs --out");
  }
  return args.Ended();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void Put(const std::string& path, const std::string& bytes) {
  if (const int failed = ReplaceHostFile(path, bytes); failed != 0) {
    throw std::runtime_error(path + ": " + std::strerror(failed));
  }
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The host folder of the database: the data path of QELVOR.PRO.
std::string DataFolder() {
  DosFiles files = DosFiles::FromEnvironment();
  Configuration config;
  bool read = false;
  try {
    read = ReadConfigurationFile(files, config);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("QELVOR.PRO: ") + e.what());
  }
  if (!read) throw std::runtime_error("no QELVOR.PRO in the working folder: run qelsetup first");
  std::string folder;
  try {
    folder = files.HostPath(DataPath(config));
  } catch (const Failure&) {
    throw std::runtime_error("the data path " + DataPath(config) +
                             " of QELVOR.PRO names no folder here: map its drive with QELVOR_DRIVE_" +
                             DataPath(config).substr(0, 1) + " or run qelsetup");
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw std::runtime_error("the data folder " + folder + " does not exist");
  }
  return folder;
}

// The set one import brings: its state files, facts and airspace, made
// together from the same download.
renewal::DatabaseFiles FilesOf(const BuiltDatabase& database) {
  renewal::DatabaseFiles files;
  files.stateFiles = StateFiles(database);
  files.facts = AirportFactsBytes(database.facts);
  return files;
}

void ShortList(std::ostream& out, const std::string& title, const std::vector<std::string>& lines) {
  out << title << ": " << lines.size() << "\n";
  for (std::size_t i = 0; i < lines.size() && i < kShortList; ++i) out << "  " << lines[i] << "\n";
  if (lines.size() > kShortList) out << "  and " << lines.size() - kShortList << " more\n";
}

// What a pilot acts on first, the counts after.
void PrintUpdate(std::ostream& out, const renewal::DatabaseUpdate& update) {
  out << "Cycle in place: " << (update.cycleBefore.empty() ? "unknown" : update.cycleBefore)
      << "\n";
  const renewal::CycleChanges& c = update.changes;
  ShortList(out, "VORs gone", c.vorsGone);
  ShortList(out, "VOR frequencies changed", c.vorFrequencies);
  ShortList(out, "Airports closed", c.airportsClosed);
  ShortList(out, "Airports new", c.airportsNew);
  ShortList(out, "Airports renamed", c.airportsRenamed);
  ShortList(out, "Airports moved more than 0.1 NM", c.airportsMoved);
  ShortList(out, "Airport frequencies changed", c.airportFrequencies);
  if (!update.hiding.empty()) ShortList(out, "The pilot's waypoints hiding the FAA's", update.hiding);
  std::vector<std::string> kept;
  for (const renewal::SavedWaypoint& w : update.kept) {
    kept.push_back(w.state + " " + w.texts.ident + " " + w.texts.name);
  }
  ShortList(out, "The pilot's waypoints kept", kept);
  for (const std::string& file : update.repaired) {
    out << "Damaged, renewed from the download: " << ShownText(file) << "\n";
  }
  out << "State  airports before -> after   VORs before -> after\n";
  for (const auto& [state, counts] : update.states) {
    const auto& [before, after] = counts;
    out << std::left << std::setw(5) << state << std::right << std::setw(10) << before.airports
        << " -> " << std::setw(5) << after.airports << std::setw(13) << before.vors << " -> "
        << std::setw(5) << after.vors << "\n";
  }
}

// A state losing most of its airports or VORs is a download cut short, or
// one of a few states, far more often than the FAA's doing. Too few to
// judge below this many.
constexpr std::size_t kFewest = 4;

std::string Counted(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string Losses(const renewal::DatabaseUpdate& update) {
  std::vector<std::string> lost;
  for (const auto& [state, counts] : update.shipped) {
    const auto& [before, after] = counts;
    if (before.airports + before.vors == 0) continue;
    if (after.airports + after.vors == 0) {
      lost.push_back(state + " missing (" + Counted(before.airports, "airport") + ", " +
                     Counted(before.vors, "VOR") + " in place)");
      continue;
    }
    auto loses = [](std::size_t was, std::size_t is) { return was >= kFewest && is * 2 < was; };
    if (loses(before.airports, after.airports)) {
      lost.push_back(state + " " + std::to_string(after.airports) + " of " +
                     Counted(before.airports, "airport"));
    }
    if (loses(before.vors, after.vors)) {
      lost.push_back(state + " " + std::to_string(after.vors) + " of " +
                     Counted(before.vors, "VOR"));
    }
  }
  std::string line;
  for (std::size_t i = 0; i < lost.size() && i < kShortList; ++i) line += (i ? ", " : "") + lost[i];
  if (lost.size() > kShortList) line += " and " + std::to_string(lost.size() - kShortList) + " more";
  return line;
}

CalendarDate Today(const DataCommandFiles& files) { return files.today ? files.today() : TodayUtc(); }

std::string FolderOf(const DataCommandFiles& files) {
  return files.dataFolder ? files.dataFolder() : DataFolder();
}

// The lock of the database folder, what a run cut short left mended.
FolderLock LockFolder(const std::string& folder, std::ostream& err) {
  return renewal::LockDatabase(folder, [&] {
    err << "qelvor-data: another renewal of " << ShownText(folder)
        << " is under way; waiting for it to finish\n"
        << std::flush;
  });
}

// The standing of the cycle dated `cycle` on `today`, as a tail for a line:
// ", expired on 2026-10-01, 3 cycles behind"; empty while in force.
std::string StandingText(const std::string& cycle, const CalendarDate& today) {
  const auto date = ParseCycleDate(cycle);
  if (!date) return "";
  const CycleStanding standing = StandingOf(*date, today);
  if (standing.kind == CycleStanding::Kind::Current) return "";
  std::string text = ", " + CycleWarning(cycle, today);
  if (standing.kind == CycleStanding::Kind::Expired) {
    text += ", " + std::to_string(standing.cyclesBehind) +
            (standing.cyclesBehind == 1 ? " cycle behind" : " cycles behind");
  }
  return text;
}

bool IsPreview(const std::string& cycle, const CalendarDate& today) {
  const auto date = ParseCycleDate(cycle);
  return date && StandingOf(*date, today).kind == CycleStanding::Kind::Preview;
}

bool IsInForce(const std::string& cycle, const CalendarDate& today) {
  const auto date = ParseCycleDate(cycle);
  return date && StandingOf(*date, today).kind == CycleStanding::Kind::Current;
}

int Import(const Options& options, std::ostream& out, std::ostream& err,
           const DataCommandFiles& files) {
  const StateBoundaries boundaries = StateBoundaries::Parse(ReadFile(files.boundaries));
  const NasrTables tables = ReadNasrDownload(options.nasr, err);
  const BuiltDatabase database = BuildDatabase(tables, boundaries);
  for (const std::string& warning : database.warnings) err << "qelvor-data: warning: " << warning << "\n";
  err << "qelvor-data: " << database.files.size() << " state files built\n" << std::flush;
  if (!options.out.empty()) {
    // The database files themselves, as the package ships them.
    std::error_code error;
    fs::create_directories(options.out, error);
    if (error) throw std::runtime_error(options.out + ": " + error.message());
    const auto stateFiles = StateFiles(database);
    for (const auto& entry : fs::directory_iterator(options.out)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".FIL") && !stateFiles.contains(name)) fs::remove(entry.path());
    }
    for (const auto& [name, bytes] : stateFiles) Put(options.out + "/" + name, bytes);
    Put(options.out + "/FACTS.TXT", AirportFactsBytes(database.facts));
    if (!options.report.empty()) Put(options.report, BuildReport(database));
    out << "NASR cycle " << database.cycle << " (navaids " << database.navaidCycle << "): "
        << stateFiles.size() << " state files written to " << options.out << "\n";
    return 0;
  }
  const std::string folder = FolderOf(files);
  const FolderLock lock = LockFolder(folder, err);
  const std::string legacy =
      files.shippedFolder.empty() ? "" : renewal::KnownShippedFingerprints(files.shippedFolder);
  renewal::DatabaseFiles renewed = FilesOf(database);
  renewed.airspace = ClassAirspaceOfDownload(options.nasr, database.cycle, files.airspace, err);
  const renewal::DatabaseUpdate update = renewal::PlanDatabaseUpdate(folder, renewed, legacy);
  const CalendarDate today = Today(files);
  const std::string inPlace = update.cycleBefore.substr(0, update.cycleBefore.find(' '));
  if (!update.cycleBefore.empty() && update.cycleBefore == update.cycleAfter) {
    out << "NASR cycle " << inPlace << " is already in place in " << folder
        << ": nothing changed\n";
    return 0;
  }
  // A preview in place gives way to the cycle in force without --force.
  const bool previewInPlace = IsPreview(inPlace, today) && IsInForce(database.cycle, today);
  if (!options.force && !inPlace.empty() && database.cycle < inPlace && !previewInPlace) {
    err << "qelvor-data: the download's cycle " << database.cycle
        << " is older than the cycle in place " << inPlace << " (--force takes it)\n";
    return 1;
  }
  if (const std::string losses = Losses(update); !options.force && !losses.empty()) {
    err << "qelvor-data: the download holds much less than the database in place: " << losses
        << " (--force takes it anyway)\n";
    return 1;
  }
  out << "NASR cycle " << database.cycle;
  if (database.navaidCycle != database.cycle) out << " (navaids " << database.navaidCycle << ")";
  out << " into " << folder << "\n";
  if (IsPreview(database.cycle, today)) {
    out << "NASR cycle " << database.cycle << " is a preview: it holds from " << database.cycle
        << "\n";
  }
  PrintUpdate(out, update);
  if (options.dryRun) {
    out << "Dry run: nothing written.\n";
    return 0;
  }
  FolderChangeSteps steps;
  if (files.freeSpace) steps.freeSpace = files.freeSpace;
  renewal::ApplyDatabaseUpdate(folder, update, steps);
  out << "The database is now of cycle " << database.cycle << StandingText(database.cycle, today)
      << ".\n";
  return 0;
}

int Status(std::ostream& out, const DataCommandFiles& files) {
  const std::string folder = FolderOf(files);
  {
    // A folder nobody may write to can have nothing to finish by this run.
    const FolderLock lock = FolderLock::TakeIfWritable(folder);
    if (lock.Held()) FinishCutShortChange(folder);
  }
  std::string facts;
  try {
    facts = ReadFile(folder + "/FACTS.TXT");
  } catch (const std::exception&) {
  }
  const std::string cycle = renewal::CycleOfFacts(facts);
  if (cycle.empty()) {
    out << folder << ": no NASR cycle recorded (a database from before the facts file)\n";
    return 0;
  }
  const std::size_t blank = cycle.find(' ');
  const std::string airports = cycle.substr(0, blank);
  out << folder << ": NASR cycle " << airports;
  if (blank != std::string::npos) out << " (navaids " << cycle.substr(blank + 1) << ")";
  out << StandingText(airports, Today(files)) << "\n";
  return 0;
}

int Renew(const Options& options, std::ostream& out, std::ostream& err,
          const DataCommandFiles& files) {
  const std::string folder = FolderOf(files);
  {
    const FolderLock lock = LockFolder(folder, err);
    // As at the installed commands' start: only from a newer shipped cycle.
    renewal::RenewIfShippedIsNewer(options.renew, folder);
  }
  return Status(out, files);
}

}  // namespace

std::string BuildReport(const BuiltDatabase& database) {
  std::ostringstream r;
  std::size_t airports = 0, vors = 0;
  r << "Counts\n------\n\n";
  r << "| file   | airports |  VORs | records |\n|--------|---------:|------:|--------:|\n";
  for (const auto& [state, records] : database.files) {
    const std::size_t v = static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const DatabaseRecord& x) { return x.vor; }));
    airports += records.size() - v;
    vors += v;
    r << "| " << state << ".FIL | " << std::setw(8) << records.size() - v << " | " << std::setw(5)
      << v << " | " << std::setw(7) << records.size() << " |\n";
  }
  r << "| total  | " << std::setw(8) << airports << " | " << std::setw(5) << vors << " | "
    << std::setw(7) << airports + vors << " |\n\n";
  r << "Left out of " << database.airportRows << " airport rows and " << database.navaidRows
    << " navaid rows (navaids other than VORs are not counted):\n\n";
  for (const LeftOut& l : database.leftOut) r << "- " << l.why << ": " << l.count << "\n";
  static const char* const kBy[] = {"its county's state", "the county of its name there",
                                    "the state boundary", "the FAA's state"};
  r << "\nAirports in another state's file than the FAA's\n"
       "-----------------------------------------------\n\n"
       "The FAA's state of an airport is that of its associated city; the file\n"
       "is the state of the field's county (" << database.moved.size() << " airports):\n\n";
  for (const DatabaseRecord& m : database.moved) {
    r << "- " << m.ident << " " << m.name << " (" << std::fixed << std::setprecision(4)
      << std::fabs(m.latitude) << (m.latitude < 0 ? " S " : " N ") << std::fabs(m.longitude)
      << (m.longitude < 0 ? " W" : " E") << ", " << (m.county.empty() ? "no" : m.county)
      << " county): the FAA's " << m.faaState << ", in " << m.state << ".FIL by "
      << kBy[static_cast<int>(m.stateBy)] << "\n";
  }
  r << "\nAirports whose county matched none\n"
       "----------------------------------\n\n"
       "No Census county of the FAA's county name holds or lies within "
    << static_cast<int>(StateBoundaries::kCountyReachNm) << " NM of\n"
       "these fields; the state boundary that holds the field gave the file, or\n"
       "where none does, the FAA's state (" << database.byBoundary.size() << " airports):\n\n";
  for (const DatabaseRecord& m : database.byBoundary) {
    r << "- " << m.ident << " " << m.name << " (" << (m.county.empty() ? "no" : m.county)
      << " county, the FAA's " << m.faaState << "): " << m.state << ".FIL by "
      << kBy[static_cast<int>(m.stateBy)] << "\n";
  }
  r << "\nPattern altitudes to check\n--------------------------\n\n"
    << database.oddPatterns.size()
    << " of the FAA's pattern altitudes lie over 3,000 ft or under 400 ft above\n"
       "the field; they are kept as the FAA gives them (identifier, state, the\n"
       "FAA's height above the field, the field's elevation):\n\n";
  for (const OddPattern& p : database.oddPatterns) {
    r << "- " << p.ident << " " << p.state << ": " << p.aboveFieldFt << " ft above "
      << (p.elevationFt ? std::to_string(*p.elevationFt) + " ft" : std::string("an unknown elevation"))
      << "\n";
  }
  r << "\nDropped on identifier clashes\n-----------------------------\n\n";
  if (database.dropped.empty()) r << "None.\n";
  for (const auto& [lost, kept] : database.dropped) {
    r << "- " << lost.ident << ": dropped " << (lost.vor ? "VOR " : "airport ") << lost.name
      << "; kept " << (kept.vor ? "VOR " : "airport ") << kept.name << "\n";
  }
  std::vector<const DatabaseRecord*> cut;
  for (const auto& [state, records] : database.files) {
    for (const DatabaseRecord& x : records) {
      if (x.shortened) cut.push_back(&x);
    }
  }
  r << "\nNames shortened\n---------------\n\n"
    << cut.size() << " FAA names are longer than 25 characters; they are shortened to keep\n"
       "the place and the kind of field (FAA name -> name, and in brackets what a\n"
       "plain cut after the last word that fits would have left where it differs):\n\n";
  std::vector<const DatabaseRecord*> notWhole;
  for (const DatabaseRecord* x : cut) {
    r << "- " << x->ident << ": " << x->sourceName << " -> " << x->name;
    if (x->plainCut != x->name) r << " (not " << x->plainCut << ")";
    r << "\n";
    if (!x->keptWhole) notWhole.push_back(x);
  }
  r << "\nNames the rule cannot keep whole\n--------------------------------\n\n"
    << notWhole.size()
    << " names do not fit even with the contractions, the initials and the\n"
       "initials dropped; they lose an aside, a later part, names around the\n"
       "place or the words past the 25th character:\n\n";
  for (const DatabaseRecord* x : notWhole) r << "- " << x->ident << ": " << x->sourceName << " -> " << x->name << "\n";
  if (!database.warnings.empty()) {
    r << "\nWarnings\n--------\n\n";
    for (const std::string& w : database.warnings) r << "- " << w << "\n";
  }
  return r.str();
}

int RunDataCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const DataCommandFiles& files) {
  Options options;
  if (const auto status = Parse(argc, argv, options, out, err)) return *status;
  try {
    if (options.status) return Status(out, files);
    if (!options.renew.empty()) return Renew(options, out, err, files);
    return Import(options, out, err, files);
  } catch (const std::exception& e) {
    err << "qelvor-data: " << ShownText(e.what()) << "\n";
    return 1;
  } catch (const Failure& failure) {
    err << "qelvor-data: " << ShownText(Trimmed(ErrorMessage(failure.errorNumber))) << " (error "
        << failure.errorNumber << ")\n";
    return 1;
  }
}

}  // namespace qelvor::data
