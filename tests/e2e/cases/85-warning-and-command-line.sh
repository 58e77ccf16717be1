# The warning before an action that ends programs, answered (or not) as a
# person would, and the command line that starts a wait without a click.

WARNING=Morvane   # the warning's title; the main window's is "Morvane 1.28 "
NOTEPAD_EXE=notepad.exe

notepads() { prefix_processes | awk 'tolower($2) == "notepad.exe"' | wc -l; }
notepads_are() { [ "$(notepads)" -eq "$1" ]; }
# Cheaper to ask four times a second than the process list.
NOTEPAD_WINDOW="Untitled - Notepad"
notepad_shown() { window_shown "$NOTEPAD_WINDOW"; }

start_notepad() {
  "$MV_WINE" notepad.exe >/dev/null 2>&1 &
  mv_track_pid $!
  require "a notepad runs in the prefix" wait_for "$E2E_TIMEOUT" notepad_shown
}

# The kill action for notepad.exe, with a warning 6 s before.
warn_before_killing_notepad() {
  write_ini Tools WarnSeconds 6
  write_ini Options SelectedMode 8
  write_ini Options LastKillProcc "$NOTEPAD_EXE"
}

now_ms() { date +%s%3N; }

# The main window's caption while four or five minutes count down.
counting_minutes() { [ -n "$(mv_find_window '^MV 1\.28 \(00:0[45]:[0-9][0-9]\)$')" ]; }

# start_ten_seconds: 00:00:10 into the boxes, then start; the warning shows
# four seconds later (seen from outside a moment after: 3.5 to 6 s).
start_ten_seconds() {
  require "the boxes hold 00:00:10" set_time 00 00 10
  local started
  started=$(now_ms)
  start_button
  require "the warning shows" wait_window "$WARNING" 6
  local after=$(($(now_ms) - started))
  check "about 4 s after the start (after $after ms)" test "$after" -ge 3500 -a "$after" -le 6000
}

# The warning's line, "Kill process in N s", drawn where its label lies.
warning_reads() {
  local n
  for n in 6 5 4 3 2 1; do
    helper text "$WARNING" 12 12 250 "$1 in $n s" >/dev/null && return 0
  done
  return 1
}

warning_postpone() {
  warn_before_killing_notepad
  start_notepad
  start_main
  start_ten_seconds
  check "it names the action and the seconds left" wait_for 2 warning_reads "Kill process"
  screenshot warning "$WARNING"
  click_control "$WARNING" Button "+5 min"
  check "+5 min hides it" wait_window_gone "$WARNING" 5
  check "the caption counts the five minutes more" wait_for 3 counting_minutes
  check "the notepad lives past the first due moment" holds 7 notepad_shown
  check "its process too" wait_for 5 notepads_are 1

  # The caption changes every second, so the wait is stopped from outside.
  prefix_wine "$E2E_BUILD/Morvane.exe" /cancel </dev/null >/dev/null 2>&1
  require "a /cancel stops the postponed wait" wait_window "$E2E_MAIN" 5
  start_ten_seconds
  check "nobody answers: the notepad ends on time" wait_for 8 notepads_are 0
  check "the warning goes with the action" wait_window_gone "$WARNING" 5
  check "the program goes on" program_running
}
e2e_case warning_postpone "WarnSeconds=6: a click on \"+5 min\" keeps notepad alive past the moment; unanswered, the kill comes on time"

warning_escape() {
  warn_before_killing_notepad
  write_ini Options Languadge 2
  start_notepad
  start_main
  start_ten_seconds
  check "the warning speaks Russian" wait_for 3 has_control "$WARNING" Button "Отмена"
  screenshot warning-russian "$WARNING"
  key Escape
  check "Escape closes it" wait_window_gone "$WARNING" 5
  check "and stops the wait: the caption is idle" wait_window "$E2E_MAIN" 5
  check "the notepad lives on" holds 7 notepad_shown
  check "its process too" wait_for 5 notepads_are 1
}
e2e_case warning_escape "Escape on the warning stops the wait, nothing is performed; the warning in Russian"

# start_with ARGS...: the program with a command line, as a shortcut starts it.
command_errors() { echo "$WINEPREFIX/morvane-stderr.txt"; }
start_with() {
  (cd "$E2E_BUILD" && prefix_wine "$E2E_BUILD/Morvane.exe" "$@") >"$(command_errors)" 2>&1 &
  E2E_PID=$!
  mv_track_pid "$E2E_PID"
}

