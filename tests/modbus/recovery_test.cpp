// Quantity limits, the transaction counter, a dead connection and the bounded reconnect.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "modbus/modbusprivate.h"
#include "modbustestsupport.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// One call that asks for too much, with the exact text it must print to stderr. An empty message
// means that the call fails without a word even with debug on; printedWithoutDebug marks a message
// that appears with debug off too.
struct Limit {
    std::string name;
    std::function<int(modbus_context*)> call;
    std::string message;
    bool printedWithoutDebug;
};

// The bit and register arrays hold 10001 entries, one more than the largest read limit, so the
// pointers handed to the oversized calls cover the whole quantity they name.
uint8_t limitBits[10001];
uint16_t limitRegs[10001];
uint8_t limitBytes[512];

// Each entry exceeds its limit by exactly one, so a limit that is too loose by one shows up. The
// limits differ by function because the request header differs: the ext writes carry a four-byte
// address instead of two, which costs one register (122 against 123) or eight bits (1960 against
// 1968).
std::vector<Limit> limits() {
    return {
        {"read_bits", [](modbus_context* c) { return modbus_read_bits(c, 0, 10001, limitBits); },
         "ERROR Too many bits requested (10001 > 10000)\n", false},
        {"read_bits_ext", [](modbus_context* c) { return modbus_read_bits_ext(c, 0, 10001, limitBits); },
         "ERROR Too many bits requested (10001 > 10000)\n", false},
        {"read_input_bits", [](modbus_context* c) { return modbus_read_input_bits(c, 0, 10001, limitBits); },
         "ERROR Too many discrete inputs requested (10001 > 10000)\n", false},
        {"read_registers", [](modbus_context* c) { return modbus_read_registers(c, 0, 10001, limitRegs); },
         "ERROR Too many registers requested (10001 > 10000)\n", false},
        {"read_registers_ext",
         [](modbus_context* c) { return modbus_read_registers_ext(c, 0, 10001, limitRegs); },
         "ERROR Too many registers requested (10001 > 10000)\n", false},
        {"read_input_registers",
         [](modbus_context* c) { return modbus_read_input_registers(c, 0, 10001, limitRegs); },
         "ERROR Too many input registers requested (10001 > 10000)\n", true},
        {"write_bits", [](modbus_context* c) { return modbus_write_bits(c, 0, 1969, limitBits); },
         "ERROR Writing too many bits (1969 > 1968)\n", false},
        {"write_bits_ext", [](modbus_context* c) { return modbus_write_bits_ext(c, 0, 1961, limitBits); },
         "ERROR Writing too many bits (1961 > 1960)\n", false},
        {"write_registers", [](modbus_context* c) { return modbus_write_registers(c, 0, 124, limitRegs); },
         "ERROR Trying to write to too many registers (124 > 123)\n", false},
        {"write_registers_ext",
         [](modbus_context* c) { return modbus_write_registers_ext(c, 0, 123, limitRegs); },
         "ERROR Trying to write to too many registers (123 > 122)\n", false},
        {"write_and_read_write",
         [](modbus_context* c) {
             // The read quantity of 1 is within its limit, so only the write quantity can be
             // refused.
             return modbus_write_and_read_registers(c, 0, 122, limitRegs, 0, 1, limitRegs);
         },
         "ERROR Too many registers to write (122 > 121)\n", false},
        {"write_and_read_read",
         [](modbus_context* c) {
             // The reverse of the case before: one register to write is fine, and the read
             // quantity alone is over.
             return modbus_write_and_read_registers(c, 0, 1, limitRegs, 0, 10001, limitRegs);
         },
         "ERROR Too many registers requested (10001 > 10000)\n", false},
        {"read_file_no", [](modbus_context* c) { return modbus_read_file_record(c, 11, 1, 1, limitBytes); },
         "ERROR Trying to read file no (11 > 10)\n", false},
        {"read_file_records",
         [](modbus_context* c) { return modbus_read_file_record(c, 1, 1, 125, limitBytes); },
         "ERROR Trying to read record num (125 > 124)\n", false},
        {"write_file_no", [](modbus_context* c) { return modbus_write_file_record(c, 11, 1, 1, limitBytes); },
         "", false},
        {"write_file_records",
         [](modbus_context* c) { return modbus_write_file_record(c, 1, 1, 123, limitBytes); }, "", false},
    };
}

}  // namespace

