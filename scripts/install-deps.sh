#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if
# any is missing. As root it runs apt-get; anyone else is shown the one
# command to run and the script stops (status 1), so that nothing is built
# half-equipped.
#   install-deps.sh          everything: building, running, tests, packaging
#   install-deps.sh --run    what building and running the programs and
#                            tools needs, no test, fuzz or packaging tool
#   --list                   (after either) prints the packages, one a line,
#                            and installs nothing
set -euo pipefail
scope=all list=no
for arg in "$@"; do
  case $arg in
    --run) scope=run ;;
    --list) list=yes ;;
    *) echo "install-deps.sh: unknown argument $arg (--run, --list)" >&2; exit 2 ;;
  esac
done
# Building and running: the compiler, the terminal library, the XML writer.
packages=(cmake g++ make libncurses-dev libtinyxml2-dev pkg-config)
# PDF pages of the print tool: drawing, text and its font.
packages+=(libcairo2-dev libpango1.0-dev fonts-dejavu-core)
# Zip archives, which the tools read and write, and the shapefiles of the
# class airspace in a NASR download.
packages+=(libzip-dev libshp-dev)
# The rest is for the tests alone.
tests=(libgtest-dev libgmock-dev libbenchmark-dev tmux procps python3 python3-gpxpy)
# The Debian package: its dependencies, its check and its man pages.
tests+=(dpkg-dev file lintian man-db)
# The readers the print tool's tests check the pages with.
tests+=(poppler-utils)
# The fuzz step: clang and its libFuzzer runtime, which clang itself only
# recommends.
tests+=(clang libclang-rt-14-dev)
# The benchmark that weighs the terminal programs against a plain menu
# program.
tests+=(dialog)
# The benchmark that sets the navigation log beside the plainest text page.
tests+=(enscript ghostscript)
[ "$scope" = run ] || packages+=("${tests[@]}")
if [ "$list" = yes ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
need=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || need+=("$pkg")
done
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Some packages are missing. Install them with:" >&2
  echo "sudo apt-get install ${need[*]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another package run (an unattended upgrade, a second build) may hold the
# package lock: wait for it, up to five minutes, instead of failing at once.
lock_wait=(-o DPkg::Lock::Timeout=300)
apt-get "${lock_wait[@]}" update
apt-get "${lock_wait[@]}" install -y --no-install-recommends "${need[@]}"
