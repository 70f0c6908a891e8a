#!/usr/bin/env bash
# package_test.sh BUILD SOURCE: makes the Debian package of BUILD with cpack, checks its declared
# dependencies and contents, and runs the programs unpacked from it (not installed: no root).
set -uo pipefail
build="$1" source="$2"
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps is missing (dpkg-dev)"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The programs' English texts are checked, whatever the user's language.
unset ORK_LANGUAGE LANGUAGE LC_ALL LC_MESSAGES
export LANG=C
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; exit 1; }
deb="$(ls "$tmp"/pkg/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for d in libc6 libstdc++6 libedit2; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends has no $d: $depends"
done
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/stdedit ./usr/lib/libTorvexUI.so ./usr/lib/libork_host.so \
         ./usr/share/torvex/catalogs/ORKPrtCounterBoredHoleValuePanelFormat.msg \
         ./usr/share/torvex/catalogs/de/ORKPrtCounterBoredHoleValuePanelFormat.msg \
         ./usr/share/man/man1/stdedit.1 ./usr/share/bash-completion/completions/stdedit; do
  grep -qF " $f" <<<"$contents" || fail "the package has no $f"
done
if grep -qF ./usr/bin/stdedit-gui <<<"$contents"; then
  grep -q "libqt6widgets6" <<<"$depends" || fail "the window is packed but Depends has no Qt: $depends"
fi

dpkg-deb -x "$deb" "$tmp/root"
if found="$(grep -rlaF -- "$source" "$tmp/root")"; then fail "paths of $source packed in: $found"; fi
cd "$tmp" || exit 1
out="$(env -u ORK_RESOURCE_PATH "$tmp/root/usr/bin/stdedit" tree 2>&1)" || fail "stdedit tree: $out"
grep -q ORKStd_CounterBoredHoleFormat <<<"$out" || fail "stdedit tree printed: $out"
out="$(env -u ORK_RESOURCE_PATH "$tmp/root/usr/bin/stdedit" show CounterBoredHoleValues/M3 2>&1)" ||
  fail "stdedit show: $out"
grep -q "Counterbore diameter" <<<"$out" || fail "stdedit show printed: $out"

[ "$failures" = 0 ] || exit 1
echo "$(basename "$deb"): Depends: $depends"
