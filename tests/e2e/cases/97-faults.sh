# What the system refuses, run as the unprivileged user E2E_USER, whose file
# permissions hold (Wine run as root writes read-only files anyway): a
# settings file the user marked read-only, a settings file or Windows
# directory the user may not write (the program then keeps the file in the
# user's VirtualStore, as Windows keeps a virtualized program's), registry
# keys that cannot be opened, songs that cannot be played, no sound device.
# In each the program reports what its code reports, keeps silent where its
# code is silent, and goes on running. (A host that does not resolve is
# refused alike to every user: its case, wol_unknown_host, runs as root.)

UNWRITABLE="Unable to write to Morvane7.ini"

# await_box: waits up to 10 s for a message box of the program; BOX then
# holds its caption and texts, tab-separated.
await_box() {
  local i
  for ((i = 0; i < 40; i++)); do
    BOX=$(helper messagebox) && return 0
    sleep 0.25
  done
  BOX=
  return 1
}

# expect_box TEXT SCREENSHOT: a message box with the program's title and TEXT
# shows; its picture is saved, and Enter closes it.
expect_box() {
  if ! await_box; then
    check "a message box says \"$1\"" false
    return 1
  fi
  say "     a box titled \"$(cut -f1 <<<"$BOX")\" reads \"$(cut -f2- <<<"$BOX" | tr '\t' ' ')\""
  expect_output "it is the program's error box: \"$1\"" "$E2E_MAIN"$'\t'"$1" helper messagebox
  screenshot "$2"
  key Return
  check "Enter closes it" wait_for 5 no_box
}

# settings_fingerprint: the settings file's bytes, owner and mode.
settings_fingerprint() { echo "$(sha256sum <"$(ini_file)" | cut -d' ' -f1) $(stat -c '%U %a' "$(ini_file)")"; }

# The main window answers: the helper reads its state, and it takes input.
main_answers() { wait_state "$E2E_MAIN@171x94" enabled 1 5; }

# ---- 1. a settings file that cannot be written ----------------------------

# in_store COMMAND...: COMMAND with the settings file read from the user's
# copy in the VirtualStore (store_file).
in_store() { E2E_INI=$(store_file) "$@"; }

# stored_settings: a settings file as after a first start (the activation
# writes nothing) with action 7, opacity 200 and the main window at 310, 300.
stored_settings() {
  rm -f "$(ini_file)"
  preferences_chosen
  write_ini Tools NoClose 1
  write_ini Options SelectedMode 7
  write_ini Options Opacity 200
  write_ini View Top1 300
  write_ini View Left1 310
}

# starts_as_stored: the program shows what stored_settings stored.
starts_as_stored() {
  start_program
  require "main window shows" wait_window "$E2E_MAIN"
  check "it fades in to the stored opacity 200" wait_state "$E2E_MAIN@171x94" alpha 200 10
  expect_output "at the stored place left 310, top 300" 310,300 window_place "$E2E_MAIN@171x94"
  check "with the stored action 7's button \"t\"" wait_for 5 output_is 1 control_state "$E2E_MAIN" Button t visible
}

# t_and_kp_shown: whether the extra buttons of actions 7 ("t") and 8 ("kp")
# show, "10" for the first, "01" for the second.
t_and_kp_shown() {
  echo "$(control_state "$E2E_MAIN" Button t visible)$(control_state "$E2E_MAIN" Button kp visible)"
}

# shows_action_8: the extra button of action 8 ("kp") shows, not action 7's.
shows_action_8() { [ "$(t_and_kp_shown)" = 01 ]; }

