#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// On the root of a template, makes `ObjectPool` park and reuse its instances.
class Recycle final : public Component {
public:
    std::string pool_name;    ///< Empty stands for the template's name.
    float destroyDelay = -1;  ///< Seconds after which an instance goes back by itself. Negative: never.
    int max_count = -1;       ///< The most instances that the pool makes. Negative: no limit.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Restart();
    void Shutdown();
    bool IsRecycled() const { return recycled; }
    void SetRecycled(bool value) { recycled = value; }
    /// The template that its pool made it from; null for the template itself and for what was made otherwise.
    const Ref<Recycle>& Origin() const { return origin; }
    void SetOrigin(Recycle& value) { origin = value; }

private:
    void DestroyInTime();
    void Tell(void (IRecyclable::*operation)());

    std::vector<Ref<IRecyclable>> recyclable_components;
    Ref<Recycle> origin;
    bool recycled = false;
};

}  // namespace pelto
