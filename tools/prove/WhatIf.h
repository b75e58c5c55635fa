#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace pelto::prover {

void RunInCopy(const std::function<void()>& play, void* answer, std::size_t size);

/// Plays on in a copy of the process and brings back only the answer, so that the battle here has not moved. Throws
/// `ScriptFailure` when the copy fails or crashes.
template <class Play>
auto WhatIf(const Play& play) {
    decltype(play()) answer;
    static_assert(std::is_trivially_destructible_v<decltype(answer)>, "what it owns would stay in the copy");
    RunInCopy([&] { answer = play(); }, &answer, sizeof answer);
    return answer;
}

}  // namespace pelto::prover
