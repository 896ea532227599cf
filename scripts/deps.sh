#!/bin/sh
# Installs, from Debian, whatever the build, the program and the tests need and is missing.
# Usage: scripts/deps.sh [build|test]   (default: test, which is a superset)
set -eu
what=${1:-test}
build="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-pdf-dev
  libqt6pdfwidgets6 libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins libgl1-mesa-dev
  gstreamer1.0-plugins-base"
run="fonts-dejavu-core fonts-dejavu-extra pulseaudio xdg-utils"
test="xvfb xauth openbox xdotool x11-utils x11-apps imagemagick pulseaudio-utils sox
  poppler-utils clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file procps
  valgrind"
case "$what" in
  build) want="$build $run" ;;
  *) want="$build $run $test" ;;
esac
missing=""
for p in $want; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
