#pragma once
// The pendant as main starts it, for the benchmarks that measure the running window: a program
// folder of its own, controller-sim in this process, the main window shown and linked.
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

#include "sim/controllersim.h"

class MainWindow;

namespace benchapp {

// Runs the event loop until the condition holds or the deadline passes.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

class Pendant {
public:
    // The window counts as up once it is shown and the link's state is at least `linkedFrom`
    // (a TCPState); until then error() says what did not come up.
    explicit Pendant(int linkedFrom);
    ~Pendant();
    Pendant(const Pendant&) = delete;
    Pendant& operator=(const Pendant&) = delete;

    const std::string& error() const { return error_; }
    MainWindow* window() const { return window_; }
    sim::ControllerSim& standIn() const { return *sim_; }

private:
    QTemporaryDir folder_;
    std::unique_ptr<sim::ControllerSim> sim_;
    MainWindow* window_ = nullptr;
    std::string error_;
};

}  // namespace benchapp
