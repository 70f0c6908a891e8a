#!/usr/bin/env bash
# setup_test.sh SOURCE: scripts/setup against fake dpkg-query, apt-get, sudo and id put first on
# PATH, so nothing is installed: what it installs, how, and what it says when it cannot.
set -uo pipefail
setup="$1/scripts/setup"
list="$1/scripts/debian-packages.txt"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
shift 2  # -W -f=FORMAT
rc=0
for p in "$@"; do
  if [[ " $FAKE_INSTALLED " == *" $p "* ]]; then echo "$p installed"; else echo "no $p" >&2; rc=1; fi
done
exit $rc
FAKE
cat >"$tmp/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "${FAKE_VIA:-}DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} apt-get $*" >>"$FAKE_LOG"
FAKE
cat >"$tmp/bin/sudo" <<'FAKE'
#!/usr/bin/env bash
[ "$FAKE_SUDO" = yes ] || exit 1
[ "$1" = -n ] && shift
[ "$1" = true ] && exit 0
FAKE_VIA="sudo " exec "$@"
FAKE
cat >"$tmp/bin/id" <<'FAKE'
#!/usr/bin/env bash
echo "$FAKE_UID"
FAKE
chmod +x "$tmp/bin"/*
all="$(sed -e 's/#.*//' -e '/^\[/d' "$list" | tr -s ' \n' ' ')"
without() {
  local out=" $all "
  for p in "$@"; do out="${out/ $p / }"; done
  echo "$out"
}

failures=0
# case NAME UID SUDO "INSTALLED" CODE "STDERR NEEDLE" "APT LOG" [GROUP...]
case_() {
  local name="$1" uid="$2" sudo="$3" installed="$4" code="$5" said="$6" log="$7"
  shift 7
  : >"$tmp/log"
  local err rc
  err="$(PATH="$tmp/bin:$PATH" FAKE_UID="$uid" FAKE_SUDO="$sudo" FAKE_INSTALLED="$installed" \
    FAKE_LOG="$tmp/log" bash "$setup" "$@" 2>&1 >/dev/null)"
  rc=$?
  local got
  got="$(cat "$tmp/log")"
  if [ "$rc" != "$code" ] || [ "$got" != "$log" ] || ! grep -qF -- "$said" <<<"$err" ||
    { [ -z "$said" ] && [ -n "$err" ]; }; then
    echo "FAIL: $name: exit $rc (want $code), said: $err" >&2
    echo "  apt-get log: ${got:-(none)}" >&2
    echo "  wanted:      ${log:-(none)}" >&2
    failures=$((failures + 1))
  fi
}
install_log() {
  printf '%sDEBIAN_FRONTEND=noninteractive apt-get update -qq\n' "$1"
  printf '%sDEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends %s' "$1" "$2"
}

case_ "nothing missing: silent" 1000 no "$all" 0 "" ""
case_ "root installs what is missing" 0 no "$(without libcli11-dev valgrind)" 0 \
  "libcli11-dev valgrind" "$(install_log "" "libcli11-dev valgrind")"
case_ "passwordless sudo installs" 1000 yes "$(without nlohmann-json3-dev)" 0 \
  "nlohmann-json3-dev" "$(install_log "sudo " nlohmann-json3-dev)"
case_ "no way to install: the one command, exit 2" 1000 no "$(without nlohmann-json3-dev libcli11-dev)" \
  2 "sudo apt-get install nlohmann-json3-dev libcli11-dev" ""
case_ "a group asks only for its packages" 0 no "$(without valgrind)" 0 "" "" build test
case_ "an unknown group is refused" 0 no "$all" 2 'no group "tests"' "" build tests

[ "$failures" = 0 ] || exit 1
echo "scripts/setup: every case as expected"
