// The mailbox cycle against an in-memory link: which transfers one cycle makes, when blocks
// are reloaded, when a command goes out, replies, and what a broken send leaves behind.

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fakelink.h"
#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/programmgr.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"

using namespace MurakRobot;
using linktest::FakeLink;

namespace {

using linktest::describeCalls;

const char* const kIdle = "R2000:2 R3000:4 R3278:4 R0:2";

class MailboxCycle : public linktest::FakeLinkedTest {
protected:
    int pump() { return robot_->cmdMgr()->pump(); }
    std::size_t queued() const { return robot_->cmdMgr()->queue()->size(); }
    // Queues one command whose text names the given run speed.
    void queueSpeed(std::uint16_t speed) {
        ASSERT_EQ(robot_->programMgr()->setRunSpeed(speed), ResultCode::Success);
    }
    // The JSON text of the packet in the command mailbox.
    std::string mailboxText(std::size_t length) { return fake_.bytes(0, 12 + length).substr(12); }
    static std::string speedText(std::uint16_t speed) {
        return "[{\"cmdID\":1003,\"args\":{\"runSpeed\":" + std::to_string(speed) + "}}]";
    }
};

TEST_F(MailboxCycle, IdleCycleMakesExactlyTheFourReads) {
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
}

TEST_F(MailboxCycle, MovedCounterReloadsItsBlockOnce) {
    struct Case {
        const char* name;
        std::uint32_t reg;
        int offset;
        int size;
    };
    const Case cases[] = {{"status block", 3000, 0, 556}, {"parameter block", 3278, 556, 2540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Content without a counter change stays unseen.
        fake_.setWord(c.reg + 4, 0xBEEF);
        EXPECT_EQ(pump(), ResultCode::Success);
        EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
        EXPECT_EQ(robot_->cmdMgr()->statusImage()[c.offset + 8], 0);

        fake_.setU32(c.reg, 7);
        EXPECT_EQ(pump(), ResultCode::Success);
        const std::string reg = std::to_string(c.reg);
        std::string expected = kIdle;
        expected.replace(expected.find("R" + reg + ":4"), reg.size() + 3,
                         "R" + reg + ":4 R" + reg + ":" + std::to_string(c.size));
        EXPECT_EQ(describeCalls(fake_.takeCalls()), expected);
        const auto image = robot_->cmdMgr()->statusImage();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()) + c.offset, c.size),
                  fake_.bytes(c.reg, c.size));

        EXPECT_EQ(pump(), ResultCode::Success);
        EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
    }
}

