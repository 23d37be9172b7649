/*
 * Reacts to what clients write into the register tables. registersWritten() compares the written
 * range with the mailbox words, the image and the keep-alive word and passes the work on to the
 * mailboxes or the robot. A command goes from the mailbox through the parser to the robot, is
 * logged and recorded, and may queue a reply.
 */
#include "sim/controllercore.h"

namespace sim {

namespace {
bool covers(uint32_t first, uint32_t count, uint32_t reg) {
    // The comparison comes first, so the unsigned subtraction cannot wrap. First 10 with count 3
    // covers 10 to 12.
    return reg >= first && reg - first < count;
}

bool overlaps(uint32_t first, uint32_t count, uint32_t begin, uint32_t end) {
    // The second range excludes its end: first 5 with count 3 overlaps 7 to 9, but not 8 to 9.
    return first < end && first + count > begin;
}

std::string membersText(const AppliedCommand& record) {
    std::string text;
    for (const auto& [name, value] : record.members) {
        text += (text.empty() ? "" : " ") + name + "=" + value;
    }
    return text.empty() ? "(no members)" : text;
}
}  // namespace

// The areas are declared ahead of the objects built on them, so they exist when those constructors
// run.
ControllerCore::ControllerCore(uint16_t robotType, const FaultSwitches& faults, Log log)
    : faults_(faults),
      log_(std::move(log)),
      commandArea_(kCommandAreaRegisters, 0),
      signalArea_(kSignalAreaRegisters, 0),
      runStateArea_(0, kRunStateBits),
      image_(commandArea_),
      commandMailbox_(commandArea_),
      replyMailbox_(commandArea_),
      signals_(signalArea_),
      robot_(image_, runStateArea_, faults_, log_) {
    robot_.preset(robotType);
    signals_.setNames(SignalKind::X, SignalTables::defaultNames(SignalKind::X));
    signals_.setNames(SignalKind::Y, SignalTables::defaultNames(SignalKind::Y));
    // A digest that matches no project, so that a pendant downloads its variables.
    signalArea_.fillBytes(kVarDigestRegister, ' ', kDigestBytes);
    signalArea_.fillBytes(kCodeDigestRegister, ' ', kDigestBytes);
}

RegisterBank* ControllerCore::bank(uint8_t area) {
    switch (area) {
        case kCommandArea:
            return &commandArea_;
        case kSignalArea:
            return &signalArea_;
        case kRunStateArea:
            return &runStateArea_;
        default:
            return nullptr;
    }
}

void ControllerCore::registersWritten(uint8_t area, uint32_t first, uint32_t count) {
    takePointRecord(area, first, count);
    if (area == kCommandArea) {
        if (covers(first, count, CommandMailbox::kRegister)) {
            serveCommandMailbox();
        }
        if (covers(first, count, ReplyMailbox::kRegister)) {
            replyMailbox_.serve();
        }
        // A client that writes into the image changes what the controller shows, like any
        // other change; the counters themselves are the controller's alone.
        if (overlaps(first, count, StatusImage::kFirstRegister + 2, StatusImage::kFirstRegister + 278)) {
            robot_.changed(StatusImage::Block::Status);
        }
        // Offsets 278 and 279 lie in neither range, so a write to these two alone reports no
        // change.
        if (overlaps(first, count, StatusImage::kFirstRegister + 280, StatusImage::kLastRegister + 1)) {
            robot_.changed(StatusImage::Block::Parameters);
        }
    } else if (area == kSignalArea && covers(first, count, kKeepAliveRegister)) {
        keepAlives_.push_back(Clock::now());
        // Goes on counting when old times are dropped or cleared, so waits can rely on it.
        ++keepAlivesWritten_;
        robot_.keepAlive();
        if (keepAlives_.size() > kRecordLimit) {
            keepAlives_.pop_front();
        }
    }
}

// A write that touches any part of the record passes on the whole record as it now stands,
// including bytes the write left alone.
void ControllerCore::takePointRecord(uint8_t area, uint32_t first, uint32_t count) {
    const uint32_t registers = SimRobot::kPointRecordBytes / 2;
    if (area == SimRobot::kPointArea &&
        overlaps(first, count, SimRobot::kPointRegister, SimRobot::kPointRegister + registers)) {
        RegisterBank* points = bank(area);
        robot_.takePointTarget(points->readBytes(SimRobot::kPointRegister, SimRobot::kPointRecordBytes));
    }
}

void ControllerCore::bitsWritten(uint8_t area, uint32_t first, uint32_t count) {
    if (area == kRunStateArea && covers(first, count, 0)) {
        log_(std::string("run state set to ") + (robot_.powered() ? "1" : "0") + " by a client");
    }
}

bool ControllerCore::serveCommandMailbox() {
    // The ready word stays in place, so faultChanged() can still take the command when the fault
    // goes off.
    if (faults_.on(Fault::MailboxNeverFreed)) {
        return false;
    }
    std::string text;
    std::string why;
    const CommandMailbox::Take take = commandMailbox_.take(text, why);
    if (take == CommandMailbox::Take::Nothing) {
        return false;
    }
    AppliedCommand record;
    record.text = text;
    record.at = Clock::now();
    CommandText command;
    if (take == CommandMailbox::Take::Malformed) {
        record.reason = why;
    } else if (!command.parse(text, why)) {
        record.reason = why;
    } else {
        robot_.apply(command, record);
    }
    // Refused and malformed commands free the mailbox too; otherwise the next call would take the
    // same one again.
    commandMailbox_.release();
    ++commandsTaken_;

    if (record.accepted) {
        log_("command " + std::to_string(record.cmdId) + " applied: " + membersText(record));
        robot_.reactTo(command);
    } else if (!record.members.empty()) {
        log_("command " + std::to_string(record.cmdId) + " refused (" + record.reason +
             "): " + membersText(record));
    } else {
        // Without members the raw text is logged; it is empty when the header was malformed.
        log_("command refused (" + record.reason + "): " + text);
    }
    if (autoReply_) {
        std::string reply = "{\"cmdID\":" + std::to_string(record.cmdId) +
                            ",\"result\":" + (record.accepted ? "50001" : "50002") + "}";
        postReply(std::move(reply));
    }
    // Moved last, since the log lines and the reply above still read the record.
    commands_.push_back(std::move(record));
    if (commands_.size() > kRecordLimit) {
        commands_.pop_front();
    }
    return true;
}

void ControllerCore::postReply(std::string payload) {
    const int64_t announced =
        faults_.on(Fault::CorruptReplyHeader) ? static_cast<int64_t>(faults_.announcedReplyLength()) : -1;
    replyMailbox_.enqueue(std::move(payload), announced);
}

void ControllerCore::faultChanged(Fault fault) {
    if (fault == Fault::WrongKeyBytesSize) {
        robot_.setKeyBytesSize(faults_.on(fault) ? faults_.wrongKeyBytesSize() : StatusImage::kImageBytes);
    } else if (fault == Fault::MailboxNeverFreed && !faults_.on(fault)) {
        // Serves a command that arrived while the fault was on, as no further write may come to
        // trigger it.
        serveCommandMailbox();
    }
}

}  // namespace sim
