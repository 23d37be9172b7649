#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>

#include "robotlink/linkbytes.h"
#include "robotlink/linklayout.h"

// The records of the controller's program area, each with its byte form written in one place.
// Where the area's parts lie is in robotlink/linklayout.h.
namespace MurakRobot {

// Name order of the store and the image: bytes compared unsigned, a prefix first (A1 < A10 < A2).
struct NameOrder {
    bool operator()(const QByteArray& a, const QByteArray& b) const {
        const int common = std::min(a.size(), b.size());
        const int c = std::memcmp(a.constData(), b.constData(), static_cast<std::size_t>(common));
        return c != 0 ? c < 0 : a.size() < b.size();
    }
};
using NameSet = std::set<QByteArray, NameOrder>;

// The first bytes of a UTF-8 text, never ending inside a character.
QByteArray cutUtf8(const QByteArray& text, int maxBytes);
// A fixed name field read up to its first zero byte.
QByteArray fieldName(const char* field, int width);

struct TypeEntry {
    static constexpr int kBytes = ProgramArea::kTypeEntryBytes;
    std::uint32_t count = 0;   // records of the type
    std::uint32_t offset = 0;  // byte offset of its first record from the start of the image
    std::uint32_t size = 0;    // bytes of all its records
    void write(char* at) const;
    static TypeEntry read(const char* at);
    bool operator==(const TypeEntry& o) const {
        return count == o.count && offset == o.offset && size == o.size;
    }
};

struct VarHeader {
    static constexpr int kBytes = ProgramArea::kRecordHeaderBytes;
    QByteArray name;  // at most 19 bytes travel, so a zero byte always ends it
    std::int32_t recordSize = 0;
    std::uint16_t attribute = 0;
    std::array<std::int32_t, 3> dim{{0, 0, 0}};
    std::int32_t previousDistance = 0;  // bytes back to the previous record of the type
    std::int32_t nextDistance = 0;      // bytes forward to the next record of the type
    std::uint16_t typeCode = 0;
    std::uint16_t elementSize = 0;
    std::uint16_t elementCount = 0;
    std::uint16_t dimCount = 0;  // leading Dim values of 1 or more

    QByteArray toBytes() const;
    static VarHeader fromBytes(const char* at);
};

struct VarRecord {
    VarHeader header;
    QByteArray image;  // the element images in element order
    int size() const { return VarHeader::kBytes + image.size(); }
};
using VarMap = std::map<QByteArray, VarRecord, NameOrder>;

struct ModuleEntry {
    static constexpr int kBytes = 24;
    QString name;
    std::uint16_t firstLine = 0;
    std::uint16_t lastLine = 0;
};

struct CodeBlockHeader {
    QByteArray name;
    std::int32_t blockSize = 0;  // header and text, the text's zero byte not counted
    std::uint16_t enable = 0;
    std::uint16_t type = 0;
    std::uint16_t runTime = 0;
    std::uint16_t lineCount = 0;
    std::array<ModuleEntry, ProgramArea::kMaxModules> modules{};

    std::array<std::uint8_t, ProgramArea::kCodeHeaderBytes> toRecord() const;
    static CodeBlockHeader fromBytes(const char* at);
};

// A thread's run settings as a settings change hands them to the controller.
struct ThreadSyncInfo {
    QByteArray name;
    std::uint16_t enable = 0;
    std::uint16_t type = 0;
    std::uint16_t runTime = 0;
};

}  // namespace MurakRobot
