#pragma once
#include <QString>

// Turns the fixed asset paths of the tables ("IMAGE\A.jpg", "\Qarvel20\PDF\A.pdf") into real paths.
// A path without a leading backslash is taken from the working directory; one with it from the root
// of the working directory's drive, which on Linux is the mount point of the file system holding the
// working directory. Each name matches exactly first, then ASCII case-insensitively.
// A component that cannot be found is kept as written, so the result names a path that does not exist.
namespace AssetResolver {
QString resolve(const QString &tablePath);

// Tests pass in their own roots instead of touching "/".
void setRoots(const QString &workDir, const QString &driveRoot);
// Back to the process's working directory and its mount point.
void resetRoots();

// The mount point of the file system that holds dir: walk up while st_dev stays the same.
QString mountPointOf(const QString &dir);
}
