// Context creation, settings, error texts, connect and close.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "modbustestsupport.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Each row builds one context through either the address or the node/service constructor, then
// compares the captured error stream, the null or non-null result and errno with the row. The rows
// come in pairs around each limit: the last length that is accepted and the first that is refused.
TEST(ModbusContext, CreationChecksItsTexts) {
    struct Case {
        const char* name;
        bool byName;
        const char* first;
        const char* second;
        bool created;
        const char* message;
    };
    // These two strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string node1025(1025, 'n');
    const std::string node1024(1024, 'n');
    const Case cases[] = {
        {"ip_15_chars", false, "192.168.100.200", nullptr, true, ""},
        {"ip_16_chars", false, "192.168.100.2001", nullptr, false, "The IP string has been truncated\n"},
        {"ip_empty", false, "", nullptr, false, "The IP string is empty\n"},
        {"ip_null_is_any", false, nullptr, nullptr, true, ""},
        {"node_null_is_any", true, nullptr, "502", true, ""},
        {"node_1024", true, node1024.c_str(), "502", true, ""},
        {"node_empty", true, "", "502", false, "The node string is empty\n"},
        {"node_1025", true, node1025.c_str(), "502", false, "The node string has been truncated\n"},
        {"service_null", true, "localhost", nullptr, false, "The service string is empty\n"},
        {"service_empty", true, "localhost", "", false, "The service string is empty\n"},
        {"service_31", true, "localhost", "1234567890123456789012345678901", true, ""},
        {"service_32", true, "localhost", "12345678901234567890123456789012", false,
         "The service string has been truncated\n"},
    };
    for (const Case& c : cases) {
        CaptureStderr();
        errno = 0;
        modbus_context* ctx = c.byName ? modbus_new_tcp_pi(c.first, c.second) : modbus_new_tcp(c.first, 502);
        // Saved at once, because fetching the captured output and the checks below may change
        // errno.
        const int err = errno;
        // The whole text is compared, so a context that is created must print nothing at all.
        EXPECT_EQ(GetCapturedStderr(), c.message) << c.name;
        EXPECT_EQ(ctx != nullptr, c.created) << c.name;
        if (!c.created) {
            EXPECT_EQ(err, EINVAL) << c.name;
        } else {
            // A fresh context starts at unit 255, has no socket yet (-1) and reports the 7-byte
            // MBAP header.
            EXPECT_EQ(modbus_get_slave(ctx), 255) << c.name;
            EXPECT_EQ(modbus_get_socket(ctx), -1) << c.name;
            EXPECT_EQ(modbus_get_header_length(ctx), 7) << c.name;
        }
        // Also runs for refused rows, where ctx is null, so freeing null has to be harmless.
        modbus_free(ctx);
    }
}

// The defaults are read first, because the table that follows changes the same context. Its rows
// run in order on that one context.
TEST(ModbusContext, SettingsKeepTheirBounds) {
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", 502));
    modbus_context* c = ctx.get();
    // Starts at 9, which is no expected value, so that a getter that leaves its outputs unwritten
    // shows up.
    uint32_t sec = 9, usec = 9;
    ASSERT_EQ(modbus_get_response_timeout(c, &sec, &usec), 0);
    EXPECT_EQ(sec, 0u);
    EXPECT_EQ(usec, 500000u);
    ASSERT_EQ(modbus_get_byte_timeout(c, &sec, &usec), 0);
    EXPECT_EQ(usec, 500000u);
    ASSERT_EQ(modbus_get_indication_timeout(c, &sec, &usec), 0);
    EXPECT_EQ(sec + usec, 0u);

    struct Case {
        const char* name;
        int (*set)(modbus_context*, uint32_t, uint32_t);
        uint32_t sec, usec;
        int result;
    };
    // The microsecond part must stay below one full second: 999999 is taken, 1000000 is refused.
    // Zero for both parts is refused for the response timeout but accepted for the byte and
    // indication timeouts.
    const Case cases[] = {
        {"response_zero", modbus_set_response_timeout, 0, 0, -1},
        {"response_usec_over", modbus_set_response_timeout, 1, 1000000, -1},
        {"response_ok", modbus_set_response_timeout, 2, 999999, 0},
        {"byte_zero_disables", modbus_set_byte_timeout, 0, 0, 0},
        {"byte_usec_over", modbus_set_byte_timeout, 0, 1000000, -1},
        {"indication_zero", modbus_set_indication_timeout, 0, 0, 0},
        {"indication_usec_over", modbus_set_indication_timeout, 0, 1000000, -1},
    };
    for (const Case& k : cases) {
        // Cleared for each row so that EINVAL left by an earlier refusal cannot satisfy the check.
        errno = 0;
        EXPECT_EQ(k.set(c, k.sec, k.usec), k.result) << k.name;
        if (k.result == -1) {
            EXPECT_EQ(errno, EINVAL) << k.name;
        }
    }
    // Reads back the single accepted response row, 2 s and 999999 us. The byte and indication rows
    // that ran after it must have left it alone.
    modbus_get_response_timeout(c, &sec, &usec);
    EXPECT_EQ(sec, 2u);
    EXPECT_EQ(usec, 999999u);

    // Covers both ends of the range 0 to 247, and 255, which is accepted apart from that range.
    for (int slave : {0, 1, 247, 255}) {
        EXPECT_EQ(modbus_set_slave(c, slave), 0) << slave;
        EXPECT_EQ(modbus_get_slave(c), slave);
    }
    // 248 and 254 are the ends of the refused gap between 247 and 255; -1 and 256 lie just outside
    // what one byte holds.
    for (int slave : {-1, 248, 254, 256}) {
        EXPECT_EQ(modbus_set_slave(c, slave), -1) << slave;
        EXPECT_EQ(errno, EINVAL);
    }
}

