#!/usr/bin/env bash
# Runs end-to-end cases against the Windows build of the program, under wine,
# in a wine prefix of its own that is made fresh and removed afterwards.
#
# Usage: run_under_wine.sh [--loader LOADER] PROGRAM.exe CASES_DIR...
#
# Each DIR/NAME.in is piped into the program. Its standard output, with every
# CR LF turned into LF (a Windows program ends its lines with CR LF), must
# equal DIR/NAME.out byte for byte, and its exit status must be 0, or the
# number in DIR/NAME.status when that file exists. The program gets the
# blank-separated arguments in DIR/NAME.args, and its standard error (CR LF
# turned into LF) must equal DIR/NAME.err, when those files exist. Prints a diff for each
# mismatch and ends with the line "N passed, M failed"; exits 1 when a case
# failed or none was found, 2 on a wrong argument. Needs no X display.
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: run_under_wine.sh [--loader LOADER] PROGRAM.exe CASES_DIR...

Pipes every CASES_DIR/NAME.in into PROGRAM.exe under wine and compares its
output (CR LF read as LF) with NAME.out byte for byte, and its exit status
with NAME.status (0 when that file is missing).

  --loader LOADER  the wine loader that runs the program and sets up the
                   prefix (default: wine, Debian's front end, which takes the
                   32-bit loader when wine32 is installed); for a 64-bit
                   program on a host without wine32, /usr/lib/wine/wine64
  -h, --help       print this help and exit
USAGE
}
bad_usage() {
  echo "run_under_wine.sh: $1" >&2
  echo "usage: run_under_wine.sh [--loader LOADER] PROGRAM.exe CASES_DIR..." >&2
  exit 2
}

loader=wine
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --loader)
      [ $# -ge 2 ] || bad_usage "--loader needs a program"
      loader="$2"
      shift 2
      ;;
    --) shift; positional+=("$@"); break ;;
    -*) bad_usage "unknown option '$1'" ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 2 ] || bad_usage "needs PROGRAM.exe and at least one CASES_DIR"
[ -f "${positional[0]}" ] || bad_usage "no such program: ${positional[0]}"
for dir in "${positional[@]:1}"; do
  [ -d "$dir" ] || bad_usage "no such folder: $dir"
done
command -v "$loader" >/dev/null || bad_usage "no such wine loader: $loader"
program=$(realpath "${positional[0]}")
set -- "${positional[@]:1}"

work=$(mktemp -d "${TMPDIR:-/tmp}/quorin-wine.XXXXXX")
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No prompts to download Mono or Gecko while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Programs that wine starts on its own (wineboot's helpers) use the same loader.
if [ "$loader" != wine ]; then
  export WINELOADER
  WINELOADER=$(command -v "$loader")
fi

cleanup() {
  # Ends the wine server of this prefix only, then removes the prefix.
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The prefix is made first, and its server left to end on its own: wineboot
# returns while the services it started still write the prefix, and a program
# started during that time can fail without a word. Waiting for the server to
# end waits for them too.
mkdir "$WINEPREFIX"
"$loader" wineboot.exe -i </dev/null >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log" >&2
  echo "wineboot failed" >&2
  exit 1
}
wineserver -w
# Then one server for all the runs, rather than one started and stopped per
# case; it stays until cleanup ends it.
wineserver -p

# A first start of the program under the new prefix, tried a few times, so that
# a prefix that is not ready shows as such and not as a failed case.
ready=false
for attempt in 1 2 3; do
  if timeout 60 "$loader" "$program" --version </dev/null >"$work/warm-up.log" 2>&1; then
    ready=true
    break
  fi
  echo "starting $program under wine failed (attempt $attempt):" >&2
  sed 's/^/    /' "$work/warm-up.log" >&2
  sleep 2
done
$ready || {
  echo "the program does not start under wine" >&2
  exit 1
}

passed=0
failed=0
shopt -s nullglob
inputs=()
for dir in "$@"; do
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
  run_case() {
    status=0
    timeout 60 "$loader" "$program" "${args[@]}" <"$input" >"$actual.raw" 2>"$work/$name.stderr" ||
      status=$?
  }
  run_case
  # A failed run without a byte of output, where the case expects some, means
  # wine did not start the program; it gets one more try, said aloud.
  if [ "$status" != 0 ] && [ ! -s "$actual.raw" ] && [ -s "$cases/$name.out" ]; then
    echo "retry   $name: wine ended it with status $status before any output" \
      "($(head -c 300 "$work/$name.stderr" | tr '\n' ' '))"
    run_case
  fi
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
    # Standard error first: it is short and often says why, the diff may not.
    sed 's/^/    stderr: /' "$work/$name.stderr"
    diff -u --text "$cases/$name.out" "$actual" | head -n 200 | cut -c 1-200 | sed 's/^/    /' || true
  fi
done

if [ $((passed + failed)) -eq 0 ]; then
  echo "no cases found in $*" >&2
  exit 1
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
