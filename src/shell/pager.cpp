#include "shell/pager.h"

#include "shell/menu_table.h"

namespace qelvor {
namespace {

enum class PagerKey { Back, Forward, Quit };

constexpr MenuItem<PagerKey> kPagerKeys[] = {
    {"", kNoPointerArea, PagerKey::Back, scan_codes::kPageUp},
    {"\r", kNoPointerArea, PagerKey::Forward, scan_codes::kPageDown},
    {"Q\x1b", kNoPointerArea, PagerKey::Quit},
};

}  // namespace

void RunPager(Shell& shell, const std::function<void()>& draw,
              const std::function<void(PageTurn)>& turn) {
  for (;;) {
    draw();
    switch (WaitForChoice<PagerKey>(shell, kPagerKeys)) {
      case PagerKey::Back: turn(PageTurn::Back); break;
      case PagerKey::Forward: turn(PageTurn::Forward); break;
      case PagerKey::Quit: return;
    }
  }
}

}  // namespace qelvor
