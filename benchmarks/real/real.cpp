// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program as a user meets it, measured from outside: the X server (XDamage on each
// window, and its pixels read back after every damage), /proc (every process of the program,
// the document processes included) and the sound server (its null sink's monitor). Nothing of
// the program is linked in, so the figures survive changes inside it.
//
// Against the floor (bench_bare_window), started in turn with the program:
//  - exec to the board fully drawn, and RSS / PSS at +2 s summed over the process tree;
//  - the first click's sound, click (XTEST, processed by the server) to the first sound sample
//    at the monitor;
// then, in fresh programs, the first sheet asked for as the print sheets open and the rhyme's
// first page (their document processes start as their windows are approached);
// then in one long run of each, side by side on a wide screen:
//  - a launcher click to the section window drawn, the floor's click to its other window drawn;
//  - a sheet button to its page on screen, the floor's click to its labels redrawn;
//  - idle processor time and wake-ups a minute in every state, the sound server's beside it.
// A window is "drawn" at the last damage that changed it by more than a few hundred pixels
// before it stood still for 300 ms; a small caret or clock digit does not count as a change.
//
//   bench_real <qarvel> <floor> [monitor source]      DISPLAY and the sound server from the
//   environment; QARVEL_BENCH_QUICK=1 for the short form, RUNS=n start-up pairs.
// It prints figures only, and ends non-zero only when it could not measure.
#include "common.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double nowMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count()) / 1000.0;
}

[[noreturn]] void cannot(const std::string &why)
{
    std::printf("bench_real: cannot measure: %s\n", why.c_str());
    std::fflush(stdout);
    std::exit(1);
}

// ---- processes -------------------------------------------------------------------------------

struct Child {
    pid_t pid = -1;
    std::string log;
};

Child launch(const std::string &program, const std::vector<std::string> &args, const std::string &dir,
             const std::string &log)
{
    Child c;
    c.log = log;
    c.pid = fork();
    if (c.pid == 0) {
        if (!dir.empty() && chdir(dir.c_str()) != 0)
            _exit(127);
        FILE *out = std::fopen(log.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        std::vector<char *> argv{const_cast<char *>(program.c_str())};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (c.pid < 0)
        cannot("fork failed");
    return c;
}

std::string readAll(const std::string &path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

pid_t parentOf(pid_t pid)
{
    const std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t ppid = -1;
    rest >> state >> ppid;
    return ppid;
}

// The process and all its descendants: the document processes, and whatever they start.
std::vector<pid_t> tree(pid_t root)
{
    std::map<pid_t, pid_t> parent;
    if (DIR *d = opendir("/proc")) {
        while (dirent *e = readdir(d)) {
            const pid_t p = pid_t(std::atoi(e->d_name));
            if (p > 0)
                parent[p] = parentOf(p);
        }
        closedir(d);
    }
    std::vector<pid_t> out{root};
    for (std::size_t i = 0; i < out.size(); ++i)
        for (const auto &[p, pp] : parent)
            if (pp == out[i])
                out.push_back(p);
    return out;
}

double statusField(pid_t pid, const char *field) // kB
{
    std::istringstream s(readAll("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(s, line))
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + std::strlen(field));
    return 0;
}

double pssKb(pid_t pid)
{
    std::istringstream s(readAll("/proc/" + std::to_string(pid) + "/smaps_rollup"));
    std::string line;
    while (std::getline(s, line))
        if (line.rfind("Pss:", 0) == 0)
            return std::atof(line.c_str() + 4);
    return 0;
}

struct Memory {
    double rssMb = 0, pssMb = 0;
    int processes = 0;
};

Memory memoryOf(pid_t root)
{
    Memory m;
    for (pid_t p : tree(root)) {
        m.rssMb += statusField(p, "VmRSS:") / 1024.0;
        m.pssMb += pssKb(p) / 1024.0;
        ++m.processes;
    }
    return m;
}

// Processor time (ns, from the scheduler, finer than clock ticks) and context switches of each
// thread of every process in the tree, by thread id: a thread that ends during a sample (a pool
// thread that expires) must not take its whole past out of the sum.
struct Cpu {
    double ns = 0, switches = 0;
};
using Threads = std::map<pid_t, Cpu>;

Threads cpuOf(const std::vector<pid_t> &pids)
{
    Threads out;
    for (pid_t p : pids) {
        const std::string base = "/proc/" + std::to_string(p) + "/task";
        DIR *d = opendir(base.c_str());
        if (!d)
            continue;
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            const std::string task = base + "/" + e->d_name;
            Cpu &c = out[pid_t(std::atoi(e->d_name))];
            c.ns = std::atof(readAll(task + "/schedstat").c_str());
            std::istringstream s(readAll(task + "/status"));
            std::string line;
            while (std::getline(s, line))
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                    c.switches += std::atof(line.substr(line.find(':') + 1).c_str());
        }
        closedir(d);
    }
    return out;
}

// What the threads did between two looks; one that ended in between counts for nothing.
Cpu between(const Threads &before, const Threads &after)
{
    Cpu d;
    for (const auto &[tid, b] : after) {
        const auto a = before.find(tid);
        d.ns += b.ns - (a == before.end() ? 0 : a->second.ns);
        d.switches += b.switches - (a == before.end() ? 0 : a->second.switches);
    }
    return d;
}

void stop(Child &c)
{
    if (c.pid <= 0)
        return;
    const std::vector<pid_t> all = tree(c.pid);
    kill(c.pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(c.pid, nullptr, WNOHANG) == c.pid)
            break;
        usleep(20000);
        if (i == 99) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, nullptr, 0);
        }
    }
    for (pid_t p : all)
        if (p != c.pid)
            kill(p, SIGKILL); // started by this benchmark, through the program
    c.pid = -1;
}

