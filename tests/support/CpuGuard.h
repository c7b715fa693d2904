#pragma once
// A guard against runaway work in the test process itself, where a child
// process cannot run the check (a window painted by Qt, whose raster engine
// keeps threads that a child would not have): while it lives, the process
// may use at most `secondi` more seconds of processor time; past them it
// ends at once with the case's name on standard error, a failed test. Far
// above what the check needs: never a measure of speed.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

class GuardiaProcessore {
public:
    GuardiaProcessore(const std::string& caso, int secondi) {
        std::strncpy(Caso(), caso.c_str(), DimCaso - 1);
        Caso()[DimCaso - 1] = '\0';
        getrlimit(RLIMIT_CPU, &prima_);
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        const rlim_t limite = static_cast<rlim_t>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + secondi);
        rlimit r{limite, prima_.rlim_max};
        if (prima_.rlim_max != RLIM_INFINITY && limite > prima_.rlim_max) r.rlim_cur = prima_.rlim_max;
        gestorePrima_ = std::signal(SIGXCPU, &Fermo);
        setrlimit(RLIMIT_CPU, &r);
    }
    ~GuardiaProcessore() {
        setrlimit(RLIMIT_CPU, &prima_);
        std::signal(SIGXCPU, gestorePrima_);
    }
    GuardiaProcessore(const GuardiaProcessore&) = delete;
    GuardiaProcessore& operator=(const GuardiaProcessore&) = delete;

private:
    static constexpr size_t DimCaso = 512;
    static char* Caso() {
        static char caso[DimCaso];
        return caso;
    }
    static void Fermo(int) {
        static const char testo[] = "\ntempo di processore esaurito: ";
        (void)!write(STDERR_FILENO, testo, sizeof testo - 1);
        (void)!write(STDERR_FILENO, Caso(), std::strlen(Caso()));
        (void)!write(STDERR_FILENO, "\n", 1);
        _exit(1);
    }

    rlimit prima_{};
    void (*gestorePrima_)(int) = SIG_DFL;
};
