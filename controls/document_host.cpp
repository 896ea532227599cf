// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/document_host.h"
#include "document/confine.h"
#include "document/protocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {
// Every host, so the program's end can end every document process whatever else happens.
QList<DocumentHost *> &hosts()
{
    // Made on first use, so the list exists whichever host is constructed first; hosts add
    // themselves in the constructor and leave in the destructor.
    static QList<DocumentHost *> all;
    return all;
}
}

void DocumentHost::shutdownAll()
{
    for (DocumentHost *host : hosts())
        host->shutdown();
}

// Drops all work without calling a waiting done. It runs from aboutToQuit, shutdownAll and the
// destructor, so a second call must find nothing left to do: the pointers are null and the queue
// is empty.
void DocumentHost::shutdown()
{
    for (QProcess **p : {&m_process, &m_spare}) {
        if (QProcess *process = *p) {
            *p = nullptr;
            // Disconnected before the kill, or the process's end would still be reported here in
            // the middle of the clean-up. The wait is bounded to 500 ms for each process.
            process->disconnect(this);
            process->kill();
            process->waitForFinished(500);
            delete process;
        }
    }
    m_buffer.clear();
    m_watchdog->stop();
    m_queue.clear();
    m_hasCurrent = false;
    m_current = Job();
}

DocumentHost::DocumentHost(QObject *parent) : QObject(parent)
{
    hosts().append(this);
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [this] { giveUp(true); });
    // Whatever a document is doing, the program's end is not held up by it.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DocumentHost::shutdown);
}

DocumentHost::~DocumentHost()
{
    shutdown();
    hosts().removeOne(this);
}

QString DocumentHost::processPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/qarvel-document");
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef QARVEL_DOCUMENT_BUILT
    // Tests and benchmarks run from their own folders; the build's program folder has it.
    return QStringLiteral(QARVEL_DOCUMENT_BUILT);
#else
    return beside;
#endif
}

qint64 DocumentHost::processId() const { return m_process ? m_process->processId() : 0; }

// The new process is neither current nor spare until the caller stores it. The handlers compare p
// with m_process and m_spare when a signal comes, so the same connections still serve a spare that
// ensureProcess has promoted.
QProcess *DocumentHost::startProcess()
{
    auto *p = new QProcess(this);
    p->setProgram(processPath());
    // Nothing of the user's environment reaches the process, not even what the loader reads
    // before the process could clean it itself (LD_PRELOAD and the like).
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(DocumentBox::kLocale));
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) // sanitizer builds' own
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    p->setProcessEnvironment(environment);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(p, &QProcess::readyReadStandardOutput, this, [this, p] {
        if (p == m_process)
            readAnswers();
    });
    auto gone = [this, p] {
        if (p == m_spare) {
            m_spare = nullptr;
            endProcess(p);
        } else if (p == m_process) {
            if (m_hasCurrent) {
                giveUp(false); // it crashed on this document
            } else {
                m_process = nullptr;
                m_buffer.clear();
                endProcess(p);
            }
        }
    };
    // A crash emits both errorOccurred and finished; the first call forgets the process, so a
    // second would match neither pointer. A failed start emits errorOccurred alone, hence both
    // connections.
    connect(p, &QProcess::finished, this, gone);
    connect(p, &QProcess::errorOccurred, this, [gone](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            gone();
    });
    p->start(QIODevice::ReadWrite);
    return p;
}

void DocumentHost::ensureProcess()
{
    if (m_process)
        return;
    if (m_spare) {
        m_process = m_spare;
        m_spare = nullptr;
        return;
    }
    m_process = startProcess();
}

// Lets go of a process without waiting for it. The call may come from that process's own signal,
// so deletion is deferred; a running one is deleted once the kill has taken effect.
void DocumentHost::endProcess(QProcess *process)
{
    if (!process)
        return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

void DocumentHost::warmUp()
{
    ensureProcess();
}

void DocumentHost::load(QObject *owner, const QString &path, Done done)
{
    Job job;
    job.id = m_nextId++;
    job.owner = owner;
    job.ownerKey = owner;
    job.load = true;
    job.path = path;
    job.done = std::move(done);
    m_queue.push_back(std::move(job));
    pump();
}

// Replaces waiting requests, not the one already sent: with page 2 waiting at 600 wide, a call for
// 900 leaves the 900 one in the queue, while a request in progress still gets its answer.
void DocumentHost::render(QObject *owner, const QString &path, int page, QSize size, Done done)
{
    // A newer size for the same page replaces the one still waiting.
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->ownerKey == owner && !it->load && it->page == page)
            it = m_queue.erase(it);
        else
            ++it;
    }
    Job job;
    job.id = m_nextId++;
    job.owner = owner;
    job.ownerKey = owner;
    job.path = path;
    job.page = page;
    job.size = size;
    job.done = std::move(done);
    m_queue.push_back(std::move(job));
    pump();
}

