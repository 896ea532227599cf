// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document process beside qarvel: it opens and draws the sheets the panes show, answering
// on its pipes. The pane ends it when a document takes too long; it also ends with the pane.
#include "document/confine.h"
#include "document/engine.h"

#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
constexpr int kPipeBytes = 1024 * 1024; // the most an unprivileged process may ask for by default
}

int main(int argc, char **argv)
{
    // Goes with the program, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 0;
    // Into the box before the first byte of a document is read.
    DocumentBox::confine();
    // A page picture is a few megabytes: a wide pipe hands it over in a few writes, not hundreds.
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kPipeBytes);
    QCoreApplication app(argc, argv);
    return runDocumentProcess(STDIN_FILENO, STDOUT_FILENO);
}
