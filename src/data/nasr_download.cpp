#include "data/nasr_download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/files/bounded_file.h"
#include "platform/files/dos_names.h"

namespace qelvor::data {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTables[] = {"APT_BASE.csv", "NAV_BASE.csv", "FRQ.csv", "APT_RWY.csv",
                                   "APT_RWY_END.csv"};

// Tables the database does without: no runway facts, or no runway ends.
bool Optional(std::string_view table) { return table == "APT_RWY.csv" || table == "APT_RWY_END.csv"; }

// The file name of a zip entry or path, without its folders.
std::string BaseName(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

std::string ZipError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

Zip OpenZipBytes(const std::string& bytes, const std::string& what) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(what + ": " + text);
  }
  zip_t* archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
  if (archive == nullptr) {
    zip_source_free(source);
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(what + " is not a readable zip: " + text);
  }
  zip_error_fini(&error);
  return Zip(archive);
}

std::string TooLarge(const std::string& what, std::size_t limit) {
  return what + " inflates past " + std::to_string(limit >> 20) +
         " MiB: no NASR table is that large";
}

// An entry's bytes, never more than `limit` of them: the size its header
// declares is looked at first, and the bytes are counted as they inflate,
// since a header may lie.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& what,
                      std::size_t limit) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) {
    throw std::runtime_error(what + ": " + zip_strerror(archive));
  }
  const bool declared = (stat.valid & ZIP_STAT_SIZE) != 0;
  if (declared && stat.size > limit) throw std::runtime_error(TooLarge(what, limit));
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (file == nullptr) throw std::runtime_error(what + ": " + zip_strerror(archive));
  auto fail = [&](const std::string& why) {
    zip_fclose(file);
    throw std::runtime_error(what + why);
  };
  std::string bytes;
  if (declared) bytes.reserve(static_cast<std::size_t>(stat.size));
  std::string chunk(std::size_t{1} << 16, '\0');
  // Reading on to the end checks the entry's CRC.
  for (;;) {
    const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
    if (got < 0) fail(std::string(" is damaged: ") + zip_file_strerror(file));
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > limit) fail(TooLarge("", limit));
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  if (declared && bytes.size() != stat.size) {
    fail(" is damaged: it inflates to " + std::to_string(bytes.size()) +
         " bytes, its header says " + std::to_string(stat.size));
  }
  const int closed = zip_fclose(file);
  if (closed != 0) throw std::runtime_error(what + " is damaged: " + ZipError(closed));
  return bytes;
}

// The entries of a zip by upper-case base name.
std::vector<std::pair<std::string, zip_uint64_t>> Entries(zip_t* archive) {
  std::vector<std::pair<std::string, zip_uint64_t>> out;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (name != nullptr) out.emplace_back(ToUpperDos(BaseName(name)), static_cast<zip_uint64_t>(i));
  }
  return out;
}

void Keep(NasrTables& tables, std::string_view table, std::string bytes, std::ostream& progress) {
  CsvTable read{std::string(table), std::move(bytes)};
  progress << "qelvor-data: " << table << ": " << read.Rows() << " rows\n" << std::flush;
  if (table == "APT_BASE.csv") tables.airports = std::move(read);
  else if (table == "NAV_BASE.csv") tables.navaids = std::move(read);
  else if (table == "FRQ.csv") tables.frequencies = std::move(read);
  else if (table == "APT_RWY.csv") tables.runways = std::move(read);
  else tables.runwayEnds = std::move(read);
}

NasrTables FromArchive(Zip archive, const std::string& what, std::ostream& progress, bool outer,
                       std::size_t limit) {
  const auto entries = Entries(archive.get());
  auto find = [&](std::string_view name) -> const std::pair<std::string, zip_uint64_t>* {
    for (const auto& entry : entries) {
      if (entry.first == ToUpperDos(name)) return &entry;
    }
    return nullptr;
  };
  if (outer && find("APT_BASE.csv") == nullptr) {
    // The subscription: its CSV part is a zip of its own.
    for (const auto& [name, index] : entries) {
      if (!name.ends_with(".ZIP") || name.find("CSV") == std::string::npos) continue;
      const std::string inner = ReadEntry(archive.get(), index, what + ": " + name, limit);
      return FromArchive(OpenZipBytes(inner, what + ": " + name), what + ": " + name, progress,
                         false, limit);
    }
  }
  NasrTables tables;
  for (const char* table : kTables) {
    const auto* entry = find(table);
    if (entry == nullptr) {
      if (Optional(table)) continue;
      throw std::runtime_error(what + " has no " + table);
    }
    Keep(tables, table, ReadEntry(archive.get(), entry->second, what + ": " + table, limit),
         progress);
  }
  return tables;
}

// The zip at `path`, read from the file as its entries are wanted, so
// that a large subscription is never held whole.
Zip OpenZipFile(const std::string& path) {
  auto refuse = [&](const std::string& why) { throw std::runtime_error(path + ": " + why); };
  auto problem = [](const struct stat& st) -> std::string {
    if (!S_ISREG(st.st_mode)) return "a device, FIFO or socket, not a NASR download";
    if (st.st_size == 0) return "an empty file, not a NASR download";
    return "";
  };
  // Looked at before it is opened, since a socket cannot be; then opened
  // without waiting (a FIFO put there since would wait for a writer) and
  // looked at again.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    refuse(errno == ENOENT ? "no such file or folder" : std::strerror(errno));
  if (const std::string why = problem(st); !why.empty()) refuse(why);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) refuse(std::strerror(errno));
  const std::string why = ::fstat(fd, &st) != 0 ? std::strerror(errno) : problem(st);
  if (!why.empty()) {
    ::close(fd);
    refuse(why);
  }
  int error = 0;
  zip_t* archive = zip_fdopen(fd, ZIP_CHECKCONS, &error);
  if (archive == nullptr) {
    ::close(fd);
    throw std::runtime_error(path + " is not a readable zip: " + ZipError(error));
  }
  return Zip(archive);
}

