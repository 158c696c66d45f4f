#pragma once
// A small NASR download made by the tests from a few rows in the FAA's CSV
// layout, as a folder, as its CSV zip, and as the subscription zip that
// holds the CSV zip.

#include <zip.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/data_command.h"
#include "platform/scratch_dir.h"

namespace qelvor::data::testing {

using Tables = std::map<std::string, std::string>;  // file name -> bytes

/// The fixture's tables; `effDate` is the cycle of every table.
inline Tables FixtureTables(const std::string& effDate = "2026/09/03",
                            const std::string& orlandoVor = "112.2") {
  const std::string d = "\"" + effDate + "\"";
  Tables t;
  t["APT_BASE.csv"] =
      "\"EFF_DATE\",\"SITE_TYPE_CODE\",\"STATE_CODE\",\"ARPT_ID\",\"CITY\",\"COUNTRY_CODE\","
      "\"ARPT_NAME\",\"ARPT_STATUS\",\"LAT_DECIMAL\",\"LONG_DECIMAL\",\"ELEV\",\"MAG_VARN\","
      "\"MAG_HEMIS\",\"ICAO_ID\",\"FACILITY_USE_CODE\",\"TWR_TYPE_CODE\",\"COUNTY_NAME\","
      "\"COUNTY_ASSOC_STATE\",\"TPA\"\r\n" +
      d + ",\"A\",\"FL\",\"ORL\",\"ORLANDO\",\"US\",\"ORLANDO EXEC\",\"O\",28.5454625,-81.33293055,112.8,6,\"W\",\"KORL\",\"PU\",\"ATCT\",\"ORANGE\",\"FL\",1000\r\n" +
      d + ",\"A\",\"FL\",\"X04\",\"APOPKA\",\"US\",\"ORLANDO APOPKA\",\"O\",28.7072,-81.5817,143,,,,\"PU\",\"NON-ATCT\",\"ORANGE\",\"FL\",\r\n" +
      d + ",\"A\",\"FL\",\"CEW\",\"CRESTVIEW\",\"US\",\"BOB SIKES, CRESTVIEW\",\"O\",30.7788,-86.5221,213,,,,\"PR\",\"NON-ATCT\",\"OKALOOSA\",\"FL\",\r\n" +
      d + ",\"H\",\"FL\",\"FD01\",\"ORLANDO\",\"US\",\"ORLANDO HOSPITAL\",\"O\",28.55,-81.37,100,,,,\"PR\",\"NON-ATCT\",\"ORANGE\",\"FL\",\r\n" +
      d + ",\"A\",\"FL\",\"X99\",\"OCALA\",\"US\",\"OLD OCALA\",\"CP\",29.1,-82.1,80,,,,\"PU\",\"NON-ATCT\",\"MARION\",\"FL\",\r\n" +
      d + ",\"A\",\"AK\",\"FAI\",\"FAIRBANKS\",\"US\",\"FAIRBANKS INTL\",\"O\",64.8151,-147.8561,439,,,\"PAFA\",\"PU\",\"ATCT\",\"FAIRBANKS NORTH STAR\",\"AK\",\r\n" +
      d + ",\"A\",\"AK\",\"PAQ\",\"PALMER\",\"US\",\"WARREN \"\"BUD\"\" WOODS PALMER MUNI\",\"O\",61.5949,-149.0886,242,,,\"PAAQ\",\"PU\",\"NON-ATCT\",\"MATANUSKA-SUSITNA\",\"AK\",\r\n" +
      d + ",\"A\",\"AK\",\"ANC\",\"ANCHORAGE\",\"US\",\"TED STEVENS ANCHORAGE INTL\",\"O\",61.1744,-149.9982,151,,,\"PANC\",\"PU\",\"ATCT\",\"ANCHORAGE\",\"AK\",\r\n" +
      d + ",\"A\",\"HI\",\"OGG\",\"KAHULUI\",\"US\",\"KAHULUI\",\"O\",20.8986,-156.4305,54,,,\"PHOG\",\"PU\",\"ATCT\",\"MAUI\",\"HI\",\r\n";
  t["NAV_BASE.csv"] =
      "\"EFF_DATE\",\"NAV_ID\",\"NAV_TYPE\",\"STATE_CODE\",\"CITY\",\"COUNTRY_CODE\",\"NAV_STATUS\","
      "\"NAME\",\"LAT_DECIMAL\",\"LONG_DECIMAL\",\"ELEV\",\"MAG_VARN\",\"MAG_VARN_HEMIS\",\"FREQ\","
      "\"CHAN\"\r\n" +
      d + ",\"ORL\",\"VORTAC\",\"FL\",\"ORLANDO\",\"US\",\"OPERATIONAL RESTRICTED\",\"ORLANDO\",28.54272266,-81.33501477,101.6,0,\"E\"," + orlandoVor + ",\"59X\"\r\n" +
      d + ",\"CTY\",\"VORTAC\",\"FL\",\"CROSS CITY\",\"US\",\"SHUTDOWN\",\"CROSS CITY\",29.5994,-83.0487,30,,," + "112.0,\"57X\"\r\n" +
      d + ",\"FAI\",\"VORTAC\",\"AK\",\"FAIRBANKS\",\"US\",\"OPERATIONAL IFR\",\"FAIRBANKS\",64.8003,-148.0122,1500,,,108.2,\"19X\"\r\n" +
      d + ",\"AA\",\"NDB\",\"ND\",\"FARGO\",\"US\",\"OPERATIONAL IFR\",\"KENIE\",47.00905216,-96.8151835,890.6,4,\"E\",365,\r\n";
  t["FRQ.csv"] =
      "\"EFF_DATE\",\"FACILITY\",\"SERVICED_FACILITY\",\"FREQ\",\"FREQ_USE\"\r\n" +
      d + ",\"ORL\",\"ORL\",118.7,\"CTAF\"\r\n" +
      d + ",\"ORL\",\"ORL\",118.7,\"LCL/P\"\r\n" +
      d + ",\"ORL\",\"ORL\",257.8,\"LCL/P\"\r\n" +
      d + ",\"ORL\",\"ORL\",121.4,\"GND/P\"\r\n" +
      d + ",\"ORL\",\"ORL\",122.95,\"UNICOM\"\r\n" +
      d + ",\"ORL\",\"ORL\",119.4,\"APCH/P DEP/P\"\r\n" +
      d + ",\"ORL\",\"ORL\",127.25,\"ATIS\"\r\n" +
      d + ",\"ORL\",\"ORL\",127.25,\"ORL ASOS\"\r\n" +
      d + ",\"X04\",\"X04\",122.725,\"CTAF\"\r\n" +
      d + ",\"FAI\",\"FAI\",118.3,\"LCL/P\"\r\n" +
      d + ",\"FAI\",\"FAI\",121.9,\"GND/P\"\r\n" +
      d + ",\"FAI\",\"FAI\",124.4,\"ATIS\"\r\n";
  t["APT_RWY.csv"] =
      "\"EFF_DATE\",\"ARPT_ID\",\"RWY_ID\",\"RWY_LEN\",\"RWY_WIDTH\",\"SURFACE_TYPE_CODE\"\r\n" +
      d + ",\"ORL\",\"07/25\",6004,150,\"ASPH\"\r\n" +
      d + ",\"ORL\",\"13/31\",4625,100,\"ASPH\"\r\n" +
      d + ",\"FAI\",\"02L/20R\",11800,150,\"ASPH\"\r\n";
  // Orlando Executive's runway ends as the FAA gives them, the reciprocal
  // end of 07/25 first as a table may list it.
  t["APT_RWY_END.csv"] =
      "\"EFF_DATE\",\"ARPT_ID\",\"RWY_ID\",\"RWY_END_ID\",\"TRUE_ALIGNMENT\","
      "\"RIGHT_HAND_TRAFFIC_PAT_FLAG\",\"LAT_DECIMAL\",\"LONG_DECIMAL\",\"RWY_END_ELEV\","
      "\"DISPLACED_THR_LEN\",\"TKOF_RUN_AVBL\",\"LNDG_DIST_AVBL\"\r\n" +
      d + ",\"ORL\",\"07/25\",\"25\",247,\"Y\",28.54936172,-81.32210022,109.8,,6004,6004\r\n" +
      d + ",\"ORL\",\"07/25\",\"07\",67,,28.54282825,-81.33927388,105.7,,6004,5604\r\n" +
      d + ",\"ORL\",\"13/31\",\"13\",131,,28.54879972,-81.34129105,104,,,\r\n" +
      d + ",\"ORL\",\"13/31\",\"31\",311,\"Y\",28.54048191,-81.33039466,109,,,\r\n";
  return t;
}

/// A zip of the files at `path`.
inline void WriteZip(const std::string& path, const Tables& files) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("zip_open failed");
  for (const auto& [name, bytes] : files) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      zip_discard(archive);
      throw std::runtime_error("zip_file_add failed");
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

/// The tables as a folder, as a CSV zip and as the subscription zip that
/// holds the CSV zip, under `dir`; returns the three paths.
struct Download {
  std::string folder, csvZip, subscription;
};
inline Download WriteDownload(const platform_testing::ScratchDir& dir, const std::string& name,
                              const Tables& tables) {
  Download d{dir / (name + "-csv"), dir / (name + "-CSV.zip"), dir / (name + "-subscription.zip")};
  dir.MakeDirs(name + "-csv");
  for (const auto& [file, bytes] : tables) dir.Put(name + "-csv/" + file, bytes);
  WriteZip(d.csvZip, tables);
  WriteZip(d.subscription,
           {{"Additional_Data/README.txt", "the FAA's subscription\r\n"},
            {"CSV_Data/02_Oct_2026_CSV.zip", dir.Get(name + "-CSV.zip")}});
  return d;
}

struct Outcome {
  int status;
  std::string out, err;
};

/// qelvor-data with `words`, on the data folder `dataFolder`, with the
/// shipped state boundaries.
inline Outcome Command(const std::string& dataFolder, std::vector<std::string> words) {
  std::vector<const char*> argv{"qelvor-data"};
  for (const std::string& w : words) argv.push_back(w.c_str());
  std::ostringstream out, err;
  DataCommandFiles files;
  files.boundaries = std::string(QELVOR_SOURCE_DIR) + "/data/boundaries/STATES.POL";
  files.dataFolder = [dataFolder] { return dataFolder; };
  const int status = RunDataCommand(static_cast<int>(argv.size()), argv.data(), out, err, files);
  return {status, out.str(), err.str()};
}

}  // namespace qelvor::data::testing
