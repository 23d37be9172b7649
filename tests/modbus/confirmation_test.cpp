// What a confirmation must pass, and how the receive step copes with a peer that splits, stalls,
// closes or answers late.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "modbustestsupport.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

uint16_t tidOf(const Bytes& frame) {
    return uint16_t((frame[0] << 8) | frame[1]);
}

struct Malformed {
    std::string name;
    std::function<int(modbus_context*)> call;
    std::function<Bytes(const Bytes& request)> reply;
    int error;
    std::string debugText;  // part of the debug output on the error stream
};

uint16_t replyRegs[4];
uint8_t replyBits[16];

int readTwo(modbus_context* c) {
    return modbus_read_registers_ext(c, 0x80000000u, 2, replyRegs);
}

std::vector<Malformed> malformedCases() {
    return {
        {"protocol_id_1", readTwo,
         [](const Bytes& r) {
             Bytes b = responseTo(r, {32, 4, 0, 1, 0, 2});
             b[3] = 1;
             return b;
         },
         MODBUS_ERR_INVALID_DATA, "Invalid protocol ID received 0x1 (not 0x0)\n"},
        {"transaction_id_other", readTwo,
         [](const Bytes& r) {
             return frame(uint16_t(tidOf(r) ^ 0x5A5A), 255, {32, 4, 0, 1, 0, 2});
         },
         MODBUS_ERR_INVALID_DATA, "Invalid transaction ID received 0x5A5B (not 0x1)\n"},
        {"function_other", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {3, 4, 0, 1, 0, 2});
         },
         MODBUS_ERR_INVALID_DATA, "Received function not corresponding to the request (0x3 != 0x20)\n"},
        {"length_short_for_9_bits",
         [](modbus_context* c) { return modbus_read_bits_ext(c, 0, 9, replyBits); },
         [](const Bytes& r) {
             return responseTo(r, {30, 1, 0xFF});
         },
         MODBUS_ERR_INVALID_DATA, "Message length not corresponding to the computed length (10 != 11)\n"},
        {"quantity_echo_other",
         [](modbus_context* c) {
             const uint16_t src[2] = {1, 2};
             return modbus_write_registers_ext(c, 0, 2, src);
         },
         [](const Bytes& r) {
             return responseTo(r, {33, 0, 0, 0, 0, 0, 3});
         },
         MODBUS_ERR_INVALID_DATA, "Quantity not corresponding to the request (3 != 2)\n"},
        {"exception_illegal_address", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {0xA0, 2});
         },
         MODBUS_ERR_ILLEGAL_DATA_ADDRESS, "ERROR Illegal data address\n"},
        {"exception_code_11", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {0xA0, 11});
         },
         MODBUS_ERR_GATEWAY_TARGET, "ERROR Target device failed to respond\n"},
        {"exception_code_12", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {0xA0, 12});
         },
         MODBUS_ERR_INVALID_EXCEPTION_CODE, "ERROR Invalid exception code\n"},
        {"exception_code_0", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {0xA0, 0});
         },
         MODBUS_ERR_INVALID_EXCEPTION_CODE, "ERROR Invalid exception code\n"},
        {"exception_of_other_function", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {0x83, 2});
         },
         MODBUS_ERR_INVALID_EXCEPTION_CODE, "ERROR Invalid exception code\n"},
        {"oversize_byte_count", readTwo,
         [](const Bytes& r) {
             return responseTo(r, {32, 255, 0, 1});
         },
         MODBUS_ERR_INVALID_DATA,
         "msg_length = 9, length_to_read = 255, max_adu_length = 260\r\nERROR Invalid data: too many data\n"},
    };
}

}  // namespace

