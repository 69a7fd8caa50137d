#!/bin/bash
# ./lab where it must stop before it builds anything: no display, packages
# that cannot be installed (no sudo, sudo refusing, apt failing, apt claiming
# success), the comma locale missing, an unknown command; its help against
# the commands it takes; and how ./lab test goes through its passes: each
# announced, a failed one noted while the others still run, the summary and
# the exit code, the pass as nobody when root, a private XDG_RUNTIME_DIR.
# Stand-ins for id, dpkg-query, sudo, apt-get, localedef, cmake, ctest,
# setpriv, chown and the fuzzers are the only ones on PATH besides a few
# plain tools, and lab runs from a copy in a folder of its own, so nothing is
# installed or built.
# Usage: lab_test.sh PATH_TO_LAB
set -uo pipefail
LAB=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILURES=0

mkdir -p "$WORK/tools" "$WORK/sudo" "$WORK/tree/build/tests" "$WORK/tree/build-fuzz"
cp "$LAB" "$WORK/tree/lab"
LAB=$WORK/tree/lab
for tool in bash cat cp dirname env grep mkdir mktemp nproc rm stat tail tr; do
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
# Records its arguments; fails (with make's code) where they hold STUB_CMAKE_FAIL.
cat >"$WORK/tools/cmake" <<'EOF'
#!/bin/bash
echo "cmake $*" >>"$STUB_LOG"
[ -z "$STUB_CMAKE_FAIL" ] || [[ "$*" != *"$STUB_CMAKE_FAIL"* ]] || exit 2
EOF
# Records its arguments, the locale and the runtime folder with its owner and
# mode; fails (with ctest's code) under the comma locale when STUB_CTEST_FAIL=comma.
cat >"$WORK/tools/ctest" <<'EOF'
#!/bin/bash
echo "ctest $* LC_ALL=${LC_ALL:-} runtime=$(stat -c '%a' "$XDG_RUNTIME_DIR")" >>"$STUB_LOG"
echo "$XDG_RUNTIME_DIR" >"$STUB_LOG.runtime"
[ "$STUB_CTEST_FAIL" != comma ] || [ -z "${LC_ALL:-}" ] || exit 8
EOF
for tool in setpriv chown; do
  printf '#!/bin/bash\necho "%s $*" >>"$STUB_LOG"\n' "$tool" >"$WORK/tools/$tool"
done
for target in text_to_float float_to_text problem_file; do
  printf '#!/bin/bash\necho "fuzz %s" >>"$STUB_LOG"\n' "$target" >"$WORK/tree/build-fuzz/${target}_fuzz"
done
: >"$WORK/tree/build/tests/problem_file_window_test"
chmod +x "$WORK/tools/"* "$WORK/sudo/sudo" "$WORK/tree/build-fuzz/"*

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
  env -i PATH="$path" HOME="$WORK" TMPDIR="$WORK" STUB_LOG="$WORK/log" STUB_UID=1000 \
    STUB_MISSING= STUB_APT=ok STUB_LOCALES= STUB_LOCALEDEF=ok STUB_CMAKE_FAIL= STUB_CTEST_FAIL= \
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
# What is missing is said before anything is tried.
said=$(grep -nxF "lab: ./lab run needs what this machine lacks: the packages pkg-config libgmp-dev" \
  "$WORK/stderr" | cut -d: -f1)
refused=$(grep -nxF "Sorry, user tester may not run sudo on this machine." "$WORK/stderr" | cut -d: -f1)
[ -n "$said" ] && [ -n "$refused" ] && [ "$said" -lt "$refused" ] ||
  fail "did not say what is missing before it tried"
expect_line "Sorry, user tester may not run sudo on this machine."
expect_line "lab: these packages are missing and could not be installed: pkg-config libgmp-dev"
expect_line "lab: install them with the following command, then run ./lab run again:"
expect_line "  sudo apt-get update && sudo apt-get install -y --no-install-recommends pkg-config libgmp-dev"
expect_log "sudo -n apt-get update -qq"

run_lab "root, apt fails" test STUB_UID=0 STUB_LOCALES=ru_RU.utf8 \
  "STUB_MISSING=qt6-base-dev libgtest-dev clang libclang-rt-dev" STUB_APT=fail
