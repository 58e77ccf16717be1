# The button "Start timer in 1 minutes" lies below the visible client area:
# only the keyboard reaches it. Tab until it has the focus, press space, and
# the alarm clock dialog opens with the main window disabled.

HIDDEN_BUTTON="Start timer in 1 minutes"
ALARM_DIALOG="alarm clock"   # "Alarm Clock" once the language is applied

# focus_now: FOCUS becomes the handle, class and text of the main window's
# focused control (the three time boxes read alike: the handle tells them
# apart).
FOCUS=
focus_now() { FOCUS=$(helper focusid "$E2E_MAIN") && [ -n "$FOCUS" ]; }
# focus_moved: the focus has left the control FOCUS held.
focus_moved() { local was=$FOCUS; focus_now && [ "$FOCUS" != "$was" ]; }

# tab_to TEXT: Tab, each time waiting until the focus has moved on, until the
# control TEXT has it, in at most 25 steps.
tab_to() {
  local i
  wait_for 5 focus_now || return
  for ((i = 0; i < 25; i++)); do
    [ "$(cut -f3- <<<"$FOCUS")" = "$1" ] && return 0
    key Tab
    wait_for 5 focus_moved || return
  done
  return 1
}

alarm_by_keyboard() {
  start_main
  click_at "$E2E_MAIN" 80 70   # the time frame below the boxes: activates, does nothing
  require "Tab reaches \"$HIDDEN_BUTTON\"" tab_to "$HIDDEN_BUTTON"
  key space
  require "space on it opens the alarm clock dialog" wait_window "$ALARM_DIALOG" 10
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot alarm "$ALARM_DIALOG"
}
e2e_case alarm_by_keyboard "Tab to the hidden button and space open the alarm clock dialog"
