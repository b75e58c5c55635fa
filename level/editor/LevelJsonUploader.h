#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

/// Sends one level file to the level editor's server, logs how that went and removes itself.
class LevelJsonUploader final : public Component {
public:
    static std::string GetServerURL();

    void Upload(std::string json, std::string filename);

private:
    Routine Send();

    std::string _json;
    std::string _filename;
};

}  // namespace pelto
