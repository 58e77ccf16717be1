# The first start, without a settings file: every default of the settings
# applies. The main window stands at its default place and fades in to the
# default opacity, the window "Select preferences for Morvane" asks for
# language and skin with the main window disabled, and closing the program
# writes the eight window positions, the defaults of windows never shown.

FIRST_RUN="Select preferences for Morvane"

first_start_defaults() {
  check "no settings file before the start" test ! -e "$(ini_file)"
  start_program
  require "main window shows" wait_window "$E2E_MAIN"
  check "it fades in to the default opacity 233" wait_state "$E2E_MAIN" alpha 233 10
  expect_output "the main window stands at left 249, top 246" "249,246" window_place "$E2E_MAIN"
  require "the first-run window shows" wait_window "$FIRST_RUN" 10
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot firstrun "$FIRST_RUN"
  # The first-run window has no close box and the main window none either;
  # a close request ends the program all the same.
  require "a close request to the main window ends the program" close_program
  local want="Top1=246 Left1=249 Top2=326 Left2=375 Top3=320 Left3=329 Top5=205 Left5=295" kv
  for kv in $want; do expect_ini "View/${kv%%=*}" "${kv#*=}"; done
}
e2e_case first_start_defaults "the first start uses the defaults, asks for preferences, writes the positions at close"

# English and the butterfly picked in the first-run window, then OK: both
# are stored with the answer, the main window takes skin 4 at once, and the
# window does not come at the next start.
first_run_choices() {
  start_program
  require "the first-run window shows" wait_window "$FIRST_RUN" 20
  sleep 0.5
  click_at "$FIRST_RUN" 30 64    # "English": 16, 48 in the language frame at 8, 8
  click_at "$FIRST_RUN" 24 224   # the butterfly's button: 8, 128 in the skin frame at 8, 88
  sleep 0.3
  screenshot firstrun-choices "$FIRST_RUN"
  click_at "$FIRST_RUN" 265 272  # "ok": 240, 263, 51 x 18
  require "OK closes it" wait_window_gone "$FIRST_RUN" 10
  expect_ini Options/Languadge 1
  expect_ini Options/Skin 4
  expect_ini Options/OnlyOnePref 1
  check "the main window takes input" wait_state "$E2E_MAIN" enabled 1 5
  check "it shows the skin's background picture" wait_for 5 background_shown
  sleep 0.5
  screenshot firstrun-skin4 "$E2E_MAIN"
  require "the program ends at a close request" close_program
  start_program
  require "main window shows at the next start" wait_window "$E2E_MAIN"
  # The first activation, which would show it, comes before the fade-in.
  require "it fades in" wait_state "$E2E_MAIN" alpha 233 10
  check "the first-run window does not come again" holds 1 first_run_not_shown
}
# client_colours TITLE: how many colours the window's client area shows on
# the screen.
client_colours() {
  local client x y w h
  client=$(window_state "$1" client) || return 1
  IFS=, read -r x y w h <<<"$client"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage -format %k info:-
}

# background_shown: the main window shows a skin's background picture, a
# photograph of a thousand colours and more, where the standard look, black
# with cream letters, shows about seventy.
background_shown() { [ "$(client_colours "$E2E_MAIN")" -gt 500 ]; }

# first_run_not_shown: no shown window of the program has the first-run
# window's title.
first_run_not_shown() { ! helper state "$FIRST_RUN@shown" >/dev/null 2>&1; }

e2e_case first_run_choices "English and the butterfly chosen at the first start are stored and applied, once"
