// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/client.h"
#include "document/confine.h"
#include "document/page_buffer.h"
#include "document/protocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>

namespace {
// Every client, so the program's end can end every document process whatever else happens.
QList<DocumentClient *> &hosts()
{
    static QList<DocumentClient *> all;
    return all;
}

// A process's page buffer lives and goes with its QProcess.
class PageBufferOwner : public QObject {
public:
    // As a child of the QProcess the buffer is freed with it, so a process being ended keeps its
    // buffer until its QProcess is deleted.
    PageBufferOwner(std::unique_ptr<PageBuffer> buffer, QObject *process) : QObject(process), m_buffer(std::move(buffer)) {}
    const PageBuffer *buffer() const { return m_buffer.get(); }

private:
    std::unique_ptr<PageBuffer> m_buffer;
};

const PageBuffer *pageBufferOf(const QProcess *process)
{
    // Null where no buffer could be made at the start; readAnswers() then leaves a page's image
    // null and the answer counts as failed.
    const auto *owner = process ? process->findChild<PageBufferOwner *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return owner ? owner->buffer() : nullptr;
}
} // namespace

void DocumentClient::shutdownAll()
{
    for (DocumentClient *host : hosts())
        host->shutdown();
}

// Ends both processes and forgets all work without calling a done. It may run twice, at
// aboutToQuit and again from the destructor: the second time both pointers are null. Each process
// is waited for at most 500 ms.
void DocumentClient::shutdown()
{
    for (QProcess **p : {&m_process, &m_spare}) {
        if (QProcess *process = *p) {
            *p = nullptr;
            // Cut off before the kill, because waitForFinished() can emit finished, and that must
            // not reach this client's handlers halfway through a shutdown.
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
    m_early = Early();
}

DocumentClient::DocumentClient(QObject *parent) : QObject(parent)
{
    hosts().append(this);
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [this] { giveUp(true); });
    // Whatever a document is doing, the program's end is not held up by it.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DocumentClient::shutdown);
}

DocumentClient::~DocumentClient()
{
    shutdown();
    hosts().removeOne(this);
}

QString DocumentClient::processPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/qarvel-document");
}

qint64 DocumentClient::processId() const { return m_process ? m_process->processId() : 0; }

QProcess *DocumentClient::startProcess()
{
    auto *p = new QProcess(this);
    p->setProgram(processPath());
    QString why;
    if (std::unique_ptr<PageBuffer> pages = PageBuffer::create(&why)) {
        // The process inherits the buffer, and only the buffer, by its number.
        const int fd = pages->descriptor();
        p->setArguments({QString::number(fd)});
        // Runs in the child between fork and exec. It clears close-on-exec there only, so the
        // parent's descriptor keeps its flags. Only calls allowed after a fork may go in here.
        p->setChildProcessModifier([fd] { ::fcntl(fd, F_SETFD, 0); });
        new PageBufferOwner(std::move(pages), p);
    } else {
        qWarning().noquote() << "document: no page buffer for the document process:" << why;
    }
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
    // A crash reports itself twice, through errorOccurred and finished, while a failed start gives
    // only errorOccurred. Both lead here; the first call drops the pointer and disconnects the
    // process, so a second one finds nothing to do.
    auto gone = [this, p] {
        if (p == m_spare) {
            m_spare = nullptr;
            endProcess(p);
        } else if (p == m_process) {
            if (m_hasCurrent) {
                giveUp(false); // it crashed on this document
            } else {
                m_process = nullptr;
                // Half a frame from the lost process must not be joined to the next one's output,
                // so the buffer is cleared wherever m_process is dropped.
                m_buffer.clear();
                endProcess(p);
            }
        }
    };
    connect(p, &QProcess::finished, this, gone);
    connect(p, &QProcess::errorOccurred, this, [gone](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            gone();
    });
    p->start(QIODevice::ReadWrite);
    return p;
}

// Afterwards m_process is set: the running one, else the spare, else a new one. The spare's place
// stays empty until giveUp() fills it.
void DocumentClient::ensureProcess()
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

// Ends a process without waiting for it. It can be called from the process's own signals, so the
// object is deleted later, and only once the process has finished.
void DocumentClient::endProcess(QProcess *process)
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

void DocumentClient::warmUp()
{
    ensureProcess();
}

// With a room that is not empty, done gets the page sizes as soon as they arrive, and the request
// stays open for the first page's picture, which render() can claim. With an empty room the sizes
// are the whole answer.
void DocumentClient::load(QObject *owner, const QString &path, QSize room, bool wholePage, Done done)
{
    Job job;
    job.load = true;
    job.room = room;
    job.wholePage = wholePage;
    enqueue(std::move(job), owner, path, std::move(done));
}

