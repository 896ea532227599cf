// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/print_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace DocumentPrint {

// Gets a finished document out of the program, either as a copy in the user's documents folder or
// as a job for lp, and shows the dialog that asks which. The dialog keeps each target's printer
// name as the data of its combo box item, and choice() turns that and the page fields into a
// PrintChoice, where an empty printer stands for the file. lpArguments later turns the same
// PrintChoice into a command line. Printers arrive while the dialog is already usable: lpstat runs
// in the background and its end fills the combo box.
QString freeName(const QString &folder, const QString &fileName)
{
    const QFileInfo name(fileName);
    // Only the last dot splits the name: "Plan.v1.pdf" gives "Plan.v1" and ".pdf", so the next
    // name tried is "Plan.v1 (2).pdf".
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    QDir dir(folder);
    QString candidate = fileName;
    // exists() follows links and says no for one that leads nowhere, yet O_EXCL refuses that name
    // as taken. Without the isSymLink test copyToDocuments would get the same name back on every
    // attempt.
    for (int n = 2; QFileInfo::exists(dir.filePath(candidate)) || QFileInfo(dir.filePath(candidate)).isSymLink(); ++n)
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
    return dir.filePath(candidate);
}

QString documentsFolderIn(const QString &home)
{
    // Cleaned before it is compared, so a path such as "/home/.." also counts as the root and is
    // turned down.
    if (home.isEmpty() || !QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QLatin1String("/") || !QFileInfo(home).isDir())
        return QString();
    const QString homeDir = QDir::cleanPath(home);
    // The folder the user's own settings name, as the desktop's folder settings write it.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable gives an empty string, which is not absolute either, so both cases end in
    // .config under the home folder.
    if (!QDir::isAbsolutePath(config))
        config = homeDir + QStringLiteral("/.config");
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(dirs.readAll()).split(QLatin1Char('\n'))) {
            const QString l = line.trimmed();
            if (!l.startsWith(QLatin1String("XDG_DOCUMENTS_DIR=")))
                continue;
            // 18 is the length of "XDG_DOCUMENTS_DIR=". With the home /home/u, the value
            // "$HOME/Files" loses its quotes and becomes /home/u/Files. A value that is still not
            // absolute is passed over, and the search goes on.
            QString value = l.mid(18);
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            if (value.startsWith(QLatin1String("$HOME")))
                value = homeDir + value.mid(5);
            if (QDir::isAbsolutePath(value))
                return QDir::cleanPath(value);
        }
    }
    // The folder may not exist yet; copyToDocuments creates it.
    return homeDir + QStringLiteral("/Documents");
}

QString documentsFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt would take the root of the file system for a home that is not set.
    QString home;
    // The strings that entry points to live in this buffer, so it has to last until decodeName has
    // copied the path. If it is too small the call fails and the home stays empty.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    // The call returns 0 even when the user has no entry, so found has to be tested as well.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        home = QFile::decodeName(found->pw_dir);
    return documentsFolderIn(home);
}

QString copyToDocuments(const QString &source, const QString &fileName, QString *why, QString *tried)
{
    // Both out parameters may be null. They are written on failure only; a successful copy leaves
    // them as they were.
    auto fail = [why, tried](const QString &reason, const QString &file = QString()) {
        if (why)
            *why = reason;
        if (tried)
            *tried = file;
        return QString();
    };
    const QString folder = documentsFolder();
    if (folder.isEmpty())
        return fail(QStringLiteral("no home folder"));
    if (!QDir().mkpath(folder))
        return fail(QString::fromLocal8Bit(std::strerror(errno)), folder);
    // Opened before any target is created, so a source that cannot be opened leaves no empty file
    // behind.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString(), source);
    const QByteArray bytes = in.readAll();
    in.close();
    // O_EXCL fails rather than replace a file that appeared since the name was picked. The file
    // is written by the system calls themselves, so a full disk is told by its own reason.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is picked afresh on each attempt: if another program takes "B.pdf" between this
        // line and open, the next round arrives at "B (2).pdf".
        const QString target = freeName(folder, fileName);
        const QByteArray native = QFile::encodeName(target);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail(QString::fromLocal8Bit(std::strerror(errno)), target);
        }
        int error = 0;
        for (qsizetype at = 0; at < bytes.size() && !error;) {
            // write may take less than it was given: of 10000 bytes it may take 4096, and the next
            // round offers the remaining 5904. An interrupted call is repeated from the same
            // place, and a result of 0 counts as an error so that the loop cannot spin.
            const ssize_t put = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            if (put > 0)
                at += put;
            else if (put < 0 && errno != EINTR)
                error = errno;
            else if (put == 0)
                error = EIO;
        }
        // Some write errors show up only when the data is forced to disk. EINVAL means the file
        // does not support syncing, which is no failure of the copy.
        if (!error && ::fsync(fd) != 0 && errno != EINVAL)
            error = errno;
        // The descriptor is closed after an error too, but the first error is the one reported.
        if (::close(fd) != 0 && !error && errno != EINTR)
            error = errno;
        // O_EXCL has made sure that this call created the file, so removing the partial copy
        // cannot hit anyone else's.
        if (error) {
            ::unlink(native.constData());
            return fail(QString::fromLocal8Bit(std::strerror(error)), target);
        }
        return target;
    }
    return fail(QStringLiteral("no free name for %1").arg(fileName), folder);
}

