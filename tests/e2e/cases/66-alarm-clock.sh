# The alarm clock, armed as a person does it: action 11, the dialog opened by
# its extra button, the time in the main window's boxes and tomorrow's date
# typed into the picker. The wake-up is the resume notification, which Wine
# never sends by itself: the helper sends it to the main window, and returns
# once the program has handled it. Of the resume events only the automatic
# one (PBT_APMRESUMEAUTOMATIC, 18) rings; the one that follows a resume the
# user caused (PBT_APMRESUMESUSPEND, 7) does not. The sound server's null
# sink records what the ring window plays.

ALARM="Alarm Clock"
RING="Alarm Clock@194x69"   # the ring window has the dialog's title; its client size tells them apart

# type_date MONTH DAY YEAR: types the date into the picker's fields, in the
# order the picker shows them (month first in the prefix's US English).
type_date() {
  local shown= digits
  picker_text() { shown=$(control_line "$ALARM" SysDateTimePick32 | cut -f2) && [ -n "$shown" ]; }
  wait_for 5 picker_text || return
  click_at "$ALARM" 110 47   # the picker's first field: 104, 37, 89 x 20
  sleep 0.3
  digits() { sed 's/./& /g' <<<"$1"; }
  if [ "$shown" = "$(date +%-m/%-d/%Y)" ]; then
    key $(digits "$1") Right $(digits "$2") Right $(digits "$3")
  else
    key $(digits "$2") Right $(digits "$1") Right $(digits "$3")
  fi
}

# type_tomorrow: tomorrow's date into the picker.
type_tomorrow() {
  # shellcheck disable=SC2046  # month day year
  type_date $(date -d tomorrow +'%m %d %Y')
}

# control_line TITLE CLASS: the first line of `show_window children` of that class.
control_line() { helper children "$1" | awk -F '\t' -v c="$2" '$1 == c { print; exit }'; }

open_alarm_dialog() {
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  wait_window "$ALARM" 10 && sleep 0.5
}

# system_datetime Y M D h m s: the moment as the prefix's user's regional
# settings write it (short date, long time), from the system itself, in the
# environment the program runs in.
system_datetime() { helper datetime "$@" </dev/null 2>/dev/null; }

ring_not_shown() { ! helper state "$RING" 2>/dev/null | grep -q 'visible=1'; }

alarm_rings() {
  local recording=$E2E_PREFIX.ring.raw after=$E2E_PREFIX.after.raw
  start_main
  require "action 11 is chosen in the status menu" choose_action 11
  require "the boxes hold 07:00:00" set_time 07 00 00
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  require "the first opening shows the usage note" wait_window Information 10
  click_control Information Button OK
  require "then the alarm clock dialog" wait_window "$ALARM" 10
  sleep 0.5
  type_tomorrow
  screenshot alarm-armed "$ALARM"
  click_control "$ALARM" Button "Activate timer"
  expect_ini Options/PlaySongOnWakeUpOrNo 1
  local armed=
  # shellcheck disable=SC2046  # year month day
  require "the system writes tomorrow 07:00:00 as its settings say" \
    wait_for 5 eval 'armed=$(system_datetime $(date -d tomorrow +"%Y %-m %-d") 7 0 0) && [ -n "$armed" ]'
  say "     the system writes tomorrow 07:00:00 as \"$armed\""
  expect_ini Options/SetWaitbleTimer "$armed"
  check "arming tomorrow 07:00 showed no message" wait_for 5 no_box
  click_control "$ALARM" Button cancel
  require "cancel closes the dialog" wait_window_gone "$ALARM" 10

  require "PBT_APMRESUMESUSPEND is handled" helper power "$E2E_MAIN" 7
  check "and shows no ring window" holds 1 ring_not_shown
  require "the recording starts" mv_record_start "$recording"
  require "PBT_APMRESUMEAUTOMATIC is handled" helper power "$E2E_MAIN" 18
  require "the resume shows the ring window" wait_state "$RING" visible 1 10
  check "the main window is disabled while it rings" wait_state "$E2E_MAIN" enabled 0 5
  check "the song flag is back to 0" wait_ini Options/PlaySongOnWakeUpOrNo 0
  sleep 3
  mv_record_stop
  say "     while ringing: loudest sample $(mv_sound_level "$recording"), sound for $(mv_sound_seconds "$recording") s"
  check "the built-in sound rings (the song field holds \"default\")" \
    test "$(mv_sound_seconds "$recording")" != 0.00
  screenshot ring-ringing "${RING%@*}"
  click_control "$RING" Button "Stop Playing"
  check "\"Stop Playing\" closes the ring window" wait_window_gone "${RING%@*}" 10
  check "and the main window takes input again" wait_state "$E2E_MAIN" enabled 1 5
  sleep 0.5
  require "the recording starts" mv_record_start "$after"
  sleep 2
  mv_record_stop
  say "     after the stop: loudest sample $(mv_sound_level "$after")"
  check "and it is silent afterwards" test "$(mv_sound_level "$after")" -le 300
}
e2e_case alarm_rings "action 11: tomorrow 07:00 armed in the dialog; the resume rings until \"Stop Playing\""

alarm_past_moment() {
  write_ini Options AtFirstForAlarmClock 0
  start_main
  require "action 11 is chosen in the status menu" choose_action 11
  require "the extra button opens the alarm clock dialog" open_alarm_dialog
  click_control "$ALARM" Button "Activate timer"   # today 00:00:00 has passed
  require "a message box shows" wait_window Information 10
  check "it tells the moment has passed" wait_for 5 message_box_holds "Impossible to set, because time out..."
  screenshot alarm-past Information
  click_control Information Button OK
  check "nothing is armed" holds 1 ini_lacks Options/PlaySongOnWakeUpOrNo
}
e2e_case alarm_past_moment "action 11: arming a moment that has passed says so and arms nothing"
