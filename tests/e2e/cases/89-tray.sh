# The icon in the notification area. trayer stands for the notification
# area: Wine's explorer.exe docks each icon into it as an X window inside
# trayer's "panel" window (a child of a child of it), which takes real
# clicks and a resting pointer as the taskbar's icon does on Windows.

TRAY_MAIN="$E2E_MAIN@171x94"   # the main window even while it is hidden
TRAY_ANY="*@171x94"            # whatever its caption shows

# tray_icon: "X Y W H" of the docked icon on the screen; fails while no icon
# is docked and shown.
tray_icon() {
  local panel child icon
  panel=$(xdotool search --name '^panel$' 2>/dev/null | head -1)
  [ -n "$panel" ] || return 1
  child=$(xwininfo -children -id "$panel" 2>/dev/null | grep -o '^ *0x[0-9a-f]*' | head -1 | tr -d ' ')
  [ -n "$child" ] || return 1
  icon=$(xwininfo -children -id "$child" 2>/dev/null | grep -o '^ *0x[0-9a-f]*' | head -1 | tr -d ' ')
  [ -n "$icon" ] || return 1
  xwininfo -id "$icon" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    /Map State: IsViewable/ { shown = 1 }
    END { if (!shown || w < 2 || h < 2) exit 1; print x, y, w, h }'
}
tray_icon_shown() { tray_icon >/dev/null; }

# tray_pointer: the pointer on the icon's middle.
tray_pointer() {
  local x y w h
  read -r x y w h < <(tray_icon) && [ -n "$h" ] || return 1
  pointer_to $((x + w / 2)) $((y + h / 2))
}

# tray_click [BUTTON]: a real click on the icon's middle.
tray_click() { tray_pointer && xdotool click "${1:-1}"; }

# start_in_tray: trayer running and its panel mapped, TrayIcon=1 stored, the
# program started and faded in, its icon docked.
start_in_tray() {
  mv_start_trayer
  # shellcheck disable=SC2016  # expanded by eval at each try
  require "trayer's panel shows" wait_for 10 eval '[ -n "$(xdotool search --name "^panel$" 2>/dev/null)" ]'
  write_ini Tools TrayIcon 1
  start_main
  require "the icon docks in the notification area" wait_for 10 tray_icon_shown
}

# start_counting MINUTES: the boxes set and start pressed by real clicks, and
# the wait runs (its mode button reads "cancel").
start_counting() {
  require "the boxes hold 00:0$1:00" set_time 00 0"$1" 00
  start_button
  require "the wait runs: the mode button reads \"cancel\"" wait_for 5 has_control "$TRAY_ANY" Button cancel
}

tray_icon_shows_the_hidden_window() {
  mv_start_trayer
  preferences_chosen
  write_ini Options HideMV 1
  write_ini Options HotKey 1
  write_ini Tools TrayIcon 1
  start_program
  require "the main window exists, hidden" wait_state "$TRAY_MAIN" visible 0
  require "the icon docks in the notification area" wait_for 15 tray_icon_shown
  say "     the icon at $(tray_icon)"
  check "the main window stays hidden" holds 1 state_is "$TRAY_MAIN" visible 0
  require "the pointer reaches the icon" tray_pointer
  xdotool click 1
  check "a click on the icon shows the main window" wait_state "$TRAY_MAIN" visible 1 10
  check "and it fades in" wait_state "$TRAY_MAIN" alpha 233 10
  mv_stop_trayer
}
e2e_case tray_icon_shows_the_hidden_window "a click on the icon in the notification area shows the hidden main window"

# menu_item N COUNT: clicks the N-th of COUNT items (from 0) of the open
# popup menu, whose items share its height alike.
menu_item() {
  local l t r b
  IFS=, read -r l t r b < <(helper menu | sed -n 's/^window=//p') && [ -n "$b" ] || return 1
  pointer_to $(((l + r) / 2)) $((t + (b - t) * (2 * $1 + 1) / (2 * $2))) && xdotool click 1
}

tray_menu_cancels_a_countdown() {
  start_in_tray
  start_counting 3
  require "a context click on the icon opens its menu" tray_click 3
  require "the menu opens" wait_for 10 menu_open
  require "a click on its second item of four" menu_item 1 4
  check "the menu closes" wait_for 5 eval '! menu_open'
  check "the wait stops: the mode button reads \"mode\"" wait_for 5 has_control "$TRAY_ANY" Button mode
  check "the caption is back to \"$E2E_MAIN\"" wait_window "$E2E_MAIN" 5
  check "and stays so" holds 2 window_shown "$E2E_MAIN"
  mv_stop_trayer
}
e2e_case tray_menu_cancels_a_countdown "the cancel of the icon's menu stops a countdown"

# tooltip_line: the shown tooltip's text, its lines joined by "|".
tooltip_line() { helper tooltip | sed 1d | paste -sd'|'; }

# tooltip_counts: the tooltip holds the program's name, then the default
# action's label and the time left as the caption shows it; E2E_GOT keeps it.
tooltip_counts() {
  E2E_GOT=$(tooltip_line) && grep -qE '^Morvane\|Turn Off \(am\) - Lost: 00:0[45]:[0-9]{2}$' <<<"$E2E_GOT"
}

tray_tooltip_holds_the_time_left() {
  local first
  start_in_tray
  start_counting 5
  require "the pointer rests on the icon" tray_pointer
  if check "its tooltip holds the name and the time left" wait_for 10 tooltip_counts; then
    say "     it reads \"$E2E_GOT\""
    first=$E2E_GOT
    check "it follows the countdown" wait_for 5 eval 'tooltip_counts && [ "$E2E_GOT" != "$first" ]'
  else
    say "     it reads \"$(tooltip_line)\""
  fi
  mv_stop_trayer
}
e2e_case tray_tooltip_holds_the_time_left "the icon's tooltip holds the time left"

without_a_notification_area() {
  write_ini Tools TrayIcon 1
  start_main
  check "it takes input" wait_state "$E2E_MAIN" enabled 1 5
  require "action 9 is chosen in the status menu" choose_action 9
  start_countdown_of_two_seconds
  require "the text shows when the countdown ends" wait_window Information 10
  check "the caption is back to \"$E2E_MAIN\"" wait_window "$E2E_MAIN" 5
  click_control Information Button OK
  check "its OK closes it" wait_window_gone Information 5
  check "the program goes on running" holds 1 program_running
}
e2e_case without_a_notification_area "with the icon asked for and no notification area the program works as ever"
