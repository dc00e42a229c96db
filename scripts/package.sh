#!/usr/bin/env bash
# Builds the Debian package of ZoltMotorSizer in build-pkg/ and checks it: the desktop entry,
# the AppStream metadata and the man pages as the package holds them, then lintian.
# Installs what it needs with apt-get (through sudo when not root).
# Usage: bash scripts/package.sh [--chroot]
#   --chroot  also install the package into a fresh debootstrap root of Debian 12 and start both
#             programs there (root only; a few minutes). The Debian mirror for it is
#             DEBIAN_MIRROR, else the one this machine's apt uses (packaging/debian-mirror.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-install.sh

in_chroot=no
case "${1:-}" in
  "") ;;
  --chroot) in_chroot=yes ;;
  *) echo "usage: bash scripts/package.sh [--chroot]" >&2; exit 2 ;;
esac

# The mirror for --chroot, found before the build so that a machine without one fails at once.
if [ "$in_chroot" = yes ] && [ -z "${DEBIAN_MIRROR:-}" ]; then
  DEBIAN_MIRROR=$(bash packaging/debian-mirror.sh bookworm)
fi

# The build needs what scripts/setup.sh installs; the package and its checks need these too.
bash scripts/setup.sh
apt_install_missing dpkg-dev file desktop-file-utils appstream lintian man-db debootstrap

# Debian's compiler and linker hardening, as a Debian build would use it.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B build-pkg -G Ninja \
  -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
  -DZOLT_BUILD_TESTS=OFF
cmake --build build-pkg -j2
rm -f build-pkg/zoltmotorsizer_*.deb
(cd build-pkg && cpack -G DEB)
deb=$(ls build-pkg/zoltmotorsizer_*.deb)

echo "== $deb"
dpkg-deb --info "$deb"
echo "== contents"
dpkg-deb --contents "$deb"

# Check the files as they are in the package, not as they are in the source tree.
unpacked=build-pkg/unpacked
rm -rf "$unpacked"
dpkg-deb --extract "$deb" "$unpacked"
echo "== desktop-file-validate"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
echo "desktop entry: valid"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
echo "== man pages"
for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
  # man --warnings prints troff's complaints; any output is a fault in the page.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page:"; echo "$warnings"; exit 1
  fi
  echo "$(basename "$page"): no warnings"
done
echo "== lintian"
lintian --display-info --fail-on error,warning "$deb"
echo "lintian: no errors or warnings"

if [ "$in_chroot" = yes ]; then
  as_root env DEBIAN_MIRROR="$DEBIAN_MIRROR" bash packaging/check-in-chroot.sh "$deb"
fi
echo "Built $deb"
