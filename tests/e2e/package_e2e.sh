#!/usr/bin/env bash
# The Debian package made by CPack from the build: its control fields, its
# contents against the install rules, a man page for every command, the
# copyright file with the data sources, and lintian without an error.
source "$(dirname "$0")/lib.sh"
version=$(sed -n 's/^project(qelvor VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")
(cd "$work" && cpack -G DEB -B "$work/pkg" --config "$bindir/CPackConfig.cmake" > "$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/pkg/qelvor_*.deb)
[ "$(basename "$deb")" = "qelvor_${version}-1_$(dpkg --print-architecture).deb" ]

# Control fields: the name, the project's version, dependencies found from
# the shared libraries the programs use.
[ "$(dpkg-deb -f "$deb" Package)" = qelvor ]
[ "$(dpkg-deb -f "$deb" Version)" = "${version}-1" ]
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libstdc++6; do
  [[ "$depends" == *"$library ("* ]] || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Description | head -1)" = "pre-flight planning suite for private pilots" ]

# The files of the package are those the install rules put under a prefix.
cmake --install "$bindir" --prefix "$work/stage/usr" >"$work/discarded"
diff <(cd "$work/stage" && find . -type f | sort) \
     <(dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ {print $6}' | sort)
dpkg-deb -x "$deb" "$work/root"
for command in "$work"/root/usr/bin/*; do
  name=$(basename "$command")
  [ -x "$work/root/usr/lib/qelvor/$name" ] || { echo "no real program for $name" >&2; exit 1; }
  page="$work/root/usr/share/man/man1/$name.1.gz"
  [ -f "$page" ] || { echo "no man page for $name" >&2; exit 1; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > "$work/page.txt")
  [ -z "$warnings" ] || { echo "man $name: $warnings" >&2; exit 1; }
  grep -q "^NAME" "$work/page.txt" && grep -q "^EXAMPLES" "$work/page.txt"
done
ls "$work"/root/usr/bin/{qelvor,mostra10,qelsetup,qelvor-export,qelvor-data} >"$work/discarded"
# The navigation log's companion beside the export, which starts it from there.
[ -x "$work/root/usr/lib/qelvor/qelvor-navlog" ] || { echo "no qelvor-navlog beside qelvor-export" >&2; exit 1; }
[ "$(ls "$work"/root/usr/share/qelvor/waypoints/*.FIL | wc -l)" -eq "$(ls "$repo"/data/waypoints/*.FIL | wc -l)" ]
copyright="$work/root/usr/share/doc/qelvor/copyright"
for source in "General Public License" "Federal Aviation Administration" "Census Bureau" \
              "World Magnetic Model"; do
  grep -q "$source" "$copyright" || { echo "copyright does not name: $source" >&2; exit 1; }
done

if [ -n "$(command -v lintian)" ]; then
  if ! lintian --fail-on error "$deb" > "$work/lintian.txt" 2>&1; then
    cat "$work/lintian.txt" >&2
    exit 1
  fi
fi
echo "package end-to-end: ok"
