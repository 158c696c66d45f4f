#!/usr/bin/env bash
# The run command installs what building and running need and nothing of
# the tests: no compiler for the fuzz step, no test framework, no package
# checker, no benchmark rival. The test command installs all of it.
set -euo pipefail
repo=$2
deps="$repo/scripts/install-deps.sh"
run_list=$(bash "$deps" --run --list)
all_list=$(bash "$deps" --list)
has() { grep -qx "$2" <<<"$1"; }
for pkg in cmake g++ libncurses-dev libtinyxml2-dev libcairo2-dev libpango1.0-dev \
           fonts-dejavu-core libzip-dev; do
  has "$run_list" "$pkg" || { echo "running needs $pkg, not in: $run_list" >&2; exit 1; }
done
for pkg in clang libclang-rt-14-dev lintian libgtest-dev libgmock-dev libbenchmark-dev \
           dialog tmux poppler-utils; do
  ! has "$run_list" "$pkg" || { echo "the run command would install $pkg" >&2; exit 1; }
  has "$all_list" "$pkg" || { echo "the test command would not install $pkg" >&2; exit 1; }
done
while read -r pkg; do
  has "$all_list" "$pkg" || { echo "$pkg is in the run list alone" >&2; exit 1; }
done <<<"$run_list"
# The run command asks for its own list.
grep -qE '^bash "\$repo/scripts/install-deps.sh" --run$' "$repo/scripts/run.sh" ||
  { echo "scripts/run.sh does not install with --run" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
bash "$deps" --runs >"$scratch/out" 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "an unknown argument gave status $status" >&2; exit 1; }
echo "install lists: ok"
