// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/pulse_library.h"

#include <dlfcn.h>

namespace {

const PulseLibrary *open()
{
    void *handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    static PulseLibrary library;
    bool complete = true;
#define QARVEL_PULSE_LOOKUP(name)                                                                  \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "pa_" #name));          \
    complete = complete && library.name;
    QARVEL_PULSE_FUNCTIONS(QARVEL_PULSE_LOOKUP)
#undef QARVEL_PULSE_LOOKUP
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    // Kept open for the rest of the program: the sound thread runs in it until the end.
    return &library;
}

} // namespace

const PulseLibrary *pulseLibrary()
{
    static const PulseLibrary *const library = open();
    return library;
}