bool alive(const Child &c) { return c.pid > 0 && waitpid(c.pid, nullptr, WNOHANG) == 0; }

// ---- the X server ----------------------------------------------------------------------------

struct Frame {
    double t = 0;
    std::vector<uint32_t> px;
};

struct Window {
    xcb_window_t id = 0;
    xcb_damage_damage_t damage = 0;
    int w = 0, h = 0;
    bool mapped = false;
    double mappedAt = -1;
    std::string title;
    bool titleRead = false;
    std::vector<Frame> frames; // only while the window is watched
};

std::size_t differing(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += ((a[i] ^ b[i]) & 0xffffffu) != 0;
    return n;
}

class X {
public:
    void open()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            cannot("no X server on DISPLAY");
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
        m_root = screen->root;
        m_screenW = screen->width_in_pixels;
        m_screenH = screen->height_in_pixels;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            cannot("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_c, &xcb_test_id);
        if (!xtest || !xtest->present)
            cannot("the X server has no XTEST extension");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        m_utf8 = atom("UTF8_STRING");
        m_netName = atom("_NET_WM_NAME");
        m_changeState = atom("WM_CHANGE_STATE");
        xcb_flush(m_c);
    }

    int screenWidth() const { return m_screenW; }
    int screenHeight() const { return m_screenH; }

    // Which windows have their pixels read after each damage: those whose title starts so.
    void watch(std::vector<std::string> prefixes)
    {
        m_watch = std::move(prefixes);
        for (auto &[id, w] : m_windows)
            w.frames.clear();
    }

