// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_set.h"

int main(int argc, char **argv)
{
    endProcess(runProgram(argc, argv));
}
