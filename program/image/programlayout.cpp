#include "program/image/programlayout.h"

namespace MurakRobot {

using namespace LittleEndian;

QByteArray cutUtf8(const QByteArray& text, int maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    int end = maxBytes;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.left(end);
}

QByteArray fieldName(const char* field, int width) {
    return QByteArray(field, static_cast<int>(strnlen(field, static_cast<std::size_t>(width))));
}

void TypeEntry::write(char* at) const {
    putU32(at, count);
    putU32(at + 4, offset);
    putU32(at + 8, size);
}

TypeEntry TypeEntry::read(const char* at) {
    TypeEntry entry;
    entry.count = u32(at);
    entry.offset = u32(at + 4);
    entry.size = u32(at + 8);
    return entry;
}

QByteArray VarHeader::toBytes() const {
    std::array<char, kBytes> bytes{};
    char* at = bytes.data();
    const QByteArray cut = name.left(ProgramArea::kNameBytes - 1);
    std::memcpy(at, cut.constData(), static_cast<std::size_t>(cut.size()));
    putU32(at + 20, static_cast<std::uint32_t>(recordSize));
    putU16(at + 24, attribute);
    for (int i = 0; i < 3; ++i) {
        putU32(at + 28 + 4 * i, static_cast<std::uint32_t>(dim[static_cast<std::size_t>(i)]));
    }
    putU32(at + ProgramArea::kPreviousDistanceOffset, static_cast<std::uint32_t>(previousDistance));
    putU32(at + ProgramArea::kNextDistanceOffset, static_cast<std::uint32_t>(nextDistance));
    putU16(at + 48, typeCode);
    putU16(at + 50, elementSize);
    putU16(at + 52, elementCount);
    putU16(at + 54, dimCount);
    return QByteArray(bytes.data(), kBytes);
}

VarHeader VarHeader::fromBytes(const char* at) {
    VarHeader h;
    h.name = fieldName(at, ProgramArea::kNameBytes);
    h.recordSize = static_cast<std::int32_t>(u32(at + 20));
    h.attribute = u16(at + 24);
    for (int i = 0; i < 3; ++i) {
        h.dim[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(u32(at + 28 + 4 * i));
    }
    h.previousDistance = static_cast<std::int32_t>(u32(at + ProgramArea::kPreviousDistanceOffset));
    h.nextDistance = static_cast<std::int32_t>(u32(at + ProgramArea::kNextDistanceOffset));
    h.typeCode = u16(at + 48);
    h.elementSize = u16(at + 50);
    h.elementCount = u16(at + 52);
    h.dimCount = u16(at + 54);
    return h;
}

std::array<std::uint8_t, ProgramArea::kCodeHeaderBytes> CodeBlockHeader::toRecord() const {
    std::array<std::uint8_t, ProgramArea::kCodeHeaderBytes> record{};
    char* at = reinterpret_cast<char*>(record.data());
    const QByteArray cut = cutUtf8(name, ProgramArea::kNameBytes);
    std::memcpy(at, cut.constData(), static_cast<std::size_t>(cut.size()));
    putU32(at + 20, static_cast<std::uint32_t>(blockSize));
    putU16(at + 32, enable);
    putU16(at + 34, type);
    putU16(at + 36, runTime);
    putU16(at + 38, lineCount);
    for (std::size_t i = 0; i < modules.size(); ++i) {
        char* entry = at + 40 + static_cast<int>(i) * ModuleEntry::kBytes;
        const QByteArray moduleName = cutUtf8(modules[i].name.toUtf8(), ProgramArea::kNameBytes);
        std::memcpy(entry, moduleName.constData(), static_cast<std::size_t>(moduleName.size()));
        putU16(entry + 20, modules[i].firstLine);
        putU16(entry + 22, modules[i].lastLine);
    }
    return record;
}

CodeBlockHeader CodeBlockHeader::fromBytes(const char* at) {
    CodeBlockHeader h;
    h.name = fieldName(at, ProgramArea::kNameBytes);
    h.blockSize = static_cast<std::int32_t>(u32(at + 20));
    h.enable = u16(at + 32);
    h.type = u16(at + 34);
    h.runTime = u16(at + 36);
    h.lineCount = u16(at + 38);
    for (std::size_t i = 0; i < h.modules.size(); ++i) {
        const char* entry = at + 40 + static_cast<int>(i) * ModuleEntry::kBytes;
        h.modules[i].name = QString::fromUtf8(fieldName(entry, ProgramArea::kNameBytes));
        h.modules[i].firstLine = u16(entry + 20);
        h.modules[i].lastLine = u16(entry + 22);
    }
    return h;
}

}  // namespace MurakRobot
