#pragma once
// What the cost analysis works on: the shell of the running program, the
// route it prices and the cost values it keeps, handed in so that the cost
// analysis knows no program around it.

#include "cost/cost_values.h"
#include "route/route_tables.h"
#include "shell/shell.h"

namespace qelvor {

struct CostSession {
  Shell& shell;
  /// Read only: waypointCount, waypointIdent, legDistance[1], legTime and
  /// logFuelPerHour.
  const RouteTables& route;
  CostValues& cost;
};

}  // namespace qelvor
