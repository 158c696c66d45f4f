#pragma once
// The one driver loop of every program: the section for the current place
// runs its screens and returns the next place; a Failure anywhere goes to
// the error page and on at the place the program's resume table names.

#include <functional>

#include "platform/failure.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace qelvor {

/// Runs sections from `first` until `until(place)` holds for the next
/// place, which is returned without being run. `section` runs one place;
/// `resume` gives the place after a failure has been reported.
template <class Place>
Place RunPlaces(Shell& shell, Place first, const std::function<Place(Place)>& section,
                const std::function<Place()>& resume, const std::function<bool(Place)>& until) {
  Place next = first;
  while (!until(next)) {
    try {
      next = section(next);
    } catch (const Failure& failure) {
      HandleError(shell, failure.errorNumber);
      next = resume();
    }
  }
  return next;
}

}  // namespace qelvor
