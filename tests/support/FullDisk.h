#pragma once

#include <sys/resource.h>

#include <csignal>

namespace pelto {

/// While it lives, a file that this process writes stops at a few bytes, as on a full disk: writing more fails, and the
/// signal that the system would send for it is ignored. Unlike permissions, it holds for a test that runs as root.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit full{Room, _usual.rlim_max};
        _usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _usualHandler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static constexpr rlim_t Room = 100;  ///< Bytes: less than any save.

    rlimit _usual{};
    void (*_usualHandler)(int) = nullptr;
};

}  // namespace pelto
