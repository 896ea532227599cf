// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/asset_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace {

struct Roots {
    bool fixed = false;
    QString workDir;
    QString driveRoot;
    QString programDir;
};

Roots &roots()
{
    static Roots r;
    return r;
}

QString currentWorkDir()
{
    return roots().fixed ? roots().workDir : QDir::currentPath();
}

QString currentDriveRoot()
{
    if (roots().fixed)
        return roots().driveRoot;
    // The working directory never changes while the program runs, so its mount point is found once.
    static const QString root = AssetResolver::mountPointOf(QDir::currentPath());
    return root;
}

QString currentProgramDir()
{
    if (roots().fixed)
        return roots().programDir;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

bool asciiEqualNoCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        if (x == y)
            continue;
        const ushort ux = x.unicode(), uy = y.unicode();
        if (ux > 127 || uy > 127)
            return false;
        auto lower = [](ushort c) { return (c >= 'A' && c <= 'Z') ? ushort(c + 32) : c; };
        if (lower(ux) != lower(uy))
            return false;
    }
    return true;
}

// The entry of dir whose name is name, exactly or else without regard to ASCII case.
QString findEntry(const QString &dir, const QString &name)
{
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries)
        if (asciiEqualNoCase(e, name))
            return dir + QLatin1Char('/') + e;
    return QString();
}

// Joins the table path's components to base, each found exactly or else without regard to case;
// `found` tells whether every component was there. Empty for a path that would leave the folders.
QString resolveUnder(QString base, const QString &tablePath, bool *found)
{
    if (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base == QLatin1String("/"))
        base.clear(); // components are joined with a leading '/'

    const QStringList parts = tablePath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path = base;
    *found = true;
    for (const QString &part : parts) {
        // Never in the tables; refuse anything that could leave the asset folders, a forward
        // slash included, since the file system would split the name at it.
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QLatin1Char('/'))
            || part.contains(QChar(0)))
            return QString();
        if (*found) {
            const QString hit = findEntry(path.isEmpty() ? QStringLiteral("/") : path, part);
            if (!hit.isEmpty()) {
                path = hit.startsWith(QLatin1String("//")) ? hit.mid(1) : hit;
                continue;
            }
            *found = false;
        }
        path += QLatin1Char('/') + part;
    }
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// A working directory the program's relative paths can be taken from.
bool holdsAssetFolders(const QString &dir)
{
    return !findEntry(dir, QStringLiteral("WAVE")).isEmpty() || !findEntry(dir, QStringLiteral("IMAGE")).isEmpty();
}

} // namespace

namespace AssetResolver {

QString mountPointOf(const QString &dir)
{
    // The mount table knows bind mounts, which share a device number with the folder above them.
    const QString root = QStorageInfo(dir).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

void setRoots(const QString &workDir, const QString &driveRoot, const QString &programDir)
{
    roots() = Roots{true, workDir, driveRoot, programDir};
}

void resetRoots()
{
    roots() = Roots{};
}

QString resolve(const QString &tablePath)
{
    const bool rooted = tablePath.startsWith(QLatin1Char('\\'));
    const QString program = currentProgramDir();
    bool found = false;
    if (rooted) {
        const QString first = resolveUnder(currentDriveRoot(), tablePath, &found);
        if (found || first.isEmpty() || program.isEmpty())
            return first;
        bool second = false;
        const QString beside = resolveUnder(QFileInfo(program).path(), tablePath, &second);
        return second ? beside : first;
    }
    const QString work = currentWorkDir();
    bool workHasAssets = true;
    if (roots().fixed) {
        workHasAssets = holdsAssetFolders(work);
    } else {
        // The working directory never changes while the program runs, so it is looked at once.
        static const bool held = holdsAssetFolders(work);
        workHasAssets = held;
    }
    return resolveUnder(!workHasAssets && !program.isEmpty() ? program : work, tablePath, &found);
}

} // namespace AssetResolver
