# The README's gallery (docs/gallery/, made by scripts/screenshots): the main
# window in the six skins, in English and in Russian, its status menu, and
# every other window of the program, each opened as a person opens it.
# Sourced by `tests/e2e/run.sh --gallery DIR` after the cases, whose helpers
# it uses; the pictures go to DIR.
#
# The windows are the ones the high-dpi case visits (visit_windows), with the
# main window in each skin and language, its status menu, and the message of
# the text action, the warning before an action and the moment slept
# through, in both languages, besides.
#
# The pictures hold nothing of the day they were made or of the moment they
# were taken: the alarm clock's date is typed in, and the caret of an edit
# box does not blink (the prefix's CursorBlinkRate is -1). What still changes
# from run to run is named beside its picture in NAME.mask, one rectangle of
# the picture (X,Y,W,H) a line, and left out when scripts/screenshots --check
# compares: the process chooser's list, whose order follows the process
# numbers of the prefix's services, the warning's line, whose seconds
# count down, the line of a moment slept through, which names it, and the
# time left in the notification icon's tooltip.

GALLERY_DATE="12 31 2030"   # month day year, typed into the alarm clock's date picker

# rest_mouse: the pointer at the screen's corner, off every window, so that
# no button shows hot in a picture.
rest_mouse() {
  xdotool mousemove 0 0   # not --sync: it waits for a move, and there may be none
  sleep 0.4
}

# picture NAME TITLE
picture() {
  rest_mouse
  screenshot "$1" "$2"
}

# mask NAME TITLE CLASS [SPEC]: the first control of that class in the window
# is left out of NAME's comparison; fails, to be tried again, when the window
# or the control cannot be read. SPEC names the window to the helper when
# its title cannot (see tests/e2e/programs/show_window.cpp).
mask() {
  local WINDOW X= Y WIDTH HEIGHT SCREEN client at spec=${4:-$2}
  eval "$(xdotool getwindowgeometry --shell "$(find_window "$2")")"
  [ -n "$X" ] || return 1
  client=$(window_state "$spec" client) && [ -n "$client" ] || return 1
  at=$(helper children "$spec" | awk -F '\t' -v c="$3" '$1 == c { print $3; exit }' |
    tr ' ' '\n' | sed -n 's/^at=//p')
  [ -n "$at" ] || return 1
  awk -F, -v x="$X" -v y="$Y" -v c="$client" -v at="$at" 'BEGIN {
    split(c, o, ","); split(at, r, ",")
    print o[1] - x + r[1] "," o[2] - y + r[2] "," r[3] "," r[4] }' >"$E2E_SCREENSHOTS/$1.mask"
}

# picture_with_menu NAME [OPENER]: the main window with a menu open over it,
# the status menu unless another opener is named.
picture_with_menu() {
  local WINDOW X Y WIDTH HEIGHT SCREEN menu
  "${2:-status_menu}" || return
  rest_mouse
  wait_for 5 eval 'menu=$(helper menu | sed -n "s/^window=//p") && [ -n "$menu" ]' || return
  eval "$(xdotool getwindowgeometry --shell "$(find_window "$E2E_MAIN")")"
  # The smallest rectangle holding both.
  read -r X Y WIDTH HEIGHT < <(awk -F, -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" '{
    l = x < $1 ? x : $1; t = y < $2 ? y : $2
    r = x + w > $3 ? x + w : $3; b = y + h > $4 ? y + h : $4
    print l, t, r - l, b - t }' <<<"$menu")
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$E2E_SCREENSHOTS/$1.png"
  say "screenshot $E2E_SCREENSHOTS/$1.png"
  key Escape
  wait_for 5 eval '! menu_open'
}

