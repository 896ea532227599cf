// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <initializer_list>
#include <vector>
#include <xcb/xcb.h>

// Atoms by name, in the order asked. The names not asked for before are interned together, in
// one round trip to the X server: at start-up every round trip waits for the server to wake,
// and the questions to the window manager take several atoms each. XCB_ATOM_NONE where the
// server does not answer.
std::vector<xcb_atom_t> atomsNamed(xcb_connection_t *c, std::initializer_list<const char *> names);
