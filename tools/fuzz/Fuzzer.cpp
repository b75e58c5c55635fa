/*
 * Runs a subject on numbered mutants in a forked child, which goes from input to input until one
 * kills it, logs an error or uses up its time. The parent then reads the number of that input from
 * shared memory, makes the same mutant again, saves the log and looks for a smaller set of edits
 * that still fails. The runs share one log file and one scratch folder, so children must run one
 * at a time.
 */
#include "tools/fuzz/Fuzzer.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>

#include "platform/base/Log.h"
#include "platform/data/Resource.h"
#include "tools/script/CrashReport.h"

namespace pelto::fuzz {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

/// Processor time for one input, after which it counts as a hang. A busy machine does not use it up.
#ifdef __SANITIZE_ADDRESS__
constexpr int HangSeconds = 120;
extern "C" const char* __asan_default_options() {
    return "hard_rss_limit_mb=3000:max_allocation_size_mb=2000";
}
void LimitMemory() {}
#else
constexpr int HangSeconds = 30;
void LimitMemory() {
    constexpr rlimit Limit{4ull << 30, 4ull << 30};
    setrlimit(RLIMIT_DATA, &Limit);
}
#endif

void RestartHangTimer() {
    // With no interval set the timer fires once, and each call replaces what was left of the last
    // one, so an input does not pay for those before it.
    const itimerval timer{.it_value = {.tv_sec = HangSeconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

/// A number that the parent can still read after the child that counted it has died.
std::shared_ptr<int> SharedCounter() {
    // An anonymous shared mapping starts at zero and stays the same memory across fork, where an
    // ordinary int would be copied and the parent's left at 0.
    void* memory = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return {static_cast<int*>(memory), [](int* counter) { munmap(counter, sizeof(int)); }};
}

}  // namespace

Fuzzer::Fuzzer(Subject subject, Options options) : _subject(std::move(subject)), _options(std::move(options)) {}

int Fuzzer::Search() {
    const Mutator mutator(_subject.samples(), _subject.words());
    const auto mutant = [&](int number) { return mutator.Make(std::uint64_t{_options.seed} << 32 | number); };
    const std::shared_ptr<int> played = SharedCounter();
    const auto deadline = WallClock::now() + std::chrono::seconds(_options.seconds);
    const auto playOn = [&] {
        // The count goes up only after an input has passed. If input 7 ends the child, the counter
        // still says 7, the parent reports mutant 7, and its own increment starts the next child
        // at 8.
        for (; *played < _options.inputs && WallClock::now() < deadline; ++*played) {
            Play(mutant(*played).Text());
        }
    };
    int faults = 0;
    for (; !SurvivesInChild(playOn); ++*played, ++faults) {
        Report(mutant(*played), *played);
    }
    std::cout << _subject.name << ": " << *played << " inputs, " << faults << " faults" << std::endl;
    return faults;
}

bool Fuzzer::Replay(const std::string& input) {
    if (Survives(input)) {
        return true;
    }
    std::cerr << Resources::ReadFile(LogFile()).value_or("");
    return false;
}

bool Fuzzer::SurvivesInChild(const std::function<void()>& work) const {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        // What a child leaves behind when it dies then goes with our own folder.
        setenv("TMPDIR", _folder.Path().c_str(), 1);
        LimitMemory();
        CrashReport::Install();
        work();
        // Leaves out the exit handlers and static destructors that the child has copied from the
        // parent.
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot start a process");
    }
    return status == 0;
}

bool Fuzzer::Survives(const std::string& input) const {
    return SurvivesInChild([&] { Play(input); });
}

void Fuzzer::Play(const std::string& input) const {
    // Opening for writing empties the log, so after a fault it holds the output of the failing
    // input alone.
    if (!std::freopen(LogFile().c_str(), "w", stderr)) {
        _exit(1);
    }
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    RestartHangTimer();
    const fs::path scratch = _folder.Path() / "scratch";
    const int errors = Log::ErrorCount();
    try {
        fs::remove_all(scratch);
        fs::create_directory(scratch);
        _subject.play(input, scratch);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    if (Log::ErrorCount() != errors) {
        _exit(1);
    }
}

Mutator::Mutant Fuzzer::Shrunk(Mutator::Mutant mutant) const {
    // If the sample fails with no edits at all, none of them is to blame.
    if (!Survives(*mutant.sample)) {
        return {mutant.sample};
    }
    // Usually one edit is to blame, which halving finds in a few tries.
    for (std::size_t run = mutant.edits.size(); run > 1;) {
        // While nothing can be dropped, 24 edits are tried in runs of 12, 6, 3, 2 and 1. If the
        // input survives without a run, that run is needed and the search steps over it. Otherwise
        // the run is dropped and first stays, as the next edits have moved into its place. The
        // size check keeps at least one edit.
        run = (std::min(run, mutant.edits.size()) + 1) / 2;
        for (std::size_t first = 0; first < mutant.edits.size() && run < mutant.edits.size();) {
            Mutator::Mutant smaller = mutant;
            const auto begin = smaller.edits.begin();
            smaller.edits.erase(begin + first, begin + std::min(first + run, smaller.edits.size()));
            if (Survives(smaller.Text())) {
                first += run;
            } else {
                mutant = std::move(smaller);
            }
        }
    }
    return mutant;
}

void Fuzzer::Report(const Mutator::Mutant& mutant, int number) const {
    const std::string name = (_options.findings / Concat(_subject.name, '-', _options.seed, '-', number)).string();
    fs::create_directories(_options.findings);
    // Copied before shrinking, since each trial there empties the log.
    fs::copy_file(LogFile(), name + ".log", fs::copy_options::overwrite_existing);
    const Mutator::Mutant smallest = Shrunk(mutant);
    std::ofstream(name + ".txt", std::ios::binary) << smallest.Text();
    std::cout << name << ".txt\n";
    for (const Edit& edit : smallest.edits) {
        std::cout << "  " << edit.Description() << '\n';
    }
}

}  // namespace pelto::fuzz
