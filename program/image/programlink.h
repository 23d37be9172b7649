#pragma once

#include <QByteArray>
#include <cstdint>

// Register transfers of the program image in area 136, through the pendant's one robot link.
namespace MurakRobot::ProgramLink {

int read(std::uint32_t reg, std::uint32_t count, QByteArray& out);
int write(std::uint32_t reg, const QByteArray& bytes);
int writeWord(std::uint32_t reg, std::uint16_t value);

}  // namespace MurakRobot::ProgramLink
