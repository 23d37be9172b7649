// The shared library exports the C interface and nothing else, and the header reads as C++ too.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "MurakRobotSDK.h"

namespace {

std::string runCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    pclose(pipe);
    return output;
}

TEST(SdkExports, ExactlyTheCFunctions) {
    const std::set<std::string> expected = {
        "CreateRobotSDK",     "DestroyRobotSDK",   "GetAttrHandle",     "GetNetWork",
        "ConnectToPLC",       "DisconnectToPLC",   "SetNetworkAddress", "SetNetworkPort",
        "GetCurrentPos",      "GetCurrentAngel",   "GetTargetPos",      "GetTargetAngel",
        "GetTargetSpeed",     "GetAxisSpeedDiff",  "GetAxisCode",       "GetRobotParam1",
        "GetRobotParam4",     "GetRobotParam6",    "GetCurrentToolNum", "GetCurrentHandleType",
        "GetCurrentCoordNum", "GetCurrentWorkNum", "GetErrorCode",      "GetErrorType",
        "GetWarningType",     "GetRobotMoveFlag",  "ReadCoil",          "ReadRegister",
        "WriteCoil",          "WriteRegister",     "GetXSignal",        "GetYSignal",
        "GetYMultiSignals",   "SetXSignal",        "SetXSignalSimu",    "SetYSignal",
    };
    ASSERT_EQ(expected.size(), 36u);

    // Defined dynamic symbols of the library; the version node itself is not a function.
    const std::string listing =
        runCommand(std::string("nm -D --defined-only ") + SDK_LIBRARY + " | awk '{print $3}'");
    std::set<std::string> exported;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) {
            end = listing.size();
        }
        const std::string name = listing.substr(start, end - start);
        if (!name.empty() && name.find('@') == std::string::npos) {
            exported.insert(name);
        }
        start = end + 1;
    }
    EXPECT_EQ(exported, expected);
}

TEST(SdkExports, HeaderDeclaresCLinkage) {
    // The functions the header declares, seen from C++, are the library's symbols under their plain
    // C names: a C++ (mangled) declaration would name other symbols.
    void* library = dlopen(SDK_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << dlerror();
    int (*connect)(MurakLinkHandle*) = &ConnectToPLC;
    int (*multi)(MurakRobotHandle*, const char* const*, unsigned int, unsigned short*, int*) =
        &GetYMultiSignals;
    MurakRobotHandle* (*create)(void) = &CreateRobotSDK;
    EXPECT_EQ(dlsym(library, "ConnectToPLC"), reinterpret_cast<void*>(connect));
    EXPECT_EQ(dlsym(library, "GetYMultiSignals"), reinterpret_cast<void*>(multi));
    EXPECT_EQ(dlsym(library, "CreateRobotSDK"), reinterpret_cast<void*>(create));
    dlclose(library);
}

}  // namespace
