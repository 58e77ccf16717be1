# The installer package, installed, upgraded and removed silently by Wine's
# own msiexec, per user and per machine. The packages are made by
# scripts/msi from the build's files, as scripts/release makes them: the
# release's package (1.28), and a later one (1.28.1) whose program file
# differs, for the upgrade.
#
# Wine's installer differs from Windows' in two places the checks follow:
# it writes the "Apps" entry of a per-user product under HKLM (Windows:
# HKCU), and its ProgramMenuFolder is the user's Start menu in both scopes
# (Windows: the common one per machine). The entry is looked for in both.

INSTALLER_UNINSTALL='Software\Microsoft\Windows\CurrentVersion\Uninstall'
INSTALLER_OWN_KEY='HKCU\Software\Morvane project'

# installer_packages: the two packages in $INSTALLER_DIR; INSTALLER_OLD and
# INSTALLER_NEW their Windows paths.
installer_packages() {
  local v d
  INSTALLER_DIR=$E2E_PREFIX.packages
  rm -rf "$INSTALLER_DIR"
  for v in 1.28 1.28.1; do
    d=$INSTALLER_DIR/$v
    mkdir -p "$d"
    cp "$E2E_BUILD/Morvane.exe" "$E2E_BUILD/autorun_actions.dll" "$d/" || return 1
    # Another program file: bytes after the image, which the loader ignores.
    [ $v = 1.28 ] || printf 'the later package\n' >>"$d/Morvane.exe"
    "$MV_ROOT/scripts/msi" "$v" win64 "$d" "$INSTALLER_DIR/Morvane-$v-win64.msi" 1700000000 || return 1
  done
  INSTALLER_OLD="Z:$(tr / '\\' <<<"$INSTALLER_DIR/Morvane-1.28-win64.msi")"
  INSTALLER_NEW="Z:$(tr / '\\' <<<"$INSTALLER_DIR/Morvane-1.28.1-win64.msi")"
}

# msiexec_status ARGS...: Wine's msiexec in the prefix; prints its exit status
# (Windows Installer's code, as an exit status of 8 bits).
msiexec_status() {
  local status=0
  prefix_wine msiexec "$@" >/dev/null 2>&1 || status=$?
  echo "$status"
}

# installer_entries: "VERSION PUBLISHER LOCATION" of each "Apps" entry named
# Morvane, in the machine's and the user's uninstall keys.
installer_entries() {
  local hive
  for hive in HKLM HKCU; do
    prefix_wine reg query "$hive\\$INSTALLER_UNINSTALL" /s 2>/dev/null | tr -d '\r' | awk '
      function entry() { if (name == "Morvane") print version, publisher, location; name = version = publisher = location = "" }
      /^HKEY_/ { entry(); next }
      { line = $0; sub(/^ +/, "", line) }
      line ~ /^DisplayName +REG_SZ/ { sub(/^DisplayName +REG_SZ +/, "", line); name = line }
      line ~ /^DisplayVersion +REG_SZ/ { sub(/^DisplayVersion +REG_SZ +/, "", line); version = line }
      line ~ /^Publisher +REG_SZ/ { sub(/^Publisher +REG_SZ +/, "", line); publisher = line }
      line ~ /^InstallLocation +REG_SZ/ { sub(/^InstallLocation +REG_SZ +/, "", line); location = line }
      END { entry() }'
  done
}

# entry_icons: the icon files the installer keeps for "Apps" entries of the
# product (in the user's or the machine's installer folder).
entry_icons() { find "$WINEPREFIX/drive_c" -path '*/Installer/{*}/MorvaneIcon' 2>/dev/null; }
entry_icon_is_the_programs() {
  local icons
  icons=$(entry_icons)
  [ "$(wc -l <<<"$icons")" = 1 ] && cmp -s "$icons" "$MV_ROOT/resources/pictures/morvane.ico"
}

# installer_shortcut: the Start menu's shortcut (see above for its folder).
installer_shortcut() {
  echo "$WINEPREFIX/drive_c/users/$(stat -c %U "$WINEPREFIX")/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Morvane.lnk"
}

# shortcut_names PATH: the shortcut's target, in the UTF-16 or the ANSI
# strings of the link, names the program at PATH (a Windows path).
shortcut_names() {
  local link
  link=$(installer_shortcut)
  [ -f "$link" ] || return 1
  { strings -a -el "$link"; strings -a "$link"; } | grep -qiF "$1"
}

# settings_sum: the settings file's sum ("none" without one).
settings_sum() { sha256sum <"$(ini_file)" 2>/dev/null | cut -c1-64 || echo none; }

# set_autorun_in_options: "Autorun automatically with Windows start up.*"
# checked on the Tools page of Options, and OK, by real clicks.
set_autorun_in_options() {
  open_by_status_menu && open_tools_page || return 1
  click_control "$OPTIONS" Button "Autorun automatically with Windows start up.*"
  click_control "$OPTIONS" Button ok
  wait_window_gone "$OPTIONS" 10
}

