/*
 * Turns the program area's records into their byte form and back. Each writer has a reader that
 * uses the same offsets, so a field moved in one must be moved in the other. Names sit in
 * fixed-width fields that are cut to fit when written and read up to the first zero or the field's
 * end. The readers take numbers as they come; whether sizes and line ranges make sense is for the
 * caller to check.
 */
#include "program/image/programlayout.h"

namespace MurakRobot {

using linkbytes::putU16At;
using linkbytes::putU32At;
using linkbytes::u16At;
using linkbytes::u32At;

// text[end] is the first byte left out; if it continues a character, that character's start must
// go too. With "ab" plus a three-byte character and a limit of 4, end steps from 4 to 3 to 2 and
// "ab" remains. maxBytes must not be negative.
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

// A name that fills its field has no zero byte, so the search is bounded by the width and does not
// run into the next field.
QByteArray fieldName(const char* field, int width) {
    return QByteArray(field, static_cast<int>(strnlen(field, static_cast<std::size_t>(width))));
}

// The caller provides the room: three 32-bit values, 12 bytes from `at`.
void TypeEntry::write(char* at) const {
    putU32At(at, count);
    putU32At(at + 4, offset);
    putU32At(at + 8, size);
}

TypeEntry TypeEntry::read(const char* at) {
    TypeEntry entry;
    entry.count = u32At(at);
    entry.offset = u32At(at + 4);
    entry.size = u32At(at + 8);
    return entry;
}

QByteArray VarHeader::toBytes() const {
    // Starting from zeros gives the bytes no field covers, such as 26 and 27 and the rest of a
    // short name, a fixed value, so equal headers make equal bytes.
    std::array<char, kBytes> bytes{};
    char* at = bytes.data();
    const QByteArray cut = name.left(ProgramArea::kNameBytes - 1);
    std::memcpy(at, cut.constData(), static_cast<std::size_t>(cut.size()));
    putU32At(at + 20, static_cast<std::uint32_t>(recordSize));
    putU16At(at + 24, attribute);
    // The three dimensions lie at bytes 28, 32 and 36.
    for (int i = 0; i < 3; ++i) {
        putU32At(at + 28 + 4 * i, static_cast<std::uint32_t>(dim[static_cast<std::size_t>(i)]));
    }
    putU32At(at + ProgramArea::kPreviousDistanceOffset, static_cast<std::uint32_t>(previousDistance));
    putU32At(at + ProgramArea::kNextDistanceOffset, static_cast<std::uint32_t>(nextDistance));
    putU16At(at + 48, typeCode);
    putU16At(at + 50, elementSize);
    putU16At(at + 52, elementCount);
    putU16At(at + 54, dimCount);
    return QByteArray(bytes.data(), kBytes);
}

VarHeader VarHeader::fromBytes(const char* at) {
    VarHeader h;
    h.name = fieldName(at, ProgramArea::kNameBytes);
    h.recordSize = static_cast<std::int32_t>(u32At(at + 20));
    h.attribute = u16At(at + 24);
    for (int i = 0; i < 3; ++i) {
        h.dim[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(u32At(at + 28 + 4 * i));
    }
    h.previousDistance = static_cast<std::int32_t>(u32At(at + ProgramArea::kPreviousDistanceOffset));
    h.nextDistance = static_cast<std::int32_t>(u32At(at + ProgramArea::kNextDistanceOffset));
    h.typeCode = u16At(at + 48);
    h.elementSize = u16At(at + 50);
    h.elementCount = u16At(at + 52);
    h.dimCount = u16At(at + 54);
    return h;
}

std::array<std::uint8_t, ProgramArea::kCodeHeaderBytes> CodeBlockHeader::toRecord() const {
    std::array<std::uint8_t, ProgramArea::kCodeHeaderBytes> record{};
    char* at = reinterpret_cast<char*>(record.data());
    // Unlike a variable's name, this one may use the full field, leaving no zero byte behind it;
    // fieldName can read both forms.
    const QByteArray cut = cutUtf8(name, ProgramArea::kNameBytes);
    std::memcpy(at, cut.constData(), static_cast<std::size_t>(cut.size()));
    putU32At(at + 20, static_cast<std::uint32_t>(blockSize));
    putU16At(at + 32, enable);
    putU16At(at + 34, type);
    putU16At(at + 36, runTime);
    putU16At(at + 38, lineCount);
    for (std::size_t i = 0; i < modules.size(); ++i) {
        // Entries of 24 bytes follow from byte 40: entry 2 starts at 88, with its first line at
        // 108 and its last at 110.
        char* entry = at + 40 + static_cast<int>(i) * ModuleEntry::kBytes;
        const QByteArray moduleName = cutUtf8(modules[i].name.toUtf8(), ProgramArea::kNameBytes);
        std::memcpy(entry, moduleName.constData(), static_cast<std::size_t>(moduleName.size()));
        putU16At(entry + 20, modules[i].firstLine);
        putU16At(entry + 22, modules[i].lastLine);
    }
    return record;
}

// `at` must point to at least kCodeHeaderBytes readable bytes, as the length is not checked here.
CodeBlockHeader CodeBlockHeader::fromBytes(const char* at) {
    CodeBlockHeader h;
    h.name = fieldName(at, ProgramArea::kNameBytes);
    h.blockSize = static_cast<std::int32_t>(u32At(at + 20));
    h.enable = u16At(at + 32);
    h.type = u16At(at + 34);
    h.runTime = u16At(at + 36);
    h.lineCount = u16At(at + 38);
    for (std::size_t i = 0; i < h.modules.size(); ++i) {
        const char* entry = at + 40 + static_cast<int>(i) * ModuleEntry::kBytes;
        // An entry that was never filled is all zeros and comes back with an empty name, the mark
        // of an unused entry.
        h.modules[i].name = QString::fromUtf8(fieldName(entry, ProgramArea::kNameBytes));
        h.modules[i].firstLine = u16At(entry + 20);
        h.modules[i].lastLine = u16At(entry + 22);
    }
    return h;
}

}  // namespace MurakRobot
