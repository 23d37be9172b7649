#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "app/core/logmanager.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "tests/support/qtwait.h"

class MyApplication;

// The application object of the test executable.
MyApplication* testApp();

// The pendant's own link object; null before the robot is made.
inline MurakRobot::IGeneralEthernet* pendantLink() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->link() : nullptr;
}

// Waits for a condition with the event loop running, to the tests' one deadline.
using testsupport::waitFor;

// Captures the log lines (the message only) written while it lives, from any thread, in place of
// the logger's sinks.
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

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::string text() {
            std::lock_guard<std::mutex> lock(mutex_);
            return text_;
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
