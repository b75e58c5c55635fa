#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"

/// The kinds of component that templates can name and that copies of an object carry.
namespace pelto::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Register(std::string_view name, const std::type_info& type, Factory factory);

template <class T>
void Register(std::string_view name) {
    Register(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

/// Null for an unknown name.
std::unique_ptr<Component> Make(std::string_view name);
/// A fresh component of the same kind; null when that kind is not registered.
std::unique_ptr<Component> MakeAnother(const Component& component);
std::string_view NameOf(const Component& component);

}  // namespace pelto::ComponentTypes
