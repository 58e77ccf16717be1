# A wait whose moment passed while the computer slept. A sleep cannot be
# made here, but its effect on the program can: the program's process stands
# still over the moment, the resume notification (which Wine never sends by
# itself) is posted to it meanwhile, and when it goes on it takes that message
# before any timer's. Every resume that the wait's own wake timer did not
# cause shows the alarm's ring window (66-alarm-clock.sh), closed first here;
# the moment slept through is told in the warning's window, WARNING
# (85-warning-and-command-line.sh, whose now_ms this uses).

MAIN_ANY="*@171x94"   # the main window, whatever its caption shows
RING_ANY="*@194x69"   # the ring window, whatever its language
SLEPT_TEXT="Slept through"   # the text action's text in these cases

# The program's own Wine process.
program_process() { prefix_processes | awk 'tolower($2) == "morvane.exe" { print $1; exit }'; }

# asleep_until MS: the program stands still until that moment (as now_ms
# counts), with the resume (WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC)
# posted to its main window before it goes on.
asleep_until() {
  local pid left posted
  pid=$(program_process)
  [ -n "$pid" ] || return 1
  kill -STOP "$pid" || return 1
  left=$(($1 - $(now_ms)))
  [ "$left" -le 0 ] || sleep "$((left / 1000)).$(printf %03d $((left % 1000)))"
  helper post "$MAIN_ANY" 0x218 18 >/dev/null
  posted=$?
  kill -CONT "$pid"
  return $posted
}

counting_down() { [ -n "$(mv_find_window '^MV 1\.28 \(00:00:[0-9][0-9]\)$')" ]; }

ring_gone() { ! helper state "$RING_ANY" 2>/dev/null | grep -q 'visible=1'; }

# stop_ring BUTTON: the ring window that the resume brought, closed by its
# button, as the person who woke the computer would.
stop_ring() {
  require "the resume shows the ring window" wait_state "$RING_ANY" visible 1 10
  click_control "$RING_ANY" Button "$1"
  require "its button closes it" wait_for 10 ring_gone
}

# missed_reads LINE: the missed moment's window shows that line.
missed_reads() { helper text "$WARNING" 12 12 0 "$1" >/dev/null; }

# missed_due FORMAT FROM_MS TO_MS: the window tells one of the seconds from
# one moment to the other, put into FORMAT as HH:MM:SS.
missed_due() {
  local s
  for ((s = $2 / 1000; s <= $3 / 1000; s++)); do
    # shellcheck disable=SC2059  # the line with its time left out
    missed_reads "$(printf "$1" "$(date -d "@$s" +%H:%M:%S)")" && return 0
  done
  return 1
}

missed_wider_than_warning() { [ "$(client_size "$WARNING" | cut -d, -f1)" -gt 276 ]; }

missed_countdown() {
  write_ini Options Text "$SLEPT_TEXT"
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the boxes hold 00:00:05" set_time 00 00 05
  local before after
  before=$(now_ms)
  start_button
  after=$(now_ms)
  require "the countdown runs" wait_for 2 counting_down
  require "the computer sleeps over the moment and 7 s past it" asleep_until $((after + 12000))
  stop_ring "Stop Playing"
  require "the missed moment's window shows" wait_window "$WARNING" 10
  check "it tells the second the text was due, 5 s after the start" \
    wait_for 5 missed_due "Text was due at %s, while the computer slept." $((before + 5000)) $((after + 5000))
  check "it is as wide as its line, wider than the warning" wait_for 5 missed_wider_than_warning
  check "the main window is idle: its caption" wait_window "$E2E_MAIN" 5
  check "and its mode button reads \"mode\"" wait_for 5 has_control "$E2E_MAIN" Button mode
  check "no text comes while nobody answers" holds 3 no_box
  check "and the window stays" window_shown "$WARNING"
  screenshot missed-countdown "$WARNING"
  click_control "$WARNING" Button Now
  require "\"Now\" shows the text" wait_window Information 5
  check "it is the text action's" wait_for 5 has_control Information Static "$SLEPT_TEXT"
  check "the missed moment's window goes" wait_window_gone "$WARNING" 5
  click_control Information Button OK
  check "its OK closes the text" wait_window_gone Information 5
  check "the program goes on" program_running
}
e2e_case missed_countdown "a countdown slept through shows its missed moment, and nothing comes until \"Now\" brings the text"

