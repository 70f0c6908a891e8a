#!/usr/bin/env bash
# install_test.sh BUILD SOURCE HAS_GUI: installs BUILD into a temporary prefix, moves the prefix,
# and runs the installed programs from another folder with no resource path set.
set -uo pipefail
build="$1" source="$2" has_gui="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect CODE NEEDLE... -- COMMAND...: the exit code, and each needle in stdout+stderr.
expect() {
  local code="$1" needles=()
  shift
  while [ "$1" != -- ]; do needles+=("$1") && shift; done
  shift
  local out rc
  out="$("$@" 2>&1)"
  rc=$?
  [ "$rc" = "$code" ] || fail "$* exited $rc, not $code: $out"
  for n in "${needles[@]}"; do
    grep -qF -- "$n" <<<"$out" || fail "$*: no \"$n\" in: $out"
  done
  if [ "$2" = show ] && grep -q '<[A-Za-z_]*>' <<<"$out"; then fail "$*: a raw key in: $out"; fi
}

cmake --install "$build" --prefix "$tmp/first" --strip >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; exit 1; }
mv "$tmp/first" "$tmp/moved"
prefix="$tmp/moved"
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere" || exit 1
unset ORK_RESOURCE_PATH DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM ORK_LANGUAGE LANGUAGE LC_ALL LC_MESSAGES
export LANG=C

for f in bin/stdedit lib/libTorvexUI.so lib/libork_host.so share/torvex/catalogs share/torvex/panels \
         share/torvex/catalogs/de/ORKPrtCounterBoredHoleValuePanelFormat.msg share/torvex/catalogs/de/StdEdit.msg \
         share/torvex/icons share/torvex/standards/metric.json \
         share/torvex/holes/metric_clearance_iso273.csv share/man/man1/stdedit.1 \
         share/man/de/man1/stdedit.1 share/torvex/icons/de/F_Hole20000Std00.svg \
         share/bash-completion/completions/stdedit; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
# Nothing installed knows where it was built.
for tree in "$source" "$build"; do
  if found="$(grep -rlaF -- "$tree" "$prefix")"; then fail "paths of $tree compiled into: $found"; fi
done

stdedit="$prefix/bin/stdedit"
expect 0 "Counterbore diameter" "Hole diameter" "3.4 mm" "6 mm" -- "$stdedit" show CounterBoredHoleValues/M3
expect 0 "Default wall thickness" "Inside of the faces" -- "$stdedit" show Shell
LANG=de_DE.UTF-8 expect 0 "Senkdurchmesser" "Bohrungsdurchmesser" "3.4 mm" -- "$stdedit" show CounterBoredHoleValues/M3
expect 0 "Aufruf: stdedit" "Exit-Codes" -- "$stdedit" --language de help
expect 0 "ORKStd_CounterBoredHoleFormat" -- "$stdedit" tree
expect 0 "module: $prefix/lib/libTorvexUI.so" "resources: $prefix/share/torvex" -- "$stdedit" --version

# The man page lists the script verbs, the units, the exit codes and the environment.
page="$(cat "$prefix/share/man/man1/stdedit.1")"
for n in "select NODE" "set CONTROL NUMBER [UNIT]" "Length: mm, cm, m, in, ft" "Exit codes" ORK_RESOURCE_PATH \
         QT_QPA_PLATFORM "an empty cell leaves the row's value as it was"; do
  grep -qF -- "$n" <<<"$page" || fail "the man page has no \"$n\""
done
# The German page keeps its umlauts and gives every command's options in German.
page_de="$(cat "$prefix/share/man/de/man1/stdedit.1")"
for n in "eine Schaltfläche oder ein Optionsfeld anklicken" \
         "die zusammengeführte Norm nach OUT schreiben" "der Name der Norm (Vorgabe: Shop)"; do
  grep -qF -- "$n" <<<"$page_de" || fail "the German man page has no \"$n\""
done

# Completion asks the installed program for its commands and options.
completion="$(PATH="$prefix/bin:$PATH" bash -c '
  source "$1"
  COMP_WORDS=(stdedit sh); COMP_CWORD=1; _stdedit; echo "${COMPREPLY[*]}"
  COMP_WORDS=(stdedit run --i); COMP_CWORD=2; _stdedit; echo "${COMPREPLY[*]}"' _ \
  "$prefix/share/bash-completion/completions/stdedit")"
[ "$completion" = $'show\n--in-place' ] || fail "completion gave: $completion"

if [ "$has_gui" = 1 ]; then
  expect 0 "[FILE...]" -- "$prefix/bin/stdedit-gui" --help
  expect 2 "no display" "QT_QPA_PLATFORM=offscreen" -- "$stdedit" gui
  rm "$prefix/bin/stdedit-gui"
fi
expect 2 "the window was not built" "qt6-base-dev" -- "$stdedit" gui

# Without its resource folder the program says where it looked.
mv "$prefix/share/torvex" "$tmp/resources"
expect 2 "$prefix/share/torvex does not exist" ORK_RESOURCE_PATH -- "$stdedit" show CounterBoredHoleValues/M3
ORK_RESOURCE_PATH="$tmp/resources" expect 0 "Counterbore diameter" -- "$stdedit" show CounterBoredHoleValues/M3

[ "$failures" = 0 ] || exit 1
echo "the moved prefix runs from $tmp/elsewhere"