    // Turns the event loop until the condition holds or the time runs out.
    bool pumpUntil(double deadline, const std::function<bool()> &done)
    {
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                handle(e, nowMs());
                free(e);
            }
            if (xcb_connection_has_error(m_c))
                cannot("the X connection broke");
            if (done && done())
                return true;
            const double left = deadline - nowMs();
            if (left <= 0)
                return false;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1, int(std::min(left, 20.0)) + 1);
        }
    }
    void pumpFor(double ms) { pumpUntil(nowMs() + ms, {}); }

    Window *find(const std::string &prefix)
    {
        for (auto &[id, w] : m_windows)
            if (w.mapped && titleOf(w).rfind(prefix, 0) == 0)
                return &w;
        return nullptr;
    }

    // Position of a window's client area on the screen.
    std::pair<int, int> origin(const Window &w)
    {
        auto *r = xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w.id, m_root, 0, 0), nullptr);
        if (!r)
            return {0, 0};
        const std::pair<int, int> at{r->dst_x, r->dst_y};
        free(r);
        return at;
    }

    void move(int x, int y)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(x), int16_t(y), 0);
        sync();
    }
    // A click at a point; returns when the server has taken the press and release, the moment
    // that counts as "the click".
    double click(int x, int y, int button = 1, double settleMs = 30)
    {
        move(x, y);
        pumpFor(settleMs); // the program's hover handling is not part of the click
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, uint8_t(button), XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, uint8_t(button), XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
        return nowMs();
    }
    void iconify(const Window &w)
    {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w.id;
        ev.type = m_changeState;
        ev.data.data32[0] = 3; // IconicState
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&ev));
        sync();
    }

    // The window drawn after `since`: the last frame that changed it by more than a few hundred
    // pixels (a caret or a clock digit are less), once it has not changed so for `quietMs`.
    // Empty when it never stood still. lastChanges() tells how many frames changed it on the way:
    // more than one is something seen in between, such as an empty pane before the page.
    std::optional<double> drawnAt(const std::string &prefix, double since, double timeoutMs, double quietMs = 300)
    {
        std::optional<double> result;
        pumpUntil(nowMs() + timeoutMs, [&] {
            Window *w = find(prefix);
            if (!w)
                return false;
            const std::size_t tolerance = std::max<std::size_t>(200, std::size_t(w->w) * std::size_t(w->h) / 500);
            const Frame *ref = nullptr;
            int changes = 0;
            for (const Frame &f : w->frames) {
                if (f.t < since)
                    continue;
                if (!ref || differing(ref->px, f.px) > tolerance) {
                    ref = &f;
                    ++changes;
                }
            }
            if (!ref || nowMs() - ref->t < quietMs)
                return false;
            result = ref->t;
            m_changes = changes;
            keep(prefix, *w, *ref);
            return true;
        });
        return result;
    }
    // The first frame after `since`, for a window that never stands still.
    std::optional<double> firstFrameAt(const std::string &prefix, double since, double timeoutMs)
    {
        std::optional<double> result;
        pumpUntil(nowMs() + timeoutMs, [&] {
            Window *w = find(prefix);
            if (!w)
                return false;
            for (const Frame &f : w->frames)
                if (f.t >= since) {
                    result = f.t;
                    keep(prefix, *w, f);
                    return true;
                }
            return false;
        });
        return result;
    }
    int lastChanges() const { return m_changes; }
    // The frames of a window taken since a moment, with the window's width.
    std::vector<const Frame *> framesSince(const std::string &prefix, double since, int *width)
    {
        std::vector<const Frame *> out;
        if (Window *w = find(prefix)) {
            *width = w->w;
            for (const Frame &f : w->frames)
                if (f.t >= since)
                    out.push_back(&f);
        }
        return out;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    // With QARVEL_BENCH_SHOTS=<folder>, the frame each figure took as "drawn" is written there
    // (the latest one per window, as PPM), so a person can see that it is the full picture.
    static void keep(const std::string &name, const Window &w, const Frame &f)
    {
        const char *dir = std::getenv("QARVEL_BENCH_SHOTS");
        if (!dir || f.px.size() < std::size_t(w.w) * std::size_t(w.h))
            return;
        std::string file = std::string(dir) + "/";
        for (unsigned char ch : name)
            file += std::isalnum(ch) ? char(ch) : '_';
        FILE *out = std::fopen((file + ".ppm").c_str(), "wb");
        if (!out)
            return;
        std::fprintf(out, "P6 %d %d 255\n", w.w, w.h);
        for (std::size_t i = 0; i < std::size_t(w.w) * std::size_t(w.h); ++i) {
            const unsigned char rgb[3] = {(unsigned char)(f.px[i] >> 16), (unsigned char)(f.px[i] >> 8),
                                          (unsigned char)f.px[i]};
            std::fwrite(rgb, 1, 3, out);
        }
        std::fclose(out);
    }

    const std::string &titleOf(Window &w)
    {
        if (!w.titleRead) {
            for (xcb_atom_t prop : {m_netName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
                auto *r = xcb_get_property_reply(
                    m_c, xcb_get_property(m_c, 0, w.id, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
                const bool found = r && xcb_get_property_value_length(r) > 0;
                if (found)
                    w.title.assign(static_cast<const char *>(xcb_get_property_value(r)),
                                   std::size_t(xcb_get_property_value_length(r)));
                free(r);
                if (found)
                    break;
            }
            // Asked once; a title set later is reported by its property change.
            w.titleRead = true;
        }
        return w.title;
    }

    bool watched(Window &w)
    {
        for (const std::string &p : m_watch)
            if (titleOf(w).rfind(p, 0) == 0)
                return true;
        return false;
    }

    void capture(Window &w, double t)
    {
        if (!w.mapped || w.w <= 0 || w.h <= 0 || !watched(w))
            return;
        auto *r = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w.id, 0, 0, uint16_t(w.w), uint16_t(w.h), ~0u), nullptr);
        if (!r)
            return;
        const int len = xcb_get_image_data_length(r);
        Frame f;
        f.t = t;
        f.px.resize(std::size_t(len) / 4);
        std::memcpy(f.px.data(), xcb_get_image_data(r), f.px.size() * 4);
        free(r);
        w.frames.push_back(std::move(f));
        // Long runs keep what the last few measurements need.
        if (w.frames.size() > 400)
            w.frames.erase(w.frames.begin(), w.frames.begin() + 200);
    }

    void track(xcb_window_t id, int width, int height)
    {
        Window &w = m_windows[id];
        w.id = id;
        w.w = width;
        w.h = height;
        w.damage = xcb_generate_id(m_c);
        xcb_damage_create(m_c, w.damage, id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }

    void handle(xcb_generic_event_t *e, double t)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            auto it = m_windows.find(d->drawable);
            if (it == m_windows.end())
                return;
            // Repaired before the read-back, so drawing after it reports again.
            xcb_damage_subtract(m_c, d->damage, XCB_NONE, XCB_NONE);
            capture(it->second, t);
            return;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            auto *c = reinterpret_cast<xcb_create_notify_event_t *>(e);
            if (c->parent == m_root) {
                m_windows.erase(c->window); // an id may come back with a new client
                track(c->window, c->width, c->height);
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (auto it = m_windows.find(m->window); it != m_windows.end() && m->event == m->window) {
                it->second.mapped = true;
                it->second.mappedAt = t;
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            auto *u = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
            if (auto it = m_windows.find(u->window); it != m_windows.end() && u->event == u->window)
                it->second.mapped = false;
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto *c = reinterpret_cast<xcb_configure_notify_event_t *>(e);
            if (auto it = m_windows.find(c->window); it != m_windows.end() && c->event == c->window) {
                it->second.w = c->width;
                it->second.h = c->height;
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e);
            if (auto it = m_windows.find(p->window);
                it != m_windows.end() && (p->atom == m_netName || p->atom == XCB_ATOM_WM_NAME))
                it->second.titleRead = false;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            auto *d = reinterpret_cast<xcb_destroy_notify_event_t *>(e);
            m_windows.erase(d->window);
            break;
        }
        default:
            break;
        }
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    int m_screenW = 0, m_screenH = 0;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_utf8 = 0, m_netName = 0, m_changeState = 0;
    std::map<xcb_window_t, Window> m_windows;
    std::vector<std::string> m_watch;
    int m_changes = 0;
};

// ---- the sound server ------------------------------------------------------------------------

// Records the null sink's monitor all along and knows, for every sample, when the server had it.
class Monitor {
public:
    explicit Monitor(const std::string &source) : m_source(source) {}
    ~Monitor() { stop(); }
    // Recording keeps the sound server busy, so it runs only around the clicks whose sound is
    // timed, and never while idle figures are taken.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_pa)
            pa_simple_free(m_pa);
        m_pa = nullptr;
    }
    void start()
    {
        stop();
        m_stop = false;
        m_reads = 0;
        m_samples.clear();
        m_offset = 1e300;
        const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = kChunk * 2; // 5 ms: a short recording comes back at once
        int error = 0;
        m_pa = pa_simple_new(nullptr, "bench_real", PA_STREAM_RECORD, m_source.c_str(), "monitor", &format, nullptr,
                             &attr, &error);
        if (!m_pa)
            cannot(std::string("no sound server monitor ") + m_source + ": " + pa_strerror(error));
        m_thread = std::thread([this] { run(); });
        const double until = nowMs() + 3000;
        while (m_reads < 20 && nowMs() < until)
            usleep(5000);
        if (m_reads < 20)
            cannot("the monitor " + m_source + " delivers nothing");
    }
    // When the first sample above the threshold after `since` was at the server, or empty.
    std::optional<double> heardAfter(double since, double timeoutMs)
    {
        const double until = nowMs() + timeoutMs;
        while (nowMs() < until) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const double offset = m_offset;
                auto first = std::size_t(std::max(0.0, (since - offset) * kRate / 1000.0));
                for (std::size_t i = first; i < m_samples.size(); ++i)
                    if (std::abs(int(m_samples[i])) > kThreshold)
                        return offset + double(i) * 1000.0 / kRate;
            }
            usleep(2000);
        }
        return std::nullopt;
    }

