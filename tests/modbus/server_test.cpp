// The server side answers each request from its mapping, byte for byte, with the bounds checks and
// exceptions of every code; the file map serves the file-record codes.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cstring>
#include <functional>
#include <string>

#include "modbustestsupport.h"
#include "testserver.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// The server context on one end of a socket pair; the test plays the client on the other.
class PairServer {
public:
    // No listening or connecting is needed: the context is given one end of the pair as if it were
    // an accepted connection. The response timeout is 0 seconds and 1000 microseconds.
    PairServer() {
        int sv[2];
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
        ctx_.reset(modbus_new_tcp("127.0.0.1", 0));
        modbus_set_socket(ctx_.get(), sv[0]);
        modbus_set_response_timeout(ctx_.get(), 0, 1000);
        client_ = std::make_unique<PeerConnection>(sv[1]);
    }
    modbus_context* context() { return ctx_.get(); }

    // Sends the request, lets the server receive and reply, and returns what came back.
    Bytes serve(const Bytes& request, modbus_mapping* mapping) {
        // Client and server share the test's thread. This works because the request waits in the
        // socket buffer until modbus_receive takes it.
        client_->send(request);
        uint8_t req[MODBUS_MAX_ADU_LENGTH];
        const int length = modbus_receive(ctx_.get(), req);
        // A failed receive skips the reply, so lastResult is -1 for a failure of either call and
        // otherwise what modbus_reply returned.
        lastResult = length == -1 ? -1 : modbus_reply(ctx_.get(), req, length, mapping);
        // Saved at once, since the socket calls in readFrame may change errno before the test
        // looks at it.
        lastErrno = errno;
        // The reply is written before modbus_reply returns: nothing to wait for.
        return client_->readFrame(std::chrono::milliseconds(lastResult == -1 ? 0 : 5000));
    }
    Bytes readResponse() { return client_->readFrame(); }
    PeerConnection& client() { return *client_; }

    int lastResult = 0;
    int lastErrno = 0;

private:
    ContextPtr ctx_;
    std::unique_ptr<PeerConnection> client_;
};

// Builds expected replies as well as requests: a reply repeats the transaction and unit
// identifiers, so both sides can use the same fixed pair.
Bytes request(const Bytes& pdu) {
    return frame(0x0102, 255, pdu);
}

Bytes zeros(size_t n) {
    return Bytes(n, 0);
}

Bytes join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One exchange of the table test. A refusal is written as the function code with its top bit set,
// then the exception code: {0x83, 3} refuses function 3 with exception 3.
struct ServeCase {
    std::string name;
    Bytes requestPdu;
    Bytes responsePdu;  // empty: nothing is sent
    // Text that must occur in what the server prints to stderr; empty skips the comparison.
    std::string debugText;
    // Looks at the mapping after the reply; rows that need no such look leave it null.
    std::function<void(modbus_mapping*)> check;
};

