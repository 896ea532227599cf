// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <pulse/pulseaudio.h>

// The sound server's client library, opened when the sound output first connects rather than
// when the program starts: loading it, with the nine libraries it brings (the sound file library
// and its codecs among them), took about 3 ms before the board's first frame.
#define QARVEL_PULSE_FUNCTIONS(F)                                                                  \
    F(threaded_mainloop_new) F(threaded_mainloop_free) F(threaded_mainloop_start)                  \
    F(threaded_mainloop_stop) F(threaded_mainloop_lock) F(threaded_mainloop_unlock)               \
    F(threaded_mainloop_get_api) F(threaded_mainloop_set_name) F(proplist_new) F(proplist_free)   \
    F(proplist_sets) F(context_new_with_proplist) F(context_set_state_callback) F(context_connect) \
    F(context_get_state) F(context_disconnect) F(context_unref) F(context_rttime_new)             \
    F(context_rttime_restart) F(stream_new) F(stream_set_state_callback)                          \
    F(stream_set_write_callback) F(stream_connect_playback) F(stream_get_state)                   \
    F(stream_disconnect) F(stream_unref) F(stream_cork) F(stream_flush) F(stream_writable_size)   \
    F(stream_write) F(operation_unref) F(sample_spec_valid) F(rtclock_now)

struct PulseLibrary {
#define QARVEL_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    QARVEL_PULSE_FUNCTIONS(QARVEL_PULSE_MEMBER)
#undef QARVEL_PULSE_MEMBER
};

// Opened on the first call, from any thread. Null where the library, or one of its functions,
// is missing: the program then plays no sound and goes on.
const PulseLibrary *pulseLibrary();