private:
    static constexpr uint32_t kRate = 44100;
    static constexpr std::size_t kChunk = 220;
    static constexpr int kThreshold = 1000; // about 3 % of full scale; the null sink's silence is 0

    void run()
    {
        int16_t buf[kChunk];
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_pa, buf, sizeof buf, &error) < 0)
                break;
            const double t = nowMs();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_samples.insert(m_samples.end(), buf, buf + kChunk);
            // The least delayed read tells best when sample 0 was at the server.
            m_offset = std::min(m_offset, t - double(m_samples.size()) * 1000.0 / kRate);
            ++m_reads;
        }
    }

    std::string m_source;
    pa_simple *m_pa = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_reads{0};
    std::mutex m_mutex;
    std::vector<int16_t> m_samples;
    double m_offset = 1e300;
};

// ---- the measurements ------------------------------------------------------------------------

const std::string kBoard = "ABC lövhə", kLauncher = "QARVEL uşaqlar", kFloor = "Floor";
// Launcher buttons (Left in the button panel) and the title of the window each opens.
struct SectionRow {
    const char *name;
    int left;
    const char *title;
};
constexpr SectionRow kSections[] = {
    {"handwriting", 116, "Əlyazma"}, {"numbers", 224, "1 2 3 . . ."}, {"time", 332, "Vaxt"},
    {"rhyme", 440, "Tülkü"},         {"info", 548, "İnfo"},          {"board", 8, "ABC lövhə"},
};

struct Args {
    std::string program, folder, floor, monitor = "testsink.monitor", tmp;
    bool quick = false;
    int runs = 10;
};

std::string dirOf(const std::string &path) { return path.substr(0, path.rfind('/')); }

void print(const char *name, const std::vector<double> &v, const char *unit, const char *target)
{
    if (v.empty()) {
        std::printf("%-44s not measured\n", name);
        return;
    }
    bench::row(name, v, unit, target);
}

void ratio(const char *name, const std::vector<double> &a, const std::vector<double> &b, const char *target)
{
    if (a.empty() || b.empty())
        return;
    std::printf("%-44s %.2fx   target: %s\n", name, bench::median(a) / bench::median(b), target);
    std::fflush(stdout);
}

// Clicks the launcher button whose Left in the button panel is `left`.
double launcherClick(X &x, int left)
{
    Window *l = x.find(kLauncher);
    if (!l)
        cannot("no launcher window");
    const auto [lx, ly] = x.origin(*l);
    return x.click(lx + (2 + left + 50) * l->w / 764, ly + (3 + 6 + 50) * l->w / 764);
}

