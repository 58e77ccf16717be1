# The dialogs of the actions that need details, opened as a person does:
# choose the action in the status menu, press the extra button next to the
# action label; the main window is disabled until the dialog's OK closes it,
# and OK stores the dialog's fields in the settings file.

EXTRA_X=102   # the extra button "t" / "kp" / "w": 92, 1, 21 x 20
EXTRA_Y=11

# open_action_dialog CODE TITLE
open_action_dialog() {
  choose_action "$1"
  expect_ini Options/SelectedMode "$1"
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  require "the extra button of action $1 opens \"$2\"" wait_window "$2" 10 || return
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
}

# close_with_ok TITLE X Y: OK at client X, Y closes the dialog and gives the
# main window its input back.
close_with_ok() {
  click_at "$1" "$2" "$3"
  check "OK closes \"$1\"" wait_window_gone "$1" 10
  check "the main window is enabled again" wait_state "$E2E_MAIN" enabled 1 5
}

task_editor() {
  start_main || return
  open_action_dialog 7 "Task editor" || return
  screenshot task "Task editor"
  close_with_ok "Task editor" 202 9   # ok: 183, 1, 38 x 16
  expect_ini Options/ProgPath cmd.exe
  expect_ini Options/ProgParam ""
}
e2e_case task_editor "action 7: \"t\" opens the task editor; ok stores program and parameters"

process_chooser() {
  start_main || return
  open_action_dialog 8 KP || return
  screenshot kp KP
  close_with_ok KP 302 374   # ok: 261, 364, 67 x 21 in the frame at 8, 0
  check "OK stores the chosen process" ini_value Options/LastKillProcc >/dev/null
}
e2e_case process_chooser "action 8: \"kp\" opens the process chooser"

wake_on_lan() {
  local mac=01:23:45:67:89:AB
  start_main || return
  open_action_dialog 10 WOL || return
  click_at WOL 68 34   # MAC field: 8, 24, 121 x 21
  key End shift+Home
  type_text "$mac"
  sleep 0.3
  screenshot wol WOL
  close_with_ok WOL 67 151   # OK: 7, 141, 121 x 20
  expect_ini Options/WOLMAC "$mac"
  expect_ini "Options/WOLIP " 192.168.7.255
}
e2e_case wake_on_lan "action 10: \"w\" opens the wake-on-LAN dialog; OK stores MAC and host"
