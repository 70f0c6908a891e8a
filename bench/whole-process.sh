#!/bin/sh
# Whole-process benchmarks of stdedit on a generated standard of five hole sections of ROWS rows
# each (default 100000), each beside its floor program (torvex_floor: read, simdjson parse, walk;
# for a save, serialise and write; for a diff, two files; for an import, a CSV split first),
# timed with hyperfine (medians), and the peak resident size of each stdedit process beside the
# size of what it reads (what each grows by from two rows a section to ROWS); and the window to
# its first paint beside check, with its resident size then. Prints PASS / FAIL lines like the
# suite; exits 1 when any target failed.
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
SECTION_FILE="$WORK/section.json"
CSV="$WORK/section.csv"
"$BIN/torvex_bench" --write-standard "$ROWS" "$FILE"
"$BIN/torvex_bench" --write-section "$ROWS" "$SECTION_FILE" "$CSV"
# The same content compact in the editor's member order and with sorted keys (the nodes before
# the section types, a section's rows before its section type).
"$BIN/torvex_bench" --reorder "$FILE" "$WORK/compact.json" "$WORK/sorted.json"
printf 'select CounterBoredHoleValues#2\nset CBDiamSpinner 6.5\ncommit\n' > "$WORK/edit.txt"
: > "$WORK/empty.txt"
mkdir "$WORK/results"
echo "cores online: $(nproc --all), of which this run may use $(nproc)"
echo "file: $FILE, $(wc -c < "$FILE") bytes, 5 x $ROWS rows"

# Each command must do its work before it is timed (a diff of different files exits 1).
"$STDEDIT" check "$FILE" > /dev/null
"$STDEDIT" check "$WORK/sorted.json" > /dev/null
"$STDEDIT" tree "$FILE" > /dev/null
"$STDEDIT" run "$FILE" "$WORK/edit.txt" --save "$WORK/edited.json" > /dev/null
"$STDEDIT" convert "$FILE" --length in --save "$WORK/converted.json" > /dev/null
"$STDEDIT" import "$SECTION_FILE" CounterBoredHoleValues "$CSV" --mode replace \
  --save "$WORK/imported.json" > /dev/null
status=0
"$STDEDIT" diff "$FILE" "$WORK/edited.json" > /dev/null || status=$?
[ "$status" -eq 1 ] || { echo "whole-process: diff exited $status, not 1" >&2; exit 2; }
"$BIN/torvex_floor" save "$FILE" "$WORK/floor.json" > /dev/null
# The window offscreen, to its first paint (torvex_bench --open-window), beside check.
WINDOW="env QT_QPA_PLATFORM=offscreen $BIN/torvex_bench --open-window $FILE"
$WINDOW > "$WORK/window.txt"

time_pair() {  # NAME FLOOR-COMMAND COMMAND [hyperfine options]
  name=$1 floor=$2 command=$3
  shift 3
  hyperfine -N --style none --warmup 1 --runs "$RUNS" --export-json "$WORK/results/$name.json" "$@" \
    --command-name floor "$floor" --command-name "$name" "$command" > /dev/null
}
time_pair check "$BIN/torvex_floor parse $FILE" "$STDEDIT check $FILE"
time_pair tree "$BIN/torvex_floor parse $FILE" "$STDEDIT tree $FILE"
time_pair save "$BIN/torvex_floor save $FILE $WORK/floor.json" \
  "$STDEDIT run $FILE $WORK/edit.txt --save $WORK/out.json"
time_pair sorted "$STDEDIT check $WORK/compact.json" "$STDEDIT check $WORK/sorted.json"
time_pair convert "$BIN/torvex_floor save $FILE $WORK/floor.json" \
  "$STDEDIT convert $FILE --length in --save $WORK/out.json"
time_pair import "$BIN/torvex_floor import $SECTION_FILE $CSV $WORK/floor.json" \
  "$STDEDIT import $SECTION_FILE CounterBoredHoleValues $CSV --mode replace --save $WORK/out.json"
time_pair diff "$BIN/torvex_floor parse $FILE $WORK/edited.json" \
  "$STDEDIT diff $FILE $WORK/edited.json" --ignore-failure
# The window's goals are set at 100,000 rows a section; below, its own start-up is the figure.
: > "$WORK/window-resident"
if [ "$ROWS" -ge 100000 ]; then
  time_pair window "$STDEDIT check $FILE" "$WINDOW"
  sed -n 's/.*resident \([0-9]*\) bytes.*/window|\1/p' "$WORK/window.txt" > "$WORK/window-resident"
  echo "file|$(wc -c < "$FILE")" >> "$WORK/window-resident"
fi