TEST(ModbusConfirmation, MalformedConfirmationsAreRefused) {
    const std::vector<Malformed> cases = malformedCases();
    ScriptedPeer peer([&](PeerConnection& c, int index) {
        Bytes request = c.readFrame();
        if (!request.empty() && index < int(cases.size())) {
            c.send(cases[size_t(index)].reply(request));
        }
        c.readFrame(std::chrono::seconds(2));
        peer.signal();
    });
    int done = 0;
    for (const Malformed& m : cases) {
        // One connection per case, each after the peer is done with the one before.
        ASSERT_TRUE(peer.waitSignals(done++));
        ContextPtr ctx = connectedClient(peer.port());
        ASSERT_TRUE(ctx) << m.name;
        modbus_set_debug(ctx.get(), 1);
        CaptureStdout();
        CaptureStderr();
        errno = 0;
        const int rc = m.call(ctx.get());
        const int err = errno;
        const std::string diagnostics = GetCapturedStderr();
        GetCapturedStdout();
        EXPECT_EQ(rc, -1) << m.name;
        EXPECT_EQ(err, m.error) << m.name << ": " << modbus_strerror(err);
        EXPECT_NE(diagnostics.find(m.debugText), std::string::npos) << m.name << " printed:\n" << diagnostics;
    }
}

namespace {

struct Delivery {
    std::string name;
    uint32_t byteTimeoutUsec;
    uint32_t responseTimeoutUsec;
    // What the peer does with the 11-byte answer to a one-register read.
    std::function<void(PeerConnection&, const Bytes& answer)> deliver;
    int result;
    int error;
};

// A case that is to succeed, or to fail other than by its timeout, gets timeouts far above what
// its peer needs, so that a peer thread that a loaded machine schedules late does not fail it.
std::vector<Delivery> deliveries() {
    using std::chrono::milliseconds;
    return {
        {"whole", 5000000, 5000000, [](PeerConnection& c, const Bytes& a) { c.send(a); }, 1, 0},
        {"byte_by_byte_inside_byte_timeout", 5000000, 5000000,
         [](PeerConnection& c, const Bytes& a) {
             for (uint8_t b : a) {
                 c.send({b});
                 std::this_thread::sleep_for(milliseconds(2));
             }
         },
         1, 0},
        {"split_inside_byte_timeout", 5000000, 5000000,
         [](PeerConnection& c, const Bytes& a) { c.sendSplit(a, 8, milliseconds(30)); }, 1, 0},
        {"split_past_byte_timeout", 50000, 5000000,
         [](PeerConnection& c, const Bytes& a) { c.sendSplit(a, 8, milliseconds(400)); }, -1, ETIMEDOUT},
        {"no_byte_timeout_response_timeout_covers_all", 0, 200000,
         [](PeerConnection& c, const Bytes& a) { c.sendSplit(a, 4, milliseconds(600)); }, -1, ETIMEDOUT},
        {"no_answer", 500000, 100000, [](PeerConnection&, const Bytes&) {}, -1, ETIMEDOUT},
        {"close_mid_frame", 5000000, 5000000,
         [](PeerConnection& c, const Bytes& a) {
             c.send(Bytes(a.begin(), a.begin() + 9));
             c.close();
         },
         -1, ECONNRESET},
        {"reset_before_answer", 5000000, 5000000, [](PeerConnection& c, const Bytes&) { c.reset(); }, -1,
         ECONNRESET},
    };
}

}  // namespace

TEST(ModbusConfirmation, SplitStalledAndCutResponses) {
    const std::vector<Delivery> cases = deliveries();
    ScriptedPeer peer([&](PeerConnection& c, int index) {
        Bytes request = c.readFrame();
        if (request.empty() || index >= int(cases.size())) {
            peer.signal();
            return;
        }
        cases[size_t(index)].deliver(c, responseTo(request, {32, 2, 0x43, 0x21}));
        c.readFrame(std::chrono::seconds(3));
        peer.signal();
    });
    int done = 0;
    for (const Delivery& d : cases) {
        ASSERT_TRUE(peer.waitSignals(done++));
        ContextPtr ctx = connectedClient(peer.port(), d.responseTimeoutUsec);
        ASSERT_TRUE(ctx) << d.name;
        modbus_set_byte_timeout(ctx.get(), d.byteTimeoutUsec / 1000000, d.byteTimeoutUsec % 1000000);
        uint16_t value = 0;
        errno = 0;
        EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 5, 1, &value), d.result) << d.name;
        if (d.result == -1) {
            EXPECT_EQ(errno, d.error) << d.name << ": " << modbus_strerror(errno);
        } else {
            EXPECT_EQ(value, 0x4321) << d.name;
        }
    }
}

