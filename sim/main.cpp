// controller-sim: runs the controller stand-in until interrupted.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "sim/controllersim.h"
#include "sim/controllines.h"

namespace {
// The handler does nothing but set this flag, as little else is allowed in a signal handler. The
// main loop looks at it between waits.
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) {
    gStop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    std::string message;
    // Exit codes: 0 after help or an ordinary stop, 2 for bad options or an input file that cannot
    // be used, 1 when starting or saving fails.
    switch (sim::SimOptions::parse(argc, argv, options, message)) {
        case sim::SimOptions::Parse::Help:
            std::fputs(message.c_str(), stdout);
            return 0;
        case sim::SimOptions::Parse::Error:
            std::fputs(message.c_str(), stderr);
            return 2;
        case sim::SimOptions::Parse::Run:
            break;
    }

    sim::ControllerSim controller(options);
    if (!options.programImage.empty()) {
        std::ifstream file(options.programImage, std::ios::binary);
        const std::vector<uint8_t> image((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
        // A file that did not open also gives an empty vector, so the stream's state has to tell
        // it from a file that is really empty.
        if (!file.is_open() || file.bad()) {
            std::fprintf(stderr, "controller-sim: cannot read %s\n", options.programImage.c_str());
            return 2;
        }
        if (!controller.seedVariableImage(image)) {
            std::fprintf(stderr, "controller-sim: %s does not fit the program area\n",
                         options.programImage.c_str());
            return 2;
        }
    }
    std::string error;
    // A missing file is no error, as on a first run: the same path is handed to saveProgramArea at
    // the end. F_OK tests existence only, so a file that exists but cannot be read still reaches
    // loadProgramArea.
    if (!options.keepProgram.empty() && ::access(options.keepProgram.c_str(), F_OK) == 0 &&
        !controller.loadProgramArea(options.keepProgram, &error)) {
        std::fprintf(stderr, "controller-sim: %s\n", error.c_str());
        return 2;
    }
    // Caught before the port is printed: a script may stop the stand-in as soon as it reads it.
    struct sigaction action {};
    // The flags stay zero, without SA_RESTART, so a signal makes a blocked read return EINTR and
    // the loop gets to see gStop.
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    if (!controller.start(&error)) {
        std::fprintf(stderr, "controller-sim: %s\n", error.c_str());
        return 1;
    }
    // A port the system picked is printed for scripts that start the stand-in.
    if (options.port == 0) {
        std::printf("%u\n", static_cast<unsigned>(controller.port()));
        // Output to a pipe is buffered in blocks; without the flush a script would wait for a port
        // that is still in the buffer.
        std::fflush(stdout);
    }

    sim::ControlLines control(controller);
    bool reading = options.control;
    std::string pending;
    // Both the sleep and the poll wait about 100 ms at most, which bounds how long a stop signal
    // goes unnoticed while idle.
    while (!gStop) {
        if (!reading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // 0 is a timeout and -1 usually a signal; both lead back to the check of gStop.
        if (::poll(&in, 1, 100) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            reading = false;  // input closed: the stand-in runs on with the faults as they are
            continue;
        }
        pending.append(buffer, static_cast<size_t>(n));
        // One read can bring several lines or part of one. After "a\nb\nc" the lines a and b are
        // applied in order, and c stays in pending until its newline arrives.
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string answer = control.apply(pending.substr(0, end));
            pending.erase(0, end + 1);
            if (!answer.empty()) {
                std::printf("%s\n", answer.c_str());
                std::fflush(stdout);
            }
        }
        if (pending.size() > 4096) {
            pending.clear();  // no line is that long: drop what cannot be one
        }
    }
    // Reached through SIGINT or SIGTERM only, as closed input does not end the loop. The program
    // area is therefore saved on a signalled stop, after the controller has been stopped.
    controller.stop();
    if (!options.keepProgram.empty() && !controller.saveProgramArea(options.keepProgram, &error)) {
        std::fprintf(stderr, "controller-sim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
