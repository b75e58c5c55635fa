#pragma once

namespace pelto {

/// A component on or under a joined body that wants to know when a notifying joint of that body breaks.
class IConnectionDestroyListener {
public:
    virtual ~IConnectionDestroyListener() = default;

    virtual void ConnectionDestroyed() = 0;
};

}  // namespace pelto
