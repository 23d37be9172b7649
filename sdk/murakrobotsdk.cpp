// The C functions of MurakRobotSDK over the SDK flavour of the robot link. Every function catches
// whatever the link below it may throw: nothing but a result code crosses the C boundary.
#include "MurakRobotSDK.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "robotlink/basehighinfo.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"

namespace {

using MurakRobot::BaseHighInfo;
using MurakRobot::IGeneralEthernet;
using MurakRobot::Robot;

// The robot made by CreateRobotSDK, until DestroyRobotSDK. Only this one may be destroyed, and
// only its handles are served: a handle of a destroyed robot is told apart and refused.
std::atomic<Robot*> rememberedRobot{nullptr};

// A bare file name, which ConnectToPLC opens with "w": each attempt on a live link handle empties
// the file first, so it tells of the latest attempt only.
const char* const kConnectLogName = "MurakRobotCAPI.txt";

// Coils and registers of one area: the address below the area byte.
constexpr std::uint64_t kAreaSpan = std::uint64_t{1} << 24;

// The live robot when the handle is it, else null.
Robot* toRobot(MurakRobotHandle* handle) {
    // The acquire load pairs with the release store in CreateRobotSDK, so a thread that sees the
    // pointer also sees the finished robot. The handle is only compared here, which makes a null
    // or stale value harmless to test.
    Robot* robot = rememberedRobot.load(std::memory_order_acquire);
    return robot != nullptr && reinterpret_cast<Robot*>(handle) == robot ? robot : nullptr;
}
// The live robot's status object when the handle is it, else null.
BaseHighInfo* toStatus(MurakStatusHandle* handle) {
    // The robot is looked up first because the status object is reached through it. With no live
    // robot the && chain stops before baseHighInfo() is called, and every status getter then
    // answers 50002.
    Robot* robot = rememberedRobot.load(std::memory_order_acquire);
    BaseHighInfo* status = reinterpret_cast<BaseHighInfo*>(handle);
    return robot != nullptr && status != nullptr && status == robot->baseHighInfo() ? status : nullptr;
}
// The live robot's link object when the handle is it, else null.
IGeneralEthernet* toLink(MurakLinkHandle* handle) {
    // The same test as toStatus, against the robot's link. The cast handle is used as an object
    // only after it has matched, so callers need no check of their own beyond null.
    Robot* robot = rememberedRobot.load(std::memory_order_acquire);
    IGeneralEthernet* link = reinterpret_cast<IGeneralEthernet*>(handle);
    return robot != nullptr && link != nullptr && link == robot->link() ? link : nullptr;
}

// A raw transfer's area and span lie inside the address space: nothing is asked or allocated
// for a count that cannot be served.
bool inArea(int area, unsigned int address, std::uint64_t units) {
    // The sum is made in 64 bits so that it cannot wrap: address 0xFFFFFFFF plus 1 would be 0 in
    // 32 bits and pass. The last unit, 0xFFFFFF, passes with a count of 1 (the sum equals the
    // span) and fails with 2. The area must fit one byte.
    return area >= 0 && area <= 0xFF && std::uint64_t{address} + units <= kAreaSpan;
}

// Runs body, turning any exception into the given failure value.
template <typename Result, typename Body>
Result guarded(Result onException, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return onException;
    }
}