TEST(ModbusConfirmation, TheTailOfACutResponseNeverReachesTheNextRequest) {
    ScriptedPeer peer([&](PeerConnection& c, int) {
        Bytes first = c.readFrame();
        Bytes answer = responseTo(first, {32, 2, 0x11, 0x11});
        c.send(Bytes(answer.begin(), answer.begin() + 9));
        peer.waitReleased(1);  // the client gave up on the first request
        c.send(Bytes(answer.begin() + 9, answer.end()));
        peer.signal();
        Bytes second = c.readFrame();
        c.send(responseTo(second, {32, 2, 0x22, 0x22}));
        c.readFrame(std::chrono::seconds(2));
    });
    ContextPtr ctx = connectedClient(peer.port());
    modbus_set_byte_timeout(ctx.get(), 0, 50000);
    uint16_t value = 0;
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    peer.release();
    ASSERT_TRUE(peer.waitSignals(1));
    ASSERT_TRUE(waitReadable(modbus_get_socket(ctx.get())));
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 0x2222);
}

// A reply that comes after its request timed out is never taken as the answer to a later request,
// whether it arrives before the next request leaves or while the next request waits, and the
// exchanges after it are not shifted by one.
TEST(ModbusConfirmation, LateRepliesAreDroppedNotTakenForTheNextAnswer) {
    ScriptedPeer peer([&](PeerConnection& c, int) {
        // 1: late reply that arrives before the next request.
        Bytes a = c.readFrame();
        peer.waitReleased(1);
        c.send(responseTo(a, {32, 2, 0xAA, 0xAA}));
        peer.signal();
        Bytes b = c.readFrame();
        c.send(responseTo(b, {32, 2, 0xBB, 0xBB}));
        // 2: two late replies that arrive while the third request waits.
        Bytes d = c.readFrame();
        Bytes e = c.readFrame();
        Bytes f = c.readFrame();
        c.send(responseTo(d, {32, 2, 0xDD, 0xDD}));
        c.send(responseTo(e, {32, 2, 0xEE, 0xEE}));
        c.send(responseTo(f, {32, 2, 0xFF, 0x00}));
        // 3: every later exchange gets its own answer.
        for (int i = 0; i < 3; ++i) {
            Bytes g = c.readFrame();
            if (g.empty()) {
                return;
            }
            c.send(responseTo(g, {32, 2, 0x10, uint8_t(i)}));
        }
        c.readFrame(std::chrono::seconds(2));
    });
    ContextPtr ctx = connectedClient(peer.port(), 100000);
    uint16_t value = 0;

    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    peer.release();
    ASSERT_TRUE(peer.waitSignals(1));
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 0xBBBB);

    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), -1);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), -1);
    modbus_set_response_timeout(ctx.get(), 5, 0);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 0xFF00);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
        EXPECT_EQ(value, 0x1000 + i);
    }
}