# mask_line NAME TITLE X Y W H: that rectangle of the window's client area
# (96-dpi pixels) is left out of NAME's comparison; fails, to be tried
# again, when the window cannot be read.
mask_line() {
  local WINDOW X= Y WIDTH HEIGHT SCREEN client
  eval "$(xdotool getwindowgeometry --shell "$(find_window "$2")")"
  [ -n "$X" ] || return 1
  client=$(window_state "$2" client) && [ -n "$client" ] || return 1
  awk -F, -v x="$X" -v y="$Y" -v c="$client" -v r="$3,$4,$5,$6" 'BEGIN {
    split(c, o, ","); split(r, m, ",")
    print o[1] - x + m[1] "," o[2] - y + m[2] "," m[3] "," m[4] }' >"$E2E_SCREENSHOTS/$1.mask"
}

# warning_picture NAME LANGUAGE: the warning a minute ahead of the kill
# action (of no program), pictured; the wait is stopped from outside then.
warning_picture() {
  write_ini Tools WarnSeconds 3600
  show_stored Skin=1 Languadge="$2" SelectedMode=8 LastKillProcc=- || return
  require "the boxes hold 00:01:00" set_time 00 01 00
  start_button
  require "the warning shows" wait_window Morvane 10
  sleep 0.5
  picture "$1" Morvane
  require "its line is marked as changing" wait_for 5 mask_line "$1" Morvane 12 12 250 16
  prefix_wine "$E2E_BUILD/Morvane.exe" /cancel </dev/null >/dev/null 2>&1
  require "the wait stops" wait_window "$E2E_MAIN" 10
  require "the program ends at a close request" close_program
  write_ini Tools WarnSeconds 0
}

# missed_picture NAME LANGUADGE STOP CANCEL: the window of a turn-off whose
# moment the computer slept through (88-sleep.sh), pictured; its line, which
# names the moment, is marked as changing. Its CANCEL button stops it, after
# the ring window's STOP button.
missed_picture() {
  show_stored Skin=1 Languadge="$2" SelectedMode=2 || return
  require "the boxes hold 00:00:05" set_time 00 00 05
  start_button
  require "the countdown runs" wait_for 2 counting_down
  require "the computer sleeps over the moment" asleep_until $(($(now_ms) + 12000))
  stop_ring "$3"
  require "the missed moment's window shows" wait_window Morvane 10
  sleep 0.5
  picture "$1" Morvane
  local width
  missed_width() { width=$(client_size Morvane | cut -d, -f1) && [ -n "$width" ]; }
  require "its width is read" wait_for 5 missed_width
  require "its line is marked as changing" wait_for 5 mask_line "$1" Morvane 12 12 $((width - 24)) 16
  click_control Morvane Button "$4"
  require "its cancel closes it" wait_window_gone Morvane 10
  require "the program ends at a close request" close_program
}

# gallery_picture NAME TITLE: a window that visit_windows shows, pictured.
# The main window is pictured in its skins instead.
gallery_picture() {
  [ "$1" = main ] && return 0
  # shellcheck disable=SC2086  # month day year
  [ "$1" = alarm-clock ] && type_date $GALLERY_DATE
  picture "$1" "${2%@*}"
  if [ "$1" = process-chooser ]; then
    require "the process chooser's list is marked as changing" wait_for 5 mask "$1" "$2" ListBox
  fi
}

gallery() {
  local lang skin
  prefix_wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f >/dev/null 2>&1
  mv_stop_wineservers
  mv_start_wineserver
  require "every window opens" visit_windows gallery_picture

  # With the default action again, after the windows chose theirs.
  for lang in en ru; do
    for skin in 0 1 2 3 4 5; do
      show_stored Skin=$skin Languadge="$([ $lang = en ] && echo 1 || echo 2)" SelectedMode=1 || return
      picture "main-$lang-skin-$skin" "$E2E_MAIN"
      require "the program ends at a close request" close_program
    done
  done

  show_stored Skin=1 Languadge=1 SelectedMode=1 || return
  require "the status menu opens" picture_with_menu status-menu
  require "action 9 is chosen in the status menu" choose_action 9
  start_countdown_of_two_seconds
  require "the text shows when the countdown ends" wait_window Information 10
  sleep 0.5
  picture text Information
  click_control Information Button OK
  require "OK closes it" wait_window_gone Information 10
  require "the program ends at a close request" close_program

  warning_picture warning-en 1
  warning_picture warning-ru 2
  missed_picture missed-en 1 "Stop Playing" Cancel
  missed_picture missed-ru 2 Остановить Отмена

  wait_pictures en 1 "Wait for" cancel
  wait_pictures ru 2 "Ждать" отмена

  tray_pictures
}

