// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/catalogue.h"
#include "content/maker.h"
#include "sections/info/color_board.h"
#include "sections/numbers/number_table.h"
#include "sections/time/time_tables.h"

#include <QtTest>

namespace {

// Scans the number table from its first row and decodes the matching word from UTF-8. A number
// without a row gives a null QString, so a row lost from the table fails the comparison in
// correctedTexts instead of being skipped.
QString numberWord(int number)
{
    for (const auto &row : Numbers::kRows)
        if (row.number == number)
            return QString::fromUtf8(row.word);
    return QString();
}

// qstrcmp compares the characters of the two names, where == on char pointers would compare
// addresses. A name that is not on the board gives a null QString.
QString colorName(const char *square)
{
    for (const auto &row : ColorBoard::kRows)
        if (qstrcmp(row.name, square) == 0)
            return QString::fromUtf8(row.word);
    return QString();
}

// The flag picks which text of the entry comes back: true for wordList, false for keyWord. The
// null check covers a code that the catalogue does not know.
QString letter(const char *code, bool wordList)
{
    const LetterEntry *e = AlphabetCatalogue::byCode(QString::fromLatin1(code));
    return e ? QString::fromUtf8(wordList ? e->wordList : e->keyWord) : QString();
}

} // namespace

// The texts that once taught a misspelling: each row holds what the child now reads and the
// old form, which must not come back. The sections' own suites check that the screen shows them.
class TstSpelling : public QObject {
    Q_OBJECT
private slots:
    void correctedTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("0") << numberWord(0) << " sıfır " << " sifir ";
        QTest::newRow("28") << numberWord(28) << " iyirmi səkkiz " << " iyirmi sekkiz ";
        QTest::newRow("70") << numberWord(70) << " yetmiş " << " yetmış ";
        QTest::newRow("silver") << colorName("ShapeSilver") << "gümüşü rəng" << "gümüş rengi";
        QTest::newRow("white") << colorName("ShapeWhite") << "ağ rəng" << "ağ reng";
        QTest::newRow("weeks in a year") << QString::fromUtf8(Vaxt::kYearInWeeks) << "1 il = 52 həftə" << "1 i = 52 hefte";
        QTest::newRow("seasons in a year") << QString::fromUtf8(Vaxt::kYearInSeasons) << "1 il = 4 fəsil" << "1 il = 4 fesil";
        // The search for the old form is case-sensitive, so "1 il" does not count as holding "İl".
        QTest::newRow("time start text") << QString::fromUtf8(Vaxt::kStartText) << "1 il" << "İl";
        // The season's own number goes into the row name and the expected text, so season 3 must
        // read "3. fəsil"; the capital in "Fəsil" keeps the old form apart from it.
        for (const auto &season : Vaxt::kSeasons)
            QTest::addRow("season %d hint", season.number)
                << QString::fromUtf8(season.hint) << QStringLiteral("%1. fəsil").arg(season.number) << "Fəsil";
        QTest::newRow("mail subject") << QString::fromUtf8(Maker::mailSubject) << "Sizin mövzunuz" << "movzunuz";
        QTest::newRow("Ç word list") << letter("CC", true) << "çadır - çıraq - çöl - çöp - çiçək - çoban" << "çırağ";
        QTest::newRow("V key word") << letter("V", false) << "divar" << "duvar";
    }
    void correctedTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        // QCOMPARE leaves the function on a mismatch. The check after it therefore runs on a text
        // equal to "right", and catches a row whose old form is part of its own correct text.
        QCOMPARE(shown, right);
        QVERIFY(!shown.contains(wrong));
    }

    // The V key word changed on screen only: its picture and sound keep their file names.
    void keyWordFilesKeepTheirNames()
    {
        const LetterEntry *v = AlphabetCatalogue::byCode(u"V");
        // Ends the test here on a null entry, before the lines below read through the pointer.
        QVERIFY(v);
        QCOMPARE(QString::fromLatin1(v->keyPicture), QStringLiteral("IMAGE\\DUVAR.JPG"));
        QCOMPARE(QString::fromLatin1(v->keySound), QStringLiteral("WAVE\\DUVAR.wav"));
    }
};

// No application object is created; the tests read tables and strings and need no event loop or
// screen.
QTEST_APPLESS_MAIN(TstSpelling)
#include "tst_spelling.moc"