TEST(ModbusRecovery, QuantitiesOverTheLimitNeverLeave) {
    // The peer records whatever arrives, so its list shows whether a request left the client. It
    // also answers, because the two largest valid writes at the end of the test need a reply.
    ScriptedPeer peer([&](PeerConnection& c, int) {
        for (;;) {
            Bytes request = c.readFrame();
            if (request.empty()) {
                return;
            }
            // Bytes 0 to 6 are the MBAP header. Bytes 7 to 13 are the function code, the four
            // address bytes and the two quantity bytes, which is what a write of this kind gets
            // back.
            peer.record(request);
            // Echo the address and quantity of a write of the maker's codes.
            c.send(responseTo(request, Bytes(request.begin() + 7, request.begin() + 14)));
        }
    });
    ContextPtr ctx = connectedClient(peer.port());
    ASSERT_TRUE(ctx);
    for (int debug : {1, 0}) {
        modbus_set_debug(ctx.get(), debug);
        for (const Limit& l : limits()) {
            CaptureStdout();
            CaptureStderr();
            errno = 0;
            const int rc = l.call(ctx.get());
            // Saved at once, since the calls that end the captures do their own I/O and may change
            // errno.
            const int err = errno;
            const std::string printed = GetCapturedStderr();
            // Standard output is captured only to keep it out of the test log; its text is
            // dropped.
            GetCapturedStdout();
            EXPECT_EQ(rc, -1) << l.name;
            EXPECT_EQ(err, MODBUS_ERR_TOO_MANY_DATA) << l.name;
            // The condition groups as (debug || printedWithoutDebug): with debug 0 only
            // read_input_registers is expected to print.
            EXPECT_EQ(printed, debug || l.printedWithoutDebug ? l.message : "")
                << l.name << " debug " << debug;
        }
    }
    EXPECT_TRUE(peer.requests().empty());

    // The largest writes fill the frame to its last byte.
    modbus_set_debug(ctx.get(), 0);
    EXPECT_EQ(modbus_write_registers_ext(ctx.get(), 0, 122, limitRegs), 122);
    EXPECT_EQ(modbus_write_bits_ext(ctx.get(), 0, 1960, limitBits), 1960);
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 2u);
    // 7 header bytes, 1 function code, 4 address, 2 quantity and 1 byte count make 15; 122
    // registers add 244, giving 259. One more register would need 261, past the 260 a frame may
    // have.
    EXPECT_EQ(requests[0].size(), 259u);
    // 1960 bits pack into 245 bytes, and 15 + 245 is exactly 260.
    EXPECT_EQ(requests[1].size(), 260u);
}

TEST(ModbusRecovery, TransactionIdentifierWrapsToZero) {
    ScriptedPeer peer([&](PeerConnection& c, int) {
        for (;;) {
            Bytes request = c.readFrame();
            if (request.empty()) {
                return;
            }
            peer.record(request);
            // A reply to function 32 with two data bytes, one register of value 1.
            c.send(responseTo(request, {32, 2, 0, 1}));
        }
    });
    ContextPtr ctx = connectedClient(peer.port());
    ASSERT_TRUE(ctx);
    // The counter sits in the endpoint record; start it near its end instead of sending 65534 requests.
    ctx->backendData->transactionId = 65534;
    uint16_t value;
    // The counter is advanced before it is used: from 65534 the first request carries 65535, the
    // second wraps to 0 and the third carries 1.
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 0, 1, &value), 1);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 0, 1, &value), 1);
    EXPECT_EQ(modbus_read_registers_ext(ctx.get(), 0, 1, &value), 1);
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 3u);
    // The identifier is the first two bytes of the frame, high byte first.
    EXPECT_EQ((requests[0][0] << 8) | requests[0][1], 65535);
    EXPECT_EQ((requests[1][0] << 8) | requests[1][1], 0);
    EXPECT_EQ((requests[2][0] << 8) | requests[2][1], 1);
}

namespace {

// Counts the places where part begins in text. The search resumes one character after each match,
// so overlapping matches count too.
int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// A port that refuses connections: bound, never listening.
struct RefusingPort {
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back. Without
    // a listen call, connects to it are refused, and the open descriptor keeps the port from being
    // given to someone else during the test.
    RefusingPort() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t length = sizeof(addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
        port = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(fd); }
    int fd;
    int port;
};

}  // namespace

TEST(ModbusRecovery, ADeadLinkWithoutRecoveryFailsAtOnce) {
    // The reset waits for the client's connect to be done: a reset that comes first fails the connect.
    ScriptedPeer peer([&](PeerConnection& c, int) {
        // Holds the reset until the test calls release(), after connectedClient has returned.
        peer.waitReleased(1);
        c.reset();
        peer.signal();
    });
    ContextPtr ctx = connectedClient(peer.port());
    ASSERT_TRUE(ctx);
    peer.release();
    ASSERT_TRUE(peer.waitSignals(1));
    // A reset also makes poll return, so from here on the client's socket is known to have seen
    // it. Without this wait the first write could still go out on a link that looks healthy.
    ASSERT_TRUE(waitReadable(modbus_get_socket(ctx.get())));
    const uint16_t value = 1;
    // The reset peer must not raise SIGPIPE: the process lives on to see the error.
    EXPECT_EQ(modbus_write_registers_ext(ctx.get(), 0, 1, &value), -1);
    // Which of the two errors appears depends on how the kernel reports the reset to the call that
    // meets it first.
    EXPECT_TRUE(errno == ECONNRESET || errno == EPIPE) << modbus_strerror(errno);
    // A second request fails as well, and the peer still counts one connection: without link
    // recovery nothing reconnects behind the caller's back.
    EXPECT_EQ(modbus_write_registers_ext(ctx.get(), 0, 1, &value), -1);
    EXPECT_EQ(peer.connections(), 1);
}

