/*
 * Turns named values into framed JSON commands, queues them and exchanges them with the controller
 * through register mailboxes. A typed set builds the text, frames it and submits it to the queue;
 * a pump cycle later sends it, reads replies and refreshes the local status image that the getters
 * copy from. The queue, the image and a few mailbox flags are the state these paths share. While
 * state commands are refused on a down link, enable, jog and run commands are also slipped in
 * between the exchanges of a cycle. Each outcome goes back to the caller through handlers, matched
 * by ticket.
 */
#include "robotlink/cmdmgr.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "robotlink/igeneralethernet.h"
#include "robotlink/linkbytes.h"
#include "robotlink/linkclock.h"
#include "robotlink/linklog.h"
#include "robotlink/registertable.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"

namespace MurakRobot {

namespace {

// These three groups form the state commands of isStateGroup. The first two also have queue rules
// of their own in post and submit, while the run group is queued like a parameter write.
constexpr int kEnableGroup = 1000;
constexpr int kJogGroup = 1001;
constexpr int kRunGroup = 1003;
// A jog command waits beside at most one other; a third clears the backlog.
constexpr int kJogKeep = 2;

using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                 rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;

// The shared precondition of the add helpers: RapidJSON asserts or misbehaves when a member is
// added to a value that is not an object, so they test this first and answer with a result code.
bool canAdd(JsonDocument* doc, JsonValue* obj, const char* name) {
    return doc != nullptr && obj != nullptr && name != nullptr && obj->IsObject();
}

template <typename Number>
int addNumber(JsonDocument* doc, JsonValue* obj, const char* name, Number v, int failure) {
    if (!canAdd(doc, obj, name)) {
        return failure;
    }
    // StringRef stores only the pointer, so the name must stay alive and unchanged until the
    // document has been written out.
    obj->AddMember(rapidjson::StringRef(name), JsonValue(v), doc->GetAllocator());
    return ResultCode::Success;
}

// Json is the type each element is written as (a float array goes out widened to double).
template <typename Json, typename Element>
int addArray(JsonDocument* doc, JsonValue* obj, const char* name, const std::vector<Element>& v) {
    if (!canAdd(doc, obj, name)) {
        return ResultCode::CmdArrayMemberFailed;
    }
    auto& allocator = doc->GetAllocator();
    JsonValue array(rapidjson::kArrayType);
    // One reservation for the known size keeps the pool allocator from leaving outgrown copies
    // behind, since it does not reclaim single blocks.
    array.Reserve(static_cast<rapidjson::SizeType>(v.size()), allocator);
    for (const Element& e : v) {
        array.PushBack(JsonValue(static_cast<Json>(e)), allocator);
    }
    // AddMember moves the array into obj and leaves the local value null, so nothing may be
    // appended to it after this line.
    obj->AddMember(rapidjson::StringRef(name), array, allocator);
    return ResultCode::Success;
}

// What a writer of a value of that tag reports when the member cannot be added.
int failureCode(ValueType type) {
    switch (type) {
        case ValueType::Float:
        case ValueType::Double:
            return ResultCode::CmdRealMemberFailed;
        case ValueType::List:
        case ValueType::Array:
            return ResultCode::CmdArrayMemberFailed;
        default:
            return ResultCode::CmdMemberAddFailed;
    }
}

// Writes the lowest byte first whatever the byte order of the host. A value of 300 in 4 bytes
// becomes 2C 01 00 00. The string must already reach to at + bytes, because nothing is grown here.
void putLe(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

}  // namespace

// The queue is created here and stays for the life of the manager, so the other methods use queue_
// without a null test. The robot is only pointed to, and link() allows for a null one.
CmdMgr::CmdMgr(Robot* robot) : queue_(std::make_shared<MsgQueue>()), robot_(robot) {
#if MURAK_ROBOT_SDK
    queue_->setExpiry(1000);
#endif
}

// Builds an array with a single object, such as [{"cmdID":1001,"args":{"pressFlag":1}}], and lets
// fill add the members of args. The caller's text is assigned only at the end, so it keeps its old
// content when fill or the writer fails.
int CmdMgr::buildCommand(std::string& text, int cmdId, const Fill& fill) {
    // Small commands stay in this buffer; larger ones spill into heap chunks of the pool.
    alignas(std::max_align_t) char chunk[2048];
    rapidjson::MemoryPoolAllocator<> allocator(chunk, sizeof(chunk));
    JsonDocument doc(rapidjson::kArrayType, &allocator);
    doc.PushBack(JsonValue(rapidjson::kObjectType), allocator);
    // This reference points into the array's storage, so nothing more may be pushed to doc while
    // it is in use.
    JsonValue& command = doc[0];
    command.AddMember("cmdID", JsonValue(static_cast<unsigned>(cmdId)), allocator);
    command.AddMember("args", JsonValue(rapidjson::kObjectType), allocator);
    // Fetched only after both members are in, because adding a member can move the member storage.
    // Index 1 is args, as members keep the order in which they were added.
    JsonValue& args = command.MemberBegin()[1].value;

    // An empty fill is allowed and sends the command with an empty args object.
    if (fill) {
        const int rc = fill(&doc, &args);
        if (rc != ResultCode::Success) {
            return rc;
        }
    }

    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // The writer validates the encoding and has no flag for NaN or infinity, so invalid UTF-8 or a
    // non-finite number ends here with a failure instead of going out as broken JSON.
    if (!doc.Accept(writer)) {
        return ResultCode::CmdWriteFailed;
    }
    text.assign(buffer.GetString(), buffer.GetSize());
    return ResultCode::Success;
}

// Puts a zeroed header before the text and fills in two fields: the mailbox word and the text
// length without the header. A text of 40 bytes gets the length bytes 28 00 00 00. Empty text and
// text that would not fit the command mailbox together with its header are refused.
int CmdMgr::framePacket(std::string& packet, const std::string& text) {
    if (text.empty() ||
        text.size() > static_cast<std::size_t>(Layout::kCommandMailboxSize - Layout::kPacketHeaderSize)) {
        return ResultCode::LinkZeroLengthOrFraming;
    }
    std::string framed;
    try {
        framed.assign(Layout::kPacketHeaderSize, '\0');
        framed += text;
    } catch (const std::bad_alloc&) {
        return ResultCode::LinkZeroLengthOrFraming;
    }
    // The packet starts with the mailbox word 1, the state of a packet still being written. send()
    // replaces it with the ready word once the rest has arrived.
    putLe(framed, 0, 1, 2);
    putLe(framed, Layout::kPacketLengthOffset, static_cast<std::uint32_t>(text.size()), 4);
    // Swapped in last, so a failure above leaves the caller's packet as it was.
    packet.swap(framed);
    return ResultCode::Success;
}

// Applies the same placement rules as submit, but gives no ticket, does not look at the link and
// reports nothing about commands it displaces. Use submit where the caller has to learn the
// outcome.
bool CmdMgr::post(int id, const std::string& packet) {
    if (id == kEnableGroup) {
        return queue_->replaceAtFront(id, packet);
    }
    if (id == kJogGroup && thinJog_) {
        return queue_->thinOutAndPushBack(id, kJogKeep, packet);
    }
    return queue_->pushBack(id, packet);
}

namespace {
// One pointer per thread, so a collector sees only tickets of commands submitted on its own
// thread.
thread_local CmdMgr::Collector* tCollector = nullptr;
}  // namespace

// Collectors nest: each remembers the one before it and puts it back when destroyed. They must
// therefore end in reverse order on the thread that made them. While an inner one lives, the outer
// one receives no tickets.
CmdMgr::Collector::Collector() : outer_(tCollector) {
    tCollector = this;
}

CmdMgr::Collector::~Collector() {
    tCollector = outer_;
}

// Gives the command a ticket, refuses it or places it in the queue by the rule of its group, then
// reports what it displaced. Success means queued, not sent; the fate of the command arrives later
// through the handlers under the same ticket.
int CmdMgr::submit(int id, const std::string& packet, const std::string& names, JogEdge edge) {
    // Drawn before the refusal test, so that a refused command has a ticket too and its collector
    // can match the report made below.
    const std::uint64_t ticket = ++nextTicket_;
    if (tCollector != nullptr) {
        tCollector->tickets_.push_back(ticket);
    }
    // A release stops a jog: sent late it does no harm, so it is never refused or dropped.
    if (refuseStateWhileDown_ && isStateGroup(id) && edge != JogEdge::Release && !linkUp_) {
        // Queued now it would move the robot or change its state whenever the link came back.
        LinkLog::write(LinkLog::Warn, "[CmdMgr::submit] command of group " + std::to_string(id) + " (" +
                                          names + ") refused: the link is not up");
        stMsg refused;
        refused.id = id;
        refused.names = names;
        refused.ticket = ticket;
        report(refused, ResultCode::LinkNotConnected);
        return ResultCode::LinkNotConnected;
    }
    stMsg msg;
    msg.id = id;
    msg.data = packet;
    msg.names = names;
    msg.edge = edge;
    msg.ticket = ticket;
    std::vector<stMsg> replaced;
    // An enable command goes to the front and takes the place of earlier ones, jog commands are
    // thinned out to a short backlog, and all others keep their order of arrival. The displaced
    // entries come back in replaced, so they can be reported after the queue call has returned.
    if (id == kEnableGroup) {
        queue_->replaceAtFront(std::move(msg), &replaced);
    } else if (id == kJogGroup && thinJog_) {
        queue_->thinOutAndPushBack(std::move(msg), kJogKeep, &replaced);
    } else {
        queue_->pushBack(std::move(msg));
    }
    // Their callers learn that they will not be sent.
    for (const stMsg& old : replaced) {
        report(old, ResultCode::CmdReplaced);
    }
    if (refuseStateWhileDown_ && isStateGroup(id)) {
        // The operator's hand on the robot goes out with the next exchange, not after a sleep.
        if (TaskTimer* timer = TaskTimer::getInstance()) {
            timer->nudge();
        }
    }
    return ResultCode::Success;
}

void CmdMgr::setOutcomeHandler(OutcomeHandler handler) {
    std::lock_guard<std::mutex> lock(outcomeMutex_);
    outcomeHandler_ = std::move(handler);
}

void CmdMgr::setTakenHandler(TakenHandler handler) {
    std::lock_guard<std::mutex> lock(outcomeMutex_);
    takenHandler_ = std::move(handler);
}

// Group 1002 lies between these numbers but is not a state group, so the test lists the groups and
// must not be turned into a range.
bool CmdMgr::isStateGroup(int group) {
    return group == kEnableGroup || group == kJogGroup || group == kRunGroup;
}

// Both sides have to change together: the manager never refuses a release in this mode, and the
// queue is told to keep releases in the same mode.
void CmdMgr::setRefuseStateWhileDown(bool on) {
    refuseStateWhileDown_ = on;
    queue_->setKeepReleases(on);
}

// Only the change from up to down drops anything. exchange gives the previous state, so repeated
// calls with the same value do not drop or report twice.
void CmdMgr::setLinkUp(bool up) {
    const bool was = linkUp_.exchange(up);
    // Set before the errands are dropped, so that none is accepted behind the drop and left over
    // for the next connection.
    errands_.setAccepting(up);
    if (was && !up) {
        // Run after the reconnect they would act later than they were meant to.
        errands_.dropAll(ResultCode::LinkNotConnected);
        if (refuseStateWhileDown_) {
            dropStateCommands(ResultCode::LinkNotConnected);
        }
    }
}

// Releases stay queued, since a late release only stops a jog. The entries are first taken out of
// the queue and then reported one by one, and the count of dropped commands is returned.
std::size_t CmdMgr::dropStateCommands(int reason) {
    const std::vector<stMsg> dropped =
        queue_->removeWhere([](const stMsg& m) { return isStateGroup(m.id) && m.edge != JogEdge::Release; });
    for (const stMsg& msg : dropped) {
        LinkLog::write(LinkLog::Warn, "[CmdMgr::dropStateCommands] command of group " +
                                          std::to_string(msg.id) + " (" + msg.names +
                                          ") dropped: the link was lost");
        report(msg, reason);
    }
    return dropped.size();
}

// The handler is copied under the lock and called after it is let go. A handler may thus set a new
// handler or submit another command, which can itself report, without locking the same mutex
// twice.
void CmdMgr::report(const stMsg& msg, int result) {
    OutcomeHandler handler;
    {
        std::lock_guard<std::mutex> lock(outcomeMutex_);
        handler = outcomeHandler_;
    }
    if (handler) {
        handler(Outcome{msg.id, msg.names, result, msg.ticket});
    }
}

void CmdMgr::reportTaken(const stMsg& msg) {
    TakenHandler handler;
    {
        std::lock_guard<std::mutex> lock(outcomeMutex_);
        handler = takenHandler_;
    }
    if (handler) {
        handler(msg.ticket);
    }
}

// Shared by both ways of taking a command from the queue. The entries have already left it, so
// this report is the last their callers hear of them.
void CmdMgr::reportExpired(const std::vector<stMsg>& expired) {
    for (const stMsg& old : expired) {
        LinkLog::write(LinkLog::Warn, "[CmdMgr::sendNext] command of group " + std::to_string(old.id) + " (" +
                                          old.names + ") expired in the queue; not sent");
        report(old, ResultCode::CmdExpired);
    }
}

// Runs at the start of each pump, before anything that can fail. Late presses go first under their
// own bound, then whatever has passed the general age limit of the queue.
void CmdMgr::expireWaiting() {
    dropLatePresses();
    // A link that is down (or a controller that refuses every exchange) never reaches the send
    // step, where the age limit would otherwise apply: the callers must still learn the outcome.
    for (const stMsg& old : queue_->takeExpired()) {
        // The reason follows the link at this moment: a command that aged while the link is down
        // is reported as not connected, not as expired.
        const int reason = linkUp_ ? ResultCode::CmdExpired : ResultCode::LinkNotConnected;
        LinkLog::write(LinkLog::Warn, "[CmdMgr::pump] command of group " + std::to_string(old.id) + " (" +
                                          old.names + ") expired in the queue; not sent");
        report(old, reason);
    }
}

int CmdMgr::addInt16Member(JsonDocument* doc, JsonValue* obj, const char* name, std::int16_t v) {
    return addNumber(doc, obj, name, static_cast<int>(v), ResultCode::CmdMemberAddFailed);
}

int CmdMgr::addUInt16Member(JsonDocument* doc, JsonValue* obj, const char* name, std::uint16_t v) {
    return addNumber(doc, obj, name, static_cast<unsigned>(v), ResultCode::CmdMemberAddFailed);
}

int CmdMgr::addUInt32Member(JsonDocument* doc, JsonValue* obj, const char* name, std::uint32_t v) {
    return addNumber(doc, obj, name, static_cast<unsigned>(v), ResultCode::CmdMemberAddFailed);
}

int CmdMgr::addInt64Member(JsonDocument* doc, JsonValue* obj, const char* name, std::int64_t v) {
    return addNumber(doc, obj, name, v, ResultCode::CmdMemberAddFailed);
}

int CmdMgr::addUInt64Member(JsonDocument* doc, JsonValue* obj, const char* name, std::uint64_t v) {
    return addNumber(doc, obj, name, v, ResultCode::CmdMemberAddFailed);
}

// Widening is exact but shows the float's real value: 0.1f goes out as 0.10000000149011612, not as
// 0.1.
int CmdMgr::addFloatMember(JsonDocument* doc, JsonValue* obj, const char* name, float v) {
    return addNumber(doc, obj, name, static_cast<double>(v), ResultCode::CmdRealMemberFailed);
}

int CmdMgr::addDoubleMember(JsonDocument* doc, JsonValue* obj, const char* name, double v) {
    return addNumber(doc, obj, name, v, ResultCode::CmdRealMemberFailed);
}

// Neither the name nor the text is copied; the document points at both. The caller must keep them
// alive until the document is serialized, which setVariable does because buildCommand writes the
// text before it returns.
int CmdMgr::addStringMember(JsonDocument* doc, JsonValue* obj, const char* name, const std::string& text) {
    if (!canAdd(doc, obj, name)) {
        return ResultCode::CmdMemberAddFailed;
    }
    obj->AddMember(
        rapidjson::StringRef(name),
        JsonValue(rapidjson::StringRef(text.data(), static_cast<rapidjson::SizeType>(text.size()))),
        doc->GetAllocator());
    return ResultCode::Success;
}

int CmdMgr::addUInt16ArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                 const std::vector<std::uint16_t>& v) {
    return addArray<unsigned>(doc, obj, name, v);
}

int CmdMgr::addUInt32ArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                 const std::vector<std::uint32_t>& v) {
    return addArray<unsigned>(doc, obj, name, v);
}