// A frame that does not belong to the current request is skipped by its MBAP length: a duplicate
// of an answered reply before the next one, and the byte a reply carries past its PDU (its MBAP
// length counts it) fails that exchange only, never the next.
TEST(ModbusConfirmation, FramesOfOtherExchangesNeverShiftTheNext) {
    ScriptedPeer peer([&](PeerConnection& c, int) {
        Bytes a = c.readFrame();
        c.send(responseTo(a, {32, 2, 0xAA, 0xAA}));
        c.send(responseTo(a, {32, 2, 0xAA, 0xAB}));  // the duplicate
        Bytes b = c.readFrame();
        c.send(responseTo(b, {32, 2, 0xBB, 0xBB}));
        Bytes d = c.readFrame();
        c.send(responseTo(d, {32, 2, 0xDD, 0xDD, 0x99}));  // one byte past its PDU
        Bytes e = c.readFrame();
        c.send(responseTo(e, {32, 2, 0xEE, 0xEE}));
        c.readFrame(std::chrono::seconds(2));
    });
    ContextPtr ctx = connectedClient(peer.port(), 5000000);
    uint16_t value = 0;
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 0xAAAA);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 0xBBBB);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), -1);
    EXPECT_EQ(errno, MODBUS_ERR_INVALID_DATA);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 0xEEEE);
}

// The response timeout bounds the whole call: late replies to earlier requests that keep coming
// while a request waits are skipped without starting the wait afresh. The peer sends them for
// far longer than the timeout, so a call that restarted its wait on each would outlast the bound.
TEST(ModbusConfirmation, SkippedFramesDoNotStretchTheTimeout) {
    std::atomic<bool> done{false};
    ScriptedPeer peer([&](PeerConnection& c, int) {
        Bytes a = c.readFrame();
        c.send(responseTo(a, {32, 2, 0xAA, 0xAA}));
        Bytes b = c.readFrame();
        for (int i = 0; i < 250 && !done; ++i) {
            c.send(responseTo(a, {32, 2, 0xAA, 0xAA}));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    ContextPtr ctx = connectedClient(peer.port(), 200000);
    uint16_t value = 0;
    ASSERT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), 1) << modbus_strerror(errno);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 1, 1, &value), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    done = true;
    // The peer goes on for 5 s; a wait restarted by each frame would end only with it.
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
}

namespace {

uint16_t four[4];

int readFour(modbus_context* c) {
    return modbus_read_registers_ext(c, 0x80000000u, 4, four);
}

// The answer to a four-register read with every register at value.
Bytes fourRegisters(const Bytes& request, uint8_t value) {
    return responseTo(request, {32, 8, value, value, value, value, value, value, value, value});
}

struct BadReply {
    std::string name;
    // What the peer sends for request, the request before it being earlier.
    std::function<void(PeerConnection&, const Bytes& request, const Bytes& earlier)> send;
    int error;
};

Bytes withMbapLength(Bytes frame, int length) {
    frame[4] = uint8_t(length >> 8);
    frame[5] = uint8_t(length & 0xFF);
    return frame;
}

std::vector<BadReply> badReplies() {
    return {
        // Its length field ends the frame after the byte count: eight data bytes are left over.
        {"mbap_length_short",
         [](PeerConnection& c, const Bytes& r, const Bytes&) {
             c.send(withMbapLength(fourRegisters(r, 0x99), 3));
         },
         MODBUS_ERR_INVALID_DATA},
        {"mbap_length_long",
         [](PeerConnection& c, const Bytes& r, const Bytes&) {
             c.send(withMbapLength(fourRegisters(r, 0x99), 14));
         },
         ETIMEDOUT},
        {"protocol_id_1",
         [](PeerConnection& c, const Bytes& r, const Bytes&) {
             Bytes b = fourRegisters(r, 0x99);
             b[3] = 1;
             c.send(b);
         },
         MODBUS_ERR_INVALID_DATA},
        {"foreign_transaction_id",
         [](PeerConnection& c, const Bytes& r, const Bytes&) {
             Bytes b = fourRegisters(r, 0x99);
             b[0] ^= 0x5A;
             c.send(b);
         },
         MODBUS_ERR_INVALID_DATA},
        {"truncated_then_silence",
         [](PeerConnection& c, const Bytes& r, const Bytes&) {
             const Bytes b = fourRegisters(r, 0x99);
             c.send(Bytes(b.begin(), b.begin() + 12));
         },
         ETIMEDOUT},
        // The answer of the exchange before, once more: skipped, so this one waits out its time.
        {"duplicate_of_the_earlier_answer",
         [](PeerConnection& c, const Bytes&, const Bytes& earlier) { c.send(fourRegisters(earlier, 0x99)); },
         ETIMEDOUT},
    };
}

}  // namespace