TEST(ModbusRecovery, ReconnectLimitEndsLinkRecovery) {
    RefusingPort refusing;
    // This context is never connected by the test, so the write itself has to run into the link
    // error and start the recovery.
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", refusing.port));
    modbus_set_error_recovery(ctx.get(), MODBUS_ERROR_RECOVERY_LINK);
    modbus_set_reconnect_max(ctx.get(), 3);
    // One millisecond, because the response timeout is also the pause before a reconnect; three
    // attempts then end quickly.
    modbus_set_response_timeout(ctx.get(), 0, 1000);
    modbus_set_debug(ctx.get(), 1);
    const uint16_t value = 1;
    CaptureStdout();
    CaptureStderr();
    const int rc = modbus_write_registers_ext(ctx.get(), 0, 1, &value);
    const std::string diagnostics = GetCapturedStderr();
    GetCapturedStdout();
    EXPECT_EQ(rc, -1);
    // Exactly three attempts: fewer would give up early, more would ignore the limit.
    EXPECT_EQ(countOf(diagnostics, "TCP link error. re-connect: "), 3) << diagnostics;
    // The space and newline after the number keep "re-connect: 1" from matching a line for attempt
    // 10 or higher.
    for (const char* line : {"re-connect: 1 \n", "re-connect: 2 \n", "re-connect: 3 \n"}) {
        EXPECT_NE(diagnostics.find(line), std::string::npos) << line;
    }
}

TEST(ModbusRecovery, ReconnectsAreCountedAtThePeer) {
    // Limit 0: retry until a send succeeds; the peer resets its first connection only.
    {
        // The index tells connections apart: number 0 is reset on release, the next one gets a
        // proper answer.
        ScriptedPeer peer([&](PeerConnection& c, int index) {
            if (index == 0) {
                peer.waitReleased(1);
                c.reset();
                peer.signal();
                return;
            }
            Bytes request = c.readFrame();
            c.send(responseTo(request, Bytes(request.begin() + 7, request.begin() + 14)));
            // Keeps the connection open for a while after the answer instead of ending the handler
            // at once.
            c.readFrame(std::chrono::seconds(2));
        });
        ContextPtr ctx = connectedClient(peer.port(), 1000);
        ASSERT_TRUE(ctx);
        peer.release();
        modbus_set_error_recovery(ctx.get(), MODBUS_ERROR_RECOVERY_LINK);
        ASSERT_TRUE(peer.waitSignals(1));
        ASSERT_TRUE(waitReadable(modbus_get_socket(ctx.get())));
        // Also the pause before the reconnect.
        modbus_set_response_timeout(ctx.get(), 0, 500000);
        const uint16_t value = 1;
        EXPECT_EQ(modbus_write_registers_ext(ctx.get(), 0, 1, &value), 1) << modbus_strerror(errno);
        // The first connection and a single reconnect, which shows that the request was carried by
        // the second one.
        EXPECT_EQ(peer.connections(), 2);
    }
    // Limit 3 against a peer that resets every connection: the request fails, and the peer sees no
    // more than the first connection, three reconnects of the send step and one of the receive step.
    {
        ScriptedPeer peer([&](PeerConnection& c, int index) {
            if (index == 0) {
                peer.waitReleased(1);
            }
            // Only the first connection waits for the release; each later one is reset as soon as
            // it is handled.
            c.reset();
            peer.signal();
        });
        ContextPtr ctx = connectedClient(peer.port(), 1000);
        ASSERT_TRUE(ctx);
        peer.release();
        modbus_set_error_recovery(ctx.get(), MODBUS_ERROR_RECOVERY_LINK);
        modbus_set_reconnect_max(ctx.get(), 3);
        ASSERT_TRUE(peer.waitSignals(1));
        ASSERT_TRUE(waitReadable(modbus_get_socket(ctx.get())));
        modbus_set_debug(ctx.get(), 1);
        const uint16_t value = 1;
        CaptureStdout();
        CaptureStderr();
        EXPECT_EQ(modbus_write_registers_ext(ctx.get(), 0, 1, &value), -1);
        const std::string diagnostics = GetCapturedStderr();
        GetCapturedStdout();
        const int reconnects = countOf(diagnostics, "TCP link error. re-connect: ");
        EXPECT_GE(reconnects, 1);
        // A range, since the count depends on timing: a send on a fresh connection may succeed
        // before the peer's reset arrives, and then the send step needs no further reconnect.
        EXPECT_LE(reconnects, 3);
        EXPECT_LE(peer.connections(), 1 + 3 + 1);
    }
}
