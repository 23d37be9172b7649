#pragma once

// The log lines written while a capture lives, from any thread and at every level, in place of
// the logger's sinks (the message only, a line each); the sinks come back when it goes. Needs the
// program's log manager (app/core) and spdlog.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "app/core/logmanager.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) {
        LogManager* logs = LogManager::getInstance();
        if (!logs->hasLogger()) {
            logs->init(0);
        }
        logs->setLevel(0);
        saved_ = logs->logger()->sinks();
        sink_->set_pattern("%v");
        logs->logger()->sinks() = {sink_};
    }
    ~LogCapture() { LogManager::getInstance()->logger()->sinks() = saved_; }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return sink_->text(); }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
    // Forgets what was captured so far.
    void clear() { sink_->clear(); }

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::string text() {
            std::lock_guard<std::mutex> lock(mutex_);
            return text_;
        }
        void clear() {
            std::lock_guard<std::mutex> lock(mutex_);
            text_.clear();
        }

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override {
            spdlog::memory_buf_t formatted;
            formatter_->format(msg, formatted);
            text_.append(formatted.data(), formatted.size());
        }
        void flush_() override {}

    private:
        std::string text_;
    };

    std::shared_ptr<Sink> sink_;
    std::vector<spdlog::sink_ptr> saved_;
};

}  // namespace testsupport
