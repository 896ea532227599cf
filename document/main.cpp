// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document process beside qarvel: it opens and draws the sheets the panes show, answering
// on its pipes, the pictures going into the page buffer whose descriptor is its one argument.
// The pane ends it when a document takes too long; it also ends with the pane.
#include "document/confine.h"
#include "document/engine.h"

#include <QCoreApplication>

#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // Goes with the program, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 0;
    // The page buffer the pane made; without one the process opens documents but draws nothing.
    char *end = nullptr;
    const long pages = argc > 1 ? std::strtol(argv[1], &end, 10) : -1;
    const int pageBuffer = argc > 1 && end && *end == 0 && pages > STDERR_FILENO && pages < 65536 ? int(pages) : -1;
    // Into the box before the first byte of a document is read.
    DocumentBox::confine();
    QCoreApplication app(argc, argv);
    return runDocumentProcess(STDIN_FILENO, STDOUT_FILENO, pageBuffer);
}
