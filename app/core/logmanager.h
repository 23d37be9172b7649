#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <spdlog/logger.h>

// The process-wide logging facade: owns the one current logger (console first, then the file
// logger the configuration asks for). Log through the macros of app/core/log.h.
class LogManager {
public:
    enum Kind { KindNone = 0, KindConsole = 1, KindRotating = 2, KindDaily = 3 };

    static constexpr const char* kPattern = "[%Y-%m-%d-%H:%M:%S:%e][TID:%t][%-5l]:%v";

    static LogManager* getInstance();

    // Console logger, flushing on errors; every logger is flushed each flushSeconds.
    int init(std::int64_t flushSeconds);

    bool hasLogger() const { return logger_ != nullptr; }
    const std::shared_ptr<spdlog::logger>& logger() const { return logger_; }

    int createConsoleLogger();
    int createRotatingLogger(const std::string& path, std::uint32_t maxSize, std::size_t maxFiles);
    int createDailyLogger(const std::string& path, int hour, int minute);

    int setLevel(int level);
    void setPattern(const std::string& pattern);

    static std::string normalizePath(const std::string& path);
    static int checkLogFile(const std::string& path, bool append);

    int kind() const { return kind_; }
    std::uint32_t maxSize() const { return maxSize_; }
    std::uint16_t maxFiles() const { return maxFiles_; }
    std::uint16_t rotationHour() const { return hour_; }
    std::uint16_t rotationMinute() const { return minute_; }

private:
    LogManager() = default;
    void makeCurrent(std::shared_ptr<spdlog::logger> logger, Kind kind);

    int kind_ = KindNone;
    std::uint32_t maxSize_ = 0;
    std::uint16_t maxFiles_ = 0;
    std::uint16_t hour_ = 0;
    std::uint16_t minute_ = 0;
    std::shared_ptr<spdlog::logger> logger_;
};
