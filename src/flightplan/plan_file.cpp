#include "flightplan/plan_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "shell/fields.h"

namespace qelvor {
namespace {

std::string CommasAsBlanks(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

}  // namespace

std::string PlanFileBytes(const FlightPlanDefaults& d) {
  FieldWriter out;
  for (const std::string* field :
       {&d.flightType, &d.aircraftId, &d.aircraftType, &d.aircraftColors, &d.pilotName,
        &d.pilotPhone}) {
    out.Text(CommasAsBlanks(*field));
  }
  out.Text(CommasAsBlanks(FullAddress(d)));
  out.Text(CommasAsBlanks(d.homeBase));
  out.EndLine();
  return out.Bytes();
}

void TakePlanFields(std::string content, FlightPlanRecord& plan) {
  FieldReader in(std::move(content));
  std::array<std::string, 8> fields;
  for (std::string& field : fields) field = in.ReadText();
  std::string* const targets[] = {&plan.flightRules,   &plan.aircraftId, &plan.aircraftType,
                                  &plan.aircraftColor, &plan.pilotName,  &plan.pilotPhone,
                                  &plan.pilotAddress,  &plan.homeBase};
  for (std::size_t i = 0; i < fields.size(); ++i) *targets[i] = std::move(fields[i]);
}

void LoadPlanFile(DosFiles& files, FlightPlanRecord& plan) {
  std::string bytes = files.ReadFileStart(kPlanFileName, kMaxPlanFileBytes + 1);
  if (bytes.size() > kMaxPlanFileBytes) throw Failure{err::kPathAccess};
  TakePlanFields(std::move(bytes), plan);
}

void SavePlanFile(DosFiles& files, const FlightPlanDefaults& defaults) {
  files.WriteFile(kPlanFileName, PlanFileBytes(defaults));
}

}  // namespace qelvor