int CmdMgr::addFloatArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                const std::vector<float>& v) {
    return addArray<double>(doc, obj, name, v);
}

int CmdMgr::addInt64ArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                const std::vector<std::int64_t>& v) {
    return addArray<std::int64_t>(doc, obj, name, v);
}

// Entry point for values whose type is known only at run time. A map needs no name because its
// entries join obj directly; any other type becomes one member called name.
int CmdMgr::addValueMember(JsonDocument* doc, JsonValue* obj, const char* name, const Value& value) {
    if (value.type() == ValueType::Map) {
        // The map's own name is not written; its entries join obj.
        if (doc == nullptr || obj == nullptr || !obj->IsObject()) {
            return ResultCode::CmdMemberAddFailed;
        }
        addEntries(doc, obj, value.map_);
        // The results of single entries are not passed on, so an entry without a value is left out
        // and the call still succeeds.
        return ResultCode::Success;
    }
    if (name == nullptr) {
        return value.type() == ValueType::None ? int(ResultCode::Failed) : failureCode(value.type());
    }
    // This key only refers to name, unlike the copied keys of addEntries, so name must outlive the
    // document.
    JsonValue key(rapidjson::StringRef(name));
    return addValue(doc, obj, key, value);
}

// Adds one member under an already made name; the name is moved into obj on success.
int CmdMgr::addValue(JsonDocument* doc, JsonValue* obj, JsonValue& name, const Value& value) {
    // Computed once and tested in each case, so that every type can answer with its own failure
    // code. A value of type None fails whatever the target is.
    const bool ok = doc != nullptr && obj != nullptr && obj->IsObject();
    switch (value.type()) {
        case ValueType::None:
            return ResultCode::Failed;
        case ValueType::Bool:
            if (!ok) {
                return ResultCode::CmdMemberAddFailed;
            }
            obj->AddMember(name, JsonValue(value.getBool()), doc->GetAllocator());
            return ResultCode::Success;
        case ValueType::Int8:
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64: {
            if (!ok) {
                return ResultCode::CmdMemberAddFailed;
            }
            // All signed widths go through one 64-bit member. The JSON text is the same for each:
            // an Int8 of -5 and an Int64 of -5 both read -5.
            const std::int64_t v = value.type() == ValueType::Int8    ? value.getInt8()
                                   : value.type() == ValueType::Int16 ? value.getInt16()
                                   : value.type() == ValueType::Int32 ? value.getInt32()
                                                                      : value.getInt64();
            obj->AddMember(name, JsonValue(v), doc->GetAllocator());
            return ResultCode::Success;
        }
        case ValueType::UInt8:
        case ValueType::UInt16:
        case ValueType::UInt32:
        case ValueType::UInt64: {
            if (!ok) {
                return ResultCode::CmdMemberAddFailed;
            }
            const std::uint64_t v = value.type() == ValueType::UInt8    ? value.getUInt8()
                                    : value.type() == ValueType::UInt16 ? value.getUInt16()
                                    : value.type() == ValueType::UInt32 ? value.getUInt32()
                                                                        : value.getUInt64();
            obj->AddMember(name, JsonValue(v), doc->GetAllocator());
            return ResultCode::Success;
        }
        case ValueType::Float:
        case ValueType::Double: {
            if (!ok) {
                return ResultCode::CmdRealMemberFailed;
            }
            const double v = value.type() == ValueType::Float ? value.getFloat() : value.getDouble();
            obj->AddMember(name, JsonValue(v), doc->GetAllocator());
            return ResultCode::Success;
        }
        case ValueType::String:
            if (!ok) {
                return ResultCode::CmdMemberAddFailed;
            }
            // Passing the allocator copies the characters. The Value may be a temporary of the
            // fill, gone before the document is written, so a plain reference would dangle.
            obj->AddMember(name,
                           JsonValue(value.text_.data(), static_cast<rapidjson::SizeType>(value.text_.size()),
                                     doc->GetAllocator()),
                           doc->GetAllocator());
            return ResultCode::Success;
        case ValueType::List:
        case ValueType::Array: {
            if (!ok) {
                return ResultCode::CmdArrayMemberFailed;
            }
            JsonValue array(rapidjson::kArrayType);
            if (value.type() == ValueType::List) {
                for (const Value& element : value.list_) {
                    // The answer is ignored on purpose of the layout: an element without a value
                    // shortens the array, so 1, none, 3 becomes [1,3] and later elements move up.
                    appendElement(doc, &array, element);
                }
            } else {
                for (const Value& element : value.array_) {
                    appendElement(doc, &array, element);
                }
            }
            obj->AddMember(name, array, doc->GetAllocator());
            return ResultCode::Success;
        }
        // Reached for a map inside a map. Its key is not used and its entries are merged into the
        // same object, so {"a":{"b":1}} adds just "b":1. A map inside a list is different and
        // keeps an object of its own.
        case ValueType::Map:
            if (ok) {
                addEntries(doc, obj, value.map_);
            }
            return ResultCode::Success;
    }
    return ResultCode::Failed;
}

