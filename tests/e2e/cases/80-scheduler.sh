# The scheduler, driven as a person would: the time boxes set through their
# drop-down lists, the start button, the countdown in the window's caption,
# and the action performed when it runs out.

COUNTING='^MV 1\.28 \(00:00:0[12]\)$'   # the caption while 2 s count down

counting_shown() { [ -n "$(mv_find_window "$COUNTING")" ]; }

# start_countdown_of_two_seconds: 00:00:02 into the boxes, then start.
start_countdown_of_two_seconds() {
  require "the boxes hold 00:00:02" set_time 00 00 02
  start_button
  require "the caption counts down: \"MV 1.28 (00:00:02)\"" wait_for 2 counting_shown
}

# Action 1, forced turn-off (the default action), ends the Wine session of
# the prefix, which stands for the computer here: every program of the
# prefix ends, the program itself and a notepad started before it.
countdown_turns_off() {
  "$MV_WINE" notepad.exe >/dev/null 2>&1 &
  require "notepad runs in the prefix" wait_window "Untitled - Notepad"
  start_main
  start_countdown_of_two_seconds
  mv_screenshot "$E2E_SCREENSHOTS/countdown.png" "$(mv_find_window "$COUNTING")"
  say "screenshot $E2E_SCREENSHOTS/countdown.png"
  if ! check "the turn-off ends every program of the prefix" wait_prefix_empty 15; then
    say "     still running: $(prefix_programs | paste -sd' ')"
    # Tells the program's part from Wine's.
    helper exitwindows 5 >/dev/null
    if wait_prefix_empty 10; then
      say "     ExitWindowsEx(5, 0) from the helper ends them: the program did not turn off"
    else
      say "     ExitWindowsEx(5, 0) from the helper does not end them either"
    fi
    return
  fi
  check "the program has ended" wait_program_exit 1
}
e2e_case countdown_turns_off "a countdown of 00:00:02 with action 1 turns off: every program of the prefix ends"

# Action 9 shows the text of the Options window in an information box when
# the countdown runs out; OK closes it and the window is idle again.
text_action() {
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  start_countdown_of_two_seconds
  require "the information box shows when the countdown ends" wait_window Information 10
  check "it holds the default text \"Doing nothing! :-)\"" \
    wait_for 5 has_control Information Static "Doing nothing! :-)"
  check "the caption is back to \"$E2E_MAIN\"" wait_window "$E2E_MAIN" 5
  check "the boxes are back to 00:00:00" wait_for 5 boxes_are 0,0,0
  sleep 0.3
  screenshot textbox Information
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
  check "the program goes on running" program_running
}
e2e_case text_action "action 9 after a countdown of 00:00:02 shows the Options text in an information box"

# While a countdown runs the program asks the system to stay awake with the
# display free to turn off, and stopping it gives that back. Wine keeps the
# state inside the process and answers every outside query with the same
# constant, so the program's requests are read from Wine's own report of
# each call (warn+ntdll): the flags of NtSetThreadExecutionState.
execution_states() {
  grep -o 'NtSetThreadExecutionState (0x[0-9a-f]*' "$E2E_WINE_LOG" | sed 's/.*(//' | paste -sd' '
}
countdown_stays_awake() {
  local E2E_WINE_LOG=$E2E_SCREENSHOTS/stays-awake-wine.log
  local main="*@171x94"   # whatever its caption shows
  WINEDEBUG=-all,warn+ntdll start_main
  check "nothing is asked before a countdown" holds 1 output_is "" execution_states
  require "the boxes hold 00:01:00" set_time 00 01 00
  start_button
  expect_output "the countdown asks to stay awake, the display free: ES_CONTINUOUS | ES_SYSTEM_REQUIRED" \
    0x80000001 execution_states
  require "its mode button reads \"cancel\"" wait_for 5 has_control "$main" Button cancel
  click_control "$main" Button cancel
  require "the caption is back to \"$E2E_MAIN\"" wait_window "$E2E_MAIN" 5
  expect_output "stopping it gives that back: ES_CONTINUOUS alone" "0x80000001 0x80000000" execution_states
  require "the program closes" close_program
  # Final: the program has ended.
  check "its close asks nothing more" output_is "0x80000001 0x80000000" execution_states
}
e2e_case countdown_stays_awake "a countdown keeps the computer awake, the display free; stopping it gives that back"
