/*
 * Forks the process, lets the child play and passes the result back through memory that both
 * share, while the parent waits.
 */
#include "tools/prove/WhatIf.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "tools/script/ScriptRunner.h"

namespace pelto::prover {

void RunInCopy(const std::function<void()>& play, void* answer, std::size_t size) {
    void* shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw ScriptFailure("out of memory");
    }
    const pid_t copy = fork();
    if (copy == 0) {
        try {
            play();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            _exit(1);
        }
        std::memcpy(shared, answer, size);
        // `_exit` skips the destructors of static objects and the exit handlers inherited from the
        // parent.
        _exit(0);
    }
    int status = 0;
    const bool answered = copy > 0 && waitpid(copy, &status, 0) == copy && status == 0;
    std::memcpy(answer, shared, size);
    munmap(shared, size);
    // Thrown only after the mapping is released, so a failed trial leaves no memory behind. A
    // failed fork leaves the status at 0 and reports a failed trial.
    if (!answered) {
        throw ScriptFailure(WIFSIGNALED(status) ? "the game crashed" : "a trial failed");
    }
}

}  // namespace pelto::prover
