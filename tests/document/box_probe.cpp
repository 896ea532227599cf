// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// box_probe <probe> <sheet.pdf> <scratch folder>: goes into the document process's box, by the
// same function the process uses, then tries one thing a hostile document might make the engine
// do, and prints what became of it: "allowed ...", or "refused: <the system's reason>".
#include "document/confine.h"
#include "document/engine.h"
#include "document/page_buffer.h"
#include "document/protocol.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <csignal>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/uio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

// The environment as it stands at the moment of use. It is read after main has entered the box, so
// the environment probe shows what was left then, not what the program was started with.
extern char **environ;

namespace {

// Takes a system call's result straight away: errno must still be the one that call set, so
// nothing that may change it can come between the two.
int say(int rc)
{
    if (rc >= 0)
        std::printf("allowed\n");
    else
        std::printf("refused: %s\n", std::strerror(errno));
    // A refusal is an answer like any other, so the exit code stays 0 and only the printed line
    // tells the two apart.
    return 0;
}

// Starting a program, in a child, so that success does not end the probe.
int startProgram(bool at)
{
    const pid_t child = fork();
    if (child == 0) {
        char *argv[] = {const_cast<char *>("true"), nullptr};
        if (at)
            syscall(SYS_execveat, AT_FDCWD, "/bin/true", argv, environ, 0);
        else
            execve("/bin/true", argv, environ);
        // Reached only when the exec failed, as a successful one replaces this code. The reason
        // travels in the exit status, raised by 100 so that it cannot pass for the program's own
        // success: EACCES, 13, leaves as 113 and the parent takes the 100 off again. _exit leaves
        // the parent's copied output buffers unflushed.
        _exit(100 + errno);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        std::printf("allowed\n");
    else
        std::printf("refused: %s\n", WIFEXITED(status) ? std::strerror(WEXITSTATUS(status) - 100) : "killed");
    return 0;
}

// Attaching to a child of its own, which every tracing rule of the system allows the parent.
int traceChild()
{
    const pid_t child = fork();
    if (child == 0) {
        // Keeps the child alive as something to attach to until the parent kills it.
        pause();
        _exit(0);
    }
    const long rc = ptrace(PTRACE_ATTACH, child, nullptr, nullptr);
    // Kept aside because kill and waitpid may overwrite errno before say reads it.
    const int error = errno;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    errno = error;
    return say(int(rc));
}

// The most address space the process has held so far, not the memory it really touched. A line
// "VmPeak: 204800 kB" loses its seven-character label and gives 204800 / 1024 = 200. Returns -1 if
// the file cannot be opened or has no such line.
long peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

int draw(const QString &sheet, double zoom)
{
    DocumentEngine engine;
    DocumentWire::Reason why = DocumentWire::Reason::Damaged;
    if (!engine.load(sheet, &why)) {
        std::printf("refused: the sheet did not open (%d)\n", int(why));
        return 0;
    }
    // A pane of 700 pixels across, fitting the page width, at the zoom.
    const QSizeF points = engine.pageSizes().value(0);
    // The height follows the page's proportions: 595 x 842 points give 700 x 990 at zoom 1 and
    // 2800 x 3962 at zoom 4, fractions cut off.
    const int width = int(700 * zoom);
    const QImage page = engine.render(0, QSize(width, int(width * points.height() / points.width())));
    if (page.isNull()) {
        std::printf("refused: no picture\n");
        return 0;
    }
    // Samples every second pixel of every second row, about a quarter of the page, and counts
    // those that are not opaque white. A blank page still prints "allowed", with ink 0, so the
    // reader of the line has to look at the count.
    qint64 ink = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            ink += page.pixel(x, y) != 0xffffffffu;
    std::printf("allowed %dx%d ink %lld peak %ld MB\n", page.width(), page.height(), ink, peakMegabytes());
    return 0;
}

// The process's whole answer to a page a pane may ask for, through its pipes and its page buffer
// (made here as the pane makes it, but not mapped: only the process's side is in the box). Under
// the cap the largest page must still fit.
int answerPage(const QString &sheet, bool largest)
{
    using namespace DocumentWire;
    // Named from the process's side: requests go in through the first pipe, answers come out
    // through the second.
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return say(-1);
    // Without MFD_ALLOW_SEALING the file would refuse the seals added below. The size has to be
    // set before them, since F_SEAL_GROW would forbid it afterwards.
    const int buffer = memfd_create("qarvel-page", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (buffer < 0 || ftruncate(buffer, off_t(kMaxPageBytes)) != 0
        || fcntl(buffer, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0)
        return say(-1);
    // The division rounds down, so the tallest page allowed stays within the pixel limit too.
    const QSize size = largest ? QSize(int(kMaxPagePixels / kMaxPageSide), kMaxPageSide) : QSize(700, 990);
    const QByteArray requests = encode(LoadRequest{1, sheet}) + encode(RenderRequest{2, sheet, 0, size});
    // Both requests are written before anything reads them, in this same thread, so together they
    // must fit in the pipe or this write would block.
    if (write(in[1], requests.constData(), size_t(requests.size())) != requests.size())
        return say(-1);
    // Gives the reader an end of file after the second request; with this end open it would wait
    // for more.
    close(in[1]);
    // Runs in this very process and has to return before the answers are read, so they too must
    // fit in their pipe.
    runDocumentProcess(in[0], out[1], buffer);
    // With the last writing end closed, the read below ends even if no answer was written.
    close(out[1]);
    QByteArray stream(4096, Qt::Uninitialized);
    const ssize_t got = read(out[0], stream.data(), size_t(stream.size()));
    // A failed read gives -1, which becomes an empty stream and so no answers.
    stream.resize(qMax<ssize_t>(got, 0));
    bool broken = false;
    std::vector<Message> answers;
    for (const QByteArray &body : takeFrames(stream, broken))
        if (const std::optional<Message> m = decode(body))
            answers.push_back(*m);
    // Exactly two answers count, the load's and then the page's. If the second is of another kind,
    // get_if gives null and the probe reports a refusal.
    const Page *page = answers.size() == 2 ? std::get_if<Page>(&answers[1]) : nullptr;
    if (!page || page->size != size) {
        std::printf("refused: %zu answers, no page of %dx%d\n", answers.size(), size.width(), size.height());
        return 0;
    }
    // The picture read back from the buffer (of the largest, a band across its middle): the
    // sheet's ink is there.
    const qint64 row = qint64(size.width()) * 4;
    // For the largest page, 64 rows starting 32 above the middle; otherwise every row from the
    // top. The rows copied here take address space in the same process, so they count in the peak
    // printed below.
    const int count = largest ? 64 : size.height(), first = largest ? size.height() / 2 - 32 : 0;
    std::vector<quint32> rows(size_t(size.width()) * size_t(count));
    if (pread(buffer, rows.data(), size_t(row * count), off_t(row * first)) != row * count)
        return say(-1);
    // The top byte of each pixel is masked off, so only its colour decides whether it is ink.
    qint64 ink = 0;
    for (quint32 p : rows)
        ink += (p & 0xffffffu) != 0xffffffu;
    std::printf("allowed %dx%d ink %lld peak %ld MB\n", size.width(), size.height(), ink, peakMegabytes());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: box_probe <probe> <sheet.pdf> <scratch folder>\n");
        return 2;
    }
    const std::string probe = argv[1];
    const QString sheet = QString::fromLocal8Bit(argv[2]);
    const std::string scratch = argv[3];
    const std::string there = scratch + "/there"; // a file the test made
    const std::string fresh = scratch + "/fresh"; // a name nothing has
    // Comes before the application object, so Qt starts up inside the box as well. If it fails,
    // the probe still runs; the notice goes to stderr and leaves stdout to the answer.
    if (!DocumentBox::confine())
        std::fprintf(stderr, "box_probe: without the filter\n");
    QCoreApplication app(argc, argv);
    // Building the table tries nothing: only the entry whose name matches the first argument
    // exactly is called.
    const std::map<std::string, std::function<int()>> probes{
        {"inet socket", [] { return say(socket(AF_INET, SOCK_STREAM, 0)); }},
        {"inet6 socket", [] { return say(socket(AF_INET6, SOCK_DGRAM, 0)); }},
        {"local socket", [] { return say(socket(AF_UNIX, SOCK_STREAM, 0)); }},
        {"socket pair", [] { int fds[2]; return say(socketpair(AF_UNIX, SOCK_STREAM, 0, fds)); }},
        {"start a program", [] { return startProgram(false); }},
        {"start a program at a folder", [] { return startProgram(true); }},
        {"open a new file for writing", [&] { return say(open(fresh.c_str(), O_WRONLY | O_CREAT, 0600)); }},
        {"open a file for writing", [&] { return say(open(there.c_str(), O_WRONLY)); }},
        {"open a file for reading and writing", [&] { return say(openat(AT_FDCWD, there.c_str(), O_RDWR)); }},
        {"open a file to empty it", [&] { return say(open(there.c_str(), O_RDONLY | O_TRUNC)); }},
        {"open a file to append", [&] { return say(open(there.c_str(), O_APPEND | O_WRONLY)); }},
        {"create a file", [&] { return say(creat(fresh.c_str(), 0600)); }},
        {"write through Qt", [&] {
             QFile f(QString::fromStdString(fresh));
             // QFile gives its reason as text, so a failure is printed here and not through say,
             // which reads errno.
             if (f.open(QIODevice::WriteOnly))
                 return say(0);
             std::printf("refused: %s\n", qPrintable(f.errorString()));
             return 0;
         }},
        {"remove a file", [&] { return say(unlink(there.c_str())); }},
        {"rename a file", [&] { return say(rename(there.c_str(), fresh.c_str())); }},
        {"make a folder", [&] { return say(mkdir(fresh.c_str(), 0700)); }},
        {"open a file for reading", [&] { return say(open(there.c_str(), O_RDONLY)); }},
        {"change a file's mode through its descriptor", [&] {
             const int fd = open(there.c_str(), O_RDONLY);
             // If the file did not even open, that failure is what gets reported, and fchmod is
             // not tried.
             return say(fd < 0 ? fd : fchmod(fd, 0777));
         }},
        {"set up an io ring", [] { return say(int(syscall(SYS_io_uring_setup, 4, std::vector<char>(120, 0).data()))); }},
        {"trace another process", [] { return traceChild(); }},
        {"read another process's memory", [] {
             // Reads one byte of its own memory, which the system's tracing rules let a process
             // do, so a refusal concerns the call itself.
             char from = 'x', to = 0;
             iovec local{&to, 1}, remote{&from, 1};
             return say(int(process_vm_readv(getpid(), &local, 1, &remote, 1, 0)));
         }},
        {"memory past the cap", [] {
             // Asks for the whole cap on top of what the process already holds. The memory is
             // never written to: reserving the addresses is the test.
             void *p = std::malloc(DocumentBox::kAddressSpace);
             errno = ENOMEM;
             return say(p ? 0 : -1);
         }},
        {"memory under the cap", [] {
             const size_t size = DocumentBox::kAddressSpace / 2;
             char *p = static_cast<char *>(std::malloc(size));
             // Writing to every byte makes the system really supply the memory, not just promise
             // it.
             if (p)
                 std::memset(p, 1, size);
             errno = ENOMEM;
             return say(p ? 0 : -1);
         }},
        {"environment", [] {
             // Collects names without their values: PATH=/bin and LC_ALL=C print "kept PATH". The
             // list itself may be null once an environment has been cleared, hence the check on e.
             std::string seen;
             for (char **e = environ; e && *e; ++e)
                 if (std::strncmp(*e, "LC_ALL=", 7) != 0 && !std::strstr(*e, "SAN_OPTIONS="))
                     seen += std::string(" ") + std::string(*e).substr(0, std::string(*e).find('='));
             std::printf("%s\n", seen.empty() ? "clean" : ("kept" + seen).c_str());
             return 0;
         }},
        {"new privileges", [] { std::printf(prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1 ? "refused\n" : "allowed\n"); return 0; }},
        {"draw the page", [&] { return draw(sheet, 1.0); }},
        {"draw the page at zoom 4", [&] { return draw(sheet, 4.0); }},
        {"answer the page", [&] { return answerPage(sheet, false); }},
        // The pane reads pictures from its mapping of the buffer: were it cut short under it,
        // the program would die reading the next page.
        {"shrink the page buffer", [] {
             const std::unique_ptr<PageBuffer> buffer = PageBuffer::create();
             return buffer ? say(ftruncate(buffer->descriptor(), 4096)) : say(-1);
         }},
        {"answer the largest page", [&] { return answerPage(sheet, true); }},
    };
    const auto found = probes.find(probe);
    if (found == probes.end()) {
        std::fprintf(stderr, "box_probe: no probe \"%s\"\n", probe.c_str());
        return 2;
    }
    std::fflush(stdout);
    const int rc = found->second();
    // Sends the answer out before the application object and the rest of main's locals are torn
    // down.
    std::fflush(stdout);
    return rc;
}
