# A time the lists do not hold begins nothing; the warning is a grace period
# that a start never cuts short, and it follows the action chosen meanwhile.
# Uses the notepad and warning helpers of 85-warning-and-command-line.sh.

# The text of the minutes box: the middle of its edit field (60,27 in the
# time frame at 4,19, 42 x 21, left of its arrow).
MINUTES_TEXT=(78 56)

# warning_names ACTION: the warning's line names the action, with any of the
# seconds a case here warns for.
warning_names() {
  local n
  for ((n = 15; n > 0; n--)); do
    helper text "$WARNING" 12 12 250 "$1 in $n s" >/dev/null && return 0
  done
  return 1
}

info_box_says() { grep -qF $'\t'"$1" <<<"$(helper messagebox)"; }

unlisted_minutes() {
  write_ini Options SelectedMode 8
  write_ini Options LastKillProcc "$NOTEPAD_EXE"
  start_notepad
  start_main
  local before
  before=$(md5sum <"$(ini_file)")
  click_at "$E2E_MAIN" "${MINUTES_TEXT[@]}"
  key End BackSpace BackSpace
  type_text 90
  require "the minutes box reads 90" wait_for 5 eval '[ "$(focused_text "$E2E_MAIN")" = 90 ]'
  start_button
  require "an information box shows" wait_window Information 10
  check "it asks for a value from the list" wait_for 3 info_box_says "Choose a value from the list."
  screenshot unlisted-minutes Information
  check "nothing is performed: the notepad lives on" holds 3 notepad_shown
  click_control Information Button OK
  require "OK closes the box" wait_window_gone Information 5
  check "the minutes box gets the focus" wait_for 5 eval '[ "$(focused_text "$E2E_MAIN")" = 90 ]'
  check "with its list open" wait_for 5 box_dropped 1 1
  key Escape
  check "nothing waits: the caption is idle" wait_window "$E2E_MAIN" 3
  check "still nothing performed" holds 2 notepad_shown
  expect_output "nothing is stored: the settings file is byte-identical" "$before" eval 'md5sum <"$(ini_file)"'
}
e2e_case unlisted_minutes "\"90\" typed into the minutes box and start: \"Choose a value from the list.\", nothing performed, started or stored"

# Warned of from the moment it becomes visible (seen from outside a moment
# after), the kill comes about five seconds after the start, not at once.
command_line_grace() {
  preferences_chosen
  write_ini Options LastKillProcc "$NOTEPAD_EXE"
  start_notepad
  start_with /action kill /in 0 /warn 5
  require "the warning shows at once" wait_window "$WARNING" 15
  local shown
  shown=$(now_ms)
  check "it names the kill" wait_for 3 warning_names "Kill process"
  check "the notepad lives while it counts" holds 2 notepad_shown
  check "the notepad ends after the warning" wait_for 8 notepads_are 0
  local after=$(($(now_ms) - shown))
  check "about 5 s after the warning showed (after $after ms)" test "$after" -ge 3000 -a "$after" -le 8000
  check "the warning goes with the action" wait_window_gone "$WARNING" 5
}
e2e_case command_line_grace "Morvane.exe /action kill /in 0 /warn 5 shows the warning and ends notepad only after it"

# Text chosen while the warning of a kill shows: the warning goes, and at the
# moment the text comes instead of the kill. The wait is for a time of day,
# under which the main window keeps its title.
warning_follows_action() {
  preferences_chosen
  write_ini Options LastKillProcc "$NOTEPAD_EXE"
  start_notepad
  start_with /action kill /at "$(date -d '+20 sec' +%H:%M:%S)" /warn 15
  require "main window shows" wait_window "$E2E_MAIN"
  require "the warning shows" wait_window "$WARNING" 15
  check "it names the kill" wait_for 3 warning_names "Kill process"
  require "the action Text is chosen in the status menu" choose_action 9
  check "the warning goes at once, before the moment" wait_window_gone "$WARNING" 2
  check "the text comes at the moment" wait_window Information 20
  check "and the notepad lives on" holds 2 notepad_shown
}
e2e_case warning_follows_action "Text chosen while the warning of a kill shows: the warning goes, the notepad lives"