command_line_kill() {
  preferences_chosen
  write_ini Options LastKillProcc "$NOTEPAD_EXE"
  start_notepad
  start_with /in 0:00:03 /action kill
  require "the countdown starts by itself" \
    wait_for 15 eval '[ -n "$(mv_find_window "^MV 1\.28 \(00:00:0[0-3]\)$")" ]' 
  check "the notepad ends about 3 s later, with no click" wait_for 8 notepads_are 0
  check "the choice of this run is not stored" holds 1 ini_lacks Options/SelectedMode
}
e2e_case command_line_kill "Morvane.exe /in 0:00:03 /action kill ends notepad with no click at all"

command_line_cancel() {
  preferences_chosen
  start_with -IN 5
  require "the countdown runs" wait_for 10 eval '[ -n "$(mv_find_window "^MV 1\.28 \(00:0[45]:[0-9][0-9]\)$")" ]'
  prefix_wine "$E2E_BUILD/Morvane.exe" /cancel </dev/null >/dev/null 2>&1
  expect_equal "/cancel from a second process exits 0: one copy was waiting" 0 $?
  check "the waiting copy is idle" wait_window "$E2E_MAIN" 5
  prefix_wine "$E2E_BUILD/Morvane.exe" /cancel </dev/null >/dev/null 2>&1
  expect_equal "a second /cancel exits 1: none was waiting" 1 $?
  check "the program goes on" program_running
}
e2e_case command_line_cancel "Morvane.exe /cancel stops a copy that waits (exit 0), and finds none the next time (exit 1)"

command_line_bad() {
  preferences_chosen
  local before box=
  before=$(md5sum <"$(ini_file)")
  start_with /in 25:99
  message_box_shown() { box=$(helper messagebox); }
  require "a message box shows" wait_for 10 message_box_shown
  check "it names the bad part" wait_for 5 message_box_holds 'Bad time "25:99" for /in.'
  check "and the standard error too" wait_for 5 grep -qF 'Bad time "25:99" for /in.' "$(command_errors)"
  check "no window of the program shows" holds 1 window_gone "$E2E_MAIN"
  screenshot bad-command-line "$WARNING"
  key Return
  require "the program ends" wait_for 10 eval '! program_running'
  wait "$E2E_PID"
  expect_equal "it exits with 2" 2 $?
  expect_equal "the settings file is byte-identical" "$before" "$(md5sum <"$(ini_file)")"
}
e2e_case command_line_bad "a bad command line exits 2 with its message, and the settings file stays byte-identical"

# The message box's width on the screen, from its window=L,T,R,B.
box_width() { window_state "$WARNING" window | awk -F, '{ print $3 - $1 }'; }

command_line_long_value() {
  preferences_chosen
  local value quoted box=
  value=$(printf '1%.0s' $(seq 1 10000))
  quoted="Bad time \"${value:0:60}…\" for /in."
  start_with /in "$value"
  message_box_shown() { box=$(helper messagebox); }
  require "a message box shows" wait_for 10 message_box_shown
  check "it quotes the first 60 characters of the value" wait_for 5 message_box_holds "$quoted"
  check "and so does the standard error" wait_for 5 grep -qF "$quoted" "$(command_errors)"
  local width=
  box_fits() { width=$(box_width) && [ -n "$width" ] && [ "$width" -le 1280 ]; }
  check "the box fits the screen" wait_for 5 box_fits
  say "     it is ${width:-how many} pixels wide"
  screenshot long-command-line-value "$WARNING"
  key Return
  require "the program ends" wait_for 10 eval '! program_running'
  wait "$E2E_PID"
  expect_equal "it exits with 2" 2 $?
}
e2e_case command_line_long_value "a bad value of 10,000 characters is quoted by its first 60 in a box that fits the screen"

