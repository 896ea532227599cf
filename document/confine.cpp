// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/confine.h"

#include <seccomp.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <sys/prctl.h>
#include <utility>
#include <vector>

namespace DocumentBox {
namespace {

void cleanEnvironment()
{
    std::vector<std::pair<std::string, std::string>> kept;
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer build reads its options again at the leak check on exit.
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char *value = std::getenv(name))
            kept.emplace_back(name, value);
#endif
    clearenv();
    setenv("LC_ALL", kLocale, 1);
    for (const auto &[name, value] : kept)
        setenv(name.c_str(), value.c_str(), 1);
}

bool installFilter(const char **why)
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter) {
        *why = "seccomp_init failed";
        return false;
    }
    const uint32_t refuse = SCMP_ACT_ERRNO(EACCES);
    int rc = 0;
    auto add = [&](int call, unsigned count = 0, scmp_arg_cmp cmp = {}) {
        if (rc == 0)
            rc = count ? seccomp_rule_add(filter, refuse, call, count, cmp) : seccomp_rule_add(filter, refuse, call, 0);
    };
    // No sockets at all: a document has no one to talk to.
    add(SCMP_SYS(socket));
    add(SCMP_SYS(socketpair));
    // No other program.
    add(SCMP_SYS(execve));
    add(SCMP_SYS(execveat));
    // Files are opened for reading only: any write access, creation or truncation is refused.
    for (const auto &[call, flags] : {std::pair{SCMP_SYS(open), 1u}, std::pair{SCMP_SYS(openat), 2u}}) {
        for (scmp_datum_t mode : {scmp_datum_t(O_WRONLY), scmp_datum_t(O_RDWR), scmp_datum_t(O_ACCMODE)})
            add(call, 1, SCMP_CMP(flags, SCMP_CMP_MASKED_EQ, O_ACCMODE, mode));
        add(call, 1, SCMP_CMP(flags, SCMP_CMP_MASKED_EQ, O_CREAT, O_CREAT));
        add(call, 1, SCMP_CMP(flags, SCMP_CMP_MASKED_EQ, O_TRUNC, O_TRUNC));
    }
    add(SCMP_SYS(creat));
    // openat2 hides its flags behind a pointer the filter cannot follow; the C library falls
    // back to openat when told the call is not there.
    if (rc == 0)
        rc = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(openat2), 0);
    add(SCMP_SYS(open_by_handle_at));
    // Nor is the file system changed in any other way.
    for (int call : {SCMP_SYS(unlink), SCMP_SYS(unlinkat), SCMP_SYS(rename), SCMP_SYS(renameat), SCMP_SYS(renameat2),
                     SCMP_SYS(mkdir), SCMP_SYS(mkdirat), SCMP_SYS(rmdir), SCMP_SYS(link), SCMP_SYS(linkat),
                     SCMP_SYS(symlink), SCMP_SYS(symlinkat), SCMP_SYS(truncate), SCMP_SYS(chmod), SCMP_SYS(fchmodat),
                     SCMP_SYS(chown), SCMP_SYS(lchown), SCMP_SYS(fchownat), SCMP_SYS(mknod), SCMP_SYS(mknodat),
                     // A file opened for reading still takes a new mode or owner through its descriptor.
                     SCMP_SYS(fchmod), SCMP_SYS(fchown)})
        add(call);
    // The newer mode call, by name: the system headers this is built against may not know it yet.
    if (const int call = seccomp_syscall_resolve_name("fchmodat2"); call != __NR_SCMP_ERROR)
        add(call);
    // An io ring opens and writes files in the kernel's own threads, where the filter never looks.
    add(SCMP_SYS(io_uring_setup));
#if !defined(__SANITIZE_ADDRESS__)
    // Nor is another process of the user's, the program itself first, steered from here. The
    // sanitizer's leak check stops the threads by tracing them, so it keeps the call.
    for (int call : {SCMP_SYS(ptrace), SCMP_SYS(process_vm_writev), SCMP_SYS(process_vm_readv)})
        add(call);
#endif
    if (rc == 0)
        rc = seccomp_load(filter);
    seccomp_release(filter);
    if (rc != 0) {
        *why = std::strerror(-rc);
        return false;
    }
    return true;
}

} // namespace

bool confine()
{
    // Nothing the process starts (and it starts nothing) could gain rights; the filter needs it too.
    const bool noNewPrivileges = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
    cleanEnvironment();
#if !defined(__SANITIZE_ADDRESS__)
    // Every thread of the engine would have the C library reserve 64 MB of address space for a
    // heap of its own; under the cap those reservations leave no room for a page. One heap.
    mallopt(M_ARENA_MAX, 1);
    // The sanitizer reserves terabytes of address space for its shadow: it cannot run capped.
    const rlimit limit{kAddressSpace, kAddressSpace};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::fprintf(stderr, "qarvel-document: the address-space cap could not be set (%s)\n", std::strerror(errno));
#endif
    const char *why = "no new privileges refused";
    if (noNewPrivileges && installFilter(&why))
        return true;
    std::fprintf(stderr, "qarvel-document: the system call filter could not be installed (%s); going on without it\n", why);
    return false;
}

} // namespace DocumentBox
