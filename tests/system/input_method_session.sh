# shellcheck shell=bash disable=SC2154
# (the scripts that source this read `work` and `background` from x_session.sh)
# Sourced by the checks that type through a real Japanese input method: ibus with Mozc, in Hiragana mode from
# the start, through Qt's ibus plugin, on a bare X server of their own.
#
# Mozc's server refuses to run as root, so as root such a check runs itself again as nobody; either way the
# input method gets a home of its own, inside a D-Bus session of its own. In the check: first
# `in_input_method_session SHOTS PREFIX "$@"`, then source x_session.sh, start the X server and
# `start_input_method`; the input method stops with the session.

# Runs the calling script again, with its own arguments, as an ordinary user (nobody when run as root) with a
# home, runtime and temporary folder of its own, in a D-Bus session of its own, and ends with its status. The
# checks' scripts and every argument that names a file or folder are copied where that user can read them
# (the tree may live where only root can look, a clone under /root), except SHOTS, the screenshot folder: the
# run writes into one of its own, whose files are copied into SHOTS after the run, in place of the files there
# whose names start with PREFIX. Returns at once inside that run.
in_input_method_session() {
    [ -n "${TAMVESIO_IM_SESSION:-}" ] && return 0
    local shots=$1 prefix=$2 tool
    shift 2
    for tool in dbus-run-session setpriv; do
        command -v "$tool" >/dev/null || {
            echo "SKIP: $tool is not installed"
            exit 77
        }
    done
    local here session
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    session=$(mktemp -d)
    # shellcheck disable=SC2064  # the folder is known now, and gone with the check
    trap "rm -rf '$session'" EXIT
    chmod 755 "$session"
    mkdir -m 700 "$session/home" "$session/runtime" "$session/tmp"
    mkdir -m 755 "$session/shots" "$session/check"
    cp "$here"/*.sh "$here"/*.py "$here"/*.txt "$session/check/"
    local arguments=() argument count=0
    for argument in "$@"; do
        if [ "$argument" = "$shots" ]; then
            argument=$session/shots
        elif [ -e "$argument" ]; then
            count=$((count + 1))
            mkdir "$session/check/$count"
            cp -r "$argument" "$session/check/$count/"
            argument=$session/check/$count/$(basename "$argument")
        fi
        arguments+=("$argument")
    done
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$session/check/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$session/check/lsan.supp}
    fi
    chmod -R a+rX "$session/check"
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown 65534:65534 "$session/home" "$session/runtime" "$session/tmp" "$session/shots"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    local status=0
    "${as_user[@]}" env -u DBUS_SESSION_BUS_ADDRESS -u XAUTHORITY -u DISPLAY -u WAYLAND_DISPLAY \
        -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
        HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" TMPDIR="$session/tmp" \
        TAMVESIO_IM_SESSION="$session" TAMVESIO_IN_DBUS_SESSION=1 LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
        dbus-run-session -- bash "$session/check/$(basename "$0")" "${arguments[@]}" || status=$?
    mkdir -p "$shots"
    rm -f "$shots/$prefix"*.png
    cp "$session/shots"/* "$shots"/ 2>/dev/null || true
    exit "$status"
}

# Stops the input method, and Mozc's server, which leaves its parent behind: it is found as the process that
# runs with this check's own home. Then ends the session as x_session.sh does.
stop_input_method() {
    ibus exit >/dev/null 2>&1 || true
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = mozc_server ] &&
            tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "HOME=$HOME"; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    end_session
}

# Starts ibus with Mozc as its only engine, Mozc in Hiragana mode from the start, and points IBUS_ADDRESS at it;
# it stops when the check ends. Skips the check (77) without ibus or Mozc. REQUIRES: the X server started.
start_input_method() {
    need ibus ibus-daemon
    [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || {
        echo "SKIP: ibus-mozc is not installed"
        exit 77
    }
    trap stop_input_method EXIT
    mkdir -p "$HOME/.config/mozc"
    cat >"$HOME/.config/mozc/ibus_config.textproto" <<'CONFIG'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  rank: 80
}
active_on_launch: True
CONFIG
    gsettings set org.freedesktop.ibus.general preload-engines "['mozc-jp']" 2>/dev/null || true
    gsettings set org.freedesktop.ibus.general engines-order "['mozc-jp']" 2>/dev/null || true
    ibus-daemon --replace --panel=disable >"$work/ibus.log" 2>&1 &
    background+=("$!")
    local address=""
    for _ in $(seq 200); do
        address=$(ibus address 2>/dev/null) && [ -n "$address" ] && [ "$address" != "(null)" ] && break
        address=""
        sleep 0.05
    done
    [ -n "$address" ] || fail "ibus-daemon did not start: $(cat "$work/ibus.log")"
    export IBUS_ADDRESS=$address
    for _ in $(seq 100); do
        ibus engine mozc-jp >/dev/null 2>&1 && [ "$(ibus engine 2>/dev/null)" = mozc-jp ] && break
        sleep 0.1
    done
    [ "$(ibus engine 2>/dev/null)" = mozc-jp ] || fail "ibus does not take the Mozc engine: $(cat "$work/ibus.log")"
}