// Forgets the owner's waiting jobs without calling done. The one already sent cannot be taken
// back, so its callback is cleared and its answer, when it comes, just frees the process for the
// next job.
void DocumentHost::cancel(QObject *owner)
{
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->ownerKey == owner)
            it = m_queue.erase(it);
        else
            ++it;
    }
    if (m_hasCurrent && m_current.ownerKey == owner && m_current.done) {
        m_current.done = nullptr;
        const qint64 left = kBudgetMs - m_sentAt.elapsed();
        // Shortens the wait for an abandoned request. One with less than the grace left keeps its
        // timer, so cancelling cannot lengthen the budget.
        if (left > kAbandonGraceMs)
            m_watchdog->start(kAbandonGraceMs);
    }
}

// A cancelled request that the process is still working on does not count: its done is empty.
bool DocumentHost::busyFor(const QObject *owner) const
{
    if (m_hasCurrent && m_current.ownerKey == owner && m_current.done)
        return true;
    for (const Job &job : m_queue)
        if (job.ownerKey == owner)
            return true;
    return false;
}

// Sends one request at a time; the rest wait in m_queue. While an answer is awaited the call does
// nothing, and finish calls it again for the next job.
void DocumentHost::pump()
{
    if (m_hasCurrent || m_queue.empty())
        return;
    ensureProcess();
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_hasCurrent = true;
    using namespace DocumentWire;
    const QByteArray request = m_current.load
        ? encode(Kind::Load, m_current.id, m_current.path)
        : encode(Kind::Render, m_current.id, m_current.path, qint32(m_current.page), qint32(m_current.size.width()),
                 qint32(m_current.size.height()));
    m_process->write(request);
    m_sentAt.start();
    m_watchdog->start(kBudgetMs);
}

void DocumentHost::readAnswers()
{
    using namespace DocumentWire;
    m_buffer += m_process->readAllStandardOutput();
    bool broken = false;
    const QList<QByteArray> frames = takeFrames(m_buffer, broken);
    for (const QByteArray &body : frames) {
        QDataStream s(body);
        s.setVersion(QDataStream::Qt_6_0);
        quint8 kind = 0;
        quint32 id = 0;
        s >> kind >> id;
        if (!m_hasCurrent || id != m_current.id)
            continue; // the answer to a request given up already
        Answer answer;
        if (Kind(kind) == Kind::Loaded) {
            qint32 pages = 0;
            s >> pages >> answer.pageSizes;
            // A page count that disagrees with the list of sizes fails the load: 3 pages with 2
            // sizes is not ok.
            answer.ok = s.status() == QDataStream::Ok && pages > 0 && answer.pageSizes.size() == pages;
        } else if (Kind(kind) == Kind::Failed) {
            quint8 why = 0;
            s >> why;
            if (s.status() == QDataStream::Ok && why <= quint8(Reason::Missing))
                answer.why = Reason(why);
        } else if (Kind(kind) == Kind::Page) {
            qint32 page = 0, width = 0, height = 0;
            QByteArray pixels;
            s >> page >> width >> height >> pixels;
            answer.page = page;
            answer.image = imageFrom(pixels, width, height);
            answer.ok = s.status() == QDataStream::Ok && !answer.image.isNull();
        }
        // finish may send the next request from inside this loop, so the id is compared afresh for
        // each frame.
        finish(std::move(answer));
    }
    if (broken && m_hasCurrent)
        giveUp(false);
}

// Replaces a process that hung, died or sent a broken stream. A job still wanted gets one retry; a
// cancelled or already retried one ends through finish, with timedOut telling how it failed.
void DocumentHost::giveUp(bool timedOut)
{
    QProcess *stuck = m_process;
    m_process = nullptr;
    m_buffer.clear();
    endProcess(stuck);
    // The next sheet goes to a process that is already up.
    if (!m_spare)
        m_spare = startProcess();
    if (m_hasCurrent && m_current.done && !m_current.retried) {
        // Once more, on the fresh process: only a document that fails twice is given up.
        qWarning().noquote() << "document: the document process" << (timedOut ? "did not answer in time" : "was lost")
                             << "with" << m_current.path << "- asking a fresh one once more";
        Job again = std::move(m_current);
        m_current = Job();
        m_hasCurrent = false;
        m_watchdog->stop();
        // A new id keeps the two attempts apart, and the front of the queue keeps the job's turn.
        // m_hasCurrent was cleared above because pump returns while it is set.
        again.retried = true;
        again.id = m_nextId++;
        m_queue.push_front(std::move(again));
        pump();
        return;
    }
    Answer answer;
    answer.timedOut = timedOut;
    if (m_hasCurrent)
        finish(std::move(answer));
    else
        pump();
}

void DocumentHost::finish(Answer answer)
{
    m_watchdog->stop();
    // Cleared before the callback, which may call load, render or cancel on this host. If it has
    // already sent another job, the pump below finds the host busy and returns.
    Job job = std::move(m_current);
    m_current = Job();
    m_hasCurrent = false;
    if (job.owner && job.done)
        job.done(answer);
    pump();
}