// One bad reply costs its own exchange only: the next exchange gets its own answer, and a request
// that gets no answer at all after a bad reply times out instead of failing on stale bytes.
TEST(ModbusConfirmation, OneBadReplyCostsOneExchange) {
    const std::vector<BadReply> cases = badReplies();
    ScriptedPeer peer([&](PeerConnection& c, int index) {
        if (index >= int(cases.size())) {
            return;
        }
        const BadReply& bad = cases[size_t(index)];
        const Bytes r0 = c.readFrame();
        c.send(fourRegisters(r0, 0x10));
        const Bytes r1 = c.readFrame();
        bad.send(c, r1, r0);
        const Bytes r2 = c.readFrame();
        c.send(fourRegisters(r2, 0x22));
        const Bytes r3 = c.readFrame();
        bad.send(c, r3, r2);
        c.readFrame();  // the fifth request gets no answer
        c.readFrame(std::chrono::seconds(2));
        peer.signal();
    });
    constexpr uint32_t kFailing = 300000;  // the wait of an exchange that fails or gets no answer
    constexpr uint32_t kAnswered = 5000000;
    int done = 0;
    for (const BadReply& bad : cases) {
        SCOPED_TRACE(bad.name);
        ASSERT_TRUE(peer.waitSignals(done++));
        ContextPtr ctx = connectedClient(peer.port(), kAnswered);
        ASSERT_TRUE(ctx);
        ASSERT_EQ(readFour(ctx.get()), 4) << modbus_strerror(errno);
        EXPECT_EQ(four[0], 0x1010);

        modbus_set_response_timeout(ctx.get(), 0, kFailing);
        errno = 0;
        EXPECT_EQ(readFour(ctx.get()), -1);
        EXPECT_EQ(errno, bad.error) << modbus_strerror(errno);

        modbus_set_response_timeout(ctx.get(), kAnswered / 1000000, 0);
        EXPECT_EQ(readFour(ctx.get()), 4) << modbus_strerror(errno);
        EXPECT_EQ(four[3], 0x2222);

        modbus_set_response_timeout(ctx.get(), 0, kFailing);
        errno = 0;
        EXPECT_EQ(readFour(ctx.get()), -1);
        EXPECT_EQ(errno, bad.error) << modbus_strerror(errno);
        errno = 0;
        EXPECT_EQ(readFour(ctx.get()), -1);
        EXPECT_EQ(errno, ETIMEDOUT) << "stale bytes parsed as a reply: " << modbus_strerror(errno);
    }
    EXPECT_TRUE(peer.waitSignals(int(cases.size())));
}

// Bytes that came behind an answer, in its segment, and belong to no request are dropped when the
// next request leaves: they arrived before it, so they cannot be its answer.
TEST(ModbusConfirmation, BytesBehindAnAnswerNeverStartTheNext) {
    ScriptedPeer peer([&](PeerConnection& c, int) {
        const Bytes r0 = c.readFrame();
        Bytes answer = fourRegisters(r0, 0x10);
        answer.insert(answer.end(), 8, 0x99);
        c.send(answer);
        const Bytes r1 = c.readFrame();
        c.send(fourRegisters(r1, 0x22));
        c.readFrame(std::chrono::seconds(2));
    });
    ContextPtr ctx = connectedClient(peer.port(), 5000000);
    ASSERT_TRUE(ctx);
    ASSERT_EQ(readFour(ctx.get()), 4) << modbus_strerror(errno);
    EXPECT_EQ(four[0], 0x1010);
    EXPECT_EQ(readFour(ctx.get()), 4) << modbus_strerror(errno);
    EXPECT_EQ(four[0], 0x2222);
}
