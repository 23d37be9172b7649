#pragma once

#include <functional>
#include <string>

namespace MurakRobot {

// Where the link library's own messages go. The library links no logging framework; the
// program that hosts it routes them into its logger with setSink. Until then they go to stderr.
class LinkLog {
public:
    // Levels as the program's logger numbers them.
    enum Level { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Critical = 5 };
    using Sink = std::function<void(int level, const std::string& message)>;

    // An empty sink restores the stderr default.
    static void setSink(Sink sink);
    static void write(int level, const std::string& message);
};

}  // namespace MurakRobot
