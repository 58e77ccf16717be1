# WM_HOTKEY: identifier 1 (Win+Alt+F12) brings a minimized program back and
# to the front; any other identifier changes nothing.
#
# Without a window manager Wine shows a minimized program as a small title
# bar (its task-bar window, of the same title) at the bottom of the screen;
# the main window itself is hidden.

# main_on_screen: the X window shown for the main window's title is the main
# window at its place (left 249, top 246), not the title bar of a minimized
# program.
main_on_screen() {
  local X Y WIDTH HEIGHT WINDOW SCREEN w
  w=$(find_window "$E2E_MAIN")
  [ -n "$w" ] && eval "$(xdotool getwindowgeometry --shell "$w")" && [ "$X,$Y" = 249,246 ]
}

main_off_screen() { ! main_on_screen; }

hotkey() {
  start_main
  local before
  require "the helper reads the main window's state" wait_for 5 eval 'before=$(helper state "$E2E_MAIN")'
  # Sent: the program has handled it when the helper returns.
  require "WM_HOTKEY with identifier 2 is handled" helper hotkey "$E2E_MAIN" 2
  check "WM_HOTKEY with identifier 2 changes nothing" holds 1 output_is "$before" helper state "$E2E_MAIN"
  click_at "$E2E_MAIN" 124 9   # minimize: 116, 1, 17 x 17
  require "the minimize button hides the main window" wait_state "$E2E_MAIN" visible 0 10
  check "and takes it off the screen" wait_for 5 main_off_screen
  require "WM_HOTKEY with identifier 1 is handled" helper hotkey "$E2E_MAIN" 1
  check "WM_HOTKEY with identifier 1 shows it again" wait_state "$E2E_MAIN" visible 1 10
  check "and not minimized" wait_state "$E2E_MAIN" iconic 0 5
  check "at its place on the screen" wait_for 5 main_on_screen
}
e2e_case hotkey "WM_HOTKEY 1 restores the minimized program; other identifiers do nothing"

# A real Win+Alt+F12 key press, typed through X, brings back a program that
# hid itself at the start. Wine sees a global hotkey only in key events that
# reach one of its own windows (with the focus on no Wine window the press
# is lost, as it would be for any X program), so Notepad of the same prefix
# takes the focus first, as another program would on Windows.
NOTEPAD="Untitled - Notepad"
hotkey_by_key_press() {
  preferences_chosen
  write_ini Options HideMV 1
  write_ini Options HotKey 1
  start_program
  require "the program starts hidden" wait_state "$E2E_MAIN" visible 0
  "$MV_WINE" notepad >/dev/null 2>&1 &
  mv_track_pid $!
  require "Notepad shows" wait_window "$NOTEPAD"
  click_at "$NOTEPAD" 100 100
  require "Notepad has the focus" wait_for 5 output_is "$NOTEPAD" helper foreground
  check "the main window is still hidden" wait_state "$E2E_MAIN" visible 0 5
  xdotool key --delay 40 super+alt+F12
  check "Win+Alt+F12 shows the main window" wait_state "$E2E_MAIN" visible 1 10
  check "at its place on the screen" wait_for 5 main_on_screen
}
e2e_case hotkey_by_key_press "a Win+Alt+F12 key press brings back a program hidden at start"
