// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "document/protocol.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <deque>
#include <functional>

class QProcess;
class QTimer;

// A pane's link to its document process (qarvel-document beside the program). Each pane has
// its own, so a document stuck in one window never delays another. One request at a time goes
// to the process; one that has no answer within kBudgetMs is given up, the process is ended and
// a fresh one takes the next request. So no document can hold the window, and the window never
// waits on the process. A request whose process dies or stalls is sent once more, to a fresh
// process, before it is given up: the machine may have ended the process for its memory, or
// stopped it, and a healthy sheet must not be called damaged for that.
class DocumentClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kBudgetMs = 2000;
    // How long a request whose pane has moved on may still finish before the process is ended.
    static constexpr int kAbandonGraceMs = 50;

    struct Answer {
        bool ok = false;
        bool timedOut = false;
        DocumentWire::Reason why = DocumentWire::Reason::Damaged; // when not ok
        QList<QSizeF> pageSizes; // load
        int page = -1;           // render
        QImage image;            // render
    };
    using Done = std::function<void(const Answer &)>;

    explicit DocumentClient(QObject *parent = nullptr);
    ~DocumentClient() override;
    // Ends the process at once, dropping what waits; the next request starts a new one.
    void shutdown();
    // The same for every client (the program's end does this on its own).
    static void shutdownAll();

    // Starts the process now so the first sheet does not wait for it.
    void warmUp();
    // The answer comes later, from the event loop, unless owner is gone or cancelled it. With a
    // room, the process goes on to draw the first page fitted into it (see DocumentWire::
    // fittedScale), so the page is on its way before it is asked for: render() for it then
    // takes that picture instead of asking again.
    void load(QObject *owner, const QString &path, QSize room, bool wholePage, Done done);
    void render(QObject *owner, const QString &path, int page, QSize size, Done done);
    // Drops owner's waiting requests; one already with the process gets kAbandonGraceMs.
    void cancel(QObject *owner);
    bool busyFor(const QObject *owner) const;

    // The document process beside the running program: in its folder when installed, in the
    // build's program folder, and beside a test or benchmark (the build links it there).
    static QString processPath();
    qint64 processId() const;

signals:
    // A request has gone to the process: an opening (load) or a page.
    void sent(bool load);

private:
    struct Job {
        quint32 id = 0;
        QPointer<QObject> owner;
        const QObject *ownerKey = nullptr;
        bool load = false;
        QString path;
        int page = -1;
        QSize size;
        Done done;
        bool retried = false;
        bool abandoned = false; // its owner moved on
        QSize room;             // load: the first page's
        bool wholePage = false;
    };
    // A first page that came before its pane asked for it.
    struct Early {
        const QObject *ownerKey = nullptr;
        QString path;
        int page = -1;
        QSize size;
        QImage image;
    };

    // Numbers the job, names its owner, sheet and answer, and queues it.
    void enqueue(Job job, QObject *owner, const QString &path, Done done);
    QProcess *startProcess();
    void ensureProcess();
    void endProcess(QProcess *process);
    void pump();
    void readAnswers();
    void giveUp(bool timedOut);
    void finish(Answer answer);
    // After an opening with a room: the process is drawing the first page, as a render job.
    void expectFirstPage(Job load, const QList<QSizeF> &pageSizes);

    QProcess *m_process = nullptr;
    QProcess *m_spare = nullptr; // started after a process had to be ended, so the next sheet need not wait
    QByteArray m_buffer;
    std::deque<Job> m_queue;
    Job m_current;
    bool m_hasCurrent = false;
    QElapsedTimer m_sentAt;
    QTimer *m_watchdog = nullptr;
    quint32 m_nextId = 1;
    Early m_early;
};