# installer_round SCOPE FOLDER ARGS...: install, start, autorun, upgrade and
# removal, with ARGS on each msiexec command line (ALLUSERS=1 per machine);
# FOLDER is where the program must land (a Windows path).
installer_round() {
  local scope=$1 folder=$2 args=("${@:3}") exe sum before
  exe=$WINEPREFIX/drive_c/$(tr '\\' / <<<"${folder:3}")/Morvane.exe
  require "the packages are made" installer_packages
  preferences_chosen

  expect_equal "$scope: msiexec /i /qn installs (exit 0)" 0 "$(msiexec_status /i "$INSTALLER_OLD" /qn "${args[@]}")"
  check "the program is in $folder" cmp -s "$E2E_BUILD/Morvane.exe" "$exe"
  check "the Start menu's shortcut names it" shortcut_names "$folder\\Morvane.exe"
  expect_equal "one \"Apps\" entry, with its version, publisher and folder" "1.28 Morvane project $folder\\" \
    "$(installer_entries)"
  check "and the program's icon" entry_icon_is_the_programs

  start_program "$exe"
  require "the installed program shows its main window" wait_window "$E2E_MAIN"
  require "it fades in" wait_state "$E2E_MAIN" alpha 233 10
  require "autorun is checked in Options and stored" set_autorun_in_options
  expect_output "the Run value holds the installed program's quoted path" "\"$folder\\Morvane.exe\"" \
    reg_value "$RUN_KEY" "Morvane 9"
  require "the program closes" close_program

  expect_equal "1.28.1 upgrades in place (exit 0)" 0 "$(msiexec_status /i "$INSTALLER_NEW" /qn "${args[@]}")"
  check "the program file is the later package's" cmp -s "$INSTALLER_DIR/1.28.1/Morvane.exe" "$exe"
  expect_equal "one \"Apps\" entry, now 1.28.1" "1.28.1 Morvane project $folder\\" "$(installer_entries)"
  expect_output "the upgrade keeps the Run value" "\"$folder\\Morvane.exe\"" reg_value "$RUN_KEY" "Morvane 9"
  if [ "$scope" = "per user" ]; then
    # Windows Installer's 1603, as 8 bits.
    expect_equal "1.28 over 1.28.1 is refused (1603, a fatal error)" $((1603 % 256)) \
      "$(msiexec_status /i "$INSTALLER_OLD" /qn "${args[@]}")"
    check "and the later program stays" cmp -s "$INSTALLER_DIR/1.28.1/Morvane.exe" "$exe"
  else
    # A value written by an older version, unquoted, cased otherwise.
    prefix_wine reg add "$RUN_KEY" /v "Morvane 9" /d "$(tr a-z A-Z <<<"$folder")\\morvane.exe" /f >/dev/null 2>&1
  fi

  before=$(settings_sum)
  check "the settings file is there before the removal" test "$before" != none
  expect_equal "msiexec /x /qn removes it (exit 0)" 0 "$(msiexec_status /x "$INSTALLER_NEW" /qn "${args[@]}")"
  check "no file of the package is left" test ! -e "$(dirname "$exe")"
  check "no shortcut" test ! -e "$(installer_shortcut)"
  expect_equal "no \"Apps\" entry" "" "$(installer_entries)"
  expect_equal "and no icon of one" "" "$(entry_icons)"
  check "no Run value pointing at the removed program" reg_absent "$RUN_KEY" "Morvane 9"
  check "no registry key of the package" eval "! prefix_wine reg query '$INSTALLER_OWN_KEY\\Morvane' >/dev/null 2>&1"
  sum=$(settings_sum)
  expect_equal "the settings file is untouched" "$before" "$sum"
  rm -rf "$INSTALLER_DIR"
}

installer_per_user() {
  installer_round "per user" "C:\\users\\$(stat -c %U "$WINEPREFIX")\\AppData\\Local\\Programs\\Morvane"
}
e2e_case installer_per_user "the package per user: a silent install, the installed program, autorun, an upgrade in place, a refused downgrade, a clean removal"

installer_per_machine() {
  installer_round "per machine" 'C:\Program Files\Morvane' ALLUSERS=1
}
e2e_case installer_per_machine "the package per machine (ALLUSERS=1): a silent install, an upgrade in place, a removal that takes the current user's autorun value, unquoted"

# A Run value that starts another copy of the program stays at the removal.
installer_keeps_other_autorun() {
  local other='"C:\Tools\Morvane.exe"'
  require "the packages are made" installer_packages
  expect_equal "installed (exit 0)" 0 "$(msiexec_status /i "$INSTALLER_OLD" /qn)"
  prefix_wine reg add "$RUN_KEY" /v "Morvane 9" /d "$other" /f >/dev/null 2>&1
  expect_equal "removed (exit 0)" 0 "$(msiexec_status /x "$INSTALLER_OLD" /qn)"
  expect_output "the Run value of the other copy stays" "$other" reg_value "$RUN_KEY" "Morvane 9"
  rm -rf "$INSTALLER_DIR"
}
e2e_case installer_keeps_other_autorun "a removal leaves a Run value that starts another copy of the program"
