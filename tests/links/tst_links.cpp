// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A link hands its address on at most once every 5 s: the gate's rule on a clock of its own,
// and the info window's links clicked as a child would.
#include "content/maker.h"
#include "controls/label.h"
#include "media/opener.h"
#include "sections/info/info.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"

#include <QtTest>

// Tests the gate first with click times given as plain numbers, then the info window with mouse
// clicks on its labels. The rows of gateRule_data feed gateRule, which needs no waiting because
// the time is an argument. The window test passes a recording opener in through Services, and what
// reached it is counted there. It runs in real time, so its clicks must all fall within one
// interval.
class TstLinks : public QObject {
    Q_OBJECT
private slots:
    void gateRule_data()
    {
        // Clicks as "target@ms", and which of them are handed on.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("handed");
        QStringList spam;
        // Twenty clicks, the last at 3800 ms, so only the first may pass.
        for (int t = 0; t < 4000; t += 200)
            spam << QStringLiteral("web@%1").arg(t);
        QTest::newRow("twenty clicks in 4 s") << spam << (QStringLiteral("Y") + QString(19, QLatin1Char('.')));
        // 4999 ms is one short and 5000 ms is enough: the limit itself passes.
        QTest::newRow("again from 5 s on") << QStringList{"web@0", "web@4999", "web@5000"} << "Y.Y";
        // A refused click does not restart the wait. 6000 passes although 3000 was refused, and
        // 11000 passes as it is 5000 after 6000.
        QTest::newRow("counted from the last hand-on") << QStringList{"web@0", "web@3000", "web@6000", "web@9000", "web@11000"}
                                                       << "Y.Y.Y";
        QTest::newRow("each link on its own") << QStringList{"web@0", "mail@100", "web@200", "mail@300", "mail@5100"} << "YY..Y";
    }
    void gateRule()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, handed);
        const QHash<QString, QUrl> targets{{"web", QUrl("https://www.qarvel.example")},
                                           {"mail", QUrl("mailto:info@qarvel.example?subject=x")}};
        LinkGate gate;
        QString got;
        for (const QString &c : clicks) {
            const QStringList parts = c.split(QLatin1Char('@'));
            // A name missing from targets would give an empty address here, so rows may use only
            // web and mail.
            got += gate.admit(targets.value(parts[0]), parts[1].toLongLong()) ? QLatin1Char('Y') : QLatin1Char('.');
        }
        QCOMPARE(got, handed);
    }

    void windowLinksAreNotSpammed()
    {
        RecordingOpener opener;
        Services services;
        services.opener = &opener;
        TForm_Info window(services);
        window.create();
        auto *web = window.findChild<Label *>(QStringLiteral("LabelDalvoEU"));
        auto *mail = window.findChild<Label *>(QStringLiteral("LabelEmail"));
        QVERIFY(web && mail);
        for (int i = 0; i < 20; ++i)
            Mouse::click(web);
        Mouse::click(mail);
        Mouse::click(mail);
        // A failed check leaves the method, so the two reads below never go past the end.
        QCOMPARE(opener.targets.size(), std::size_t(2));
        QCOMPARE(opener.targets[0].toString(), QString::fromLatin1(Maker::webUrl));
        QCOMPARE(opener.targets[1].scheme(), QStringLiteral("mailto"));
    }
};

QTEST_MAIN(TstLinks)
#include "tst_links.moc"
