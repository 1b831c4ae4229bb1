#!/usr/bin/env bash
# Runs a Qt test on a virtual screen of its own (Xvfb) where a window manager (openbox) frames and
# places its windows, as on a desktop.   under_window_manager.sh WIDTHxHEIGHT TEST [ARGUMENTS...]
# Skipped (77) where Xvfb or openbox is not installed.
set -euo pipefail
size=$1
shift
command -v xvfb-run >/dev/null || { echo "skipped: xvfb-run is not installed"; exit 77; }
command -v openbox >/dev/null || { echo "skipped: openbox is not installed"; exit 77; }

# The window manager is up once it has named itself on the root window (xprop: x11-utils).
run_framed='
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$wm"
wait "$wm" 2>/dev/null
exit $status
'
exec xvfb-run -a -s "-screen 0 ${size}x24" bash -c "$run_framed" bash "$@"