QStringList lpArguments(const PrintChoice &choice, const QString &title, const QString &file)
{
    QStringList args;
    if (!choice.printer.isEmpty())
        args << QStringLiteral("-d") << choice.printer;
    args << QStringLiteral("-n") << QString::number(qBound(1, choice.copies, 99));
    // A first page of 0 leaves out -P, and lp prints everything. A last page below the first is
    // raised to it: 4 and 0 give "4-4".
    if (choice.firstPage > 0) {
        const int last = qMax(choice.firstPage, choice.lastPage);
        args << QStringLiteral("-P") << QStringLiteral("%1-%2").arg(choice.firstPage).arg(last);
    }
    if (!title.isEmpty())
        args << QStringLiteral("-t") << title;
    // After "--" a file name that begins with a dash is not taken for an option.
    args << QStringLiteral("--") << file;
    return args;
}

QProcess *sendToPrinter(const PrintChoice &choice, const QString &title, const QString &file, QObject *parent)
{
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        return nullptr;
    auto *process = new QProcess(parent);
    process->setProgram(lp);
    process->setArguments(lpArguments(choice, title, file));
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Returns without waiting for lp. A QProcess kills its program when destroyed, so parent has
    // to outlive the job.
    process->start(QIODevice::ReadOnly);
    return process;
}

} // namespace DocumentPrint

