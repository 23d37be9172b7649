// Requests that a client sends back to back, in one TCP segment, to a server that polls its
// sockets before each receive: every one is answered, in order, and a request whose byte count
// disagrees with its own quantity is answered with exception 3 without losing the stream.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "modbustestsupport.h"
#include "pollserver.h"

namespace {

// A plain client socket to 127.0.0.1:port.
std::unique_ptr<PeerConnection> rawClient(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PeerConnection>(fd);
}

Bytes joined(const std::vector<Bytes>& frames) {
    Bytes all;
    for (const Bytes& f : frames) {
        all.insert(all.end(), f.begin(), f.end());
    }
    return all;
}

struct Exchange {
    Bytes request;
    Bytes answer;
};

struct Pipelined {
    std::string name;
    std::vector<Exchange> exchanges;  // sent in one segment, answered in this order
};

std::vector<Pipelined> pipelinedCases() {
    const Exchange readOne{frame(0x0034, 255, {3, 0, 1, 0, 1}), frame(0x0034, 255, {3, 2, 0x12, 0x34})};
    const Exchange readExt{frame(0x0035, 255, {32, 0, 0, 0, 1, 0, 1}),
                           frame(0x0035, 255, {32, 2, 0x12, 0x34})};
    const Exchange write{frame(0x0036, 255, {6, 0, 2, 0xBE, 0xEF}),
                         frame(0x0036, 255, {6, 0, 2, 0xBE, 0xEF})};
    const Exchange refused{frame(0x0037, 255, {3, 0, 0, 0, 126}), frame(0x0037, 255, {0x83, 3})};
    const Exchange readWritten{frame(0x0038, 255, {3, 0, 2, 0, 1}), frame(0x0038, 255, {3, 2, 0xBE, 0xEF})};
    return {
        {"two_reads", {readOne, readExt}},
        {"read_write_refused_read", {readOne, write, refused}},
        {"write_then_read_it_back", {write, readWritten, readExt}},
    };
}

}  // namespace

TEST(ModbusPipelining, RequestsInOneSegmentAreAllAnsweredInOrder) {
    for (const Pipelined& p : pipelinedCases()) {
        SCOPED_TRACE(p.name);
        MappingPtr mapping(modbus_mapping_new(0, 0, 4, 0));
        mapping->registers[1] = 0x1234;
        PollServer server(mapping.get());
        auto client = rawClient(server.port());
        ASSERT_TRUE(client);
        std::vector<Bytes> requests;
        for (const Exchange& e : p.exchanges) {
            requests.push_back(e.request);
        }
        client->send(joined(requests));
        for (const Exchange& e : p.exchanges) {
            EXPECT_EQ(client->readFrame(), e.answer);
        }
        // Each request was received once: a request read twice would be answered (and applied) twice.
        EXPECT_TRUE(waitUntil([&] { return server.answered() >= int(p.exchanges.size()); }));
        EXPECT_EQ(server.answered(), int(p.exchanges.size()));
        const bool wrote = p.name != "two_reads";
        EXPECT_EQ(mapping->registers[2], wrote ? 0xBEEF : 0);
    }
}

// Several clients at once, each with its requests back to back: poll sees every socket that still
// holds a request, whichever client's turn it was.
TEST(ModbusPipelining, EveryClientOfAPollingServerIsAnswered) {
    MappingPtr mapping(modbus_mapping_new(0, 0, 4, 0));
    PollServer server(mapping.get());
    std::vector<std::unique_ptr<PeerConnection>> clients;
    for (int c = 0; c < 3; ++c) {
        clients.push_back(rawClient(server.port()));
        ASSERT_TRUE(clients.back());
    }
    for (int c = 0; c < 3; ++c) {
        std::vector<Bytes> requests;
        for (int i = 0; i < 3; ++i) {
            requests.push_back(frame(uint16_t(16 * c + i), 255, {6, 0, uint8_t(c), 0, uint8_t(i)}));
        }
        clients[size_t(c)]->send(joined(requests));
    }
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(clients[size_t(c)]->readFrame(),
                      frame(uint16_t(16 * c + i), 255, {6, 0, uint8_t(c), 0, uint8_t(i)}))
                << "client " << c << " request " << i;
        }
        EXPECT_EQ(mapping->registers[c], 2) << c;
    }
}

// A request whose byte count disagrees with its quantity, whatever its MBAP length carries, gets
// exception 3; the request behind it in the same segment is answered; nothing is written.
TEST(ModbusPipelining, CountsThatDisagreeGetExceptionThreeAndTheStreamGoesOn) {
    struct Mismatch {
        std::string name;
        Bytes pdu;
        uint8_t exceptionFunction;
    };
    const std::vector<Mismatch> cases = {
        {"coils_byte_count_short_data_for_the_quantity", {15, 0, 0, 0, 10, 1, 0xFF, 0x03}, 0x8F},
        {"coils_byte_count_long", {15, 0, 0, 0, 3, 2, 0x07}, 0x8F},
        {"registers_byte_count_short_data_for_the_quantity", {16, 0, 0, 0, 2, 2, 0, 1, 0, 2}, 0x90},
        {"registers_byte_count_past_the_frame", {16, 0, 0, 0, 1, 4, 0, 1}, 0x90},
        // One register to write with a byte count of 1: MBAP length 13, all 13 bytes sent.
        {"read_write_byte_count_1_for_one_register", {23, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0xAA, 0xBB}, 0x97},
        {"read_write_byte_count_0", {23, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0xAA, 0xBB}, 0x97},
        {"bits_ext_byte_count_short", {31, 0, 0, 0, 0, 0, 9, 1, 0xFF, 0x01}, 0x9F},
        {"registers_ext_byte_count_odd", {33, 0, 0, 0, 0, 0, 1, 1, 0xAA, 0xBB}, 0xA1},
    };
    MappingPtr mapping(modbus_mapping_new(16, 0, 4, 0));
    mapping->registers[1] = 0x1234;
    PollServer server(mapping.get());
    auto client = rawClient(server.port());
    ASSERT_TRUE(client);
    uint16_t tid = 1;
    for (const Mismatch& m : cases) {
        SCOPED_TRACE(m.name);
        const Bytes bad = frame(tid, 255, m.pdu);
        const Bytes valid = frame(uint16_t(tid + 1), 255, {3, 0, 1, 0, 1});
        client->send(joined({bad, valid}));
        EXPECT_EQ(client->readFrame(), frame(tid, 255, {m.exceptionFunction, 3}));
        EXPECT_EQ(client->readFrame(), frame(uint16_t(tid + 1), 255, {3, 2, 0x12, 0x34}));
        tid = uint16_t(tid + 2);
    }
    EXPECT_EQ(server.refused(), 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(mapping->bits[i], 0) << i;
    }
    EXPECT_EQ(mapping->registers[0], 0);
}
