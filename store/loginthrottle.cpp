/*
 * Keeps for each user a count of wrong passwords in a row and the time until which the next try
 * must wait. failed() sets both, wait() compares that time with the clock, and succeeded() drops
 * the entry. Nothing is blocked here: the caller must ask wait() before it checks a password.
 */
#include "store/loginthrottle.h"

#include <algorithm>
#include <utility>

LoginThrottle::LoginThrottle(Clock clock) : clock_(std::move(clock)) {}

void LoginThrottle::setClock(Clock clock) {
    clock_ = std::move(clock);
}

std::chrono::milliseconds LoginThrottle::delayAfter(int failures) {
    if (failures < kFreeFailures) {
        return std::chrono::milliseconds(0);
    }
    // 1 s, 2 s, 4 s ...; the shift stops once the longest delay is reached.
    const int doublings = std::min(failures - kFreeFailures, 16);
    // Five failures give 1 s, ten give 32 s, and eleven give 64 s, which is cut to 60 s.
    const std::chrono::milliseconds delay = std::chrono::milliseconds(kFirstDelay) * (1LL << doublings);
    return std::min<std::chrono::milliseconds>(delay, kLongestDelay);
}

std::chrono::milliseconds LoginThrottle::wait(const std::string& user) const {
    const auto entry = entries_.find(user);
    if (entry == entries_.end()) {
        return std::chrono::milliseconds(0);
    }
    const auto now = clock_();
    if (now >= entry->second.until) {
        return std::chrono::milliseconds(0);
    }
    // Rounded up, so a wait that is not over never reads as zero.
    return std::chrono::ceil<std::chrono::milliseconds>(entry->second.until - now);
}

std::chrono::milliseconds LoginThrottle::failed(const std::string& user) {
    Entry& entry = entries_[user];
    // The count stops at 69, long after the delay has reached its maximum, so it cannot overflow.
    if (entry.failures < kFreeFailures + 64) {
        ++entry.failures;
    }
    const std::chrono::milliseconds delay = delayAfter(entry.failures);
    entry.until = clock_() + delay;
    return delay;
}

void LoginThrottle::succeeded(const std::string& user) {
    entries_.erase(user);
}

int LoginThrottle::failures(const std::string& user) const {
    const auto entry = entries_.find(user);
    return entry == entries_.end() ? 0 : entry->second.failures;
}
