#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

#include "program/image/program.h"

// Int variables named prefix0, prefix1, ... of `elements` elements each, every element 1, as the
// pendant's own store lays them out: a record is its header and the elements.
inline void addIntRecords(MurakRobot::Program& program, int records, int elements, const char* prefix = "v") {
    for (int i = 0; i < records; ++i) {
        MurakRobot::VarHeader header;
        header.name = prefix + QByteArray::number(i);
        header.typeCode = 0;
        header.elementSize = 4;
        header.elementCount = static_cast<std::uint16_t>(elements);
        header.recordSize = MurakRobot::VarHeader::kBytes + 4 * elements;
        program.storeVar(header, QList<QByteArray>{QByteArray(4 * elements, '\1')});
    }
}