# crop_picture NAME L T R B: that rectangle of the screen, pictured.
crop_picture() {
  import -window root -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage "$E2E_SCREENSHOTS/$1.png"
  say "screenshot $E2E_SCREENSHOTS/$1.png"
}

# tray_pictures: trayer's panel with the icon, the icon's menu while a wait
# runs, with the icon, and its tooltip then, whose second line's time counts
# down (see 89-tray.sh).
tray_pictures() {
  local x y w h menu tip l t r b
  write_ini Options Skin 1
  write_ini Options Languadge 1
  write_ini Options SelectedMode 1
  start_in_tray
  rest_mouse
  read -r x y w h < <(tray_icon)
  # The panel's end around the icon, as far as the screen's edge.
  crop_picture tray-icon $((x - 12)) 0 1280 $((y + h + 3))
  start_counting 5
  require "a context click on the icon opens its menu" tray_click 3
  require "the menu opens" wait_for 10 menu_open
  rest_mouse
  require "the menu's place is read" wait_for 5 eval 'menu=$(helper menu | sed -n "s/^window=//p") && [ -n "$menu" ]'
  IFS=, read -r l t r b <<<"$menu"
  crop_picture tray-menu $((l < x - 12 ? l : x - 12)) 0 1280 $((b > y + h + 3 ? b : y + h + 3))
  key Escape
  require "the menu closes" wait_for 5 eval '! menu_open'
  require "the pointer rests on the icon" tray_pointer
  require "its tooltip shows the time left" wait_for 10 tooltip_counts
  sleep 0.5
  require "the tooltip's place is read" \
    wait_for 5 eval 'tip=$(helper tooltip | sed -n "1s/^window=//p") && [ -n "$tip" ]'
  IFS=, read -r l t r b <<<"$tip"
  crop_picture tray-tooltip "$l" "$t" "$r" "$b"
  # Its second line, below the name.
  echo "0,$(((b - t) / 2)),$((r - l)),$(((b - t) - (b - t) / 2))" >"$E2E_SCREENSHOTS/tray-tooltip.mask"
  mv_stop_trayer
  require "the program ends at a close request" close_program "$TRAY_ANY"
}

# The mode button's menu of the kinds of wait (see 87-wait-for-events.sh).
mode_menu() {
  right_click_at "$E2E_MAIN" "${MODE_BUTTON[@]}" && wait_for 10 menu_open
}

# wait_pictures LANG LANGUADGE TITLE CANCEL: the mode button's menu, and the
# window that chooses a program's end, whose list of the running programs
# changes from run to run.
wait_pictures() {
  show_stored Skin=1 Languadge="$2" SelectedMode=1 || return
  require "the mode button's menu opens" picture_with_menu "wait-menu-$1" mode_menu
  require "its third item opens the window of a program's end" wait_menu_item 3
  require "the window shows" wait_window "$3" 10
  sleep 0.5
  picture "wait-choice-$1" "$3"
  # By its size, the same in both languages.
  require "its list is marked as changing" wait_for 5 mask "wait-choice-$1" "$3" ListBox "*@320x261"
  click_control "*@320x261" Button "$4"
  require "its cancel closes it" wait_window_gone "$3" 10
  require "the program ends at a close request" close_program
}
e2e_case gallery "the pictures of the README's gallery"
