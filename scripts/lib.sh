# shellcheck shell=bash
# Shared helpers of scripts/run, scripts/test, scripts/bench and the
# end-to-end harness: builds, a virtual X display with a compositor, a sound
# server with a recorder, Wine prefixes and the persistent wineserver. Source
# it; it defines functions and a few variables and starts nothing by itself.
# The functions work under `set -e`: failures that are expected (nothing to
# stop) are absorbed.
#
# Everything started here is recorded and ended by mv_cleanup, which the
# caller installs with mv_install_cleanup (EXIT, INT and TERM).
#
# Environment:
#   MORVANE_DISPLAY_RANGE  "first last" display numbers to try (default "100 199")
#   MORVANE_JOBS           parallel build jobs (default 2)

MV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MV_BUILD=$MV_ROOT/build
MV_WINE=/usr/lib/wine/wine64
MV_WINESERVER=/usr/lib/wine/wineserver
MV_JOBS=${MORVANE_JOBS:-2}
MV_TEMPLATE_PREFIX=$MV_BUILD/wineprefix-e2e

MV_XVFB_PID=
MV_XCOMPMGR_PID=
MV_TRAYER_PID=
MV_PULSE_PID=
MV_PULSE_DIR=
MV_RECORD_PID=
MV_SERVER_PREFIXES=()
MV_EXTRA_PIDS=()

mv_log() { printf '[%s] %s\n' "$(basename "$0")" "$*" >&2; }
mv_die() { mv_log "error: $*"; exit 1; }

# The oldest Windows the program claims: the "claim" line of
# release/windows-imports.txt, which scripts/check-imports holds it to.
mv_windows_claim() { awk '$1 == "claim" { print $2 }' "$MV_ROOT/release/windows-imports.txt"; }

# The program's version, written once in CMakeLists.txt, and its publisher,
# the version resource's company name.
mv_version() { sed -n 's/^project(Morvane VERSION \([0-9.]*\).*/\1/p' "$MV_ROOT/CMakeLists.txt"; }
mv_publisher() { sed -n 's/^ *VALUE "CompanyName", "\(.*\)"$/\1/p' "$MV_ROOT/resources/morvane.rc"; }

# ---- building ---------------------------------------------------------

# Every tree is one of the CMake presets (CMakePresets.json): native,
# native-asan, win64, win32, each in build/<preset>.

# mv_configure PRESET: configures the preset's tree. Running it on a
# configured tree only refreshes it, so this is cheap to repeat.
mv_configure() {
  (cd "$MV_ROOT" && cmake --preset "$1" >/dev/null)
}

# mv_build PRESET [cmake --build arguments...], e.g. --target Morvane
mv_build() {
  local preset=$1; shift
  (cd "$MV_ROOT" && cmake --build --preset "$preset" -j "$MV_JOBS" "$@")
}

# mv_ctest PRESET [ctest arguments...]
mv_ctest() {
  local preset=$1; shift
  (cd "$MV_ROOT" && ctest --preset "$preset" "$@")
}

# ---- virtual display ----------------------------------------------------

