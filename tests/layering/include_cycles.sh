#!/usr/bin/env bash
# include_cycles.sh SOURCE-DIR
# Fails when includes run around a loop: between the folders of the product (the host's three
# among them), or between the units (a header and its source) of editor/ and gui/. Includes are
# flat names, so each is resolved to the one file of the product that has that name. tsort
# prints the loop it finds.
set -euo pipefail
cd "$1"
product=(host component registration holevalue holemanagement thickness editor gui)

# "including-file included-file" for every include of a product file by a product file.
edges() {
  find "${product[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort >"$work/files"
  while IFS= read -r f; do
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f" |
      while IFS= read -r name; do
        grep -m1 "/$name\$" "$work/files" | sed "s|^|$f |" || true
      done
  done <"$work/files"
}

# check WHAT: reads "from to" pairs, each a node, and fails on a loop among those that differ.
check() {
  local what=$1
  if ! awk '{ print $1, ($1 == $2 ? $1 : $2) }' | tsort >/dev/null 2>"$work/loop"; then
    echo "include loop between $what:" >&2
    sed 's/^tsort: //' "$work/loop" | grep -v 'input contains a loop' >&2
    return 1
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
edges >"$work/edges"
status=0
awk '{ a = $1; b = $2; sub(/\/[^\/]*$/, "", a); sub(/\/[^\/]*$/, "", b); print a, b }' \
  "$work/edges" | sort -u | check folders || status=1
grep -E '^(editor|gui)/' "$work/edges" |
  awk '{ a = $1; b = $2; sub(/\.[a-z]+$/, "", a); sub(/\.[a-z]+$/, "", b);
         if (b ~ /^(editor|gui)\//) print a, b }' | sort -u | check units || status=1
[ "$status" = 0 ] && echo "no include loop among $(wc -l <"$work/files") files"
exit $status
