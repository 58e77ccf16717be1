# shellcheck shell=bash
# The end-to-end harness: drives the real Morvane.exe under Wine on a virtual
# display as a person would (xdotool clicks and keys), and checks the effects
# from outside: windows and their state, the settings file in the prefix,
# screenshots. Sourced by tests/e2e/run.sh after scripts/lib.sh.
#
# A case is a shell function registered with `e2e_case NAME "what it shows"`.
# Each case runs in a subshell, in a fresh copy of the template prefix with
# its own persistent wineserver; whatever it started is ended afterwards.
# `check` records a failed expectation and goes on, `require` ends the case
# there, and every read that follows an input waits for its state with a
# time limit (wait_for, wait_state, wait_window, expect_output...). A case
# registered with `e2e_case NAME "..." unprivileged` runs its Wine processes
# as the unprivileged user E2E_USER, in a prefix in that user's home with the
# programs copied into it, so that the file permissions it sets hold. A case
# registered with `own-network` instead gets a network namespace of its own,
# with loopback alone, in which its wineserver runs and so every socket of
# its Wine programs: what it binds or catches there (the wake-on-LAN packet's
# fixed port 80) no other run on the machine sees; a Linux program of the
# case runs there as "${MV_IN_NETWORK[@]}" PROGRAM... (scripts/lib.sh). One sound
# server serves the whole run: what the program plays can be recorded with
# mv_record_start and mv_record_stop and measured with mv_sound_level.
#
# Windows are named by their title (compared without regard to case);
# coordinates are client coordinates of that window, in 96-dpi pixels:
# click_at scales them to the prefix's dots per inch, E2E_DPI (set_dpi).

E2E_BUILD=${E2E_BUILD:-$MV_BUILD/win64}
E2E_SCREENSHOTS=${E2E_SCREENSHOTS:-$MV_BUILD/screenshots}
E2E_PREFIX=$MV_BUILD/wine-runs/e2e   # tests/e2e/run.sh adds the display
E2E_MAIN="Morvane 1.28 "   # the main window's title from its first activation on
E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_DPI=96

# Made by scripts/setup; root switches to it.
E2E_USER=${E2E_USER:-morvane-e2e}

E2E_CASES=()
E2E_DESCRIPTIONS=()
E2E_NEEDS=()   # "unprivileged", "own-network" or nothing, for each case
E2E_FILES=()   # the case file each case comes from, without ".sh"
E2E_PID=
E2E_CASE_FAILED=0
E2E_CASE_NAME=
E2E_FAILURES=0   # failed checks of the case so far

e2e_case() {
  E2E_CASES+=("$1")
  E2E_DESCRIPTIONS+=("$2")
  E2E_NEEDS+=("${3:-}")
  E2E_FILES+=("$(basename "${BASH_SOURCE[1]}" .sh)")
}

say() { printf '    %s\n' "$*"; }

# ---- the helper program and the prefix ----------------------------------

# prefix_wine ARGS...: Wine in the case's prefix, as the prefix's owner.
prefix_wine() { mv_as_owner "$WINEPREFIX" "$MV_WINE" "$@"; }

