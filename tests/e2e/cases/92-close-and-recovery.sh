# The program can always be ended and found, keeps what the user stored, and
# reads a typed time as the time it shows.

# hidden_start: the program hidden at start, without the hotkey, as only a
# hand edit of the file makes it; no View keys yet, so the close's writing
# of them is seen.
hidden_start() {
  preferences_chosen
  write_ini Options HideMV 1
  write_ini Options HotKey 0
  start_program
  require "the main window is made and hidden" wait_state "$E2E_MAIN" visible 0
  require "the program keeps running hidden" holds 1 program_running
}

# A hidden program ends when asked from outside, through its close, which
# stores the window positions first: a polite end (taskkill without /f
# posts WM_CLOSE to every window of the process), and the end of the session
# (ExitWindowsEx from another program, without force), which the program
# answers at once, ending with the rest of the prefix.
end_by_taskkill() { "$MV_WINE" taskkill /im Morvane.exe >/dev/null 2>&1; }
end_session() { helper exitwindows 0 >/dev/null; }
HIDDEN_ENDS=("end_by_taskkill:taskkill's close request" "end_session:the end of the session")

hidden_program_ends() {
  local row
  for row in "${HIDDEN_ENDS[@]}"; do
    say "${row#*:}"
    rm -f "$(ini_file)"
    hidden_start
    "${row%%:*}"
    check "${row#*:} ends the hidden program" wait_program_exit 15 || continue
    expect_ini View/Top1 246
    expect_ini View/Left1 249
    expect_ini View/Left5 295
  done
}
e2e_case hidden_program_ends "a hidden program ended by taskkill or by the end of the session stores its positions first"

# Positions off every monitor, as left by a removed monitor or a hand edit:
# the windows come up at their default places, and the close stores those.
off_screen_positions() {
  write_ini View Top1 -32000
  write_ini View Left1 -32000
  write_ini View Top2 100000
  write_ini View Left2 5000
  start_main
  expect_output "the main window is at its default place 249,246" "249,246" window_place "$E2E_MAIN"
  screenshot off-screen-main "$E2E_MAIN"
  click_at "$E2E_MAIN" 140 9   # the "?" button: 132, 1, 17 x 17
  require "the Options window opens" wait_state Options visible 1 10
  expect_output "the Options window is at its default place 375,326" "375,326" window_place Options
  close_box Options
  wait_window_gone Options 5
  require "the program ends at a close request" close_program
  expect_ini View/Left1 249
  expect_ini View/Top2 326
}
e2e_case off_screen_positions "windows stored at -32000 and 100000 come up at their default places"

# A UTF-16 settings file without its byte-order mark, as some editors save
# "Unicode": the program gives it the mark before reading it, so every value
# is read, and keeps them all across the close.
utf16_without_mark() {
  local file
  file=$(ini_file)
  printf '[Options]\r\nOnlyOnePref=1\r\nOpacity=150\r\nSelectedMode=9\r\nText=Привет\r\n' |
    iconv -f UTF-8 -t UTF-16LE >"$file"
  start_program
  require "main window shows" wait_window "$E2E_MAIN"
  check "it fades in to the stored opacity 150" wait_state "$E2E_MAIN" alpha 150 10
  check "the file now begins with the mark" wait_for 5 unicode_ini "$file"
  require "the program ends at a close request" close_program
  expect_ini Options/Opacity 150
  expect_ini Options/SelectedMode 9
  expect_ini Options/Text Привет
  expect_ini View/Top1 246
}
e2e_case utf16_without_mark "a UTF-16 settings file without its mark keeps its values across a start and a close"

# "5" typed into the seconds box, then start: a countdown of 5 seconds, not
# the action at once.
typed_seconds() {
  preferences_chosen
  write_ini Options SelectedMode 9
  start_main
  click_at "$E2E_MAIN" 125 55   # the seconds box's text: 113, 45, 42 x 21 less its arrow
  key End shift+Home
  type_text 5
  start_button
  require "the caption counts down from 5 s" wait_for 2 window_shown "MV 1.28 (00:00:05)" ||
    { say "     caption: $(helper list | grep -m1 -i 'morvane\|MV 1')"; return; }
  check "the seconds box shows the item 05" wait_for 5 boxes_are 0,0,5 "*@171x94"
  screenshot typed-seconds "MV 1.28 (00:00:05)"
  check "nothing is shown before the countdown ends" wait_for 5 window_gone Information
  require "the text action comes when it ends" wait_window Information 10
  click_control Information Button OK
}
e2e_case typed_seconds "a typed 5 in the seconds box and start count 5 seconds down"
