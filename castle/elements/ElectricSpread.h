#pragma once

#include "castle/elements/MetalDetector.h"

namespace pelto {

/// The root of a shock, added to the block that was struck. The shock ends a fixed time later, whatever has become of
/// that block, and takes with it every defender that it spread to. Only one runs at a time.
class ElectricSpread final : public MetalDetector {
public:
    static constexpr float lifetime = 2.5f;  ///< Seconds.

    /// A shock is running. The battle waits for it.
    static bool Active();
    static void Enlist(MetalDetector& detector);
    /// Ends the shock now.
    static void DeactivateAll();
    /// Forgets the shock without harming anyone.
    static void Drop();

    void OnCreate() override;
};

}  // namespace pelto
