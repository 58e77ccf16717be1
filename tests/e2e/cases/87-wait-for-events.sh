# Waits for something other than a time, chosen in the mode button's menu.
# Uses the notepad helpers of 85-warning-and-command-line.sh.

WAIT_CHOICE="Wait for"
# The mode button, at 5,75 (44 x 17) in the main window.
MODE_BUTTON=(27 83)

# wait_menu_item N: the N-th item of the mode button's menu, chosen by keys
# after a context click, as a person would.
wait_menu_item() {
  local i
  right_click_at "$E2E_MAIN" "${MODE_BUTTON[@]}" || return
  wait_for 10 menu_open || return
  for ((i = 0; i < $1; i++)); do key Down; done
  key Return
  wait_for 5 eval '! menu_open'
}

choice_entries() { helper items "$WAIT_CHOICE"; }

# choice_entry NAME: clicks the first entry of the choice window's list that
# names NAME, alone or before a window's title (rows of 13 pixels inside the
# list's 2-pixel frame).
choice_entry() {
  local at index
  index=$(choice_entries | awk -v n="${1,,}" 'tolower($0) == n || index(tolower($0), n " — ") == 1 { print NR; exit }')
  at=$(helper children "$WAIT_CHOICE" | awk -F '\t' '$1 == "ListBox"' | cut -f3 | tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$index" ] && [ -n "$at" ] || return 1
  click_at "$WAIT_CHOICE" $(awk -F, -v i="$index" '{ print $1 + 20, $2 + 2 + (i - 1) * 13 + 6 }' <<<"$at")
}

no_information() { ! window_shown Information; }

# set_threshold SHOWN TYPED: the choice window's threshold box, which shows
# SHOWN, takes TYPED from the keyboard.
set_threshold() {
  local shown=$1
  click_control "$WAIT_CHOICE" Edit "$shown"
  require "the threshold box has the focus" wait_for 5 eval '[ "$(focused_text "$WAIT_CHOICE")" = "$shown" ]'
  key ctrl+a
  type_text "$2"
  require "it reads $2" wait_for 5 has_control "$WAIT_CHOICE" Edit "$2"
}

program_end_wait() {
  start_notepad
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the mode button's menu chooses \"When a program ends…\"" wait_menu_item 3
  require "its window opens" wait_window "$WAIT_CHOICE" 10
  check "it lists the running notepad with its window's title" \
    wait_for 5 eval 'choice_entries | grep -qiF "$NOTEPAD_EXE — "'
  require "a click chooses it" choice_entry "$NOTEPAD_EXE"
  sleep 0.3
  screenshot wait-for-program "$WAIT_CHOICE"
  click_control "$WAIT_CHOICE" Button OK
  require "OK closes the window" wait_window_gone "$WAIT_CHOICE" 10
  expect_ini Tools/WaitFor 1
  expect_ini Tools/WaitForProgram "$NOTEPAD_EXE"
  wait_state "$E2E_MAIN" enabled 1 5
  require "the boxes hold 00:00:03" set_time 00 00 03
  start_button
  check "while the notepad runs, nothing comes" holds 3 no_information
  "$MV_WINE" taskkill /f /im "$NOTEPAD_EXE" >/dev/null 2>&1
  require "the notepad ends" wait_for "$E2E_TIMEOUT" notepads_are 0
  check "nor in the first two of the boxes' seconds after its end" holds 2 no_information
  check "then the text action shows" wait_window Information 5
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
  check "the program goes on running" program_running
}
e2e_case program_end_wait "the mode button's menu chooses a program's end: the text action comes 3 s after the notepad ends, not before"

menu_leaves_program_end() {
  write_ini Tools WaitFor 1
  write_ini Tools WaitForProgram "$NOTEPAD_EXE"
  start_main
  require "the mode button's menu chooses \"Time of day\"" wait_menu_item 2
  check "ModeWork is stored as the time of day" wait_ini Options/ModeWork 0 5
  check "and the program's end is left" wait_ini Tools/WaitFor 0 5
  require "the menu chooses \"Countdown\"" wait_menu_item 1
  check "ModeWork is stored as the countdown" wait_ini Options/ModeWork 1 5
}
e2e_case menu_leaves_program_end "the menu's countdown and time of day leave a stored program's end, and store ModeWork as the mode button does"

# wiggle SECONDS X Y: moves the pointer to and fro about a point of the
# screen for that long, as a person would, four times a second. (The main
# window's caption shows the time left while the count runs, so the point is
# found before the start.)
wiggle() {
  local i
  for ((i = 0; i < $1 * 4; i++)); do
    xdotool mousemove $(($2 + i % 2 * 20)) "$3" || return
    sleep 0.25
  done
}

no_input_wait() {
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the mode button's menu chooses \"After no input\"" wait_menu_item 4
  check "it is stored" wait_ini Tools/WaitFor 2 5
  require "the boxes hold 00:00:03" set_time 00 00 03
  local client mover
  client=$(window_state "$E2E_MAIN" client)
  start_button
  # Over the status line.
  wiggle 6 $((${client%%,*} + 60)) $(($(cut -d, -f2 <<<"$client") + 84)) &
  mover=$!
  mv_track_pid $mover
  check "while the pointer moves over the window, nothing comes" holds 5 no_information
  wait "$mover"
  check "nor in the first 2 s after it stops" holds 2 no_information
  check "then the text action shows" wait_window Information 6
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
}
e2e_case no_input_wait "after no input for the boxes' 3 s the text action comes; the pointer moving over the window holds it off"

# busy_use: the whole machine's processor use over a second, in percent, from
# /proc/stat (what Wine reads for every core).
busy_use() {
  local a b
  a=($(head -n1 /proc/stat)); sleep 1; b=($(head -n1 /proc/stat))
  local idle=$(((b[4] + b[5]) - (a[4] + a[5]))) total=0 i
  for i in 1 2 3 4 5 6 7 8; do total=$((total + b[i] - a[i])); done
  echo $(((total - idle) * 100 / (total > 0 ? total : 1)))
}

# load_every_core SECONDS: a busy loop on each core of the machine, whatever
# cores this run may use, ended after that long.
load_every_core() {
  local cores i
  cores=$(getconf _NPROCESSORS_ONLN)
  for ((i = 0; i < cores; i++)); do
    timeout "$1" taskset -c "$i" bash -c 'while :; do :; done' &
    mv_track_pid $!
  done
}

quiet_processor_wait() {
  local baseline threshold
  baseline=$(busy_use)
  if [ "$baseline" -gt 80 ]; then
    skip "the machine is too busy to tell a quiet processor ($baseline %)"
    return
  fi
  threshold=$(((baseline + 100) / 2))
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the mode button's menu chooses \"When the processor is quiet…\"" wait_menu_item 6
  require "its window opens" wait_window "$WAIT_CHOICE" 10
  set_threshold 10 "$threshold"
  sleep 0.3
  screenshot wait-for-processor "$WAIT_CHOICE"
  click_control "$WAIT_CHOICE" Button OK
  require "OK closes the window" wait_window_gone "$WAIT_CHOICE" 10
  expect_ini Tools/WaitFor 4
  expect_ini Tools/QuietPercent "$threshold"
  wait_state "$E2E_MAIN" enabled 1 5
  require "the boxes hold 00:00:03" set_time 00 00 03
  load_every_core 6
  start_button
  check "while every core is busy, nothing comes" holds 5 no_information
  check "3 s after the loops end the text action shows" wait_window Information 10
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
}
e2e_case quiet_processor_wait "a quiet processor: busy loops on every core hold the text action off; 3 s after they end it comes"

# loopback_kbps: the loopback's traffic, in and out, over a second, in KB/s
# (what Wine reads of it, from the machine's own network).
loopback_kbps() {
  local a b
  a=$(awk '$1 == "lo:" { printf "%.0f\n", $2 + $10 }' /proc/net/dev); sleep 1
  b=$(awk '$1 == "lo:" { printf "%.0f\n", $2 + $10 }' /proc/net/dev)
  echo $(((b - a) / 1024))
}

# stream SECONDS: datagrams to the discard port of 127.0.0.1, as fast as a
# shell sends them, for that long; never anywhere outside 127.0.0.0/8.
stream() {
  timeout "$1" bash -c 'exec 3>/dev/udp/127.0.0.1/9; while :; do printf "%1400s" "" >&3; done' 2>/dev/null &
  mv_track_pid $!
}

quiet_network_wait() {
  local baseline rate threshold
  baseline=$(loopback_kbps)
  stream 1
  rate=$(loopback_kbps)
  if [ "$rate" -le $((baseline * 4 + 400)) ]; then
    skip "a stream on loopback does not stand out from its traffic ($rate against $baseline KB/s)"
  fi
  threshold=$(((baseline + rate) / 2))
  start_main
  require "action 9 is chosen in the status menu" choose_action 9
  require "the mode button's menu chooses \"When the network is quiet…\"" wait_menu_item 5
  require "its window opens" wait_window "$WAIT_CHOICE" 10
  check "it lists every adapter but loopback first" wait_for 5 eval 'choice_entries | head -n1 | grep -qxF "Every adapter but loopback"'
  require "a click chooses the loopback" choice_entry lo
  set_threshold 20 "$threshold"
  click_control "$WAIT_CHOICE" Button OK
  require "OK closes the window" wait_window_gone "$WAIT_CHOICE" 10
  expect_ini Tools/WaitFor 3
  expect_ini Tools/WaitForAdapter lo
  expect_ini Tools/QuietKBps "$threshold"
  wait_state "$E2E_MAIN" enabled 1 5
  require "the boxes hold 00:00:03" set_time 00 00 03
  stream 6
  start_button
  check "while datagrams stream on loopback, nothing comes" holds 5 no_information
  check "3 s after the stream ends the text action shows" wait_window Information 10
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
}
e2e_case quiet_network_wait "a quiet network: a stream of datagrams on loopback holds the text action off; 3 s after it ends it comes"