TEST_F(MailboxCycle, CommandGoesOutOnlyIntoAFreeMailbox) {
    struct Case {
        std::uint16_t word;
        bool sent;
    };
    const Case cases[] = {{0, true}, {4, true}, {1, false}, {2, false}, {3, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        fake_.setWord(0, c.word);
        queueSpeed(c.word);
        fake_.takeCalls();
        EXPECT_EQ(pump(), ResultCode::Success);
        const std::string length = std::to_string(speedText(c.word).size() + 12);
        EXPECT_EQ(describeCalls(fake_.takeCalls()),
                  std::string(kIdle) + (c.sent ? " W0:" + length + " W0:2" : ""));
        if (c.sent) {
            EXPECT_EQ(fake_.word(0), 2);
            EXPECT_EQ(mailboxText(speedText(c.word).size()), speedText(c.word));
        }
        EXPECT_EQ(queued(), c.sent ? 0u : 1u);
        while (robot_->cmdMgr()->queue()->size() > 0) {
            std::string drop;
            robot_->cmdMgr()->queue()->pop(drop);
        }
    }
}

TEST_F(MailboxCycle, TwoCommandsGoOutInTwoCyclesOnlyAfterTheControllerTookTheFirst) {
    queueSpeed(11);
    queueSpeed(22);
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(mailboxText(speedText(11).size()), speedText(11));
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(queued(), 1u);  // still 2: not taken yet
    fake_.setWord(0, 4);
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(mailboxText(speedText(22).size()), speedText(22));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(MailboxCycle, ReplyIsAcknowledgedAndItsPayloadReadOnlyWhenItFits) {
    struct Case {
        const char* name;
        std::uint32_t length;
        bool payloadRead;
    };
    const Case cases[] = {{"empty", 0, false},
                          {"short", 12, true},
                          {"odd", 7, true},
                          {"whole mailbox", 1988, true},
                          {"one byte too long", 1989, false},
                          {"absurd", 0xFFFFFFFFu, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.setWord(2000, 2);
        fake_.setU32(2004, c.length);
        fake_.takeCalls();
        EXPECT_EQ(pump(), ResultCode::Success);
        std::string expected = "R2000:2 R2000:12";
        if (c.payloadRead) {
            expected += " R2006:" + std::to_string(c.length);
        }
        expected += " W2000:2 R3000:4 R3278:4 R0:2";
        EXPECT_EQ(describeCalls(fake_.takeCalls()), expected);
        EXPECT_EQ(fake_.word(2000), 4);
    }
}

TEST_F(MailboxCycle, UnreadableReplyStaysUnacknowledgedAndEndsTheCycle) {
    fake_.setWord(2000, 2);
    fake_.setHook([](const FakeLink::Call& call) {
        return call.op == 'R' && call.address == 2000 && call.bytes == 12 ? ResultCode::LinkReadFailed
                                                                          : ResultCode::Success;
    });
    EXPECT_EQ(pump(), ResultCode::LinkReadFailed);
    EXPECT_EQ(describeCalls(fake_.takeCalls()), "R2000:2 R2000:12");
    EXPECT_EQ(fake_.word(2000), 2);
    fake_.setHook(nullptr);
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(fake_.word(2000), 4);
}

TEST_F(MailboxCycle, FailedStatusWordReadsCountAsNothingToDo) {
    queueSpeed(5);
    fake_.setHook([](const FakeLink::Call& call) {
        return call.op == 'R' && call.bytes == 2 ? ResultCode::LinkReadFailed : ResultCode::Success;
    });
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
    EXPECT_EQ(queued(), 1u);
}

TEST_F(MailboxCycle, CycleWithoutLinkObjectStopsAtTheStatusBlock) {
    robot_->link() = nullptr;
    queueSpeed(5);
    EXPECT_EQ(pump(), ResultCode::CmdNoLinkObject);
    EXPECT_EQ(queued(), 1u);
    robot_->link() = &fake_;
}

// A send that broke off is repeated, ahead of the queue, unless the mailbox shows that the
// controller got the ready word: so a command is neither lost nor run twice.
TEST_F(MailboxCycle, BrokenSendIsRepeatedUnlessTheControllerHasTheCommand) {
    struct Case {
        const char* name;
        bool readyWordFails;  // else the packet write fails
        std::uint16_t wordAfter;
        bool repeated;
    };
    const Case cases[] = {
        {"packet cut off, mailbox half written", false, 1, true},
        {"packet lost before the first register", false, 4, true},
        {"packet lost, controller restarted", false, 0, true},
        {"ready word lost", true, 1, true},
        {"ready word arrived, answer lost", true, 2, false},
        {"ready word arrived, command already taken", true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.setWord(0, 0);
        queueSpeed(11);
        queueSpeed(22);
        bool failed = false;
        fake_.setHook([&](const FakeLink::Call& call) {
            const bool target =
                call.op == 'W' && call.address == 0 && (c.readyWordFails ? call.bytes == 2 : call.bytes > 2);
            if (target && !failed) {
                failed = true;
                return static_cast<int>(ResultCode::LinkWriteFailed);
            }
            return static_cast<int>(ResultCode::Success);
        });
        EXPECT_EQ(pump(), ResultCode::LinkWriteFailed);
        fake_.setHook(nullptr);
        fake_.setWord(0, c.wordAfter);
        if (c.readyWordFails) {
            EXPECT_EQ(mailboxText(speedText(11).size()), speedText(11));
        }
        fake_.takeCalls();
        EXPECT_EQ(pump(), ResultCode::Success);
        const std::string length = std::to_string(speedText(11).size() + 12);
        EXPECT_EQ(describeCalls(fake_.takeCalls()),
                  std::string(kIdle) + (c.repeated ? " W0:" + length + " W0:2" : ""));
        EXPECT_EQ(queued(), 1u);
        // The next command follows once the controller has freed the mailbox.
        fake_.setWord(0, 4);
        EXPECT_EQ(pump(), ResultCode::Success);
        EXPECT_EQ(mailboxText(speedText(22).size()), speedText(22));
        EXPECT_EQ(queued(), 0u);
        fake_.setWord(0, 4);
        fake_.takeCalls();
        EXPECT_EQ(pump(), ResultCode::Success);
        EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
    }
}

// The packet of a send that broke off is held at the queue's head under the queue's rules: a
// newer servo command replaces it and is the one written over the half-written mailbox, a jog
// key's commands are thinned with it, and a packet whose sends keep breaking off is dropped after
// its third attempt so that the next command goes. The fake controller takes whatever the
// mailbox holds when its word reads 2.
TEST_F(MailboxCycle, AHeldCommandObeysTheQueue) {
    struct Case {
        const char* name;
        std::function<void()> post;       // its first packet's send breaks off
        std::function<void()> postLater;  // while that packet is held
        bool alwaysFails;                 // every send of the first packet breaks off
        std::vector<std::string> taken;   // what the controller takes, in order
    };
    auto jog = [this](std::int16_t axis, std::int32_t pressed) {
        std::map<std::string, Value> values{{"axisNum", Value(std::int32_t{axis})},
                                            {"pressFlag", Value(pressed)}};
        ASSERT_EQ(robot_->setValues(values), ResultCode::Success);
    };
    const std::string release = "\"axisNum\":3,\"pressFlag\":0";
    const Case cases[] = {
        {"servo on broken off, servo off posted",
         [&] { ASSERT_EQ(robot_->axis()->setEnableType(1), ResultCode::Success); },
         [&] { ASSERT_EQ(robot_->axis()->setEnableType(0), ResultCode::Success); },
         false,
         {"\"enableType\":0"}},
        {"jog key pressed (axis, then press) broken off, key released",
         [&] {
             ASSERT_EQ(robot_->axis()->setAxisNum(3), ResultCode::Success);
             jog(3, 1);
         },
         [&] { jog(3, 0); },
         false,
         {release}},
        {"a held command goes before later ones",
         [&] { queueSpeed(11); },
         [&] { queueSpeed(22); },
         false,
         {"\"runSpeed\":11", "\"runSpeed\":22"}},
        {"a packet that always breaks off is dropped after three attempts",
         [&] { queueSpeed(11); },
         [&] { queueSpeed(22); },
         true,
         {"\"runSpeed\":22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.setWord(0, 0);
        c.post();
        // The first packet's sends break off: once, or as often as the link tries it.
        const int failures = c.alwaysFails ? CmdMgr::kSendAttempts : 1;
        int attempts = 0;
        fake_.setHook([&](const FakeLink::Call& call) {
            if (call.op == 'W' && call.address == 0 && call.bytes > 2 && attempts < failures) {
                ++attempts;
                return static_cast<int>(ResultCode::LinkWriteFailed);
            }
            return static_cast<int>(ResultCode::Success);
        });
        EXPECT_EQ(pump(), ResultCode::LinkWriteFailed);
        fake_.setWord(0, 1);  // the half-written packet of our own send
        c.postLater();
        std::vector<std::string> taken;
        for (int i = 0; i < 12; ++i) {
            pump();
            if (fake_.word(0) == 2) {
                const std::string header = fake_.bytes(0, 12);
                std::uint32_t length = 0;
                std::memcpy(&length, header.data() + 8, 4);
                taken.push_back(fake_.bytes(0, 12 + length).substr(12));
                fake_.setWord(0, 4);
            }
        }
        fake_.setHook(nullptr);
        ASSERT_EQ(taken.size(), c.taken.size());
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_NE(taken[i].find(c.taken[i]), std::string::npos) << taken[i];
        }
        EXPECT_EQ(attempts, failures);
        EXPECT_EQ(queued(), 0u);
    }
}

// A 1 in the mailbox word that this link did not leave is another client's packet being
// written: nothing is written over it.
TEST_F(MailboxCycle, AnotherClientsHalfWrittenPacketIsNeverOverwritten) {
    fake_.setWord(0, 1);
    queueSpeed(11);
    fake_.takeCalls();
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(describeCalls(fake_.takeCalls()), kIdle);
    EXPECT_EQ(queued(), 1u);
    fake_.setWord(0, 4);
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(mailboxText(speedText(11).size()), speedText(11));
}

TEST_F(MailboxCycle, GettersReadZerosUntilTheFirstReload) {
    fake_.setU32(3000 + 4, 0x11111111);  // robCurrentPos, counter unchanged
    EXPECT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(robot_->baseHighInfo()->getRobCurrentPos(), std::vector<float>(6, 0.0f));
    EXPECT_EQ(robot_->axis()->getJogSpeed(), 0.0f);
    EXPECT_EQ(robot_->programMgr()->getMovePointName(), "");
}

// Readers on other threads see each block either before or after a reload, never a mix.
TEST_F(MailboxCycle, ReaderNeverSeesAHalfReplacedBlock) {
    std::uint32_t generation = 0;
    fake_.setReadHook([&generation](const FakeLink::Call& call, std::vector<std::uint8_t>& memory) {
        const auto fill = [&](std::uint32_t reg, std::uint32_t bytes) {
            const std::uint8_t b = static_cast<std::uint8_t>(generation);
            std::memset(memory.data() + 2 * reg, b, bytes);
            std::memcpy(memory.data() + 2 * reg, &generation, 4);
        };
        if (call.bytes == 4 && (call.address == 3000 || call.address == 3278)) {
            ++generation;  // every cycle finds both counters moved
            fill(call.address, 4);
        } else if (call.address == 3000 && call.bytes == 556) {
            fill(3000, 556);
        } else if (call.address == 3278 && call.bytes == 2540) {
            fill(3278, 2540);
        }
    });
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    const auto uniform = [](const std::uint8_t* p, int from, int to) {
        for (int i = from; i < to; ++i) {
            if (p[i] != p[from]) {
                return false;
            }
        }
        return true;
    };
    // The pumps start only once both readers are reading, so that the readers meet the reloads
    // however the two busy cores schedule the threads.
    std::atomic<int> reading{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 2; ++t) {
        readers.emplace_back([&] {
            bool first = true;
            while (!done) {
                const auto image = robot_->baseHighInfo()->statusImage();
                if (!uniform(image.data(), 4, 556) || image[4] != image[0] ||
                    !uniform(image.data(), 560, 3096) || image[560] != image[556]) {
                    ++torn;
                }
                const auto pos = robot_->baseHighInfo()->getRobCurrentPos();
                if (std::memcmp(&pos[0], &pos[5], sizeof(float)) != 0) {
                    ++torn;
                }
                ++reads;
                if (first) {
                    first = false;
                    ++reading;
                }
            }
        });
    }
    while (reading.load() < 2) {
        std::this_thread::yield();
    }
    for (int i = 0; i < 1500; ++i) {
        ASSERT_EQ(pump(), ResultCode::Success);
    }
    done = true;
    for (auto& reader : readers) {
        reader.join();
    }
    fake_.setReadHook(nullptr);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(reads.load(), 0);
}

}  // namespace
