#pragma once

#include "platform/data/ReadContext.h"
#include "platform/data/Resource.h"

namespace pelto {

/// Reads a file strictly through `T::FromJson`, logging what is wrong with it. Null when it is not JSON.
template <class T>
std::shared_ptr<T> ReadJsonResource(const std::filesystem::path& file) {
    const std::optional<Json> json = Resources::ReadJsonFile(file);
    if (!json) {
        return nullptr;
    }
    ReadContext context;
    context.strict = true;
    std::shared_ptr<T> resource = T::FromJson(*json, context);
    context.LogProblems(file.filename().string());
    return resource;
}

}  // namespace pelto
