/*
 * Owns the parts of one controller link and moves named variables between callers and the
 * controller. Writing goes through setValues, which sorts the names into groups and hands the
 * command manager one framed packet for each group. Reading has two ways: readValue fetches the
 * bytes over the link, while imageValue and imageBytes copy them from the command manager's status
 * image. Both ways to a single element end in elementText, which checks the index and formats the
 * number. Tear-down has a fixed order, with the daemon ended before the link and the parts go.
 */
#include "robotlink/robot.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/controll.h"
#include "robotlink/extra.h"
#include "robotlink/handwheel.h"
#include "robotlink/linklayout.h"
#include "robotlink/networkwapper.h"
#include "robotlink/programmgr.h"
#include "robotlink/registermap.h"
#include "robotlink/resultcode.h"
#include "robotlink/statemgr.h"
#include "robotlink/tasktimer.h"
#include "robotlink/tool.h"
#include "robotlink/weld.h"
#include "robotlink/work.h"

namespace MurakRobot {

// Each part receives this pointer while the robot is still being built, and members are
// initialised in the header's declaration order. A part's constructor that reached back through
// the pointer would find later members not yet constructed, so it may do no more than keep it.
Robot::Robot()
    : cmdMgr_(std::make_shared<CmdMgr>(this)),
      baseHighInfo_(std::make_shared<BaseHighInfo>(this)),
      axis_(std::make_shared<Axis>(this)),
      controll_(std::make_shared<Controll>(this)),
      programMgr_(std::make_shared<ProgramMgr>(this)),
      tool_(std::make_shared<Tool>(this)),
      extra_(std::make_shared<Extra>(this)),
      work_(std::make_shared<Work>(this)),
      stateMgr_(std::make_shared<StateMgr>(this)),
      weld_(std::make_shared<Weld>(this)),
      handWheel_(std::make_shared<HandWheel>(this)) {
    // Made in the body, when every part already exists, so a link that turns to the robot finds
    // them all in place.
    linkOwner_ = std::make_unique<NetWorkWapper>(this, kDefaultAddress, kDefaultPort);
    link_ = linkOwner_.get();
    // Without a timer the robot is still built, but no task thread runs. A new timer's worker
    // stays parked until it is enabled here.
    if (TaskTimer* timer = TaskTimer::getInstance()) {
        timer->setEnabled(true);
    }
}

Robot::~Robot() {
    // The daemon first: a pass in progress ends before anything it reaches (the link pointer,
    // the link object, the command manager) changes or goes; later passes do nothing.
    if (auto* network = dynamic_cast<NetWorkWapper*>(linkOwner_.get())) {
        network->endDaemon();
    }
    // Then the link: it closes the connection.
    link_ = nullptr;
    // The pointer was cleared first, so code reached while the link closes finds null through
    // link() and not an object half destroyed.
    linkOwner_.reset();
    {
        // The handler is dropped only after the link is gone, so a message logged while it closes
        // can still be delivered.
        std::lock_guard<std::mutex> lock(logMutex_);
        logHandler_ = nullptr;
    }
    // Reverse of the construction order: the command manager, built first, goes last.
    handWheel_.reset();
    weld_.reset();
    stateMgr_.reset();
    work_.reset();
    extra_.reset();
    tool_.reset();
    programMgr_.reset();
    controll_.reset();
    axis_.reset();
    baseHighInfo_.reset();
    cmdMgr_.reset();
}

// The pointers this and the other accessors hand out stay the robot's property: a caller must
// neither delete them nor use them after the robot is gone.
CmdMgr* Robot::cmdMgr() {
    return cmdMgr_.get();
}
IGeneralEthernet*& Robot::link() {
    return link_;
}
BaseHighInfo* Robot::baseHighInfo() {
    return baseHighInfo_.get();
}
Axis* Robot::axis() {
    return axis_.get();
}
Controll* Robot::controll() {
    return controll_.get();
}
ProgramMgr* Robot::programMgr() {
    return programMgr_.get();
}
Tool* Robot::tool() {
    return tool_.get();
}
Extra* Robot::extra() {
    return extra_.get();
}
Work* Robot::work() {
    return work_.get();
}
StateMgr* Robot::stateMgr() {
    return stateMgr_.get();
}
Weld* Robot::weld() {
    return weld_.get();
}
HandWheel* Robot::handWheel() {
    return handWheel_.get();
}

void Robot::log(const std::string& message) {
    LogHandler handler;
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        handler = logHandler_;
    }
    // Called outside the lock so that a handler may log again or reach the link.
    if (handler) {
        handler(message);
    }
}

