#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (`make fuzz`) for a set time each.
#
#   scripts/fuzz.sh BUILD_FOLDER SECONDS
#
# Each target starts from its checked-in corpus (fuzz/corpus/NAME, read only) and keeps the
# inputs it finds in BUILD_FOLDER/corpus/NAME, so that later runs carry on from them. A crash
# is written to BUILD_FOLDER/crashes/NAME/; the script then fails and names it. Copy a fixed
# crash into fuzz/corpus/NAME so that `make test` replays it from then on.
set -uo pipefail

build=${1:?build folder}
seconds=${2:?seconds per target}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

failed=()
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "error: no fuzz targets in $build/fuzz" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  name=${target##*/fuzz_}
  mkdir -p "$build/corpus/$name" "$build/crashes/$name"
  echo "== $name: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$name/" \
      "$build/corpus/$name" "$source_dir/fuzz/corpus/$name"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "fuzzing found no faults"
