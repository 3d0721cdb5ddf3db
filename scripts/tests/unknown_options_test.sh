#!/usr/bin/env bash
# Each script refuses an option it does not know with status 2 and a hint,
# before it installs, configures or builds anything: cmake, apt-get and
# sudo are stand-ins here that note their call, and the build folders must
# not appear. An option of App's that scripts/run passes on, and a ctest
# option with its value, get past the check.
#
#   unknown_options_test.sh <project folder> <work folder>
set -euo pipefail
top=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
for program in cmake apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/called"\nexit 1\n' "$program" "$work" > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done
export PATH=$work/bin:$PATH
export KALDER_BUILD=$work/release KALDER_RUN_DIR=$work/run KALDER_TEST_BUILD=$work/test
export KALDER_BENCH_BUILD=$work/bench KALDER_STABLE_ROOT=$work/stable
failed=0

# expect <status> <text> <script> <arguments...>: the script ends with the
# status and says the text on its standard error.
expect() {
  local status=$1 text=$2 rc=0
  shift 2
  "$top/scripts/$1" "${@:2}" > "$work/out" 2> "$work/err" < /dev/null || rc=$?
  if [ "$rc" != "$status" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$work/err"; }; then
    echo "FAIL: scripts/$* ended with $rc (not $status) saying:" >&2
    cat "$work/out" "$work/err" >&2
    failed=1
  fi
}
expect 2 "scripts/run: unknown option --bogus" run --bogus
expect 2 "unknown option -evrbindx=1.2.3.4" run --app-only -cannet 2 -evrbindx=1.2.3.4
expect 2 "unknown option --app-only" run -cannet : 2 --app-only
expect 2 "scripts/test: unknown argument --bogus" test --asan -R Crc --bogus
expect 2 "unknown argument Crc" test -j6 Crc
expect 2 "scripts/bench: unknown option --bogus" bench --benchmark_filter=Crc --bogus
expect 2 "scripts/include-loops: unknown option --bogus" include-loops -v --bogus
for script in run test bench include-loops; do
  expect 2 "Try 'scripts/$script --help'" "$script" --bogus
done
if [ -e "$work/called" ] || [ -e "$work/release" ] || [ -e "$work/run" ] || [ -e "$work/test" ] ||
   [ -e "$work/bench" ]; then
  echo "FAIL: something was installed, configured or made before the refusal:" >&2
  cat "$work/called" 2> /dev/null >&2 || true
  ls "$work" >&2
  failed=1
fi

# Good options pass the check: App's with their values (scripts/run stops
# at the build, here the missing App of KALDER_NO_BUILD=1), ctest's
# (scripts/test stops at the stand-in cmake).
KALDER_NO_BUILD=1 expect 2 "no App built in $work/release/bin" run -cannet 2 -evrbind=127.0.0.1 -cannet:1 0
expect 1 "" test --asan -R Crc -j 6 --output-on-failure --repeat until-fail:2 -E 'a|b'
grep -q "^cmake " "$work/called" || { echo "FAIL: scripts/test refused good ctest options" >&2; failed=1; }
exit "$failed"
