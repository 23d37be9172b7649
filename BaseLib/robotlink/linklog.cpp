/*
 * Routes each message to the sink the host has set, or to stderr while there is none. The sink is
 * kept behind a shared pointer, so a write that has copied the pointer can finish its call even if
 * setSink replaces the sink meanwhile.
 */
#include "robotlink/linklog.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace MurakRobot {

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const LinkLog::Sink>& currentSink() {
    static std::shared_ptr<const LinkLog::Sink> sink;
    return sink;
}

const char* levelName(int level) {
    static const char* const names[] = {"trace", "debug", "info", "warn", "error", "critical"};
    return level >= 0 && level <= 5 ? names[level] : "log";
}

}  // namespace

void LinkLog::setSink(Sink sink) {
    // An empty sink becomes a null pointer, which is what write tests for.
    auto next = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(next);
}

void LinkLog::write(int level, const std::string& message) {
    std::shared_ptr<const Sink> sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = currentSink();
    }
    // The sink runs outside the lock so that it may log or replace itself.
    if (sink) {
        (*sink)(level, message);
    } else {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
    }
}

}  // namespace MurakRobot
