// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <sys/resource.h>

// The document process parses files that come from a stick or a download, so it runs in a box
// of its own making, set up at its start before it reads a byte: no new privileges, a system
// call filter, a cleaned environment and a cap on its address space.
namespace DocumentBox {

// Ample for a real sheet at the largest zoom (about 240 MB), small enough that a file built to
// eat memory fails inside the box instead of pushing the machine into swap.
constexpr rlim_t kAddressSpace = rlim_t(512) * 1024 * 1024;

// The environment the process keeps: nothing of the user's, only a UTF-8 locale.
constexpr const char *kLocale = "C.UTF-8";

// Sets everything up. The filter refuses new sockets of any kind, starting programs and
// opening files for writing (and changing the file system otherwise), io rings and reaching into
// other processes; a refused call fails with EACCES, so the engine sees an error rather than being
// killed. Where the kernel cannot take the filter, that is said once on stderr (the program's
// log) and the rest of the box still holds.
// Returns whether the filter is in place.
bool confine();

} // namespace DocumentBox
