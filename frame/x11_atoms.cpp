// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/x11_atoms.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

// Looks names up in a table kept between calls. Requests for all missing names go out before the
// first reply is awaited, which is why there are two loops; the result is then read from the
// table, so order and duplicates follow the argument.
std::vector<xcb_atom_t> atomsNamed(xcb_connection_t *c, std::initializer_list<const char *> names)
{
    // The program has one connection; a new one (a test's) starts the table afresh.
    static xcb_connection_t *known = nullptr;
    static std::map<std::string, xcb_atom_t> atoms;
    if (known != c) {
        atoms.clear();
        known = c;
    }
    std::vector<std::pair<const char *, xcb_intern_atom_cookie_t>> asked;
    for (const char *name : names)
        if (!atoms.count(name))
            asked.emplace_back(name, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name));
    for (const auto &[name, cookie] : asked) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, cookie, nullptr);
        // A failed request is stored as XCB_ATOM_NONE too, so it is not repeated on this
        // connection.
        atoms[name] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
    }
    std::vector<xcb_atom_t> out;
    for (const char *name : names)
        out.push_back(atoms[name]);
    return out;
}