// The rows run in this order against one mapping and see what earlier rows wrote. The refused
// write_bits row expects bit 8 still clear, so it has to come before the row that sets it, and
// read_registers_ext needs 0x0012 in register 101 before mask_write changes it.
std::vector<ServeCase> serveCases() {
    // 2008 bits fill 251 bytes, lowest bit first. Bit 0 is 0x01 of byte 0, and bit 2007 = 250 * 8
    // + 7 is 0x80 of byte 250.
    Bytes bits2008 = zeros(251);
    bits2008[0] = 0x01;
    bits2008[250] = 0x80;
    // Coils are 0 to 2099 and registers 100 to 299. So 0x833 (2099) with two bits, and 0x12B (299)
    // with two registers, each run one past the end. Ten bits need exactly 2 data bytes, which is
    // why byte counts 1 and 3 are refused. mask_write gives (0x12 & 0xF2) | (0x25 & 0x0D) = 0x12 |
    // 0x05 = 0x17. write_and_read writes register 131 and gets the new 0x5566 back, so the write
    // has to come before the read.
    return {
        {"read_2008_bits", {1, 0, 0, 0x07, 0xD8}, join({1, 251}, bits2008), "", nullptr},
        {"read_2009_bits",
         {1, 0, 0, 0x07, 0xD9},
         {0x81, 3},
         "Illegal nb of values 2009 in read_bits (max 2008)\n",
         nullptr},
        {"read_bits_past_table",
         {1, 0x08, 0x33, 0, 2},
         {0x81, 2},
         "Illegal data address 0x833 in read_bits\n",
         nullptr},
        {"read_bits_ext_9", {30, 0, 0, 0, 0, 0, 9}, {30, 2, 0x01, 0x00}, "", nullptr},
        {"read_input_bits_zero",
         {2, 0, 0, 0, 0},
         {0x82, 3},
         "Illegal nb of values 0 in read_input_bits (max 16)\n",
         nullptr},
        {"read_126_registers",
         {3, 0, 100, 0, 126},
         {0x83, 3},
         "Illegal nb of values 126 in read_registers (max 125)\n",
         nullptr},
        {"read_register_below_start",
         {3, 0, 99, 0, 1},
         {0x83, 2},
         "Illegal data address 0x63 in read_registers\n",
         nullptr},
        {"read_registers_ext", {32, 0, 0, 0, 100, 0, 2}, {32, 4, 0x12, 0x34, 0, 0x12}, "", nullptr},
        {"read_input_registers", {4, 0, 1, 0, 1}, {4, 2, 0, 42}, "", nullptr},
        {"write_bit_bad_value",
         {5, 0, 7, 0x12, 0x34},
         {0x85, 3},
         "Illegal data value 0x1234 in write_bit request at address 7\n",
         nullptr},
        {"write_bit_past_table",
         {5, 0x13, 0x88, 0xFF, 0},
         {0x85, 2},
         "Illegal data address 0x1388 in write_bit\n",
         nullptr},
        {"write_bit",
         {5, 0, 7, 0xFF, 0},
         {5, 0, 7, 0xFF, 0},
         "",
         [](modbus_mapping* m) { EXPECT_EQ(m->bits[7], 1); }},
        {"write_register_below_start",
         {6, 0, 10, 0, 1},
         {0x86, 2},
         "Illegal data address 0xA in write_register\n",
         nullptr},
        {"write_register",
         {6, 0, 150, 0xAB, 0xCD},
         {6, 0, 150, 0xAB, 0xCD},
         "",
         [](modbus_mapping* m) { EXPECT_EQ(m->registers[50], 0xABCD); }},
        {"write_bits_more_than_bytes",
         {15, 0, 0, 0, 10, 1, 0xFF},
         {0x8F, 3},
         "Illegal number of values 10 in write_bits (max 1968)\n",
         nullptr},
        {"write_bits_byte_count_larger_than_needed",
         {15, 0, 8, 0, 10, 3, 0xFF, 0x02, 0x00},
         {0x8F, 3},
         "Illegal number of values 10 in write_bits (max 1968)\n",
         [](modbus_mapping* m) { EXPECT_EQ(m->bits[8], 0); }},
        {"write_bits",
         {15, 0, 8, 0, 10, 2, 0xFF, 0x02},
         {15, 0, 8, 0, 10},
         "",
         [](modbus_mapping* m) {
             // The ten values start at coil 8: 0xFF sets coils 8 to 15, then the low two bits of
             // 0x02 give 0 for coil 16 and 1 for coil 17.
             EXPECT_EQ(m->bits[8], 1);
             EXPECT_EQ(m->bits[16], 0);
             EXPECT_EQ(m->bits[17], 1);
         }},
        {"write_bits_ext",
         {31, 0, 0, 0, 20, 0, 3, 1, 0x05},
         {31, 0, 0, 0, 20, 0, 3},
         "",
         [](modbus_mapping* m) {
             // 0x05 is binary 101, so coils 20 and 22 are set and 21 between them is clear.
             EXPECT_EQ(m->bits[20], 1);
             EXPECT_EQ(m->bits[21], 0);
             EXPECT_EQ(m->bits[22], 1);
         }},
        {"write_registers_byte_count_odd",
         {16, 0, 100, 0, 2, 3, 0, 1, 0},
         {0x90, 3},
         "Illegal number of values 2 in write_registers (max 123)\n",
         nullptr},
        {"write_registers_ext",
         {33, 0, 0, 0, 120, 0, 2, 4, 0, 7, 0, 8},
         {33, 0, 0, 0, 120, 0, 2},
         "",
         [](modbus_mapping* m) {
             // The table starts at address 100, so address 120 is index 20.
             EXPECT_EQ(m->registers[20], 7);
             EXPECT_EQ(m->registers[21], 8);
         }},
        {"write_registers_ext_past_table",
         {33, 0, 0, 1, 0x2B, 0, 2, 4, 0, 7, 0, 8},
         {0xA1, 2},
         "Illegal data address 0x12B in write_registers\n",
         nullptr},
        {"report_slave_id", {17}, {17, 2, 255, 0xFF}, "", nullptr},
        {"mask_write",
         {22, 0, 101, 0, 0xF2, 0, 0x25},
         {22, 0, 101, 0, 0xF2, 0, 0x25},
         "",
         [](modbus_mapping* m) { EXPECT_EQ(m->registers[1], 0x17); }},
        {"write_and_read_write_below_start",
         {23, 0, 100, 0, 1, 0, 50, 0, 1, 2, 0x99, 0x99},
         {0x97, 2},
         "Illegal data read address 0x64 or write address 0x32 write_and_read_registers\n",
         [](modbus_mapping* m) {
             // The read address 100 is valid but the write address 50 lies below the table. The
             // whole request is refused, so the value 0x9999 must not turn up in any register.
             for (int i = 0; i < m->registersCount; ++i) {
                 EXPECT_NE(m->registers[i], 0x9999) << i;
             }
         }},
        {"write_and_read",
         {23, 0, 130, 0, 2, 0, 131, 0, 1, 2, 0x55, 0x66},
         {23, 4, 0, 0, 0x55, 0x66},
         "",
         nullptr},
        {"read_exception_status_not_served", {7}, {}, "FIXME Not implemented\n", nullptr},
        {"unknown_function", {0x41}, {0xC1, 1}, "Unknown Modbus function code: 0x41\n", nullptr},
        // The top bit stays set: 0x03 would read as a normal reply to a register read.
        {"function_with_top_bit",
         {0x83, 0, 0, 0, 1},
         {0x83, 1},
         "Unknown Modbus function code: 0x83\n",
         nullptr},
    };
}

}  // namespace

