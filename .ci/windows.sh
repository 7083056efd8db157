#!/usr/bin/env bash
# CI for the Windows build; called by .ci/run and runs on its own too, from
# any folder, as root. Installs the MinGW-w64 cross compilers and wine where
# they are missing, cross-builds the 32-bit Windows console program, checks
# that it is one and needs no DLL beyond the system's own, and runs every
# end-to-end case against a Windows build under wine:
#   - on a host that runs 32-bit x86 code, against the 32-bit program, under
#     wine's 32-bit loader;
#   - on a 64-bit-only host (wine's 32-bit loader does not start there), the
#     same sources cross-built as a 64-bit console program (preset
#     windows-x86_64), checked the same way, under wine64.
# It says which program ran the cases and why; when neither can run, it fails
# and says so. Any failure fails the run. The packages are checked by
# .ci/packages.sh, which needs no wine.
#
# QUORIN_WINE32=off makes the probe treat wine's 32-bit loader as unavailable:
# on a host that runs 32-bit code, it imitates a 64-bit-only host.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"
. .ci/apt.sh

phase_start=$SECONDS
phase_done() {
  echo "   ($1 took $((SECONDS - phase_start)) s)"
  phase_start=$SECONDS
}

echo "== tools for the Windows build"
need=()
for package in g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64; do
  installed "$package" || need+=("$package")
done
apt_install "${need[@]}"
# wine32 is what runs the 32-bit program; a host that cannot run 32-bit code
# gets by without it, so a failed install is reported, not fatal.
if ! installed wine32:i386; then
  dpkg --print-foreign-architectures | grep -qx i386 || {
    dpkg --add-architecture i386
    apt_lists_updated no
  }
  apt_install wine32:i386 || echo "wine32:i386 could not be installed"
fi
phase_done "installing"

# The first installed file of package $1 whose name is $2 and that can be
# executed: where Debian puts wine's loaders.
package_program() {
  local file
  while read -r file; do
    if [ "$(basename "$file")" = "$2" ] && [ -f "$file" ] && [ -x "$file" ]; then
      echo "$file"
      return 0
    fi
  done < <(dpkg-query -L "$1" 2>/dev/null | grep '/lib/')
  return 1
}

# Checks that $1, built by the MinGW-w64 compilers for triplet $2, is a
# Windows console program of the object format $3 that imports no DLL beyond
# those Windows ships.
check_program() {
  local exe=$1 triplet=$2 format=$3 headers dlls unexpected
  headers=$("$triplet-objdump" -p "$exe")
  grep -q "file format $format\$" <<<"$headers" || {
    echo "$exe is not of the object format $format"
    return 1
  }
  grep -q 'Subsystem.*(Windows CUI)' <<<"$headers" || {
    echo "$exe is not a console program"
    return 1
  }
  dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
  echo "$exe: $format, console program, imports:" $dlls
  unexpected=$(tr 'A-Z' 'a-z' <<<"$dlls" | grep -vxE 'kernel32\.dll|msvcrt\.dll|user32\.dll|advapi32\.dll' || true)
  if [ -n "$unexpected" ]; then
    echo "$exe imports DLLs that Windows does not ship: $unexpected"
    return 1
  fi
}

echo "== cross build for 32-bit Windows"
cmake --preset windows-i686 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset windows-i686
exe32=build/windows-i686/app/quorin-demos.exe
check_program "$exe32" i686-w64-mingw32 pei-i386
phase_done "building"

echo "== can this host run 32-bit x86 code?"
# The probe starts wine's 32-bit loader: where the kernel cannot run 32-bit
# code, the start fails ("Exec format error").
runs_32bit=false
case "${QUORIN_WINE32:=auto}" in
  auto | off) ;;
  *) echo "QUORIN_WINE32 is auto (the default) or off, not '$QUORIN_WINE32'"; exit 2 ;;
esac
if [ "$QUORIN_WINE32" = off ]; then
  why="QUORIN_WINE32=off treats wine's 32-bit loader as unavailable"
elif ! loader32=$(package_program wine32:i386 wine); then
  why="wine's 32-bit loader (package wine32:i386) is not installed, or not executable"
elif probe=$("$loader32" --version 2>&1); then
  runs_32bit=true
  why="wine's 32-bit loader $loader32 starts ($probe)"
else
  # The last line of the shell's complaint, without its "script: line N: file: ".
  why="wine's 32-bit loader $loader32 does not start: $(tail -n 1 <<<"$probe" |
    sed 's/^.*: line [0-9]*: [^:]*: //')"
  if grep -q 'Exec format error' <<<"$probe"; then
    why+=" (the kernel runs 64-bit code only)"
  fi
fi

if $runs_32bit; then
  echo "yes: $why"
  exe=$exe32
  loader=wine
  ran="the 32-bit program $exe32 under wine"
else
  echo "no: $why"
  # The same sources as a 64-bit program, run by wine64's own loader.
  if ! loader=$(package_program wine64 wine64); then
    echo "Neither Windows program can run here: $why, and wine64's loader is not installed."
    exit 1
  fi
  if ! probe=$("$loader" --version 2>&1); then
    echo "Neither Windows program can run here: $why, and wine64's loader $loader does not" \
      "start either: $(tail -n 1 <<<"$probe" | sed 's/^.*: line [0-9]*: [^:]*: //')"
    exit 1
  fi
  echo "wine64's loader $loader starts ($probe)"
  echo "== cross build for 64-bit Windows"
  cmake --preset windows-x86_64 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build --preset windows-x86_64
  exe=build/windows-x86_64/app/quorin-demos.exe
  check_program "$exe" x86_64-w64-mingw32 pei-x86-64
  ran="the 64-bit program $exe under wine64 ($loader), because $why"
  phase_done "building the 64-bit program"
fi

echo "== end-to-end cases under wine: $ran"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Cases whose input is too large for the repository: the Linux build's
# configure step writes their inputs (build/default/tests/e2e/NAME.in), the
# expected outputs are in tests/e2e/generated.
cmake --preset default >/dev/null
mkdir "$stage/generated"
for expected in tests/e2e/generated/*.out; do
  [ -e "$expected" ] || continue
  name=$(basename "$expected" .out)
  ln -s "$PWD/build/default/tests/e2e/$name.in" "$stage/generated/$name.in"
  ln -s "$PWD/$expected" "$stage/generated/$name.out"
done
bash tests/e2e/run_under_wine.sh --loader "$loader" "$exe" tests/e2e/cases "$stage/generated"
phase_done "running the cases"
echo "The end-to-end cases ran against $ran."
# .ci/run repeats this line in its closing summary.
if [ -n "${QUORIN_WINDOWS_SUMMARY:-}" ]; then
  echo "end-to-end cases under wine: $ran" >"$QUORIN_WINDOWS_SUMMARY"
fi
