#pragma once

// What the SDK tests stand on: the controller stand-in on a free port of loopback, a port where
// nothing answers, and a folder of the test's own (the SDK writes its connect log into the current
// folder). Qt-free.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sim/controllersim.h"

namespace testsupport {

// The stand-in's options in a test: a free port of loopback, and no lines on the console.
inline sim::SimOptions quietOptions() {
    sim::SimOptions options;
    options.quiet = true;
    return options;
}

// The stand-in, quiet, listening on a free port of loopback; null (and a failed test) when it
// does not start.
inline std::unique_ptr<sim::ControllerSim> startStandIn() {
    auto standIn = std::make_unique<sim::ControllerSim>(quietOptions());
    std::string why;
    if (!standIn->start(&why)) {
        ADD_FAILURE() << "the stand-in does not start: " << why;
        return nullptr;
    }
    return standIn;
}

// A port of loopback where nothing listens, for as long as the object lives: the socket stays
// bound without listening, so a connect is refused and no other program takes the port meanwhile.
class ClosedPort {
public:
    ClosedPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no port to keep closed";
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A folder of the running test's own under the system's temporary folder, named by the prefix,
// the process and the test; removed with everything in it when the object goes.
class TestFolder {
public:
    explicit TestFolder(const std::string& prefix) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" +
                 (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "none"));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