TEST(ModbusServer, EachCodeIsAnsweredFromTheMapping) {
    // The arguments are pairs of start address and count for coils, input bits, registers and
    // input registers. Only the registers start above zero: registers[0] holds address 100. The
    // input bit count of 16 is also the maximum named in the text for read_input_bits_zero.
    MappingPtr mapping(modbus_mapping_new_start_address(0, 2100, 0, 16, 100, 200, 0, 16));
    ASSERT_TRUE(mapping);
    mapping->bits[0] = 1;
    mapping->bits[2007] = 1;
    mapping->registers[0] = 0x1234;
    mapping->registers[1] = 0x0012;
    mapping->inputRegisters[1] = 42;
    PairServer server;
    // The texts expected in the rows are printed only with debugging on.
    modbus_set_debug(server.context(), 1);
    for (const ServeCase& c : serveCases()) {
        // Both captures are ended in each pass, because gtest allows one capture per stream at a
        // time. Ending them before the checks also keeps failure messages out of the captured
        // text.
        CaptureStdout();
        CaptureStderr();
        const Bytes response = server.serve(request(c.requestPdu), mapping.get());
        const int rc = server.lastResult;
        const std::string diagnostics = GetCapturedStderr();
        GetCapturedStdout();
        if (c.responsePdu.empty()) {
            EXPECT_EQ(rc, -1) << c.name;
            EXPECT_EQ(server.lastErrno, ENOPROTOOPT) << c.name;
            EXPECT_TRUE(response.empty()) << c.name;
        } else {
            // The whole frame is compared, header included, so a wrong identifier or length field
            // fails as well as a wrong PDU.
            EXPECT_EQ(response, request(c.responsePdu)) << c.name;
            // The return value counts the full frame: an exception is 7 header bytes plus 2, which
            // makes 9.
            EXPECT_EQ(rc, int(response.size())) << c.name;
        }
        if (!c.debugText.empty()) {
            // Searched for rather than compared whole, so other debug output around the text does
            // no harm.
            EXPECT_NE(diagnostics.find(c.debugText), std::string::npos) << c.name << " printed:\n"
                                                                        << diagnostics;
        }
        if (c.check) {
            // The check functions do not know their row; the trace adds its name to their
            // failures.
            SCOPED_TRACE(c.name);
            c.check(mapping.get());
        }
    }
}

