# Resume notification: WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC (18)
# shows the alarm ring window; PBT_APMRESUMESUSPEND (7) does not. Wine never
# sends it by itself, so the helper posts it to the main window.

RING="Alarm Clock@194x69"   # the ring window: its title once the language is applied, its client size

power_resume() {
  start_main || return
  helper power "$E2E_MAIN" 7
  sleep 1
  check "PBT_APMRESUMESUSPEND shows nothing" test -z "$(find_window "${RING%@*}")"
  helper power "$E2E_MAIN" 18
  require "PBT_APMRESUMEAUTOMATIC shows the ring window" wait_state "$RING" visible 1 5 || return
  check "the main window is disabled while it rings" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot ring "${RING%@*}"
}
e2e_case power_resume "resume notification shows the alarm ring window"
