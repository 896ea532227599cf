#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian, whatever the build, the program and the tests need and is missing.
# Usage: scripts/deps.sh [build|test]   (default: test, which is a superset)
set -eu
what=${1:-test}
build="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libpulse-dev qt6-pdf-dev
  libqt6pdfwidgets6 libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins libgl1-mesa-dev
  pkgconf libxcb1-dev libfontconfig-dev libseccomp-dev"
run="fonts-dejavu-core fonts-dejavu-extra xdg-utils cups-client"
# A sound server, unless PipeWire's PulseAudio service already serves the same socket: both at
# once fight over it, and the desktop's sound would break.
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
if installed pipewire-pulse; then
  echo "pipewire-pulse serves the sound socket: pulseaudio is not installed"
else
  run="$run pulseaudio"
fi
test="xvfb xauth openbox xdotool x11-utils x11-apps imagemagick pulseaudio-utils sox
  poppler-utils clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file procps
  x11-xkb-utils python3 libxtst6 at-spi2-core dbus-x11 python3-pyatspi gir1.2-atspi-2.0
  debhelper lintian reuse
  locales
  espeak-ng
  fonts-noto-color-emoji fonts-sil-andika
  xfwm4 x11-xserver-utils
  valgrind libxcb-damage0-dev libxcb-xtest0-dev libpulse-dev"
case "$what" in
  build) want="$build $run" ;;
  *) want="$build $run $test" ;;
esac
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
  # Without sudo nothing can be installed from here: say what is missing and how to get it.
  if ! command -v sudo >/dev/null 2>&1; then
    missing=""
    for p in $want; do
      installed "$p" || missing="$missing $p"
    done
    if [ -n "$missing" ]; then
      echo "These Debian packages are missing:$missing" >&2
      echo "sudo is not installed, so they cannot be installed from here. As root (su -), run:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends$missing" >&2
      echo "then start this script again." >&2
      exit 1
    fi
    sudo=false # nothing is missing; a locale that cannot be made is only reported
  fi
fi
# The time section's tests read the date and time formats of these regions from the C library.
need_locales() {
  case "$what" in build) return 0 ;; esac
  for l in az_AZ de_DE en_US; do
    locale -a 2>/dev/null | grep -qix "$l.utf-\{0,1\}8" || $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8" || echo "could not generate $l.UTF-8 (as root: localedef -i $l -f UTF-8 $l.UTF-8)"
  done
}
missing=""
for p in $want; do
  installed "$p" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
need_locales
