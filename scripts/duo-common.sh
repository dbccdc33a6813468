# What scripts/duo and scripts/duo-faults share: two copies of the game on
# one machine, each on an X display of its own (Xvfb with a window manager)
# with a game folder of its own, driven by keys only; Anna hosts a game of
# two of 50 rounds, Dani joins it with the invitation's port and code.
# Sourced with `build`, `out` and `game` set.
for tool in Xvfb openbox xdotool xclip import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/deps --duo" >&2; exit 2; }
done
mkdir -p "$out"
rm -f "$out"/*.png
work="$(mktemp -d)"
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

on() { local d=$1; shift; DISPLAY=":$d" "$@"; }
# The visible windows of a display whose title holds the text.
windows() { on "$1" xdotool search --onlyvisible --name "$2" 2>/dev/null || true; }
shown() { [ -n "$(windows "$1" "$2")" ]; }
# How many windows the window manager holds: the board alone is one.
clients() { on "$1" xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' | wc -l; }
waitfor() { # display title [seconds]
  local until=$((SECONDS + ${3:-20}))
  while ! shown "$1" "$2"; do
    [ $SECONDS -lt $until ] || { echo "no window \"$2\" on :$1" >&2; shot "$1" "failed-$1"; tail -n 5 "$work"/*.log >&2; exit 1; }
    sleep 0.2
  done
}
shot() { on "$1" import -window root "$out/$2.png"; echo "  $out/$2.png"; }
keys() { local d=$1; shift; on "$d" xdotool key --delay 60 "$@"; sleep 0.4; }
typein() { on "$1" xdotool type --delay 40 "$2"; sleep 0.2; }

# Starts an X server on a display nobody uses, its window manager and the
# game in a game folder of its own; sets `display` to the display's number.
# The screen is `screen` (1280x1024 unless set), the display `display_number`
# when set (a machine shared with others hands out display numbers).
start() { # name
  local fd="$work/display-$1"
  Xvfb ${display_number:+":$display_number"} -displayfd 3 -screen 0 "${screen:-1280x1024}x24" \
    -nolisten tcp 3>"$fd" >"$work/xvfb-$1.log" 2>&1 & pids+=($!)
  local until=$((SECONDS + 10))
  until [ -s "$fd" ]; do
    [ $SECONDS -lt $until ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb-$1.log" >&2; exit 1; }
    sleep 0.1
  done
  display="$(tr -dc 0-9 <"$fd")"
  on "$display" openbox >"$work/openbox-$1.log" 2>&1 & pids+=($!)
  # The window manager in place before the game's first window.
  until=$((SECONDS + 10))
  until on "$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    [ $SECONDS -lt $until ] || { echo "no window manager on :$display" >&2; cat "$work/openbox-$1.log" >&2; exit 1; }
    sleep 0.2
  done
  mkdir -p "$work/$1"
  (cd "$work/$1" && HOME="$work/$1" XDG_DATA_HOME="$work/$1/data" \
     XDG_CONFIG_HOME="$work/$1/config" DISPLAY=":$display" \
     exec "$game" >"$work/$1.log" 2>&1) & pids+=($!)
  echo $! >"$work/pid-$1"
  waitfor "$display" "ZORVANTA"
  sleep 1
}


# The game's process on a display (its pid), and whether it still runs.
game_pid() { cat "$work/pid-$1"; }
host_and_join() {
  start anna
  host=$display
  start dani
  joiner=$display
  echo "Two games on :$host (Anna hosts) and :$joiner (Dani joins)"

  # Anna: a network game of two, 50 rounds, the second seat the network's.
  keys "$host" alt+l Return
  shown "$host" "Új játék" && keys "$host" Return
  waitfor "$host" "hálózati játék"
  keys "$host" Tab # from "Létszám" to the first name
  typein "$host" "Anna"
  keys "$host" Tab Tab Tab Tab Tab space # the second row's "Hálózati"
  keys "$host" alt+o Down                # the game's length: 50 rounds
  shot "$host" 01-host-names
  keys "$host" alt+r
  waitfor "$host" "várakozás a játékosokra"
  keys "$host" alt+s # the invitation onto the clipboard
  invitation="$(on "$host" xclip -o -selection clipboard)"
  port="$(sed -n 's/^Port: \([0-9]*\)$/\1/p' <<<"$invitation")"
  code="$(sed -n 's/^Kód: \([A-Z0-9 ]*\)$/\1/p' <<<"$invitation" | tr -d ' ')"
  [ -n "$port" ] && [ -n "$code" ] || { echo "no invitation on the clipboard" >&2; exit 1; }
  echo "Invitation: port $port, code $code"
  shot "$host" 02-host-waiting

  # Dani joins.
  keys "$joiner" alt+l Down Return
  waitfor "$joiner" "Csatlakozás hálózati játékhoz"
  typein "$joiner" "127.0.0.1"
  keys "$joiner" Tab ctrl+a
  typein "$joiner" "$port"
  keys "$joiner" Tab
  typein "$joiner" "$code"
  keys "$joiner" Tab
  typein "$joiner" "Dani"
  shot "$joiner" 03-join
  keys "$joiner" Return
  sleep 2
  shot "$host" 04-host-joined
  keys "$host" alt+i # "Indítás"
  sleep 2
  shot "$joiner" 05-joiner-start
}
