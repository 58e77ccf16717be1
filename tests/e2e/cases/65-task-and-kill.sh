# The task action and the kill action, set up in their dialogs as a person
# does and performed for real when a countdown of 00:00:02 runs out.

KP=KP
TASK="Task editor"
NOTEPAD="Untitled - Notepad"

start_in_prefix() {
  "$MV_WINE" "$1" >/dev/null 2>&1 &
  mv_track_pid $!
}

# running NAME: how many processes of that executable run in the prefix.
running() { prefix_processes | awk -v n="$1" 'tolower($2) == n' | wc -l; }

# wait_running NAME COUNT [SECONDS]
running_is() { [ "$(running "$1")" -eq "$2" ]; }
wait_running() { wait_for "${3:-$E2E_TIMEOUT}" running_is "$1" "$2"; }

open_chooser() {
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  wait_window "$KP" 10 && sleep 0.5
}

chooser_entries() { helper items "$KP"; }
# entries_named NAME: how many entries of the chooser read NAME.
entries_named() { chooser_entries | grep -cxF "$1"; }

# click_entry TEXT: clicks the first entry of the chooser's list with that
# text (rows of 13 pixels inside the list's 2-pixel frame).
click_entry() {
  local at index
  index=$(chooser_entries | grep -nxF "$1" | head -n1 | cut -d: -f1)
  at=$(helper children "$KP" | awk -F '\t' '$1 == "ListBox"' | cut -f3 | tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$index" ] && [ -n "$at" ] || return 1
  click_at "$KP" $(awk -F, -v i="$index" '{ print $1 + 20, $2 + 2 + (i - 1) * 13 + 6 }' <<<"$at")
}

kill_process() {
  start_in_prefix notepad.exe
  start_in_prefix notepad.exe
  require "two notepads run" wait_running notepad.exe 2
  start_main
  require "action 8 is chosen in the status menu" choose_action 8
  require "\"kp\" opens the chooser" open_chooser
  check "the chooser lists both notepads" wait_for 5 output_is 2 entries_named notepad.exe
  check "and the program itself" wait_for 5 output_is 1 entries_named Morvane.exe
  require "a click chooses notepad.exe" click_entry notepad.exe
  sleep 0.3
  screenshot kp-entries "$KP"
  click_control "$KP" Button "ок"
  require "OK closes the chooser" wait_window_gone "$KP" 10
  expect_ini Options/LastKillProcc notepad.exe
  wait_state "$E2E_MAIN" enabled 1 5
  start_countdown_of_two_seconds
  check "both notepads are gone about 2 s later" wait_running notepad.exe 0 10
  check "and Morvane still runs" program_running

  require "the program ends at a close request" close_program
  start_in_prefix notepad.exe
  require "a notepad runs again" wait_running notepad.exe 1
  start_main
  require "after a restart \"kp\" opens the chooser" open_chooser
  screenshot kp-after-restart "$KP"
  click_control "$KP" Button "ок"
  wait_window_gone "$KP" 10
  wait_state "$E2E_MAIN" enabled 1 5
  start_countdown_of_two_seconds
  check "the name loaded at the start ends the notepad" wait_running notepad.exe 0 10
}
e2e_case kill_process "action 8: notepad.exe chosen in the chooser ends both notepads, and again after a restart"

chooser_refresh() {
  start_in_prefix notepad.exe
  require "a notepad runs" wait_running notepad.exe 1
  start_main
  require "action 8 is chosen in the status menu" choose_action 8
  require "\"kp\" opens the chooser" open_chooser
  check "it lists notepad.exe" wait_for 5 output_is 1 entries_named notepad.exe
  check "and no clock.exe" wait_for 5 output_is 0 entries_named clock.exe
  helper close "$NOTEPAD" >/dev/null
  require "the notepad ends" wait_running notepad.exe 0
  start_in_prefix clock.exe
  require "the clock runs" wait_running clock.exe 1
  click_control "$KP" Button Refresh
  check "Refresh lists clock.exe" wait_for 5 output_is 1 entries_named clock.exe
  check "and drops notepad.exe" wait_for 5 output_is 0 entries_named notepad.exe
}
e2e_case chooser_refresh "Refresh in the chooser drops an ended program and lists a new one"

# The test program lies at a path with blanks; it writes the parameters it
# was started with into args.txt beside itself (under another name first,
# so that args.txt, once there, is complete).
TASK_DIR='C:\Program Files\Morvane Test'
TASK_PROGRAM="$TASK_DIR"'\write args.exe'
TASK_PARAMS='-x "a b" '"'c'"' d"e'

install_task_program() {
  local dir=$WINEPREFIX/drive_c/Program\ Files/Morvane\ Test
  mkdir -p "$dir" && cp "$E2E_BUILD/write_args.exe" "$dir/write args.exe"
}
# task_output: what args.txt holds, final once it is there (it is written
# once, whole).
task_output() { cat "$WINEPREFIX/drive_c/Program Files/Morvane Test/args.txt" 2>/dev/null; }

wait_task_output() { wait_for 10 test -f "$WINEPREFIX/drive_c/Program Files/Morvane Test/args.txt"; }

open_task_editor() {
  start_main
  require "action 7 is chosen in the status menu" choose_action 7
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  wait_window "$TASK" 10 && sleep 0.5
}

# Runs the task: OK in the editor, then a countdown of 00:00:02.
run_task() {
  click_at "$TASK" 202 9   # "ok": 183, 1, 38 x 16
  require "OK closes the editor" wait_window_gone "$TASK" 10
  wait_state "$E2E_MAIN" enabled 1 5
  start_countdown_of_two_seconds
  check "the task starts the program about 2 s later" wait_task_output
}

task_by_typing() {
  require "the test program is in place" install_task_program
  require "\"t\" opens the task editor" open_task_editor
  click_at "$TASK" 100 30   # the program field: 4, 20, 189 x 21
  key End shift+Home
  type_text "$TASK_PROGRAM"
  key Tab   # to the parameters field
  type_text "$TASK_PARAMS"
  check "the program field holds the typed path" wait_for 5 has_control "$TASK" Edit "$TASK_PROGRAM"
  check "Tab leads to the parameters field" wait_for 5 has_control "$TASK" Edit "$TASK_PARAMS"
  screenshot task-filled "$TASK"
  run_task
  expect_equal "the program received the parameters exactly as typed" "$TASK_PARAMS" "$(task_output)"
  expect_ini Options/ProgPath "$TASK_PROGRAM"
  expect_ini Options/ProgParam "$TASK_PARAMS"
}
e2e_case task_by_typing "action 7: a program at a path with blanks, typed with its parameters, starts with them exactly"

task_by_browsing() {
  require "the test program is in place" install_task_program
  require "\"t\" opens the task editor" open_task_editor
  click_at "$TASK" 208 30   # "...": 197, 20, 23 x 21
  require "\"...\" opens the open-file dialog" wait_window Open 10
  sleep 0.5
  type_text "$TASK_PROGRAM"
  key Return
  require "the dialog closes" wait_window_gone Open 10
  check "the chosen file's full path is the program" wait_for 5 has_control "$TASK" Edit "$TASK_PROGRAM"
  run_task
  expect_equal "the program received no parameters" "" "$(task_output)"
  expect_ini Options/ProgPath "$TASK_PROGRAM"
}
e2e_case task_by_browsing "action 7: a program chosen in the open-file dialog is stored with its full path and started"