// Entries of a map get copied names: the map may be a temporary of the fill.
void CmdMgr::addEntries(JsonDocument* doc, JsonValue* obj, const Value::Map& map) {
    for (const auto& entry : map) {
        JsonValue key(entry.first.data(), static_cast<rapidjson::SizeType>(entry.first.size()),
                      doc->GetAllocator());
        // AddMember does not look for an existing name, so keys have to differ across all maps
        // that are merged into the same object.
        addValue(doc, obj, key, entry.second);
    }
}

// An element of a list or array; a nested list or array becomes a nested JSON array, a nested
// map an object of its entries. Elements without a value are left out.
bool CmdMgr::appendElement(JsonDocument* doc, JsonValue* array, const Value& element) {
    auto& allocator = doc->GetAllocator();
    JsonValue v;
    switch (element.type()) {
        case ValueType::None:
            // Returns before the PushBack below, otherwise the default null value would be written
            // as an element.
            return false;
        case ValueType::Bool:
            v.SetBool(element.getBool());
            break;
        case ValueType::Int8:
            v.SetInt64(element.getInt8());
            break;
        case ValueType::Int16:
            v.SetInt64(element.getInt16());
            break;
        case ValueType::Int32:
            v.SetInt64(element.getInt32());
            break;
        case ValueType::Int64:
            v.SetInt64(element.getInt64());
            break;
        case ValueType::UInt8:
            v.SetUint64(element.getUInt8());
            break;
        case ValueType::UInt16:
            v.SetUint64(element.getUInt16());
            break;
        case ValueType::UInt32:
            v.SetUint64(element.getUInt32());
            break;
        case ValueType::UInt64:
            v.SetUint64(element.getUInt64());
            break;
        case ValueType::Float:
            v.SetDouble(element.getFloat());
            break;
        case ValueType::Double:
            v.SetDouble(element.getDouble());
            break;
        case ValueType::String:
            v.SetString(element.text_.data(), static_cast<rapidjson::SizeType>(element.text_.size()),
                        allocator);
            break;
        case ValueType::List:
            v.SetArray();
            for (const Value& e : element.list_) {
                // Recurses once per level of nesting, with v as the new target array.
                appendElement(doc, &v, e);
            }
            break;
        case ValueType::Array:
            v.SetArray();
            for (const Value& e : element.array_) {
                appendElement(doc, &v, e);
            }
            break;
        case ValueType::Map:
            v.SetObject();
            // v has just been made an object, so the entries of this map stay together as one
            // element.
            addEntries(doc, &v, element.map_);
            break;
    }
    // PushBack takes over the content of v, including nested arrays and strings, without copying
    // it.
    array->PushBack(v, allocator);
    return true;
}

