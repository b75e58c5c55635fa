#pragma once

#include <vector>

namespace pelto {

/// The running components of one kind, oldest first. Each joins when enabled and leaves when disabled.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return _members; }
    static void Join(T& member) { _members.push_back(&member); }
    static void Leave(T& member) { std::erase(_members, &member); }

private:
    static inline std::vector<T*> _members;
};

}  // namespace pelto