// The shared body of the six-element getters. The getter is a member pointer of BaseHighInfo that
// returns a whole container, and Element is the caller's output type, so each exported function
// only names its source. On a failure nothing has been written to out.
template <typename Element, typename Getter>
int copyArray(MurakStatusHandle* handle, unsigned int count, Element* out, Getter getter) noexcept {
    return guarded(int(ResultCode::Failed), [&] {
        BaseHighInfo* status = toStatus(handle);
        if (status == nullptr || count > 6) {
            return int(ResultCode::Failed);
        }
        // A null array is an error only when something would be written to it; a count of 0 with a
        // null out falls through to success.
        if (count > 0 && out == nullptr) {
            return int(ResultCode::Failed);
        }
        // Success without touching the image, but only after the handle was found good: a stale
        // handle with a count of 0 still gives 50002.
        if (count == 0) {
            return int(ResultCode::Success);
        }
        // One copy of the variable, taken under the image lock: the elements never mix two
        // reloads of the image.
        const auto values = (status->*getter)();
        // The limit of 6 above is the interface's; this one is the container's own size, which
        // keeps the loop inside it should a getter return fewer elements.
        if (count > values.size()) {
            return int(ResultCode::Failed);
        }
        // The cast narrows where the output type is smaller. For GetAxisCode a code of 0x00012345
        // reaches the caller as 0x2345.
        for (unsigned int index = 0; index < count; ++index) {
            out[index] = static_cast<Element>(values[index]);
        }
        return int(ResultCode::Success);
    });
}

// The one-value counterpart of copyArray: the same handle test and the same member-pointer call,
// with out required since there is always a value to write. The value is cast to the caller's
// type, and a failed call leaves out as it was.
template <typename Element, typename Getter>
int copyScalar(MurakStatusHandle* handle, Element* out, Getter getter) noexcept {
    return guarded(int(ResultCode::Failed), [&] {
        BaseHighInfo* status = toStatus(handle);
        if (status == nullptr || out == nullptr) {
            return int(ResultCode::Failed);
        }
        *out = static_cast<Element>((status->*getter)());
        return int(ResultCode::Success);
    });
}

// The checks every signal function makes before it asks the robot: a null robot, then a null name.
template <typename Call>
int signalCall(MurakRobotHandle* handle, const char* name, Call&& call) noexcept {
    // The order decides the code when several arguments are bad: a dead robot with a null name
    // gives 50002, and a live robot with a null name gives 61000. Checks inside call come last.
    return guarded(int(ResultCode::Failed), [&] {
        Robot* robot = toRobot(handle);
        if (robot == nullptr) {
            return int(ResultCode::Failed);
        }
        if (name == nullptr) {
            return int(ResultCode::SignalNameInvalid);
        }
        // The callable gets the checked robot and name and runs inside guarded, so an exception
        // from the robot's signal functions becomes 50002 as well.
        return int(call(robot, name));
    });
}

}  // namespace

