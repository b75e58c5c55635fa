#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/Fields.h"

namespace pelto {

/// What `Component::DescribeHandlers` lists into: `handlers("Close", [this] { Close(); });`.
class Handlers {
public:
    void operator()(std::string_view name, std::function<void()> call);

    /// The component's handler of that name; empty when it has none.
    static std::function<void()> Find(Component& component, std::string_view name);

private:
    std::string_view _wanted;
    std::function<void()> _found;
};

/// A field that names an operation of a component. In JSON "Close" is looked for on the field's own object and then on
/// each of its ancestors; "../Panel:Close" starts looking at that path instead.
class Handler {
public:
    explicit operator bool() const { return _target != nullptr; }
    /// Does nothing when it is empty or its component is gone.
    void operator()() const;

private:
    friend struct FieldTraits<Handler>;

    Ref<Component> _target;
    std::string _name;
};

template <>
struct FieldTraits<Handler> {
    static void Read(Handler& value, const Json& json, ReadContext& context);
    static Json Write(const Handler& value);
    static void Relink(Handler& value, const CopyMap& copies);
};

}  // namespace pelto