// A table of a folder download, through the same bound as a zip entry.
std::string ReadTableFile(const std::string& path, std::size_t limit) {
  BoundedRead read = ReadRegularHostFile(path, limit);
  if (read.tooLarge) throw std::runtime_error(path + " is larger than " +
                                              std::to_string(limit >> 20) +
                                              " MiB: no NASR table is that large");
  if (!read.Ok()) throw std::runtime_error(path + ": " + BoundedReadProblem(read, limit));
  return std::move(read.bytes);
}

}  // namespace

NasrTables ReadNasrDownload(const std::string& path, std::ostream& progress,
                            std::size_t maxTableBytes) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    NasrTables tables;
    for (const char* table : kTables) {
      std::string found;
      for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (ToUpperDos(it->path().filename().string()) == ToUpperDos(table)) found = it->path().string();
      }
      if (found.empty()) {
        if (Optional(table)) continue;
        throw std::runtime_error(path + " has no " + table);
      }
      Keep(tables, table, ReadTableFile(found, maxTableBytes), progress);
    }
    return tables;
  }
  return FromArchive(OpenZipFile(path), path, progress, true, maxTableBytes);
}

// The shapefile's parts are found apart from the tables: a download may
// carry them in a folder of their own or a zip of their own.
namespace {

// Far above the class airspace of any cycle (tens of MB), and below what
// would hold the machine's memory hostage.
constexpr std::size_t kMaxShapefilePart = std::size_t{256} << 20;
constexpr int kMaxFolderDepth = 6;

const char* const kShapefileParts[] = {".SHP", ".SHX", ".DBF"};

std::string* PartOf(ShapefileBytes& found, std::size_t part) {
  return part == 0 ? &found.shp : part == 1 ? &found.shx : &found.dbf;
}

std::optional<ShapefileBytes> ShapefileInZip(Zip archive, const std::string& what,
                                             const std::string& wanted, int nesting) {
  const auto entries = Entries(archive.get());
  auto read = [&](zip_uint64_t index, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 &&
        stat.size > kMaxShapefilePart)
      throw std::runtime_error(what + ": " + name + " is larger than any shapefile of a cycle");
    return ReadEntry(archive.get(), index, what + ": " + name, kMaxShapefilePart);
  };
  for (const auto& [name, index] : entries) {
    if (name != wanted + ".SHP") continue;
    ShapefileBytes found;
    // Its parts lie beside it: the same folder of the zip.
    const std::string full = zip_get_name(archive.get(), index, 0);
    found.where = what + ": " + full;
    const std::string folder = ToUpperDos(full.substr(0, full.size() - BaseName(full).size()));
    for (std::size_t part = 0; part < 3; ++part) {
      bool got = false;
      for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0) && !got; ++i) {
        const char* other = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (other != nullptr && ToUpperDos(other) == folder + wanted + kShapefileParts[part]) {
          *PartOf(found, part) = read(static_cast<zip_uint64_t>(i), wanted + kShapefileParts[part]);
          got = true;
        }
      }
      if (!got) throw std::runtime_error(found.where + " has no " + wanted + kShapefileParts[part] + " beside it");
    }
    return found;
  }
  if (nesting > 0) {
    for (const auto& [name, index] : entries) {
      if (!name.ends_with(".ZIP")) continue;
      const std::string inner = what + ": " + name;
      if (auto found = ShapefileInZip(OpenZipBytes(read(index, name), inner), inner, wanted, nesting - 1))
        return found;
    }
  }
  return std::nullopt;
}

std::optional<ShapefileBytes> ShapefileInFolder(const fs::path& folder, const std::string& wanted, int depth) {
  std::error_code error;
  std::vector<fs::path> files, folders;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error)) folders.push_back(it->path());
    else if (it->is_regular_file(error)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  auto named = [&](const std::string& upper) -> std::string {
    for (const fs::path& f : files)
      if (ToUpperDos(f.filename().string()) == upper) return f.string();
    return "";
  };
  if (const std::string shp = named(wanted + ".SHP"); !shp.empty()) {
    ShapefileBytes found;
    found.where = shp;
    for (std::size_t part = 0; part < 3; ++part) {
      const std::string file = named(wanted + kShapefileParts[part]);
      if (file.empty()) throw std::runtime_error(shp + " has no " + wanted + kShapefileParts[part] + " beside it");
      *PartOf(found, part) = ReadTableFile(file, kMaxShapefilePart);
    }
    return found;
  }
  for (const fs::path& f : files) {
    if (!ToUpperDos(f.filename().string()).ends_with(".ZIP")) continue;
    if (auto found = ShapefileInZip(OpenZipFile(f.string()), f.string(), wanted, 1)) return found;
  }
  if (depth > 0) {
    for (const fs::path& sub : folders)
      if (auto found = ShapefileInFolder(sub, wanted, depth - 1)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ShapefileBytes> FindShapefile(const std::string& path, std::string_view baseName) {
  const std::string wanted = ToUpperDos(baseName);
  std::error_code error;
  if (fs::is_directory(path, error)) return ShapefileInFolder(path, wanted, kMaxFolderDepth);
  return ShapefileInZip(OpenZipFile(path), path, wanted, 2);
}

}  // namespace qelvor::data