// A's letter on the board: the first tile of the centred board.
std::pair<int, int> letterA(X &x)
{
    Window *b = x.find(kBoard);
    if (!b)
        cannot("no board window");
    const auto [bx, by] = x.origin(*b);
    return {bx + b->w / 2 - 449 + 2 + 56, by + b->h / 2 - 370 + 2 + 30};
}
double clickA(X &x, double settleMs = 30)
{
    const auto [ax, ay] = letterA(x);
    return x.click(ax, ay, 1, settleMs);
}

void restPointer(X &x) { x.move(x.screenWidth() - 1, x.screenHeight() - 1); }

// Click on A's letter to its sound's first sample at the server; empty when nothing was heard.
std::optional<double> soundOfA(X &x, Monitor &mon)
{
    mon.start();
    const double clicked = clickA(x);
    const std::optional<double> heard = mon.heardAfter(clicked, 3000);
    x.pumpFor(300);
    mon.stop();
    restPointer(x);
    if (!heard)
        return std::nullopt;
    return *heard - clicked;
}

// The share of clearly coloured pixels in a rectangle of a frame: a sheet is drawn in blues and
// reds, an empty pane only in white and greys.
double coloured(const Frame &f, int width, int left, int top, int w, int h)
{
    int n = 0, all = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            if (i >= f.px.size())
                continue;
            const int r = (f.px[i] >> 16) & 255, g = (f.px[i] >> 8) & 255, b = f.px[i] & 255;
            n += std::max({r, g, b}) - std::min({r, g, b}) > 60;
            ++all;
        }
    return all ? double(n) / all : 0;
}

struct IdleFigure {
    double cpuMs = 0, wakeups = 0, serverMs = 0;
};

IdleFigure idle(X &x, pid_t program, pid_t server, double seconds)
{
    const Threads a = cpuOf(tree(program)), sa = server > 0 ? cpuOf({server}) : Threads{};
    x.pumpFor(seconds * 1000);
    const Cpu d = between(a, cpuOf(tree(program))), sd = between(sa, server > 0 ? cpuOf({server}) : Threads{});
    const double scale = 60.0 / seconds;
    return {d.ns / 1e6 * scale, d.switches / seconds, sd.ns / 1e6 * scale};
}

pid_t soundServerPid()
{
    const char *run = std::getenv("XDG_RUNTIME_DIR");
    if (!run)
        return -1;
    return pid_t(std::atoi(readAll(std::string(run) + "/pulse/pid").c_str()));
}

void startups(X &x, Monitor &mon, const Args &a)
{
    std::vector<double> board, launcher, floorDrawn, boardMapped, floorMapped, rss, pss, frss, fpss, procs, sound;
    int lost = 0, failed = 0;
    for (int i = -1; i < a.runs; ++i) { // run -1 warms the file cache for both
        for (int which = 0; which < 2; ++which) {
            restPointer(x);
            const bool prog = which == 0;
            x.watch(prog ? std::vector<std::string>{kBoard, kLauncher} : std::vector<std::string>{kFloor});
            const double t0 = nowMs();
            Child c = prog ? launch(a.program, {}, a.folder, a.tmp + "/qarvel.log")
                           : launch(a.floor, {}, a.folder, a.tmp + "/floor.log");
            const std::string main = prog ? kBoard : kFloor;
            const std::optional<double> drawn = x.drawnAt(main, t0, 15000);
            const std::optional<double> other = prog ? x.drawnAt(kLauncher, t0, 5000) : drawn;
            if (!drawn || !other || !alive(c)) {
                ++failed;
                std::printf("start-up run %d: %s not drawn (log %s):\n%s\n", i, main.c_str(), c.log.c_str(),
                            readAll(c.log).substr(0, 2000).c_str());
                stop(c);
                continue;
            }
            const double mapped = x.find(main)->mappedAt - t0;
            x.pumpUntil(t0 + 2000, {});
            const Memory m = memoryOf(c.pid);
            if (i >= 0) {
                (prog ? boardMapped : floorMapped).push_back(mapped);
                (prog ? board : floorDrawn).push_back(*drawn - t0);
                (prog ? rss : frss).push_back(m.rssMb);
                (prog ? pss : fpss).push_back(m.pssMb);
                if (prog) {
                    launcher.push_back(*other - t0);
                    procs.push_back(m.processes);
                }
            }
            if (prog && i >= 0) {
                // The first click after start, while nothing has sounded yet.
                if (const auto heard = soundOfA(x, mon))
                    sound.push_back(*heard);
                else
                    ++lost;
            }
            stop(c);
        }
    }
    if (board.empty() || floorDrawn.empty())
        cannot("no start-up run reached its drawn frame");
    std::printf("-- start-up, %zu runs of each in turn%s\n", board.size(), failed ? " (some failed, above)" : "");
    print("exec to board fully drawn", board, "ms", "at most 1.2x the floor");
    print("exec to launcher fully drawn", launcher, "ms", "-");
    print("floor: exec to fully drawn", floorDrawn, "ms", "-");
    print("exec to board mapped", boardMapped, "ms", "-");
    print("floor: exec to mapped", floorMapped, "ms", "-");
    print("RSS at +2 s, every process of the program", rss, "MB", "at most 1.6x the floor");
    print("PSS at +2 s, every process of the program", pss, "MB", "-");
    print("processes of the program at +2 s", procs, "", "-");
    print("floor: RSS at +2 s", frss, "MB", "-");
    print("floor: PSS at +2 s", fpss, "MB", "-");
    ratio("board fully drawn / floor (medians)", board, floorDrawn, "at most 1.2x");
    ratio("RSS at +2 s / floor (medians)", rss, frss, "at most 1.6x");
    ratio("PSS at +2 s / floor (medians)", pss, fpss, "-");
    print("first click after start (+2 s) to sound at server", sound, "ms", "at most 10 ms");
    if (lost)
        std::printf("%-44s %d of %zu\n", "  first clicks not heard within 3 s", lost, board.size() + lost);

    // A child who clicks at once: A's letter 100 ms after the board's first frame, while the
    // program may still be finishing its start.
    std::vector<double> early;
    int earlyLost = 0;
    const int earlyRuns = a.quick ? 3 : 5;
    for (int i = 0; i < earlyRuns; ++i) {
        restPointer(x);
        x.watch({kBoard});
        mon.start();
        const double t0 = nowMs();
        Child c = launch(a.program, {}, a.folder, a.tmp + "/qarvel-early.log");
        const std::optional<double> first = x.firstFrameAt(kBoard, t0, 15000);
        if (!first) {
            mon.stop();
            stop(c);
            cannot("the board was not drawn: " + readAll(c.log).substr(0, 2000));
        }
        const auto [ax, ay] = letterA(x);
        x.move(ax, ay);
        x.pumpUntil(*first + 100, {});
        const double clicked = clickA(x, 0);
        if (const auto heard = mon.heardAfter(clicked, 3000))
            early.push_back(*heard - clicked);
        else
            ++earlyLost;
        mon.stop();
        stop(c);
    }
    print("click 100 ms after the board's first frame", early, "ms", "at most 10 ms, heard every time");
    if (earlyLost)
        std::printf("%-44s %d of %d\n", "  such clicks not heard within 3 s", earlyLost, earlyRuns);
}

