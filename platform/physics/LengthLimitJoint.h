#pragma once

#include "platform/physics/Joint.h"

namespace pelto {

/// A weightless rope: keeps the anchor and the connected anchor at most so far apart, and lets them come closer.
class LengthLimitJoint final : public Joint {
public:
    void Describe(Fields& fields) override {
        Joint::Describe(fields);
        fields("maxLength", _maxLength);
    }

    /// In world units.
    float MaxLength() const { return _maxLength; }
    void SetMaxLength(float length) { Change(_maxLength, length); }

private:
    LinkKind Kind() const override { return Tether{_maxLength}; }

    float _maxLength = 1;
};

}  // namespace pelto