extern "C" {

// Makes the robot and remembers it as the one whose handles are served. If createRobot throws,
// guarded returns null and nothing has been remembered, so a later call may try again.
MurakRobotHandle* CreateRobotSDK(void) {
    return guarded<MurakRobotHandle*>(nullptr, [&]() -> MurakRobotHandle* {
        // One robot per process: a second one would share the one task thread and orphan the first.
        if (rememberedRobot.load() != nullptr) {
            return nullptr;
        }
        Robot* robot = MurakRobot::createRobot();
        // Stored only after createRobot has returned. Until then toRobot, toStatus and toLink find
        // no robot and refuse every handle.
        rememberedRobot.store(robot, std::memory_order_release);
        return reinterpret_cast<MurakRobotHandle*>(robot);
    });
}

// Ends the robot's life in a fixed order: forget it, stop the task, destroy it. A null handle, or
// one that is not the live robot, does nothing, so a second call with the same handle is ignored
// while no new robot exists.
void DestroyRobotSDK(MurakRobotHandle* handle) {
    guarded(0, [&] {
        Robot* robot = toRobot(handle);
        if (robot == nullptr) {
            return 0;
        }
        // Forgotten first, so that no handle of it is served from here on.
        rememberedRobot.store(nullptr, std::memory_order_release);
        // The daemon task must stop before the link object it runs on goes away.
        MurakRobot::releaseTaskTimer();
        // From here the status and link handles taken from this robot point at nothing; they must
        // be fetched again from the next robot.
        MurakRobot::destroyRobot(robot);
        return 0;
    });
}

// The handle is the address of the robot's own status object, not a copy. Asking twice gives the
// same handle, and there is nothing for the caller to free.
MurakStatusHandle* GetAttrHandle(MurakRobotHandle* handle) {
    return guarded<MurakStatusHandle*>(nullptr, [&]() -> MurakStatusHandle* {
        Robot* robot = toRobot(handle);
        if (robot == nullptr) {
            return nullptr;
        }
        return reinterpret_cast<MurakStatusHandle*>(robot->baseHighInfo());
    });
}

MurakLinkHandle* GetNetWork(MurakRobotHandle* handle) {
    return guarded<MurakLinkHandle*>(nullptr, [&]() -> MurakLinkHandle* {
        Robot* robot = toRobot(handle);
        if (robot == nullptr) {
            return nullptr;
        }
        // &* turns whatever link() returns into a plain address, the form that toLink later
        // compares the handle with.
        return reinterpret_cast<MurakLinkHandle*>(&*robot->link());
    });
}

// Brings the link up in three steps, Init, Connect and StartDaemon, and returns the code of the
// first that does not succeed. The log gains a line after each step, so its last line shows how
// far the connect came: an empty file means that Init failed.
int ConnectToPLC(MurakLinkHandle* handle) {
    return guarded(int(ResultCode::Failed), [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr) {
            return int(ResultCode::Failed);
        }
        // A log file that cannot be opened does not stop the connect. Closed on every way out,
        // an exception's included.
        const std::unique_ptr<FILE, int (*)(FILE*)> log(std::fopen(kConnectLogName, "w"), &std::fclose);
        // Each line is flushed at once, so what was reached can be read in the file even if a
        // later step hangs or the process ends. Without an open file the call does nothing.
        auto note = [&log](const char* line) {
            if (log != nullptr) {
                std::fputs(line, log.get());
                std::fputs("\n", log.get());
                std::fflush(log.get());
            }
        };
        // Init comes before Connect, and a failure returns before any later step runs; its own
        // code goes to the caller unchanged.
        int result = link->Init();
        if (result != ResultCode::Success) {
            return result;
        }
        note("Init success.");
        result = link->Connect();
        if (result != ResultCode::Success) {
            return result;
        }
        note("Connect success.");
        // Started last, once the connection stands. Unlike the two steps before it, a failure here
        // is logged too, and its code is the result of the whole call.
        result = link->StartDaemon();
        note(result == ResultCode::Success ? "StartDaemon success."
                                           : "StartDaemon failed: no task thread to start.");
        return result;
    });
}

// Takes the link down in two steps. Release runs only after Disconnect has succeeded; otherwise
// the code of Disconnect is returned and Release is left out.
int DisconnectToPLC(MurakLinkHandle* handle) {
    return guarded(int(ResultCode::Failed), [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr) {
            return int(ResultCode::Failed);
        }
        const int result = link->Disconnect();
        if (result != ResultCode::Success) {
            return result;
        }
        return int(link->Release());
    });
}

bool SetNetworkAddress(MurakLinkHandle* handle, const char* address) {
    return guarded(false, [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr || address == nullptr) {
            return false;
        }
        // The text goes on as a std::string without any check of its form, so true means that the
        // address was handed over, not that it can be reached.
        link->SetNetworkAddress(std::string(address));
        return true;
    });
}

bool SetNetworkPort(MurakLinkHandle* handle, int port) {
    return guarded(false, [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr) {
            return false;
        }
        // A port the link cannot dial is refused, not folded into 16 bits.
        if (port < 1 || port > 65535) {
            return false;
        }
        // The range test above makes this cast exact. Without it 65537 would be folded to 1 and
        // another port would be dialled.
        link->SetNetworkPort(static_cast<uint16_t>(port));
        return true;
    });
}