# The user marked the file read-only (Wine shows a file without write
# permission as read-only): every write is refused aloud, as ever.
read_only_settings() {
  local fingerprint
  stored_settings
  chmod 444 "$(ini_file)"
  fingerprint=$(settings_fingerprint)
  starts_as_stored
  click_at "$E2E_MAIN" 17 9   # the status button steps to action 8 and stores it
  expect_box "$UNWRITABLE" faults-read-only
  check "the program goes on, its main window takes input" main_answers
  check "and keeps action 7, which its button shows" wait_for 5 output_is 10 t_and_kp_shown
  helper close "$E2E_MAIN@171x94"   # the close writes the window positions
  expect_box "$UNWRITABLE" faults-read-only-close
  check "then the program ends" wait_program_exit 10 || return
  expect_equal "the settings file is as it was, bytes, owner and mode" "$fingerprint" "$(settings_fingerprint)"
  check "and no copy of it was made for the user" test ! -e "$(store_file)"
}
e2e_case read_only_settings "a settings file marked read-only: the stored values show, each write says \"$UNWRITABLE\", nothing stored is lost" unprivileged

# The file belongs to another user, who alone may write it: the program
# copies it to the user's VirtualStore at the first write and goes on there,
# in silence; the next start reads the copy.
others_settings_file() {
  local fingerprint
  stored_settings
  chown root: "$(ini_file)"
  chmod 644 "$(ini_file)"
  fingerprint=$(settings_fingerprint)
  starts_as_stored
  click_at "$E2E_MAIN" 17 9   # the status button steps to action 8 and stores it
  check "action 8 is stored in the user's copy" in_store wait_ini Options/SelectedMode 8 5
  check "without a message" holds 1 no_box
  check "its button shows" wait_for 5 shows_action_8
  require "the program ends at a close request" close_program
  in_store expect_ini Options/Opacity 200
  in_store expect_ini View/Left1 310
  expect_equal "the other user's file is as it was, bytes, owner and mode" "$fingerprint" "$(settings_fingerprint)"
  start_program
  require "main window shows again" wait_window "$E2E_MAIN"
  check "it fades in to the opacity 200" wait_state "$E2E_MAIN@171x94" alpha 200 10
  check "with action 8 from the user's copy" wait_for 5 shows_action_8
  check "and no message" holds 1 no_box
}
e2e_case others_settings_file "a settings file only another user may write: the first write copies it to the user's VirtualStore, which keeps every later one" unprivileged

# ---- 2. a Windows directory that cannot be written -------------------------

FIRST_RUN="Select preferences for Morvane"

first_run_absent() { ! helper list | grep -qF "$FIRST_RUN"; }

# As on Windows with UAC, where a user's programs may not write the Windows
# directory: the preferences go to the user's VirtualStore, in silence, and
# are there at the next start.
windows_dir_read_only() {
  local windows listing
  windows=$(dirname "$(ini_file)")
  chmod 555 "$windows"
  listing=$(ls -A "$windows")
  start_program
  require "main window shows" wait_window "$E2E_MAIN"
  check "it fades in to the default opacity 233" wait_state "$E2E_MAIN@171x94" alpha 233 10
  require "the first-run window asks for the preferences" wait_window "$FIRST_RUN" 10
  sleep 0.5
  click_at "$FIRST_RUN" 265 272   # "ok"
  check "\"ok\" stores the preferences in the user's copy" in_store wait_ini Options/OnlyOnePref 1 5
  check "and closes the first-run window" wait_window_gone "$FIRST_RUN" 5
  check "without a message" holds 1 no_box
  check "the main window takes input" main_answers
  click_at "$E2E_MAIN" 17 9   # the status button steps to action 2 and stores it
  check "action 2 is stored in the user's copy" in_store wait_ini Options/SelectedMode 2 5
  check "without a message" holds 1 no_box
  require "the program ends at a close request" close_program
  in_store expect_ini View/Top1 246
  check "no settings file was made in the Windows directory" test ! -e "$(ini_file)"
  expect_equal "nothing appeared in the Windows directory" "$listing" "$(ls -A "$windows")"

  start_program
  require "main window shows again" wait_window "$E2E_MAIN"
  check "it fades in to the opacity 233" wait_state "$E2E_MAIN@171x94" alpha 233 10
  check "the first-run window does not come back" holds 2 first_run_absent
  click_at "$E2E_MAIN" 17 9   # the status button steps on from the stored action
  check "action 2 was kept: the next step stores action 3" in_store wait_ini Options/SelectedMode 3 5
  check "and no message" holds 1 no_box
}
e2e_case windows_dir_read_only "a Windows directory that cannot be written: the settings go to the user's VirtualStore in silence and are there at the next start" unprivileged

