# The skins and the Russian language, each from a stored setting at the
# start: one picture of the main window per look (build/screenshots/skin-N.png,
# skin-design.png, russian.png). Skins 0 and 1 are the same look; all the
# others differ from each other.

# show_stored KEY=VALUE...: starts the program with these Options values (and
# the first-run question answered), waits until it has faded in.
show_stored() {
  local kv
  preferences_chosen
  for kv in "$@"; do write_ini Options "${kv%%=*}" "${kv#*=}"; done
  start_program
  require "main window shows with $*" wait_window "$E2E_MAIN"
  require "it fades in" wait_state "$E2E_MAIN" alpha 233 10
  sleep 0.3
}

# compare_pictures A B: compare's status for two screenshots: 0 the same
# pixels, 1 different ones, 2 when it could not compare them (a missing or
# broken file, pictures of different sizes), which is neither.
compare_pictures() {
  compare -metric AE "$E2E_SCREENSHOTS/$1.png" "$E2E_SCREENSHOTS/$2.png" null: 2>/dev/null
}
same_pictures() { compare_pictures "$1" "$2"; }
different_pictures() {
  local status=0
  compare_pictures "$1" "$2" || status=$?
  [ $status = 1 ]
}

# locale_name: the prefix's locale, read by Wine's reg tool.
locale_name() {
  "$MV_WINE" reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null |
    tr -d '\r' | awk '$1 == "LocaleName" { print $3 }'
}

# main_title: the title of the X window shown for the main window.
main_title() { xdotool getwindowname "$(find_window "$E2E_MAIN")"; }

main_speaks_russian() {
  has_control "$E2E_MAIN" Button режим && has_control "$E2E_MAIN" Button пуск &&
    has_control "$E2E_MAIN" Button стат.
}

skins_and_russian() {
  local skin shots=() i j
  for skin in 0 1 2 3 4 5 9; do
    show_stored Skin=$skin Languadge=1
    if [ $skin = 9 ]; then shots+=(skin-design); else shots+=(skin-$skin); fi
    screenshot "${shots[-1]}" "$E2E_MAIN"
    require "the program ends at a close request" close_program
  done
  check "skins 0 and 1 look the same" same_pictures skin-0 skin-1
  for ((i = 1; i < ${#shots[@]}; i++)); do
    for ((j = i + 1; j < ${#shots[@]}; j++)); do
      check "${shots[i]} and ${shots[j]} differ" different_pictures "${shots[i]}" "${shots[j]}"
    done
  done

  expect_output "the prefix's locale is English" en-US locale_name
  show_stored Skin=1 Languadge=2
  expect_output "the title stays \"$E2E_MAIN\"" "$E2E_MAIN" main_title
  check "the buttons speak Russian: \"режим\", \"пуск\", \"стат.\"" wait_for 5 main_speaks_russian
  screenshot russian "$E2E_MAIN"
  check "the Russian look differs from the English one" different_pictures skin-1 russian
}
e2e_case skins_and_russian "skins 0 to 5, an unknown skin (the design look) and Russian, each stored before the start"