PrintDialog::PrintDialog(QWidget *parent, int pageCount, bool toFile) : QDialog(parent), m_pages(qMax(1, pageCount))
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("Çap et"));
    auto *form = new QFormLayout;
    // An item's data is the printer name for lp, or an empty string for the PDF file. The code
    // decides by this data and not by the text shown.
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("PrintTarget"));
    // Without a home folder there is nowhere to write a file: only printers are offered.
    if (toFile)
        m_target->addItem(QStringLiteral("PDF faylı (Sənədlər qovluğuna)"), QString());
    form->addRow(QStringLiteral("Printer:"), m_target);

    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("PrintCopies"));
    m_copies->setRange(1, 99);
    form->addRow(QStringLiteral("Nüsxə:"), m_copies);

    m_allPages = new QRadioButton(QStringLiteral("Bütün səhifələr"), this);
    m_allPages->setObjectName(QStringLiteral("PrintAllPages"));
    m_allPages->setChecked(true);
    // The two radio buttons share a parent, which makes them exclusive: checking this one from the
    // spin boxes below unchecks the other.
    m_somePages = new QRadioButton(QStringLiteral("Səhifələr:"), this);
    m_somePages->setObjectName(QStringLiteral("PrintSomePages"));
    m_from = new QSpinBox(this);
    m_from->setObjectName(QStringLiteral("PrintFrom"));
    m_to = new QSpinBox(this);
    m_to->setObjectName(QStringLiteral("PrintTo"));
    for (QSpinBox *s : {m_from, m_to})
        s->setRange(1, m_pages);
    // Set before valueChanged is connected; otherwise this would already switch the dialog from
    // all pages to a range.
    m_to->setValue(m_pages);
    auto *range = new QHBoxLayout;
    range->addWidget(m_somePages);
    range->addWidget(m_from);
    range->addWidget(new QLabel(QStringLiteral("–"), this));
    range->addWidget(m_to);
    auto *pages = new QVBoxLayout;
    pages->addWidget(m_allPages);
    pages->addLayout(range);
    form->addRow(QStringLiteral("Səhifələr:"), pages);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("Çap et"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("PrintOk"));
    m_ok->setDefault(true);
    buttons->addButton(QStringLiteral("İmtina"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("PrintCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_target, &QComboBox::currentIndexChanged, this, &PrintDialog::targetChanged);
    // Each end pushes the other along: with 2 to 4 chosen, a start of 6 makes it 6 to 6. This ends
    // by itself, as setValue with an unchanged value emits nothing.
    connect(m_from, &QSpinBox::valueChanged, this, [this](int v) {
        m_somePages->setChecked(true);
        m_to->setValue(qMax(v, m_to->value()));
    });
    connect(m_to, &QSpinBox::valueChanged, this, [this](int v) {
        m_somePages->setChecked(true);
        m_from->setValue(qMin(v, m_from->value()));
    });
    // The PDF item became current before the signal was connected, so the fields are brought into
    // line by hand.
    targetChanged();
    askForPrinters();
}

PrintDialog::~PrintDialog()
{
    if (m_lpstat) {
        // waitForFinished can emit finished, which would fill the combo box of a dialog being
        // destroyed; hence the disconnect comes first. The wait is limited so that closing does
        // not hang on lpstat.
        m_lpstat->disconnect(this);
        m_lpstat->kill();
        m_lpstat->waitForFinished(200);
    }
}

void PrintDialog::askForPrinters()
{
    // lpstat answers from the print server; the dialog does not wait for it.
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (lpstat.isEmpty())
        return;
    m_lpstat = new QProcess(this);
    m_lpstat->setProgram(lpstat);
    m_lpstat->setArguments({QStringLiteral("-d"), QStringLiteral("-e")});
    m_lpstat->setStandardErrorFile(QProcess::nullDevice());
    connect(m_lpstat, &QProcess::finished, this, [this] {
        const QStringList lines = QString::fromLocal8Bit(m_lpstat->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList printers;
        QString fallback;
        for (const QString &line : lines) {
            const QString l = line.trimmed();
            // Printer names have no spaces; the other lines are "system default destination: name"
            // or "no system default destination".
            const int colon = l.lastIndexOf(QLatin1Char(':'));
            // Lines are told apart by their spaces and last colon, not by their wording. The line
            // for no default has no colon and leaves fallback empty.
            if (!l.contains(QLatin1Char(' ')))
                printers << l;
            else if (colon > 0)
                fallback = l.mid(colon + 1).trimmed();
        }
        // Called after all lines are read, because the default has to be known when its printer is
        // added.
        setPrinters(printers, fallback);
    });
    m_lpstat->start();
}

void PrintDialog::setPrinters(const QStringList &printers, const QString &defaultPrinter)
{
    for (const QString &name : printers) {
        // A printer already in the list is not added twice, so this may be called again with a
        // longer list.
        if (m_target->findData(name) >= 0)
            continue;
        m_target->addItem(name, name);
        if (name == defaultPrinter)
            m_target->setCurrentIndex(m_target->count() - 1);
    }
}

void PrintDialog::targetChanged()
{
    // A file is the sheet itself, whole: copies and pages are for paper.
    const bool paper = !m_target->currentData().toString().isEmpty();
    // An empty box gives empty data just as the PDF item does, so count() is what tells the two
    // apart.
    m_ok->setEnabled(m_target->count() > 0); // nothing to print to yet
    for (QWidget *w : std::initializer_list<QWidget *>{m_copies, m_allPages, m_somePages, m_from, m_to})
        w->setEnabled(paper);
}

PrintChoice PrintDialog::choice() const
{
    PrintChoice c;
    c.printer = m_target->currentData().toString();
    // For a file the defaults go back, one copy and every page, whatever the disabled fields still
    // show.
    if (c.printer.isEmpty())
        return c;
    c.copies = m_copies->value();
    // A range over the whole document counts as every page: of 8 pages, 1 to 8 leaves firstPage at
    // 0, while 2 to 8 is passed on as it is.
    if (m_somePages->isChecked() && !(m_from->value() == 1 && m_to->value() == m_pages)) {
        c.firstPage = m_from->value();
        c.lastPage = m_to->value();
    }
    return c;
}
