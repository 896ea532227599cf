// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sound service against the sound server that benchmarks/run.sh starts (a null sink),
// heard at the sink's monitor: how late the first click is heard after start-up, and after a
// long silence, and what the service costs at rest (CPU a minute and wake-ups a second of the
// whole process, the monitor's threads left out). QARVEL_BENCH_QUICK shortens the silence to 5 s.
// The program itself at rest: benchmarks/sound/idle_program.sh.
#include "tests/support/probes.h"
#include "tests/support/sound_monitor.h"
#include "common.h"
#include "content/sound_bank.h"
#include "media/sound_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cmath>
#include <optional>
#include <unistd.h>

namespace {

void runFor(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class F>
bool waitFor(F done, int msecs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > msecs)
            return false;
        runFor(1);
    }
    return true;
}

// Where a bank entry first sounds, in nanoseconds from its first sample.
qint64 leadNs(int number)
{
    QFile f(SoundBank::resourcePath(number));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const auto wave = parseWave(f.readAll());
    if (!wave)
        return 0;
    const auto *s = reinterpret_cast<const qint16 *>(wave->pcm.constData());
    const qsizetype n = wave->pcm.size() / 2;
    for (qsizetype i = 0; i < n; ++i)
        if (std::abs(int(s[i])) >= 32768 / 30)
            return qint64(i / wave->format.channelCount()) * 1000000000 / wave->format.sampleRate();
    return 0;
}

// From the call to the sound's first loud sample at the monitor, in ms (good to about 2 ms
// either way, see SoundMonitor); nothing when not heard.
std::optional<double> clickToHeard(QtSoundService &sound, SoundMonitor &monitor, int number)
{
    monitor.arm();
    const qint64 click = SoundMonitor::nowNs();
    sound.playEmbedded(number);
    if (!waitFor([&] { return monitor.firstHeardNs() >= 0; }, 3000))
        return std::nullopt;
    return double(monitor.firstHeardNs() - click - leadNs(number)) / 1e6;
}

// CPU time in ms and context switches of the process's threads, the monitor's left out.
struct Rest {
    double cpuMs = 0;
    long long switches = 0;
};
Rest atRest()
{
    Rest r;
    const double tick = double(sysconf(_SC_CLK_TCK));
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = QStringLiteral("/proc/self/task/") + task;
        QFile comm(dir + QLatin1String("/comm")), stat(dir + QLatin1String("/stat")), status(dir + QLatin1String("/status"));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        if (name == "sound-monitor" || name == "threaded-ml")
            continue;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
        r.cpuMs += double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) * 1000 / tick;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                r.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return r;
}

void figure(const char *name, std::optional<double> ms)
{
    if (!ms)
        std::printf("%-38s not heard\n", name);
    else
        std::printf("%-38s %8.2f ms (good to 2 ms either way)   target: at most 10 ms\n", name, *ms);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = qEnvironmentVariableIsSet("QARVEL_BENCH_QUICK");
    const int silenceMs = quick ? 5000 : 60000;
    SoundMonitor monitor;
    if (!SoundServer::listening() || !monitor.start()) {
        std::printf("%-38s skipped: no sound server\n", "sound: first click heard");
        return 0;
    }
    // A null sink renders up to 2 s ahead until a low-latency listener asks it for less, and
    // it heeds that only from its next block: the monitor starts long before any click.
    runFor(2500);
    QtSoundService sound;
    // As the program does: connected after the board's first frame, the first click soon after.
    sound.warmUp();
    runFor(100);
    figure("sound: first click after start, heard", clickToHeard(sound, monitor, 1));
    if (!waitFor([&] { return SoundServiceProbe::streamsRunning(sound) == 0; }, 10000))
        std::printf("%-38s the output did not go to sleep\n", "sound:");

    const Rest before = atRest();
    runFor(silenceMs);
    const Rest after = atRest();
    std::printf("%-38s %8.1f ms CPU a minute, %.2f wake-ups a second (over %d s)   target: at most 20 ms\n",
                "sound: service at rest", (after.cpuMs - before.cpuMs) * 60000 / silenceMs,
                double(after.switches - before.switches) * 1000 / silenceMs, silenceMs / 1000);
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:") || line.startsWith("Threads:"))
            std::printf("%-38s %s\n", "sound: the process at rest,", line.simplified().constData());
    std::fflush(stdout);

    char name[64];
    std::snprintf(name, sizeof name, "sound: first click after %d s silence", silenceMs / 1000);
    figure(name, clickToHeard(sound, monitor, 2));
    runFor(700);

    std::vector<double> clicks;
    for (int i = 0; i < (quick ? 6 : 20); ++i) {
        if (const auto ms = clickToHeard(sound, monitor, 3 + i % 30))
            clicks.push_back(*ms);
        runFor(700);
    }
    bench::row("sound: click to heard, one after another", clicks, "ms", "median at most 10 ms");
    return 0;
}
