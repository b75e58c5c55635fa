#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tinted.h"

namespace pelto {

namespace CommonUtils {

/// An object or component reads as its name, and a missing item as "null".
template <class T>
std::string TextOf(const T& item) {
    if constexpr (std::is_null_pointer_v<T>) {
        return "null";
    } else if constexpr (requires { item->Name(); }) {
        return item ? std::string(item->Name()) : "null";
    } else if constexpr (requires { item.has_value(); }) {
        return item ? TextOf(*item) : "null";
    } else if constexpr (NamedEnum<T>) {
        return std::string(NameOf(item));
    } else if constexpr (std::is_enum_v<T>) {
        return Concat(static_cast<int>(item));
    } else if constexpr (std::same_as<T, Vec3>) {
        return Concat('(', item.x, ", ", item.y, ", ", item.z, ')');
    } else {
        return Concat(std::boolalpha, item);
    }
}

void PrintTexts(std::initializer_list<std::string> texts);

/// One debug line: the items joined by ", ".
template <class... Items>
void Print(const Items&... items) {
    PrintTexts({TextOf(items)...});
}

/// Each item, or each pair as "key:value", followed by ", ".
template <class List>
std::string JoinToString(const List& list) {
    std::string text;
    for (const auto& item : list) {
        if constexpr (requires { item.second; }) {
            text += TextOf(item.first) + ":" + TextOf(item.second) + ", ";
        } else {
            text += TextOf(item) + ", ";
        }
    }
    return text;
}

SceneObject& FindOrCreate(std::string_view name);
void DestroyAllChildren(SceneObject& object);
void DestroyAllChildrenImmediate(SceneObject& object);

template <class T>
void DestroyComponent(SceneObject& object, bool immediate = false) {
    if (T* component = object.Get<T>()) {
        immediate ? component->RemoveImmediate() : component->Remove();
    }
}

template <class T>
T& GetComponentOrAdd(SceneObject& object) {
    return object.GetOrAdd<T>();
}

inline void SetImageAlpha(ITinted& image, float alpha) {
    image.SetAlpha(alpha);
}

inline constexpr auto& SetSpriteRendererAlpha = SetImageAlpha;
inline constexpr auto& SetTMPTextAlpha = SetImageAlpha;

inline bool CheckMask(LayerMask mask, int layer) {
    return mask.Has(layer);
}

/// Moved by up to `offset` either way along each axis.
Vec3 RandomOffset(const Vec3& point, float offset);
/// Where the main camera's ray through that pixel meets the plane z = 0. Every canvas is drawn straight onto the
/// screen, so a position under one is such a pixel too.
Vec3 ScreenToWorldPosition(const Vec2& screenPosition);
bool IsInternetReachable();

}  // namespace CommonUtils
}  // namespace pelto
