/*
 * Reads the controller's variable block over the robot link and splits it into one stored record
 * per variable. A load takes the size word first, then the type table, then the records, because
 * the table's counts steer the walk through the record bytes. The two later reads do nothing
 * unless auto-sync is on, so loadFromPLC switches it on for their duration. The mutex guards the
 * stored state but is released during link reads, so another thread can see a load half done.
 */
#include "program/program.h"

#include <QMutexLocker>
#include <cstring>
#include <string>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {
constexpr std::uint32_t kProgramArea = 136;

// Null when there is no robot; readBytes turns a null link into an error code.
MurakRobot::IGeneralEthernet* link() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->link() : nullptr;
}

// Low byte first: bytes 34 12 (hex) give 0x1234. The casts to unsigned matter because a plain char
// of 0x80 or more may be negative and would set the upper bits.
std::uint16_t u16At(const QByteArray& bytes, int offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

std::uint32_t u32At(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    // Goes from the highest byte down, so 78 56 34 12 (hex) builds up to 0x12345678.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

void putU16(QByteArray& bytes, int offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

int readBytes(std::uint32_t reg, std::uint32_t count, QByteArray& out) {
    MurakRobot::IGeneralEthernet* l = link();
    if (l == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    std::string bytes;
    const int ret = l->ReadRegister(reg, count, bytes, kProgramArea);
    // Filled even when the read fails, so callers check the return code or the length before using
    // the bytes. Without a link, out is left untouched.
    out = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
    return ret;
}
}  // namespace

Program::Program() = default;

// Type codes index this table directly, so its order is fixed: code 3 gives 24 bytes. A code
// outside 0 to 22 gives 0.
int Program::elementSize(int typeCode) {
    static const int sizes[kTypeCodes] = {4,  4,  2,  24, 28, 12, 28, 60, 12, 16, 8, 24,
                                          26, 12, 22, 2,  40, 16, 32, 64, 16, 32, 32};
    return typeCode >= 0 && typeCode < kTypeCodes ? sizes[typeCode] : 0;
}

void Program::setAutoSync(bool on) {
    QMutexLocker lock(&mutex_);
    autoSync_ = on;
}

bool Program::isAutoSync() const {
    QMutexLocker lock(&mutex_);
    return autoSync_;
}

std::uint32_t Program::varImageSize() const {
    QMutexLocker lock(&mutex_);
    return varImageSize_;
}

int Program::typeCount() const {
    QMutexLocker lock(&mutex_);
    return static_cast<int>(typeTable_.size());
}

int Program::recordCount() const {
    QMutexLocker lock(&mutex_);
    int count = 0;
    for (const auto& type : records_) {
        count += static_cast<int>(type.second.size());
    }
    return count;
}

// A missing link or a short answer gives 0, the same as an empty image, so hasVarImage is false in
// both cases.
std::uint32_t Program::readSizeWord() {
    QByteArray bytes;
    readBytes(kSizeWordRegister, 4, bytes);
    return bytes.size() >= 4 ? u32At(bytes, 0) : 0;
}

bool Program::hasVarImage() {
    return readSizeWord() != 0;
}

int Program::loadFromPLC() {
    const std::uint32_t size = readSizeWord();
    {
        // This block ends before isAutoSync is called: the mutex is not recursive, and locking it
        // again in the same thread would hang.
        QMutexLocker lock(&mutex_);
        varImageSize_ = size;
        // The earlier tables survive here, but the stored size is now 0, which makes
        // ensureVarsLoaded try again on its next call.
        if (size == 0) {
            return ResultCode::Failed;
        }
        typeTable_.clear();
        records_.clear();
    }
    const bool wasAutoSync = isAutoSync();
    setAutoSync(true);
    int ret = readTypeTable();
    if (ret == ResultCode::Success) {
        ret = readVarImage();
    }
    if (!wasAutoSync) {
        setAutoSync(false);
    }
    return ret;
}

int Program::readTypeTable() {
    if (!isAutoSync()) {
        return ResultCode::Success;
    }
    QByteArray bytes;
    const int ret = readBytes(kTypeTableRegister, kTypeTableBytes, bytes);
    // A successful read may still be short; the loop below needs all 276 bytes, 12 for each of the
    // 23 codes.
    if (ret != ResultCode::Success || bytes.size() < static_cast<int>(kTypeTableBytes)) {
        return ret != ResultCode::Success ? ret : ResultCode::LinkReadFailed;
    }
    QMutexLocker lock(&mutex_);
    for (int code = 0; code < kTypeCodes; ++code) {
        TypeEntry entry;
        for (int w = 0; w < 3; ++w) {
            // Three words per code: word 1 of code 2 lies at 2 * 12 + 4 = 28.
            entry.words[w] = u32At(bytes, code * 12 + w * 4);
        }
        typeTable_[code] = entry;
    }
    return ResultCode::Success;
}

int Program::readVarImage() {
    if (!isAutoSync()) {
        return ResultCode::Success;
    }
    const std::uint32_t size = varImageSize();
    // The size word comes from the controller: a value beyond its program area is refused
    // instead of being allocated.
    if (size > kMaxImageBytes) {
        return ResultCode::LinkZeroLengthOrFraming;
    }
    QByteArray bytes;
    const int ret = readBytes(kRecordsRegister, size, bytes);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return parseVarImage(bytes);
}

// Walks the records back to back, each a 56-byte header and its values. The table's counts limit
// the number of steps, while size and storage follow the type code in the record's own header.
// Data that ends early still returns Success and keeps the records stored so far.
int Program::parseVarImage(const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    int pos = 0;
    for (const auto& type : typeTable_) {
        for (std::uint32_t i = 0; i < type.second.count(); ++i) {
            if (pos + kHeaderBytes > bytes.size()) {
                return ResultCode::Success;
            }
            QByteArray header = bytes.mid(pos, kHeaderBytes);
            const int code = u16At(header, 48);
            if (code >= kTypeCodes) {
                // The walk cannot know how far such a record reaches: nothing after it is read.
                return ResultCode::Success;
            }
            const int count = u16At(header, 52);
            const int size = elementSize(code);
            // For code 3 with count 2 this is 2 * 24 = 48, so the next record starts 56 + 48 = 104
            // bytes further on.
            const int valueBytes = count * size;
            if (pos + kHeaderBytes + valueBytes > bytes.size()) {
                return ResultCode::Success;
            }
            // The stored header gets the element size from the table here, whatever the controller
            // sent in that field.
            putU16(header, 50, static_cast<std::uint16_t>(size));
            // A name filling all 20 bytes has no terminating zero, hence the bounded length.
            const QByteArray name(header.constData(), static_cast<int>(strnlen(header.constData(), 20)));
            // Unnamed or empty records are not stored, yet the position still moves past them. A
            // repeated name within a type replaces the earlier record.
            if (!name.isEmpty() && count > 0) {
                records_[code][name] = header + bytes.mid(pos + kHeaderBytes, valueBytes);
            }
            pos += kHeaderBytes + valueBytes;
        }
    }
    return ResultCode::Success;
}

void Program::ensureVarsLoaded() {
    bool empty = false;
    {
        QMutexLocker lock(&mutex_);
        empty = varImageSize_ == 0 || typeTable_.empty();
    }
    // Loading happens after the lock is released, since loadFromPLC takes the same mutex. Its
    // result is dropped, so callers may still find no variables.
    if (empty) {
        loadFromPLC();
    }
}
