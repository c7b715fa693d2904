#pragma once
// Runs a check in a child process whose address space may grow by at most a
// given number of bytes: an allocation beyond it ends the child (through the
// new-handler) instead of being reported as an ordinary failure, so a reader
// that tries to allocate what a file merely announces is caught even when it
// would handle the failure. With `secondi` given, the child may also use at
// most that much processor time (a guard against runaway work, far above
// what the check needs: never a measure of speed). Under AddressSanitizer,
// which reserves address space of its own, the check runs in the process
// without the limits.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORQ_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZORQ_TEST_ASAN 1
#endif

// In a child: at most `secondi` more seconds of processor time than it has
// used so far.
inline void LimitaProcessore(int secondi) {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const rlim_t cpu = static_cast<rlim_t>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + secondi);
    rlimit c{cpu, cpu + 1};
    setrlimit(RLIMIT_CPU, &c);
}

// 0: the check passed; 1: it failed; 3: an allocation went past the limit;
// 100 + SIGXCPU: the processor time ran out; anything else: the child died
// otherwise.
inline int ConMemoriaLimitata(size_t extra, const std::function<bool()>& check, int secondi = 0) {
#ifdef ZORQ_TEST_ASAN
    (void)extra;
    (void)secondi;
    return check() ? 0 : 1;
#else
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + extra;
        rlimit r{limit, limit};
        setrlimit(RLIMIT_AS, &r);
        if (secondi > 0) LimitaProcessore(secondi);
        std::set_new_handler([] { _exit(3); });
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
#endif
}

// The same guard in a child process in every build, AddressSanitizer's too,
// for a check that starts no threads: the child's data (what malloc and new
// take, and under AddressSanitizer what it maps for them) may grow by at
// most `extra` bytes beyond what it holds when it starts, its processor time
// by at most `secondi` seconds. The check may report its own failures with
// EXPECT: they are written out before the child ends. The same results as
// ConMemoriaLimitata; under AddressSanitizer an allocation past the limit is
// its report of an allocator out of memory, a failed check.
inline int InFiglioLimitato(size_t extra, int secondi, const std::function<bool()>& check) {
    std::fflush(nullptr);  // nothing written before is written again by the child
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        size_t datiKb = 0;
        std::ifstream stato("/proc/self/status");
        for (std::string riga; std::getline(stato, riga);)
            if (riga.rfind("VmData:", 0) == 0) datiKb = std::stoull(riga.substr(7));
        const rlim_t dati = static_cast<rlim_t>(datiKb) * 1024 + extra;
        rlimit d{dati, dati};
        setrlimit(RLIMIT_DATA, &d);
        LimitaProcessore(secondi);
        std::set_new_handler([] { _exit(3); });
        const bool esito = check();
        std::fflush(nullptr);
        _exit(esito ? 0 : 1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// The words for a result of ConMemoriaLimitata or InFiglioLimitato.
inline std::string EsitoFiglio(int esito) {
    switch (esito) {
    case 0: return "superato";
    case 1: return "fallito";
    case 3: return "memoria oltre il limite";
    case 100 + SIGXCPU: return "tempo di processore esaurito";
    default: return "terminato altrimenti (" + std::to_string(esito) + ")";
    }
}
