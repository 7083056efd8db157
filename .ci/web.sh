#!/usr/bin/env bash
# CI for the browser page; runs on its own too, from any folder, as root. It
# installs Debian's Emscripten, Chromium, Node.js and npm where they are
# missing, runs the unit tests of the page's keyboard handling, of its
# reading of the pictures' manifest and of the trace, of the stepper's steps,
# of its picture viewer's zoom and of its session links, builds the page with
# the web preset (npm ci included, axe-core among the packages) and runs the
# browser tests in headless Chromium, printing how long each part took. Any
# failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"

phase_start=$SECONDS
phase_done() {
  echo "   ($1 took $((SECONDS - phase_start)) s)"
  phase_start=$SECONDS
}

echo "== tools for the browser page"
need=()
command -v em++ >/dev/null || need+=(emscripten)
command -v chromium >/dev/null || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  apt-get update -qq
  # Another process may hold apt's lock for a while: wait for it.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=900 "${need[@]}" \
    </dev/null >/tmp/quorin-web-apt.log 2>&1 || {
    tail -n 40 /tmp/quorin-web-apt.log
    exit 1
  }
fi
echo "em++ $(em++ --version | head -n 1 | sed 's/.* \([0-9][0-9.]*\) .*/\1/'), $(chromium --version), node $(node --version), npm $(npm --version)"
phase_done "installing the tools"

echo "== unit tests of the page's keyboard handling, manifest and trace reading, steps, picture zoom, links"
node --test tests/web/terminal_input.test.mjs tests/web/picture_manifest.test.mjs tests/web/trace.test.mjs \
  tests/web/steps.test.mjs tests/web/step_picture.test.mjs tests/web/picture_viewer.test.mjs \
  tests/web/share_link.test.mjs
phase_done "the unit tests"

echo "== build the page (cmake --workflow --preset web)"
cmake --workflow --preset web
phase_done "building the page"

echo "== browser tests"
timeout 900 node tests/web/browser_test.mjs
phase_done "the browser tests"
