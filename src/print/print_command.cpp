#include "print/print_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "paper/pdf_document.h"
#include "platform/host_files.h"
#include "platform/tool_arguments.h"
#include "print/print_pages.h"
#include "print/printer_stream.h"

namespace qelvor::print {
namespace {

constexpr const char* kUsage =
    "usage: qelvor-print [-o FILE | -d DIR] [--paper letter|a4]\n"
    "  Reads one print job of the Qelvor programs (their printer stream) on\n"
    "  standard input and writes it as a PDF: to FILE, to a new file\n"
    "  QELVOR-YYYYMMDD-HHMMSS.pdf in DIR, or to standard output. Pages are\n"
    "  80 columns by 66 lines on US Letter, or on A4 with --paper a4.\n"
    "  For the programs: QELVOR_PRINTER='|qelvor-print -d DIR'.\n";

class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string file;
  std::string directory;
  paper::PageSize paper = paper::kLetter;
};

// The error text of a failed write, the path first.
[[noreturn]] void FailWriting(const std::string& path, int error) {
  throw PrintError(path + ": " + std::strerror(error));
}

std::string TimeStamped(const DateTime& t) {
  char name[64];
  std::snprintf(name, sizeof name, "QELVOR-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return name;
}

// A new file in the directory: two jobs in one second get -2, -3 ...,
// and a file already there is never written over.
std::string WriteIntoDirectory(const std::string& directory, const std::string& pdf,
                               const DateTime& now) {
  const std::string stem =
      directory + (directory.ends_with('/') ? "" : "/") + TimeStamped(now);
  for (int n = 1;; ++n) {
    const std::string path = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
    const int error = CreateHostFile(path, pdf);
    if (error == 0) return path;
    if (error != EEXIST || n == 1000) FailWriting(path, error);
  }
}

// Parses the command line; a status to return at once when it is wrong or
// asked only for help or the version.
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options,
                                std::ostream& out, std::ostream& err) {
  ToolArguments args("qelvor-print", kUsage, argc, argv, out, err);
  while (const auto arg = args.Next()) {
    if (*arg != "-o" && *arg != "-d" && *arg != "--paper") {
      args.Unknown(*arg);
      break;
    }
    const auto value = args.ValueOf(*arg);
    if (!value) break;
    if (*arg == "--paper") {
      const auto size = paper::PageSizeNamed(*value);
      if (!size) {
        err << "qelvor-print: unknown paper " << *value << " (letter or a4)\n";
        return 2;
      }
      options.paper = *size;
    } else {
      (*arg == "-o" ? options.file : options.directory) = *value;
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
    const std::string job{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw PrintError("the print job could not be read");
    const std::vector<PrintedPage> pages = InterpretPrinterStream(job);
    if (pages.empty()) throw PrintError("the print job is empty");
    const std::string pdf = PrintedPdf(pages, options.paper);
    if (!options.file.empty()) {
      const int error = ReplaceHostFile(options.file, pdf);
      if (error != 0) FailWriting(options.file, error);
    } else if (!options.directory.empty()) {
      WriteIntoDirectory(options.directory, pdf, clock.Now());
    } else {
      out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
      out.flush();
      if (!out) throw PrintError("standard output could not be written");
    }
  } catch (const PrintError& e) {
    err << "qelvor-print: " << e.what() << "\n";
    return 1;
  } catch (const paper::PaperError& e) {
    err << "qelvor-print: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::print
