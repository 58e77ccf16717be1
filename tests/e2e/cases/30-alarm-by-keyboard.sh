# The button "Start timer in 1 minutes" lies below the visible client area:
# only the keyboard reaches it. Tab until it has the focus, press space, and
# the alarm clock dialog opens with the main window disabled.

HIDDEN_BUTTON="Start timer in 1 minutes"
ALARM_DIALOG="alarm clock"   # "Alarm Clock" once the language is applied

alarm_by_keyboard() {
  start_main
  click_at "$E2E_MAIN" 80 70   # the time frame below the boxes: activates, does nothing
  local i focused=
  for ((i = 0; i < 25; i++)); do
    focused=$(focused_text "$E2E_MAIN")
    [ "$focused" = "$HIDDEN_BUTTON" ] && break
    key Tab
    sleep 0.2
  done
  require "Tab reaches \"$HIDDEN_BUTTON\"" test "$focused" = "$HIDDEN_BUTTON"
  key space
  require "space on it opens the alarm clock dialog" wait_window "$ALARM_DIALOG" 10
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot alarm "$ALARM_DIALOG"
}
e2e_case alarm_by_keyboard "Tab to the hidden button and space open the alarm clock dialog"
