/*
 * Keeps two tables of factories that Register fills together: one by name, for building what a
 * template names, and one by exact type, for copying or naming a component.
 */
#include "platform/scene/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

namespace pelto::ComponentTypes {
namespace {

struct Kind {
    std::string_view name;
    Factory factory;
};

// The keys are views, so registered names must outlive the tables, as literals do.
std::unordered_map<std::string_view, Factory> byName;
std::unordered_map<std::type_index, Kind> byType;

const Kind* KindOf(const Component& component) {
    // typeid gives the dynamic type here, so an unregistered subclass is not found under its base.
    const auto found = byType.find(typeid(component));
    return found == byType.end() ? nullptr : &found->second;
}

}  // namespace

void Register(std::string_view name, const std::type_info& type, Factory factory) {
    byName[name] = factory;
    byType[type] = {name, factory};
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> MakeAnother(const Component& component) {
    const Kind* kind = KindOf(component);
    return kind ? kind->factory() : nullptr;
}

std::string_view NameOf(const Component& component) {
    const Kind* kind = KindOf(component);
    return kind ? kind->name : typeid(component).name();
}

}  // namespace pelto::ComponentTypes
