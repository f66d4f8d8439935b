/*
 * Sends log entries to one replaceable, process-wide sink, or to standard error while none is set.
 * Info, Warning and Error all go through Write, which picks the target at each call. CapturingLog
 * is a sink that keeps entries in memory, so that they can be searched and counted.
 */
#include "host/core/Log.h"

#include <algorithm>
#include <iostream>

#include "host/formats/Text.h"

namespace host {
namespace {
std::shared_ptr<LogSink>& CurrentSink() {
    static std::shared_ptr<LogSink> sink;
    return sink;
}
}  // namespace

namespace log {
std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Write(LogLevel level, std::string_view text) {
    if (auto& sink = CurrentSink()) {
        // The sink gets the raw text, line breaks included; escaping applies to standard error
        // alone.
        sink->Write(level, text);
        return;
    }
    // Texts from content ride along in log lines: escaped, so one entry is one line.
    std::cerr << LevelName(level) << ": " << text::Escaped(text) << '\n';
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink) {
    // Hands back the old sink so a caller can restore it later; setting null returns to standard
    // error.
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}
}  // namespace log

std::shared_ptr<CapturingLog> CapturingLog::Install() {
    auto sink = std::make_shared<CapturingLog>();
    log::SetSink(sink);
    return sink;
}

void CapturingLog::Write(LogLevel level, std::string_view text) {
    // `lines` and `levels` grow together, so one index fits both; LinesAt relies on that.
    lines.push_back(std::string(log::LevelName(level)) + ": " + std::string(text));
    levels.push_back(level);
}

std::vector<std::string> CapturingLog::LinesAt(LogLevel level) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (levels[i] == level) out.push_back(lines[i]);
    return out;
}

bool CapturingLog::Contains(std::string_view line) const {
    return Count(line) > 0;
}

size_t CapturingLog::Count(std::string_view line) const {
    // Matches whole lines with their level prefix: "error: x" counts, "x" alone does not.
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace host