peak() {  # the peak resident size of a command, in bytes (each one ran well above; a diff exits 1)
  /usr/bin/time -f '%M' -o "$WORK/peak" "$@" > /dev/null || true
  echo $(( $(tail -n 1 "$WORK/peak") * 1024 ))
}
size() { wc -c < "$1"; }
peaks() {  # FILE SECTION-FILE CSV EDITED: each command's "label|bytes it reads|peak"
  echo "check|$(size "$1")|$(peak "$STDEDIT" check "$1")"
  echo "tree|$(size "$1")|$(peak "$STDEDIT" tree "$1")"
  echo "a session's load|$(size "$1")|$(peak "$STDEDIT" run "$1" "$WORK/empty.txt")"
  echo "run with one edit and --save|$(size "$1")|$(peak "$STDEDIT" run "$1" "$WORK/edit.txt" --save "$WORK/out.json")"
  echo "convert --save|$(size "$1")|$(peak "$STDEDIT" convert "$1" --length in --save "$WORK/out.json")"
  echo "import --save|$(( $(size "$2") + $(size "$3") ))|$(peak "$STDEDIT" import "$2" CounterBoredHoleValues "$3" --mode replace --save "$WORK/out.json")"
  echo "diff|$(( $(size "$1") + $(size "$4") ))|$(peak "$STDEDIT" diff "$1" "$4")"
}
peaks "$FILE" "$SECTION_FILE" "$CSV" "$WORK/edited.json" > "$WORK/peaks"
{
  echo "compact|$(size "$WORK/compact.json")|$(peak "$STDEDIT" check "$WORK/compact.json")"
  echo "sorted|$(size "$WORK/sorted.json")|$(peak "$STDEDIT" check "$WORK/sorted.json")"
} > "$WORK/reordered-peaks"
# What each command costs whatever the standard: the same on two rows a section. Memory is
# judged by what grows with the standard.
"$BIN/torvex_bench" --write-standard 2 "$WORK/tiny.json"
"$BIN/torvex_bench" --write-section 2 "$WORK/tiny-section.json" "$WORK/tiny.csv"
"$STDEDIT" run "$WORK/tiny.json" "$WORK/edit.txt" --save "$WORK/tiny-edited.json" > /dev/null
peaks "$WORK/tiny.json" "$WORK/tiny-section.json" "$WORK/tiny.csv" "$WORK/tiny-edited.json" \
  > "$WORK/tiny-peaks"

python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
passed = failed = 0

def line(ok, label, detail):
    global passed, failed
    print(("PASS " if ok else "FAIL ") + label + ": " + detail)
    passed += ok
    failed += not ok

for name, label, factor in [("check", "check", 3), ("tree", "tree > /dev/null", 3),
                            ("save", "run with one edit and --save", 2),
                            ("sorted", "check of the same content in sorted member order", 1.3),
                            ("convert", "convert --length in --save", 2),
                            ("import", "import --mode replace --save of one section", 2),
                            ("diff", "diff of the file and an edited copy", 2),
                            ("window", "the window to its first paint", 2)]:
    try:
        results = {r["command"]: r for r in json.load(open(f"{work}/results/{name}.json"))["results"]}
        t, f = results[name]["median"], results["floor"]["median"]
    except (OSError, KeyError, ValueError) as e:
        if name == "window" and not open(f"{work}/window-resident").read():
            print("the window: judged at 100,000 rows a section and more")
            continue
        line(False, f"{label} within {factor}x its floor", f"not measured ({e})")
        continue
    floor = {"sorted": "check of the editor's order", "window": "check"}.get(name, "its floor")
    line(t <= factor * f, f"{label} within {factor}x {floor}",
         f"{t:.3f} s vs {f:.3f} s (x{t / f:.2f})")
def peaks(name):
    rows = (row.rstrip("\n").split("|") for row in open(f"{work}/{name}"))
    return {label: (int(inputs), int(peak)) for label, inputs, peak in rows}

tiny = peaks("tiny-peaks")
for name, (inputs, peak) in peaks("peaks").items():
    base_inputs, base = tiny[name]
    grown = (peak - base) / (inputs - base_inputs)
    line(grown <= 2.5, f"peak resident of {name} within 2.5x what it reads",
         f"{peak / 2**20:.1f} MiB for {inputs / 2**20:.1f} MiB read, {base / 2**20:.1f} MiB for "
         f"two rows a section: x{grown:.2f} of what the rows add")
reordered = peaks("reordered-peaks")
(_, compact), (_, sorted_) = reordered["compact"], reordered["sorted"]
line(sorted_ <= 1.3 * compact, "peak of a check in sorted member order within 1.3x the editor's order",
     f"{sorted_ / 2**20:.1f} MiB vs {compact / 2**20:.1f} MiB (x{sorted_ / compact:.2f})")
window = dict(row.rstrip("\n").split("|") for row in open(f"{work}/window-resident"))
if not window:
    pass
elif "window" not in window:
    line(False, "resident of the window at its first paint within 3x the file", "not measured")
else:
    resident, size = int(window["window"]), int(window["file"])
    line(resident <= 3 * size, "resident of the window at its first paint within 3x the file",
         f"{resident / 2**20:.1f} MiB, x{resident / size:.2f} of {size / 2**20:.1f} MiB")
print(f"whole-process targets: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
PY
