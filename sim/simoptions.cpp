/*
 * Turns the command line into a SimOptions and supplies the help text. The parser walks the
 * arguments once from left to right, checks each value before storing it, and stops at the first
 * error or request for help, with the text to print in message. No file is opened and no socket is
 * bound here; paths and addresses are only handed on. An option added to the parser needs its own
 * lines in the help text, as the two are written separately.
 */
#include "sim/simoptions.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstdlib>

namespace sim {

namespace {
// An option's decimal value within [low, high].
bool optionNumber(const std::string& text, long low, long high, long& value) {
    // strtol reads an empty text as 0 with end at the terminator, which would pass the test below
    // as a valid number.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be used up: "15x" stops at the x and is refused. On a refusal value may
    // already hold something, so callers use it only after a true result.
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}
}  // namespace

// The fault names are built from the Fault values, so they follow the enumeration. The defaults
// and ranges quoted in the text are plain words and have to be changed by hand together with
// SimOptions and parse.
std::string SimOptions::usage() {
    std::string faults;
    for (int i = 0; i < kFaultCount; ++i) {
        // Four names go on a line: faults 0, 4, 8 and so on start a new one, indented to the
        // column of the descriptions.
        faults +=
            std::string(i % 4 == 0 ? "\n                        " : " ") + faultName(static_cast<Fault>(i));
    }
    return "Usage: controller-sim [options]\n"
           "A stand-in for the robot controller: a Modbus TCP server with the controller's\n"
           "registers, for the pendant, SDK programs and tests.\n"
           "\n"
           "Options:\n"
           "  --port N            TCP port to listen on (default 502; ports below 1024 need root\n"
           "                      or CAP_NET_BIND_SERVICE, so use e.g. --port 1502 otherwise;\n"
           "                      0 lets the system pick one and prints it)\n"
           "  --bind ADDRESS      IPv4 address to listen on (default 127.0.0.1; 0.0.0.0 for all)\n"
           "  --robot-type N      robot type code shown in robType (default 6, six-axis;\n"
           "                      1 delta, 2 SCARA, 4 four-axis palletizing, 5 stamping,\n"
           "                      10 hybrid palletizing, 13 paralleling SCARA,\n"
           "                      14 collaborative six-axis, 15 collaborative three-axis)\n"
           "  --unpowered         start as a controller that is not powered on: coil 0 of area 13\n"
           "                      reads 0 and the pendant shows \"not powered\" (the control line\n"
           "                      \"power on\" powers it)\n"
           "  --reply             answer every command in the reply mailbox\n"
           "  --fault NAME        start with a fault switched on (may be repeated):" +
           faults +
           "\n"
           "                      (cut-at-packet and cut-at-ready-word close the connection at\n"
           "                      a command packet or a ready word written to the mailbox instead\n"
           "                      of carrying it out; refuse-connections closes every new one)\n"
           "  --refuse-after-cut MS  refuse new connections for MS milliseconds after a fault cut\n"
           "                      one (drop-connection, cut-at-packet, cut-at-ready-word; default 0)\n"
           "  --control           read control lines on standard input while running, one per\n"
           "                      line, each answered on standard output, e.g.\n"
           "                        fault delay-reply on     fault exception-reply 3\n"
           "                        fault drop-connection off    reply-delay 800    faults\n"
           "                        fault cut-at-ready-word at 2    refuse-after-cut 1000\n"
           "                        power off    power on    power\n"
           "                      (\"help\" lists them all)\n"
           "  --program-image FILE  serve the bytes of FILE as the variable image from register\n"
           "                      22000 of area 136, its length as the size word at 21998\n"
           "  --keep-program FILE load the program area (registers 21982 to 199999 of area 136:\n"
           "                      digests, variable image, code blocks) from FILE at start when it\n"
           "                      exists, and save it there at exit, so a restarted stand-in still\n"
           "                      holds the last download\n"
           "  --answer-delay MS|never  answer a download's request (bit 0 of plcRunStop) after MS\n"
           "                      milliseconds, or never (default 0: at once)\n"
           "  --quiet             no log lines\n"
           "  --help              this text\n"
           "\n"
           "What it serves (the area is the top byte of the 32-bit address, codes 30 to 33):\n"
           "  area 128  command mailbox at register 0 (a packet is taken when its word reads 2,\n"
           "            applied, and the word set to 4), reply mailbox at register 2000, status\n"
           "            block at 3000 and parameter block at 3278 with their change counters,\n"
           "            the message block at 5000 (state 2 while a message waits; text from 5006)\n"
           "  area 13   coil 0: 1 while the controller is powered and runs, from the start and\n"
           "            whatever a program does (0 with --unpowered or after \"power off\")\n"
           "  area 136  keep-alive word at register 20997; the program area: the variable image\n"
           "            from 22000 (its size at 21998) whose DI and DO records are the X and Y\n"
           "            signal tables (X0 to X7, X10 to X15, Y0 to Y7, Y10 to Y17, numbered in\n"
           "            octal), code blocks from 100000\n"
           "  any other area is answered with exception 2 (illegal data address).\n"
           "The robot: every variable a parameter row of the robot type shows starts at the row's\n"
           "default (or its minimum) within the rows' limits; enableType switches the servo\n"
           "(enableStatus), a jog moves the current angles (coord 5) or positions while pressFlag\n"
           "is held and the servo is on (the external axes for mechanicalUnit 1); robCurrentPos\n"
           "shows the joint angles in the joint frame (coord 5, robCurrentPosType 1), else the\n"
           "Cartesian pose (robCurrentPosType 0); a 72-byte move-target record written at\n"
           "rbPointAddr (20000 of area 136, rbPointDataType 1) is kept and the robot moves to it\n"
           "with the servo on; a jog or a move stops once the keep-alive word (register 20997 of\n"
           "area 136) has not been written for 1 s; softStart is logged and cleared, clearError\n"
           "clears the error codes, startStop runs and stops the program (with runMode 0, single\n"
           "step, a start moves thread 0's prgRow on by one row, raises updateRowFlag and stops\n"
           "again; runMode starts as 1, cycle; while not powered a start is refused and taken\n"
           "back, and power going off stops the program and any motion and drops the servo),\n"
           "and a download's request (bit 0 of plcRunStop) is answered in bit 1 (see\n"
           "--answer-delay).\n"
           "Each command taken and what it applied is logged on stderr, one line each.\n"
           "Stop with Ctrl+C.\n";
}

// Changes only the options named on the command line, plus the port, and leaves the rest as the
// caller passed them. After Error or Help, options may hold what came before the stopping
// argument, so only Run means it is complete. When an option is repeated its last value wins,
// except for --fault, which collects.
SimOptions::Parse SimOptions::parse(int argc, const char* const* argv, SimOptions& options,
                                    std::string& message) {
    // Set before the loop so that --port can still replace it; without the option the program
    // listens on 502 and not on the free port that is the default of the struct.
    options.port = kProgramPort;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. Whatever follows is taken, even a text starting with dashes: "--port
        // --quiet" tries "--quiet" as the port and fails there.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                message = "controller-sim: " + arg + " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        long number = 0;
        // Help ends the parsing at once, so mistakes after it go unnoticed, while one before it is
        // reported instead.
        if (arg == "--help" || arg == "-h") {
            message = usage();
            return Parse::Help;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--control") {
            options.control = true;
        } else if (arg == "--unpowered") {
            options.unpowered = true;
        } else if (arg == "--reply") {
            options.autoReply = true;
        } else if (arg == "--port") {
            if (!value(text)) {
                return Parse::Error;
            }
            // 0 is allowed on purpose and makes the system choose a port.
            if (!optionNumber(text, 0, 65535, number)) {
                message = "controller-sim: --port takes a number from 0 to 65535, not \"" + text + "\"\n";
                return Parse::Error;
            }
            options.port = static_cast<int>(number);
        } else if (arg == "--bind") {
            if (!value(text)) {
                return Parse::Error;
            }
            in_addr address{};
            // inet_pton returns 1 only for a numeric IPv4 address, so host names such as localhost
            // are refused. The parsed address serves as a check alone; the text is what is kept.
            if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
                message =
                    "controller-sim: --bind takes an IPv4 address such as 127.0.0.1, not \"" + text + "\"\n";
                return Parse::Error;
            }
            options.bindAddress = text;
        } else if (arg == "--robot-type") {
            if (!value(text)) {
                return Parse::Error;
            }
            if (!optionNumber(text, 0, 65535, number)) {
                message =
                    "controller-sim: --robot-type takes a number from 0 to 65535, not \"" + text + "\"\n";
                return Parse::Error;
            }
            // The range check above makes the value fit into 16 bits, so the cast loses nothing.
            options.robotType = static_cast<uint16_t>(number);
        } else if (arg == "--program-image") {
            // The path goes straight into options unchecked; whether the file can be read shows
            // only when it is used.
            if (!value(options.programImage)) {
                return Parse::Error;
            }
        } else if (arg == "--keep-program") {
            if (!value(options.keepProgram)) {
                return Parse::Error;
            }
        } else if (arg == "--answer-delay") {
            if (!value(text)) {
                return Parse::Error;
            }
            // Tested before the number, as it is no number. An empty optional means no answer at
            // all, which differs from 0, an answer at once.
            if (text == "never") {
                options.answerDelayMs.reset();
            } else if (optionNumber(text, 0, 3600000, number)) {
                options.answerDelayMs = number;
            } else {
                message =
                    "controller-sim: --answer-delay takes milliseconds from 0 to 3600000 or \"never\", "
                    "not \"" +
                    text + "\"\n";
                return Parse::Error;
            }
        } else if (arg == "--refuse-after-cut") {
            if (!value(text)) {
                return Parse::Error;
            }
            // The upper limit is ten minutes; for --answer-delay above it is one hour.
            if (!optionNumber(text, 0, 600000, number)) {
                message = "controller-sim: --refuse-after-cut takes milliseconds from 0 to 600000, not \"" +
                          text + "\"\n";
                return Parse::Error;
            }
            options.refuseAfterCutMs = number;
        } else if (arg == "--fault") {
            if (!value(text)) {
                return Parse::Error;
            }
            Fault fault{};
            if (!faultFromName(text, fault)) {
                message = "controller-sim: unknown fault \"" + text + "\" (see --help)\n";
                return Parse::Error;
            }
            // Faults are kept in the order given, and one named twice is listed twice.
            options.faults.push_back(fault);
        } else {
            // Arguments without dashes end here too, and so does "--port=1502": an option and its
            // value have to be separate arguments.
            message = "controller-sim: unknown option \"" + arg + "\" (see --help)\n";
            return Parse::Error;
        }
    }
    return Parse::Run;
}

}  // namespace sim
