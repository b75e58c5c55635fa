#pragma once

#include <string>
#include <vector>

#include "platform/scene/Callback.h"

/// Texts by key that a player's devices share. Here it is the folder that the settings name, with a file for each key.
/// Events arrive in a later frame than the request that caused them.
namespace pelto::CloudStore {

/// The settings name a folder.
bool IsPresent();
bool IsInitialized();
void Initialize();
/// Looks for changes made by other devices. It fails while offline or when the folder is out of reach.
void Synchronize();

/// Empty when there is none.
std::string Get(const std::string& key);
/// Dropped if it cannot be sent now.
void Set(const std::string& key, const std::string& text);

Signal<bool>& Initialized();
Signal<bool>& Synchronized();
/// With a reason, and the keys that another device has changed.
Signal<const std::string&, const std::vector<std::string>&>& ChangedExternally();

}  // namespace pelto::CloudStore
