#!/usr/bin/env bash
# Runs the end-to-end cases against build/win64/Morvane.exe (E2E_BUILD to
# change it) on a virtual display of its own, and prints
# "e2e: N passed, M failed, K skipped". Exit status 1 when a case failed,
# and in CI (CI=true) also when a case was skipped: there every case must run.
#
#   tests/e2e/run.sh [CASE...]        CASE: a case name, or part of one, or
#                                     the name of a file of cases (97-faults)
#   tests/e2e/run.sh --gallery DIR    only the README's pictures (gallery.sh),
#                                     into DIR; scripts/screenshots runs it
#
# MORVANE_WINDOWS=win7 (or win10, or any version winecfg /v takes) makes the
# Wine prefix of every case report that Windows version; without it, the
# cases run with the template prefix's (Wine's default: Windows 7).
#
# Screenshots land in build/screenshots/. The programs are built by
# scripts/test (targets Morvane and show_window); this script builds nothing.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
gallery=
if [ "${1:-}" = --gallery ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 --gallery DIR"; exit 1; }
  E2E_SCREENSHOTS=$2
  gallery=1
  shift 2
fi
source "$HERE/../../scripts/lib.sh"
source "$HERE/harness.sh"
for f in "$HERE"/cases/*.sh; do source "$f"; done
if [ -n "$gallery" ]; then
  # The cases' helpers stay; their cases give way to the gallery's.
  E2E_CASES=() E2E_DESCRIPTIONS=() E2E_NEEDS=() E2E_FILES=()
  source "$HERE/gallery.sh"
fi

mv_install_cleanup
for exe in Morvane.exe show_window.exe; do
  [ -f "$E2E_BUILD/$exe" ] || { echo "e2e: $E2E_BUILD/$exe is missing; build it first"; exit 1; }
done
mkdir -p "$E2E_SCREENSHOTS"
mv_start_display
# Named by the display, which no other run on this machine holds: two runs
# at once keep to their own prefixes.
E2E_PREFIX=$MV_BUILD/wine-runs/e2e-${DISPLAY#:}
# Before any case's wineserver, so that every case's programs play sound on it.
mv_start_sound
mv_create_prefix "$MV_TEMPLATE_PREFIX"
if [ -n "${MORVANE_WINDOWS:-}" ]; then
  # A template of its own for the version, set once; each case copies it.
  versioned=$MV_BUILD/wineprefix-e2e-$MORVANE_WINDOWS
  mv_copy_prefix "$versioned"
  (mv_use_prefix "$versioned" && "$MV_WINE" winecfg /v "$MORVANE_WINDOWS" && "$MV_WINESERVER" -w) ||
    { echo "e2e: winecfg /v $MORVANE_WINDOWS failed"; exit 1; }
  MV_TEMPLATE_PREFIX=$versioned
fi
echo "e2e: the prefix reports $( (mv_use_prefix "$MV_TEMPLATE_PREFIX" && "$MV_WINE" cmd /c ver && "$MV_WINESERVER" -w) 2>/dev/null | tr -d '\r' | grep -m1 .)"

# selected NAME FILE [PATTERN...]
selected() {
  local pattern
  [ $# -eq 2 ] && return 0
  for pattern in "${@:3}"; do [[ $1 == *"$pattern"* || $2 == "$pattern" ]] && return 0; done
  return 1
}

for i in "${!E2E_CASES[@]}"; do
  selected "${E2E_CASES[$i]}" "${E2E_FILES[$i]}" "$@" || continue
  e2e_run_case "${E2E_CASES[$i]}" "${E2E_DESCRIPTIONS[$i]}" "${E2E_NEEDS[$i]}"
done

rm -rf "$E2E_PREFIX"
echo "e2e: $E2E_PASSED passed, $E2E_FAILED failed, $E2E_SKIPPED skipped"
if [ "${CI:-}" = true ] && [ "$E2E_SKIPPED" -gt 0 ]; then
  echo "e2e: skipped cases fail a run in CI (CI=true)"
  exit 1
fi
[ "$E2E_FAILED" -eq 0 ]
