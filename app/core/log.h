#pragma once

// The log statements of the whole program. Each asks the facade for a logger first, so nothing
// happens (and nothing is formatted) before logging is set up. Messages start with
// "[Class::method]" and use "{}" placeholders; QString and QByteArray arguments format as UTF-8.
//   LOG_INFO("[Controller::poll] link state {} -> {}", oldState, newState);

#include <QByteArray>
#include <QString>

#include <fmt/format.h>

#include "app/core/logmanager.h"

template <>
struct fmt::formatter<QString> : fmt::formatter<fmt::string_view> {
    template <typename FormatContext>
    auto format(const QString& text, FormatContext& ctx) const {
        const QByteArray utf8 = text.toUtf8();
        return fmt::formatter<fmt::string_view>::format(fmt::string_view(utf8.constData(), utf8.size()), ctx);
    }
};

template <>
struct fmt::formatter<QByteArray> : fmt::formatter<fmt::string_view> {
    template <typename FormatContext>
    auto format(const QByteArray& bytes, FormatContext& ctx) const {
        return fmt::formatter<fmt::string_view>::format(fmt::string_view(bytes.constData(), bytes.size()),
                                                        ctx);
    }
};

#define TOLVANE_LOG_AT(method, ...)                                \
    do {                                                           \
        LogManager* const tolvaneLog_ = LogManager::getInstance(); \
        if (tolvaneLog_->hasLogger()) {                            \
            tolvaneLog_->logger()->method(__VA_ARGS__);            \
        }                                                          \
    } while (0)

#define LOG_TRACE(...) TOLVANE_LOG_AT(trace, __VA_ARGS__)
#define LOG_DEBUG(...) TOLVANE_LOG_AT(debug, __VA_ARGS__)
#define LOG_INFO(...) TOLVANE_LOG_AT(info, __VA_ARGS__)
#define LOG_WARN(...) TOLVANE_LOG_AT(warn, __VA_ARGS__)
#define LOG_ERROR(...) TOLVANE_LOG_AT(error, __VA_ARGS__)
#define LOG_CRITICAL(...) TOLVANE_LOG_AT(critical, __VA_ARGS__)
