# Settings written into the file before the start, as a person editing it by
# hand would: the program comes up with what they say, or with the defaults
# where they say nothing sensible.

# extra_buttons: the texts of the extra buttons shown next to the action
# label (at 92, 1), blank-separated; empty when none is shown.
extra_buttons() {
  helper children "$E2E_MAIN" | awk -F '\t' '$1 == "Button" && $3 ~ /visible=1/ && $3 ~ /at=92,1,/ { print $2 }' |
    paste -sd' '
}

# A stored action shows its extra button at the start: "t" for the task (7),
# "w" for wake-on-LAN (10, the button's text set by the language), none for
# an action code outside 1 to 11.
stored_task_action() {
  local row code want where
  preferences_chosen
  for row in 7:t 10:w 12:; do
    code=${row%%:*} want=${row#*:}
    write_ini Options SelectedMode "$code"
    start_program
    require "main window shows with SelectedMode=$code" wait_window "$E2E_MAIN"
    require "it fades in" wait_state "$E2E_MAIN" alpha 233 10
    where="the extra button \"$want\""
    [ -n "$want" ] || where="no extra button"
    expect_output "SelectedMode=$code shows $where" "$want" extra_buttons
    [ "$code" = 7 ] && screenshot stored-task "$E2E_MAIN"
    require "the program ends at a close request" close_program
  done
}
e2e_case stored_task_action "a stored action 7 shows \"t\", 10 shows \"w\", 12 no extra button"

# hours_items: how many items the hours box offers.
hours_items() { helper children "$E2E_MAIN" | grep -m1 '^ComboBox' | sed -n 's/.* items=\([0-9]*\).*/\1/p'; }

main_speaks_english() {
  test -n "$(control "$E2E_MAIN" Button mode)" -a -n "$(control "$E2E_MAIN" Button start)"
}

# Every key of the sections View, Options and Tools holds garbage: the program
# starts with every default, as without a settings file.
torture_settings() {
  local long garbage key i=0
  long=$(head -c 3000 /dev/zero | tr '\0' 9)
  garbage=("zz%%" "$long" "0x" "-" "99999999999999999999" "0xzz" "" "=1" "1 2" "$long")
  for key in View/Top1 View/Left1 View/Top2 View/Left2 View/Top3 View/Left3 View/Top5 View/Left5 \
    Options/AtFirstForAlarmClock Options/OnlyOnePref Options/Languadge Options/Skin Options/ModeWork \
    Options/SelectedMode Options/Opacity Options/ProgPath Options/ProgParam Options/HotKey Options/HideMV \
    Options/AllInMinutes Options/LastKillProcc Options/Text Options/WOLMAC "Options/WOLIP " \
    Options/PlaySongOnWakeUpOrNo Options/SetWaitbleTimer Tools/NoClose; do
    write_ini "${key%%/*}" "${key#*/}" "${garbage[i++ % ${#garbage[@]}]}"
  done
  start_program
  require "main window shows" wait_window "$E2E_MAIN"
  check "it fades in to the default opacity 233" wait_state "$E2E_MAIN" alpha 233 10
  expect_output "at the default place left 249, top 246" "249,246" window_place "$E2E_MAIN"
  check "it is shown (HideMV false)" wait_state "$E2E_MAIN" visible 1 5
  check "the first-run window shows (OnlyOnePref false)" wait_window "Select preferences for Morvane" 10
  check "the texts are English: \"mode\", \"start\"" wait_for 3 main_speaks_english
  check "the time boxes read 00:00:00" wait_for 5 boxes_are 0,0,0
  expect_output "countdown scheduling (ModeWork true): the hours box offers 00 to 99" 100 hours_items
  expect_output "no extra button (action 1)" "" extra_buttons
  check "the program keeps running for 3 s" holds 3 program_running
  screenshot torture "$E2E_MAIN"
}
e2e_case torture_settings "garbage in every settings key: the program starts with the defaults"
