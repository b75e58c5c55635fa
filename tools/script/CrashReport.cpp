#include "tools/script/CrashReport.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <iterator>
#include <string_view>

namespace pelto {
namespace {

void Report(int signal) {
    const std::string_view message = signal == SIGPROF ? "the game hung:\n" : "the game crashed:\n";
    void* frames[32];
    if (write(STDERR_FILENO, message.data(), message.size()) > 0) {
        backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
    }
    _exit(1);
}

}  // namespace

void CrashReport::Install() {
    // The first trace loads the unwinder, which must not happen in the middle of an interrupted allocation.
    void* frame = nullptr;
    backtrace(&frame, 1);

    std::signal(SIGPIPE, SIG_IGN);
#ifndef __SANITIZE_ADDRESS__
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signal, Report);
    }
#endif
    std::signal(SIGABRT, Report);
    std::signal(SIGPROF, Report);
}

}  // namespace pelto
