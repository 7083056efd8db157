#!/usr/bin/env bash
# CI for the release: makes the release folder (tools/release.sh) and checks
# it. Runs on its own, from any folder, as root; installs what it needs where
# it is missing, and needs what the web page's build needs (.ci/web.sh installs
# it). Checks, any failure failing the run:
# - the manual page formats without a warning (groff -ww);
# - lintian reports no error and no warning on the .deb;
# - the .deb's version is its changelog's newest entry;
# - SHA256SUMS lists every artefact of the folder, each with its right sum;
# - the .zip holds the program, README and LICENSE; the .tar.gz the page and
#   every example of examples/, which its Examples list offers.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"
out=build/release

phase_start=$SECONDS
phase_done() {
  echo "   ($1 took $((SECONDS - phase_start)) s)"
  phase_start=$SECONDS
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "== tools for the release"
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
command -v python3 >/dev/null || need+=(python3)
command -v i686-w64-mingw32-g++ >/dev/null || need+=(g++-mingw-w64-i686)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v lintian >/dev/null || need+=(lintian)
command -v zip >/dev/null || need+=(zip)
command -v unzip >/dev/null || need+=(unzip)
command -v groff >/dev/null || need+=(groff-base)
command -v man >/dev/null || need+=(man-db)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  # Another apt may hold the lock: wait for it rather than fail.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends "${need[@]}" </dev/null >/tmp/quorin-release-apt.log 2>&1 || {
    tail -n 40 /tmp/quorin-release-apt.log
    exit 1
  }
fi
phase_done "installing"

echo "== the manual page"
warnings=$(LC_ALL=C.UTF-8 groff -ww -man -z docs/quorin-demos.1 2>&1)
[ -z "$warnings" ] || fail "groff warns about docs/quorin-demos.1:"$'\n'"$warnings"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l docs/quorin-demos.1 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about docs/quorin-demos.1:"$'\n'"$warnings"

echo "== the release folder"
# The release preset, as docs/release.md says: the web page (built already by
# the web stage, so this is quick), the platform presets and the sums.
cmake --workflow --preset release
phase_done "building the release"

echo "== lintian"
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $out"
deb=${debs[0]}
lintian --fail-on error,warning --display-info --info "$deb" || fail "lintian on $deb"
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" |
  tar -xO ./usr/share/doc/quorin-demos/changelog.gz | gzip -d | dpkg-parsechangelog -l - -S Version)
[ "$version" = "$changelog_version" ] ||
  fail "$deb is version $version, its changelog's newest entry $changelog_version"
phase_done "lintian"

echo "== SHA256SUMS"
(
  cd "$out"
  sha256sum --check --strict SHA256SUMS
  for artefact in *; do
    [ "$artefact" = SHA256SUMS ] && continue
    grep -q "^[0-9a-f]\{64\}  $artefact\$" SHA256SUMS || fail "SHA256SUMS does not list $artefact"
  done
  for kind in '*.deb' '*-win32.zip' '*-web.tar.gz'; do
    # shellcheck disable=SC2086
    [ "$(ls -1 $kind | wc -l)" -eq 1 ] || fail "expected one $kind in $out"
  done
)

echo "== archive contents"
zip=$(ls "$out"/*-win32.zip)
unzip -Z1 "$zip" | tee /tmp/quorin-release-zip.list
for wanted in '/bin/quorin-demos\.exe' '/README\.md' '/LICENSE'; do
  grep -q "^[^/]*$wanted\$" /tmp/quorin-release-zip.list || fail "$zip lacks ${wanted//\\/}"
done
web=$(ls "$out"/*-web.tar.gz)
# The list goes to a file first: grep -q stops reading at its match, and tar
# writing on would then fail the pipeline.
tar -tzf "$web" >/tmp/quorin-release-web.list
grep -q '^[^/]*/index\.html$' /tmp/quorin-release-web.list || fail "$web lacks index.html"
for example in examples/*.txt; do
  grep -q "^[^/]*/${example//./\\.}\$" /tmp/quorin-release-web.list || fail "$web lacks $example"
done
phase_done "checking the artefacts"
echo "== release checks passed"