# Starts Xvfb on the first display number of MORVANE_DISPLAY_RANGE that is
# free and answers, and exports DISPLAY. Two scripts racing for a number is
# harmless: the loser's Xvfb exits and it tries the next one.
mv_start_xvfb() {
  local range n i
  read -ra range <<<"${MORVANE_DISPLAY_RANGE:-100 199}"
  for ((n = range[0]; n <= range[1]; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    MV_XVFB_PID=$!
    for ((i = 0; i < 100; i++)); do
      if ! kill -0 "$MV_XVFB_PID" 2>/dev/null; then break; fi
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$MV_XVFB_PID" 2>/dev/null || true
    wait "$MV_XVFB_PID" 2>/dev/null || true
    MV_XVFB_PID=
  done
  mv_die "no free X display in ${range[*]}"
}

# Per-window alpha only shows through a compositing manager.
mv_start_xcompmgr() {
  xcompmgr >/dev/null 2>&1 &
  MV_XCOMPMGR_PID=$!
}

# An X notification area at the top right of the display, into which Wine
# docks the icons of Shell_NotifyIconW, each a child window of its panel.
# The cases that need one start it; the others run without, as a desktop
# without a notification area.
mv_start_trayer() {
  trayer --edge top --align right --widthtype request --height 32 --transparent false >/dev/null 2>&1 &
  MV_TRAYER_PID=$!
}

mv_stop_trayer() {
  [ -n "$MV_TRAYER_PID" ] || return 0
  kill "$MV_TRAYER_PID" 2>/dev/null || true
  wait "$MV_TRAYER_PID" 2>/dev/null || true
  MV_TRAYER_PID=
}

mv_start_display() {
  mv_start_xvfb
  mv_start_xcompmgr
  mv_log "virtual display $DISPLAY"
}

mv_stop_display() {
  local pid
  mv_stop_trayer
  for pid in $MV_XCOMPMGR_PID $MV_XVFB_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  MV_XCOMPMGR_PID=
  MV_XVFB_PID=
}

# ---- sound ----------------------------------------------------------------

# Wine finds no sound card here, and then reports no wave-out device. A
# PulseAudio server of our own with a null sink gives it one that plays in
# real time, and whatever was played can be recorded from the sink's monitor.

MV_SOUND_RATE=11025  # recordings: signed 16-bit little-endian mono at this rate

# Starts the sound server and exports PULSE_SERVER and PULSE_COOKIE, which
# every later client (Wine's audio driver, pactl, parec) reads. A Wine
# process picks its server when it starts, so call this before
# mv_start_wineserver. The server's folder lies in /tmp, not in the build
# tree: a Unix socket's path may be at most 107 bytes long.
mv_start_sound() {
  local dir i
  dir=$(mktemp -d "${TMPDIR:-/tmp}/morvane-pulse.XXXXXX")
  mkdir -m 700 "$dir/runtime" "$dir/config"
  # Programs run as another user (mv_as_owner) reach the socket, which
  # takes every client; the server's own folders stay closed.
  chmod 711 "$dir"
  MV_PULSE_DIR=$dir
  # Run as root it only warns. Without DISPLAY, it cannot autolaunch a D-Bus
  # session bus that would outlive it.
  env -u DISPLAY XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/config" \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
      --load=module-null-sink \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
      </dev/null >"$dir/log" 2>&1 &
  MV_PULSE_PID=$!
  export PULSE_SERVER=unix:$dir/native
  # Clients would otherwise make a cookie in the user's home.
  export PULSE_COOKIE=$dir/config/pulse/cookie
  for ((i = 0; i < 100; i++)); do
    kill -0 "$MV_PULSE_PID" 2>/dev/null || break
    if pactl info >/dev/null 2>&1; then
      mv_log "sound server $PULSE_SERVER"
      return 0
    fi
    sleep 0.1
  done
  cat "$dir/log" >&2
  mv_stop_sound
  mv_die "the sound server did not start"
}

mv_stop_sound() {
  mv_record_stop
  if [ -n "$MV_PULSE_PID" ]; then
    kill "$MV_PULSE_PID" 2>/dev/null || true
    wait "$MV_PULSE_PID" 2>/dev/null || true
  fi
  [ -n "$MV_PULSE_DIR" ] && rm -rf "$MV_PULSE_DIR"
  MV_PULSE_PID=
  MV_PULSE_DIR=
  unset PULSE_SERVER PULSE_COOKIE
}

# mv_record_start FILE: records what the null sink plays into FILE, raw
# samples (MV_SOUND_RATE), until mv_record_stop. Returns once samples flow:
# an idle null sink renders only every two seconds, so a recorder's first
# samples may take that long.
mv_record_start() {
  local file=$1 i
  mv_record_stop
  : >"$file"
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=$MV_SOUND_RATE \
    --latency-msec=50 >"$file" 2>/dev/null &
  MV_RECORD_PID=$!
  for ((i = 0; i < 50; i++)); do
    [ -s "$file" ] && return 0
    kill -0 "$MV_RECORD_PID" 2>/dev/null || break
    sleep 0.1
  done
  mv_record_stop
  mv_log "error: no samples from the sound server"
  return 1
}

mv_record_stop() {
  [ -n "$MV_RECORD_PID" ] || return 0
  kill "$MV_RECORD_PID" 2>/dev/null || true
  wait "$MV_RECORD_PID" 2>/dev/null || true
  MV_RECORD_PID=
}

# mv_sound_level FILE: the loudest sample of a recording, 0 (silence) to
# 32767 (full scale); the null sink's silence is exactly 0.
#   [ "$(mv_sound_level rec.raw)" -gt 300 ]
mv_sound_level() {
  od -An -v -td2 -w2 "$1" | awk '
    { v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v }
    END { print peak + 0 }'
}

# mv_sound_seconds FILE [LEVEL]: seconds from the first to the last sample
# louder than LEVEL (default 300), with two decimals; 0.00 for silence.
mv_sound_seconds() {
  od -An -v -td2 -w2 "$1" | awk -v level="${2:-300}" -v rate=$MV_SOUND_RATE '
    { v = $1 < 0 ? -$1 : $1; if (v > level) { if (!first) first = NR; last = NR } }
    END { printf "%.2f\n", first ? (last - first + 1) / rate : 0 }'
}

# ---- Wine ---------------------------------------------------------------

# mv_use_prefix DIR: makes DIR the prefix of every later Wine command.
# Mono and Gecko are switched off: their installers would open dialogs.
mv_use_prefix() {
  export WINEPREFIX=$1
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
}

# Wine draws "MS Sans Serif", the program's font, with a wide stand-in unless
# the font files lie in the prefix's own font folder: the TrueType face and
# the bitmap faces of every code page and both resolutions (fonts-wine).
# Marlett draws the caption buttons' glyphs, Tahoma the message boxes' text.
MV_FONT_SOURCE=/usr/share/wine/fonts
MV_FONT_FILES=(ms_sans_serif.ttf sserif*.fon ssee*.fon ssef*.fon marlett.ttf tahoma.ttf tahomabd.ttf)

# The names of the font files, one a line (a pattern that matches nothing
# stays as it is, and no prefix then counts as complete).
mv_font_files() {
  # shellcheck disable=SC2068  # the patterns are to be expanded here
  (cd "$MV_FONT_SOURCE" 2>/dev/null && printf '%s\n' ${MV_FONT_FILES[@]})
}

mv_prefix_has_fonts() {
  local f
  for f in $(mv_font_files); do
    [ -f "$1/drive_c/windows/Fonts/$f" ] || return 1
  done
}

# Without a window manager on the display, windows that Wine leaves to one
# ("managed": dialogs, message boxes) get no caption or frame at all; with
# Managed=N Wine draws every frame itself.
mv_prefix_unmanaged() {
  sed -n '/^\[Software\\\\Wine\\\\X11 Driver\]/,/^$/p' "$1/user.reg" 2>/dev/null |
    grep -qx '"Managed"="N"'
}

mv_prefix_complete() {
  [ -f "$1/.morvane-ready" ] && mv_prefix_has_fonts "$1" && mv_prefix_unmanaged "$1"
}

# mv_finish_prefix DIR: adds the fonts and the X11 setting to a prefix that
# lacks them; no wineserver of DIR may be running.
mv_finish_prefix() {
  local dir=$1 f
  mkdir -p "$dir/drive_c/windows/Fonts"
  for f in $(mv_font_files); do
    cp "$MV_FONT_SOURCE/$f" "$dir/drive_c/windows/Fonts/" || return 1
  done
  if ! mv_prefix_unmanaged "$dir"; then
    WINEPREFIX=$dir "$MV_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      </dev/null >/dev/null 2>&1 || return 1
    WINEPREFIX=$dir "$MV_WINESERVER" -w
  fi
  mv_prefix_complete "$dir"
}

# mv_create_prefix DIR: creates DIR with wineboot when it does not hold a
# finished prefix yet (about 10 s), and completes a finished one that lacks
# the fonts or the X11 setting (made by an earlier version of this script);
# a lock keeps two scripts from doing it at once. Needs DISPLAY: the first
# Wine process of a server decides whether windows work at all.
mv_create_prefix() {
  local dir=$1
  mv_prefix_complete "$dir" && return 0
  mkdir -p "$(dirname "$dir")"
  (
    flock 9
    mv_prefix_complete "$dir" && exit 0
    mv_use_prefix "$dir"
    if [ ! -f "$dir/.morvane-ready" ]; then
      mv_log "creating Wine prefix $dir"
      rm -rf "$dir"
      "$MV_WINE" wineboot -i >/dev/null 2>&1 && "$MV_WINESERVER" -w && touch "$dir/.morvane-ready" || exit 1
    else
      mv_log "adding fonts and settings to Wine prefix $dir"
      mv_stop_wineserver_of "$dir"
    fi
    mv_finish_prefix "$dir"
  ) 9>"$dir.lock" || mv_die "could not make the Wine prefix $dir"
}

# mv_copy_prefix DEST [USER]: a fresh copy of the template prefix (under 2 s),
# made while no other script is completing the template; given to USER when
# one is named, so that Wine runs in it as that user (mv_as_owner).
mv_copy_prefix() {
  local dest=$1 user=${2:-}
  mv_create_prefix "$MV_TEMPLATE_PREFIX"
  mv_stop_wineserver_of "$dest"
  rm -rf "$dest"
  mkdir -p "$(dirname "$dest")"
  flock -s "$MV_TEMPLATE_PREFIX.lock" cp -a --reflink=auto "$MV_TEMPLATE_PREFIX" "$dest" || return 1
  [ -n "$user" ] || return 0
  # Debian's Wine names the wineserver's folder in the file "wineserver" of
  # the prefix: a folder of the template's owner, which another user may not
  # enter. Without the file, the user's first Wine process makes its own.
  rm -f "$dest/wineserver"
  chown -R "$user:" "$dest"
}

# mv_as_owner DIR COMMAND...: runs COMMAND as the owner of DIR, the way to
# run Wine in a prefix: Wine refuses a prefix of another user. A prefix of an
# unprivileged user (end-to-end cases of what the file system refuses; Wine
# run as root writes read-only files anyway) gets that user's ids, groups and
# home; the rest of the environment (display, sound server, prefix) stays.
mv_as_owner() {
  local dir=$1 uid home
  shift
  uid=$(stat -c %u "$dir" 2>/dev/null) || uid=$(id -u)
  if [ "$uid" = "$(id -u)" ]; then
    "$@"
    return
  fi
  home=$(getent passwd "$uid" | cut -d: -f6)
  HOME=${home:-/} setpriv --reuid="$uid" --regid="$(stat -c %g "$dir")" --init-groups -- "$@"
}

# Starts a persistent wineserver for the current WINEPREFIX: without it,
# every process start costs seconds. Wine's sockets live in the wineserver's
# network namespace, so with mv_start_network before, every socket of the
# prefix's programs is in that network (their other calls stay here: host
# names resolve, the adapters are this machine's).
mv_start_wineserver() {
  # A server left from an earlier run may hold another DISPLAY.
  mv_stop_wineserver_of "$WINEPREFIX"
  if [ -n "$MV_NETNS" ]; then
    # ip netns exec needs root: a network of its own is for a prefix of the
    # user who runs this.
    "${MV_IN_NETWORK[@]}" "$MV_WINESERVER" -p
  else
    mv_as_owner "$WINEPREFIX" "$MV_WINESERVER" -p
  fi
  MV_SERVER_PREFIXES+=("$WINEPREFIX")
  # The first Wine process starts the prefix's services, which inherit its
  # standard handles and outlive it: started here on /dev/null, they cannot
  # hold a later program's output pipe open (ctest would wait forever).
  mv_as_owner "$WINEPREFIX" "$MV_WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

# Ends the wineserver of a prefix and every Wine process in it.
mv_stop_wineserver_of() {
  local dir=$1
  [ -d "$dir" ] || return 0
  WINEPREFIX=$dir mv_as_owner "$dir" "$MV_WINESERVER" -k 2>/dev/null || true
  WINEPREFIX=$dir mv_as_owner "$dir" "$MV_WINESERVER" -w 2>/dev/null || true
  return 0
}

mv_stop_wineservers() {
  local dir
  for dir in "${MV_SERVER_PREFIXES[@]}"; do mv_stop_wineserver_of "$dir"; done
  MV_SERVER_PREFIXES=()
}

# ---- a network of one's own ----------------------------------------------

# The wake-on-LAN packet must go to UDP port 80, which one socket of the
# machine may bind at a time, and a capture on loopback sees every run's
# datagrams. A run that binds it makes a network namespace of its own, with
# loopback alone (root only), and starts its wineserver in it.

MV_NETNS=
# The command words that run a program in that network, before the program:
#   "${MV_IN_NETWORK[@]}" socat ... &
# (none when there is no such network); $! is then the program's own process.
MV_IN_NETWORK=()

# mv_start_network NAME: makes the network namespace morvane-NAME, loopback
# up, and puts the wineservers started next into it. Name it by something
# no other run holds (its display): a namespace of that name left by an
# earlier run that was killed is made afresh.
mv_start_network() {
  local ns=morvane-$1
  mv_stop_network
  ip netns delete "$ns" 2>/dev/null || true
  if ! ip netns add "$ns" 2>/dev/null; then
    mv_log "error: cannot make the network namespace $ns (ip netns needs root)"
    return 1
  fi
  MV_NETNS=$ns
  MV_IN_NETWORK=(ip netns exec "$ns")
  ip -n "$ns" link set lo up || { mv_stop_network; return 1; }
}

mv_stop_network() {
  [ -n "$MV_NETNS" ] || return 0
  ip netns delete "$MV_NETNS" 2>/dev/null || true
  MV_NETNS=
  MV_IN_NETWORK=()
}

# The C: drive of the current prefix.
mv_drive_c() { echo "$WINEPREFIX/drive_c"; }

# ---- clean-up -----------------------------------------------------------

mv_track_pid() { MV_EXTRA_PIDS+=("$1"); }

mv_cleanup() {
  local pid
  set +e  # clean-up goes on whatever fails on the way
  for pid in "${MV_EXTRA_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  MV_EXTRA_PIDS=()
  mv_stop_wineservers
  mv_stop_network
  mv_stop_sound
  mv_stop_display
}

# Ends everything this script started on exit and on interruption; an
# interrupted script exits with the signal's usual status.
mv_install_cleanup() {
  trap mv_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# ---- windows on the display ---------------------------------------------

# mv_find_window REGEX: the X window id of the largest shown window whose
# title matches (xdotool's regular expressions ignore case). A 1 x 1 window
# does not count: the program's task-bar window shares the main window's
# title and is mapped that small.
mv_find_window() {
  local id best='' best_area=0 WINDOW X Y WIDTH HEIGHT SCREEN
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "${WIDTH:-0}" -gt 1 ] && [ "${HEIGHT:-0}" -gt 1 ] || continue
    if [ $((WIDTH * HEIGHT)) -gt $best_area ]; then
      best=$id
      best_area=$((WIDTH * HEIGHT))
    fi
  done
  echo "$best"
}

# mv_windows_area PID: the rectangle (WIDTHxHEIGHT+X+Y) that holds every
# shown window of the Wine process PID, frames included, clipped to the
# screen; nothing when it shows none. Wine marks each window with the Linux
# pid of its process (_NET_WM_PID). A 1 x 1 window does not count: it is the
# program's task-bar window.
mv_windows_area() {
  local id left='' top='' right='' bottom='' screen_width screen_height WINDOW X Y WIDTH HEIGHT SCREEN
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "${WIDTH:-0}" -gt 1 ] && [ "${HEIGHT:-0}" -gt 1 ] || continue
    if [ -z "$left" ] || [ "$X" -lt "$left" ]; then left=$X; fi
    if [ -z "$top" ] || [ "$Y" -lt "$top" ]; then top=$Y; fi
    if [ -z "$right" ] || [ $((X + WIDTH)) -gt "$right" ]; then right=$((X + WIDTH)); fi
    if [ -z "$bottom" ] || [ $((Y + HEIGHT)) -gt "$bottom" ]; then bottom=$((Y + HEIGHT)); fi
  done
  [ -n "$left" ] || return 0
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  [ "$left" -ge 0 ] || left=0
  [ "$top" -ge 0 ] || top=0
  [ "$right" -le "$screen_width" ] || right=$screen_width
  [ "$bottom" -le "$screen_height" ] || bottom=$screen_height
  [ "$right" -gt "$left" ] && [ "$bottom" -gt "$top" ] || return 0
  echo "$((right - left))x$((bottom - top))+$left+$top"
}

# ---- screenshots ----------------------------------------------------------

# mv_screenshot FILE [X11 window id]: the whole screen, or cut to the window
# (including the frame Wine draws) when one is given. `import -window root`
# shows composited alpha, which xwd does not.
mv_screenshot() {
  local file=$1 win=${2:-} WINDOW X Y WIDTH HEIGHT SCREEN
  mkdir -p "$(dirname "$file")"
  if [ -n "$win" ] && eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)" &&
     [ -n "${WIDTH:-}" ]; then
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
  else
    import -window root "$file"
  fi
}

# mv_screenshot_area FILE AREA: the screen cut to AREA (WIDTHxHEIGHT+X+Y, as
# mv_windows_area gives it), or the whole screen when AREA is empty.
mv_screenshot_area() {
  local file=$1 area=${2:-}
  mkdir -p "$(dirname "$file")"
  if [ -n "$area" ]; then
    import -window root -crop "$area" +repage "$file"
  else
    import -window root "$file"
  fi
}
