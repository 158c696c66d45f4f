#!/usr/bin/env bash
# Builds the Debian package qelvor_VERSION-1_ARCH.deb in build-package/ from a
# release build with Debian's hardening flags, and checks it with lintian.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/install-deps.sh"
build="$repo/build-package"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" \
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/qelvor_*.deb)
# lintian's errors fail the script; warnings are shown.
lintian --fail-on error "$deb"
echo "$deb"
