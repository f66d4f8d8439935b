// The player signs a visitor in at start-up against a loopback API, the password coming from its
// environment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoopbackApi.h"

namespace {

struct PlayerRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error
};

// Runs the player with extra environment variables. No shell is involved, so nothing given here
// appears on a command line.
PlayerRun RunPlayer(const std::vector<std::string>& arguments,
                    std::map<std::string, std::string> environment) {
    environment["MUSEUM_SETTINGS_DIR"] = (std::filesystem::current_path() / "settings").string();
    // Built before the fork: the child of a process with threads may only exec.
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        std::string variable = *entry;
        std::string name = variable.substr(0, variable.find('='));
        if (name != "MUSEUM_PASSWORD" && !environment.contains(name)) variables.push_back(variable);
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string player = MUSEUM_PLAYER;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{player.data()};
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        // With nothing to play the player runs until its input ends: give it none.
        int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        alarm(60);  // a player that hangs is ended by the signal
        execve(player.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    PlayerRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class PlayerSignInTest : public ::testing::Test {
protected:
    PlayerSignInTest() {
        api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-ann-7f3"})"});
        api.Answer("GET", "/api/user",
                   {.status = 200, .body = R"({"user":{"email":"ann@example.org","name":"Ann Lee"}})"});
        api.Start();
    }

    std::vector<std::string> Arguments() const {
        return {"--data-source", "file", "--server", api.BaseUrl(), "--sign-in", "ann@example.org"};
    }

    test::LoopbackApi api;
};

TEST_F(PlayerSignInTest, SignsInAndPrintsTheVisitorsName) {
    auto run = RunPlayer(Arguments(), {{"MUSEUM_PASSWORD", "pw-3x4mple"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\nsigned in as Ann Lee\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("pw-3x4mple"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("tok-ann-7f3"), std::string::npos) << run.output;

    auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"email":"ann@example.org","password":"pw-3x4mple"})");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer tok-ann-7f3");
}

TEST_F(PlayerSignInTest, ReportsARefusedSignInOnOneLine) {
    api.Answer("POST", "/api/login",
               {.status = 401, .body = R"({"message":"Wrong password","errors":{"password":["Check it"]}})"});
    auto run = RunPlayer(Arguments(), {{"MUSEUM_PASSWORD", "nope"}});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("\nsign-in failed: Wrong password; Check it\n"), std::string::npos)
        << run.output;
}

TEST_F(PlayerSignInTest, WithoutThePasswordVariableItIsAUsageError) {
    auto run = RunPlayer(Arguments(), {});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("MUSEUM_PASSWORD"), std::string::npos) << run.output;
    EXPECT_EQ(api.RequestCount(), 0u);
}

}  // namespace
