#pragma once

namespace pelto {

/// A component on or under a block that wants to know when the block is destroyed.
class ICrushListener {
public:
    virtual ~ICrushListener() = default;

    virtual void OnCrushed() = 0;
};

}  // namespace pelto