TEST(ModbusContext, NullContextIsInvalidEverywhere) {
    // Real storage for the pointer arguments, so that the null context is what the calls must
    // object to. The lambdas capture it by reference and run while it is in scope.
    uint16_t regs[1];
    uint8_t bits[1];
    uint32_t s, u;
    // Each call runs with errno cleared: it must fail with -1 and set EINVAL itself.
    const std::vector<std::pair<const char*, std::function<int()>>> calls = {
        {"set_slave", [] { return modbus_set_slave(nullptr, 1); }},
        {"get_slave", [] { return modbus_get_slave(nullptr); }},
        {"set_error_recovery", [] { return modbus_set_error_recovery(nullptr, 2); }},
        {"set_reconnect_max", [] { return modbus_set_reconnect_max(nullptr, 3); }},
        {"set_socket", [] { return modbus_set_socket(nullptr, 3); }},
        {"get_socket", [] { return modbus_get_socket(nullptr); }},
        {"get_response_timeout", [&] { return modbus_get_response_timeout(nullptr, &s, &u); }},
        {"set_byte_timeout", [] { return modbus_set_byte_timeout(nullptr, 0, 0); }},
        {"get_header_length", [] { return modbus_get_header_length(nullptr); }},
        {"connect", [] { return modbus_connect(nullptr); }},
        {"flush", [] { return modbus_flush(nullptr); }},
        {"set_debug", [] { return modbus_set_debug(nullptr, 1); }},
        {"read_registers_ext", [&] { return modbus_read_registers_ext(nullptr, 0, 1, regs); }},
        {"write_bits_ext", [&] { return modbus_write_bits_ext(nullptr, 0, 1, bits); }},
        {"send_raw_request", [&] { return modbus_send_raw_request(nullptr, bits, 2); }},
        {"receive_confirmation", [&] { return modbus_receive_confirmation(nullptr, bits); }},
        {"receive", [&] { return modbus_receive(nullptr, bits); }},
        {"tcp_listen", [] { return modbus_tcp_listen(nullptr, 1); }},
    };
    for (const auto& [name, call] : calls) {
        errno = 0;
        EXPECT_EQ(call(), -1) << name;
        EXPECT_EQ(errno, EINVAL) << name;
    }
    // Neither call has a result to check: the test passes if both return without crashing.
    modbus_close(nullptr);
    modbus_free(nullptr);
}

