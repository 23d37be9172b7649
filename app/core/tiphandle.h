#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Names one message of the pop-up message box, as its opener got it when the message was shown.
// Only the opener closes its message, through this handle, wherever the message sits among the
// pending ones; a handle outlives its message (answered, cleared, closed): closing it again does
// nothing. A default handle names no message. GUI thread only.
class TipHandle {
public:
    // What the handles of one box reach: the box sets both, and clears them when it goes.
    struct Board {
        std::function<bool(std::uint64_t)> close;
        std::function<bool(std::uint64_t)> isOpen;
    };

    TipHandle() = default;
    TipHandle(std::shared_ptr<Board> board, std::uint64_t id) : board_(std::move(board)), id_(id) {}

    bool isNull() const { return board_ == nullptr || id_ == 0; }
    std::uint64_t id() const { return id_; }
    // Whether the message is still pending (shown or beneath a newer one).
    bool isOpen() const { return !isNull() && board_->isOpen && board_->isOpen(id_); }
    // Takes the message away without running an action; true when it was still pending.
    bool close() const { return !isNull() && board_->close && board_->close(id_); }

private:
    std::shared_ptr<Board> board_;
    std::uint64_t id_ = 0;
};
