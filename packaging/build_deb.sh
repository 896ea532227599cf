#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with "dpkg-buildpackage -us -uc -b" from a copy of this tree.
# dpkg-buildpackage writes the package beside the tree it builds, in its parent folder; building
# a copy in a folder of its own keeps that, and the build's leftovers in debian/, out of the way.
# The packages, .buildinfo and .changes land in OUTDIR.
# Usage: packaging/build_deb.sh [OUTDIR]      (default: build/deb)
# DEB_BUILD_OPTIONS is honoured; without a parallel= in it, the build uses every core.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/qarvel-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
src="$work/qarvel-2.0"
mkdir "$src"
# The tree as it stands, less version control, build folders and what an earlier build in place
# left in debian/.
tar -C "$root" --exclude-vcs --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
    --exclude=./debian/.debhelper --exclude=./debian/qarvel --exclude=./debian/qarvel-dbgsym \
    --exclude=./debian/tmp --exclude=./debian/files --exclude='./debian/*.substvars' \
    --exclude='./debian/*.debhelper' --exclude='./debian/*.debhelper.log' \
    --exclude=./debian/debhelper-build-stamp -cf - . | tar -C "$src" -xf -

case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac
export DEB_BUILD_OPTIONS
(cd "$src" && dpkg-buildpackage -us -uc -b)

rm -f "$out"/qarvel_* "$out"/qarvel-dbgsym_*
for f in "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes; do
    [ -e "$f" ] && mv "$f" "$out/"
done
ls "$out"/qarvel_*.deb >/dev/null 2>&1 || { echo "no package was made" >&2; exit 1; }
echo "packages in $out:"
ls -1 "$out"