void DocumentClient::enqueue(Job job, QObject *owner, const QString &path, Done done)
{
    job.id = m_nextId++;
    job.owner = owner;
    job.ownerKey = owner;
    job.path = path;
    job.done = std::move(done);
    m_queue.push_back(std::move(job));
    pump();
}

// Tries the cheap ways first: join the first page being drawn, or take the one kept in m_early.
// Both need the same owner, path, page and size; otherwise the request is queued.
void DocumentClient::render(QObject *owner, const QString &path, int page, QSize size, Done done)
{
    // The first page, drawn with the opening: taken as it comes, or as it came.
    if (m_hasCurrent && !m_current.load && !m_current.abandoned && !m_current.done && m_current.ownerKey == owner
        && m_current.path == path && m_current.page == page && m_current.size == size) {
        m_current.owner = owner;
        m_current.done = std::move(done);
        return;
    }
    if (m_hasCurrent && !m_current.load && !m_current.done && !m_current.abandoned && m_current.ownerKey == owner
        && m_current.page == page) {
        // The first page is being drawn at a size no longer wanted: it gets the abandon grace.
        m_current.abandoned = true;
        // The watchdog is only ever shortened here: with less than the grace left, the running
        // timer stays as it is.
        if (kBudgetMs - m_sentAt.elapsed() > kAbandonGraceMs)
            m_watchdog->start(kAbandonGraceMs);
    }
    if (m_early.ownerKey == owner && m_early.path == path && m_early.page == page && m_early.size == size) {
        Answer answer;
        answer.ok = true;
        answer.page = page;
        answer.image = m_early.image;
        m_early = Early();
        // Through the event loop, so done runs after render() has returned, as it does for an
        // answer from the process. It is dropped if the owner is destroyed first.
        QTimer::singleShot(0, owner, [done = std::move(done), answer] { done(answer); });
        return;
    }
    // A newer size for the same page replaces the one still waiting.
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        // The path is not compared, and the done of the request taken out is never called. Waiting
        // loads stay.
        if (it->ownerKey == owner && !it->load && it->page == page)
            it = m_queue.erase(it);
        else
            ++it;
    }
    Job job;
    job.page = page;
    job.size = size;
    enqueue(std::move(job), owner, path, std::move(done));
}

void DocumentClient::cancel(QObject *owner)
{
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->ownerKey == owner)
            it = m_queue.erase(it);
        else
            ++it;
    }
    if (m_early.ownerKey == owner)
        m_early = Early();
    if (m_hasCurrent && m_current.ownerKey == owner && !m_current.abandoned) {
        // A request already sent cannot be taken back, so it stays current and holds up the queue
        // until its answer or the end of the grace. Without done it is neither reported nor
        // retried, and abandoned keeps its picture out of m_early.
        m_current.done = nullptr;
        m_current.abandoned = true;
        const qint64 left = kBudgetMs - m_sentAt.elapsed();
        if (left > kAbandonGraceMs)
            m_watchdog->start(kAbandonGraceMs);
    }
}

bool DocumentClient::busyFor(const QObject *owner) const
{
    // A first page drawn ahead has no done until render() claims it, so it does not count as busy.
    if (m_hasCurrent && m_current.ownerKey == owner && m_current.done)
        return true;
    for (const Job &job : m_queue)
        if (job.ownerKey == owner)
            return true;
    return false;
}

// One request is out at a time. finish() and giveUp() call this again when one ends, and enqueue()
// when one is added.
void DocumentClient::pump()
{
    if (m_hasCurrent || m_queue.empty())
        return;
    ensureProcess();
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_hasCurrent = true;
    using namespace DocumentWire;
    const QByteArray request = m_current.load ? encode(LoadRequest{m_current.id, m_current.path, m_current.room, m_current.wholePage})
                                              : encode(RenderRequest{m_current.id, m_current.path, qint32(m_current.page), m_current.size});
    m_process->write(request);
    m_sentAt.start();
    m_watchdog->start(kBudgetMs);
    emit sent(m_current.load);
}

