// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_set.h"
#include "controls/fonts.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

bool xServerAnswers()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    // The whole greeting, authorisation included, as Qt will do it in a moment.
    xcb_connection_t *c = xcb_connect(display, nullptr);
    const bool ok = c && xcb_connection_has_error(c) == 0;
    if (c)
        xcb_disconnect(c);
    return ok;
}

bool waylandAnswers()
{
    // Only a compositor that Qt can talk to: without its plugin Qt turns to X.
    if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
            .entryList({QStringLiteral("libqwayland*.so")}, QDir::Files)
            .isEmpty())
        return false;
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        name = "wayland-0";
    std::string path = name;
    if (path[0] != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

// Qt ends a program that finds no display with an abort and a core file, and advises
// reinstalling: QARVEL looks first, and tells the truth.
bool displayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        return xServerAnswers() || waylandAnswers();
    // A list to try in turn, "wayland;xcb"; options follow a colon.
    std::string list = platform;
    for (size_t at = 0; at <= list.size();) {
        const size_t end = std::min(list.find(';', at), list.size());
        const std::string name = list.substr(at, std::min(list.find(':', at), end) - at);
        if (name == "xcb" ? xServerAnswers() : name.rfind("wayland", 0) == 0 ? waylandAnswers() : !name.empty())
            return true; // another platform (offscreen, vnc ...) needs no display of ours
        at = end + 1;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    loadFontConfigurationAhead();
    if (!displayAvailable()) {
        std::fputs("QARVEL: ekran tapılmadı. QARVEL masaüstü proqramıdır: onu masaüstündən başladın.\n"
                   "QARVEL: no display found. QARVEL is a desktop program: start it from the desktop.\n",
                   stderr);
        return 1;
    }
    endProcess(runProgram(argc, argv));
}
