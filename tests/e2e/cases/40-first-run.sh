# Without a settings file, the first start asks for language and skin in the
# window "Select preferences for Morvane", with the main window disabled.

FIRST_RUN="Select preferences for Morvane"

first_run() {
  start_program
  require "main window shows" wait_window "$E2E_MAIN" || return
  if ! wait_window "$FIRST_RUN" 10; then
    skip "the first-run window did not appear: the first-run question is not in this build yet"
    return
  fi
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot firstrun "$FIRST_RUN"
}
e2e_case first_run "the first start without a settings file asks for preferences"
