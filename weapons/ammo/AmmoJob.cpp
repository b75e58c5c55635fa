#include "weapons/ammo/AmmoJob.h"

#include <algorithm>
#include <vector>

#include "platform/base/Resettable.h"

namespace pelto {
namespace {

// A list and not a number, so that a job which ends after a reset cannot take the count below zero.
struct ActiveJobs {
    std::vector<EntityId> ids;
};
Resettable<ActiveJobs> activeJobs;

}  // namespace

int AmmoJob::ActiveCount() {
    return static_cast<int>(activeJobs->ids.size());
}

void AmmoJob::ResetActiveCount() {
    activeJobs->ids.clear();
}

void AmmoJob::ActivateJob() {
    if (std::ranges::count(activeJobs->ids, Id()) == 0) {
        activeJobs->ids.push_back(Id());
    }
}

void AmmoJob::DecreaseActiveCount() {
    std::erase(activeJobs->ids, Id());
}

}  // namespace pelto
