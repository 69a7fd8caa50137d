#!/bin/bash
# ./lab where it must stop before it builds anything: no display, packages
# that cannot be installed (no sudo, sudo refusing, apt failing, apt claiming
# success), an unknown command; and its help against the commands it takes.
# Stand-ins for id, dpkg-query, sudo and apt-get are the only ones on PATH
# besides a few plain tools, so nothing is installed or built.
# Usage: lab_test.sh PATH_TO_LAB
set -uo pipefail
LAB=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILURES=0

mkdir -p "$WORK/tools" "$WORK/sudo"
for tool in bash cat dirname env grep nproc tr; do
  ln -s "$(command -v "$tool")" "$WORK/tools/$tool"
done
cat >"$WORK/tools/id" <<'EOF'
#!/bin/bash
echo "$STUB_UID"
EOF
# Every package is installed except those in STUB_MISSING ("all": none is).
cat >"$WORK/tools/dpkg-query" <<'EOF'
#!/bin/bash
package=${!#}
if [ "$STUB_MISSING" = all ] || [[ " $STUB_MISSING " == *" $package "* ]]; then
  echo "unknown ok not-installed"
  exit 1
fi
echo "install ok installed"
EOF
# Records its arguments; STUB_APT=fail fails, anything else succeeds and installs nothing.
cat >"$WORK/tools/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$STUB_LOG"
[ "$STUB_APT" != fail ]
EOF
# Put on PATH only where the case has sudo; STUB_SUDO=refuse refuses as sudo does.
cat >"$WORK/sudo/sudo" <<'EOF'
#!/bin/bash
echo "sudo $*" >>"$STUB_LOG"
if [ "$STUB_SUDO" = refuse ]; then
  echo "Sorry, user tester may not run sudo on this machine." >&2
  exit 1
fi
while [[ $1 == -* ]]; do shift; done
exec "$@"
EOF
# The C library's locales: C and POSIX, and those named in STUB_LOCALES.
cat >"$WORK/tools/locale" <<'EOF'
#!/bin/bash
[ "$1" = -a ] || exit 1
printf '%s\n' C POSIX $STUB_LOCALES
EOF
# Records its arguments; STUB_LOCALEDEF=fail fails, anything else succeeds and makes nothing.
cat >"$WORK/tools/localedef" <<'EOF'
#!/bin/bash
echo "localedef $*" >>"$STUB_LOG"
[ "$STUB_LOCALEDEF" != fail ]
EOF
chmod +x "$WORK/tools/"* "$WORK/sudo/sudo"

fail() {
  echo "FAILED $CASE: $*"
  echo "--- stderr"
  cat "$WORK/stderr"
  echo "--- log"
  cat "$WORK/log"
  FAILURES=$((FAILURES + 1))
}

# run_lab CASE COMMAND [VAR=value...]: lab in an environment of only those
# variables, with no terminal; leaves its exit code in CODE.
run_lab() {
  CASE=$1
  local command=$2
  shift 2
  : >"$WORK/log"
  local path="$WORK/tools"
  [[ " $* " == *" STUB_SUDO="* ]] && path="$WORK/tools:$WORK/sudo"
  env -i PATH="$path" HOME="$WORK" STUB_LOG="$WORK/log" STUB_UID=1000 STUB_MISSING= STUB_APT=ok \
    STUB_LOCALES= STUB_LOCALEDEF=ok \
    "$@" "$LAB" "$command" </dev/null >"$WORK/stdout" 2>"$WORK/stderr"
  CODE=$?
}

expect_code() {
  [ "$CODE" -eq "$1" ] || fail "exit code $CODE, expected $1"
}

expect_line() {
  grep -qxF -- "$1" "$WORK/stderr" || fail "no line '$1'"
}

expect_no_word() {
  ! grep -qw -- "$1" "$WORK/stderr" || fail "names '$1'"
}

expect_log() {
  grep -qF -- "$1" "$WORK/log" || fail "no '$1' in the log"
}

run_lab "no display" run STUB_MISSING=all
expect_code 3
grep -q "^lab: no display" "$WORK/stderr" || fail "no message about the display"
[ ! -s "$WORK/log" ] || fail "tried to install before telling"

run_lab "platform set, not root, no sudo" run QT_QPA_PLATFORM=offscreen STUB_MISSING=all
expect_code 4
expect_line "lab: not running as root, and sudo is not installed"
grep -qx "  su -c 'apt-get update && apt-get install -y --no-install-recommends .*qt6-base-dev.*'" \
  "$WORK/stderr" || fail "no command to install as root through su"
grep -q "^lab: these packages are missing and could not be installed: .*qt6-base-dev" \
  "$WORK/stderr" || fail "does not name qt6-base-dev"
for package in libgtest-dev libbenchmark-dev libxcb1-dev glpk-utils poppler-utils clang libclang-rt-dev; do
  expect_no_word "$package"
done
[ ! -s "$WORK/log" ] || fail "ran apt-get or sudo"

run_lab "sudo refuses" run DISPLAY=:7 "STUB_MISSING=pkg-config libgmp-dev" STUB_SUDO=refuse
expect_code 4
expect_line "Sorry, user tester may not run sudo on this machine."
expect_line "lab: these packages are missing and could not be installed: pkg-config libgmp-dev"
expect_line "lab: install them with the following command, then run ./lab run again:"
expect_line "  sudo apt-get update && sudo apt-get install -y --no-install-recommends pkg-config libgmp-dev"
expect_log "sudo -n apt-get update -qq"

run_lab "root, apt fails" test STUB_UID=0 \
  "STUB_MISSING=qt6-base-dev libgtest-dev clang libclang-rt-dev" STUB_APT=fail
expect_code 4
expect_line "  apt-get update && apt-get install -y --no-install-recommends qt6-base-dev libgtest-dev clang libclang-rt-dev"
expect_line "lab: install them with the following command, then run ./lab test again:"
expect_log "apt-get update -qq"

run_lab "apt claims success" test STUB_MISSING=all STUB_SUDO=pass
expect_code 4
expect_log "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends"
grep -q "^apt-get install .* libgtest-dev .*clang libclang-rt-dev$" "$WORK/log" ||
  fail "did not install the test packages"
expect_no_word libclang-rt-14-dev

grep -q "^apt-get install .* locales " "$WORK/log" || fail "did not install locales for the tests"

run_lab "no comma locale, not root, no sudo" test STUB_LOCALEDEF=fail
expect_code 5
expect_line "lab: the locale ru_RU.UTF-8, under which the tests run a second time, is missing and could not be made"
expect_line "  su -c 'localedef -i ru_RU -f UTF-8 ru_RU.UTF-8'"
[ ! -s "$WORK/log" ] || fail "ran localedef without root"

run_lab "root, localedef claims success" test STUB_UID=0
expect_code 5
expect_log "localedef -i ru_RU -f UTF-8 ru_RU.UTF-8"
expect_line "  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8"

run_lab "sudo refuses to make the locale" test STUB_SUDO=refuse
expect_code 5
expect_log "sudo -n localedef -i ru_RU -f UTF-8 ru_RU.UTF-8"
expect_line "  sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8"

run_lab "unknown command" frobnicate
expect_code 2
expect_line "lab: unknown command 'frobnicate'"

run_lab "help" help
expect_code 0
commands=$(grep -oE '^  [a-z]+( \| [a-z-]+)*\) cmd_' "$LAB" | grep -oE '^  [a-z]+' | tr -d ' ')
[ -n "$commands" ] || fail "found no commands in lab"
listed=$(sed '/^Each command/q' "$WORK/stdout")
for command in $commands; do
  grep -qE "^  $command +[a-z]" <<<"$listed" || fail "help does not list '$command'"
done

if [ "$FAILURES" -gt 0 ]; then
  echo "$FAILURES failed"
  exit 1
fi
echo "lab: every refusal as expected"
