#!/bin/sh
# Whole-process benchmarks of stdedit on a generated standard of five hole sections of ROWS rows
# each (default 100000), each beside its floor program (torvex_floor: read, simdjson parse, walk;
# and for a save, serialise and write), timed with hyperfine (medians), and the peak resident
# size of each stdedit process beside the file's size; and the window to its first paint beside
# check, with its resident size then. Prints PASS / FAIL lines like the suite.
# usage: bench/whole-process.sh [BUILD_DIR [ROWS]]   (BUILD_DIR default build/release)
# RUNS=N sets hyperfine's runs (default 5); STDEDIT=PATH times another stdedit against the floor.
set -eu
BIN=${1:-build/release}/bin
ROWS=${2:-100000}
RUNS=${RUNS:-5}
STDEDIT=${STDEDIT:-$BIN/stdedit}
[ -x "$STDEDIT" ] || { echo "whole-process: no $STDEDIT" >&2; exit 2; }
for program in torvex_bench torvex_floor; do
  [ -x "$BIN/$program" ] || { echo "whole-process: no $BIN/$program (build the release preset)" >&2; exit 2; }
done
command -v hyperfine >/dev/null || { echo "whole-process: hyperfine is not installed" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
FILE="$WORK/bench.json"
"$BIN/torvex_bench" --write-standard "$ROWS" "$FILE"
printf 'select CounterBoredHoleValues#2\nset CBDiamSpinner 6.5\ncommit\n' > "$WORK/edit.txt"
: > "$WORK/empty.txt"
echo "cores online: $(nproc)"
echo "file: $FILE, $(wc -c < "$FILE") bytes, 5 x $ROWS rows"

# Each command must succeed before it is timed.
"$STDEDIT" check "$FILE" > /dev/null
"$STDEDIT" tree "$FILE" > /dev/null
"$STDEDIT" run "$FILE" "$WORK/edit.txt" --save "$WORK/out.json" > /dev/null
"$BIN/torvex_floor" save "$FILE" "$WORK/floor.json" > /dev/null
# The window offscreen, to its first paint (torvex_bench --open-window), beside check.
WINDOW="env QT_QPA_PLATFORM=offscreen $BIN/torvex_bench --open-window $FILE"
$WINDOW > "$WORK/window.txt"

time_pair() {  # NAME FLOOR-COMMAND COMMAND
  hyperfine --style none --warmup 1 --runs "$RUNS" --export-json "$WORK/$1.json" \
    --command-name floor "$2" --command-name "$1" "$3" > /dev/null
}
time_pair check "$BIN/torvex_floor parse $FILE" "$STDEDIT check $FILE"
time_pair tree "$BIN/torvex_floor parse $FILE" "$STDEDIT tree $FILE"
time_pair save "$BIN/torvex_floor save $FILE $WORK/floor.json" \
  "$STDEDIT run $FILE $WORK/edit.txt --save $WORK/out.json"
hyperfine --style none --warmup 1 --runs "$RUNS" --export-json "$WORK/window.json" \
  --command-name floor "$STDEDIT check $FILE" --command-name window "$WINDOW" > /dev/null

peak() {  # the peak resident size of a command, in bytes
  /usr/bin/time -f '%M' -o "$WORK/peak" "$@" > /dev/null
  echo $(( $(cat "$WORK/peak") * 1024 ))
}
PEAK_CHECK=$(peak "$STDEDIT" check "$FILE")
PEAK_TREE=$(peak "$STDEDIT" tree "$FILE")
PEAK_SESSION=$(peak "$STDEDIT" run "$FILE" "$WORK/empty.txt")
RESIDENT_WINDOW=$(sed -n 's/.*resident \([0-9]*\) bytes.*/\1/p' "$WORK/window.txt")

python3 - "$WORK" "$(wc -c < "$FILE")" "$PEAK_CHECK" "$PEAK_TREE" "$PEAK_SESSION" \
  "$RESIDENT_WINDOW" <<'PY'
import json, sys
work, size = sys.argv[1], int(sys.argv[2])
peaks = dict(zip(["check", "tree", "a session's load"], map(int, sys.argv[3:6])))
resident_window = int(sys.argv[6])
passed = failed = 0

def line(ok, label, detail):
    global passed, failed
    print(("PASS " if ok else "FAIL ") + label + ": " + detail)
    passed += ok
    failed += not ok

for name, label, factor in [("check", "check", 3), ("tree", "tree > /dev/null", 3),
                            ("save", "run with one edit and --save", 2),
                            ("window", "the window to its first paint, against check", 2)]:
    results = {r["command"]: r for r in json.load(open(f"{work}/{name}.json"))["results"]}
    t, f = results[name]["median"], results["floor"]["median"]
    line(t <= factor * f, f"{label} within {factor}x its floor",
         f"{t:.3f} s vs {f:.3f} s (x{t / f:.2f})")
for name, bytes_ in peaks.items():
    line(bytes_ <= 2.5 * size, f"peak resident of {name} within 2.5x the file",
         f"{bytes_ / 2**20:.1f} MiB, x{bytes_ / size:.2f} of {size / 2**20:.1f} MiB")
line(resident_window <= 3 * size, "resident of the window at its first paint within 3x the file",
     f"{resident_window / 2**20:.1f} MiB, x{resident_window / size:.2f} of {size / 2**20:.1f} MiB")
print(f"whole-process targets: {passed} passed, {failed} failed")
PY
