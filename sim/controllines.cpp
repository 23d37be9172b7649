/*
 * Turns one typed text line into a call on the running controller and a text answer for the caller
 * to print. The line is split into words, and the first word together with the word count picks
 * the branch. Queries and help return their text at once, while changes are checked in full first,
 * so a rejected line leaves the controller as it was. Nothing is kept here between lines: whatever
 * a line switches lives in the controller, and the queries read it back from there.
 */
#include "sim/controllines.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "sim/controllersim.h"

namespace sim {

namespace {

// A control line's unsigned decimal word, at most `high`.
bool lineNumber(const std::string& text, unsigned long high, unsigned long& value) {
    // strtoul accepts a minus sign and wraps the result, so "-1" would come back as a huge number;
    // it is turned away before the call.
    if (text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    // strtoul sets errno on overflow but never clears it, so an older error would otherwise fail a
    // good number.
    errno = 0;
    value = std::strtoul(text.c_str(), &end, 10);
    // The whole word must be digits: "30ms" stops at the "m" and fails. On a failure here value
    // has already been overwritten, so callers may use it only after true.
    return errno == 0 && *end == '\0' && value <= high;
}

}  // namespace

// The fault names are gathered by casting 0 to kFaultCount - 1 to Fault, so the enumerators must
// stay contiguous from 0 for the list to be complete.
std::string ControlLines::help() {
    std::string faults;
    for (int i = 0; i < kFaultCount; ++i) {
        faults += std::string(i == 0 ? "" : " ") + faultName(static_cast<Fault>(i));
    }
    return "control lines:\n"
           "  fault NAME on|off|N   switch a fault (N: a request fault for the next N requests)\n"
           "  fault NAME at N       a request fault hits only the N-th request it could hit\n"
           "  refuse-after-cut MS   refuse connections for MS after a fault cut one (default 0)\n"
           "  reply-delay MS        the delay-reply pause (default 300)\n"
           "  split-pause MS        the split-reply pause (default 30)\n"
           "  exception-code N      the code of exception-reply, 1 to 11 (default 4)\n"
           "  reply-length N        the payload length corrupt-reply-header announces (default 4096)\n"
           "  key-bytes-size N      what wrong-key-bytes-size makes keyBytesSize read (default 3000)\n"
           "  faults                the faults that are on\n"
           "  power on|off          power the controller on or off (coil 0 of area 13)\n"
           "  power                 whether it is powered: on or off\n"
           "the robot's answers:\n"
           "  tcpCaliEnable 1       tcpError holds the tool's errors in mm, or -1, -1, -1 when the\n"
           "                        calibration is refused (the log says why)\n"
           "fault names: " +
           faults + "\n";
}

std::string ControlLines::apply(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Extraction skips any run of whitespace, so indentation, double spaces and a trailing
    // carriage return do not matter.
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    // A blank line gets an empty answer, not an error; past this point words[0] exists.
    if (words.empty()) {
        return "";
    }
    const std::string& verb = words[0];
    unsigned long number = 0;
    if (verb == "help" && words.size() == 1) {
        return help();
    }
    if (verb == "faults" && words.size() == 1) {
        std::string on;
        for (int i = 0; i < kFaultCount; ++i) {
            if (controller_.fault(static_cast<Fault>(i))) {
                on += std::string(on.empty() ? "" : " ") + faultName(static_cast<Fault>(i));
            }
        }
        return on.empty() ? "none" : on;
    }
    if (verb == "power" && words.size() == 1) {
        return controller_.powered() ? "on" : "off";
    }
    // The bare query has returned above, so a lone "power" never gets this error.
    if (verb == "power") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
            return "error: power takes on or off";
        }
        controller_.setPowered(words[1] == "on");
        return "ok";
    }
    // The four-word form has to be tested before the general fault branch, which accepts exactly
    // three words and would reject it.
    if (verb == "fault" && words.size() == 4 && words[2] == "at") {
        Fault fault{};
        if (!faultFromName(words[1], fault)) {
            return "error: unknown fault \"" + words[1] + "\"";
        }
        if (!isRequestFault(fault)) {
            return "error: " + words[1] + " is switched on or off only";
        }
        // Requests are counted from 1, so 0 is refused; the upper bound keeps the cast to unsigned
        // lossless.
        if (!lineNumber(words[3], 1000000, number) || number == 0) {
            return "error: fault at takes a request number from 1, not \"" + words[3] + "\"";
        }
        controller_.armFaultAt(fault, static_cast<unsigned>(number));
        return "ok";
    }
    if (verb == "fault") {
        Fault fault{};
        if (words.size() != 3) {
            return "error: fault takes a name and on, off or a count";
        }
        if (!faultFromName(words[1], fault)) {
            return "error: unknown fault \"" + words[1] + "\"";
        }
        // Tested before the request-fault check because on and off apply to every fault, whereas a
        // count suits request faults only.
        if (words[2] == "on" || words[2] == "off") {
            controller_.setFault(fault, words[2] == "on");
            return "ok";
        }
        if (!isRequestFault(fault)) {
            return "error: " + words[1] + " is switched on or off only";
        }
        if (!lineNumber(words[2], 1000000, number) || number == 0) {
            return "error: fault takes on, off or a count of requests, not \"" + words[2] + "\"";
        }
        controller_.armFault(fault, static_cast<unsigned>(number));
        return "ok";
    }
    // The verbs left all take exactly one argument, so this check also makes words[1] valid in the
    // chain below.
    if (words.size() != 2) {
        return "error: unknown control line \"" + line + "\" (try help)";
    }
    using std::chrono::milliseconds;
    // Each test parses the number only once its verb matches. A value out of range fails the test
    // and falls through to the last branch: "reply-delay 600001" is answered like an unknown line.
    if (verb == "reply-delay" && lineNumber(words[1], 600000, number)) {
        controller_.setReplyDelay(milliseconds(number));
    } else if (verb == "split-pause" && lineNumber(words[1], 600000, number)) {
        controller_.setSplitPause(milliseconds(number));
    } else if (verb == "exception-code" && lineNumber(words[1], 11, number) && number >= 1) {
        controller_.setExceptionCode(static_cast<uint8_t>(number));
    } else if (verb == "reply-length" && lineNumber(words[1], 0xFFFFFFFFul, number)) {
        controller_.setAnnouncedReplyLength(static_cast<uint32_t>(number));
    } else if (verb == "refuse-after-cut" && lineNumber(words[1], 600000, number)) {
        controller_.setRefuseAfterCut(milliseconds(number));
    } else if (verb == "key-bytes-size" && lineNumber(words[1], 0xFFFFFFFFul, number)) {
        controller_.setWrongKeyBytesSize(static_cast<uint32_t>(number));
    } else {
        return "error: unknown control line \"" + line + "\" (try help)";
    }
    return "ok";
}

}  // namespace sim
