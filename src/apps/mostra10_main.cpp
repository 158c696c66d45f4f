// MOSTRA10: the weight-and-balance program.

#include "platform/terminal/terminal_app.h"
#include "weightbalance/sections.h"

int main(int argc, char** argv) {
  return qelvor::RunTerminalProgram("mostra10", argc, argv, qelvor::RunWeightBalanceProgram);
}
