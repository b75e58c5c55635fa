#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

/// Fetches a level file from the level editor's server, for trying it out.
class LevelJsonDownloader final : public Component {
public:
    static std::string GetServerURL(const std::string& filename);

    /// `filename` is without ".json". One of the two is called in a later frame; a failure has been logged by then.
    void StartDownload(std::string filename, Callback<const std::string&> on_complete, Action on_failure = {});
    /// Started, and neither callback has been called yet.
    bool IsDownloading() const { return _downloading; }

private:
    Routine Download();
    void Downloaded(const std::string& json);
    void Failed(const std::string& error);

    std::string _filename = "pelto";
    Callback<const std::string&> _on_complete;
    Action _on_failure;
    bool _downloading = false;
};

}  // namespace pelto
