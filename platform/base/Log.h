#pragma once

#include <string>
#include <vector>

#include "platform/base/Text.h"

/// The game's log, written to standard error. An error is a fault: it fails the play script that meets it.
namespace pelto::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, const std::string& line);
/// For a broken invariant, where going on would corrupt memory.
[[noreturn]] void Fatal(const char* line);
/// Errors written since the process started.
int ErrorCount();

template <class... Items>
void Info(const Items&... items) {
    Write(Severity::Info, Concat(items...));
}

template <class... Items>
void Warning(const Items&... items) {
    Write(Severity::Warning, Concat(items...));
}

template <class... Items>
void Error(const Items&... items) {
    Write(Severity::Error, Concat(items...));
}

/// Diverts the log into a list for as long as it lives. Errors that it catches are not counted.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;   ///< Of every severity.
    std::vector<std::string> errors;  ///< The errors among them.

private:
    Capture* _outer;
};

}  // namespace pelto::Log