# start_with_localappdata VALUE: starts the program as start_program does,
# but from cmd, with the LOCALAPPDATA variable set to VALUE ("" removes it),
# as a service or a scheduled task with an environment of its own would.
start_with_localappdata() {
  (cd "$E2E_BUILD" && prefix_wine cmd /c "set LOCALAPPDATA=$1&& C:\morvane\Morvane.exe") \
    </dev/null >/dev/null 2>"${E2E_WINE_LOG:-/dev/null}" &
  E2E_PID=$!
  mv_track_pid "$E2E_PID"
}

# The user's VirtualStore is where the system keeps the user's local
# application data, whatever the variable says: started without it, the
# program stores the preferences there in silence, and started with the
# variable naming another folder, it finds them there.
store_without_localappdata() {
  chmod 555 "$(dirname "$(ini_file)")"
  start_with_localappdata ""
  require "main window shows, started without LOCALAPPDATA" wait_window "$E2E_MAIN"
  require "the first-run window asks for the preferences" wait_window "$FIRST_RUN" 10
  sleep 0.5
  click_at "$FIRST_RUN" 265 272   # "ok"
  check "\"ok\" stores the preferences in the user's copy" in_store wait_ini Options/OnlyOnePref 1 5
  check "without a message" holds 1 no_box
  require "the program ends at a close request" close_program

  start_with_localappdata 'C:\elsewhere'
  require "main window shows again, with LOCALAPPDATA=C:\\elsewhere" wait_window "$E2E_MAIN"
  check "it fades in to the opacity 233" wait_state "$E2E_MAIN@171x94" alpha 233 10
  check "the first-run window does not come back" holds 2 first_run_absent
  click_at "$E2E_MAIN" 17 9   # the status button steps to action 2 and stores it
  check "action 2 is stored in the user's copy" in_store wait_ini Options/SelectedMode 2 5
  check "without a message" holds 1 no_box
  require "the program ends at a close request" close_program
  check "nothing was made where the variable pointed" test ! -e "$WINEPREFIX/drive_c/elsewhere"
}
e2e_case store_without_localappdata "a program started without LOCALAPPDATA, or with it naming another folder: the settings are in the user's VirtualStore all the same" unprivileged

# ---- 3. registry keys that cannot be opened --------------------------------

POLICY_SUBKEY='Software\Microsoft\Windows\CurrentVersion\Policies\Explorer'
RUN_SUBKEY='Software\Microsoft\Windows\CurrentVersion\Run'
AUTORUN_BOX="Autorun automatically with Windows start up.*"
POLICY_BOX="Remove Turn Off from Start menu *"

# deny_key SUBKEY: no program of the prefix opens HKCU\SUBKEY any more.
deny_key() { helper denykey "$1"; }

# Autorun is a convenience: a Run key that cannot be opened is passed over in
# silence. The start cannot read the value that names the program, so the
# box shows unchecked; OK, which would delete the value, stores the rest and
# leaves it; cancel says nothing. The key's access list lives in the
# wineserver only: once it has ended, the value can be read again.
run_key_denied() {
  prefix_wine reg add "$RUN_KEY" /v "Morvane 9" /d '"C:\morvane\Morvane.exe"' /f >/dev/null 2>&1
  require "the Run key is closed to every program" deny_key "$RUN_SUBKEY"
  start_main   # what the start reports shows before the fade-in ends
  check "the start shows no message" wait_for 5 no_box
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  require "the Tools page opens" open_tools_page
  check "the autorun box is unchecked, although the Run value names this program" \
    wait_for 5 output_is 0 control_state "$OPTIONS" Button "$AUTORUN_BOX" checked
  click_control "$OPTIONS" Button "View all time in minutes."
  click_control "$OPTIONS" Button ok
  check "OK closes Options without a message" wait_window_gone "$OPTIONS" 10
  check "no message box" wait_for 5 no_box
  expect_ini Options/AllInMinutes 1
  require "Options opens again" open_by_status_menu
  click_control "$OPTIONS" Button cancel
  check "cancel closes it without a message" wait_window_gone "$OPTIONS" 10
  check "no message box" wait_for 5 no_box
  check "the program goes on" main_answers
  require "the program ends at a close request" close_program
  mv_stop_wineserver_of "$WINEPREFIX"
  # Final, but read by a Wine program, which is asked again should it not start.
  expect_output "the Run value that OK would have deleted is still there" '"C:\morvane\Morvane.exe"' \
    reg_value "$RUN_KEY" "Morvane 9"
}
e2e_case run_key_denied "a Run key that cannot be opened: autorun reads and writes nothing, in silence; OK stores the rest" unprivileged

