#pragma once
// The colour menu and the user colour screen: the colour roles and the
// window mode change in memory at once and show on the next drawing.

#include "setup/setup_state.h"

namespace qelvor {

/// Draws the colour menu in the current roles and window mode and acts on
/// one key: a set or a window mode redraws the menu, "5" the user colour
/// screen, "X" or Esc the setup menu, anything else only redraws it.
SetupPlace ColorMenu(SetupProgram& program);

/// The sample grid, the six entries, the preview and "<R>e-select Colors,
/// <S>ave Colors, <Q>uit - no save". A colour the screen cannot show fails
/// at the preview with error 5, one beyond 16 bits at entry with error 6.
SetupPlace UserColors(SetupProgram& program);

}  // namespace qelvor
