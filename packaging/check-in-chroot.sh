#!/usr/bin/env bash
# Installs a built .deb into a fresh minimal Debian 12 root made by debootstrap, the way a user
# would (apt with recommends), and starts both programs there through /usr/bin: motorsizer must
# find the bundled catalogue, ZoltMotorSizer must load its plot module. Removes the root again.
# Needs root, debootstrap and a Debian mirror: DEBIAN_MIRROR, else the one this machine's apt
# uses for bookworm (see debian-mirror.sh). Usage: check-in-chroot.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
mirror=${DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then mirror=$(bash "$here/debian-mirror.sh" bookworm); fi

root=$(mktemp -d /tmp/zoltmotorsizer-chroot.XXXXXX)
chmod 755 "$root"  # apt in the root downloads as its own user _apt
cleanup() {
  for mountpoint in "$root/dev/pts" "$root/dev" "$root/proc"; do
    if mountpoint -q "$mountpoint"; then umount "$mountpoint"; fi
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== debootstrap bookworm from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
# The programs find their folder through /proc/self/exe.
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
cp "$here/../tests/install/installed-app-loads-plot-module.sh" "$root/tmp/"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

echo "== apt-get install ./$(basename "$deb")"
in_root apt-get update -q > /dev/null
in_root /bin/sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")" |
  grep -E '^(The following NEW|[0-9]+ upgraded|Setting up zoltmotorsizer)'

echo "== missing libraries (none expected)"
in_root /bin/sh -c 'for f in /usr/lib/zoltmotorsizer/*; do [ -f "$f" ] && ldd "$f"; done' |
  grep 'not found' && exit 1

echo "== motorsizer through /usr/bin, from /"
in_root /bin/sh -c 'cd / && motorsizer catalog --check && motorsizer catalog --rotary --check' | tail -1
in_root /bin/sh -c 'cd / && motorsizer motor --max-velocity 1 --max-acceleration 10 \
  --travel-distance 0.5 --payload 5 --dwell-time 0.2 --family "ZLT Tubular"' | grep 'Suitable Motor(s)'

echo "== ZoltMotorSizer through /usr/bin loads /usr/lib/zoltmotorsizer/libZoltGraph.so"
in_root sh /tmp/installed-app-loads-plot-module.sh /usr
echo "ZoltMotorSizer started and loaded its plot module"

echo "== apt-get purge leaves nothing behind"
in_root /bin/sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -q zoltmotorsizer > /dev/null'
if in_root /bin/sh -c 'ls -d /usr/lib/zoltmotorsizer /usr/bin/motorsizer /usr/bin/ZoltMotorSizer' 2>/dev/null; then
  exit 1
fi
echo "fresh Debian 12 root: installed, ran both programs, purged"