int GetCurrentPos(MurakStatusHandle* s, unsigned int n, float* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobCurrentPos);
}
int GetCurrentAngel(MurakStatusHandle* s, unsigned int n, float* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobCurrentAngel);
}
int GetTargetPos(MurakStatusHandle* s, unsigned int n, float* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobTargetPos);
}
int GetTargetAngel(MurakStatusHandle* s, unsigned int n, float* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobTargetAngel);
}
int GetTargetSpeed(MurakStatusHandle* s, unsigned int n, float* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobTargetSpeed);
}
int GetAxisSpeedDiff(MurakStatusHandle* s, unsigned int n, float* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobAxisSpeed);
}
// The 16-bit count widens to copyArray's unsigned int, and the output type makes Element unsigned
// short, which is where the codes lose their upper half.
int GetAxisCode(MurakStatusHandle* s, unsigned short n, unsigned short* out) {
    return copyArray(s, n, out, &BaseHighInfo::getRobAxisCode);
}

// From here on the one-value getters differ only in the member they name; the out pointer's type
// picks the cast in copyScalar.
int GetRobotParam1(MurakStatusHandle* s, short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCf1);
}
int GetRobotParam4(MurakStatusHandle* s, short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCf4);
}
int GetRobotParam6(MurakStatusHandle* s, short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCf6);
}
int GetCurrentToolNum(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCurrentToolNum);
}
int GetCurrentHandleType(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCurrentPosType);
}
int GetCurrentCoordNum(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCurrentCoordNum);
}
int GetCurrentWorkNum(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobCurrentWorkNum);
}
int GetErrorCode(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobErrorCode);
}
int GetErrorType(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobErrorType);
}
int GetWarningType(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobwarnType);
}
int GetRobotMoveFlag(MurakStatusHandle* s, unsigned short* out) {
    return copyScalar(s, out, &BaseHighInfo::getRobMoving);
}

// Reads into a local vector first and copies out only on success, so a failed read leaves the
// caller's array untouched. The area travels to the link as a separate argument.
int ReadCoil(MurakLinkHandle* handle, int area, unsigned int address, unsigned int count,
             unsigned char* out) {
    return guarded(int(ResultCode::Failed), [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr || (count > 0 && out == nullptr) || !inArea(area, address, count)) {
            return int(ResultCode::Failed);
        }
        std::vector<std::uint8_t> bits;
        const int result = link->ReadCoil(address, count, bits, static_cast<uint32_t>(area));
        if (result != ResultCode::Success) {
            return result;
        }
        // Bounded by both sizes: the caller's array holds count bytes, and the vector may hold a
        // different number than was asked for.
        std::memcpy(out, bits.data(), std::min<size_t>(count, bits.size()));
        return result;
    });
}

int ReadRegister(MurakLinkHandle* handle, int area, unsigned int address, unsigned int byteCount,
                 unsigned char* out) {
    return guarded(int(ResultCode::Failed), [&] {
        IGeneralEthernet* link = toLink(handle);
        // The span is checked in registers, not bytes, and an odd byte takes a whole register: 5
        // bytes are (5 + 1) / 2 = 3 registers. The 64-bit sum keeps the largest byteCount from
        // wrapping to 0.
        if (link == nullptr || (byteCount > 0 && out == nullptr) ||
            !inArea(area, address, (std::uint64_t{byteCount} + 1) / 2)) {
            return int(ResultCode::Failed);
        }
        std::string bytes;
        const int result = link->ReadRegister(address, byteCount, bytes, static_cast<uint32_t>(area));
        if (result != ResultCode::Success) {
            return result;
        }
        // An odd byteCount takes only the bytes asked for, even if the link returned whole
        // registers.
        std::memcpy(out, bytes.data(), std::min<size_t>(byteCount, bytes.size()));
        return result;
    });
}

// Unlike the reads, a write of length 0 is refused. The area is compared while still unsigned,
// before the cast to int for inArea, so a huge value cannot turn into a small or negative one.
int WriteCoil(MurakLinkHandle* handle, unsigned int area, unsigned int address, const unsigned char* data,
              unsigned int length) {
    return guarded(int(ResultCode::Failed), [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr || data == nullptr || length == 0 || area > 0xFF ||
            !inArea(int(area), address, length)) {
            return int(ResultCode::Failed);
        }
        const std::vector<std::uint8_t> bits(data, data + length);
        return int(link->WriteCoil(address, bits, area));
    });
}