// A log call that copied the old handler before the change may still run it after this returns, so
// whatever the old handler refers to must outlive such a call.
void Robot::setLogHandler(LogHandler handler) {
    std::lock_guard<std::mutex> lock(logMutex_);
    logHandler_ = std::move(handler);
}

#ifndef MURAK_ROBOT_SDK

namespace {

// A press flag counts as a press when its number is not zero, whatever its tag.
bool isNonZero(const Value& value) {
    switch (value.type()) {
        case ValueType::Bool:
            return value.getBool();
        case ValueType::Int8:
            return value.getInt8() != 0;
        case ValueType::UInt8:
            return value.getUInt8() != 0;
        case ValueType::Int16:
            return value.getInt16() != 0;
        case ValueType::UInt16:
            return value.getUInt16() != 0;
        case ValueType::Int32:
            return value.getInt32() != 0;
        case ValueType::UInt32:
            return value.getUInt32() != 0;
        case ValueType::Int64:
            return value.getInt64() != 0;
        case ValueType::UInt64:
            return value.getUInt64() != 0;
        case ValueType::Float:
            return value.getFloat() != 0.0f;
        case ValueType::Double:
            return value.getDouble() != 0.0;
        // A value without a number, such as a string, counts as pressed.
        default:
            return true;
    }
}

}  // namespace

// Groups are queued one after the other with no way back: if the second group fails, the first
// stays queued and the code returned is the second's. Names that are not writable are dropped
// silently as long as at least one other name is writable.
int Robot::setValues(const std::map<std::string, Value>& values) {
    // Writable entries by group, in ascending group order, each group in name order.
    std::map<int, std::vector<std::pair<std::string, Value>>> groups;
    for (const auto& [name, value] : values) {
        const int group = registerGroup(name);
        if (group != 0) {
            groups[group].emplace_back(name, value);
        }
    }
    if (groups.empty()) {
        return ResultCode::Failed;
    }
    CmdMgr* mgr = cmdMgr();
    for (const auto& [group, entries] : groups) {
        std::string text;
        CmdMgr::buildCommand(text, group, [&entries](JsonDocument* doc, JsonValue* args) {
            for (const auto& [name, value] : entries) {
                const int added = CmdMgr::addValueMember(doc, args, name.c_str(), value);
                if (added != ResultCode::Success) {
                    return added;
                }
            }
            return static_cast<int>(ResultCode::Success);
        });
        // Only the text tells whether the build worked. An empty one gives the framing code,
        // whatever the reason it is empty.
        if (text.empty()) {
            return ResultCode::LinkZeroLengthOrFraming;
        }
        std::string packet;
        if (CmdMgr::framePacket(packet, text) != ResultCode::Success) {
            return ResultCode::LinkZeroLengthOrFraming;
        }
        std::string names;
        JogEdge edge = JogEdge::None;
        bool stop = false;
        // The packet is already framed; this pass only gathers what submit is told about it. With
        // pressFlag = 1 the edge is Press, with 0 it is Release, and without that name it stays
        // None. The sense of startStop is inverted: 0 sets stop, any other number leaves it false.
        for (const auto& [name, value] : entries) {
            names += (names.empty() ? "" : ", ") + name;
            if (name == "pressFlag") {
                edge = isNonZero(value) ? JogEdge::Press : JogEdge::Release;
            } else if (name == "startStop") {
                stop = !isNonZero(value);
            }
        }
        const int queued = mgr->submit(group, packet, names, edge, stop);
        if (queued != ResultCode::Success) {
            return queued;
        }
    }
    return ResultCode::Success;
}

