// Starts the program and the bare window in turn, each many times, and prints the time from
// exec to first paint and the resident memory 2 s after start, with their ratios.
//   bench_startup <qarvel> <program folder> <bare window> [runs]
#include "common.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

struct Run {
    double ms = -1;
    double rssMb = -1;
};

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

Run once(const QString &program, const QString &folder)
{
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(folder);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QARVEL_TRACE_START"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    Run r;
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    p.start();
    if (!p.waitForStarted(5000))
        return r;
    QByteArray err;
    while (r.ms < 0 && QDateTime::currentMSecsSinceEpoch() - t0 < 15000) {
        p.waitForReadyRead(50);
        err += p.readAllStandardError();
        const int at = err.indexOf("first-paint ");
        if (at >= 0 && err.indexOf('\n', at) > at)
            r.ms = double(err.mid(at + 12, err.indexOf('\n', at) - at - 12).trimmed().toLongLong() - t0);
    }
    const qint64 wait = 2000 - (QDateTime::currentMSecsSinceEpoch() - t0);
    if (wait > 0)
        QThread::msleep(ulong(wait));
    r.rssMb = rssOf(p.processId());
    p.kill();
    p.waitForFinished(3000);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: bench_startup <qarvel> <program folder> <bare window> [runs]\n");
        return 2;
    }
    const int runs = a.value(4, QStringLiteral("10")).toInt();
    std::vector<double> qt, qm, bt, bm;
    once(a[1], a[2]); // warm the file cache for both, as a second start by a parent would be
    once(a[3], a[2]);
    for (int i = 0; i < runs; ++i) {
        const Run q = once(a[1], a[2]);
        const Run b = once(a[3], a[2]);
        if (q.ms >= 0 && b.ms >= 0) {
            qt.push_back(q.ms), qm.push_back(q.rssMb);
            bt.push_back(b.ms), bm.push_back(b.rssMb);
        }
    }
    if (qt.empty()) {
        std::printf("startup: no run reached a first paint (is DISPLAY set?)\n");
        return 1;
    }
    bench::row("cold start, program (exec to paint)", qt, "ms", "see ratio");
    bench::row("cold start, bare window", bt, "ms", "-");
    bench::row("RSS 2 s after start, program", qm, "MB", "see ratio");
    bench::row("RSS 2 s after start, bare window", bm, "MB", "-");
    std::printf("%-38s %.2fx   target: at most 1.5x\n", "start time ratio (medians)", bench::median(qt) / bench::median(bt));
    std::printf("%-38s %.2fx   target: at most 2x\n", "RSS ratio (medians)", bench::median(qm) / bench::median(bm));
    return 0;
}
