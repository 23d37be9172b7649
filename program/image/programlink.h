#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>

// Register transfers of the program image in area 136, through the pendant's one robot link.
namespace MurakRobot::ProgramLink {

// Bytes of one request: a long transfer goes piece by piece, so the link is held for one request
// at a time and whatever waits for it gets its turn between two pieces.
constexpr std::uint32_t kPieceBytes = 128;

// How far a long transfer has come: bytes expected and bytes moved, counted by the thread that
// runs it and read by any other.
class TransferProgress {
public:
    void expect(std::uint64_t bytes) { total_ += bytes; }
    void add(std::uint64_t bytes) { done_ += bytes; }
    void reset() {
        done_ = 0;
        total_ = 0;
    }
    // 0 to 100; -1 while nothing is expected.
    int percent() const;

private:
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> total_{0};
};

// While it lives, the transfers of the thread that made it count into progress.
class ProgressScope {
public:
    explicit ProgressScope(TransferProgress* progress);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    TransferProgress* previous_;
};
// What the calling thread's transfers count into; null when nothing.
TransferProgress* currentProgress();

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
