#!/usr/bin/env python3
"""Every #include of the sources against the layer table below.

Dependencies point down only: apps -> a program or a tool -> its
subsystems -> shell -> platform. A folder may include its own headers and
those of the folders its row names, and nothing else; a folder missing from
the table fails too, so that a new room is placed in it on purpose.
Usage: check_includes.py SOURCE_DIR (the project's src/)."""

import pathlib
import re
import sys

# folder: the folders it may include (its own always).
LAYERS = {
    "platform": set(),
    "shell": {"platform"},
    "paper": {"platform"},
    "briefing": {"platform"},
    "route": {"shell", "platform"},
    "wind": {"route", "shell", "platform"},
    "weather": {"route", "shell", "platform"},
    "flightplan": {"route", "shell", "platform"},
    "cost": {"route", "shell", "platform"},
    "disk": {"route", "shell", "platform"},
    "airspace": {"route", "platform"},
    "renewal": {"disk", "route", "shell", "platform"},
    "install": {"renewal", "disk", "route", "shell", "platform"},
    "qelvor": {"install", "wind", "weather", "flightplan", "cost", "disk", "route", "shell",
               "platform"},
    "weightbalance": {"shell", "platform"},
    "setup": {"shell", "platform"},
    "export": {"airspace", "briefing", "paper", "wind", "flightplan", "disk", "route", "shell",
               "platform"},
    "print": {"paper", "shell", "platform"},
    "data": {"renewal", "airspace", "disk", "route", "shell", "platform"},
    "apps": None,  # the main() files start whatever they need
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in LAYERS:
            faults.append(f"{path.relative_to(src)}: the folder {folder}/ is in no layer")
            continue
        allowed = LAYERS[folder]
        if allowed is None:
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = included.split("/")[0] if "/" in included else folder
            if target != folder and target not in allowed:
                faults.append(f"{path.relative_to(src)}: includes {included}, "
                              f"above or beside {folder}/ in the layers")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) against the layers" if faults else "every include keeps its layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