// A range outside the image, a size of zero or less or a null target leaves out untouched. Callers
// that use the result anyway must set it beforehand, as refreshBlock and withholdKeepAlive do with
// 0.
void CmdMgr::readImage(int offset, int size, void* out) const {
    if (offset < 0 || size <= 0 || offset + size > Layout::kImageSize || out == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(imageMutex_);
    std::memcpy(out, image_.data() + offset, static_cast<std::size_t>(size));
}

// Like readImage, but answers only when every block the range touches was loaded and is not
// waiting to be read again. Use it where stale bytes would mislead; on failure out is not written.
int CmdMgr::readCurrentImage(int offset, int size, void* out) const {
    if (offset < 0 || size <= 0 || offset + size > Layout::kImageSize || out == nullptr) {
        return ResultCode::Failed;
    }
    // Finds the blocks at both ends of the range, with the status block lying before the parameter
    // block. If the parameter block starts at P, 4 bytes from P-2 need both bits, while 2 bytes
    // from P-2 end exactly at P and need only the status bit.
    const unsigned first = offset < Layout::kParamBlockOffset ? kStatusBlockBit : kParamBlockBit;
    const unsigned last = offset + size > Layout::kParamBlockOffset ? kParamBlockBit : kStatusBlockBit;
    const unsigned bits = first | last;
    // What the image held before the (re)connect may be another controller's, or an older state.
    if (!linkUp_ || (loadedBlocks_ & bits) != bits || (reloadBlocks_ & bits) != 0) {
        return ResultCode::LinkNotConnected;
    }
    readImage(offset, size, out);
    return ResultCode::Success;
}

// Copied under the lock, so all values in the result come from the same moment between two image
// writes.
CmdMgr::StatusImage CmdMgr::statusImage() const {
    std::lock_guard<std::mutex> lock(imageMutex_);
    return image_;
}

// The whole range is replaced under one lock, so a reader sees either the old bytes or the new
// ones. A bad range is ignored; data must hold at least size bytes.
void CmdMgr::writeImage(int offset, const void* data, int size) {
    if (offset < 0 || size <= 0 || offset + size > Layout::kImageSize || data == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(imageMutex_);
    std::memcpy(image_.data() + offset, data, static_cast<std::size_t>(size));
}

// ---- Mailbox cycle -------------------------------------------------------------------------

namespace {

using linkbytes::u16At;
using linkbytes::u32At;

// Low byte first, as in the packet header: 258 becomes 02 01. The word must fit in 16 bits.
std::string wordBytes(int word) {
    return std::string{static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

}  // namespace

// Asked for again in each step, and after each interlude, instead of being kept: the daemon's step
// can run in between, and an old pointer might no longer be the current link.
IGeneralEthernet* CmdMgr::link() const {
    return robot_ ? robot_->link() : nullptr;
}

int CmdMgr::pump() {
    // The empty function means no step between exchanges. This temporary lives until the inner
    // call returns, which is as long as betweenSteps_ points at it.
    return pump({});
}

// Runs one cycle: expire, errands, reply, status block, watches, parameter block, then one queued
// command, with state commands offered a turn between these steps. The first failure ends the
// cycle and its code is returned; what was not reached waits for the next pump.
int CmdMgr::pump(const std::function<void()>& betweenSteps) {
    // The steps below and the block reads run the daemon's own step between their exchanges.
    betweenSteps_ = &betweenSteps;
    // Clears the pointer on every way out, early returns included, because it refers to an
    // argument of this call.
    struct Reset {
        const std::function<void()>*& steps;
        ~Reset() { steps = nullptr; }
    } reset{betweenSteps_};
    const auto between = [&betweenSteps] {
        // Calling an empty std::function throws, hence the test.
        if (betweenSteps) {
            betweenSteps();
        }
    };
    expireWaiting();
    // The operator's hand on the robot goes first: it waits for no reply and no block read.
    int ret = sendStateFirst();
    if (ret != ResultCode::Success) {
        return ret;
    }
    ret = runErrands();
    if (ret != ResultCode::Success) {
        return ret;
    }
    ret = readReply();
    if (ret != ResultCode::Success) {
        return ret;
    }
    between();
    ret = sendStateFirst();
    if (ret != ResultCode::Success) {
        return ret;
    }
    ret = refreshStatusBlock();
    if (ret != ResultCode::Success) {
        return ret;
    }
    between();
    ret = sendStateFirst();
    if (ret != ResultCode::Success) {
        return ret;
    }
    ret = runWatches();
    if (ret != ResultCode::Success) {
        return ret;
    }
    ret = refreshParamBlock();
    if (ret != ResultCode::Success) {
        return ret;
    }
    between();
    ret = sendStateFirst();
    if (ret != ResultCode::Success) {
        return ret;
    }
    // Ordinary commands go last, after the reads, and at most one leaves per cycle through this
    // call.
    ret = sendNext();
    // Only a cycle that got through all its steps is counted and timed. Without a link object the
    // status refresh has already failed, so such a cycle never gets here.
    if (ret == ResultCode::Success) {
        cycleEndedAt_ = steadyMs();
        ++cyclesEnded_;
    }
    return ret;
}

// Asks for the 2-byte mailbox word first, so a cycle without a reply costs one small exchange. A
// failed read of that word is treated like no reply; failures after it end the cycle, and the word
// then stays ready so that the reply is read again.
int CmdMgr::readReply() {
    IGeneralEthernet* net = link();
    if (!net) {
        return ResultCode::Success;
    }
    std::string word;
    if (net->ReadRegister(Layout::kReplyRegister, 2, word, Layout::kArea) != ResultCode::Success ||
        u16At(word, 0) != Layout::kMailboxReady) {
        return ResultCode::Success;
    }
    // Under the pendant's rules a state command goes out between these exchanges too.
    int ret = interlude();
    if (ret != ResultCode::Success) {
        return ret;
    }
    if (!(net = link())) {
        return ResultCode::CmdNoLinkObject;
    }
    std::string header;
    ret = net->ReadRegister(Layout::kReplyRegister, Layout::kPacketHeaderSize, header, Layout::kArea);
    if (ret != ResultCode::Success) {
        return ret;
    }
    const std::uint32_t length = u32At(header, Layout::kPacketLengthOffset);
    if (length > static_cast<std::uint32_t>(Layout::kReplyPayloadMax)) {
        // A length the mailbox cannot hold is the peer's fault; reading it would run into the
        // status image. Acknowledge so that the mailbox serves the next reply.
        LinkLog::write(LinkLog::Warn, "[CmdMgr::readReply] reply payload of " + std::to_string(length) +
                                          " bytes exceeds the reply mailbox; dropped");
    } else if (length > 0) {
        if ((ret = interlude()) != ResultCode::Success) {
            return ret;
        }
        if (!(net = link())) {
            return ResultCode::CmdNoLinkObject;
        }
        std::string payload;
        ret = net->ReadRegister(Layout::kReplyPayloadRegister, length, payload, Layout::kArea);
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    if ((ret = interlude()) != ResultCode::Success) {
        return ret;
    }
    if (!(net = link())) {
        return ResultCode::CmdNoLinkObject;
    }
    // Handing the mailbox back comes last. Written earlier, it would let the next reply overwrite
    // the payload while it is being read.
    return net->WriteRegister(Layout::kReplyRegister, wordBytes(Layout::kMailboxTaken), Layout::kArea);
}

int CmdMgr::refreshStatusBlock() {
    return refreshBlock(Layout::kStatusBlockRegister, Layout::kStatusBlockOffset, Layout::kStatusBlockSize);
}

int CmdMgr::refreshParamBlock() {
    return refreshBlock(Layout::kParamBlockRegister, Layout::kParamBlockOffset, Layout::kParamBlockSize);
}

// Reads the counter at the start of the block and fetches the rest only when it differs from the
// one in the image. With 41 on both sides one exchange is enough; when the controller shows 42 the
// block is read, and the stored copy then holds the new counter for the next comparison.
int CmdMgr::refreshBlock(int reg, int offset, int size) {
    IGeneralEthernet* net = link();
    if (!net) {
        return ResultCode::CmdNoLinkObject;
    }
    const bool status = offset == Layout::kStatusBlockOffset;
    const unsigned blockBit = status ? kStatusBlockBit : kParamBlockBit;
    // Taken before the exchange, so the recorded confirmation time is never later than the state
    // it stands for.
    const std::uint64_t started = steadyMs();
    std::string counter;
    int ret =
        net->ReadRegister(static_cast<std::uint32_t>(reg), Layout::kCounterSize, counter, Layout::kArea);
    if (ret != ResultCode::Success) {
        return ret;
    }
    std::uint32_t held = 0;
    readImage(offset, Layout::kCounterSize, &held);
    // An equal counter is not enough when an earlier read of this block failed: the reload bit
    // then forces the full read.
    if (u32At(counter, 0) == held && !(reloadBlocks_ & blockBit)) {
        if (status) {
            statusConfirmedAt_ = started;
        }
        return ResultCode::Success;
    }
    // The block changed and could not be read: what the image holds of it is known to be old.
    const auto unread = [this, blockBit](int code) {
        reloadBlocks_ |= blockBit;
        return code;
    };
    std::string block;
    if (!refuseStateWhileDown_) {
        // Outside the refusing mode nothing has to be let in between, so the block is asked for in
        // a single call.
        ret = net->ReadRegister(static_cast<std::uint32_t>(reg), static_cast<std::uint32_t>(size), block,
                                Layout::kArea);
        if (ret != ResultCode::Success) {
            return unread(ret);
        }
    } else {
        // Request by request, so that a state command waits for no more than one of them. A
        // command sent in between may change the block under the read: the counter held then
        // is the one of the first request, and the next cycle reads the block again.
        block.reserve(static_cast<std::size_t>(size));
        for (int done = 0; done < size; done += kBlockRequestBytes) {
            ret = interlude();
            if (ret != ResultCode::Success) {
                return unread(ret);
            }
            if (!(net = link())) {
                return unread(ResultCode::CmdNoLinkObject);
            }
            std::string part;
            // Registers hold two bytes, so byte 120 of the block is found 60 registers after its
            // start; the request size therefore has to be even. The last request is cut to the
            // bytes that remain.
            ret = net->ReadRegister(static_cast<std::uint32_t>(reg + done / 2),
                                    static_cast<std::uint32_t>(std::min(kBlockRequestBytes, size - done)),
                                    part, Layout::kArea);
            if (ret != ResultCode::Success) {
                return unread(ret);
            }
            block += part;
        }
    }
    // Stored only when all parts have arrived, so readers of the image do not see a block that is
    // half old and half new.
    writeImage(offset, block.data(), size);
    // The flags change after the image does. In the other order readCurrentImage could vouch for
    // bytes that had not been replaced yet.
    reloadBlocks_ &= ~blockBit;
    loadedBlocks_ |= blockBit;
    if (status) {
        statusConfirmedAt_ = started;
    }
    return ResultCode::Success;
}

// The turn given to others between two exchanges of a longer step: the daemon's step, then waiting
// state commands, then errands. It does nothing outside the refusing mode. A caller must fetch the
// link again afterwards and pass on any failure.
int CmdMgr::interlude() {
    if (!refuseStateWhileDown_) {
        return ResultCode::Success;
    }
    // The pointer is null outside a pump, and the function it points to may be empty, so both are
    // tested.
    if (betweenSteps_ && *betweenSteps_) {
        (*betweenSteps_)();
    }
    const int ret = sendStateFirst();
    if (ret != ResultCode::Success) {
        return ret;
    }
    return runErrands();
}

int CmdMgr::runErrands() {
    IGeneralEthernet* net = link();
    if (!net || !linkUp_) {
        return ResultCode::Success;
    }
    // Errands let only state commands in between. Passing interlude here would lead back into
    // runErrands from within itself.
    return errands_.runErrands(*net, [this] { return sendStateFirst(); });
}

int CmdMgr::runWatches() {
    IGeneralEthernet* net = link();
    if (!net || !linkUp_) {
        return ResultCode::Success;
    }
    // Watches can use the full interlude, so errands as well as state commands may go out between
    // their exchanges.
    return errands_.runWatches(*net, [this] { return interlude(); });
}

// Reads the command mailbox word and decides whether a packet may be written now. Free and taken
// allow it; a 1 allows it only after a broken send of this link. Everything else, a failed read
// included, leaves mailboxWritable_ false.
void CmdMgr::checkMailbox(IGeneralEthernet* net) {
    mailboxWritable_ = false;
    std::string word;
    if (net->ReadRegister(Layout::kCommandRegister, 2, word, Layout::kArea) != ResultCode::Success) {
        return;
    }
    const int status = u16At(word, 0);
    if (brokenOff_ == BrokenOff::ReadyWord &&
        (status == Layout::kMailboxReady || status == Layout::kMailboxTaken)) {
        // The ready word did arrive, only its answer was lost: the controller has the packet.
        const std::vector<stMsg> held = queue_->dropHeld();
        if (held.empty()) {
            // A state command dropped as its link was lost: it was reported not sent, yet its ready
            // word had reached the controller.
            LinkLog::write(LinkLog::Warn,
                           "[CmdMgr::sendNext] the controller took the command whose ready word was sent as "
                           "the link was lost");
        }
        for (const stMsg& m : held) {
            reportTaken(m);
        }
        brokenOff_ = BrokenOff::None;
        // The controller still has to take it (2) before anything else goes.
        mailboxWritable_ = false;
        return;
    }
    // A 1 is written over only when it is the trace of this link's own send that broke off; a
    // packet another client is writing is never overwritten.
    const bool free = status == Layout::kMailboxFree || status == Layout::kMailboxTaken;
    // For example, a word of 1 while brokenOff_ is None belongs to another writer and blocks
    // sending, while the same 1 after a broken packet write is written over.
    const bool ours = status == Layout::kMailboxWriting && brokenOff_ != BrokenOff::None;
    mailboxWritable_ = free || ours;
}

// Sends the next command in queue order. A missing link or an occupied mailbox is not an error:
// the command stays queued, and a later cycle tries again.
int CmdMgr::sendNext() {
    IGeneralEthernet* net = link();
    if (!net) {
        return ResultCode::Success;
    }
    checkMailbox(net);
    if (!mailboxWritable_) {
        return ResultCode::Success;
    }
    // The head is the held packet, or whatever the queue's rules put in its place since.
    stMsg msg;
    std::vector<stMsg> expired;
    const bool taken = queue_->take(msg, &expired);
    // Reported even when nothing was taken, since taking may have found only entries that were too
    // old.
    reportExpired(expired);
    if (!taken) {
        return ResultCode::Success;
    }
    return send(net, std::move(msg));
}

// Called between the steps of a cycle to send waiting state commands ahead of them. It stops when
// nothing was sent, a send failed or the mailbox is not free again; send() looks at the mailbox
// after each success, so the flag tested here is current.
int CmdMgr::sendStateFirst() {
    if (!refuseStateWhileDown_) {
        return ResultCode::Success;
    }
    // Several go at once while the controller takes each at once (a press and its release);
    // after a few the block reads go on, and only a release still goes first.
    bool sent = false;
    for (int i = 0;; ++i) {
        const int ret = sendOneState(sent, i >= kStateSendsAtOnce);
        if (ret != ResultCode::Success || !sent || !mailboxWritable_) {
            return ret;
        }
    }
}

// Sends at most one command. sent tells the loop whether one was tried, and with releaseOnly
// anything but a release stays queued.
int CmdMgr::sendOneState(bool& sent, bool releaseOnly) {
    sent = false;
    dropLatePresses();
    // A release goes ahead of everything (it only stops); any other state command keeps its
    // place behind a parameter write queued before it.
    const auto release = [](const stMsg& m) { return m.edge == JogEdge::Release; };
    const auto state = [](const stMsg& m) { return isStateGroup(m.id); };
    const bool releaseWaits = queue_->any(release);
    // Looking at the queue costs no exchange, so with nothing to send the mailbox is not even
    // asked.
    if (!releaseWaits && (releaseOnly || !queue_->any(state))) {
        return ResultCode::Success;
    }
    IGeneralEthernet* net = link();
    if (!net) {
        return ResultCode::Success;
    }
    // A mailbox already known to be writable is used without asking again, which saves one
    // exchange.
    if (!mailboxWritable_) {
        checkMailbox(net);
        if (!mailboxWritable_) {
            return ResultCode::Success;
        }
        // Asking took an exchange: a press may have waited too long meanwhile.
        dropLatePresses();
    }
    stMsg msg;
    std::vector<stMsg> expired;
    // The flag carries the two rules: false lets a release pass whatever stands before it, true
    // keeps any other state command behind an earlier parameter write.
    bool taken = releaseWaits && queue_->takeFirst(release, false, msg, &expired);
    if (!taken && !releaseOnly) {
        taken = queue_->takeFirst(state, true, msg, &expired);
    }
    reportExpired(expired);
    if (!taken) {
        return ResultCode::Success;
    }
    // Set before the send, so it marks an attempt; whether that worked is told by the return
    // value.
    sent = true;
    return send(net, std::move(msg));
}

// Sends in two steps: first the whole packet with the mailbox word at 1, then the ready word
// alone. The controller is thus not told of a packet before all its bytes are there. Each break is
// passed to holdBrokenOff with the step that failed.
int CmdMgr::send(IGeneralEthernet* net, stMsg&& msg) {
    // Each send uses up the permission to write; only a new look at the mailbox, or a press
    // abandoned below, gives it back.
    mailboxWritable_ = false;
    const bool release = msg.edge == JogEdge::Release;
    if (release) {
        // A release being sent is no longer in the queue, so its time is kept here for
        // withholdKeepAlive. Since 0 means that none is being sent, a timestamp of 0 is stored as
        // 1.
        releaseSending_ = msg.timestamp != 0 ? msg.timestamp : 1;
    }
    struct Done {
        std::atomic<std::uint64_t>& sending;
        bool release;
        // Runs on every return, after holdBrokenOff has put a failed release back in the queue, so
        // the release stays visible to withholdKeepAlive in one place or the other.
        ~Done() {
            if (release) {
                sending = 0;
            }
        }
    } done{releaseSending_, release};

    int ret = ResultCode::Success;
    // Two bytes fill one register: a packet of 77 bytes goes out as 78, which is 39 full
    // registers.
    if (refuseStateWhileDown_ && msg.data.size() % 2 != 0) {
        // One zero byte after the text, still inside the mailbox and past the length the header
        // gives, spares the read and rewrite of the last register: two exchanges.
        ret = net->WriteRegister(Layout::kCommandRegister, msg.data + '\0', Layout::kArea);
    } else {
        ret = net->WriteRegister(Layout::kCommandRegister, msg.data, Layout::kArea);
    }
    if (ret != ResultCode::Success) {
        return holdBrokenOff(std::move(msg), BrokenOff::Packet, ret);
    }
    if (msg.edge == JogEdge::Press && refuseStateWhileDown_) {
        const int group = msg.id;
        if (queue_->any([group](const stMsg& m) { return m.id == group && m.edge == JogEdge::Release; })) {
            // Its release came while the packet went out: the press is never made ready. The half
            // written mailbox is this link's own, written over by the next packet.
            brokenOff_ = BrokenOff::Packet;
            mailboxWritable_ = true;
            LinkLog::write(LinkLog::Info, "[CmdMgr::sendNext] jog press (" + msg.names +
                                              ") not made ready: its release came while it was written");
            report(msg, ResultCode::CmdReplaced);
            return ResultCode::Success;
        }
    }
    // From this write on the command counts as handed over. If it fails, it is unknown whether the
    // word arrived, so the stage is remembered and checkMailbox settles it from the word it reads
    // next.
    ret = net->WriteRegister(Layout::kCommandRegister, wordBytes(Layout::kMailboxReady), Layout::kArea);
    if (ret != ResultCode::Success) {
        return holdBrokenOff(std::move(msg), BrokenOff::ReadyWord, ret);
    }
    brokenOff_ = BrokenOff::None;
    if (release) {
        // A release that got through ends the state in which an earlier one had been given up.
        releaseGivenUp_ = false;
    }
    reportTaken(msg);
    if (refuseStateWhileDown_) {
        // Whether the controller took it already, so that the next state command need not ask.
        checkMailbox(net);
    }
    return ret;
}

// Decides what becomes of a command whose send broke off: dropped when it is a state command and
// the link is lost, given up after too many attempts, otherwise held for another try. The link's
// own code is returned in each case, which ends the cycle.
int CmdMgr::holdBrokenOff(stMsg&& msg, BrokenOff stage, int ret) {
    // Recorded even if the command is dropped below, because the mailbox may still show this
    // link's half-written packet, and checkMailbox has to recognise it.
    brokenOff_ = stage;
    mailboxWritable_ = false;
    IGeneralEthernet* net = link();
    const bool lost = !linkUp_ || net == nullptr || !net->IsConnected();
    if (refuseStateWhileDown_ && isStateGroup(msg.id) && msg.edge != JogEdge::Release && lost) {
        // Written after the reconnect it would act later than the operator meant it.
        LinkLog::write(LinkLog::Warn, "[CmdMgr::sendNext] command of group " + std::to_string(msg.id) + " (" +
                                          msg.names + ") dropped: its send broke off as the link was lost");
        report(msg, ResultCode::LinkNotConnected);
        return ret;
    }
    // The count travels inside the message, so it survives being held and taken again. It is
    // raised before the comparison: the attempt that reaches kSendAttempts is the last.
    if (++msg.attempts >= kSendAttempts) {
        // A packet the controller keeps refusing must not block every later command.
        LinkLog::write(LinkLog::Warn, "[CmdMgr::sendNext] command of group " + std::to_string(msg.id) +
                                          " dropped after " + std::to_string(msg.attempts) +
                                          " sends that broke off");
        if (msg.edge == JogEdge::Release) {
            // The robot may still be jogging without its stop. withholdKeepAlive acts on this flag
            // until a later release goes through.
            releaseGivenUp_ = true;
        }
        report(msg, ret);
        return ret;
    }
    queue_->hold(std::move(msg));
    return ret;
}

void CmdMgr::dropLatePresses() {
    // Copied once, so the test, the removal and the log line all use the same bound even if it is
    // changed meanwhile. A bound of 0 turns the rule off.
    const std::uint64_t bound = releaseBoundMs_;
    if (bound == 0 || !refuseStateWhileDown_) {
        return;
    }
    const std::uint64_t now = queue_->now();
    for (const stMsg& late :
         queue_->removeOlderThan(bound, [](const stMsg& m) { return m.edge == JogEdge::Press; })) {
        // Sent now it would start a jog the operator may have let go of long ago.
        LinkLog::write(LinkLog::Warn, "[CmdMgr::sendNext] jog press (" + late.names +
                                          ") dropped: it waited " +
                                          std::to_string(now > late.timestamp ? now - late.timestamp : 0) +
                                          " ms, over the bound of " + std::to_string(bound) + " ms");
        report(late, ResultCode::CmdExpired);
    }
}

// Answers true while a jog release is overdue, or was given up with the robot still moving. It
// only looks at the queue, the flags and the image and makes no exchange. A bound of 0 switches
// off both tests.
bool CmdMgr::withholdKeepAlive() const {
    const std::uint64_t bound = releaseBoundMs_;
    if (bound == 0) {
        return false;
    }
    std::optional<std::uint64_t> waited =
        queue_->oldestAge([](const stMsg& m) { return m.edge == JogEdge::Release; });
    const std::uint64_t sending = releaseSending_;
    if (sending != 0) {
        const std::uint64_t now = queue_->now();
        const std::uint64_t age = now > sending ? now - sending : 0;
        // The longest wait counts. With a bound of 200, a queued release of age 150 and one being
        // sent of age 250 give 250 and withhold; an age of exactly 200 does not yet.
        waited = waited ? std::max(*waited, age) : age;
    }
    if (waited && *waited > bound) {
        return true;
    }
    if (releaseGivenUp_) {
        // The row is looked up by name at compile time, so the call costs only the copy of two
        // bytes from the image.
        constexpr int kMoving = kRegisterRows[findRegisterRow("robMoving")].offset;
        std::uint16_t moving = 0;
        readImage(kMoving, sizeof moving, &moving);
        return moving != 0;
    }
    return false;
}

// ---- Typed set -----------------------------------------------------------------------------

namespace {

// These overloads let setVariable pick the matching add function from the type of the value alone.
// Each takes its exact type, so no value is silently converted to another width on the way.
int addMember(JsonDocument* d, JsonValue* o, const char* n, std::int16_t v) {
    return CmdMgr::addInt16Member(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, std::uint16_t v) {
    return CmdMgr::addUInt16Member(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, std::uint32_t v) {
    return CmdMgr::addUInt32Member(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, std::uint64_t v) {
    return CmdMgr::addUInt64Member(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, float v) {
    return CmdMgr::addFloatMember(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, const std::vector<std::uint16_t>& v) {
    return CmdMgr::addUInt16ArrayMember(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, const std::vector<std::uint32_t>& v) {
    return CmdMgr::addUInt32ArrayMember(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, const std::vector<std::int64_t>& v) {
    return CmdMgr::addInt64ArrayMember(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, const std::vector<float>& v) {
    return CmdMgr::addFloatArrayMember(d, o, n, v);
}
int addMember(JsonDocument* d, JsonValue* o, const char* n, const std::string& v) {
    return CmdMgr::addStringMember(d, o, n, v);
}

}  // namespace

// Builds the text, frames it and submits it. An error in the first two steps is only returned: no
// ticket was drawn, nothing is queued and no handler is called. The value is read during the call
// and not kept, so the caller may change it afterwards.
template <typename T>
int CmdMgr::setVariable(const std::string& name, const T& value, int group) {
    std::string text;
    const int built = buildCommand(text, group, [&name, &value](JsonDocument* doc, JsonValue* args) {
        // The document refers to name and, for strings, to value without copying. Both outlive it,
        // because buildCommand serializes the document before it returns.
        return addMember(doc, args, name.c_str(), value);
    });
    if (built != ResultCode::Success) {
        return built;
    }
    std::string packet;
    const int framed = framePacket(packet, text);
    if (framed != ResultCode::Success) {
        return framed;
    }
    JogEdge edge = JogEdge::None;
    if constexpr (std::is_arithmetic_v<T>) {
        // The queue treats presses and releases differently, so the edge is noted here while the
        // value is still typed: pressFlag 1 becomes Press and 0 becomes Release. Any other
        // variable keeps None.
        if (name == "pressFlag") {
            edge = value != T{} ? JogEdge::Press : JogEdge::Release;
        }
    }
    return submit(group, packet, name, edge);
}

// The template body is in this source file, so other files can use only the types instantiated
// here. A new type needs a line in this list and an addMember overload.
template int CmdMgr::setVariable(const std::string&, const std::int16_t&, int);
template int CmdMgr::setVariable(const std::string&, const std::uint16_t&, int);
template int CmdMgr::setVariable(const std::string&, const std::uint32_t&, int);
template int CmdMgr::setVariable(const std::string&, const std::uint64_t&, int);
template int CmdMgr::setVariable(const std::string&, const float&, int);
template int CmdMgr::setVariable(const std::string&, const std::vector<std::uint16_t>&, int);
template int CmdMgr::setVariable(const std::string&, const std::vector<std::uint32_t>&, int);
template int CmdMgr::setVariable(const std::string&, const std::vector<std::int64_t>&, int);
template int CmdMgr::setVariable(const std::string&, const std::vector<float>&, int);
template int CmdMgr::setVariable(const std::string&, const std::string&, int);

}  // namespace MurakRobot
