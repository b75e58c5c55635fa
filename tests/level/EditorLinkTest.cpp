/*
 * Plays the game against a small web server in the same process, covering level downloads, the
 * ways they fail, and uploads. The fixture turns on loading from the server, so a "level" command
 * fetches the file named by server_filename. Game and server share the test's thread: ServeUntil
 * gives each a turn until a condition holds. A failed download has to end on the map with a
 * dialog, which ExpectTurnedBack checks and then closes.
 */
#include <chrono>
#include <regex>
#include <thread>

#include "core/Engine.h"
#include "level/editor/LevelJsonUploader.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "platform/services/Settings.h"
#include "platform/services/WebRequest.h"
#include "platform/ui/Label.h"
#include "tests/support/BattleTest.h"
#include "tests/support/LoopbackServer.h"

namespace pelto {
namespace {

using namespace std::chrono_literals;

class EditorLinkTest : public BattleTest {
protected:
    EditorLinkTest() {
        Play("skip-tutorials");
        Settings::Current().level_server = server.Address();
        Engine::load_from_server = true;
        // The blank, slashes and "#" would change the address if sent as they are. Escaped, the
        // name stays one path segment, my%20keep%2F..%2F%231.
        Engine::server_filename = "my keep/../#1";
    }

    /// The network runs on the wall clock, so the game must not race ahead of it.
    bool ServeUntil(const std::function<bool()>& holds) {
        // The deadline turns a reply that never comes into a failed check instead of a hanging
        // test.
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
            server.Serve();
            runner.Step();
            if (holds()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    /// The map then says so.
    void ExpectTurnedBack(std::string_view complaint, const std::string& meanwhile = {},
                          std::string_view told = "the level server did not send it") {
        SCOPED_TRACE(complaint);
        // Opened before the level is asked for, so that it catches whatever the download logs.
        const Log::Capture log;
        Play("level Level_1\n" + meanwhile);
        EXPECT_TRUE(ServeUntil([] { return Scene::Name() == "LS"; }));
        EXPECT_TRUE(log.Contains(complaint));
        Play(Concat("wait 0.5\nexpect-text Content/Message This level cannot be played: ", told, "."));
        EXPECT_EQ(LS::Instance()->simpleDialog->titleText->Text(), Engine::server_filename);
        // Closing the dialog leaves the map ready for the next call, as the tests call this
        // several times in a row.
        Play("press OK");
    }

    LoopbackServer server;
};

TEST_F(EditorLinkTest, ALevelFromTheServerIsPlayedToAWin) {
    server.ReplyWith(200, ReadLevelFile(runner.InputPath("levels/TwoGiants.castle")));
    Play("level Level_2");
    ASSERT_TRUE(ServeUntil([] { return Engine::Level() != nullptr; }));
    // The pattern ends in a blank, so nothing may follow the random number in the address.
    EXPECT_TRUE(std::regex_search(server.Request(),
                                  std::regex(R"(^GET /pelto/my%20keep%2F\.\.%2F%231\.json\?rand=[01]\.\d+ )")))
        << server.Request();
    // Level_2 was asked for, but the level that runs is the one in the downloaded file.
    Play("expect level == TwoGiants\nfinish\nuntil result == victory");
}

TEST_F(EditorLinkTest, AFailedDownloadIsReportedAndLeadsBackToTheMap) {
    Settings& settings = Settings::Current();
    // No reply has been set up yet, so this short limit is what ends the wait. The gestures sent
    // meanwhile must not disturb it.
    settings.web_timeout = 0.2f;
    ExpectTurnedBack("ERROR: Timeout", "tap 0.5 0.5\ndrag 0.2 0.5 0.6 0.5 0.1\npinch 1.5");
    // Longer than the 30 seconds of ServeUntil, so none of the following cases can end by timing
    // out.
    settings.web_timeout = 60;

    // The last body is one byte over the limit, the smallest size that must be refused.
    const std::tuple<int, std::string, std::string_view> replies[] = {
        {404, "Not here", "ERROR: The server answered with status 404"},
        {200, "", "ERROR: The reply is empty"},
        {200, "<html>", "The level cannot be played: "},
        {200, R"({"name": "Twice", "name": "Twice"})", "written twice"},
        {200, std::string(WebRequest::MaxReplyBytes + 1, ' '), "ERROR: The reply is too large"},
    };
    for (const auto& [status, body, complaint] : replies) {
        server.ReplyWith(status, body);
        // Complaints starting with "ERROR" mean that no usable reply arrived. The others concern a
        // file that came but could not be read, and the player is told so in different words.
        ExpectTurnedBack(
            complaint, {},
            complaint.starts_with("ERROR") ? "the level server did not send it" : "its file is missing or damaged");
    }

    // The temporary server is destroyed before the loop begins, so its address no longer has
    // anyone to answer.
    const std::pair<std::string, std::string_view> addresses[] = {
        {LoopbackServer().Address(), "connect to server"},
        {"file:///etc", "ERROR: Unsupported protocol"},
        {"", "ERROR: The settings name no level_server"},
    };
    for (const auto& [address, complaint] : addresses) {
        settings.level_server = address;
        ExpectTurnedBack(complaint);
    }
}

TEST_F(EditorLinkTest, WhileALevelIsOnItsWayBackGivesUpTheWait) {
    // Nothing calls Serve in this test, so the level stays on its way, and the long limit leaves
    // the back key as the way out.
    Settings::Current().web_timeout = 60;
    const Log::Capture log;
    Play("level Level_1\nwait 0.5\nexpect-text Download/Text The level is on its way...\nback\nuntil scene == LS 1");
    // Giving up is not a failure: after a pause there is still no dialog to confirm, and the map
    // can be used.
    Play("wait 0.5\nexpect controls != OK\nexpect controls == Play");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EditorLinkTest, AnUploadSendsItsTwoFieldsAndTheUploaderGoes) {
    for (const auto& [status, report] : {std::pair{200, "Form upload complete!"}, {500, "status 500"}}) {
        const Log::Capture log;
        server.ReplyWith(status, "Stored");
        const Ref<LevelJsonUploader> uploader = Scene::Create("Editor").Add<LevelJsonUploader>();
        uploader->Upload(R"({"a":"b&c"})", "keep");
        // The reference turns false once the uploader is gone, which has to happen after a refusal
        // as well as a success.
        ASSERT_TRUE(ServeUntil([&] { return !uploader; }));
        EXPECT_TRUE(server.Request().starts_with("POST /pelto/upload_level.php "));
        // The "&" inside the JSON is sent as %26, so the one bare "&" is the border between the
        // two fields.
        EXPECT_TRUE(server.Request().ends_with("\r\n\r\nlevel_json=%7B%22a%22%3A%22b%26c%22%7D&filename=keep"));
        EXPECT_TRUE(log.Contains(report));
    }
}

}  // namespace
}  // namespace pelto
