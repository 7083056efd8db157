#!/usr/bin/env bash
# CI for the installation and the packages; called by .ci/run and runs on its
# own too, from any folder, as root. Needs no wine. Installs into a staging
# folder with `cmake --install`, makes the .deb of the Linux build and the .zip
# of the 32-bit Windows build, and checks that each holds the program. Any
# failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"
. .ci/apt.sh

need=()
for package in dpkg-dev g++-mingw-w64-i686; do
  installed "$package" || need+=("$package")
done
apt_install "${need[@]}"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

echo "== cmake --install"
cmake --preset default >/dev/null
cmake --build --preset default
cmake --install build/default --prefix "$stage/usr"
test -x "$stage/usr/bin/quorin-demos" || { echo "cmake --install put no program in bin"; exit 1; }
test -f "$stage/usr/share/doc/quorin-demos/README.md" || {
  echo "cmake --install put no README in share/doc/quorin-demos"
  exit 1
}

# Every file the README links to is installed beside it.
readme_links() {
  grep -o -E '\]\([^)#]+\)|src="[^"]+"' README.md | sed -E 's/^\]\(//; s/\)$//; s/^src="//; s/"$//' |
    grep -v -E '^[a-z]+:' | sort -u
}
# The Debian layout keeps the licence and the changes as copyright and
# changelog.gz instead.
for link in $(readme_links | grep -v -x -E 'LICENSE|CHANGELOG\.md'); do
  test -e "$stage/usr/share/doc/quorin-demos/$link" || {
    echo "cmake --install put no $link beside the README in share/doc/quorin-demos"
    exit 1
  }
done

for example in examples/*.txt; do
  cmp -s "$example" "$stage/usr/share/doc/quorin-demos/$example" || {
    echo "cmake --install put no $example beside the README in share/doc/quorin-demos"
    exit 1
  }
done

echo "== the .deb of the Linux build"
rm -f build/default/quorin-demos_*.deb
cpack --preset deb
deb=$(ls build/default/quorin-demos_*.deb)
dpkg-deb -c "$deb" | tee "$stage/deb.list"
grep -q ' \./usr/bin/quorin-demos$' "$stage/deb.list" || { echo "$deb lacks the program"; exit 1; }
dpkg-deb -f "$deb" Package Version Architecture Section Depends

echo "== the .zip of the 32-bit Windows build"
rm -f build/windows-i686/quorin-demos-*.zip
cmake --workflow --preset windows-i686
zip=$(ls build/windows-i686/quorin-demos-*-win32.zip)
cmake -E tar tf "$zip" | tee "$stage/zip.list"
grep -q '/bin/quorin-demos\.exe$' "$stage/zip.list" || { echo "$zip lacks the program"; exit 1; }
# The zip keeps the README and the licence beside bin/, where a Windows user
# looks first.
for doc in README.md LICENSE $(readme_links) examples/*.txt; do
  grep -q "^[^/]*/$doc\$" "$stage/zip.list" || { echo "$zip lacks $doc"; exit 1; }
done
