# The wake-on-LAN action, set up in its dialog as a person does. A listener
# on the Linux side of loopback (socat on UDP port 80) receives what the
# program sends, and the network analyser tshark, capturing on loopback,
# decodes it as a Wake-on-LAN packet by itself. The cases that listen run in
# a network of their own (own-network), where no other run binds port 80 or
# sends on its loopback.

WOL=WOL
WOL_MAIN="$E2E_MAIN@171x94"   # the main window, not a message box of the same title

# wol_set MAC HOST: types both fields of the dialog over what they hold.
wol_set() {
  click_at "$WOL" 68 34   # MAC: 8, 24, 121 x 21
  key End shift+Home
  type_text "$1"
  click_at "$WOL" 68 74   # host: 8, 64, 121 x 21
  key End shift+Home
  type_text "$2"
}

open_wol_dialog() {
  start_main
  require "action 10 is chosen in the status menu" choose_action 10
  click_at "$E2E_MAIN" $EXTRA_X $EXTRA_Y
  wait_window "$WOL" 10 && sleep 0.5
}

# listen_on_port_80: starts the listener and the capture; WOL_RECEIVED and
# WOL_CAPTURE name their files.
listen_on_port_80() {
  local log i
  WOL_RECEIVED=$E2E_PREFIX.received
  WOL_CAPTURE=$E2E_PREFIX.pcap
  log=$E2E_PREFIX.tshark.log
  rm -f "$WOL_RECEIVED" "$WOL_CAPTURE" "$log"
  "${MV_IN_NETWORK[@]}" socat -u UDP-RECV:80,bind=127.0.0.1,reuseaddr OPEN:"$WOL_RECEIVED",creat,append &
  mv_track_pid $!
  "${MV_IN_NETWORK[@]}" tshark -i lo -f 'udp dst port 80' -w "$WOL_CAPTURE" >/dev/null 2>"$log" &
  WOL_TSHARK=$!
  mv_track_pid $WOL_TSHARK
  for ((i = 0; i < 100; i++)); do
    grep -q 'Capturing on' "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# stop_capture: ends tshark, so that its file is complete.
stop_capture() {
  kill -INT "$WOL_TSHARK" 2>/dev/null
  wait "$WOL_TSHARK" 2>/dev/null
  return 0
}

received_bytes() { stat -c %s "$WOL_RECEIVED" 2>/dev/null || echo 0; }
captured_datagrams() { tshark -r "$WOL_CAPTURE" 2>/dev/null | wc -l; }

wol_sends_packet() {
  require "a listener and a capture run on UDP port 80" listen_on_port_80
  require "\"w\" opens the wake-on-LAN dialog" open_wol_dialog
  wol_set 00:1a:2b:3c:4d:5e 127.0.0.1
  check "the MAC field holds what was typed" wait_for 5 has_control "$WOL" Edit 00:1a:2b:3c:4d:5e
  check "and so does the host field" wait_for 5 has_control "$WOL" Edit 127.0.0.1
  screenshot wol-filled "$WOL"
  click_at "$WOL" 67 151   # OK: 7, 141, 121 x 20
  require "OK closes the dialog" wait_window_gone "$WOL" 10
  expect_ini Options/WOLMAC 00:1a:2b:3c:4d:5e
  expect_ini "Options/WOLIP " 127.0.0.1   # the key ends in a blank
  check "and no five-letter key WOLIP" holds 1 ini_lacks Options/WOLIP
  wait_state "$WOL_MAIN" enabled 1 5
  start_countdown_of_two_seconds
  check "the listener receives one datagram of 102 bytes" wait_for 10 output_is 102 received_bytes
  # The capture writes what it caught a moment later; ended before, it
  # would drop it.
  check "the capture holds one datagram" wait_for 10 output_is 1 captured_datagrams
  stop_capture
  # tshark lists the address of each of the packet's sixteen copies.
  # Final: the capture has ended.
  expect_equal "tshark decodes it as Wake-on-LAN for the typed MAC, sixteen times" \
    "$(printf '00:1a:2b:3c:4d:5e\n%.0s' {1..16})" \
    "$(tshark -r "$WOL_CAPTURE" -Y wol -T fields -e wol.mac 2>/dev/null | tr ',' '\n')"
  check "the program goes on running" program_running
}
e2e_case wol_sends_packet "action 10: the MAC and host typed in the dialog get one magic packet that tshark decodes" \
  own-network

# A host name that never resolves (the top-level domain .invalid is reserved).
wol_unknown_host() {
  require "a listener and a capture run on UDP port 80" listen_on_port_80
  require "\"w\" opens the wake-on-LAN dialog" open_wol_dialog
  wol_set 00:1A:2B:3C:4D:5E no-such-host.invalid
  click_at "$WOL" 67 151
  require "OK closes the dialog" wait_window_gone "$WOL" 10
  wait_state "$WOL_MAIN" enabled 1 5
  start_countdown_of_two_seconds
  local box=
  message_box_shown() { box=$(helper messagebox); }
  require "an error box shows when the countdown ends" wait_for 10 message_box_shown
  say "     it reads \"$(cut -f2- <<<"$box" | tr '\r\t' '  ')\""
  check "it tells the socket error" wait_for 5 message_box_holds "Socket Error # "
  screenshot wol-error
  key Return
  # The program gave up on the datagram before it showed the box.
  stop_capture
  check "nothing was sent" holds 1 output_is 0 received_bytes
  check "and the capture holds no datagram" test "$(captured_datagrams)" = 0
  check "the program goes on running" program_running
  check "and its main window takes input" wait_state "$WOL_MAIN" enabled 1 5
}
e2e_case wol_unknown_host "action 10 with a host that does not resolve shows the error and the program goes on" \
  own-network

wol_local_mac() {
  local want shown
  require "\"w\" opens the wake-on-LAN dialog" open_wol_dialog
  click_at "$WOL" 68 127   # "Get MAC on this PC": 8, 117, 121 x 20
  require "an information box shows" wait_window Information 10
  want=$(cat /sys/class/net/*/address | grep -v '^00:00:00:00:00:00$' | tr a-f A-F | paste -sd'|')
  mac_shown() {
    shown=$(helper children Information | awk -F '\t' '$1 == "Static" && $2 ~ /^First Network Adapter MAC address: / { print $2 }')
    grep -qE "^First Network Adapter MAC address: ($want)\$" <<<"$shown"
  }
  check "with the address of one of this machine's network adapters" wait_for 5 mac_shown
  say "     it reads \"$shown\""
  screenshot wol-local-mac Information
  click_control Information Button OK
  check "the MAC field is unchanged" wait_for 5 has_control "$WOL" Edit 00:00:00:00:00:00
}
e2e_case wol_local_mac "\"Get MAC on this PC\" shows the adapter address Wine reports"

# focused_control: the class and text of the dialog's focused control,
# blank-separated ("Edit 00:00:00:00:00:00", "Button OK").
focused_control() { helper focus "$WOL" | tr '\t' ' '; }

# Tab leads from the MAC field through the three buttons to the host field,
# the last one, and from there back to the MAC field.
wol_tab_order() {
  local want
  require "\"w\" opens the wake-on-LAN dialog" open_wol_dialog
  click_at "$WOL" 68 34   # MAC: 8, 24, 121 x 21
  expect_output "a click puts the focus into the MAC field" "Edit 00:00:00:00:00:00" focused_control
  for want in "Button information" "Button Get MAC on this PC" "Button OK" "Edit 192.168.7.255" \
    "Edit 00:00:00:00:00:00"; do
    key Tab
    expect_output "Tab leads on to \"$want\"" "$want" focused_control
  done
}
e2e_case wol_tab_order "Tab in the wake-on-LAN dialog runs MAC, the three buttons, then the host field last"
