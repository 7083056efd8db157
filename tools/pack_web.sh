#!/usr/bin/env bash
# Packs the web page that the `web` preset builds into build/web as
# OUTPUT (a .tar.gz), under a top folder named after OUTPUT without .tar.gz.
# The archive is the same for the same files: sorted names, owner root, the
# files' times set to SOURCE_DATE_EPOCH (the last commit's time by default),
# gzip without name or time stamp.
#   tools/pack_web.sh build/release/quorin-demos-0.2.0-web.tar.gz
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
if [ $# -ne 1 ] || [[ "$1" != *.tar.gz ]]; then
  echo "usage: $0 OUTPUT.tar.gz" >&2
  exit 2
fi
output=$(realpath -m "$1")
cd "$(dirname "$0")/.."

web=build/web
if [ ! -f "$web/index.html" ]; then
  echo "$0: $web/index.html is missing: build the web page first" \
    "(cmake --workflow --preset web)" >&2
  exit 1
fi

top=$(basename "$output" .tar.gz)
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
tar --create --directory="$web" --transform="s|^\.|$top|" --sort=name \
  --owner=0 --group=0 --numeric-owner --mode=u+rw,go+r,go-w --mtime="@$epoch" . |
  gzip -9n >"$output"
