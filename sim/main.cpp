// controller-sim: runs the controller stand-in until interrupted.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "sim/controllersim.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) {
    gStop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    std::string message;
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
    if (!controller.start(&error)) {
        std::fprintf(stderr, "controller-sim: %s\n", error.c_str());
        return 1;
    }
    // A port the system picked is printed for scripts that start the stand-in.
    if (options.port == 0) {
        std::printf("%u\n", static_cast<unsigned>(controller.port()));
        std::fflush(stdout);
    }

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    while (!gStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    controller.stop();
    return 0;
}
