/*
 * Sends a line to the innermost live `Capture` or, without one, to standard error, where errors
 * are also counted. `Fatal` goes straight to standard error, so a capture cannot swallow the last
 * message before the abort.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/base/Assert.h"

namespace pelto::Log {
namespace {

Capture* capture = nullptr;
// Not resettable, so the count outlives a reset.
int errorCount = 0;

}  // namespace

void Write(Severity severity, const std::string& line) {
    const bool isError = severity == Severity::Error;
    if (capture) {
        capture->lines.push_back(line);
        if (isError) {
            capture->errors.push_back(line);
        }
        return;
    }
    errorCount += isError;
    std::fprintf(stderr, "%s%s\n",
                 isError                         ? "error: "
                 : severity == Severity::Warning ? "warning: "
                                                 : "",
                 line.c_str());
}

void Fatal(const char* line) {
    std::fprintf(stderr, "fatal: %s\n", line);
    std::abort();
}

void AssertionFailed(const char* condition, const char* file, int line) {
    Fatal(Concat("assertion failed: ", condition, " (", file, ":", line, ")").c_str());
}

int ErrorCount() {
    return errorCount;
}

// Remembers the capture it displaces, so captures nest: the inner one takes the lines until it is
// destroyed and the outer resumes. They must therefore be destroyed in reverse order.
Capture::Capture() : _outer(std::exchange(capture, this)) {}

Capture::~Capture() {
    capture = _outer;
}

bool Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace pelto::Log
