#!/usr/bin/env bash
# Runs end-to-end cases against the Windows build of the program, under wine,
# in a wine prefix of its own that is made fresh and removed afterwards.
#
# Usage: run_under_wine.sh PROGRAM.exe CASES_DIR...
#
# Each DIR/NAME.in is piped into the program. Its standard output, with every
# CR LF turned into LF (a Windows program ends its lines with CR LF), must
# equal DIR/NAME.out byte for byte, and its exit status must be 0, or the
# number in DIR/NAME.status when that file exists. The program gets the
# blank-separated arguments in DIR/NAME.args, and its standard error (CR LF
# turned into LF) must equal DIR/NAME.err, when those files exist. Prints a diff for each
# mismatch and ends with the line "N passed, M failed"; exits 1 when a case
# failed or none was found. Needs no X display.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM.exe CASES_DIR..." >&2
  exit 2
fi
program=$(realpath "$1")
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/quorin-wine.XXXXXX")
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No prompts to download Mono or Gecko while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
  # Ends the wine server of this prefix only, then removes the prefix.
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# One server for the set-up and all the runs, rather than one started and
# stopped per case; it stays until cleanup ends it.
mkdir "$WINEPREFIX"
wineserver -p
wineboot -i </dev/null >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log" >&2
  echo "wineboot failed" >&2
  exit 1
}

passed=0
failed=0
shopt -s nullglob
inputs=()
for dir in "$@"; do
  [ -d "$dir" ] || { echo "no such folder: $dir" >&2; exit 2; }
  inputs+=("$(realpath "$dir")"/*.in)
done
for input in "${inputs[@]}"; do
  cases=$(dirname "$input")
  name=$(basename "$input" .in)
  expected_status=0
  if [ -f "$cases/$name.status" ]; then
    read -r expected_status <"$cases/$name.status"
  fi
  args=()
  if [ -f "$cases/$name.args" ]; then
    read -r -a args <"$cases/$name.args"
  fi
  actual="$work/$name.actual"
  status=0
  timeout 60 wine "$program" "${args[@]}" <"$input" >"$actual.raw" 2>"$work/$name.stderr" ||
    status=$?
  perl -0777 -pe 's/\r\n/\n/g' "$actual.raw" >"$actual"

  problems=()
  if [ "$status" != "$expected_status" ]; then
    problems+=("exit status: expected $expected_status, got $status")
  fi
  if ! cmp -s "$cases/$name.out" "$actual"; then
    problems+=("output differs from $name.out")
  fi
  if [ -f "$cases/$name.err" ] &&
    ! perl -0777 -pe 's/\r\n/\n/g' "$work/$name.stderr" | cmp -s "$cases/$name.err" -; then
    problems+=("standard error differs from $name.err")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok      $name"
  else
    failed=$((failed + 1))
    echo "FAILED  $name: ${problems[*]}"
    diff -u --text "$cases/$name.out" "$actual" | head -n 200 | sed 's/^/    /' || true
    sed 's/^/    stderr: /' "$work/$name.stderr"
  fi
done

if [ $((passed + failed)) -eq 0 ]; then
  echo "no cases found in $*" >&2
  exit 1
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
