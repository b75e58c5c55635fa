/*
 * Listens to the store's events while the component is enabled, and passes a successful
 * synchronisation on to the merge.
 */
#include "core/saves/CloudObject.h"

#include "core/saves/CloudManager.h"
#include "core/utils/CommonUtils.h"
#include "platform/services/CloudStore.h"

namespace pelto {

void CloudObject::OnEnable() {
    CloudStore::Initialized().Connect(this,
                                      [](bool success) { CommonUtils::Print("KeyValue store initialized", success); });
    CloudStore::Synchronized().Connect(this, [](bool success) {
        // After a failure nothing is merged, and the completion action held by CloudManager goes
        // on waiting for a success.
        if (success) {
            CommonUtils::Print("OnKeyValueStoreDidSynchronize", success);
            CloudManager::Synchronized();
        }
    });
    CloudStore::ChangedExternally().Connect(this, [](const std::string& reason, const std::vector<std::string>&) {
        Log::Info("Cloud key-value store has been changed.");
        Log::Info("Reason: ", reason, ".");
    });
}

void CloudObject::OnDisable() {
    // Mirrors OnEnable, so that enabling again doesn't leave a listener connected twice.
    CloudStore::Initialized().Disconnect(this);
    CloudStore::Synchronized().Disconnect(this);
    CloudStore::ChangedExternally().Disconnect(this);
}

}  // namespace pelto
