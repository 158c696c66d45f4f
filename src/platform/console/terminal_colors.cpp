#include "platform/console/terminal_colors.h"

namespace qelvor {

int DosToAnsiColor(int dosColor) {
  const int c = dosColor & 15;
  // Bit 0 is blue and bit 2 red on the PC, the other way round in ANSI.
  return (c & 0b1010) | ((c & 1) << 2) | ((c >> 2) & 1);
}

CellStyle StyleOf(std::uint8_t attr, ColorMode mode) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  CellStyle s;
  s.blink = (attr & 0x80) != 0;
  if (mode != ColorMode::Mono) {
    s.foreground = DosToAnsiColor(fg);
    s.background = DosToAnsiColor(bg);
    if (mode == ColorMode::Eight && fg >= 8) {
      s.foreground -= 8;
      s.bold = true;
    }
    return s;
  }
  s.bold = fg >= 8;
  if ((fg & 7) == 0 && bg == 0) {
    s.invisible = true;
    s.bold = false;
  } else if ((fg & 7) == 0 && bg == 7) {
    s.reverse = true;
  } else if ((fg & 7) == 1 && bg == 0) {
    s.underline = true;
  }
  return s;
}

std::string SgrSequence(const CellStyle& style, ColorMode mode) {
  std::string out = "\x1b[0";
  if (style.bold) out += ";1";
  if (style.underline) out += ";4";
  if (style.blink) out += ";5";
  if (style.reverse) out += ";7";
  if (mode != ColorMode::Mono) {
    const int fg = style.foreground;
    out += fg >= 8 ? ";" + std::to_string(90 + fg - 8) : ";" + std::to_string(30 + fg);
    out += ";" + std::to_string(40 + (style.background & 7));
  }
  out += "m";
  return out;
}

}  // namespace qelvor
