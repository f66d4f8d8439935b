#pragma once
// Runs the museum player as a visitor starts it and collects what it prints. No shell is
// involved: arguments and environment reach the player as given, and nothing of the environment
// shows on a command line.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace scenarios {

struct PlayerRun {
    int exitCode = -1;
    std::string output;  // standard output and the log on standard error, interleaved
    // The "name count" lines of the catalogue lists.
    std::map<std::string, size_t> Counts() const {
        std::map<std::string, size_t> counts;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name;
            size_t count = 0;
            if (words >> name >> count && words.eof()) counts[name] = count;
        }
        return counts;
    }
};

namespace detail {

// Starts the player with `stdinPath` as its standard input; `whileRunning` gets the time after the
// start and before the output is read. A player still running after `limitSeconds` is ended by
// a signal, and its exit code reads -1.
template <class WhileRunning>
PlayerRun Run(const std::vector<std::string>& arguments, std::map<std::string, std::string> environment,
              const std::string& stdinPath, unsigned limitSeconds, WhileRunning whileRunning) {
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
    std::string inputPath = stdinPath;

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        int in = open(inputPath.c_str(), O_RDONLY | O_NOCTTY);
        if (in >= 0) dup2(in, STDIN_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        alarm(limitSeconds);  // a player that hangs is ended by the signal
        execve(player.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    whileRunning();
    PlayerRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace detail

// Whether `text` holds these pieces in this order.
inline bool InOrder(const std::string& text, const std::vector<std::string>& pieces) {
    size_t at = 0;
    for (const auto& piece : pieces) {
        at = text.find(piece, at);
        if (at == std::string::npos) return false;
        at += piece.size();
    }
    return true;
}

// Standard input comes from `input`: with nothing to play the player runs until its input ends.
// The test's own settings folder is used; MUSEUM_PASSWORD is passed only when given.
inline PlayerRun RunPlayer(const std::vector<std::string>& arguments,
                           std::map<std::string, std::string> environment = {},
                           const std::string& input = "/dev/null", unsigned limitSeconds = 60) {
    return detail::Run(arguments, std::move(environment), input, limitSeconds, [] {});
}

// The player with a terminal as its standard input, on which `typed` is typed at once; its
// output still goes to a pipe.
inline PlayerRun RunPlayerAtTerminal(const std::vector<std::string>& arguments, const std::string& typed,
                                     unsigned limitSeconds = 60) {
    int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return {};
    std::string side = ptsname(terminal);
    PlayerRun run = detail::Run(arguments, {}, side, limitSeconds, [&] {
        ssize_t written = write(terminal, typed.data(), typed.size());
        (void)written;
    });
    close(terminal);
    return run;
}

}  // namespace scenarios
