#!/usr/bin/env bash
# includes_outside.sh SOURCE-DIR REGEX ROOM FOLDER...
# Fails, naming the files, when a header or source under the FOLDERs but outside ROOM includes a
# header whose name matches REGEX. For the libraries the compiler finds anyway (the system's
# include folder), whose room only the sources can keep.
set -euo pipefail
cd "$1"
regex=$2 room=$3
shift 3
found=$(grep -rlE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($regex)" \
          --include='*.h' --include='*.cpp' "$@" | grep -v "^$room/" || true)
if [ -n "$found" ]; then
  echo "only $room/ may include $regex; these do:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no file outside $room/ includes $regex"
