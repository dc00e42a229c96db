#!/bin/sh
# What a double-click on a .zms file does in an installed copy: the command line of the
# installed desktop entry, with %f replaced by the file, starts ZoltMotorSizer on it. The case
# names a family the catalogue lacks, so the window's message (sent to standard error) shows
# that the file was opened and applied.
prefix=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT

"$prefix/bin/motorsizer" profile --travel-distance 1 --max-velocity 1 --max-acceleration 2 \
  --payload 3 --save-case "$work/axis.zms" >/dev/null
sed 's/"family": "[^"]*"/"family": "No Such Family"/' "$work/axis.zms" > "$work/lacking.zms"

exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.zoltmotorsizer.ZoltMotorSizer.desktop")
command=$(echo "$exec_line" | sed "s|%f|$work/lacking.zms|")
cd / || exit 1
# shellcheck disable=SC2086
PATH="$prefix/bin:$PATH" ZOLT_MESSAGES=stderr QT_QPA_PLATFORM=offscreen $command 2>"$work/err" &
pid=$!

tries=0
while [ $tries -lt 300 ]; do
  if grep -q 'Motor Family "No Such Family"' "$work/err"; then exit 0; fi
  if ! kill -0 $pid 2>/dev/null; then
    echo "ZoltMotorSizer ended before it opened the case:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
echo "ZoltMotorSizer did not open the case within 30 s:" >&2
cat "$work/err" >&2
exit 1
