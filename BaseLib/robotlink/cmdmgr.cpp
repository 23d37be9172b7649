#include "robotlink/cmdmgr.h"

#include <cstddef>
#include <cstring>
#include <new>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "robotlink/resultcode.h"

namespace MurakRobot {

namespace {

constexpr int kEnableGroup = 1000;
constexpr int kJogGroup = 1001;
// A jog command waits beside at most one other; a third clears the backlog.
constexpr int kJogKeep = 2;

using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                 rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;

bool canAdd(JsonDocument* doc, JsonValue* obj, const char* name) {
    return doc != nullptr && obj != nullptr && name != nullptr && obj->IsObject();
}

template <typename Number>
int addNumber(JsonDocument* doc, JsonValue* obj, const char* name, Number v, int failure) {
    if (!canAdd(doc, obj, name)) {
        return failure;
    }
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
    array.Reserve(static_cast<rapidjson::SizeType>(v.size()), allocator);
    for (const Element& e : v) {
        array.PushBack(JsonValue(static_cast<Json>(e)), allocator);
    }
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

void putLe(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

}  // namespace

CmdMgr::CmdMgr(Robot* robot) : queue_(std::make_shared<MsgQueue>()), robot_(robot) {
#if MURAK_ROBOT_SDK
    queue_->setExpiry(1000);
#endif
}

int CmdMgr::buildCommand(std::string& text, int cmdId, const Fill& fill) {
    // Small commands stay in this buffer; larger ones spill into heap chunks of the pool.
    alignas(std::max_align_t) char chunk[2048];
    rapidjson::MemoryPoolAllocator<> allocator(chunk, sizeof(chunk));
    JsonDocument doc(rapidjson::kArrayType, &allocator);
    doc.PushBack(JsonValue(rapidjson::kObjectType), allocator);
    JsonValue& command = doc[0];
    command.AddMember("cmdID", JsonValue(static_cast<unsigned>(cmdId)), allocator);
    command.AddMember("args", JsonValue(rapidjson::kObjectType), allocator);
    JsonValue& args = command.MemberBegin()[1].value;

    if (fill) {
        const int rc = fill(&doc, &args);
        if (rc != ResultCode::Success) {
            return rc;
        }
    }

    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    if (!doc.Accept(writer)) {
        return ResultCode::CmdWriteFailed;
    }
    text.assign(buffer.GetString(), buffer.GetSize());
    return ResultCode::Success;
}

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
    putLe(framed, 0, 1, 2);
    putLe(framed, Layout::kPacketLengthOffset, static_cast<std::uint32_t>(text.size()), 4);
    packet.swap(framed);
    return ResultCode::Success;
}

bool CmdMgr::post(int id, const std::string& packet) {
    if (id == kEnableGroup) {
        return queue_->replaceAtFront(id, packet);
    }
    if (id == kJogGroup && thinJog_) {
        return queue_->thinOutAndPushBack(id, kJogKeep, packet);
    }
    return queue_->pushBack(id, packet);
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

int CmdMgr::addFloatMember(JsonDocument* doc, JsonValue* obj, const char* name, float v) {
    return addNumber(doc, obj, name, static_cast<double>(v), ResultCode::CmdRealMemberFailed);
}

int CmdMgr::addDoubleMember(JsonDocument* doc, JsonValue* obj, const char* name, double v) {
    return addNumber(doc, obj, name, v, ResultCode::CmdRealMemberFailed);
}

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

int CmdMgr::addValueMember(JsonDocument* doc, JsonValue* obj, const char* name, const Value& value) {
    if (value.type() == ValueType::Map) {
        // The map's own name is not written; its entries join obj.
        if (doc == nullptr || obj == nullptr || !obj->IsObject()) {
            return ResultCode::CmdMemberAddFailed;
        }
        addEntries(doc, obj, value.map_);
        return ResultCode::Success;
    }
    if (name == nullptr) {
        return value.type() == ValueType::None ? int(ResultCode::Failed) : failureCode(value.type());
    }
    JsonValue key(rapidjson::StringRef(name));
    return addValue(doc, obj, key, value);
}

// Adds one member under an already made name; the name is moved into obj on success.
int CmdMgr::addValue(JsonDocument* doc, JsonValue* obj, JsonValue& name, const Value& value) {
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
            addEntries(doc, &v, element.map_);
            break;
    }
    array->PushBack(v, allocator);
    return true;
}

void CmdMgr::readImage(int offset, int size, void* out) const {
    if (offset < 0 || size <= 0 || offset + size > Layout::kImageSize || out == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(imageMutex_);
    std::memcpy(out, image_.data() + offset, static_cast<std::size_t>(size));
}

CmdMgr::StatusImage CmdMgr::statusImage() const {
    std::lock_guard<std::mutex> lock(imageMutex_);
    return image_;
}

void CmdMgr::writeImage(int offset, const void* data, int size) {
    if (offset < 0 || size <= 0 || offset + size > Layout::kImageSize || data == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(imageMutex_);
    std::memcpy(image_.data() + offset, data, static_cast<std::size_t>(size));
}

}  // namespace MurakRobot