TEST(ModbusServer, ExceptionRepliesAndBadCalls) {
    MappingPtr mapping(modbus_mapping_new(1, 1, 1, 1));
    PairServer server;
    const Bytes req = request({3, 0, 0, 0, 1});
    uint8_t raw[MODBUS_MAX_ADU_LENGTH];
    std::memcpy(raw, req.data(), req.size());
    // The same request is refused with 12 as the exception code and answered with 6. That answer
    // is 9 bytes: the 7 byte header, 0x83 and the code.
    EXPECT_EQ(modbus_reply_exception(server.context(), raw, 12), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(modbus_reply_exception(server.context(), raw, 6), 9);
    EXPECT_EQ(server.readResponse(), request({0x83, 6}));
    // Three bytes are less than the 7 byte header, so there is no function code to answer.
    EXPECT_EQ(modbus_reply(server.context(), raw, 3, mapping.get()), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(modbus_reply(server.context(), raw, int(req.size()), nullptr), -1);
    // Also shows that the failed calls wrote nothing: a stray frame would be read here before the
    // real answer.
    EXPECT_EQ(server.serve(request({3, 0, 0, 0, 1}), mapping.get()), request({3, 2, 0, 0}));
}

TEST(ModbusServer, MappingsOwnTheirTablesOrBorrowThem) {
    // The four start addresses differ, so a swapped pair would show in the checks below. The input
    // bits get a count of 0 and therefore a null table.
    MappingPtr fresh(modbus_mapping_new_start_address(5, 3, 6, 0, 7, 2, 8, 1));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->bitsStart, 5);
    EXPECT_EQ(fresh->bitsCount, 3);
    EXPECT_EQ(fresh->inputBits, nullptr);
    EXPECT_EQ(fresh->registersStart, 7);
    EXPECT_EQ(fresh->inputRegistersStart, 8);
    // The OR is zero only if all four values are, so one comparison covers the three tables
    // sampled.
    EXPECT_EQ(fresh->registers[0] | fresh->registers[1] | fresh->bits[2] | fresh->inputRegisters[0], 0);
    for (const modbus_file_map& f : fresh->fileMaps) {
        EXPECT_EQ(f.inUse, 0);
    }
    EXPECT_EQ(modbus_mapping_new(-1, 0, 0, 0), nullptr);

    // The mapping is to point at this array instead of copying it, hence the comparison of
    // addresses below.
    uint16_t own[4] = {1, 2, 3, 4};
    MappingPtr borrowed(
        modbus_mapping_new_with_tables(0, 0, nullptr, 0, 0, nullptr, 10, 4, own, 0, 0, nullptr));
    ASSERT_TRUE(borrowed);
    EXPECT_EQ(borrowed->registers, own);
    borrowed.reset();
    EXPECT_EQ(own[3], 4);  // the caller's table outlives the mapping
}

namespace {

// Backs the file callback. The callback checks no bounds, so data must be at least as long as the
// length the file is registered with.
struct FileStore {
    Bytes data = Bytes(16, 0);
    std::vector<std::pair<int, int>> calls;  // offset, length
};

// The direction is not passed in, so each byte decides for itself: a nonzero byte is stored, a
// zero byte is filled from the store. Reads thus depend on a zeroed buffer, and writing a zero
// leaves the stored byte as it was and puts that byte into the buffer.
int fileCallback(uint16_t, int offset, uint8_t* buffer, uint16_t length, int reserved, void* userData) {
    auto* store = static_cast<FileStore*>(userData);
    store->calls.emplace_back(offset, length);
    EXPECT_EQ(reserved, 0);
    // Reads and writes are told apart by the test; this one serves both into its store.
    for (int i = 0; i < length; ++i) {
        if (buffer[i] != 0) {
            store->data[size_t(offset + i)] = buffer[i];
        } else {
            buffer[i] = store->data[size_t(offset + i)];
        }
    }
    return 0;
}

}  // namespace

TEST(ModbusServer, FileRecordsOfAFiveByteFile) {
    MappingPtr mapping(modbus_mapping_new(0, 0, 0, 0));
    FileStore store;
    // Eight bytes back a file registered with five, so that f, g and h show whether anything
    // reaches past the end.
    store.data = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    ASSERT_EQ(modbus_add_file_map(mapping.get(), 3, 5, fileCallback, &store), 0);
    PairServer server;
    modbus_file_map& file = mapping->fileMaps[0];

    // Record 1 with two registers moves 4 bytes and fixes the record length at 4.
    Bytes first = request({20, 7, 6, 0, 3, 0, 1, 0, 2});
    // The reply nests two lengths: 5 counts the reference type 6 and four data bytes, and 6 counts
    // that group with its own length byte.
    EXPECT_EQ(server.serve(first, mapping.get()), request({20, 6, 5, 6, 'a', 'b', 'c', 'd'}));
    EXPECT_EQ(file.recordLength, 4);
    EXPECT_EQ(modbus_file_map_is_last(mapping.get(), first.data(), 7), 0);

    // Record 2 with one register moves the one byte left and reaches the end of the file.
    Bytes last = request({20, 7, 6, 0, 3, 0, 2, 0, 1});
    // Record 2 starts at (2 - 1) * 4 = 4. One register is two bytes but the file has only the byte
    // at 4 left, so the callback is asked for one byte and the reply is padded with 0. Two
    // registers would run to byte 8, past the end at 5.
    EXPECT_EQ(server.serve(last, mapping.get()), request({20, 4, 3, 6, 'e', 0}));
    EXPECT_EQ(modbus_file_map_is_last(mapping.get(), last.data(), 7), 1);
    ASSERT_EQ(store.calls.size(), 2u);
    EXPECT_EQ(store.calls[1], std::make_pair(4, 1));

    // Record 2 with two registers runs past the file.
    EXPECT_EQ(server.serve(request({20, 7, 6, 0, 3, 0, 2, 0, 2}), mapping.get()), request({0x94, 3}));

    // Writes move the same chunks from the request.
    EXPECT_EQ(server.serve(request({21, 11, 6, 0, 3, 0, 1, 0, 2, 'V', 'W', 'X', 'Y'}), mapping.get()),
              request({21, 11, 6, 0, 3, 0, 1, 0, 2, 'V', 'W', 'X', 'Y'}));
    // Q only fills up the register. The file ends after Z, so the f at offset 5 must survive, as
    // the next check shows.
    EXPECT_EQ(server.serve(request({21, 9, 6, 0, 3, 0, 2, 0, 1, 'Z', 'Q'}), mapping.get()),
              request({21, 9, 6, 0, 3, 0, 2, 0, 1, 'Z', 'Q'}));
    EXPECT_EQ(Bytes(store.data.begin(), store.data.begin() + 6), Bytes({'V', 'W', 'X', 'Y', 'Z', 'f'}));

    // Records count from 1 and the served requests use reference type 6. Each of these gets
    // exception 3, the unknown file number included, where one might expect exception 2.
    const std::pair<const char*, Bytes> refused[] = {
        {"file_type_5", {20, 7, 5, 0, 3, 0, 1, 0, 1}},
        {"record_0", {20, 7, 6, 0, 3, 0, 0, 0, 1}},
        {"count_0", {20, 7, 6, 0, 3, 0, 1, 0, 0}},
        {"unknown_file", {20, 7, 6, 0, 9, 0, 1, 0, 1}},
        {"read_more_than_a_frame", {20, 7, 6, 0, 3, 0, 1, 0, 125}},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(server.serve(request(r.second), mapping.get()), request({0x94, 3})) << r.first;
    }
}

TEST(ModbusServer, FileMapEntries) {
    MappingPtr mapping(modbus_mapping_new(0, 0, 0, 0));
    // Ten files fill the map, so the eleventh below is turned away. Null callbacks will do, since
    // no record is read or written here.
    for (uint16_t f = 1; f <= 10; ++f) {
        ASSERT_EQ(modbus_add_file_map(mapping.get(), f, 100, nullptr, nullptr), 0);
    }
    CaptureStdout();
    EXPECT_EQ(modbus_add_file_map(mapping.get(), 11, 5, nullptr, nullptr), -1);
    std::string printed = GetCapturedStdout();
    // rfind with position 0 can match only at the very start, so this tests the prefix.
    EXPECT_EQ(printed.rfind("modbus_add_file_map:", 0), 0u) << printed;
    EXPECT_NE(printed.find(" # add file map fail, file_no = 11, code_length = 5\r\n"), std::string::npos)
        << printed;

    EXPECT_EQ(modbus_del_file_map(mapping.get(), 4), 0);
    // Files were entered in order, so file 4 sits at index 3. File 11 must take over that freed
    // entry, as no other is free.
    EXPECT_EQ(mapping->fileMaps[3].inUse, 0);
    EXPECT_EQ(modbus_add_file_map(mapping.get(), 11, 5, nullptr, nullptr), 0);
    EXPECT_EQ(mapping->fileMaps[3].fileNo, 11);

    CaptureStdout();
    EXPECT_EQ(modbus_del_file_map(mapping.get(), 77), -1);
    printed = GetCapturedStdout();
    EXPECT_EQ(printed.rfind("modbus_del_file_map:", 0), 0u) << printed;
    EXPECT_NE(printed.find(" # del file map fail, file_no = 77\r\n"), std::string::npos) << printed;
}

TEST(ModbusServer, FileRoundTripThroughOurClient) {
    MappingPtr mapping(modbus_mapping_new(0, 0, 0, 0));
    FileStore store;
    // Nine bytes, so the last register is only half inside the file.
    ASSERT_EQ(modbus_add_file_map(mapping.get(), 2, 9, fileCallback, &store), 0);
    TestServer server(mapping.get());
    ContextPtr ctx = connectedClient(server.port());
    ASSERT_TRUE(ctx);
    // The tenth byte pads the last register. It is zero like the untouched store, so the
    // comparison of ten bytes holds although the file ends after nine.
    const uint8_t content[10] = {'t', 'o', 'l', 'v', 'a', 'n', 'e', '!', '?', 0};
    // Counts are in registers and the buffer is in bytes: two registers move 4 bytes, so records
    // 1, 2 and 3 start at offsets 0, 4 and 8. The first call sets the record length that places
    // the later ones, so the order matters.
    EXPECT_EQ(modbus_write_file_record(ctx.get(), 2, 1, 2, content), 2) << modbus_strerror(errno);
    EXPECT_EQ(modbus_write_file_record(ctx.get(), 2, 2, 2, content + 4), 2);
    EXPECT_EQ(modbus_write_file_record(ctx.get(), 2, 3, 1, content + 8), 1);
    EXPECT_EQ(Bytes(store.data.begin(), store.data.begin() + 10), Bytes(content, content + 10));
    uint8_t back[12] = {};
    EXPECT_EQ(modbus_read_file_record(ctx.get(), 2, 1, 2, back), 2);
    EXPECT_EQ(modbus_read_file_record(ctx.get(), 2, 2, 2, back + 4), 2);
    EXPECT_EQ(modbus_read_file_record(ctx.get(), 2, 3, 1, back + 8), 1);
    EXPECT_EQ(std::memcmp(back, content, 10), 0);
    // Past the end of the file.
    EXPECT_EQ(modbus_read_file_record(ctx.get(), 2, 3, 2, back), -1);
    EXPECT_EQ(errno, MODBUS_ERR_ILLEGAL_DATA_VALUE);
}

// A request whose MBAP length disagrees with its function code is refused unanswered and the
// stream is taken up again where its length field says it ends, so the request after it is
// answered and no byte of the lying one is read as a request. A length that frames nothing (0, 1)
// leaves nothing to get in step by: the receive fails and the server closes the connection.
TEST(ModbusServer, ALyingLengthIsRefusedAndTheNextRequestAnswered) {
    MappingPtr mapping(modbus_mapping_new(0, 0, 4, 0));
    mapping->registers[1] = 0x1234;
    // Reads register 1, while the lying writes aim at register 0. The answer therefore cannot
    // depend on whether one of them was applied.
    const Bytes valid = request({3, 0, 1, 0, 1});
    struct Lying {
        std::string name;
        Bytes bytes;
    };
    // Takes the frame by value and changes only the length field, so the number of bytes sent
    // stays the same. The honest length for a 5 byte PDU is 6, the unit identifier plus the PDU.
    auto withLength = [](Bytes frame, int length) {
        frame[4] = uint8_t(length >> 8);
        frame[5] = uint8_t(length & 0xFF);
        return frame;
    };
    // In the shorter rows the field matches the bytes sent but not function 6, whose PDU takes
    // five bytes. In the longer rows the field is two too high and two extra bytes are sent to
    // match: 8 instead of 6, and 11 instead of 9.
    const std::vector<Lying> refused = {
        // Longer than its PDU: the two bytes after it belong to it.
        {"longer", join(withLength(request({6, 0, 0, 0x0B, 0xAD}), 8), {0x06, 0x00})},
        // Shorter: the frame ends after the function code and one byte.
        {"shorter_3", withLength(request({6, 0}), 3)},
        {"shorter_than_the_meta_part", withLength(request({6, 0, 0}), 4)},
        {"longer_write_data", join(withLength(request({16, 0, 0, 0, 1, 2, 0x0B, 0xAD}), 11), {0, 0})},
    };
    for (const Lying& l : refused) {
        // A new pair for each row, so bytes left over from one cannot reach the next.
        PairServer server;
        uint8_t req[MODBUS_MAX_ADU_LENGTH];
        server.client().send(join(l.bytes, valid));
        errno = 0;
        // Zero means that a request was taken off the stream but is not to be answered; -1 would
        // be a failed receive.
        EXPECT_EQ(modbus_receive(server.context(), req), 0) << l.name;
        // Must begin exactly at the valid request. One byte too many or too few taken before would
        // shift this frame.
        const int length = modbus_receive(server.context(), req);
        ASSERT_EQ(length, int(valid.size())) << l.name;
        EXPECT_EQ(Bytes(req, req + length), valid) << l.name;
        ASSERT_EQ(modbus_reply(server.context(), req, length, mapping.get()), 11) << l.name;
        EXPECT_EQ(server.readResponse(), request({3, 2, 0x12, 0x34})) << l.name;
        EXPECT_EQ(mapping->registers[0], 0) << l.name << ": the lying write was applied";
    }
    // The length includes the unit identifier, so 1 leaves no room for a function code and 0 not
    // even for the unit.
    for (int length : {0, 1}) {
        PairServer server;
        uint8_t req[MODBUS_MAX_ADU_LENGTH];
        server.client().send(join(withLength(request({6, 0, 0, 0x0B, 0xAD}), length), valid));
        EXPECT_EQ(modbus_receive(server.context(), req), -1) << length;
        EXPECT_EQ(errno, MODBUS_ERR_INVALID_DATA) << length;
    }
}

// Over a real socket at default settings: an exception is answered at once, and a write that the
// client sent right behind the refused request (in the same segment) is answered too, not flushed.
TEST(ModbusServer, ExceptionsGoAtOnceAndTheNextRequestIsKept) {
    MappingPtr mapping(modbus_mapping_new(0, 0, 4, 0));
    TestServer server(mapping.get());
    ContextPtr client = connectedClient(server.port());
    ASSERT_TRUE(client);
    const int fd = modbus_get_socket(client.get());
    // The limit is 125 registers. Transactions 7, 8 and 9 tell the replies apart and show that
    // they come in order.
    const Bytes refused = frame(7, 255, {3, 0, 0, 0, 126});  // exception 3
    const Bytes unknown = frame(8, 255, {0x41});             // exception 1
    const Bytes write = frame(9, 255, {6, 0, 2, 0xBE, 0xEF});
    const Bytes all = join(join(refused, unknown), write);
    // Sent on the raw socket because the three requests have to go out in one call, before any
    // reply is read.
    ASSERT_EQ(::send(fd, all.data(), all.size(), MSG_NOSIGNAL), ssize_t(all.size()));
    // The duplicate gives the reader a descriptor of its own to close. Its destructor also shuts
    // the shared connection down, so the client cannot be used after the reader is gone.
    PeerConnection reader(::dup(fd));
    EXPECT_EQ(reader.readFrame(), frame(7, 255, {0x83, 3}));
    EXPECT_EQ(reader.readFrame(), frame(8, 255, {0xC1, 1}));
    // A single register write is answered with an echo of the request.
    EXPECT_EQ(reader.readFrame(), write);
    // Looked at only after the reply has come, since the server's thread writes the register
    // before it answers.
    EXPECT_EQ(mapping->registers[2], 0xBEEF);
}
