/*
 * Helpers for debug lines, for finding and clearing scene objects, and for turning a screen point
 * into a world point.
 */
#include "core/utils/CommonUtils.h"

#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"

namespace pelto::CommonUtils {

void PrintTexts(std::initializer_list<std::string> texts) {
    std::string line;
    for (const std::string& text : texts) {
        // Compares addresses, not texts, so a later text equal to the first still gets its comma.
        line += (&text == texts.begin() ? "" : ", ") + text;
    }
    Log::Info(line);
}

SceneObject& FindOrCreate(std::string_view name) {
    SceneObject* found = Scene::FindObject(name);
    return found ? *found : Scene::Create(std::string(name));
}

void DestroyAllChildren(SceneObject& object) {
    std::ranges::for_each(object.Children(), &SceneObject::Destroy);
}

void DestroyAllChildrenImmediate(SceneObject& object) {
    std::ranges::for_each(object.Children(), &SceneObject::DestroyImmediate);
}

Vec3 RandomOffset(const Vec3& point, float offset) {
    return point + Vec3{Random::Range(-offset, offset), Random::Range(-offset, offset), Random::Range(-offset, offset)};
}

Vec3 ScreenToWorldPosition(const Vec2& screenPosition) {
    const Camera* camera = Camera::Main();
    const Ray ray = camera ? camera->ScreenRay(screenPosition) : Ray();
    // A ray parallel to the plane never meets it, so its origin is returned instead of dividing by
    // zero. From z = -10 with a direction z of 0.5, the distance is 20.
    return ray.direction.z == 0 ? ray.origin : ray.At(-ray.origin.z / ray.direction.z);
}

bool IsInternetReachable() {
    return Device::IsNetworkReachable();
}

}  // namespace pelto::CommonUtils
