#!/usr/bin/env bash
# Builds quorin-demos, the Boost peer and the two floors in Release (the
# "bench" preset), writes the benchmark inputs, and prints the side-by-side
# tables of bench/timing.py: each program's best time of interleaved runs,
# the ratios to the peer and to the read/write floor, and peak memory.
# With --micro, runs the Google Benchmark micro-benchmarks afterwards; with
# --profile, shows where the time of each largest case goes (perf).
#
# Usage: bench/run.sh [--runs N] [--micro] [--profile]
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
usage: bench/run.sh [--runs N] [--micro] [--profile]

Builds the "bench" preset, writes the benchmark inputs into build/bench/inputs
and prints the side-by-side tables: the program, the Boost peer, the
read/write floor and the empty program, run in turn.

  --runs N    rounds per case (default 15; ten times as many for the
              hand-sized graphs)
  --micro     run the Google Benchmark micro-benchmarks afterwards
  --profile   show where the time of each largest case goes (perf)
  -h, --help  print this help and exit
USAGE
}
bad_usage() {
  echo "bench/run.sh: $1" >&2
  echo "usage: bench/run.sh [--runs N] [--micro] [--profile]" >&2
  exit 2
}

runs=15
micro=false
profile=false
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --runs)
      [ $# -ge 2 ] || bad_usage "--runs needs a number"
      [[ "$2" =~ ^[1-9][0-9]*$ ]] || bad_usage "--runs needs a positive whole number, not '$2'"
      runs="$2"
      shift 2
      ;;
    --micro) micro=true; shift ;;
    --profile) profile=true; shift ;;
    *) bad_usage "unknown argument '$1'" ;;
  esac
done

# Benchmark-only tools and libraries; the program and its tests need none.
. .ci/apt.sh
need=()
for package in libboost-graph-dev libbenchmark-dev; do
  installed "$package" || need+=("$package")
done
if $profile; then
  command -v perf >/dev/null || need+=(linux-perf)
fi
apt_install "${need[@]}"

cmake --workflow --preset bench >/dev/null
build=build/bench
python3 bench/make_inputs.py "$build/inputs"

echo "== machine"
grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'
echo "$(nproc) cores, $(free -h | awk '/^Mem:/ {print $2}') memory, $(c++ --version | head -n1)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== whole processes"
python3 bench/timing.py --runs "$runs" "$build/app/quorin-demos" "$build/bench/boost-peer" \
  "$build/bench/floor-io" "$build/bench/floor-empty" "$build/bench/run-interleaved" \
  "$build/inputs"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

if $micro; then
  echo
  echo "== micro-benchmarks"
  "$build/bench/quorin-micro-benchmarks" --benchmark_report_aggregates_only=true 2>&1 |
    grep -E '^(Run on|CPU|Benchmark|BM_.*_median|-)'
fi

if $profile; then
  for c in scc_largest traversal_largest kruskal_largest_random kruskal_largest_rising dijkstra_largest; do
    echo
    echo "== profile: $c"
    python3 bench/profile.py "$build/app/quorin-demos" "$build/inputs/$c.in" 5
  done
fi
