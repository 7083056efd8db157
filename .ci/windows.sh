#!/usr/bin/env bash
# CI for the Windows build and the packages; called at the end of .ci/run and
# runs on its own too, from any folder, as root. It installs the MinGW-w64 cross
# compiler and wine with its 32-bit part where they are missing, cross-builds
# the 32-bit Windows console program, checks that it needs no DLL beyond the
# system's own, runs every end-to-end case against it under wine, and makes
# and checks the .zip of the Windows build and the .deb of the Linux build.
# Any failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"

phase_start=$SECONDS
phase_done() {
  echo "   ($1 took $((SECONDS - phase_start)) s)"
  phase_start=$SECONDS
}

echo "== tools for the Windows build"
need=()
command -v i686-w64-mingw32-g++ >/dev/null || need+=(g++-mingw-w64-i686)
command -v wine >/dev/null || need+=(wine)
dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'ok installed' || need+=(wine32:i386)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}" \
    </dev/null >/tmp/quorin-windows-apt.log 2>&1 || {
    tail -n 40 /tmp/quorin-windows-apt.log
    exit 1
  }
fi
phase_done "installing"

echo "== cross build for 32-bit Windows"
cmake --preset windows-i686
cmake --build --preset windows-i686
exe=build/windows-i686/app/quorin-demos.exe
phase_done "building"

echo "== the program is a 32-bit console program that imports only system DLLs"
headers=$(i686-w64-mingw32-objdump -p "$exe")
grep -q 'file format pei-i386' <<<"$headers" || { echo "not a 32-bit program"; exit 1; }
grep -q 'Subsystem.*(Windows CUI)' <<<"$headers" || { echo "not a console program"; exit 1; }
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
echo "imports:" $dlls
unexpected=$(tr 'A-Z' 'a-z' <<<"$dlls" | grep -vxE 'kernel32\.dll|msvcrt\.dll|user32\.dll|advapi32\.dll' || true)
if [ -n "$unexpected" ]; then
  echo "imports DLLs that Windows does not ship: $unexpected"
  exit 1
fi

echo "== end-to-end cases under wine"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Cases whose input is too large for the repository: the Linux build's
# configure step writes their inputs (build/default/tests/e2e/NAME.in), the
# expected outputs are in tests/e2e/generated. The Linux build is configured
# already when .ci/run has run its tests.
cmake --preset default >/dev/null
mkdir "$stage/generated"
for expected in tests/e2e/generated/*.out; do
  [ -e "$expected" ] || continue
  name=$(basename "$expected" .out)
  ln -s "$PWD/build/default/tests/e2e/$name.in" "$stage/generated/$name.in"
  ln -s "$PWD/$expected" "$stage/generated/$name.out"
done
bash tests/e2e/run_under_wine.sh "$exe" tests/e2e/cases "$stage/generated"
phase_done "running the cases"

echo "== packages"
cpack --preset windows-i686
zip=$(ls build/windows-i686/quorin-demos-*-win32.zip)
cmake -E tar tf "$zip" | tee "$stage/zip.list"
grep -q '/bin/quorin-demos\.exe$' "$stage/zip.list" || { echo "$zip lacks the program"; exit 1; }

# The Linux build is up to date already when .ci/run has run its tests.
cmake --build --preset default
cmake --install build/default --prefix "$stage/usr"
test -x "$stage/usr/bin/quorin-demos" || { echo "cmake --install put no program in bin"; exit 1; }
cpack --preset deb
deb=$(ls build/default/quorin-demos_*.deb)
dpkg-deb -c "$deb" | tee "$stage/deb.list"
grep -q ' \./usr/bin/quorin-demos$' "$stage/deb.list" || { echo "$deb lacks the program"; exit 1; }
dpkg-deb -f "$deb" Package Version Architecture Section Depends
phase_done "packaging"
