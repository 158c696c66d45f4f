#include "data/nasr_download.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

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

std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& what) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
    throw std::runtime_error(what + ": " + zip_strerror(archive));
  }
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (file == nullptr) throw std::runtime_error(what + ": " + zip_strerror(archive));
  std::string bytes(stat.size, '\0');
  zip_uint64_t done = 0;
  while (done < stat.size) {
    const zip_int64_t got = zip_fread(file, bytes.data() + done, stat.size - done);
    if (got <= 0) {
      const std::string text = zip_file_strerror(file);
      zip_fclose(file);
      throw std::runtime_error(what + " is damaged: " + text);
    }
    done += static_cast<zip_uint64_t>(got);
  }
  // Reading on to the end checks the entry's CRC.
  char extra = 0;
  if (zip_fread(file, &extra, 1) != 0) {
    const std::string text = zip_file_strerror(file);
    zip_fclose(file);
    throw std::runtime_error(what + " is damaged: " + text);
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
  CsvTable read{std::string(table), bytes};
  progress << "qelvor-data: " << table << ": " << read.Rows() << " rows\n" << std::flush;
  if (table == "APT_BASE.csv") tables.airports = std::move(read);
  else if (table == "NAV_BASE.csv") tables.navaids = std::move(read);
  else if (table == "FRQ.csv") tables.frequencies = std::move(read);
  else if (table == "APT_RWY.csv") tables.runways = std::move(read);
  else tables.runwayEnds = std::move(read);
}

NasrTables FromZip(const std::string& bytes, const std::string& what, std::ostream& progress,
                   bool outer) {
  Zip archive = OpenZipBytes(bytes, what);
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
      const std::string inner = ReadEntry(archive.get(), index, what + ": " + name);
      return FromZip(inner, what + ": " + name, progress, false);
    }
  }
  NasrTables tables;
  for (const char* table : kTables) {
    const auto* entry = find(table);
    if (entry == nullptr) {
      if (Optional(table)) continue;
      throw std::runtime_error(what + " has no " + table);
    }
    Keep(tables, table, ReadEntry(archive.get(), entry->second, what + ": " + table), progress);
  }
  return tables;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error(path + ": cannot be read");
  return std::move(bytes).str();
}

}  // namespace

NasrTables ReadNasrDownload(const std::string& path, std::ostream& progress) {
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
      Keep(tables, table, ReadWhole(found), progress);
    }
    return tables;
  }
  if (!fs::exists(path, error)) throw std::runtime_error(path + ": no such file or folder");
  return FromZip(ReadWhole(path), path, progress, true);
}

}  // namespace qelvor::data
