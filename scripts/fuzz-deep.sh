#!/usr/bin/env bash
# Runs the fuzz targets far longer than CI does and merges what they find into the kept
# corpora (tests/fuzz/corpus/<target>/), minimised with libFuzzer's -merge=1, so that every
# later run, CI's included, starts from that coverage. Run it alone on the machine's build
# folder: it replaces the kept corpora when each target ends.
#
#   scripts/fuzz-deep.sh [--runs N | --seconds S] [--jobs J] [target...]
#
# Default: 1,000,000 executions of every target, as many targets at once as there are
# processors. A target that stops on a finding leaves the input in
# <build>-fuzz/fuzz-findings/<target>/; keep it in tests/fuzz/regressions/<target>/ once the
# fault is mended. Prints executions, coverage and corpus size per target, and exits
# non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=1000000
seconds=""
jobs=$(nproc)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; seconds=""; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

[ "${OVELIN_SKIP_SETUP:-0}" = "1" ] || scripts/setup-deps.sh
fuzz_dir=${BUILD_DIR:-build}-fuzz
CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DOVELIN_FUZZ=ON >/dev/null
cmake --build "$fuzz_dir" -j "$jobs" --target fuzzers
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

logs="$fuzz_dir/fuzz-deep"
mkdir -p "$logs"
rm -f "$logs"/*.summary
limit=(-runs="$runs")
[ -z "$seconds" ] || limit=(-max_total_time="$seconds")

# One target: the long run from the kept corpus, then the merge of both into a fresh,
# minimal kept corpus.
deepen() {
  local target=$1 fuzzer="$fuzz_dir/bin/fuzz/$1" kept="tests/fuzz/corpus/$1"
  local work="$logs/$1.work" merged="$logs/$1.merged" findings="$fuzz_dir/fuzz-findings/$1/"
  local dict="tests/fuzz/dicts/$1.dict" options=()
  [ -f "$dict" ] && options+=(-dict="$dict")
  rm -rf "$work" "$merged"
  mkdir -p "$work" "$merged" "$findings" "$kept"
  local status=0
  "$fuzzer" "${limit[@]}" "${options[@]}" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings" "$work" "$kept" >"$logs/$1.log" 2>&1 || status=$?
  # Merged on edges alone (no hit counts), which keeps a few hundred inputs instead of
  # thousands and loses no edge.
  "$fuzzer" -merge=1 -use_counters=0 -rss_limit_mb=2048 -timeout=10 "$merged" "$kept" "$work" \
    >"$logs/$1.merge.log" 2>&1
  rm -rf "$kept" && mv "$merged" "$kept" && rm -rf "$work"
  # The coverage of the kept corpus, as a fresh run counts it.
  "$fuzzer" -runs=0 "$kept" >"$logs/$1.cov.log" 2>&1 || true
  local executed cov features
  executed=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$1.log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'INITED cov: [0-9]* ft: [0-9]*' "$logs/$1.cov.log" | tail -1)
  printf '%-26s %12s executions  %-24s %4s inputs kept  %s\n' "$target" "$executed" \
    "${cov#INITED }" "$(ls "$kept" | wc -l)" "$([ $status -eq 0 ] && echo ok || echo "FOUND: see $findings")" \
    | tee "$logs/$1.summary"
  return $status
}

failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  deepen "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
echo
cat "$logs"/*.summary
exit $failed
