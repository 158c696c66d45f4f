#!/usr/bin/env bash
# --help, --version and a wrong option for every program, in the build tree
# and installed: answered without a terminal (standard input and output are
# files here), help and version on standard output with status 0, a wrong
# option one line on standard error with status 2.
source "$(dirname "$0")/lib.sh"
version=$(sed -n 's/^project(qelvor VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
prefix="$work/prefix"
cmake --install "$bindir" --prefix "$prefix" >"$work/discarded"
export HOME="$work/home"  # the installed tools may make their data folder here
unset XDG_DATA_HOME
for name in $(compgen -v QELVOR_); do unset "$name"; done

programs=()
for program in qelvor mostra10 qelsetup qelvor-export qelvor-print; do
  [ -x "$bindir/$program" ] || continue
  programs+=("$bindir/$program" "$prefix/bin/$program")
done
# The three terminal programs and the export at least.
(( ${#programs[@]} >= 8 )) || { echo "programs missing: ${programs[*]}" >&2; exit 1; }

fail() { echo "$1: $2" >&2; cat "$work/out" "$work/err" >&2; exit 1; }
for path in "${programs[@]}"; do
  name=$(basename "$path")
  # case: arguments | status | first line of standard output (a pattern) |
  # standard error
  while IFS='|' read -r args status first err; do
    set +e
    # shellcheck disable=SC2086
    "$path" $args < /dev/null > "$work/out" 2> "$work/err"
    got=$?
    set -e
    [ "$got" -eq "$status" ] || fail "$path $args" "status $got, not $status"
    pattern=${first//NAME/$name}
    # shellcheck disable=SC2053
    [[ "$(head -1 "$work/out")" == $pattern ]] || fail "$path $args" "standard output"
    if [ "$err" = "one line" ]; then
      [ "$(wc -l < "$work/err")" -eq 1 ] && [[ "$(cat "$work/err")" == "$name: "* ]] ||
        fail "$path $args" "not one line naming the program"
    else
      [ ! -s "$work/err" ] || fail "$path $args" "something on standard error"
    fi
  done <<CASES
--help|0|usage: NAME *|none
--version|0|NAME $version|none
--no-such-option|2||one line
CASES
done
echo "options end-to-end: ok"