// The first sheets of a fresh program, whose document processes start only as the pointer comes
// to the button that opens their window (30 ms before its click here), or as the window is shown.
// B is clicked at the print sheets' first frame, sooner than a child could; the rhyme shows its
// page as its window opens.
void firstSheets(X &x, const Args &a)
{
    std::vector<double> atOnce, openedToFrame, openedToPage, rhyme;
    const int runs = a.quick ? 3 : 5;
    for (int i = 0; i < runs; ++i) {
        restPointer(x);
        x.watch({kBoard, kLauncher});
        const double t0 = nowMs();
        Child c = launch(a.program, {}, a.folder, a.tmp + "/qarvel-first-sheets.log");
        const auto fail = [&](const std::string &what) {
            const std::string log = readAll(c.log).substr(0, 2000);
            stop(c);
            cannot(what + ": " + log);
        };
        if (!x.drawnAt(kBoard, t0, 15000) || !x.drawnAt(kLauncher, t0, 5000))
            fail("the board was not drawn");
        x.pumpUntil(t0 + 2000, {});
        x.watch({"Əlyazma"});
        launcherClick(x, 116);
        if (!x.drawnAt("Əlyazma", 0, 5000))
            fail("handwriting was not drawn");
        Window *h = x.find("Əlyazma");
        const auto [hx, hy] = x.origin(*h);
        x.watch({"Çap"});
        const double opened = x.click(hx + 503 + 46, hy + 335 + 19 + 34);
        const std::optional<double> shown = x.firstFrameAt("Çap", opened, 5000);
        if (!shown)
            fail("the print sheets were not drawn");
        openedToFrame.push_back(*shown - opened);
        Window *w = x.find("Çap");
        const auto [cx, cy] = x.origin(*w);
        const double clicked = x.click(cx + 1 + 5 + 20, cy + 3 + 47 + 20, 1, 0);
        if (const auto drawn = x.drawnAt("Çap", clicked, 5000)) {
            atOnce.push_back(*drawn - clicked);
            openedToPage.push_back(*drawn - opened);
        }
        x.watch({"Tülkü"});
        const double r = launcherClick(x, 440);
        if (const auto drawn = x.drawnAt("Tülkü", r, 5000))
            rhyme.push_back(*drawn - r);
        stop(c);
    }
    std::printf("-- the first sheets of a fresh program, %d runs\n", runs);
    print("first sheet, B at the window's first frame", atOnce, "ms", "-");
    print("  print button to the window's first frame", openedToFrame, "ms", "-");
    print("  print button to that page on screen", openedToPage, "ms", "-");
    print("launcher click to the rhyme's first page", rhyme, "ms", "-");
}

