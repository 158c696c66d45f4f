// The least a C++ program for the terminal can weigh here: the C++ runtime
// and the curses library loaded, one string and one exception path, a menu
// line drawn, then a wait for a key. memory_at_first_menu.sh measures it
// beside the programs, so that what the runtime alone costs is seen apart
// from what the programs add to it.

#include <curses.h>

#include <clocale>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::string title(argv[0]);
  try {
    if (argc > 1) throw std::runtime_error(title);
  } catch (const std::exception&) {
    return 2;
  }
  initscr();
  mvaddstr(1, 1, "Floor menu");
  refresh();
  getch();
  endwin();
  return 0;
}
