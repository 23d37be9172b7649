/*
 * Lets a test run a robot's register traffic against a byte array instead of a network. A register
 * transfer takes the lock, is recorded, is checked against the area and memory size, may be failed
 * by a hook, and only then touches the memory. Tests prepare words and hooks, let the robot work,
 * then look at the recorded calls and the memory. The fixture puts the fake in place of the
 * robot's own link for the length of a test, and describeCalls turns the record into a string that
 * is easy to compare.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "tests/support/linkdoubles.h"

namespace linktest {

// A link object without a network: the registers of area 128 in memory, every transfer
// recorded, and a hook that can fail any of them. Thread-safe.
class FakeLink : public testsupport::OfflineLink {
public:
    // The units differ: address counts 16-bit registers, bytes counts bytes. Register 2000
    // therefore starts at byte 4000 of the memory.
    struct Call {
        char op;  // 'R' read, 'W' write
        std::uint32_t address;
        std::uint32_t bytes;
    };
    // Returns the result code for the transfer about to happen; Success lets it through.
    using Hook = std::function<int(const Call&)>;
    // Called for every register read before it is served, under the fake's lock.
    using ReadHook = std::function<void(const Call&, std::vector<std::uint8_t>& memory)>;

    static constexpr std::uint32_t kArea = 128;

    // The registers 0 to registers - 1 of one area.
    explicit FakeLink(std::uint32_t area = kArea, std::size_t registers = 5000)
        : OfflineLink("fake"), area_(area), memory_(2 * registers, 0) {}

    // Coils are not modelled, so both coil transfers fail and leave no record.
    int ReadCoil(std::uint32_t, std::uint32_t, std::vector<std::uint8_t>&, std::uint32_t) override {
        return ResultCode::LinkReadFailed;
    }
    int WriteCoil(std::uint32_t, const std::vector<std::uint8_t>&, std::uint32_t) override {
        return ResultCode::LinkWriteFailed;
    }

    // count is in bytes, so odd lengths are possible. On failure out is left as it was.
    int ReadRegister(std::uint32_t address, std::uint32_t count, std::string& out,
                     std::uint32_t area) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const Call call{'R', address, count};
        // Recorded before the checks, so refused and failed transfers also appear in takeCalls().
        calls_.push_back(call);
        // The sum is formed in 64 bits; in 32 bits a large address or length could wrap round and
        // pass the check.
        if (area != area_ || 2 * std::uint64_t{address} + count > memory_.size()) {
            return ResultCode::LinkReadFailed;
        }
        // The hook runs with the mutex held. It must not call the fake's own methods, since
        // std::mutex cannot be locked twice by one thread.
        if (hook_) {
            const int ret = hook_(call);
            if (ret != ResultCode::Success) {
                return ret;
            }
        }
        // Runs before the copy, so what the hook writes into the memory is already part of this
        // read.
        if (readHook_) {
            readHook_(call, memory_);
        }
        out.assign(reinterpret_cast<const char*>(memory_.data()) + 2 * address, count);
        return ResultCode::Success;
    }

    // A transfer failed by the hook writes nothing at all. A test that wants a half-written
    // mailbox sets the word itself afterwards.
    int WriteRegister(std::uint32_t address, const std::string& data, std::uint32_t area) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const Call call{'W', address, static_cast<std::uint32_t>(data.size())};
        calls_.push_back(call);
        if (area != area_ || 2 * std::uint64_t{address} + data.size() > memory_.size()) {
            return ResultCode::LinkWriteFailed;
        }
        if (hook_) {
            const int ret = hook_(call);
            if (ret != ResultCode::Success) {
                return ret;
            }
        }
        std::copy(data.begin(), data.end(), memory_.begin() + 2 * address);
        return ResultCode::Success;
    }

    // Test side.
    void setHook(Hook hook) {
        std::lock_guard<std::mutex> lock(mutex_);
        hook_ = std::move(hook);
    }
    void setReadHook(ReadHook hook) {
        std::lock_guard<std::mutex> lock(mutex_);
        readHook_ = std::move(hook);
    }
    // Also empties the record, so the next call returns only later transfers.
    std::vector<Call> takeCalls() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Call> calls;
        calls.swap(calls_);
        return calls;
    }
    // Low byte first: 0xBEEF is stored as EF, BE. There is no range check, so reg must lie within
    // the memory.
    void setWord(std::uint32_t reg, std::uint16_t value) {
        std::lock_guard<std::mutex> lock(mutex_);
        memory_[2 * reg] = static_cast<std::uint8_t>(value & 0xFF);
        memory_[2 * reg + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // The low half goes into the lower register. Each setWord takes the lock for itself, so a
    // transfer on another thread can fall between the two halves; holding the lock here as well
    // would deadlock.
    void setU32(std::uint32_t reg, std::uint32_t value) {
        setWord(reg, static_cast<std::uint16_t>(value & 0xFFFF));
        setWord(reg + 1, static_cast<std::uint16_t>(value >> 16));
    }
    std::uint16_t word(std::uint32_t reg) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<std::uint16_t>(memory_[2 * reg] | (memory_[2 * reg + 1] << 8));
    }
    std::string bytes(std::uint32_t reg, std::uint32_t count) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::string(reinterpret_cast<const char*>(memory_.data()) + 2 * reg, count);
    }

private:
    const std::uint32_t area_;
    // Mutable so that the const readers word() and bytes() can lock it.
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> memory_;
    std::vector<Call> calls_;
    Hook hook_;
    ReadHook readHook_;
};

// A robot whose link object is a FakeLink, its own link put back at the end.
class FakeLinkedTest : public ::testing::Test {
protected:
    void SetUp() override {
        robot_ = MurakRobot::createRobot();
        ASSERT_NE(robot_, nullptr);
        own_ = robot_->link();
        // link() gives access to the robot's own pointer, so assigning here redirects its later
        // transfers to the fake.
        robot_->link() = &fake_;
    }
    void TearDown() override {
        // The robot gets its own link back before it is destroyed, as fake_ belongs to the fixture
        // and not to the robot.
        robot_->link() = own_;
        MurakRobot::releaseTaskTimer();
        MurakRobot::destroyRobot(robot_);
    }

    FakeLink fake_;
    MurakRobot::Robot* robot_ = nullptr;
    MurakRobot::IGeneralEthernet* own_ = nullptr;
};

// The transfers as text, "R2000:2 W0:52 ...": op, register, bytes.
inline std::string describeCalls(const std::vector<FakeLink::Call>& calls) {
    std::string text;
    for (const auto& call : calls) {
        text += (text.empty() ? "" : " ") + std::string(1, call.op) + std::to_string(call.address) + ":" +
                std::to_string(call.bytes);
    }
    return text;
}

}  // namespace linktest
