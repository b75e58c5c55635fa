/*
 * Posts a level's text and file name to the server's upload script, polling once a frame until the
 * request is done. Upload and Send both end in Remove, so one component serves one upload.
 */
#include "level/editor/LevelJsonUploader.h"

#include "core/utils/CommonUtils.h"
#include "level/editor/LevelServer.h"
#include "platform/services/WebRequest.h"

namespace pelto {

std::string LevelJsonUploader::GetServerURL() {
    return LevelServer::Folder() + "upload_level.php";
}

void LevelJsonUploader::Upload(std::string json, std::string filename) {
    if (!LevelServer::IsSet()) {
        Log::Warning(LevelServer::NotSet);
        Remove();
        return;
    }
    // Send takes no arguments and builds its form from these members, so they are set before it
    // starts.
    _json = std::move(json);
    _filename = std::move(filename);
    StartRoutine(Send());
}

Routine LevelJsonUploader::Send() {
    WebRequest request(GetServerURL(), {{"level_json", _json}, {"filename", _filename}});
    while (!request.Poll()) {
        co_await NextFrame();
    }
    if (request.Error().empty()) {
        CommonUtils::Print("Form upload complete!", request.Text());
    } else {
        Log::Warning(request.Error());
    }
    Remove();
}

}  // namespace pelto