# The policy value is written and read without a guard: the start swallows
# the failure (and the one-time reset is not recorded), OK and cancel report
# it and stop there, with Options open and the main window disabled.
policy_key_denied() {
  require "the Explorer policies key is closed to every program" deny_key "$POLICY_SUBKEY"
  start_main   # what the start reports shows before the fade-in ends
  check "the start shows no message" wait_for 5 no_box
  # The key exists (deny_key made it), so only the refusal stops the reset.
  check "the one-time reset is not recorded as done" holds 1 ini_lacks Tools/NoClose
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  require "the Tools page opens" open_tools_page
  click_control "$OPTIONS" Button "$POLICY_BOX"
  click_control "$OPTIONS" Button "View all time in minutes."
  click_control "$OPTIONS" Button ok
  expect_box "Failed to set data for 'NoClose'" faults-policy-ok
  check "Options stays open" wait_window "$OPTIONS" 5
  check "with the main window disabled" wait_state "$E2E_MAIN@171x94" enabled 0 5
  check "nothing after the policy was stored" holds 1 ini_lacks Options/AllInMinutes
  click_control "$OPTIONS" Button cancel
  expect_box "Failed to get data for 'NoClose'" faults-policy-cancel
  check "Options stays open" wait_window "$OPTIONS" 5
  check "and cancel restored nothing after the policy: the minutes box is still checked" \
    wait_for 5 output_is 1 control_state "$OPTIONS" Button "View all time in minutes." checked
  close_box "$OPTIONS"
  check "its close box closes it" wait_window_gone "$OPTIONS" 10
  check "the program goes on, its main window takes input" main_answers
}
e2e_case policy_key_denied "an Explorer policies key that cannot be opened: swallowed at the start, reported by OK and cancel" unprivileged

# ---- 4. songs that cannot be played ----------------------------------------

# SONG:WHAT, in C:\songs. The unreadable song is a good wave of one second:
# could it be read, it would play and end after one second.
BAD_SONGS=("locked.wav:a wave the user may not read" "noise.wav:random bytes named .wav"
  "noise.mp3:random bytes named .mp3")

# le32 N: N as four bytes, little-endian.
le32() {
  local i
  for i in 0 8 16 24; do printf "\\x$(printf %02x $(($1 >> i & 255)))"; done
}

# write_wave FILE SECONDS: 8-bit mono PCM at 11,025 Hz, a 441 Hz square tone.
write_wave() {
  local n=$(($2 * 11025)) period i
  period=$(printf '\260%.0s' {1..12}; printf '\120%.0s' {1..13})
  {
    printf RIFF; le32 $((36 + n)); printf 'WAVEfmt '; le32 16
    printf '\1\0\1\0'; le32 11025; le32 11025; printf '\1\0\10\0'
    printf data; le32 "$n"
    for ((i = 0; i < n / 25; i++)); do printf %s "$period"; done
  } >"$1"
}

