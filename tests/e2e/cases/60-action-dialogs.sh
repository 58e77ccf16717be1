# The dialogs of the actions that need details, opened as a person does:
# choose the action in the status menu, press the extra button next to the
# action label; the dialog shows and the main window takes no input while it
# is open. (What the dialogs' buttons do is checked with their own cases.)

EXTRA_X=102   # the extra button "t" / "kp" / "w": 92, 1, 21 x 20
EXTRA_Y=11

# open_action_dialog CODE TITLE: action CODE chosen in the status menu, and
# the dialog its extra button opens; the case stops when either fails.
open_action_dialog() {
  require "action $1 is chosen in the status menu" choose_action "$1" || return
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  require "the extra button of action $1 opens \"$2\"" wait_window "$2" 10
}

# action_dialog CODE TITLE SCREENSHOT
action_dialog() {
  start_main || return
  open_action_dialog "$1" "$2" || return
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot "$3" "$2"
}

task_editor() { action_dialog 7 "Task editor" task; }
e2e_case task_editor "action 7: \"t\" opens the task editor with the main window disabled"

process_chooser() { action_dialog 8 KP kp; }
e2e_case process_chooser "action 8: \"kp\" opens the process chooser with the main window disabled"

wake_on_lan() { action_dialog 10 WOL wol; }
e2e_case wake_on_lan "action 10: \"w\" opens the wake-on-LAN dialog with the main window disabled"
