#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/faultswitches.h"

namespace sim {

// How a controller stand-in is started. The library's defaults suit tests (loopback, a free
// port); the program's command line starts from port 502.
struct SimOptions {
    static constexpr int kProgramPort = 502;

    std::string bindAddress = "127.0.0.1";
    int port = 0;  // 0: the system picks a free port (ask ControllerSim::port)
    uint16_t robotType = 6;
    bool quiet = false;         // no log lines on stderr
    bool autoReply = false;     // answer every command in the reply mailbox
    bool control = false;       // the program reads control lines on its standard input
    bool unpowered = false;     // start "not powered": coil 0 of area 13 reads 0
    std::vector<Fault> faults;  // switched on from the start
    long refuseAfterCutMs = 0;  // connections refused this long after a fault cut one
    std::string programImage;   // file of a variable image to serve from register 22000
    std::string keepProgram;    // file the program area is loaded from at start and saved to at exit
    // Milliseconds until a download's request is answered; nullopt: never.
    std::optional<long> answerDelayMs{0};

    enum class Parse { Run, Help, Error };
    // Reads the program's command line; message holds the help text or the error.
    static Parse parse(int argc, const char* const* argv, SimOptions& options, std::string& message);
    static std::string usage();
};

}  // namespace sim