int WriteRegister(MurakLinkHandle* handle, unsigned int area, unsigned int address, const unsigned char* data,
                  unsigned int length) {
    return guarded(int(ResultCode::Failed), [&] {
        IGeneralEthernet* link = toLink(handle);
        if (link == nullptr || data == nullptr || length == 0 || area > 0xFF ||
            !inArea(int(area), address, (std::uint64_t{length} + 1) / 2)) {
            return int(ResultCode::Failed);
        }
        // Built from a pointer range, so zero bytes inside the data are kept and do not end the
        // string. An odd length is passed on as it is; for 3 bytes the check above has counted 2
        // registers.
        const std::string bytes(data, data + length);
        return int(link->WriteRegister(address, bytes, area));
    });
}

int GetXSignal(MurakRobotHandle* handle, const char* name, unsigned short* value) {
    return signalCall(handle, name, [value](Robot* robot, const char* n) {
        // Tested after the robot and the name, so a null name together with a null value gives
        // 61000, not 50002.
        return value == nullptr ? int(ResultCode::Failed) : robot->getXSignal(n, *value);
    });
}

int GetYSignal(MurakRobotHandle* handle, const char* name, unsigned short* value) {
    return signalCall(handle, name, [value](Robot* robot, const char* n) {
        return value == nullptr ? int(ResultCode::Failed) : robot->getYSignal(n, *value);
    });
}

// Reads the names one by one through getYSignal and goes on past a failed one, so the good signals
// are still delivered. A count of 0 on a live robot succeeds without asking for the table, and
// both arrays may then be null.
int GetYMultiSignals(MurakRobotHandle* handle, const char* const* names, unsigned int count,
                     unsigned short* values, int* codes) {
    return guarded(int(ResultCode::Failed), [&] {
        Robot* robot = toRobot(handle);
        if (robot == nullptr) {
            return int(ResultCode::Failed);
        }
        if (count > 0 && (names == nullptr || values == nullptr)) {
            return int(ResultCode::Failed);
        }
        if (count > 0) {
            // More names than the controller's table holds cannot all be signals: refused before
            // the caller's arrays are walked.
            std::uint32_t entries = 0;
            // If the table's size cannot be had, that code is returned at once, and neither values
            // nor codes has been written.
            const int listed = robot->signalCount(Robot::kSignalKindY, entries);
            if (listed != ResultCode::Success) {
                return listed;
            }
            if (count > entries) {
                return int(ResultCode::Failed);
            }
        }
        int first = ResultCode::Success;
        for (unsigned int index = 0; index < count; ++index) {
            // The code for a null entry, which is not asked of the robot and whose values element
            // is left unwritten.
            int code = ResultCode::SignalNameInvalid;
            if (names[index] != nullptr) {
                code = robot->getYSignal(names[index], values[index]);
            }
            if (codes != nullptr) {
                codes[index] = code;
            }
            // Only the first failure is kept: codes of 50001, 61001 and 61000 give 61001. The
            // others can be told only from the codes array.
            if (first == ResultCode::Success && code != ResultCode::Success) {
                first = code;
            }
        }
        return first;
    });
}

int SetXSignal(MurakRobotHandle* handle, const char* name, int value) {
    return signalCall(handle, name,
                      [value](Robot* robot, const char* n) { return robot->setXSignal(n, value); });
}

int SetXSignalSimu(MurakRobotHandle* handle, const char* name, int value) {
    return signalCall(handle, name,
                      [value](Robot* robot, const char* n) { return robot->setXSignalSimu(n, value); });
}

int SetYSignal(MurakRobotHandle* handle, const char* name, int value) {
    return signalCall(handle, name, [value](Robot* robot, const char* n) {
        // An output is off or on.
        return value == 0 || value == 1 ? robot->setYSignal(n, value) : int(ResultCode::Failed);
    });
}

}  // extern "C"