# install_copy FOLDER: a copy of the program in C:\FOLDER of the prefix
# (FOLDER with backslashes); prints its Windows path.
install_copy() {
  local dir=$WINEPREFIX/drive_c/${1//\\//}
  mkdir -p "$dir" && cp "$E2E_BUILD/Morvane.exe" "$dir/" && chown -R --reference="$WINEPREFIX" "$dir" &&
    printf 'C:\\%s\\Morvane.exe' "$1"
}

# start_unquoted PATH [ARGS]: the copy at PATH, started by a command line
# that begins with its path unquoted, as a Run value of an older version or
# a launcher starts it.
start_unquoted() {
  (cd "$E2E_BUILD" && helper run "$1" "$1${2:+ $2}") >/dev/null 2>&1 &
  E2E_PID=$!
  mv_track_pid "$E2E_PID"
}

command_line_unquoted_path() {
  preferences_chosen
  local folder exe
  for folder in 'Program Files\Morvane' 'Program Files\Morvane Tools'; do
    exe=$(install_copy "$folder")
    require "a copy in C:\\$folder" test -n "$exe"
    start_unquoted "$exe"
    check "$exe, unquoted, shows its main window" wait_window "$E2E_MAIN"
    require "it closes" close_program
    start_unquoted "$exe" "-in 5"
    check "followed by -in 5, it counts down" wait_for 15 counting_minutes
    prefix_wine "$exe" /cancel </dev/null >/dev/null 2>&1
    require "it stops" wait_window "$E2E_MAIN" 5
    require "and closes" close_program
  done
}
e2e_case command_line_unquoted_path "the program in a folder with one blank, or two, started by its path unquoted shows its main window and reads the switches after it"

# A copy that hid itself by /hide and counts down; its main window keeps
# the caption of the countdown.
hidden_copy_counting() {
  helper list | grep -qE $'^MV 1\\.28 \\(00:[0-9]{2}:[0-9]{2}\\)\tMorvaneForm\tvisible=0'
}
hidden_copy_idle() { helper list | grep -qF $'Morvane 1.28 \tMorvaneForm\tvisible=0'; }

pid_running() { kill -0 "$1" 2>/dev/null; }

shown_copies() { helper list | grep -cF $'Morvane 1.28 \tMorvaneForm\tvisible=1'; }

# Hidden with no hot key, a copy shows its icon in the notification area
# (tray_icon, 89-tray.sh), which brings it back: it no longer ends when its
# wait stops.
command_line_hidden_without_hotkey() {
  mv_start_trayer
  write_ini Options HotKey 1
  start_main
  local holder=$E2E_PID hidden
  # The first copy holds the key; the second one asks for it for its run
  # only, and is refused.
  write_ini Options HotKey 0
  start_with /hide /in 10
  hidden=$E2E_PID
  require "a second copy counts down hidden" wait_for 15 hidden_copy_counting
  require "its icon docks in the notification area" wait_for 10 tray_icon_shown
  prefix_wine "$E2E_BUILD/Morvane.exe" /cancel </dev/null >/dev/null 2>&1
  expect_equal "/cancel exits 0: one copy was waiting" 0 $?
  check "the hidden copy stops, still hidden" wait_for 5 hidden_copy_idle
  check "and goes on, its icon there" holds 2 eval 'pid_running '"$hidden"' && tray_icon_shown'
  tray_click
  check "a click on its icon shows it" wait_for 10 output_is 2 shown_copies
  check "the copy that holds the hot key goes on" pid_running "$holder"
}
e2e_case command_line_hidden_without_hotkey "/hide while another copy holds Win+Alt+F12, then /cancel: the hidden copy stays, and its notification icon shows it"

command_line_hidden_with_hotkey() {
  preferences_chosen
  start_with /hide /in 10
  require "the copy counts down hidden" wait_for 15 hidden_copy_counting
  prefix_wine "$E2E_BUILD/Morvane.exe" /cancel </dev/null >/dev/null 2>&1
  expect_equal "/cancel exits 0: one copy was waiting" 0 $?
  require "the copy stops, still hidden" wait_for 5 hidden_copy_idle
  check "and goes on" holds 2 program_running
  # As in 50-hotkey: Wine sees the key only in a key event to one of its windows.
  start_notepad
  click_at "$NOTEPAD_WINDOW" 100 100
  require "Notepad has the focus" wait_for 5 output_is "$NOTEPAD_WINDOW" helper foreground
  xdotool key --delay 40 super+alt+F12
  check "Win+Alt+F12, held for this run, shows the main window" wait_state "$E2E_MAIN" visible 1 10
  check "nothing of the run was stored" holds 1 eval 'ini_lacks Options/HotKey && ini_lacks Options/HideMV'
}
e2e_case command_line_hidden_with_hotkey "/hide takes Win+Alt+F12 for the run: after /cancel the hidden copy stays, and the key shows it"
