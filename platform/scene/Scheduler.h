#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

/// The delayed calls and step-wise routines behind `Component`'s. Both count down rather than wait for a time of day,
/// so the same input gives the same frames however long the game has been running.
namespace pelto::Scheduler {

void Call(EntityId owner, std::string_view name, float seconds, std::optional<float> interval,
          std::function<void()> call);
/// Without a name, all the owner's calls.
void Cancel(EntityId owner, std::optional<std::string_view> name);
bool IsPending(EntityId owner, std::string_view name);
/// Makes the calls that are due, the most overdue first.
void RunCalls();

void Start(EntityId owner, Routine routine);
void StopRoutines(EntityId owner);
void RunRoutines();

}  // namespace pelto::Scheduler