namespace {

// Copies the bytes out because an offset into a string need not be aligned for T. The caller must
// have checked that the whole element lies inside the string.
template <typename T>
T elementAt(const std::string& bytes, std::size_t at) {
    T v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

}  // namespace

namespace {

// One element of a variable's bytes as text: integers plain, decimals with six places. 50002 for
// an index beyond the variable; a text field gives no element and leaves out as it was.
int elementText(const std::string& bytes, ValueType type, int size, std::uint16_t index, std::string& out) {
    const int width = type == ValueType::String ? 0 : elementWidth(type);
    if (width == 0) {
        // Text fields have no element to show.
        return ResultCode::Success;
    }
    const std::size_t at = static_cast<std::size_t>(index) * static_cast<std::size_t>(width);
    // For a variable of 8 bytes with 2-byte elements, index 3 starts at 6 and passes, while index
    // 4 starts at 8 and fails. The second test catches a reply shorter than the declared size,
    // which would otherwise be read past its end.
    if (at >= static_cast<std::size_t>(size) || bytes.size() < at + static_cast<std::size_t>(width)) {
        return ResultCode::Failed;
    }
    // Room for the widest "%f" of a double.
    char text[512];
    switch (type) {
        case ValueType::Bool:
        // A Bool is read as a plain byte, so a stored 2 shows as "2"; loading such a byte into a
        // bool would be undefined.
        case ValueType::UInt8:
            std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(elementAt<std::uint8_t>(bytes, at)));
            break;
        case ValueType::Int8:
            std::snprintf(text, sizeof text, "%d", static_cast<int>(elementAt<std::int8_t>(bytes, at)));
            break;
        case ValueType::Int16:
            std::snprintf(text, sizeof text, "%d", static_cast<int>(elementAt<std::int16_t>(bytes, at)));
            break;
        case ValueType::UInt16:
            std::snprintf(text, sizeof text, "%u",
                          static_cast<unsigned>(elementAt<std::uint16_t>(bytes, at)));
            break;
        case ValueType::Int32:
            std::snprintf(text, sizeof text, "%" PRId32, elementAt<std::int32_t>(bytes, at));
            break;
        case ValueType::UInt32:
            std::snprintf(text, sizeof text, "%" PRIu32, elementAt<std::uint32_t>(bytes, at));
            break;
        case ValueType::Int64:
            std::snprintf(text, sizeof text, "%" PRId64, elementAt<std::int64_t>(bytes, at));
            break;
        case ValueType::UInt64:
            std::snprintf(text, sizeof text, "%" PRIu64, elementAt<std::uint64_t>(bytes, at));
            break;
        case ValueType::Float:
            std::snprintf(text, sizeof text, "%f", static_cast<double>(elementAt<float>(bytes, at)));
            break;
        case ValueType::Double:
            // The largest double has 309 digits before the point; with sign, point, six decimals
            // and terminator that makes 318 bytes, which fits the buffer.
            std::snprintf(text, sizeof text, "%f", elementAt<double>(bytes, at));
            break;
        default:
            return ResultCode::Success;
    }
    // Assigned only once the text is complete, so on a failure the caller's string keeps its old
    // content.
    out = text;
    return ResultCode::Success;
}

}  // namespace

// Reads the whole variable even for one element, and the index is checked only afterwards, so an
// index out of range still costs an exchange.
int Robot::readValue(const std::string& name, std::uint16_t index, std::string& out) {
    IGeneralEthernet* net = link();
    if (!net) {
        return ResultCode::CmdNoLinkObject;
    }
    bool array = false;
    ValueType type = ValueType::None;
    int offset = 0;
    int size = 0;
    if (!registerInfo(name, array, type, offset, size)) {
        return ResultCode::Failed;
    }
    std::string bytes;
    // The table gives a byte offset, which is converted to a register number, while the size is
    // passed on in bytes.
    const int read = net->ReadRegister(static_cast<std::uint32_t>(Layout::registerOfOffset(offset)),
                                       static_cast<std::uint32_t>(size), bytes, Layout::kArea);
    if (read != ResultCode::Success) {
        return read;
    }
    return elementText(bytes, type, size, index, out);
}

int Robot::imageValue(const std::string& name, std::uint16_t index, std::string& out) {
    std::string bytes;
    // An unknown name ends here with an error, which keeps the map lookup below from throwing.
    const int read = imageBytes(name, bytes);
    if (read != ResultCode::Success) {
        return read;
    }
    // imageBytes found the name, so its place is known.
    const RegisterInfo& info = RegisterMap::instance().at(name);
    return elementText(bytes, info.elementType, info.size, index, out);
}

int Robot::imageBytes(const std::string& name, std::string& out) {
    bool array = false;
    ValueType type = ValueType::None;
    int offset = 0;
    int size = 0;
    if (!registerInfo(name, array, type, offset, size)) {
        return ResultCode::Failed;
    }
    // The image is copied into a local buffer of the variable's full size and swapped out only on
    // success, so a refused read leaves the caller's string untouched.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const int read = cmdMgr_->readCurrentImage(offset, size, bytes.data());
    if (read == ResultCode::Success) {
        out.swap(bytes);
    }
    return read;
}

#endif  // MURAK_ROBOT_SDK

// Only a failed allocation becomes null; any other exception from a part's constructor passes
// through to the caller.
Robot* createRobot() {
    try {
        return new Robot();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Null does nothing. The destructor is virtual, so an object of a derived class is destroyed
// properly too.
void destroyRobot(Robot* robot) {
    delete robot;
}

}  // namespace MurakRobot
