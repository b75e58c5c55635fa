#include "platform/physics/BoxCollider.h"

namespace pelto {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

}  // namespace pelto
