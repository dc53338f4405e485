/*
 * Routes log lines to attached sinks through two separate lists, one for the engine log and one
 * for the development log. Write builds a LogLine and hands it to the engine list, falling back to
 * stderr when no sink took it, while Dev drops such a line. LogCapture attaches itself to these
 * lists on construction, gathers lines until its destructor detaches it, and answers searches over
 * what it gathered.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct SinkList {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;

    int Attach(Log::Sink sink) {
        std::lock_guard lock(mutex);
        sinks.emplace_back(nextId, std::move(sink));
        // Ids count up from 1 and detaching does not lower the counter, so an old id does not
        // remove a newer sink.
        return nextId++;
    }
    void Detach(int id) {
        std::lock_guard lock(mutex);
        std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
    }
    // Returns false when no sink is attached.
    bool Deliver(const LogLine& line) {
        // Sinks are called from a copy with the lock released, because a sink that logs, attaches
        // or detaches would otherwise lock the same non-recursive mutex again.
        std::vector<Log::Sink> copy;
        {
            std::lock_guard lock(mutex);
            for (const auto& [id, sink] : sinks) copy.push_back(sink);
        }
        for (const auto& sink : copy) sink(line);
        return !copy.empty();
    }
};

SinkList& EngineSinks() {
    static SinkList list;
    return list;
}
SinkList& DevSinks() {
    static SinkList list;
    return list;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    const LogLine line{level, std::string(text)};
    if (!EngineSinks().Deliver(line)) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    }
}

int Log::AttachSink(Sink sink) { return EngineSinks().Attach(std::move(sink)); }
void Log::DetachSink(int id) { EngineSinks().Detach(id); }

void Log::Dev(std::string_view text) { DevSinks().Deliver(LogLine{LogLevel::Info, std::string(text)}); }
int Log::AttachDevSink(Sink sink) { return DevSinks().Attach(std::move(sink)); }
void Log::DetachDevSink(int id) { DevSinks().Detach(id); }

LogCapture::LogCapture(bool alsoDevLog) {
    sinkId_ = Log::AttachSink([this](const LogLine& line) { lines_.push_back(line); });
    if (alsoDevLog) devSinkId_ = Log::AttachDevSink([this](const LogLine& line) { devLines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::DetachSink(sinkId_);
    // The id stays -1 when no development sink was attached; real ids start at 1.
    if (devSinkId_ >= 0) Log::DetachDevSink(devSinkId_);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::ContainsDev(std::string_view fragment) const {
    for (const auto& line : devLines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    // Counts matching lines, not occurrences: a line "ab ab" searched for "ab" adds 1. An empty
    // fragment matches each line.
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

void LogCapture::Clear() {
    lines_.clear();
    devLines_.clear();
}

}  // namespace engine