// One long run of the program beside one of the floor, on the same screen.
void longRun(X &x, Monitor &mon, const Args &a)
{
    const pid_t server = soundServerPid();
    const double idleSeconds = a.quick ? 5 : 30;
    const int rounds = a.quick ? 2 : 5, sheets = a.quick ? 7 : 21;
    restPointer(x);
    x.watch({kFloor});
    // The floor keeps to the right of the screen, where the program's centred windows are not.
    Child floor = launch(a.floor, {"--switch", std::to_string(x.screenWidth() - 910) + ",200"}, a.folder,
                         a.tmp + "/floor-long.log");
    if (!x.drawnAt(kFloor, 0, 15000))
        cannot("the floor's window was not drawn: " + readAll(floor.log));
    x.watch({kBoard, kLauncher});
    const double t0 = nowMs();
    Child prog = launch(a.program, {}, a.folder, a.tmp + "/qarvel-long.log");
    if (!x.drawnAt(kBoard, t0, 15000) || !x.drawnAt(kLauncher, t0, 5000))
        cannot("the board was not drawn: " + readAll(prog.log));
    x.pumpUntil(t0 + 2000, {});

    std::map<std::string, IdleFigure> idles;
    const auto idleIn = [&](const std::string &state) {
        restPointer(x);
        x.pumpFor(500);
        idles[state] = idle(x, prog.pid, server, idleSeconds);
    };
    std::vector<double> later;
    if (const auto heard = soundOfA(x, mon))
        later.push_back(*heard);
    x.pumpFor(1500);
    idleIn("board");

    // Section switches from the launcher, each beside a switch of the floor's windows.
    std::map<std::string, std::vector<double>> switches;
    std::vector<double> floorSwitch, roundRss;
    for (int r = 0; r < rounds; ++r) {
        for (const SectionRow &s : kSections) {
            x.watch({s.title});
            const double clicked = launcherClick(x, s.left);
            // Info's drawing never stands still: its first frame is what the child sees first.
            const bool moving = std::string(s.name) == "info";
            if (const auto drawn = moving ? x.firstFrameAt(s.title, clicked, 5000) : x.drawnAt(s.title, clicked, 5000))
                switches[s.name].push_back(*drawn - clicked);
            else
                std::printf("switch to %s: not drawn within 5 s\n", s.name);
            if (r == 0 && std::string(s.name) != "board")
                idleIn(s.name);
            // The floor's two windows take turns; each starts with the same title.
            x.watch({kFloor});
            Window *f = x.find(kFloor);
            if (f) {
                const auto [fx, fy] = x.origin(*f);
                const double fc = x.click(fx + 450, fy + 700);
                if (const auto drawn = x.drawnAt(kFloor, fc, 5000))
                    floorSwitch.push_back(*drawn - fc);
            }
        }
        roundRss.push_back(memoryOf(prog.pid).rssMb);
    }

    // Everything hidden: the board, the last section shown, is minimised.
    if (Window *b = x.find(kBoard)) {
        x.iconify(*b);
        x.pumpUntil(nowMs() + 3000, [&] { return x.find(kBoard) == nullptr; });
        if (!x.find(kBoard))
            idleIn("all hidden");
        launcherClick(x, 8);
        x.pumpUntil(nowMs() + 3000, [&] { return x.find(kBoard) != nullptr; });
        x.pumpFor(500);
    }

    // A click after a long silence: nothing has played since the last sound above.
    {
        const double silence = a.quick ? 10 : 60;
        restPointer(x);
        x.pumpFor(silence * 1000);
        if (const auto heard = soundOfA(x, mon))
            std::printf("%-44s %8.2f ms  (after %.0f s of silence)  target: at most 10 ms\n",
                        "click after a silence to sound at server", *heard, silence);
        else
            std::printf("%-44s not heard within 3 s\n", "click after a silence to sound at server");
        x.pumpFor(1500);
    }

    // Sheets: handwriting, its print button, then sheet buttons B and C in turn.
    std::vector<double> sheet, sheetChanges, emptyPane, floorRepaint;
    x.watch({"Əlyazma"});
    launcherClick(x, 116);
    if (!x.drawnAt("Əlyazma", 0, 5000))
        cannot("handwriting was not drawn");
    {
        Window *h = x.find("Əlyazma");
        const auto [hx, hy] = x.origin(*h);
        x.watch({"Çap"});
        x.click(hx + 503 + 46, hy + 335 + 19 + 34);
        if (!x.drawnAt("Çap", 0, 5000))
            cannot("the print sheets were not drawn");
    }
    idleIn("print sheets");
    for (int i = 0; i < sheets; ++i) {
        Window *c = x.find("Çap");
        if (!c)
            cannot("the print sheets went away");
        const auto [cx, cy] = x.origin(*c);
        x.watch({"Çap"});
        const double clicked = x.click(cx + 1 + 5 + 20, cy + 3 + (i % 2 ? 89 : 47) + 20);
        const std::optional<double> drawn = x.drawnAt("Çap", clicked, 5000);
        // The first sheet comes in place of an empty pane: it is not a change of sheet.
        if (drawn && i > 0) {
            sheet.push_back(*drawn - clicked);
            sheetChanges.push_back(x.lastChanges());
            // How long the pane showed no sheet on the way: the pane lies between the 98-pixel
            // tool bar and the 100-pixel picture column, and a sheet is coloured at its middle.
            int width = 0;
            const std::vector<const Frame *> frames = x.framesSince("Çap", clicked, &width);
            const auto empty = [&](const Frame *f) {
                return coloured(*f, width, 1 + 98 + 20, 3 + 60, width - 4 - 98 - 100 - 40, 400) < 0.001;
            };
            double from = -1, blank = 0;
            for (const Frame *f : frames) {
                if (f->t > *drawn)
                    break;
                if (empty(f) && from < 0)
                    from = f->t;
                else if (!empty(f) && from >= 0) {
                    blank += f->t - from;
                    from = -1;
                }
            }
            emptyPane.push_back(blank);
        }
        x.watch({kFloor});
        if (Window *f = x.find(kFloor)) {
            const auto [fx, fy] = x.origin(*f);
            const double fc = x.click(fx + 450, fy + 700, 3);
            if (const auto drawn = x.drawnAt(kFloor, fc, 5000))
                floorRepaint.push_back(*drawn - fc);
        }
    }
    idleIn("print sheets, a sheet shown");
    const Memory end = memoryOf(prog.pid);
    const bool ok = alive(prog);
    stop(prog);
    stop(floor);
    if (!ok)
        cannot("the program ended during the long run: " + readAll(prog.log).substr(0, 2000));

    std::printf("-- one long run, the floor beside it; %d rounds of the sections, %d sheets\n", rounds, sheets);
    print("long run: first click to sound at server", later, "ms", "at most 10 ms");
    for (const SectionRow &s : kSections)
        print(("launcher click to " + std::string(s.name) + (std::string(s.name) == "info" ? " first frame" : " drawn")).c_str(), switches[s.name], "ms", "-");
    std::vector<double> all;
    for (auto &[k, v] : switches)
        all.insert(all.end(), v.begin(), v.end());
    print("launcher click to any section drawn", all, "ms", "-");
    print("floor: click to its other window drawn", floorSwitch, "ms", "-");
    ratio("section switch / floor (medians)", all, floorSwitch, "-");
    print("sheet button to its page on screen", sheet, "ms", "at most 25 ms");
    print("  frames that changed the window on the way", sheetChanges, "", "button, pane and status line");
    print("  time the pane showed no sheet on the way", emptyPane, "ms", "0: the old page until the new one");
    print("floor: click to its labels redrawn", floorRepaint, "ms", "-");
    ratio("sheet to page / floor (medians)", sheet, floorRepaint, "-");
    for (std::size_t r = 0; r < roundRss.size(); ++r)
        std::printf("%-44s %8.1f MB\n", ("RSS, all processes, after round " + std::to_string(r + 1)).c_str(),
                    roundRss[r]);
    std::printf("%-44s %8.1f MB in %d processes\n", "RSS, all processes, at the end", end.rssMb, end.processes);
    std::printf("idle, a minute from %.0f s samples: program's processor time, its wake-ups, the sound server's\n",
                idleSeconds);
    for (auto &[state, f] : idles)
        std::printf("  %-42s %8.1f ms  %6.1f /s  server %7.1f ms   target: %s\n", state.c_str(), f.cpuMs, f.wakeups,
                    f.serverMs, state == "info" ? "-" : "at most 20 ms");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    signal(SIGPIPE, SIG_IGN);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_real <qarvel> <floor> [monitor source]\n");
        return 2;
    }
    Args a;
    a.program = argv[1];
    a.folder = dirOf(a.program);
    a.floor = argv[2];
    if (argc > 3)
        a.monitor = argv[3];
    a.quick = std::getenv("QARVEL_BENCH_QUICK") && std::string(std::getenv("QARVEL_BENCH_QUICK")) == "1";
    if (const char *r = std::getenv("RUNS"))
        a.runs = std::max(1, std::atoi(r));
    else if (a.quick)
        a.runs = 5;
    // The programs' logs go to run.sh's scratch folder, which it removes.
    if (const char *t = std::getenv("BENCH_TMP")) {
        a.tmp = t;
    } else {
        char tmpl[] = "/tmp/bench-real.XXXXXX";
        if (!mkdtemp(tmpl))
            cannot("no temporary folder");
        a.tmp = tmpl;
    }

    X x;
    x.open();
    Monitor mon(a.monitor);
    mon.start(); // the sound server can be recorded at all
    mon.stop();
    std::printf("-- the real program from outside: X server %dx%d, monitor %s%s\n", x.screenWidth(), x.screenHeight(),
                a.monitor.c_str(), a.quick ? ", short form" : "");
    startups(x, mon, a);
    firstSheets(x, a);
    longRun(x, mon, a);
    return 0;
}