TEST(ModbusContext, ErrorTexts) {
    // The codes are spelled as numbers, so the test pins their values too; named constants would
    // follow a renumbering unnoticed.
    const std::pair<int, const char*> cases[] = {
        {900000001, "Illegal function"},
        {900000002, "Illegal data address"},
        {900000003, "Illegal data value"},
        {900000004, "Slave device or server failure"},
        {900000005, "Acknowledge"},
        {900000006, "Slave device or server is busy"},
        {900000007, "Negative acknowledge"},
        {900000008, "Memory parity error"},
        {900000010, "Gateway path unavailable"},
        {900000011, "Target device failed to respond"},
        {900000012, "Invalid CRC"},
        {900000013, "Invalid data"},
        {900000014, "Invalid exception code"},
        {900000016, "Too many data"},
        {900000017, "Response not from requested slave"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(modbus_strerror(c.first), c.second) << c.first;
    }
    // Numbers without a text of their own get the platform's.
    const std::string platform9 = std::strerror(900000009);
    // The platform text was copied into a string beforehand, since a later strerror call may
    // overwrite the buffer it returned.
    EXPECT_EQ(modbus_strerror(900000009), platform9);
    const std::string platformReset = std::strerror(ECONNRESET);
    EXPECT_EQ(modbus_strerror(ECONNRESET), platformReset);
}

TEST(ModbusContext, ConnectAndCloseTwice) {
    ScriptedPeer peer([](PeerConnection& c, int) { c.readFrame(std::chrono::seconds(5)); });
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", peer.port()));
    ASSERT_EQ(modbus_connect(ctx.get()), 0) << modbus_strerror(errno);
    EXPECT_GE(modbus_get_socket(ctx.get()), 0);
    modbus_close(ctx.get());
    EXPECT_EQ(modbus_get_socket(ctx.get()), -1);
    // The second close finds the socket already at -1. Closing the old descriptor number again
    // could hit an unrelated file that has since reused it.
    modbus_close(ctx.get());
    EXPECT_EQ(modbus_get_socket(ctx.get()), -1);
}

TEST(ModbusContext, ConnectByName) {
    ScriptedPeer peer([](PeerConnection& c, int) { c.readFrame(std::chrono::seconds(5)); });
    // This constructor takes the port as text, so the number the peer listens on is converted
    // first.
    const std::string service = std::to_string(peer.port());
    ContextPtr ctx(modbus_new_tcp_pi("127.0.0.1", service.c_str()));
    ASSERT_EQ(modbus_connect(ctx.get()), 0) << modbus_strerror(errno);
}

TEST(ModbusContext, ConnectToAClosedPortIsRefused) {
    // A bound socket that does not listen holds the port and refuses connections.
    int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and bind picks a free one; getsockname then reports
    // which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // Passed in as the room available in addr; getsockname overwrites it with the size used.
    socklen_t length = sizeof(addr);
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&addr), &length);
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", ntohs(addr.sin_port)));
    EXPECT_EQ(modbus_connect(ctx.get()), -1);
    EXPECT_EQ(errno, ECONNREFUSED);
    // A failed connect must not leave a socket in the context.
    EXPECT_EQ(modbus_get_socket(ctx.get()), -1);
    ::close(holder);
}

TEST(ModbusContext, ConnectToAPeerThatNeverAnswersTimesOut) {
    // A listener whose accept queue is full drops further connection requests unanswered.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // The smallest backlog, to fill the queue with few connections. Some systems still queue one
    // at 0, so the loop below fills it by trying instead of assuming a count.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof(addr);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length);
    // Keeps the connected fillers open until the end of the test. Nothing here calls accept, so
    // the queue is not drained.
    std::vector<ContextPtr> fillers;
    for (int i = 0; i < 3; ++i) {
        ContextPtr filler(modbus_new_tcp("127.0.0.1", ntohs(addr.sin_port)));
        // The response timeout also bounds connect, so a filler that meets the full queue gives up
        // after 100 ms. If the first connects and the second fails, the loop ends with one filler
        // held.
        modbus_set_response_timeout(filler.get(), 0, 100000);
        if (modbus_connect(filler.get()) == -1) {
            break;  // the queue is full
        }
        fillers.push_back(std::move(filler));
    }
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", ntohs(addr.sin_port)));
    modbus_set_response_timeout(ctx.get(), 0, 100000);
    EXPECT_EQ(modbus_connect(ctx.get()), -1);
    // Separates silence from the refusal in the test before, which gives ECONNREFUSED.
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(modbus_get_socket(ctx.get()), -1);
    ::close(listener);
}

// The context is never connected, so port 0 is never used.
TEST(ModbusContext, WaitingOnAClosedContextFailsAtOnce) {
    ContextPtr ctx(modbus_new_tcp("127.0.0.1", 0));
    uint8_t buffer[MODBUS_MAX_ADU_LENGTH];
    // The indication timeout is 0: no limit. A closed socket must still not wait.
    EXPECT_EQ(modbus_receive(ctx.get(), buffer), -1);
    EXPECT_EQ(errno, EBADF);
    // This wait would be bounded by the response timeout, so EBADF instead of ETIMEDOUT shows the
    // missing socket was noticed without waiting it out.
    EXPECT_EQ(modbus_receive_confirmation(ctx.get(), buffer), -1);
    EXPECT_EQ(errno, EBADF);
}