make_bad_songs() {
  local dir=$WINEPREFIX/drive_c/songs
  mkdir -p "$dir"
  write_wave "$dir/locked.wav" 1
  head -c 40000 /dev/urandom >"$dir/noise.wav"
  head -c 40000 /dev/urandom >"$dir/noise.mp3"
  chown -R "$E2E_USER:" "$dir"
  chmod 000 "$dir/locked.wav"
}

# set_song PATH: types the song field of the open alarm clock dialog.
set_song() {
  click_at "$ALARM" 80 80   # the song field: 8, 64, 129 x 21 in the frame at 8, 6
  key End shift+Home
  type_text "$1"
}

song_field_is() { test -n "$(control "$ALARM" Edit "$1")"; }

# Each song in turn: the preview plays the built-in sound once and puts
# "default" back; at the wake-up the built-in sound loops in its place.
bad_songs() {
  local row song what recording=$E2E_PREFIX.ring.raw level
  make_bad_songs
  write_ini Options AtFirstForAlarmClock 0
  start_main
  require "action 11 is chosen in the status menu" choose_action 11
  for row in "${BAD_SONGS[@]}"; do
    song='C:\songs\'${row%%:*} what=${row#*:}
    say "$what: $song"
    require "the extra button opens the alarm clock dialog" open_alarm_dialog
    set_song "$song"
    click_control "$ALARM" Button play
    check "the preview puts \"default\" back in the song field" wait_for 5 song_field_is default
    check "without a message" wait_for 5 no_box
    set_song "$song"
    click_control "$ALARM" Button cancel
    require "cancel closes the dialog" wait_window_gone "$ALARM" 10
    sleep 1.5   # the preview's single sound ends
    write_ini Options PlaySongOnWakeUpOrNo 1
    helper power "$E2E_MAIN" 18
    require "the resume shows the ring window" wait_state "$RING" visible 1 10
    sleep 2.5
    require "the recording starts" mv_record_start "$recording"
    sleep 1
    mv_record_stop
    level=$(mv_sound_level "$recording")
    say "     from 2.5 s after the resume on: loudest sample $level"
    check "it still sounds, past the end of the built-in sound (1.67 s) and of the song: the built-in sound loops" \
      test "$level" -gt 300
    check "without a message" wait_for 5 no_box
    check "the song flag is back to 0" wait_ini Options/PlaySongOnWakeUpOrNo 0 5
    [ "$song" = 'C:\songs\noise.mp3' ] && screenshot faults-bad-song-ring
    click_control "$RING" Button "Stop Playing"
    check "\"Stop Playing\" closes the ring window" wait_window_gone "${RING%@*}" 10
    check "the program goes on" main_answers
  done
}
e2e_case bad_songs "songs that cannot be read or played: the built-in sound stands in, the program goes on" unprivileged

# ---- 5. no sound device ----------------------------------------------------

# The built-in sound is missing for real when the system has no wave-out
# device: the ring window shows and stays silent, without a message. (A
# missing sound resource needs another build of the program: the Windows
# tests cover it through the platform layer.)
NO_SOUND_SERVER=unix:/nonexistent
waveouts_without_sound_server() { PULSE_SERVER=$NO_SOUND_SERVER helper waveouts; }

no_sound_device() {
  require "with the sound server out of reach the system offers no wave-out device" \
    wait_for 5 output_is 0 waveouts_without_sound_server || return
  write_ini Options PlaySongOnWakeUpOrNo 1   # armed; the song field says "default"
  PULSE_SERVER=$NO_SOUND_SERVER start_main
  helper power "$E2E_MAIN" 18
  require "the resume shows the ring window" wait_state "$RING" visible 1 10
  check "the song was started: the flag is back to 0" wait_ini Options/PlaySongOnWakeUpOrNo 0 5
  check "no message comes" holds 1 no_box
  screenshot faults-no-sound-ring "${RING%@*}"
  click_control "$RING" Button "Stop Playing"
  check "\"Stop Playing\" closes the ring window" wait_window_gone "${RING%@*}" 10
  check "the program goes on" main_answers
}
e2e_case no_sound_device "no wave-out device: the alarm rings silently, without a message" unprivileged
