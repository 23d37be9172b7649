#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

// Slows down password guessing, user by user. The first kFreeFailures wrong passwords of a user
// cost nothing; from then on each try for that user must wait a delay that doubles with every
// further wrong password, from kFirstDelay up to kLongestDelay. A good password clears the count.
// The clock is monotonic and can be replaced (tests move it by hand).
class LoginThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int kFreeFailures = 5;
    static constexpr std::chrono::seconds kFirstDelay{1};
    static constexpr std::chrono::seconds kLongestDelay{60};

    explicit LoginThrottle(Clock clock = &std::chrono::steady_clock::now);

    void setClock(Clock clock);

    // How long tries for user must still wait; zero when a try may go ahead.
    std::chrono::milliseconds wait(const std::string& user) const;
    // Counts a wrong password for user; returns the delay that now stands before its next try.
    std::chrono::milliseconds failed(const std::string& user);
    void succeeded(const std::string& user);
    int failures(const std::string& user) const;

    // The delay that follows the given number of wrong passwords in a row.
    static std::chrono::milliseconds delayAfter(int failures);

private:
    struct Entry {
        int failures = 0;
        std::chrono::steady_clock::time_point until{};
    };

    Clock clock_;
    std::map<std::string, Entry> entries_;
};