expect_code 4
expect_line "  apt-get update && apt-get install -y --no-install-recommends qt6-base-dev libgtest-dev clang libclang-rt-dev"
expect_line "lab: install them with the following command, then run ./lab test again:"
expect_log "apt-get update -qq"

run_lab "apt claims success" test STUB_MISSING=all STUB_SUDO=pass
expect_code 4
expect_log "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends"
grep -q "^apt-get install .* libgtest-dev .*clang libclang-rt-dev .*lintian$" "$WORK/log" ||
  fail "did not install the test packages"
expect_no_word libclang-rt-14-dev

grep -q "^apt-get install .* locales " "$WORK/log" || fail "did not install locales for the tests"

# Every root step in one command: the packages, then the locale they bring localedef for.
run_lab "packages and the locale missing, not root, no sudo" test "STUB_MISSING=locales clang"
expect_code 4
expect_line "lab: ./lab test needs what this machine lacks: the packages locales clang; the locale ru_RU.UTF-8"
expect_line "lab: install them and make it with the following command, then run ./lab test again:"
expect_line "  su -c 'apt-get update && apt-get install -y --no-install-recommends locales clang && localedef -i ru_RU -f UTF-8 ru_RU.UTF-8'"
[ ! -s "$WORK/log" ] || fail "tried without root"

run_lab "root, apt fails, the locale missing" test STUB_UID=0 STUB_MISSING=lintian STUB_APT=fail
expect_code 4
expect_line "  apt-get update && apt-get install -y --no-install-recommends lintian && localedef -i ru_RU -f UTF-8 ru_RU.UTF-8"
! grep -q "^localedef" "$WORK/log" || fail "made the locale before the packages were in"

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

# The passes of ./lab test on a machine that has all it needs.
ready=(STUB_LOCALES=ru_RU.utf8)

run_lab "every pass passes, not root" test "${ready[@]}"
expect_code 0
[ "$(grep -c "^lab: pass [0-9]*: " "$WORK/stdout")" -eq 5 ] || fail "did not announce five passes"
grep -qx "lab: all 5 passes passed" "$WORK/stdout" || fail "no line that all passed"
! grep -q "^setpriv" "$WORK/log" || fail "ran a pass as nobody without root"
[ "$(grep -c "^ctest .*runtime=700$" "$WORK/log")" -eq 3 ] ||
  fail "the tests did not run three times with a private XDG_RUNTIME_DIR"
[ ! -e "$(cat "$WORK/log.runtime")" ] || fail "left the runtime folder behind"
expect_no_word XDG_RUNTIME_DIR

run_lab "a failing pass, root" test STUB_UID=0 STUB_CTEST_FAIL=comma "${ready[@]}"
expect_code 1
comma_pass="the tests under LC_ALL=ru_RU.UTF-8, where the decimal separator is the comma"
expect_line "lab: pass 3 FAILED: $comma_pass"
expect_line "lab: 1 of 6 passes failed:"
expect_line "lab:   $comma_pass"
grep -q "^setpriv --reuid=65534 --regid=65534 --clear-groups env -i .* QT_QPA_PLATFORM=offscreen .*/problem_file_window_test" \
  "$WORK/log" || fail "did not run the tests that depend on the user as nobody"
grep -q "^ctest --test-dir build-asan" "$WORK/log" || fail "no sanitizer pass after the failed one"
grep -qx "fuzz problem_file" "$WORK/log" || fail "no fuzz pass after the failed one"

run_lab "a failed build" test STUB_UID=0 "STUB_CMAKE_FAIL=--build build -j" "${ready[@]}"
expect_code 1
expect_line "lab: 4 of 6 passes failed:"
expect_line "lab:   the tests, offscreen (not run: its build failed)"
! grep -q "^ctest --test-dir build " "$WORK/log" || fail "ran the tests of a failed build"
grep -q "^ctest --test-dir build-asan" "$WORK/log" || fail "no sanitizer pass after the failed build"

# Outside ./lab test too, a failed tool ends lab with 1, not with its own code.
run_lab "a failed build of the program" run QT_QPA_PLATFORM=offscreen "STUB_CMAKE_FAIL=--build build" \
  "${ready[@]}"
expect_code 1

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
