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
  right_click_at "$E2E_MAIN" 17 9   # status button: 4, 1, 27 x 17
  sleep 0.5
  key Up Return
  wait_window "$OPTIONS" 10
}

options_about() {
  start_main || return
  require "\"?\" opens Options" open_by_question_mark || return
  check "on its About page" test "$(helper page "$OPTIONS")" = $ABOUT_PAGE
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
  start_main || return
  # About first, so the General page has to be chosen by the menu item.
  require "\"?\" opens Options" open_by_question_mark || return
  close_box "$OPTIONS"
  require "its close box closes it" wait_window_gone "$OPTIONS" 10 || return
  wait_state "$E2E_MAIN" enabled 1 5
  require "the status menu's \"Options\" opens Options" open_by_status_menu || return
  check "on its General page" test "$(helper page "$OPTIONS")" = $GENERAL_PAGE
  check "the main window is disabled meanwhile" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  screenshot options-general "$OPTIONS"
}
e2e_case options_general "the status menu's Options item opens Options on General"

# The language box's line in Options: "ComboBox<tab>TEXT<tab>... sel=N ...".
language_box() { helper children "$OPTIONS" | awk -F '\t' '$1 == "ComboBox"' | sed -n 1p; }

# A language picked in the Options box with the mouse and the keyboard, and
# Options then closed by its close box (no OK: nothing is stored), is the
# language of the next language application: choosing the kill-process
# action applies it to every window.
options_language_by_input() {
  local at x y
  start_main || return
  require "the status menu's \"Options\" opens Options" open_by_status_menu || return
  at=$(language_box | cut -f3 | tr ' ' '\n' | sed -n 's/^at=//p')
  require "the language box is on the General page" test -n "$at" || return
  # The arrow at the box's right end opens the list; Down and Enter pick the
  # item after "English": "Russian".
  x=$(awk -F, '{ print $1 + $3 - 8 }' <<<"$at")
  y=$(awk -F, '{ print $2 + int($4 / 2) }' <<<"$at")
  click_at "$OPTIONS" "$x" "$y"
  sleep 0.3
  key Down Return
  sleep 0.3
  check "the box shows \"Russian\"" test "$(language_box | cut -f2)" = Russian
  close_box "$OPTIONS"
  require "its close box closes Options" wait_window_gone "$OPTIONS" 10 || return
  wait_state "$E2E_MAIN" enabled 1 5
  check "nothing is applied before the next language application" test -n "$(control "$E2E_MAIN" Button start)"
  choose_action 8
  check "choosing an action applies Russian: \"start\" reads \"пуск\"" test -n "$(control "$E2E_MAIN" Button пуск)"
  check "and the kill-process button reads \"уп\"" test -n "$(control "$E2E_MAIN" Button уп)"
  check "the language is not stored without OK" test -z "$(ini_value Options/Languadge)"
  screenshot options-language-russian "$E2E_MAIN"
}
e2e_case options_language_by_input "a language picked by mouse and keys, Options closed by its close box, applies at the next language application"
