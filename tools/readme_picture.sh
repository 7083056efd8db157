#!/usr/bin/env bash
# Remakes the picture the README shows: the program's own --dot file of the
# Dijkstra worked example, rendered by Graphviz.
#
# Usage: tools/readme_picture.sh [PROGRAM]   (default: build/default/app/quorin-demos)
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
[ $# -le 1 ] || { echo "usage: tools/readme_picture.sh [PROGRAM]" >&2; exit 2; }
cd "$(dirname "$0")/.."
program=${1:-build/default/app/quorin-demos}
[ -x "$program" ] || { echo "tools/readme_picture.sh: no program at $program" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --dot "$work" <tests/e2e/cases/dijkstra_worked_example.in >/dev/null
dot -Tsvg "$work/01-dijkstra.dot" -o docs/images/dijkstra-worked-example.svg
echo "wrote docs/images/dijkstra-worked-example.svg"