# waiting_for HH:MM:SS: the program's task-bar title tells a wait for that
# time of day ("now -> target").
waiting_for() { helper list | grep -qF " -> $1"$'\t'; }

# waiting_for_boxes: a wait for the time of day the boxes hold.
waiting_for_boxes() {
  local held
  held=$(box_positions "$MAIN_ANY" | awk -F, 'NF == 3 { printf "%02d:%02d:%02d", $1, $2, $3 }')
  [ -n "$held" ] && waiting_for "$held"
}

missed_time_of_day() {
  write_ini Options Languadge 2
  write_ini Options Text "$SLEPT_TEXT"
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the mode button's menu chooses the time of day" wait_menu_item 2
  require "it is stored" wait_ini Options/ModeWork 0 5
  # Ahead by as much as the boxes may take to set.
  local due target
  due=$(($(date +%s) + 20))
  target=$(date -d "@$due" +%H:%M:%S)
  # shellcheck disable=SC2086  # hours minutes seconds
  require "the boxes hold $target" set_time ${target//:/ }
  start_button
  require "the wait for $target runs" wait_for 3 waiting_for "$target"
  require "it began before its moment" test "$(date +%s)" -lt "$due"
  require "the computer sleeps over the moment and 7 s past it" asleep_until $(((due + 7) * 1000))
  stop_ring Остановить
  require "the missed moment's window shows" wait_window "$WARNING" 10
  check "it tells in Russian the time the text was due" \
    wait_for 5 missed_reads "Текст: время $target прошло, пока компьютер спал."
  check "the main window is idle: its caption" wait_window "$E2E_MAIN" 5
  check "and its mode button reads \"режим\"" wait_for 5 has_control "$E2E_MAIN" Button режим
  check "no text comes while nobody answers" holds 2 no_box
  screenshot missed-time-of-day "$WARNING"
  # A click on its face, off the buttons, gives it the keyboard.
  click_at "$WARNING" 6 30
  require "the window has the focus" wait_for 5 output_is "$WARNING" helper foreground
  key Escape
  check "Escape closes it" wait_window_gone "$WARNING" 5
  check "and nothing comes" holds 3 no_box
  start_button
  check "the start button starts a new wait" wait_for 5 has_control "$MAIN_ANY" Button отмена
  check "for the time in the boxes" wait_for 5 waiting_for_boxes
}
e2e_case missed_time_of_day "a time of day slept through is told in Russian; Escape answers it, nothing comes, and a new start waits as ever"

resume_before_moment() {
  write_ini Options Text "$SLEPT_TEXT"
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the boxes hold 00:00:10" set_time 00 00 10
  local before after at
  before=$(now_ms)
  start_button
  after=$(now_ms)
  require "the countdown runs" wait_for 2 counting_down
  require "the computer sleeps 2 s, well before the moment" asleep_until $((after + 3000))
  stop_ring "Stop Playing"
  check "the countdown goes on" wait_for 3 counting_down
  check "and nothing tells of a missed moment" holds 2 window_gone "$WARNING"
  require "the text comes" wait_window Information 10
  at=$(($(now_ms) - before))
  check "at the moment, 10 s after the start (seen after $at ms)" test "$at" -ge 9500 -a "$at" -le 13000
  check "it is the text action's" wait_for 5 has_control Information Static "$SLEPT_TEXT"
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
}
e2e_case resume_before_moment "a resume before the moment goes on: the countdown still runs and the text comes at its moment"
