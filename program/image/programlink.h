#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

// Register transfers of the program image in area 136, through the pendant's one robot link.
namespace MurakRobot::ProgramLink {

int read(std::uint32_t reg, std::uint32_t count, QByteArray& out);
int write(std::uint32_t reg, const QByteArray& bytes);
int writeWord(std::uint32_t reg, std::uint16_t value);

// Hands the write of one word to the link thread, like a command: the caller never waits on the
// exchange. done gets the write's result on the link thread (50106 at once while the link is not
// up, 60013 when it waited past the age limit); false when refused at once.
using Done = std::function<void(int result)>;
bool postWord(std::uint32_t reg, std::uint16_t value, Done done);
// On the link thread: reads the word and writes 1 when it read anything but 1, else 0; done gets
// the result and the value written.
bool postToggleWord(std::uint32_t reg, std::function<void(int result, bool on)> done);

}  // namespace MurakRobot::ProgramLink
