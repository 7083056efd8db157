#!/usr/bin/env bash
# Makes every artefact of a release in one folder, build/release/ unless given:
#   quorin-demos_VERSION_ARCH.deb   the Linux program, tested, as a Debian package
#   quorin-demos-VERSION-win32.zip  the 32-bit Windows program, README, LICENSE
#   quorin-demos-VERSION-web.tar.gz the web page, from build/web
#   SHA256SUMS                      the SHA-256 sum of each of them
# The Linux and Windows parts come from the release-linux and release-windows
# workflow presets (a workflow is bound to one configure preset, so one per
# platform); the web page must have been built before with
# `cmake --workflow --preset web`. VERSION is project(VERSION) of CMakeLists.txt.
# Needs the Debian packages listed in docs/release.md (`.ci/release.sh` installs them).
#
# Usage: tools/release.sh [--with-web] [FOLDER]
#   --with-web  build the web page first (cmake --workflow --preset web)
set -euo pipefail
with_web=false
case "${1:-}" in
  -h | --help)
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  --with-web)
    with_web=true
    shift
    ;;
  -*)
    echo "tools/release.sh: unknown option '$1'" >&2
    exit 2
    ;;
esac
[ $# -le 1 ] || { echo "usage: tools/release.sh [--with-web] [FOLDER]" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$source_dir/build/release}")
cd "$source_dir"
if $with_web; then
  cmake --workflow --preset web
fi

cmake --preset release-linux >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release-linux/CMakeCache.txt)
[ -n "$version" ] || { echo "$0: no project version in build/release-linux" >&2; exit 1; }
echo "== quorin-demos $version into $out"

# Only the files a release is made of are replaced; nothing else in the folder.
mkdir -p "$out"
rm -f "$out"/quorin-demos[_-]*.deb "$out"/quorin-demos-*.zip "$out"/quorin-demos-*.tar.gz \
  "$out/SHA256SUMS"
# The web page first: it is quick, and the one part that can be missing.
tools/pack_web.sh "$out/quorin-demos-$version-web.tar.gz"

cmake --workflow --preset release-linux
cmake --workflow --preset release-windows

debs=(build/release-linux/quorin-demos_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "$0: expected one .deb: ${debs[*]}" >&2; exit 1; }
cp "${debs[0]}" "build/release-windows/quorin-demos-$version-win32.zip" "$out/"

cd "$out"
sha256sum -- *.deb *.zip *.tar.gz >SHA256SUMS
echo "== $out"
cat SHA256SUMS
