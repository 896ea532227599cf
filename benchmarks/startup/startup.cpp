// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program and the floor (a window of the same size with 32 labels in the program's
// font) in turn, each many times, and prints beside each other:
//  - exec to the frame in which the board's tiles are all drawn, and to the launcher's first
//    full frame, against the floor's first full frame;
//  - how long each window is on screen before that frame (the time it shows no content);
//  - the resident memory 2 s after start;
//  - the instructions (callgrind) up to each of those frames, for each thread and over all of
//    them, which hold still on a shared, noisy machine where times do not.
// The times here come from the program's own trace; bench_real times the same frames from the X
// server. Ends non-zero, with the reason, when a figure cannot be measured.
//   bench_startup <qarvel> <program folder> <floor> [runs]   (0 runs: the instruction counts only)
#include "common.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <map>

namespace {

long long nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double rssOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// "<event> <window>" -> ms after exec, from the trace lines.
using Marks = std::map<QString, double>;

struct Run {
    Marks marks;
    double rssMb = -1;
    bool has(const QString &k) const { return marks.count(k) != 0; }
    double at(const QString &k) const { return marks.at(k); }
};

void parse(const QByteArray &err, long long t0, Marks &marks)
{
    for (const QByteArray &line : err.split('\n')) {
        const QList<QByteArray> w = line.trimmed().split(' ');
        if (w.size() == 3 && (w[0] == "shown" || w[0] == "first-paint" || w[0] == "full-frame"))
            marks[QString::fromLatin1(w[0] + ' ' + w[1])] = double(w[2].toLongLong() - t0) / 1000.0;
    }
}

QProcessEnvironment traceEnv(const QString &exitAfter = {})
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QARVEL_TRACE_START"), QStringLiteral("1"));
    if (!exitAfter.isEmpty())
        env.insert(QStringLiteral("QARVEL_TRACE_EXIT"), exitAfter);
    return env;
}

// One start; done when every window in `until` has had its full frame.
Run once(const QString &program, const QString &folder, const QStringList &until)
{
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(folder);
    p.setProcessEnvironment(traceEnv());
    Run r;
    const long long t0 = nowUs();
    p.start();
    if (!p.waitForStarted(5000))
        return r;
    QByteArray err;
    const auto done = [&] {
        for (const QString &w : until)
            if (!r.has(QStringLiteral("full-frame ") + w))
                return false;
        return true;
    };
    while (!done() && nowUs() - t0 < 15'000'000) {
        p.waitForReadyRead(20);
        err += p.readAllStandardError();
        parse(err, t0, r.marks);
    }
    const long long wait = 2'000'000 - (nowUs() - t0);
    if (wait > 0)
        QThread::usleep(ulong(wait));
    r.rssMb = rssOf(p.processId());
    p.kill();
    p.waitForFinished(3000);
    if (!done())
        r.marks.clear();
    return r;
}

struct Count {
    double all = -1;            // every thread
    std::vector<double> threads; // each thread, in the order they started; the first runs main()
    QString failure;             // why there is no count
    double ui() const { return threads.empty() ? -1 : threads.front(); }
};

// Client instructions from exec to the named window's full frame.
Count instructions(const QString &valgrind, const QString &program, const QString &folder, const QString &window)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("cg"));
    QProcess p;
    p.setProgram(valgrind);
    p.setArguments({QStringLiteral("--tool=callgrind"), QStringLiteral("--separate-threads=yes"),
                    QStringLiteral("--callgrind-out-file=") + out, program});
    p.setWorkingDirectory(folder);
    p.setProcessEnvironment(traceEnv(window));
    p.start();
    Count c;
    if (!p.waitForStarted(10000)) {
        c.failure = QStringLiteral("valgrind did not start: ") + p.errorString();
        return c;
    }
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(3000);
        c.failure = QStringLiteral("no full frame of %1 within 120 s under callgrind").arg(window);
        return c;
    }
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const auto tail = [&err] { return err.right(1500); };
    if (!err.contains(QStringLiteral("full-frame ") + window)) {
        c.failure = QStringLiteral("%1 ended (status %2) before a full frame of %3; it said:\n%4")
                        .arg(program)
                        .arg(p.exitCode())
                        .arg(window, tail());
        return c;
    }
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(err);
    if (m.hasMatch())
        c.all = m.captured(1).toDouble();
    // One file per thread: <out>-01 for the first, -02 and on for the threads it started.
    for (int t = 1;; ++t) {
        QFile f(out + QStringLiteral("-%1").arg(t, 2, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::ReadOnly))
            break;
        const QRegularExpressionMatch total =
            QRegularExpression(QStringLiteral("^totals: (\\d+)"), QRegularExpression::MultilineOption)
                .match(QString::fromLatin1(f.readAll()));
        c.threads.push_back(total.hasMatch() ? total.captured(1).toDouble() : 0);
    }
    if (c.all <= 0 || c.threads.empty() || c.ui() <= 0)
        c.failure = QStringLiteral("callgrind wrote no counts for %1; it said:\n%2").arg(window, tail());
    return c;
}

