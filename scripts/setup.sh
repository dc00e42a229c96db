#!/usr/bin/env bash
# Installs every system package that building, running and testing ZoltMotorSizer needs on
# Debian 12. Safe to run again: apt-get skips what is there, the locales are generated once.
set -euo pipefail
# shellcheck source=scripts/apt-install.sh
source "$(dirname "$0")/apt-install.sh"

PACKAGES=(
  cmake ninja-build g++ pkg-config git clang-format
  libgtest-dev libgmock-dev
  libcli11-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libqt6svg6
  qt6-qpa-plugins libgl-dev qt6-translations-l10n
  fonts-noto-cjk fonts-wqy-microhei fonts-dejavu-core
  poppler-utils
  xvfb xauth x11-apps imagemagick
  dbus-daemon shared-mime-info
  locales
)

apt_install_missing "${PACKAGES[@]}"

# Locales the tests switch to: a comma-decimal one, so they can show that numbers never follow
# the process locale, and a GBK and a Latin-1 one, so they can show that the catalogue's GBK
# names decode whatever the locale. Each line is as /etc/locale.gen writes it.
LOCALES=("de_DE.UTF-8 UTF-8" "zh_CN.GBK GBK" "en_US.ISO-8859-1 ISO-8859-1")
normalised() { tr '[:upper:]' '[:lower:]' | tr -d -- '-'; }
generate=no
for entry in "${LOCALES[@]}"; do
  grep -qx "$entry" /etc/locale.gen || echo "$entry" | as_root tee -a /etc/locale.gen >/dev/null
  # locale -a spells de_DE.UTF-8 as de_DE.utf8.
  locale -a 2>/dev/null | normalised | grep -qx "$(echo "${entry%% *}" | normalised)" || generate=yes
done
if [ "$generate" = yes ]; then
  as_root locale-gen
fi
