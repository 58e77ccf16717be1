# The windows at 144 dots per inch (150 %, the prefix's display scaling):
# each keeps its 96-dpi layout times 1.5, the client areas of the tool
# windows included, and a screenshot of each shows its texts and pictures
# scaled. The windows are opened as a person does, once at 96 dpi and once
# at 144 dpi; their child windows' places are compared.

DPI_DIR=   # set by the case: the layouts, one file per dpi and window

# set_dpi DPI: the prefix's dots per inch, for the programs started next.
set_dpi() {
  stop_program
  mv_stop_wineservers
  prefix_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  mv_stop_wineservers
  mv_start_wineserver
  E2E_DPI=$1
}

# layout_of TITLE: the window's client size and each child window (class,
# visibility, place in its parent, the parent's class), one a line; fails
# unless the helper answered both.
layout_of() {
  local client children
  client=$(window_state "$1" client) && [ -n "$client" ] || return 1
  children=$(helper children "$1") && [ -n "$children" ] || return 1
  awk -F, '{ print "client", 1, "0,0," $3 "," $4, "-" }' <<<"$client"
  awk -F '\t' '{
    n = split($3, f, " "); vis = in_parent = parent = ""
    for (i = 1; i <= n; i++) {
      if (f[i] ~ /^visible=/) vis = substr(f[i], 9)
      if (f[i] ~ /^in=/) in_parent = substr(f[i], 4)
      if (f[i] ~ /^parent=/) parent = substr(f[i], 8)
    }
    print $1, vis, in_parent, parent }' <<<"$children"
}

# layout_read NAME TITLE: DPI_DIR/DPI/NAME gets the window's layout as it
# stands; succeeds when it is what it was at the read before (at 96 dpi:
# the layout to compare with has settled) or, at 144 dpi, the 96-dpi one
# times 1.5.
LAYOUT=
layout_read() {
  local was=$LAYOUT
  LAYOUT=$(layout_of "$2") || return 1
  printf '%s\n' "$LAYOUT" >"$DPI_DIR/$E2E_DPI/$1"
  if [ "$E2E_DPI" = 96 ]; then
    [ "$LAYOUT" = "$was" ]
  else
    layout_scaled "$1" >/dev/null
  fi
}

# record_layout NAME TITLE: the window's layout into DPI_DIR/DPI/NAME, once
# layout_read is content or after 5 s (the last one read stays, for the
# checks to tell), and a screenshot.
record_layout() {
  mkdir -p "$DPI_DIR/$E2E_DPI"
  LAYOUT=
  wait_for 5 layout_read "$1" "$2"
  screenshot "dpi$E2E_DPI-$1" "${2%@*}"
}

# layout_scaled NAME: each window's place in its parent at 144 dpi is the
# one at 96 dpi times 1.5, within 2 pixels of rounding. What the system
# places by the font's height is left out: a combo box's height and the edit
# box inside it, and a tab control's pages, which fill the area below its
# tabs (what lies on a page is compared within the page).
layout_scaled() {
  awk '
    NR == FNR { small[FNR] = $0; n = FNR; next }
    {
      m = FNR
      split(small[FNR], s, " "); split(s[3], a, ","); split($3, b, ",")
      if (s[1] != $1 || s[4] != $4) {
        print "    line " FNR ": " s[1] " in " s[4] " at 96 dpi, " $1 " in " $4 " at 144 dpi"; bad = 1
      } else if ($2 == 1 && $4 != "ComboBox" && $4 != "SysTabControl32") {
        for (i = 1; i <= 4; i++) {
          if (i == 4 && $1 == "ComboBox") continue
          d = b[i] - a[i] * 1.5
          if (d > 2 || d < -2) {
            print "    " $1 " in " $4 " at " s[3] " (96 dpi) is at " $3 " at 144 dpi"
            bad = 1
            break
          }
        }
      }
    }
    END { if (m != n || n == 0) { print "    " n " lines at 96 dpi, " m " at 144 dpi"; bad = 1 }; exit bad }
  ' "$DPI_DIR/96/$1" "$DPI_DIR/144/$1"
}

# close_window TITLE: by its close box, or as Windows asks a window without
# one to close; the main window takes input again.
close_window() {
  close_box "$1" 2>/dev/null || helper close "$1"
  wait_window_gone "$1" 10 && wait_state "$E2E_MAIN" enabled 1 5
}

# visit_action_dialog RECORD NAME CODE TITLE: the dialog of an action, opened
# by the extra button beside the action label, recorded and closed.
visit_action_dialog() {
  open_action_dialog "$3" "$4"
  check "the main window takes no input while \"$4\" is open" wait_state "$E2E_MAIN" enabled 0 5
  sleep 0.5
  "$1" "$2" "$4"
  require "\"$4\" closes" close_window "$4"
}

# visit_windows RECORD: every window of the program, opened as a person opens
# it, and `RECORD NAME TITLE` called while it shows: the first-run window,
# the main window, the three pages of Options, the dialogs of the actions, and
# the ring window after a resume. The program ends afterwards.
visit_windows() {
  write_ini Options OnlyOnePref 0
  start_program
  require "the first start asks for preferences" wait_window "$FIRST_RUN" 20
  sleep 0.5
  "$1" first-run "$FIRST_RUN"
  require "the program ends at a close request" close_program
  write_ini Options AtFirstForAlarmClock 0
  start_main
  sleep 0.5
  "$1" main "$E2E_MAIN"
  require "\"?\" opens Options" open_by_question_mark
  sleep 0.5
  "$1" options-about "$OPTIONS"
  require "Options closes" close_window "$OPTIONS"
  require "the status menu opens Options" open_by_status_menu
  sleep 0.5
  "$1" options-general "$OPTIONS"
  require "the Tools page opens" open_tools_page
  "$1" options-tools "$OPTIONS"
  require "Options closes" close_window "$OPTIONS"
  visit_action_dialog "$1" task-editor 7 "$TASK" || return
  visit_action_dialog "$1" process-chooser 8 "$KP" || return
  visit_action_dialog "$1" wake-on-lan 10 "$WOL" || return
  visit_action_dialog "$1" alarm-clock 11 "$ALARM" || return
  helper power "$E2E_MAIN" 18   # PBT_APMRESUMEAUTOMATIC
  require "a resume shows the ring window" wait_state "$ALARM@shown" visible 1 5
  sleep 0.5
  "$1" alarm-ring "$ALARM@shown"
  stop_program
}

DPI_WINDOWS=(first-run main options-about options-general options-tools task-editor process-chooser
  wake-on-lan alarm-clock alarm-ring main-skin-3)

high_dpi() {
  local dpi name
  DPI_DIR=$E2E_PREFIX.layouts
  rm -rf "$DPI_DIR"
  for dpi in 96 144; do
    set_dpi $dpi
    require "every window opens at $dpi dpi" visit_windows record_layout
    # The main window once more, over the background picture of skin 3.
    show_stored Skin=3 Languadge=1 || return
    record_layout main-skin-3 "$E2E_MAIN"
    stop_program
  done
  # The layouts recorded are final: each was waited for.
  check "the main window's client area is 171 x 94 times 1.5" \
    test "$(awk '$1 == "client" { print $3 }' "$DPI_DIR/144/main")" = "0,0,257,141"
  for name in "${DPI_WINDOWS[@]}"; do
    check "$name: the 96-dpi layout times 1.5" layout_scaled "$name"
  done
  rm -rf "$DPI_DIR"
}
e2e_case high_dpi "at 144 dpi (150 %) every window keeps its 96-dpi layout times 1.5; a screenshot of each"
