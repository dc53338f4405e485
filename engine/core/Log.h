#pragma once
// The engine log and the development log.
//
// The engine log is where file errors, start-up lines and platform messages go. Every line is
// passed to the attached sinks in order; with no sink attached lines go to stderr. Tests attach a
// LogCapture to read what was written.
//
// The development log is silent: nothing is written unless a test attaches a sink to it.
// Both are safe to call before any Engine exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Returns an id for DetachSink. While at least one sink is attached nothing goes to stderr.
    static int AttachSink(Sink sink);
    static void DetachSink(int id);

    /// The development log: discards everything unless a sink is attached.
    static void Dev(std::string_view text);
    static int AttachDevSink(Sink sink);
    static void DetachDevSink(int id);
};

/// Collects engine-log lines (and optionally development-log lines) for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(bool alsoDevLog = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    const std::vector<LogLine>& devLines() const { return devLines_; }
    bool Contains(std::string_view fragment) const;
    bool ContainsDev(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

private:
    std::vector<LogLine> lines_;
    std::vector<LogLine> devLines_;
    int sinkId_ = -1;
    int devSinkId_ = -1;
};

}  // namespace engine
