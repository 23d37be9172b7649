/*
 * A message queue for several threads in which callers can also thin out, replace, hold back or
 * pick messages by id, age or predicate. Public methods take the one mutex and leave the shared
 * work to the helpers ending in Locked, which expect it to be held already. No timer removes old
 * messages: they expire only when take, takeFirst or takeExpired is called. The clock and the pick
 * predicates run under the mutex, so they must not call back into the queue.
 */
#include "robotlink/msgqueue.h"

#include <algorithm>

#include "robotlink/linkclock.h"

namespace MurakRobot {

namespace {

// The distance in either direction, since an unsigned subtraction would wrap if a stamp lay ahead
// of now, as it can after setClock. With now 100 and stamp 130 the age is 30.
std::uint64_t age(std::uint64_t now, std::uint64_t stamp) {
    return now > stamp ? now - stamp : stamp - now;
}

}  // namespace

MsgQueue::MsgQueue() : clock_(steadyMs) {}

stMsg MsgQueue::makeMsg(int id, const std::string& data) {
    stMsg msg;
    msg.id = id;
    msg.data = data;
    return msg;
}

void MsgQueue::stampLocked(stMsg& msg) const {
    msg.timestamp = clock_();
}

bool MsgQueue::pushBack(int id, const std::string& data) {
    stMsg msg = makeMsg(id, data);
    std::lock_guard<std::mutex> lock(mutex_);
    stampLocked(msg);
    messages_.push_back(std::move(msg));
    return true;
}

bool MsgQueue::pushFront(int id, const std::string& data) {
    stMsg msg = makeMsg(id, data);
    std::lock_guard<std::mutex> lock(mutex_);
    stampLocked(msg);
    messages_.push_front(std::move(msg));
    return true;
}

bool MsgQueue::pop(std::string& data) {
    stMsg msg;
    if (!take(msg)) {
        return false;
    }
    data = std::move(msg.data);
    return true;
}

// Old messages are expired first, so the one returned is not past the limit unless a kept release
// stopped the scan. Expired ones are appended to the caller's list even when the result is false;
// with no list they are discarded.
bool MsgQueue::take(stMsg& msg, std::vector<stMsg>* expired) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<stMsg> old = expireLocked();
    if (expired) {
        for (stMsg& m : old) {
            expired->push_back(std::move(m));
        }
    }
    if (messages_.empty()) {
        return false;
    }
    msg = std::move(messages_.front());
    messages_.pop_front();
    return true;
}

std::vector<stMsg> MsgQueue::takeExpired() {
    std::lock_guard<std::mutex> lock(mutex_);
    return expireLocked();
}

std::vector<stMsg> MsgQueue::expireLocked() {
    std::vector<stMsg> expired;
    if (expiry_ == 0) {
        return expired;
    }
    const std::uint64_t now = clock_();
    // Looks only from the front and stops at the first message within the limit; an older one
    // behind a fresh message pushed to the front stays until that one has left. An age equal to
    // the limit does not expire.
    for (auto it = messages_.begin(); it != messages_.end() && age(now, it->timestamp) > expiry_;) {
        // A kept release also shields whatever is queued behind it until it is taken.
        if (keepReleases_ && it->edge == JogEdge::Release) {
            break;
        }
        expired.push_back(std::move(*it));
        it = messages_.erase(it);
    }
    return expired;
}

// Puts a message back at the front with its old timestamp, so its age goes on counting from when
// it was first queued.
void MsgQueue::hold(stMsg msg) {
    msg.held = true;
    std::lock_guard<std::mutex> lock(mutex_);
    // One held message at a time: an older one still queued is an ordinary message again.
    for (stMsg& other : messages_) {
        other.held = false;
    }
    messages_.push_front(std::move(msg));
}

std::vector<stMsg> MsgQueue::dropHeld() {
    std::vector<stMsg> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = messages_.begin(); it != messages_.end();) {
        if (it->held) {
            dropped.push_back(std::move(*it));
            it = messages_.erase(it);
        } else {
            ++it;
        }
    }
    return dropped;
}

