#pragma once
// The host's log: three levels, fixed English texts, one sink at a time.
// The default sink writes "info: TEXT", "warning: TEXT" or "error: TEXT" to standard error.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

namespace log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Installs a sink; null restores standard error. Returns the previous sink.
std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);

// "info", "warning" or "error".
std::string_view LevelName(LogLevel level);
}  // namespace log

// Keeps every line as "level: text" while it is installed; tests assert exact lines with it.
class CapturingLog : public LogSink, public std::enable_shared_from_this<CapturingLog> {
public:
    static std::shared_ptr<CapturingLog> Install();
    ~CapturingLog() override = default;
    void Write(LogLevel level, std::string_view text) override;

    const std::vector<std::string>& Lines() const { return lines; }
    std::vector<std::string> LinesAt(LogLevel level) const;
    bool Contains(std::string_view line) const;
    size_t Count(std::string_view line) const;
    void Clear() {
        lines.clear();
        levels.clear();
    }

private:
    std::vector<std::string> lines;
    std::vector<LogLevel> levels;
};

}  // namespace host
