#pragma once

namespace pelto {

/// A component of a pooled object that must reset itself between uses.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;

    /// The object has just been made or taken from its pool, and is not yet parented or placed.
    virtual void Restart() = 0;
    /// The object is going back to its pool.
    virtual void Shutdown() = 0;
};

}  // namespace pelto
