#!/bin/sh
# Starts the installed ZoltMotorSizer through its bin/ link on Qt's offscreen platform and waits
# until the process has mapped the plot module from the program folder. A program that looked
# for the module beside the link would stop at its "plot module missing" message instead and
# never map it.
prefix=$(realpath "$1")
module="$prefix/lib/zoltmotorsizer/libZoltGraph.so"

cd / || exit 1
QT_QPA_PLATFORM=offscreen "$prefix/bin/ZoltMotorSizer" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

tries=0
while [ $tries -lt 300 ]; do
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    echo "ZoltMotorSizer ended (status $?) before it loaded $module" >&2
    exit 1
  fi
  if grep -qF "$module" /proc/$pid/maps 2>/dev/null; then
    exit 0
  fi
  tries=$((tries + 1))
  sleep 0.1
done
echo "ZoltMotorSizer did not load $module within 30 s" >&2
exit 1
