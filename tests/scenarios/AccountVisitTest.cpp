// The account visit against a loopback content API: the sign-in from the menu bar, the profile,
// the edited name and the sign-out, with the password coming from the environment only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/formats/Base64.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"
#include "tests/support/TestPictures.h"

namespace {

using scenarios::InOrder;
using scenarios::RunPlayer;

// Runs the player as a program against a content API on this machine and judges each run from two
// sides: what it printed and which requests the server recorded. The fixture prepares the answers
// and starts the server, a test may add answers of its own before it calls Play, and RequestsTo
// then picks the recorded requests out. The two constants are shared by the answers and the
// checks, so a secret given to the player can be searched for in its output and requests.
const std::string PASSWORD = "pw-9q2-secret";
const std::string TOKEN = "tok-ann-5e1";

class AccountVisitTest : public ::testing::Test {
protected:
    AccountVisitTest() {
        // The web catalogue's lists answer empty.
        api.SetDefaultAnswer({.status = 200, .body = "{}"});
        api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":")" + TOKEN + R"("})"});
        // This answer stays the same for the whole run, so the profile still reads Ann Lee after
        // an update; the new name can be checked only in the PUT body.
        api.Answer("GET", "/api/user",
                   {.status = 200,
                    .body = R"({"user":{"email":"ann@example.org","name":"Ann Lee","savedExhibitsIds":[101],)"
                            R"("completedAchievements":[{"name":"SHOOTING_0","points":12}]}})"});
        api.Answer("PUT", "/api/user", {.status = 201, .body = "{}"});
        api.Start();
    }

    // The password travels in the environment and not among the arguments.
    scenarios::PlayerRun Play(const std::string& visit) {
        return RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--data-source", "web", "--server", api.BaseUrl(),
                          "--script", visit},
                         {{"MUSEUM_PASSWORD", PASSWORD}});
    }

    // Returns copies in recorded order, and an empty list when nothing matches, so callers assert
    // the size before they index.
    std::vector<test::RecordedRequest> RequestsTo(const std::string& method, const std::string& path) const {
        std::vector<test::RecordedRequest> found;
        for (auto& request : api.Requests())
            if (request.method == method && request.path == path) found.push_back(request);
        return found;
    }

    // The framework builds a new fixture for each test, so answers and recorded requests don't
    // carry over.
    test::LoopbackApi api;
};

TEST_F(AccountVisitTest, SignsInShowsTheProfileSavesTheNewNameAndSignsOut) {
    auto run = Play(std::string(MUSEUM_PACKAGE_DIR) + "/visits/account.visit");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string hub = "Systems/LevelLoader/MainUI/Hub/";
    // The typed password is echoed as one star per character, thirteen here.
    EXPECT_TRUE(InOrder(
        run.output,
        {"typed \"" + std::string(PASSWORD.size(), '*') + "\" into " + hub + "LoginMenu/LoginPanel/Password",
         "ProfilePanel/Content/Content/Item101 shown", "text=\"Ann Lee\"", "text=\"12\"",
         "text=\"Shooting range\"", "EditProfilePanel shown", "text=\"Ann\"", "typed \"Lee-Ode\"",
         "> tap " + hub + "ProfilePanel/SignOutButton", "LoginMenu/LoginPanel shown",
         "- SignInLabel layer=UI\n"}))
        << run.output;
    EXPECT_EQ(run.output.find(PASSWORD), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(TOKEN), std::string::npos) << run.output;

    auto login = RequestsTo("POST", "/api/login");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].body, R"({"email":"ann@example.org","password":")" + PASSWORD + "\"}");
    auto update = RequestsTo("PUT", "/api/user");
    ASSERT_EQ(update.size(), 1u);
    // The name is put together from the kept first name Ann and the typed Lee-Ode.
    EXPECT_EQ(update[0].body, R"({"email":"ann@example.org","name":"Ann Lee-Ode","old_password":""})");
    EXPECT_EQ(update[0].Header("Authorization"), "Bearer " + TOKEN);
    // The record after the sign-in and after the update, and a reload at each showing of the profile.
    EXPECT_EQ(RequestsTo("GET", "/api/user").size(), 4u);
}

// The same picture is picked twice: with the registration form shown it is taken, with the profile
// shown it is refused.
TEST_F(AccountVisitTest, APickedPictureGoesWithTheRegistrationAndNeedsAShownForm) {
    api.Answer("POST", "/api/register", {.status = 200, .body = R"({"token":")" + TOKEN + R"("})"});
    const std::filesystem::path folder = std::filesystem::current_path() / "account-visit";
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / "portrait.png";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // player reads it; binary mode keeps the picture's bytes unchanged.
    std::ofstream(picture, std::ios::binary) << testsupport::PngFile(4, 3);
    const std::string menu = "Systems/LevelLoader/MainUI/Hub/LoginMenu/";
    const std::filesystem::path visit = folder / "register.visit";
    std::ofstream(visit) << "invoke Systems/LevelLoader LoadScene HallOfFame\n"
                            "wait until Systems/LevelLoader/MainUI/MenuBar shown\n"
                            "tap Systems/LevelLoader/MainUI/MenuBar/AccountButton\n"
                            "tap "
                         << menu << "LoginPanel/RegisterButton\n"
                         << "wait until " << menu << "RegisterPanel shown\n"
                         << "pick-picture " << picture.string() << "\n"
                         << "type " << menu << "RegisterPanel/FirstName Ben\n"
                         << "tap " << menu << "RegisterPanel/RegisterButton\n"
                         << "wait until Systems/LevelLoader/MainUI/Hub/ProfilePanel shown\n"
                         << "pick-picture " << picture.string() << "\n";
    auto run = Play(visit.string());
    // The refused last pick ends the run with 1, while the registration before it has already
    // reached the server.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(InOrder(run.output, {"  picked " + picture.string() + "\n", "ProfilePanel shown",
                                     "  failed: no form takes a picture now\n"}))
        << run.output;

    auto registration = RequestsTo("POST", "/api/register");
    ASSERT_EQ(registration.size(), 1u);
    const std::string png = testsupport::PngFile(4, 3);
    const std::string dataUrl =
        "data:image/png;base64," +
        host::base64::Encode({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
    // With no last name typed, the joining space stays and gives "Ben "; the untouched fields are
    // sent as empty strings.
    EXPECT_EQ(
        registration[0].body,
        R"({"email":"","name":"Ben ","password":"","password_confirmation":"","photo":")" + dataUrl + "\"}");
    // The prefix up to and including the comma is 22 characters long, so the search is for the
    // encoded picture alone.
    EXPECT_EQ(run.output.find(dataUrl.substr(22)), std::string::npos) << run.output;
}

}  // namespace
