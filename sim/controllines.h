#pragma once

#include <string>

namespace sim {

class ControllerSim;

// The stand-in's control lines (read on standard input with --control): switch faults and their
// parameters while it runs, so that a program's fault handling can be tried without writing C++.
//   fault NAME on | off | N      (N: a request fault for the next N requests only)
//   fault NAME at N              (a request fault for the N-th request it could hit only)
//   reply-delay MS | split-pause MS | exception-code N | reply-length N | key-bytes-size N
//   refuse-after-cut MS
//   faults                       (which faults are on)
//   power on | off | (nothing)   (power the controller on or off, or ask whether it is)
//   help
// apply() carries out one line and returns the answer to print: "ok", a list, or "error: ...".
class ControlLines {
public:
    explicit ControlLines(ControllerSim& controller) : controller_(controller) {}

    std::string apply(const std::string& line);
    static std::string help();

private:
    ControllerSim& controller_;
};

}  // namespace sim
