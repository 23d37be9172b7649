#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "robotlink/linklayout.h"
#include "sim/appliedcommand.h"
#include "sim/commandmailbox.h"
#include "sim/faultswitches.h"
#include "sim/registerbank.h"
#include "sim/replymailbox.h"
#include "sim/signaltables.h"
#include "sim/simrobot.h"
#include "sim/statusimage.h"

namespace sim {

// Everything the controller holds behind its Modbus server, without the network: the
// register tables of the three areas, the mailboxes, the image, the signal tables and the
// robot's behaviour, and the records that tests read. Not thread-safe: the owner locks.
class ControllerCore {
public:
    using Log = std::function<void(const std::string&)>;
    using Clock = std::chrono::steady_clock;

    static constexpr uint8_t kCommandArea = 128;  // mailboxes and status image
    // Keep-alive word, signal tables and the program area.
    static constexpr uint8_t kSignalArea = MurakRobot::ProgramArea::kArea;
    static constexpr uint8_t kRunStateArea = 13;  // coil 0: the controller runs
    static constexpr uint32_t kKeepAliveRegister = MurakRobot::ProgramArea::kKeepAliveRegister;
    // The message block: state, thread, kind, length, two unused words, then the text from
    // register 5006, up to the 4000 bytes a pendant reads.
    static constexpr uint32_t kMessageRegister = 5000;
    static constexpr uint32_t kMessageTextRegister = 5006;
    static constexpr uint32_t kMessageTextLimit = 4000;
    static constexpr uint32_t kCommandAreaRegisters = kMessageTextRegister + kMessageTextLimit / 2;
    // The program area: variable digest, size and image below register 100000, the code
    // digest at 99984 and the code blocks of five thread slots from 100000 on.
    static constexpr uint32_t kSignalAreaRegisters = MurakRobot::ProgramArea::kAreaRegisters;
    static constexpr uint32_t kVarDigestRegister = MurakRobot::ProgramArea::kVarDigestRegister;
    static constexpr uint32_t kCodeDigestRegister = MurakRobot::ProgramArea::kCodeDigestRegister;
    static constexpr uint32_t kCodeBlockRegister = MurakRobot::ProgramArea::kCodeBlockRegister;
    static constexpr uint32_t kCodeBlockStride = MurakRobot::ProgramArea::kCodeBlockStride;
    static constexpr uint32_t kCodeBlockBytes = MurakRobot::ProgramArea::kCodeBlockBytes;
    static constexpr uint32_t kCodeSlots = MurakRobot::ProgramArea::kCodeSlots;
    static constexpr uint32_t kDigestBytes = MurakRobot::ProgramArea::kDigestBytes;
    static constexpr uint32_t kRunStateBits = 16;
    static constexpr size_t kRecordLimit = 4096;  // records kept; the oldest go first

    ControllerCore(uint16_t robotType, const FaultSwitches& faults, Log log);

    // The register table of an area; null for an area the controller does not serve.
    RegisterBank* bank(uint8_t area);

    // Reactions to what a client wrote: the mailboxes, the keep-alive, the run-state coil.
    void registersWritten(uint8_t area, uint32_t first, uint32_t count);
    void bitsWritten(uint8_t area, uint32_t first, uint32_t count);

    // Takes a command waiting in the mailbox, applies it and frees the mailbox; true when one
    // was taken. Leaves it in place while the mailbox-never-freed fault is on.
    bool serveCommandMailbox();
    // Brings the image in line with a fault just switched on or off.
    void faultChanged(Fault fault);
    // Advances the robot's motion; true while it moves.
    bool tick(double seconds) { return robot_.tick(seconds); }

    void postReply(std::string payload);
    void setAutoReply(bool on) { autoReply_ = on; }

    StatusImage& image() { return image_; }
    SimRobot& robot() { return robot_; }
    SignalTables& signals() { return signals_; }
    CommandMailbox& commandMailbox() { return commandMailbox_; }
    ReplyMailbox& replyMailbox() { return replyMailbox_; }

    const std::deque<AppliedCommand>& commands() const { return commands_; }
    void clearCommands() { commands_.clear(); }
    size_t commandsTaken() const { return commandsTaken_; }
    const std::deque<Clock::time_point>& keepAlives() const { return keepAlives_; }
    void clearKeepAlives() { keepAlives_.clear(); }
    size_t keepAlivesWritten() const { return keepAlivesWritten_; }

private:
    // A write into the move-target record stores it and starts the move.
    void takePointRecord(uint8_t area, uint32_t first, uint32_t count);

    const FaultSwitches& faults_;
    Log log_;
    RegisterBank commandArea_;
    RegisterBank signalArea_;
    RegisterBank runStateArea_;
    StatusImage image_;
    CommandMailbox commandMailbox_;
    ReplyMailbox replyMailbox_;
    SignalTables signals_;
    SimRobot robot_;
    bool autoReply_ = false;
    std::deque<AppliedCommand> commands_;
    size_t commandsTaken_ = 0;
    std::deque<Clock::time_point> keepAlives_;
    size_t keepAlivesWritten_ = 0;
};

}  // namespace sim
