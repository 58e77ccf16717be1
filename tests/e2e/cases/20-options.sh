# The Options window: "?" opens it on its About page, the status menu's
# "Options" item on its General page; the main window takes no input while
# it is open and takes input again when its close box closes it.

OPTIONS=Options
ABOUT_PAGE=2
GENERAL_PAGE=0

open_by_question_mark() {
  click_at "$E2E_MAIN" 140 9   # "?": 132, 1, 17 x 17
  wait_window "$OPTIONS" 10
}

# Right click on the status button, then the menu's last item ("Options").
open_by_status_menu() {
  status_menu || return
  key Up Return
  wait_window "$OPTIONS" 10
}

# about_frame_at: where the About page's frame (273 x 129 at 8, 8 of its
# page) stands in the client area of Options, "X,Y" in pixels; the frames of
# the other pages are hidden with them.
about_frame_at() {
  local at=
  at=$(helper children "$OPTIONS" |
    awk -F '\t' -v want="in=$((8 * E2E_DPI / 96)),$((8 * E2E_DPI / 96)),$((273 * E2E_DPI / 96)),$((129 * E2E_DPI / 96))" \
      '$3 ~ /(^| )visible=1( |$)/ && index(" " $3 " ", " " want " ") { print $3; exit }' |
    tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$at" ] && cut -d, -f1,2 <<<"$at"
}

# about_reads TEXT X Y NEXT: the About page shows TEXT as a label there, at
# X, Y of its frame (96-dpi pixels), up to NEXT, where the next label begins.
about_reads() {
  local frame fx fy
  frame=$(about_frame_at) || return 1
  IFS=, read -r fx fy <<<"$frame"
  helper text "$OPTIONS" $((fx + $2 * E2E_DPI / 96)) $((fy + $3 * E2E_DPI / 96)) $((($4 - $2) * E2E_DPI / 96)) "$1" \
    >/dev/null
}

options_about() {
  start_main
  require "\"?\" opens Options" open_by_question_mark
  expect_output "on its About page" $ABOUT_PAGE helper page "$OPTIONS"
  # Label9 at 81, 73, before the web link at 136.
  check "it reads \"Please visit\" at its place" wait_for 5 about_reads "Please visit" 81 73 136
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot options "$OPTIONS"
  close_box "$OPTIONS"
  check "its close box closes it" wait_window_gone "$OPTIONS" 10
  check "the main window is enabled again" wait_state "$E2E_MAIN" enabled 1 5
  check "\"?\" opens Options again" open_by_question_mark
}
e2e_case options_about "\"?\" opens Options on About; its close box enables the main window"

options_general() {
  start_main
  # About first, so the General page has to be chosen by the menu item.
  require "\"?\" opens Options" open_by_question_mark
  close_box "$OPTIONS"
  require "its close box closes it" wait_window_gone "$OPTIONS" 10
  wait_state "$E2E_MAIN" enabled 1 5
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  expect_output "on its General page" $GENERAL_PAGE helper page "$OPTIONS"
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot options-general "$OPTIONS"
}
e2e_case options_general "the status menu's Options item opens Options on General"

# The language box's line in Options: "ComboBox<tab>TEXT<tab>... sel=N ...".
language_box() { helper children "$OPTIONS" | awk -F '\t' '$1 == "ComboBox"' | sed -n 1p; }
language_shown() { language_box | cut -f2; }

# A language picked in the Options box with the mouse and the keyboard, and
# Options then closed by its close box (no OK: nothing is stored), is the
# language of the next language application: choosing the kill-process
# action applies it to every window.
# pick_russian: in the open Options window, a click on the language box's
# arrow opens its list; Down and Enter pick the item after "English":
# "Russian".
pick_russian() {
  local at
  at=$(language_box | cut -f3 | tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$at" ] || return 1
  click_at "$OPTIONS" $(awk -F, '{ print $1 + $3 - 8, $2 + int($4 / 2) }' <<<"$at")
  wait_for 5 language_list_is 1 || return
  key Down Return
  wait_for 5 language_list_is 0
}

# language_list_is 1|0: the language box's list is open (1) or closed (0).
language_list_is() { language_box | grep -q " dropped=$1"; }

options_language_by_input() {
  start_main
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  require "the language box is on the General page" pick_russian
  expect_output "the box shows \"Russian\"" Russian language_shown
  close_box "$OPTIONS"
  require "its close box closes Options" wait_window_gone "$OPTIONS" 10
  wait_state "$E2E_MAIN" enabled 1 5
  check "nothing is applied before the next language application" wait_for 5 has_control "$E2E_MAIN" Button start
  require "action 8 is chosen in the status menu" choose_action 8
  check "choosing an action applies Russian: \"start\" reads \"пуск\"" wait_for 5 has_control "$E2E_MAIN" Button пуск
  check "and the kill-process button reads \"уп\"" wait_for 5 has_control "$E2E_MAIN" Button уп
  check "the language is not stored without OK" holds 1 ini_lacks Options/Languadge
  screenshot options-language-russian "$E2E_MAIN"
}
e2e_case options_language_by_input "a language picked by mouse and keys, Options closed by its close box, applies at the next language application"

RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
POLICY_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Policies\Explorer'

# pixel_brightness X Y: the grey level (0 to 255) of a screen pixel, as the
# compositor shows it.
pixel_brightness() {
  import -window root -crop "1x1+$1+$2" +repage -colorspace gray -format '%[fx:int(255*p{0,0}.intensity)]' info:-
}

# main_pixel: the brightness of a black part of the main window (below the
# action label), over the grey screen behind it.
main_pixel() {
  local client x y
  client=$(window_state "$E2E_MAIN@171x94" client) || return 1
  x=$((${client%%,*} + 80)); y=$(cut -d, -f2 <<<"$client"); y=$((y + 14))
  pixel_brightness "$x" "$y"
}

# main_pixel_above LEVEL: that pixel is brighter than LEVEL.
main_pixel_above() { [ "$(main_pixel)" -gt "$1" ]; }

# drag_bar_to_minimum: drags the opacity bar's thumb from its place at the
# right end to the left end with the mouse, in steps as a hand moves.
drag_bar_to_minimum() {
  local at client ox oy x0 y0 w h x y
  at=$(helper children "$OPTIONS" | awk -F '\t' '$1 == "msctls_trackbar32"' | cut -f3 | tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$at" ] || return 1
  client=$(window_state "$OPTIONS" client) || return 1
  ox=${client%%,*}; oy=$(cut -d, -f2 <<<"$client")
  IFS=, read -r x0 y0 w h <<<"$at"
  # The thumb stands at the current alpha on the bar's range, 100 to 255.
  x=$((ox + x0 + 11 + ($(window_state "$E2E_MAIN@171x94" alpha) - 100) * (w - 22) / 155))
  y=$((oy + y0 + h - 8))
  pointer_to "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  for ((; x > ox + x0 - 10; x -= 10)); do
    pointer_to "$x" "$y"
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 0.2
}

options_opacity() {
  local opaque
  # As on Windows, the Explorer policies key exists, so the first start
  # writes the policy value that cancel reads back.
  "$MV_WINE" reg add "$POLICY_KEY" /f >/dev/null 2>&1
  start_main
  opaque=$(main_pixel)
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  drag_bar_to_minimum
  check "dragging the bar to its minimum previews alpha 100" wait_state "$E2E_MAIN@171x94" alpha 100 5
  check "the screen shows it translucent" wait_for 5 main_pixel_above $((opaque + 30))
  say "     a black pixel of the main window: $opaque at alpha 233, $(main_pixel) at alpha 100"
  screenshot options-opacity
  click_control "$OPTIONS" Button cancel
  require "cancel closes Options" wait_window_gone "$OPTIONS" 10
  check "and puts the alpha back to 233" wait_state "$E2E_MAIN@171x94" alpha 233 5
  require "Options opens again" open_by_status_menu
  drag_bar_to_minimum
  click_control "$OPTIONS" Button ok
  require "OK closes Options" wait_window_gone "$OPTIONS" 10
  expect_ini Options/Opacity 100
  require "the program ends at a close request" close_program
  start_program
  require "main window shows again" wait_window "$E2E_MAIN"
  check "it fades in to the stored opacity 100" wait_state "$E2E_MAIN@171x94" alpha 100 10
}
e2e_case options_opacity "the opacity bar dragged to its minimum previews, cancel undoes it, OK stores it for the next start"

# reg_value KEY NAME: the data of a registry value of the prefix, read from
# outside by Wine's reg tool; fails when there is none.
reg_value() {
  prefix_wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v n="$2" 'index($0, "    " n "    ") == 1 { sub(/^ +[^ ].*    REG_[A-Z_]+    /, ""); print; found = 1 } END { exit !found }'
}

# reg_absent KEY NAME: the key can be read and holds no value of that name
# (a query that fails tells nothing, and fails this too).
reg_absent() {
  local values
  values=$(prefix_wine reg query "$1" 2>/dev/null) || return 1
  ! tr -d '\r' <<<"$values" | awk -v n="$2" 'index($0, "    " n "    ") == 1 { found = 1 } END { exit !found }'
}


# open_tools_page: a click on the second tab, "Tools", next to "General".
open_tools_page() {
  local at
  at=$(helper children "$OPTIONS" | awk -F '\t' '$1 == "SysTabControl32"' | cut -f3 | tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$at" ] || return 1
  click_at "$OPTIONS" $(awk -F, -v d="$E2E_DPI" '{ print int($1 * 96 / d) + 80, int($2 * 96 / d) + 10 }' <<<"$at")
  wait_for 5 output_is 1 helper page "$OPTIONS"
}

# autorun_value: the Run value, its drive and folder written as C:\Morvane.
autorun_value() {
  reg_value "$RUN_KEY" "Morvane 9" | sed 's/^"[A-Z]:.*\\Morvane.exe"$/"C:\\Morvane\\Morvane.exe"/'
}

options_autorun_policy() {
  local box
  start_main
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  require "the Tools page opens" open_tools_page
  for box in "Remove Turn Off from Start menu *" "Autorun automatically with Windows start up.*"; do
    click_control "$OPTIONS" Button "$box"
  done
  sleep 0.3
  screenshot options-tools "$OPTIONS"
  click_control "$OPTIONS" Button ok
  require "OK closes Options" wait_window_gone "$OPTIONS" 10
  expect_output "the Run value holds the program's quoted path" '"C:\Morvane\Morvane.exe"' autorun_value
  expect_output "and the policy NoClose is 1" 0x1 reg_value "$POLICY_KEY" NoClose
  require "Options opens again" open_by_status_menu
  require "on Tools" open_tools_page
  for box in "Remove Turn Off from Start menu *" "Autorun automatically with Windows start up.*"; do
    click_control "$OPTIONS" Button "$box"
  done
  click_control "$OPTIONS" Button ok
  require "OK closes Options" wait_window_gone "$OPTIONS" 10
  check "unchecked, the Run value is gone" wait_for 5 reg_absent "$RUN_KEY" "Morvane 9"
  expect_output "and NoClose is 0" 0x0 reg_value "$POLICY_KEY" NoClose
}
e2e_case options_autorun_policy "autorun and the Start-menu policy checked and unchecked reach the registry"

# window_titled TITLE: a top-level window of the prefix has exactly that title
# (one the command line cannot carry to the helper: Cyrillic).
window_titled() { helper list | awk -F '\t' -v t="$1" '$1 == t { found = 1 } END { exit !found }'; }

options_language_russian() {
  start_main
  require "the status menu's \"Options\" opens Options" open_by_status_menu
  require "Russian is picked in the language box" pick_russian
  click_control "$OPTIONS" Button ok
  require "OK closes Options" wait_window_gone "$OPTIONS" 10
  expect_ini Options/Languadge 2
  check "the main window speaks Russian: \"пуск\"" wait_for 5 has_control "$E2E_MAIN" Button пуск
  sleep 0.3
  screenshot russian-main "$E2E_MAIN"
  require "the status menu opens" status_menu
  key Up Return
  require "Options opens" wait_state "*@330x224" visible 1 10
  check "with the title \"Настройки\"" wait_for 5 window_titled Настройки
  check "and its cancel reads \"отмена\"" wait_for 5 has_control "*@330x224" Button отмена
  sleep 0.3
  screenshot russian-options
}
e2e_case options_language_russian "Russian chosen in Options and OK switches every window's texts"
