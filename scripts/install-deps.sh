#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if
# any is missing. As root it runs apt-get; anyone else is shown the one
# command to run and the script stops (status 1), so that nothing is built
# half-equipped.
set -euo pipefail
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev
          tmux procps libtinyxml2-dev pkg-config python3 python3-gpxpy)
# The Debian package: its dependencies, its check and its man pages.
packages+=(dpkg-dev file lintian man-db)
# PDF pages of the print tool: drawing, text, its font, and the readers its
# tests check the pages with.
packages+=(libcairo2-dev libpango1.0-dev fonts-dejavu-core poppler-utils)
# Zip archives, which the tools read and write, and the shapefiles of the
# class airspace in a NASR download.
packages+=(libzip-dev libshp-dev)
# The fuzz step: clang and its libFuzzer runtime, which clang itself only
# recommends.
packages+=(clang libclang-rt-14-dev)
# The benchmark that weighs the terminal programs against a plain menu
# program.
packages+=(dialog)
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