void DocumentClient::readAnswers()
{
    using namespace DocumentWire;
    // A done called below may end or replace the process. The frames left in this list then belong
    // to the old one and are dropped.
    QProcess *const from = m_process;
    m_buffer += m_process->readAllStandardOutput();
    bool broken = false;
    const QList<QByteArray> frames = takeFrames(m_buffer, broken);
    for (const QByteArray &body : frames) {
        const std::optional<Message> message = decode(body);
        if (!message) {
            broken = true; // whatever the process is doing, it is not answering
            break;
        }
        // A retry gets a new number, while a first page keeps its opening's, so both answers to
        // one load pass here.
        if (!m_hasCurrent || idOf(*message) != m_current.id)
            continue; // the answer to a request given up already
        Answer answer;
        if (const auto *loaded = std::get_if<Loaded>(&*message)) {
            answer.pageSizes = loaded->pageSizes;
            answer.ok = m_current.load;
            if (answer.ok && !m_current.room.isEmpty()) {
                const QPointer<QObject> owner = m_current.owner;
                // Called from a copy, since done may call cancel(), which clears m_current.done
                // while it is still running.
                const Done done = m_current.done;
                if (owner && done)
                    done(answer);
                if (m_process != from || !m_hasCurrent)
                    return;
                expectFirstPage(m_current, answer.pageSizes);
                continue;
            }
        } else if (const auto *failed = std::get_if<Failed>(&*message)) {
            answer.why = failed->why;
        } else if (const auto *page = std::get_if<Page>(&*message)) {
            answer.page = page->page;
            // A page other than the one asked for leaves the image null, and so the answer not ok.
            if (!m_current.load && page->page == m_current.page)
                if (const PageBuffer *pages = pageBufferOf(m_process))
                    answer.image = pages->picture(page->size);
            answer.ok = !answer.image.isNull();
        }
        finish(std::move(answer));
        if (m_process != from)
            return; // the answer's owner moved on and the process with it
    }
    if (broken && m_hasCurrent)
        giveUp(false);
}

// Turns the answered load into a wait for its first page. The job is taken by value because
// m_current, which it comes from, is overwritten here.
void DocumentClient::expectFirstPage(Job load, const QList<QSizeF> &pageSizes)
{
    using namespace DocumentWire;
    // The same size the process draws it at, by the same rule.
    const QSize size = pixelSize(pageSizes.value(0), fittedScale(pageSizes, load.room, load.wholePage));
    if (!pageSizeAllowed(size) || load.abandoned || !load.owner) {
        // Nothing more comes for this opening, or nobody waits for it: the process is let finish.
        m_current = Job();
        m_current.id = load.id;
        m_current.abandoned = true;
        m_current.ownerKey = load.ownerKey;
        if (!pageSizeAllowed(size)) {
            finish(Answer());
            return;
        }
        if (m_watchdog->remainingTime() > kAbandonGraceMs || !m_watchdog->isActive())
            m_watchdog->start(kAbandonGraceMs);
        return;
    }
    Job page;
    page.id = load.id; // the answer comes under the opening's number
    page.owner = load.owner;
    page.ownerKey = load.ownerKey;
    page.path = load.path;
    page.page = 0;
    page.size = size;
    // It has no done yet. If render() claims it in time the picture goes there; if not, finish()
    // keeps it in m_early.
    m_current = std::move(page);
    m_sentAt.start();
    m_watchdog->start(kBudgetMs);
    emit sent(false);
}

// Replaces the process and settles its request. Say a document crashes process A: spare B is
// started, the job goes back to the front and B takes it. If B crashes too, C becomes the spare,
// the job is reported as failed, and the queue goes on with C.
void DocumentClient::giveUp(bool timedOut)
{
    QProcess *stuck = m_process;
    m_process = nullptr;
    m_buffer.clear();
    endProcess(stuck);
    // The next sheet goes to a process that is already up.
    if (!m_spare)
        m_spare = startProcess();
    // Only a request somebody waits for is repeated. An abandoned one, or a first page nobody has
    // claimed, goes straight to finish().
    if (m_hasCurrent && m_current.done && !m_current.retried) {
        // Once more, on the fresh process: only a document that fails twice is given up.
        qWarning().noquote() << "document: the document process" << (timedOut ? "did not answer in time" : "was lost")
                             << "with" << m_current.path << "- asking a fresh one once more";
        Job again = std::move(m_current);
        m_current = Job();
        m_hasCurrent = false;
        m_watchdog->stop();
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

void DocumentClient::finish(Answer answer)
{
    m_watchdog->stop();
    // Moved out before done is called, as done may ask for the next page at once: that request
    // finds no current job and is sent from within the call. The pump() at the end then does
    // nothing.
    Job job = std::move(m_current);
    m_current = Job();
    m_hasCurrent = false;
    if (job.owner && job.done)
        job.done(answer);
    else if (answer.ok && !job.load && !job.abandoned && job.owner)
        m_early = Early{job.ownerKey, job.path, job.page, job.size, answer.image};
    pump();
}
