# The dialogs of the actions that need details, opened as a person does:
# choose the action in the status menu, press the extra button next to the
# action label. Every window visit (visit_windows, in the high-dpi case and
# the gallery) opens each of them this way and checks that the main window
# takes no input while it is open; what their buttons do is checked with
# their own cases.

EXTRA_X=102   # the extra button "t" / "kp" / "w": 92, 1, 21 x 20
EXTRA_Y=11

# open_action_dialog CODE TITLE: action CODE chosen in the status menu, and
# the dialog its extra button opens; the case stops when either fails.
open_action_dialog() {
  require "action $1 is chosen in the status menu" choose_action "$1"
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  require "the extra button of action $1 opens \"$2\"" wait_window "$2" 10
}
