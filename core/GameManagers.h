#pragma once

namespace pelto {

class AttributionManager;
class SceneObject;

/// Finds or makes the object that lives for the whole run and carries the components that listen to outside services.
class GameManagers {
public:
    GameManagers() = delete;

    /// Null only when its template is missing.
    static SceneObject* Object();
    static AttributionManager* Attribution();
    static void CheckObject();
};

}  // namespace pelto
