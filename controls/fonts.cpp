// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>

namespace {

// Waited for before the first font is made, so fontconfig is never loaded twice at once.
std::future<void> &configurationLoaded()
{
    static std::future<void> loaded;
    return loaded;
}

void waitForConfiguration()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (configurationLoaded().valid())
            configurationLoaded().get();
    });
}

} // namespace

bool familyHasAllLetters(const QString &family)
{
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    // Every face of the family, bold included, from fontconfig's record of the letters each
    // holds: no face is opened to learn it.
    FcPattern *pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcObjectSet *wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet *faces = FcFontList(nullptr, pattern, wanted);
    bool all = faces && faces->nfont > 0;
    for (int i = 0; all && i < faces->nfont; ++i) {
        FcCharSet *letters = nullptr;
        all = FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &letters) == FcResultMatch;
        for (const QChar c : azerbaijaniLetters())
            all = all && FcCharSetHasChar(letters, c.unicode());
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return all;
}

namespace {

QString pick(std::initializer_list<const char *> families)
{
    waitForConfiguration();
    for (const char *f : families)
        if (familyHasAllLetters(QString::fromLatin1(f)))
            return QString::fromLatin1(f);
    return QString::fromLatin1(*families.begin());
}

QFont make(const QString &family, int pixelHeight, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

} // namespace

void loadFontConfigurationAhead()
{
    if (!configurationLoaded().valid())
        configurationLoaded() = std::async(std::launch::async, [] { FcInit(); });
}

QString azerbaijaniLetters()
{
    return QString::fromUtf8("AaBbCcÇçDdEeƏəFfGgĞğHhXxIıİiJjKkQqLlMmNnOoÖöPpRrSsŞşTtUuÜüVvYyZz");
}

QString tahomaFamily()
{
    // DejaVu Sans Condensed is close to Tahoma's width; plain DejaVu Sans is too wide for the word strip.
    static const QString family = pick({"Tahoma", "DejaVu Sans Condensed", "Andika", "DejaVu Sans"});
    return family;
}

QFont tahoma(int pixelHeight, bool bold)
{
    return make(tahomaFamily(), pixelHeight, bold);
}

QFont arial(int pixelHeight, bool bold)
{
    static const QString family = pick({"Arial", "Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans"});
    return make(family, pixelHeight, bold);
}
