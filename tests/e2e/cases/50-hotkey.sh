# WM_HOTKEY: identifier 1 (Win+Alt+F12) brings a minimized program back and
# to the front; any other identifier changes nothing.

hotkey() {
  start_main || return
  local before after
  before=$(helper state "$E2E_MAIN")
  helper hotkey "$E2E_MAIN" 2
  sleep 1
  after=$(helper state "$E2E_MAIN")
  expect_equal "WM_HOTKEY with identifier 2 changes nothing" "$before" "$after"
  click_at "$E2E_MAIN" 124 9   # minimize: 116, 1, 17 x 17
  require "the minimize button takes the main window off the screen" \
    wait_window_gone "$E2E_MAIN" 10 || return
  helper hotkey "$E2E_MAIN" 1
  check "WM_HOTKEY with identifier 1 shows it again" wait_window "$E2E_MAIN" 10
  check "the main window is shown" wait_state "$E2E_MAIN" visible 1 5
  check "and not minimized" wait_state "$E2E_MAIN" iconic 0 5
}
e2e_case hotkey "WM_HOTKEY 1 restores the minimized program; other identifiers do nothing"