void ratio(const char *name, double value, double floor, const char *target)
{
    std::printf("%-38s %.2fx   target: %s\n", name, value / floor, target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: bench_startup <qarvel> <program folder> <floor> [runs]\n");
        return 2;
    }
    const QString prog = a[1], folder = a[2], floorProg = a[3];
    const int runs = a.value(4, QStringLiteral("10")).toInt();
    const QString board = QStringLiteral("Form_Tafel"), launcher = QStringLiteral("Hauptform"),
                  bare = QStringLiteral("Bare");
    const QStringList both{launcher, board};
    std::vector<double> boardFull, launcherFull, boardFirst, boardBlack, launcherBlack, qm, floorFull, floorBlack, fm;
    if (runs > 0)
        once(prog, folder, both); // warm the file cache for both, as a second start by a parent would be
    once(floorProg, folder, {bare});
    for (int i = 0; i < runs; ++i) {
        const Run q = once(prog, folder, both);
        const Run f = once(floorProg, folder, {bare});
        if (q.marks.empty() || f.marks.empty())
            continue;
        const auto k = [](const char *what, const QString &w) { return QString::fromLatin1(what) + ' ' + w; };
        boardFull.push_back(q.at(k("full-frame", board)));
        launcherFull.push_back(q.at(k("full-frame", launcher)));
        boardFirst.push_back(q.at(k("first-paint", board)));
        boardBlack.push_back(q.at(k("full-frame", board)) - q.at(k("shown", board)));
        launcherBlack.push_back(q.at(k("full-frame", launcher)) - q.at(k("shown", launcher)));
        qm.push_back(q.rssMb);
        floorFull.push_back(f.at(k("full-frame", bare)));
        floorBlack.push_back(f.at(k("full-frame", bare)) - f.at(k("shown", bare)));
        fm.push_back(f.rssMb);
    }
    if (runs > 0 && boardFull.empty()) {
        std::printf("startup: no run reached a full frame (is DISPLAY set?)\n");
        return 1;
    }
    if (runs > 0) {
        const double floorMs = bench::median(floorFull), floorMb = bench::median(fm);
        bench::row("start to board fully drawn", boardFull, "ms", "at most 1.3x the floor");
        bench::row("start to launcher fully drawn", launcherFull, "ms", "at most 1.2x the floor");
        bench::row("start to board's first paint event", boardFirst, "ms", "-");
        bench::row("floor: start to fully drawn", floorFull, "ms", "-");
        bench::row("board on screen before its content", boardBlack, "ms", "no black window");
        bench::row("launcher on screen before its content", launcherBlack, "ms", "no black window");
        bench::row("floor on screen before its content", floorBlack, "ms", "-");
        bench::row("RSS 2 s after start, program", qm, "MB", "at most 1.7x the floor");
        bench::row("RSS 2 s after start, floor", fm, "MB", "-");
        ratio("board fully drawn / floor (medians)", bench::median(boardFull), floorMs, "at most 1.3x");
        ratio("launcher fully drawn / floor (medians)", bench::median(launcherFull), floorMs, "at most 1.2x");
        ratio("RSS / floor (medians)", bench::median(qm), floorMb, "at most 1.7x");
    }

    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("instructions to the full frames: cannot measure: valgrind is not installed\n");
        return 1;
    }
    const Count fi = instructions(valgrind, floorProg, folder, bare);
    const Count bi = instructions(valgrind, prog, folder, board);
    const Count li = instructions(valgrind, prog, folder, launcher);
    bool failed = false;
    for (const Count *c : {&fi, &bi, &li})
        if (!c->failure.isEmpty()) {
            std::printf("instructions to the full frames: cannot measure: %s\n", qPrintable(c->failure));
            failed = true;
        }
    if (failed)
        return 1;
    const auto line = [&](const char *name, const Count &c) {
        std::printf("%-38s UI thread %7.1f M (%.2fx the floor), all threads %7.1f M (%.2fx)\n", name, c.ui() / 1e6,
                    c.ui() / fi.ui(), c.all / 1e6, c.all / fi.all);
        QString each;
        for (std::size_t t = 0; t < c.threads.size(); ++t)
            each += QStringLiteral(" %1:%2").arg(t + 1).arg(c.threads[t] / 1e6, 0, 'f', 1);
        std::printf("  %-36s%s (M, in the order started)\n", "each thread", qPrintable(each));
    };
    line("instructions to board fully drawn", bi);
    line("instructions to launcher fully drawn", li);
    line("instructions, floor fully drawn", fi);
    return 0;
}
