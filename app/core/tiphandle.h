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
        // Optional: a box that can tell how far a notice's work has come sets it.
        std::function<bool(std::uint64_t, std::function<int()>)> watchProgress;
    };

    TipHandle() = default;
    TipHandle(std::shared_ptr<Board> board, std::uint64_t id) : board_(std::move(board)), id_(id) {}

    bool isNull() const { return board_ == nullptr || id_ == 0; }
    std::uint64_t id() const { return id_; }
    // Whether the message is still pending (shown or beneath a newer one).
    bool isOpen() const { return !isNull() && board_->isOpen && board_->isOpen(id_); }
    // Takes the message away without running an action; true when it was still pending.
    bool close() const { return !isNull() && board_->close && board_->close(id_); }
    // Where a notice that outlived its patience reads how far its work has come: 0 to 100, or -1
    // while that is not known. Called on the GUI thread; false when the box shows no progress.
    bool setProgress(std::function<int()> percent) const {
        return !isNull() && board_->watchProgress && board_->watchProgress(id_, std::move(percent));
    }

private:
    std::shared_ptr<Board> board_;
    std::uint64_t id_ = 0;
};
