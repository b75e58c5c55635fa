#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "platform/data/EnumNames.h"
#include "platform/data/Fields.h"
#include "platform/data/Resource.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

namespace pelto {

/// Numbers, texts and the types of platform/math. A vector is written as {"x", "y", "z"} and also read from a list, or
/// from one number for all axes. A rotation is also read from a list of Euler angles, a colour from hex or a palette
/// name.
template <class T>
struct PlainField {
    static void Read(T& value, const Json& json, ReadContext& context);
    static Json Write(const T& value);
};

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask, Json> T>
struct FieldTraits<T> : PlainField<T> {};

template <Described T>
struct FieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext& context) { RecordView(value).Read(json, context); }
    static Json Write(const T& value) { return RecordView(value).Write(); }
    static void Relink(T& value, const CopyMap& copies) { RecordView(value).Relink(copies); }
};

/// The names of an enumeration's values in order from 0, separated by spaces. An overload beside the enumeration lets
/// templates use them: `constexpr std::string_view EnumNames(Side) { return "Left Right"; }`.
template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};

void ReadEnum(int& value, std::string_view names, const Json& json, ReadContext& context);
/// Empty for a value outside the list.
std::string_view EnumNameAt(std::string_view names, int value);

template <NamedEnum T>
std::string_view NameOf(T value) {
    static_assert(EnumNamesInStep<T>, "EnumNames() must list the enumerators, in order and all of them");
    return EnumNameAt(EnumNames(value), static_cast<int>(value));
}

/// Written as its integer. If it has names, those are read too, and an integer outside them is a problem.
template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext& context) {
        int number = static_cast<int>(value);
        if constexpr (NamedEnum<T>) {
            static_assert(EnumNamesInStep<T>, "EnumNames() must list the enumerators, in order and all of them");
            ReadEnum(number, EnumNames(value), json, context);
        } else {
            FromJson(json, number, context);
        }
        value = static_cast<T>(number);
    }
    static Json Write(const T& value) { return static_cast<int>(value); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, ReadContext& context) {
        if (!context.Expect(json.IsArray(), "a list")) {
            return;
        }
        list.clear();
        for (const Json& item : json.Items()) {
            const ReadContext::Scope scope(context, list.size());
            T value{};
            FromJson(item, value, context);
            list.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const auto& item : list) {
            json.Push(ToJson<T>(item));
        }
        return json;
    }
    static void Relink(std::vector<T>& list, const CopyMap& copies) requires Relinkable<T> {
        for (T& item : list) {
            FieldTraits<T>::Relink(item, copies);
        }
    }
};

/// Reading adds to the entries already there.
template <class T, class Order>
struct FieldTraits<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, ReadContext& context) {
        context.Expect(json.IsObject(), "an object");
        for (const auto& [key, item] : json.Members()) {
            const ReadContext::Scope scope(context, key);
            FromJson(item, map[key], context);
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, item] : map) {
            json.Set(key, ToJson(item));
        }
        return json;
    }
    static void Relink(Map& map, const CopyMap& copies) requires Relinkable<T> {
        for (auto& entry : map) {
            FieldTraits<T>::Relink(entry.second, copies);
        }
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        if (json.IsNull()) {
            value.reset();
        } else {
            FromJson(json, value ? *value : value.emplace(), context);
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

/// A resource by name, or a record that several holders share. A record is never null once read, and copies of an
/// object share it. `T` must be complete where the field is listed.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        if constexpr (std::derived_from<T, Resource>) {
            ReadResource(value, json, context);
        } else {
            value = std::make_shared<T>();
            FromJson(json, *value, context);
        }
    }
    static Json Write(const std::shared_ptr<T>& value) {
        if constexpr (std::derived_from<T, Resource>) {
            return value ? Json(value->Name()) : Json();
        } else {
            return value ? ToJson(*value) : Json();
        }
    }

private:
    static void ReadResource(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        if constexpr (requires { T::FromJson(json, context); }) {
            if (json.IsObject() || json.IsArray()) {
                value = T::FromJson(json, context);
                return;
            }
        }
        value = json.IsNull() ? nullptr : Resources::Named<T>(json.AsString());
        if (!value && !json.IsNull()) {
            context.Complain("nothing in " + std::string(T::Folder) + " is named " + json.Dump());
        }
    }
};

/// Follows a reference's path and gives the object there, or else the first of its components, that `accepts`.
Entity* ResolveReference(const Json& path, ReadContext& context, bool (*accepts)(Entity&));
/// The copy of `original`, or `original` itself when it lies outside the tree that was copied.
Entity* CopyOf(Entity& original, const CopyMap& copies);

/// A path from the component's own object: "Pole/Arrow", ".", "../Sibling", or "/Child" from the root of the file.
/// `T` must be complete where the field is listed. References are not written.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ReadContext& context) {
        value = dynamic_cast<T*>(
            ResolveReference(json, context, [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; }));
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Relink(Ref<T>& value, const CopyMap& copies) {
        if (value) {
            value = dynamic_cast<T*>(CopyOf(dynamic_cast<Entity&>(*value), copies));
        }
    }
};

}  // namespace pelto
