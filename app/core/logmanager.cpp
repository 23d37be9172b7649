/*
 * Builds spdlog loggers and keeps one of them as the current logger. Each create method checks its
 * input, makes or finds a named logger and hands it to makeCurrent, so a failure on the way leaves
 * the previous logger_ in place. init comes first: it makes the console logger and starts the
 * periodic flush, which reaches the loggers registered with the library, including file loggers
 * created later.
 */
#include "app/core/logmanager.h"

#include <chrono>
#include <cstdio>

#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/core/crashreporter.h"
#include "robotlink/resultcode.h"

namespace {
const char* const kConsoleName = "console";
const char* const kThreadStackName = "thread-stack";

// Logs nothing; its flush gives the flushing thread the crash handler's signal stack. The
// logging library's own flush thread runs nothing of ours but flushes, so it is equipped there.
class ThreadStackSink : public spdlog::sinks::sink {
public:
    void log(const spdlog::details::log_msg&) override {}
    void flush() override { CrashReporter::prepareThread(); }
    void set_pattern(const std::string&) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}
};
const char* const kRotatingName = "rotating";
const char* const kDailyName = "Rb_daily";
}  // namespace

LogManager* LogManager::getInstance() {
    // Made once, thread-safely, and never destroyed: threads may still log while the process ends.
    static LogManager* const instance = new LogManager();
    return instance;
}

int LogManager::init(std::int64_t flushSeconds) {
    const int rc = createConsoleLogger();
    if (rc != ResultCode::Success) {
        return rc;
    }
    // Set on the console logger alone; a file logger that replaces it does not inherit this.
    logger_->flush_on(spdlog::level::err);
    if (flushSeconds > 0) {
        // The periodic flush visits registered loggers on the library's own thread, so registering
        // this one is what gets ThreadStackSink::flush called there. It is registered before
        // flush_every so that the first round already includes it.
        if (!spdlog::get(kThreadStackName)) {
            try {
                spdlog::register_logger(
                    std::make_shared<spdlog::logger>(kThreadStackName, std::make_shared<ThreadStackSink>()));
            } catch (const spdlog::spdlog_ex&) {
                // Registered meanwhile: the flush thread is equipped all the same.
            }
        }
        spdlog::flush_every(std::chrono::seconds(flushSeconds));
    }
    return ResultCode::Success;
}

// logger must not be null. The pattern is set before the logger is stored, so its first message
// through the facade has the right format.
void LogManager::makeCurrent(std::shared_ptr<spdlog::logger> logger, Kind kind) {
    logger->set_pattern(kPattern, spdlog::pattern_time_type::local);
    logger_ = std::move(logger);
    kind_ = kind;
}

int LogManager::createConsoleLogger() {
    // A console logger made by an earlier initialisation is reused; the library refuses a second
    // logger under the same name.
    std::shared_ptr<spdlog::logger> console = spdlog::get(kConsoleName);
    if (!console) {
        try {
            console = spdlog::stdout_color_mt(kConsoleName);
        } catch (const spdlog::spdlog_ex&) {
            // Another thread may have registered the name since the lookup above; take that
            // logger.
            console = spdlog::get(kConsoleName);
        }
    }
    if (!console) {
        return ResultCode::Failed;
    }
    makeCurrent(std::move(console), KindConsole);
    return ResultCode::Success;
}

int LogManager::createRotatingLogger(const std::string& path, std::uint32_t maxSize, std::size_t maxFiles) {
    // Cut to 16 bits before the zero test, so 65536 becomes 0 and is refused.
    const auto files = static_cast<std::uint16_t>(maxFiles & 0xFFFFu);
    if (maxSize == 0 || files == 0) {
        return ResultCode::LogRotatingBadLimits;
    }
    // Probed before the drop below, so an unusable path leaves the earlier logger registered.
    const int rc = checkLogFile(path, true);
    if (rc != ResultCode::Success) {
        return rc;
    }
    std::shared_ptr<spdlog::logger> rotating;
    try {
        // A new set-up replaces a logger left by an earlier one of the same name.
        spdlog::drop(kRotatingName);
        rotating = spdlog::rotating_logger_mt(kRotatingName, normalizePath(path), maxSize, files, false);
    } catch (const spdlog::spdlog_ex&) {
        return ResultCode::LogFileOpenFailed;
    }
    makeCurrent(std::move(rotating), KindRotating);
    // Recorded only after success, so a failed attempt does not change the reported limits.
    maxSize_ = maxSize;
    maxFiles_ = files;
    return ResultCode::Success;
}

int LogManager::createDailyLogger(const std::string& path, int hour, int minute) {
    const int rc = checkLogFile(path, true);
    if (rc != ResultCode::Success) {
        return rc;
    }
    // Wraps values past the end of the range instead of refusing them: hour 25 becomes 1, minute
    // 75 becomes 15.
    const auto h = static_cast<std::uint16_t>(static_cast<unsigned>(hour) % 24u);
    const auto m = static_cast<std::uint16_t>(static_cast<unsigned>(minute) % 60u);
    std::shared_ptr<spdlog::logger> daily;
    try {
        spdlog::drop(kDailyName);
        daily = spdlog::daily_logger_mt(kDailyName, normalizePath(path), h, m, false);
    } catch (const spdlog::spdlog_ex&) {
        return ResultCode::LogFileOpenFailed;
    }
    makeCurrent(std::move(daily), KindDaily);
    hour_ = h;
    minute_ = m;
    return ResultCode::Success;
}

// A level outside trace to off, such as 7, switches logging off. Without a logger nothing is set,
// yet the result is still Success.
int LogManager::setLevel(int level) {
    if (logger_) {
        int bounded = level;
        if (bounded < spdlog::level::trace || bounded > spdlog::level::off) {
            bounded = spdlog::level::off;
        }
        logger_->set_level(static_cast<spdlog::level::level_enum>(bounded));
    }
    return ResultCode::Success;
}

void LogManager::setPattern(const std::string& pattern) {
    if (logger_) {
        logger_->set_pattern(pattern, spdlog::pattern_time_type::local);
    }
}

std::string LogManager::normalizePath(const std::string& path) {
#ifdef _WIN32
    std::string native = path;
    for (char& c : native) {
        if (c == '/') {
            c = '\\';
        }
    }
    return native;
#else
    return path;
#endif
}

// Tests the path by opening it, which creates a missing file but not its folder. With append the
// existing content stays; without it the file is emptied. For a daily logger the probe leaves a
// file under the plain name, because the library adds the date to its own.
int LogManager::checkLogFile(const std::string& path, bool append) {
    if (path.empty()) {
        return ResultCode::LogPathEmpty;
    }
    std::FILE* file = std::fopen(normalizePath(path).c_str(), append ? "ab+" : "wb+");
    if (file == nullptr) {
        return ResultCode::LogFileOpenFailed;
    }
    std::fclose(file);
    return ResultCode::Success;
}
