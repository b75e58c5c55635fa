/*
 * Finds a component's operation by name and calls it. Handlers::Find has the component list its
 * operations and keeps the one wanted; a Handler stores just the component and the name, and looks
 * the function up anew at each call.
 */
#include "platform/scene/Handler.h"

#include "platform/scene/Component.h"

namespace pelto {

void Handlers::operator()(std::string_view name, std::function<void()> call) {
    if (name == _wanted) {
        _found = std::move(call);
    }
}

std::function<void()> Handlers::Find(Component& component, std::string_view name) {
    Handlers handlers;
    handlers._wanted = name;
    component.DescribeHandlers(handlers);
    return handlers._found;
}

void Handler::operator()() const {
    if (_target) {
        // Calling an empty std::function throws, which is why Read sets a target only after Find
        // gave a function for it.
        Handlers::Find(*_target, _name)();
    }
}

void FieldTraits<Handler>::Read(Handler& value, const Json& json, ReadContext& context) {
    value = {};
    if (json.IsNull() || !context.Expect(json.IsString() && context.object, "a handler's name")) {
        return;
    }
    const std::string& text = json.AsString();
    const std::size_t colon = text.find(':');
    const std::string path = colon == text.npos ? "." : text.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and the whole text is the name. "../Panel:Close" splits
    // into "../Panel" and "Close".
    value._name = text.substr(colon + 1);
    Ref<SceneObject> start;
    FromJson(Json(path), start, context);
    for (SceneObject* object = start; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (Handlers::Find(*component, value._name)) {
                value._target = component;
                return;
            }
        }
    }
    context.Complain("no component handles " + json.Dump());
}

Json FieldTraits<Handler>::Write(const Handler& value) {
    return value._name;
}

void FieldTraits<Handler>::Relink(Handler& value, const CopyMap& copies) {
    FieldTraits<Ref<Component>>::Relink(value._target, copies);
}

}  // namespace pelto
