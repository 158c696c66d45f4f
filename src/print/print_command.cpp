#include "print/print_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "paper/pdf_document.h"
#include "platform/files/host_files.h"
#include "platform/files/output_file.h"
#include "platform/shown_text.h"
#include "platform/tool_arguments.h"
#include "print/print_pages.h"
#include "print/printer_stream.h"

namespace qelvor::print {
namespace {

constexpr const char* kUsage =
    "usage: qelvor-print [-o FILE | -d DIR] [--paper letter|a4] [JOB]\n"
    "  Reads one print job of the Qelvor programs (their printer stream) from\n"
    "  the file JOB or standard input and writes it as a PDF: to FILE (- for\n"
    "  standard output), to a new file QELVOR-YYYYMMDD-HHMMSS[-REPORT].pdf in\n"
    "  DIR (made when missing; its name is shown on standard error), or to\n"
    "  standard output. Pages are 80 columns by 66 lines on US Letter, or on\n"
    "  A4 with --paper a4. REPORT is QELVOR_REPORT, the name of the report\n"
    "  (FLIGHT-LOG ...). A job is at most 1000 pages and 8 MiB; a longer one\n"
    "  is refused and nothing is written.\n"
    "  Options also take the form --paper=a4.\n"
    "  For the programs: QELVOR_PRINTER='|qelvor-print -d DIR'.\n";

// Far above any report of the programs (a few hundred pages at most), far
// below what would strain the machine: a job past them is a runaway.
constexpr int kMaxPages = 1000;
constexpr std::size_t kMaxJobBytes = 8u << 20;
constexpr std::size_t kReadPiece = 64u << 10;
constexpr std::size_t kMaxReportName = 40;

class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string file;
  std::string directory;
  std::string job;  // the job's file; standard input when empty
  paper::PageSize paper = paper::kLetter;
};

[[noreturn]] void FailOn(const std::string& path, int error) {
  throw PrintError(ShownText(path) + ": " + std::strerror(error));
}

// The report's name as a file name takes it: capital letters, digits and
// single dashes, "FLIGHT-LOG" from "FLIGHT LOG" or "flight/log".
std::string ReportName() {
  const char* set = std::getenv("QELVOR_REPORT");
  std::string name;
  for (const char* p = set ? set : ""; *p != '\0' && name.size() < kMaxReportName; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += static_cast<char>(c);
    } else if (c >= 'a' && c <= 'z') {
      name += static_cast<char>(c - 'a' + 'A');
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

std::string Title(const std::string& report) {
  if (report.empty()) return "Qelvor report";
  std::string words = report;
  for (char& c : words)
    if (c == '-') c = ' ';
  return "Qelvor " + words;
}

std::string TimeStamped(const DateTime& t) {
  char name[64];
  std::snprintf(name, sizeof name, "QELVOR-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return name;
}

// The folder and its parents, as mkdir -p makes them.
void MakeFolders(const std::string& directory) {
  for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) FailOn(part, errno);
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(directory.c_str(), &st) != 0) FailOn(directory, errno);
  if (!S_ISDIR(st.st_mode)) FailOn(directory, ENOTDIR);
}

// A new file in the directory: two jobs in one second get -2, -3 ...,
// and a file already there is never written over.
std::string WriteIntoDirectory(const std::string& directory, const std::string& report,
                               const std::string& pdf, const DateTime& now) {
  MakeFolders(directory);
  const std::string stem = directory + (directory.ends_with('/') ? "" : "/") + TimeStamped(now) +
                           (report.empty() ? "" : "-" + report);
  for (int n = 1;; ++n) {
    const std::string path = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
    const int error = CreateHostFile(path, pdf);
    if (error == 0) return path;
    if (error != EEXIST || n == 1000) FailOn(path, error);
  }
}

// The job read piece by piece into pages and the pages into the PDF, so
// that only the document is held, and it only up to the limits.
std::string PdfOfJob(std::istream& in, const Options& options, const std::string& report) {
  PrintedPdf pdf(options.paper, Title(report));
  PrinterStream stream([&](PrintedPage&& page) {
    if (pdf.Pages() == kMaxPages)
      throw PrintError("the print job has more than " + std::to_string(kMaxPages) +
                       " pages; nothing was written");
    pdf.Add(page);
  });
  std::string piece(kReadPiece, '\0');
  std::size_t total = 0;
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) break;
    total += got;
    if (total > kMaxJobBytes)
      throw PrintError("the print job is longer than " + std::to_string(kMaxJobBytes >> 20) +
                       " MiB; nothing was written");
    stream.Feed(std::string_view(piece).substr(0, got));
  }
  if (in.bad()) throw PrintError("the print job could not be read");
  stream.End();
  if (!stream.AnyPrinted()) throw PrintError("the print job is empty");
  return pdf.Finish();
}

// Parses the command line; a status to return at once when it is wrong or
// asked only for help or the version.
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options,
                                std::ostream& out, std::ostream& err) {
  ToolArguments args("qelvor-print", kUsage, argc, argv, out, err);
  while (const auto arg = args.Next()) {
    if (*arg == "--paper") {
      const auto value = args.ValueOf(*arg);
      if (!value) break;
      const auto size = paper::PageSizeNamed(*value);
      if (!size) {
        err << "qelvor-print: unknown paper " << ShownText(*value) << " (letter or a4)\n";
        return 2;
      }
      options.paper = *size;
    } else if (*arg == "-o" || *arg == "-d") {
      const auto value = args.PathOf(*arg);
      if (!value) break;
      (*arg == "-o" ? options.file : options.directory) = *value;
    } else if (ToolArguments::IsOption(*arg)) {
      args.Unknown(*arg);
    } else {
      args.TakeOperand(options.job, *arg, "one print job at a time");
    }
  }
  if (!args.Ended() && !options.file.empty() && !options.directory.empty()) {
    err << "qelvor-print: -o and -d cannot be given together\n";
    return 2;
  }
  return args.Ended();
}

}  // namespace

int RunPrintCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                    std::ostream& err, const Clock& clock) {
  Options options;
  if (const auto status = ParseOptions(argc, argv, options, out, err)) return *status;
  try {
    const std::string report = ReportName();
    std::string pdf;
    if (options.job.empty() || options.job == "-") {
      pdf = PdfOfJob(in, options, report);
    } else {
      std::ifstream file(options.job, std::ios::binary);
      if (!file) FailOn(options.job, errno);
      pdf = PdfOfJob(file, options, report);
    }
    if (!options.directory.empty()) {
      const std::string written = WriteIntoDirectory(options.directory, report, pdf, clock.Now());
      err << "qelvor-print: wrote " << ShownText(written) << "\n";
    } else {
      WriteOutputFile(options.file.empty() ? "-" : options.file, pdf, out);
    }
  } catch (const PrintError& e) {
    err << "qelvor-print: " << e.what() << "\n";
    return 1;
  } catch (const OutputError& e) {
    err << "qelvor-print: " << e.what() << "\n";
    return 1;
  } catch (const paper::PaperError& e) {
    err << "qelvor-print: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    // A stream that throws where it should report (an unreadable standard
    // input) is a job that could not be read, not the end of the tool.
    err << "qelvor-print: the print job could not be read (" << ShownText(e.what()) << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::print