bool MsgQueue::removeAllLocked(int id, std::vector<stMsg>* removed) {
    bool any = false;
    for (auto it = messages_.begin(); it != messages_.end();) {
        if (it->id == id) {
            if (removed) {
                removed->push_back(std::move(*it));
            }
            it = messages_.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

void MsgQueue::thinOutLocked(int id, int n, std::vector<stMsg>* removed) {
    // Also keeps zero out of the modulo below.
    if (n <= 0) {
        return;
    }
    // A waiting release is never thinned: without it the robot would go on jogging.
    int count = 0;
    forEach([&](const stMsg& msg) { count += msg.id == id && msg.edge != JogEdge::Release ? 1 : 0; });
    if (count < n) {
        return;
    }
    // Drops whole groups of n, oldest first, and leaves the remainder. With 7 matching messages
    // and n = 3, 6 go and the newest stays; with n = 1 all of them go.
    int drop = count - count % n;
    for (auto it = messages_.begin(); it != messages_.end() && drop > 0;) {
        if (it->id == id && it->edge != JogEdge::Release) {
            if (removed) {
                removed->push_back(std::move(*it));
            }
            it = messages_.erase(it);
            --drop;
        } else {
            ++it;
        }
    }
}

bool MsgQueue::removeAll(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    return removeAllLocked(id);
}

void MsgQueue::thinOut(int id, int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    thinOutLocked(id, n);
}

bool MsgQueue::replaceAtFront(int id, const std::string& data) {
    stMsg msg = makeMsg(id, data);
    std::lock_guard<std::mutex> lock(mutex_);
    removeAllLocked(id);
    stampLocked(msg);
    messages_.push_front(std::move(msg));
    return true;
}

bool MsgQueue::thinOutAndPushBack(int id, int n, const std::string& data) {
    stMsg msg = makeMsg(id, data);
    std::lock_guard<std::mutex> lock(mutex_);
    thinOutLocked(id, n);
    stampLocked(msg);
    messages_.push_back(std::move(msg));
    return true;
}

bool MsgQueue::replaceAtFront(stMsg msg, std::vector<stMsg>* removed) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The edge is not looked at here: waiting releases of this id are removed too, unlike in
    // thinning.
    removeAllLocked(msg.id, removed);
    stampLocked(msg);
    messages_.push_front(std::move(msg));
    return true;
}

bool MsgQueue::thinOutAndPushBack(stMsg msg, int n, std::vector<stMsg>* removed) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Thinning alone may leave a remainder of presses, which is why a release clears those of its
    // id separately below.
    thinOutLocked(msg.id, n, removed);
    if (msg.edge == JogEdge::Release) {
        // A press still waiting would start the jog after its release has stopped it.
        const int id = msg.id;
        for (auto it = messages_.begin(); it != messages_.end();) {
            if (it->id == id && it->edge == JogEdge::Press) {
                if (removed) {
                    removed->push_back(std::move(*it));
                }
                it = messages_.erase(it);
            } else {
                ++it;
            }
        }
    }
    stampLocked(msg);
    messages_.push_back(std::move(msg));
    return true;
}

bool MsgQueue::pushBack(stMsg msg) {
    std::lock_guard<std::mutex> lock(mutex_);
    stampLocked(msg);
    messages_.push_back(std::move(msg));
    return true;
}

std::vector<stMsg> MsgQueue::removeWhere(const Pick& pick) {
    std::vector<stMsg> removed;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = messages_.begin(); it != messages_.end();) {
        if (pick(*it)) {
            removed.push_back(std::move(*it));
            it = messages_.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

// Checks every position, not just the front, and regardless of the queue's own expiry and kept
// releases. The predicate is asked only about messages older than ms.
std::vector<stMsg> MsgQueue::removeOlderThan(std::uint64_t ms, const Pick& pick) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint64_t now = clock_();
    std::vector<stMsg> removed;
    for (auto it = messages_.begin(); it != messages_.end();) {
        if (age(now, it->timestamp) > ms && pick(*it)) {
            removed.push_back(std::move(*it));
            it = messages_.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

bool MsgQueue::takeFirst(const Pick& pick, bool headOnly, stMsg& msg, std::vector<stMsg>* expired) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<stMsg> old = expireLocked();
    if (expired) {
        for (stMsg& m : old) {
            expired->push_back(std::move(m));
        }
    }
    for (auto it = messages_.begin(); it != messages_.end(); ++it) {
        if (pick(*it)) {
            msg = std::move(*it);
            messages_.erase(it);
            return true;
        }
        // With headOnly a head that does not match stays where it is and nothing is taken, which
        // keeps the order strict. Otherwise the first match is taken past those ahead of it.
        if (headOnly) {
            break;
        }
    }
    return false;
}

bool MsgQueue::any(const Pick& pick) const {
    std::lock_guard<std::mutex> lock(mutex_);
    bool found = false;
    forEach([&](const stMsg& m) { found = found || pick(m); });
    return found;
}

std::optional<std::uint64_t> MsgQueue::oldestAge(const Pick& pick) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint64_t now = clock_();
    std::optional<std::uint64_t> oldest;
    forEach([&](const stMsg& m) {
        if (pick(m)) {
            const std::uint64_t a = age(now, m.timestamp);
            // The whole queue is compared because messages put at the front break the order of
            // age. An empty result means that nothing matched, which differs from an age of 0.
            oldest = oldest ? std::max(*oldest, a) : a;
        }
    });
    return oldest;
}

std::uint64_t MsgQueue::now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_();
}

std::size_t MsgQueue::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_.size();
}

// Takes no lock itself: thinOutLocked, any and oldestAge call it with the mutex held, and locking
// it again would deadlock.
void MsgQueue::forEach(const Visitor& visitor) const {
    for (const stMsg& msg : messages_) {
        visitor(msg);
    }
}

void MsgQueue::setExpiry(std::uint64_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    expiry_ = ms;
}

void MsgQueue::setKeepReleases(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    keepReleases_ = on;
}

std::uint64_t MsgQueue::expiry() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return expiry_;
}

void MsgQueue::setClock(Clock clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty clock restores the steady one. Messages already queued keep the stamps of the
    // previous clock.
    clock_ = clock ? std::move(clock) : Clock(steadyMs);
}

}  // namespace MurakRobot
