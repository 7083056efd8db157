#!/usr/bin/env bash
# Compiles the lower layers with the folders above them absent: containers/
# alone, then containers/ and graph/ together. Each header and source is
# compiled on its own (syntax and templates' non-dependent parts), so an
# include of a higher layer, or of anything only reachable through one,
# fails here even when the full build would find it.
set -euo pipefail

usage() {
  echo "usage: $0 [--help] COMPILER SOURCE_DIR" >&2
}
if [ "${1:-}" = "--help" ]; then
  usage
  exit 0
fi
if [ $# -ne 2 ] || [ ! -d "$2/containers" ]; then
  usage
  exit 2
fi
compiler=$1
source_dir=$(cd "$2" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/quorin-layers.XXXXXX")
trap 'rm -rf "$work"' EXIT

check() {
  local tree="$work/$1"
  shift
  mkdir -p "$tree"
  for folder in "$@"; do
    cp -R "$source_dir/$folder" "$tree/$folder"
  done
  local failed=0
  for file in $(cd "$tree" && find . -name '*.h' -o -name '*.cpp' | sort); do
    local language=c++
    [ "${file##*.}" = h ] && language=c++-header
    if ! "$compiler" -std=c++17 -Wall -Wextra -fsyntax-only -x "$language" -I "$tree" \
        "$tree/$file" -o /dev/null; then
      echo "FAILED  $* alone: $file"
      failed=1
    fi
  done
  [ "$failed" -eq 0 ] && echo "ok      $* alone"
  return "$failed"
}

status=0
check one containers || status=1
check two containers graph || status=1
exit "$status"
