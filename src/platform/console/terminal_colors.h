#pragma once
// How a PC text attribute looks on a terminal: the DOS colour numbers in the
// terminal's (ANSI) order, bright colours, blink, and on a terminal without
// colours the look of the monochrome display.

#include <cstdint>
#include <string>

namespace qelvor {

enum class ColorMode {
  Mono,     // no colours: normal, bright, underline, reverse, as on mode 7
  Eight,    // 8 colours: bright foregrounds drawn bold
  Sixteen,  // 16 colours: bright foregrounds are colours 8-15
};

/// ANSI colour number 0-15 for a DOS colour number 0-15: the two orders swap
/// blue and red (DOS 1 blue = ANSI 4, DOS 4 red = ANSI 1, DOS 3 cyan = ANSI 6,
/// DOS 6 brown = ANSI 3); bright colours 8-15 keep their +8. Values outside
/// 0-15 are reduced to their low four bits.
int DosToAnsiColor(int dosColor);

struct CellStyle {
  int foreground = 7;  // ANSI 0-15 (0-7 in Eight mode); unused in Mono
  int background = 0;  // ANSI 0-7; unused in Mono
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool invisible = false;  // draw a blank

  bool operator==(const CellStyle&) const = default;
};

/// The look of attribute byte `attr` (bits 0-3 foreground, 4-6 background,
/// 7 blink) in `mode`. Monochrome follows the mode-7 display: black on black
/// is invisible, black on light grey is reverse, foreground blue (1 or 9) on
/// black is underlined, foreground 8-15 is bright, everything else normal.
CellStyle StyleOf(std::uint8_t attr, ColorMode mode);

/// The ECMA-48 select-graphic-rendition sequence that starts from the
/// terminal's defaults and sets `style`, e.g. "\x1b[0;34;47m".
std::string SgrSequence(const CellStyle& style, ColorMode mode);

}  // namespace qelvor