# helper ARGS...: tests/e2e/programs/show_window.cpp in the case's prefix.
# Its arguments reach it in UTF-8, so titles may hold Cyrillic letters.
#
# The helper begins every run with the line E2E_STARTED and ends every
# answer with E2E_ANSWERED, both cut off here. A run without the second gave
# no answer, and its empty output is no state of the program: a run that
# never started (a Wine process that could not start) is asked again, as is
# one of a command that only reads; one that acts and may have acted is not.
# With no answer in the end, the status is 125 and the file no_answer_flag
# is made, so that the waiting that asked (wait_for, holds) counts the try
# as no answer at all, whatever the command made of it.
E2E_STARTED="show_window: started"
E2E_ANSWERED="show_window: answered"
E2E_HELPER_READS=" state closebox focus focusid page children items text messagebox list foreground menu tooltip waveouts datetime "
helper() {
  local out status try
  for ((try = 0; try < 3; try++)); do
    out=$(LC_ALL=C.UTF-8 prefix_wine "$E2E_BUILD/show_window.exe" "$@" | tr -d '\r'; exit "${PIPESTATUS[0]}")
    status=$?
    if [[ $out == "$E2E_STARTED"$'\n'*"$E2E_ANSWERED" ]]; then
      out=${out#"$E2E_STARTED"$'\n'}
      printf '%s' "${out%"$E2E_ANSWERED"}"
      return "$status"
    fi
    [[ $out != "$E2E_STARTED"* || $E2E_HELPER_READS == *" ${1:-} "* ]] || break
  done
  echo "helper: show_window ${1:-} gave no answer (status $status)" >&2
  : >"$(no_answer_flag)"
  return 125
}

# The file that tells a waiting try that a helper run in it gave no answer.
no_answer_flag() { echo "$E2E_PREFIX.no-answer"; }

# The prefix's settings file (C:\windows\Morvane7.ini), or E2E_INI when set.
ini_file() { echo "${E2E_INI:-$WINEPREFIX/drive_c/windows/Morvane7.ini}"; }

# store_file: the user's copy of the settings file, where virtualization would
# put it (%LOCALAPPDATA%\VirtualStore\windows\Morvane7.ini): the file of a
# user who may not write the Windows directory.
store_file() {
  local user
  user=$(stat -c %U "$WINEPREFIX")
  echo "$WINEPREFIX/drive_c/users/$user/AppData/Local/VirtualStore/windows/Morvane7.ini"
}

# write_ini SECTION KEY VALUE: sets a value before the program starts, in the
# file's CRLF layout; replaces the key when it is there. A file the program
# made stays UTF-16 with its mark; a new one is single-byte. The file belongs
# to the prefix's owner, as a file the program made would.
write_ini() {
  local file tmp
  file=$(ini_file)
  tmp=$file.tmp
  touch "$file"
  ini_text "$file" | awk -v sec="$1" -v key="$2" -v val="$3" '
    BEGIN { RS = "\r?\n"; ORS = "\r\n" }
    /^\[.*\]$/ {
      if (insec && !done) { print key "=" val; done = 1 }
      insec = ($0 == "[" sec "]")
    }
    insec && index($0, key "=") == 1 { if (!done) print key "=" val; done = 1; next }
    { print }
    END {
      if (!done) { if (!insec) print "[" sec "]"; print key "=" val }
    }' >"$tmp" || return
  if unicode_ini "$file"; then
    { printf '\377\376'; iconv -f UTF-8 -t UTF-16LE "$tmp"; } >"$tmp.16" && mv "$tmp.16" "$tmp" || return
  fi
  mv "$tmp" "$file" && chown --reference="$WINEPREFIX" "$file"
}

# ini_value [SECTION/]KEY: prints the value; fails when the key is missing.
# Without a section, the first key of that name in any section.
ini_value() {
  local sec='' key=$1 file
  if [[ $1 == */* ]]; then sec=${1%%/*}; key=${1#*/}; fi
  file=$(ini_file)
  [ -f "$file" ] || return 1
  ini_text "$file" | awk -v sec="$sec" -v key="$key" '
    BEGIN { RS = "\r?\n" }
    /^\[.*\]$/ { insec = (sec == "" || $0 == "[" sec "]"); next }
    insec && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
    END { exit found ? 0 : 1 }'
}

# unicode_ini FILE: the file begins with the UTF-16 byte-order mark, as the
# settings file the program makes does (one that write_ini makes is
# single-byte).
unicode_ini() { [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ]; }

# ini_text FILE: the file as UTF-8 text.
ini_text() {
  if unicode_ini "$1"; then
    iconv -f UTF-16 -t UTF-8 "$1"
  else
    cat "$1"
  fi
}

# Answers the first-run question ahead, so the main window starts enabled.
preferences_chosen() { write_ini Options OnlyOnePref 1; }

# status_menu: right click on the status button (4, 1, 27 x 17), and the
# popup menu is open; keys go to it then.
menu_open() { helper menu >/dev/null; }
status_menu() {
  right_click_at "$E2E_MAIN" 17 9
  wait_for 10 menu_open
}

# choose_action CODE: picks action 1..11 in the main window's status menu
# (context click on the status button, then the CODE-th item), and waits
# until the menu has closed and the program has stored the choice (false
# when it has not, as when the settings file cannot be written).
choose_action() {
  local i
  status_menu || return
  for ((i = 0; i < $1; i++)); do key Down; done
  key Return
  wait_for 5 eval '! menu_open' && wait_ini Options/SelectedMode "$1" 2
}

# Starts the program with the first-run question answered and waits for its
# main window to have faded in: the opening of most cases.
start_main() {
  preferences_chosen
  start_program
  require "main window shows" wait_window "$E2E_MAIN"
  require "it fades in to the opacity 233" wait_state "$E2E_MAIN" alpha 233 10
}

# The main window's time boxes (hours, minutes, seconds): the middle of each
# box's drop-down arrow, in the main window's client area. The boxes lie at
# 11,27 / 60,27 / 109,26 (42 x 21 each) in the time frame at 4,19.
E2E_BOX_ARROWS=("47 56" "96 56" "145 55")

# set_time H M S: picks the items of the three time boxes as a person does:
# a click on the box's arrow opens its list, Down moves from the item shown
# ("00" after a start) to the wanted one, Enter takes it. The program reads
# the position of the selected item (typed text selects the item it names
# only when the box loses the focus or start is pressed).
set_time() {
  local i n
  for i in 0 1 2; do
    n=$((10#${*:i+1:1}))
    [ "$n" -gt 0 ] || continue
    # shellcheck disable=SC2086  # "X Y"
    click_at "$E2E_MAIN" ${E2E_BOX_ARROWS[$i]}
    wait_for 5 box_dropped $i 1 || return
    local keys=()
    for ((; n > 0; n--)); do keys+=(Down); done
    key "${keys[@]}" Return
    wait_for 5 box_dropped $i 0 || return
  done
  # The program takes the last key of the list a moment later.
  wait_for 3 boxes_are "$((10#$1)),$((10#$2)),$((10#$3))"
}

# box_dropped I 1|0: the list of time box I (0 hours, 1 minutes, 2 seconds)
# is open (1) or closed (0).
box_dropped() {
  [ "$(helper children "$E2E_MAIN" | grep '^ComboBox' | sed -n "$(($1 + 1))s/.* dropped=\([01]\).*/\1/p")" = "$2" ]
}

# box_positions [TITLE]: the selected item of each time box, "H,M,S" (-1 for
# a box without a selected item).
box_positions() {
  helper children "${1:-$E2E_MAIN}" | grep '^ComboBox' | sed -n 's/.* sel=\(-\?[0-9]*\).*/\1/p' |
    paste -sd,
}
# boxes_are "H,M,S" [TITLE]
boxes_are() { [ "$(box_positions "${2:-$E2E_MAIN}")" = "$1" ]; }

start_button() { click_at "${1:-$E2E_MAIN}" 142 83; }   # "start": 120, 75, 44 x 17

# ---- the program ----------------------------------------------------------

# Wine's messages of the program go to E2E_WINE_LOG when it is set.
start_program() {
  local exe=${1:-$E2E_BUILD/Morvane.exe}
  (cd "$(dirname "$exe")" && prefix_wine "$exe") >/dev/null 2>"${E2E_WINE_LOG:-/dev/null}" &
  E2E_PID=$!
  mv_track_pid "$E2E_PID"
}

# program_running: read once it tells, as a program that has ended never
# runs again.
program_running() { [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; }

# wait_program_exit [SECONDS]
wait_program_exit() {
  local t=${1:-$E2E_TIMEOUT} i
  for ((i = 0; i < t * 10; i++)); do
    program_running || { wait "$E2E_PID" 2>/dev/null; return 0; }
    sleep 0.1
  done
  return 1
}

# close_program [TITLE]: WM_CLOSE to the main window, as any close request
# (the main window has no close box), and waits until the program has ended.
close_program() {
  helper close "${1:-$E2E_MAIN}" && wait_program_exit
}

# prefix_processes: "PID NAME" of every Wine process of the case's prefix,
# found from outside by the prefix in its environment; the persistent
# wineserver is one of them.
prefix_processes() {
  local p exe wine_dir
  wine_dir=$(dirname "$MV_WINE")
  for p in /proc/[0-9]*; do
    exe=$(readlink "$p/exe" 2>/dev/null) || continue
    [[ $exe == "$wine_dir"/* ]] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "${p#/proc/} $(cat "$p/comm" 2>/dev/null)"
  done
}

# The Wine processes of the prefix other than its wineserver.
prefix_programs() { prefix_processes | grep -v ' wineserver' || true; }

# wait_prefix_empty [SECONDS]: succeeds once no program runs in the prefix.
wait_prefix_empty() {
  local t=${1:-$E2E_TIMEOUT} i
  for ((i = 0; i < t * 4; i++)); do
    [ -z "$(prefix_programs)" ] && return 0
    sleep 0.25
  done
  return 1
}

# Ends the program and every other Wine process of the case's prefix.
stop_program() {
  mv_stop_wineserver_of "$WINEPREFIX"
  [ -n "$E2E_PID" ] && wait "$E2E_PID" 2>/dev/null
  E2E_PID=
  return 0
}

# ---- windows ------------------------------------------------------------

title_regex() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|/]/\\&/g')"; }

# find_window TITLE: the X window id of the window with that title, when
# it is on the screen (see mv_find_window).
find_window() { mv_find_window "$(title_regex "$1")"; }

# try COMMAND...: runs the command once; status 125 when a helper run in it
# gave no answer (see helper), whatever the command returned: a try that
# tells nothing either way.
try() {
  local flag status
  flag=$(no_answer_flag)
  [ -e "$flag" ] && rm -f "$flag"
  "$@"
  status=$?
  [ -e "$flag" ] && return 125
  return $status
}

# wait_window TITLE [SECONDS]: succeeds once the window shows.
# wait_for SECONDS COMMAND...: succeeds once the command does, trying it
# four times a second; a try without an answer is tried again.
wait_for() {
  local t=$1 i
  shift
  for ((i = 0; i < t * 4; i++)); do
    try "$@" && return 0
    sleep 0.25
  done
  return 1
}

# holds SECONDS COMMAND...: the command succeeds at every try, four times a
# second, for that long: what must stay so (a program that keeps running, a
# message that does not come), failing at the first try that breaks it. A
# try without an answer breaks nothing, and the last try must answer.
holds() {
  local t=$1 i status
  shift
  for ((i = 0; i < t * 4; i++)); do
    try "$@"
    status=$?
    [ $status = 0 ] || [ $status = 125 ] || return 1
    sleep 0.25
  done
  for ((i = 0; i < 8; i++)); do
    try "$@"
    status=$?
    [ $status = 125 ] || return $status
    sleep 0.25
  done
  return 1
}

window_shown() { [ -n "$(find_window "$1")" ]; }
window_gone() { [ -z "$(find_window "$1")" ]; }
wait_window() { wait_for "${2:-$E2E_TIMEOUT}" window_shown "$1"; }
wait_window_gone() { wait_for "${2:-$E2E_TIMEOUT}" window_gone "$1"; }

# window_state TITLE KEY: one field of `show_window state`: visible, enabled,
# iconic, alpha, window (L,T,R,B) or client (screen X,Y of the client origin, W,H).
window_state() {
  local line
  line=$(helper state "$1" 2>/dev/null) || return 1
  printf '%s\n' "$line" | tr ' ' '\n' | sed -n "s/^$2=//p"
}

# wait_state TITLE KEY VALUE [SECONDS]
state_is() { [ "$(window_state "$1" "$2")" = "$3" ]; }
wait_state() { wait_for "${4:-$E2E_TIMEOUT}" state_is "$1" "$2" "$3"; }

# window_place TITLE: "LEFT,TOP" of the window on the screen; client_size
# TITLE: "WIDTH,HEIGHT" of its client area.
#   expect_output "default place left 249, top 246" 249,246 window_place "$E2E_MAIN"
window_place() { window_state "$1" window | cut -d, -f1,2; }
client_size() { window_state "$1" client | cut -d, -f3,4; }

# pointer_to X Y: moves the pointer to a screen point and returns once it is
# there. `mousemove --sync` waits for the pointer to move, about 15 s when
# it already stands on the point, so that move is left out.
pointer_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  [ "${X:-}" = "$1" ] && [ "${Y:-}" = "$2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}

# click_at TITLE X Y [BUTTON]: clicks a point of the window's client area.
# xdotool waits 100 ms after the click before it returns, which gives the
# program time to take it; a step that timed from the click would need
# `click --delay 0` (none does).
click_at() {
  local client ox oy
  client=$(window_state "$1" client) || return 1
  ox=${client%%,*}
  oy=${client#*,}; oy=${oy%%,*}
  pointer_to $((ox + $2 * E2E_DPI / 96)) $((oy + $3 * E2E_DPI / 96)) && xdotool click "${4:-1}"
}

right_click_at() { click_at "$1" "$2" "$3" 3; }

# close_box TITLE: clicks the close box in the window's caption.
close_box() {
  local p
  p=$(helper closebox "$1") || return 1
  pointer_to ${p% *} ${p#* } && xdotool click 1
}

# key KEY...: X key names (Tab, space, Return, Up, alt+F4...), to the window
# that has the focus.
key() { xdotool key --clearmodifiers --delay 40 "$@"; }

type_text() { xdotool type --clearmodifiers --delay 40 -- "$1"; }

# control TITLE CLASS TEXT: the line of `show_window children` for the
# control of that class and text in the window ("CLASS<tab>TEXT<tab>visible=1
# enabled=1 at=X,Y,W,H"); nothing when there is none.
control() {
  helper children "$1" | awk -F '\t' -v c="$2" -v t="$3" '$1 == c && $2 == t { print; exit }'
}

# control_state TITLE CLASS TEXT KEY: one field of that line (visible,
# enabled, at, sel).
control_state() {
  control "$1" "$2" "$3" | cut -f3 | tr ' ' '\n' | sed -n "s/^$4=//p"
}

# has_control TITLE CLASS TEXT: the window holds such a control.
has_control() { [ -n "$(control "$@")" ]; }

# click_control TITLE CLASS TEXT: clicks the middle of that control.
click_control() {
  local at
  at=$(control_state "$1" "$2" "$3" at)
  [ -n "$at" ] || return 1
  click_at "$1" $(awk -F, -v d="$E2E_DPI" '{ print int(($1 + $3 / 2) * 96 / d), int(($2 + $4 / 2) * 96 / d) }' <<<"$at")
}

# focused_text TITLE: the text of the control that has the keyboard focus in
# the thread of that window.
focused_text() { helper focus "$1" | cut -f2-; }

# message_box_holds TEXT: the message box on the screen holds a text line
# TEXT (after its caption).
message_box_holds() { grep -qF $'\t'"$1" <<<"$(helper messagebox)"; }

# no_box: the helper answers that no message box is shown (its status 2).
no_box() {
  helper messagebox >/dev/null
  [ $? = 2 ]
}

# screenshot NAME [TITLE]: build/screenshots/NAME.png, cut to the window
# when one is named and shown, else the whole screen.
screenshot() {
  local w=
  [ -n "${2:-}" ] && w=$(find_window "$2")
  mv_screenshot "$E2E_SCREENSHOTS/$1.png" "$w"
  say "screenshot $E2E_SCREENSHOTS/$1.png"
}

# ---- checks -------------------------------------------------------------

# pass WHAT / fail WHAT: the outcome of one expectation of the case. A
# failure also saves the whole screen as it stood, to tell afterwards what
# went wrong.
pass() { say "ok   $1"; }
fail() {
  say "FAIL $1"
  E2E_CASE_FAILED=1
  E2E_FAILURES=$((E2E_FAILURES + 1))
  screenshot "failed-$E2E_CASE_NAME-$E2E_FAILURES"
  return 1
}

# check DESCRIPTION COMMAND...: one expectation of the case.
check() {
  local what=$1; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# require DESCRIPTION COMMAND...: as check, and the case ends when it fails
# (each case runs in a subshell of its own, which this leaves).
require() { check "$@" || exit 1; }

# skip MESSAGE: the case cannot run here; says why and ends it.
skip() {
  say "SKIP $1"
  exit "$E2E_SKIP_STATUS"
}

expect_window() { check "window \"$1\" shows" wait_window "$1" "${2:-}"; }

# expect_ini [SECTION/]KEY VALUE: the key holds VALUE, within a few seconds
# (the program may still be writing what the last click set off, and the
# system rewrites the whole file for each value).
expect_ini() {
  if wait_for 5 ini_is "$1" "$2"; then
    pass "$1 = \"$2\" in Morvane7.ini"
  else
    fail "$1 = \"$2\" in Morvane7.ini (found ${E2E_GOT:+\"$E2E_GOT\"}${E2E_GOT:-nothing})"
  fi
}

# wait_ini [SECTION/]KEY VALUE [SECONDS]: succeeds once the key holds VALUE.
ini_is() { E2E_GOT=$(ini_value "$1"); [ "$E2E_GOT" = "$2" ]; }
wait_ini() { wait_for "${3:-$E2E_TIMEOUT}" ini_is "$1" "$2"; }

# ini_lacks [SECTION/]KEY: the settings file holds no such key. While the
# program may write the file, a check of it holds a while (holds 1
# ini_lacks KEY): a file read as the system rewrites it lacks every key.
ini_lacks() { ! ini_value "$1" >/dev/null; }

# expect_file PATH: a file exists; C:\... paths are looked up in the prefix.
expect_file() {
  local p=$1
  if [[ $p == [A-Za-z]:\\* ]]; then
    p=$(printf '%s' "${p:3}" | tr '\\' '/')
    p=$WINEPREFIX/drive_c/$p
  fi
  check "file $1 exists" test -f "$p"
}

# expect_output DESCRIPTION WANT COMMAND...: the command prints WANT within
# a few seconds; what it printed last is told when it does not.
E2E_GOT=
output_is() { E2E_GOT=$("${@:2}" 2>/dev/null); [ "$E2E_GOT" = "$1" ]; }
expect_output() {
  local what=$1 want=$2
  shift 2
  if wait_for 5 output_is "$want" "$@"; then
    pass "$what"
  else
    fail "$what: expected \"$want\", got \"$E2E_GOT\""
  fi
}

# expect_equal DESCRIPTION WANT GOT: for values that are final when it runs:
# an exit status, a file the program can no longer change (it has ended, or
# a capture has ended), the case's own reckoning. What the running program
# shows or may still write is waited for instead (expect_output, wait_for,
# wait_state, expect_ini).
expect_equal() {
  local what=$1 want=$2 got=$3
  if [ "$want" = "$got" ]; then
    pass "$what"
  else
    fail "$what: expected \"$want\", got \"$got\""
  fi
}

# ---- running ------------------------------------------------------------

E2E_PASSED=0
E2E_FAILED=0
E2E_SKIPPED=0

# unprivileged_home: the home of E2E_USER; fails, saying why, when programs
# cannot run as that user here.
unprivileged_home() {
  local home
  if [ "$(id -u)" != 0 ]; then
    echo "only root can run programs as $E2E_USER"
    return 1
  fi
  home=$(getent passwd "$E2E_USER" | cut -d: -f6)
  if [ -z "$home" ] || [ ! -d "$home" ]; then
    echo "no user $E2E_USER with a home (scripts/setup makes it)"
    return 1
  fi
  echo "$home"
}

# Removes an unprivileged case's prefix, and the wineserver's folder that
# Wine made for it in the temporary folder (mv_copy_prefix).
remove_unprivileged_prefix() {
  local server
  server=$(cat "$E2E_PREFIX/wineserver" 2>/dev/null)
  [[ $server == wine-* ]] && rm -rf "${TMPDIR:-/tmp}/$server"
  rm -rf "$E2E_PREFIX"
}

# The case itself, in a subshell, so that `require` and `skip` can end it
# wherever they are called: its exit status tells how it went, and what it
# started is ended on the way out.
E2E_SKIP_STATUS=3
e2e_case_body() {
  local tracked=${#MV_EXTRA_PIDS[@]}
  (
    # shellcheck disable=SC2317  # run by the trap
    case_cleanup() {
      local pid
      for pid in "${MV_EXTRA_PIDS[@]:tracked}"; do kill "$pid" 2>/dev/null; done
      mv_record_stop
      stop_program
    }
    trap case_cleanup EXIT
    "$1"
    exit "$E2E_CASE_FAILED"
  )
}

# e2e_run_case NAME DESCRIPTION [unprivileged|own-network]
e2e_run_case() {
  local name=$1 what=$2 unprivileged='' network='' user='' home status start=$SECONDS
  [ "${3:-}" = unprivileged ] && unprivileged=1
  [ "${3:-}" = own-network ] && network=1
  # Changed for an unprivileged case only; every function it calls sees these.
  local E2E_PREFIX=$E2E_PREFIX E2E_BUILD=$E2E_BUILD E2E_DPI=96
  printf '%s: %s\n' "$name" "$what"
  E2E_CASE_NAME=$name
  E2E_FAILURES=0
  E2E_CASE_FAILED=0
  E2E_PID=
  if [ -n "$unprivileged" ] && ! home=$(unprivileged_home); then
    say "SKIP $home"
    status=$E2E_SKIP_STATUS
  else
    if [ -n "$unprivileged" ]; then
      user=$E2E_USER
      # Named by the display, which no other run on this machine holds.
      E2E_PREFIX=$home/e2e-${DISPLAY#:}
    fi
    mv_copy_prefix "$E2E_PREFIX" "$user"
    mv_use_prefix "$E2E_PREFIX"
    if [ -n "$user" ]; then
      # The user reaches the programs there wherever the build tree lies.
      mkdir -p "$E2E_PREFIX/drive_c/morvane"
      cp "$E2E_BUILD/Morvane.exe" "$E2E_BUILD/show_window.exe" "$E2E_PREFIX/drive_c/morvane/"
      chown -R "$user:" "$E2E_PREFIX/drive_c/morvane"
      E2E_BUILD=$E2E_PREFIX/drive_c/morvane
    fi
    # Named by the display, which no other run on this machine holds.
    if [ -n "$network" ] && ! mv_start_network "e2e-${DISPLAY#:}"; then
      say "FAIL no network namespace of its own: it takes root and ip netns"
      status=1
    else
      mv_start_wineserver
      e2e_case_body "$name"
      status=$?
      mv_stop_wineservers
      mv_stop_network
    fi
    rm -f "$(no_answer_flag)"
    [ -n "$user" ] && remove_unprivileged_prefix
  fi
  case $status in
    0)
      E2E_PASSED=$((E2E_PASSED + 1))
      printf '  passed %s (%d s)\n' "$name" $((SECONDS - start)) ;;
    "$E2E_SKIP_STATUS")
      E2E_SKIPPED=$((E2E_SKIPPED + 1))
      printf '  skipped %s (%d s)\n' "$name" $((SECONDS - start)) ;;
    *)
      E2E_FAILED=$((E2E_FAILED + 1))
      printf '  FAILED %s (%d s)\n' "$name" $((SECONDS - start)) ;;
  esac
}
