// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// Turns the fixed asset paths of the tables ("IMAGE\A.jpg", "\Qarvel20\PDF\A.pdf") into real paths.
// A path without a leading backslash is taken from the working directory; one with it from the root
// of the working directory's drive, which on Linux is the mount point of the file system holding the
// working directory. Each name matches exactly first, then ASCII case-insensitively.
// A component that cannot be found is kept as written, so the result names a path that does not exist.
//
// So that the program runs whole wherever it is started from (its build folder, a terminal in the
// home folder), its own folder serves once more:
// - a rooted path that is not found under the drive root is looked for with the folder holding the
//   program's folder as the root (build/ for build/Qarvel20/qarvel); the drive root keeps precedence;
// - relative paths are taken from the program's folder when the working directory holds neither a
//   WAVE nor an IMAGE folder.
// Where neither is found, the result is the path under the first root.
namespace AssetResolver {
QString resolve(const QString &tablePath);

// Tests pass in their own roots instead of touching "/". An empty programDir: no second root.
void setRoots(const QString &workDir, const QString &driveRoot, const QString &programDir = QString());
// Back to the process's working directory, its mount point and the program's own folder.
void resetRoots();

// The mount point of the file system that holds dir, as the mount table gives it; "/" where dir
// does not exist.
QString mountPointOf(const QString &dir);
}
