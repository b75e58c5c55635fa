/*
 * Fetches one level's JSON text from the level server as a routine that checks the request once a
 * frame. StartDownload stores the name and both callbacks in members, where Download and its two
 * endings find them. Each way through Download ends in either Downloaded or Failed, and these
 * clear the flag behind IsDownloading and call back.
 */
#include "level/editor/LevelJsonDownloader.h"

#include "core/utils/CommonUtils.h"
#include "level/editor/LevelServer.h"
#include "platform/base/Random.h"
#include "platform/services/WebRequest.h"

namespace pelto {

std::string LevelJsonDownloader::GetServerURL(const std::string& filename) {
    // The number keeps caches from answering.
    return Concat(LevelServer::Folder(), WebRequest::Escape(filename),
                  ".json?rand=", std::to_string(CosmeticRandom::Value()));
}

void LevelJsonDownloader::StartDownload(std::string filename, Callback<const std::string&> on_complete,
                                        Action on_failure) {
    _filename = std::move(filename);
    _on_complete = std::move(on_complete);
    _on_failure = std::move(on_failure);
    _downloading = true;
    StartRoutine(Download());
}

Routine LevelJsonDownloader::Download() {
    // Waiting first means that even a missing server setting is reported after StartDownload has
    // returned.
    co_await NextFrame();
    if (!LevelServer::IsSet()) {
        Failed(LevelServer::NotSet);
        co_return;
    }
    WebRequest request(GetServerURL(_filename));
    while (!request.Poll()) {
        co_await NextFrame();
    }
    if (!request.Error().empty()) {
        Failed(request.Error());
    } else if (request.Text().empty()) {
        // An empty reply counts as a failure, so on_complete is not handed an empty text.
        Failed("The reply is empty");
    } else {
        Downloaded(request.Text());
    }
}

void LevelJsonDownloader::Downloaded(const std::string& json) {
    CommonUtils::Print("Download completed.");
    // Cleared before the callback runs, so IsDownloading is already false inside it.
    _downloading = false;
    _on_complete(json);
}

void LevelJsonDownloader::Failed(const std::string& error) {
    Log::Warning("ERROR: ", error);
    _downloading = false;
    _on_failure();
}

}  // namespace pelto
