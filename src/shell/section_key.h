#pragma once
// Which section a failure restarts. Each section of the resume table sets
// its key when it starts; a failure anywhere later resumes there.

namespace qelvor {

enum class SectionKey {
  None,       // between the Flight Log reset and the flight log's start
  QlMenu,     // program start: the main menu
  FltLog,     // the Flight Log choice
  WindEntry,  // wind entry
  FltPlan,    // flight plan
  DiskMenu,   // disk menu
  SortDbase,  // waypoint sort
  PrintMenu,  // print menu
};

}  // namespace qelvor
