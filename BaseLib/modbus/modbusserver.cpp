// Server side: the data mapping, the file map behind the file-record codes, receiving a request and
// answering it.

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "modbusprivate.h"

using namespace modbusinternal;

namespace {

// Serves Modbus requests from tables held in memory. modbus_reply first checks that the request
// contains its own fields, then decodes function, address and quantity and reads or changes the
// tables of a modbus_mapping. The answer, normal or exception, is built in a Reply and leaves
// through one send at the end. File-record codes branch off to replyFileRecord, which moves a file
// chunk by chunk through a callback and needs a slot filled beforehand by modbus_add_file_map. The
// mapping constructors further down create the record that the reply code shares with the
// application.
uint32_t dword(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

int minInt(int a, int b) {
    return a < b ? a : b;
}

// Offset of address in a table that starts at start, or -1 when [address, address + nb) leaves it.
// Both are taken as 32-bit patterns so that tables of the maker's areas (top byte set) work.
int64_t tableOffset(uint32_t address, int start, int count, int nb) {
    // The unsigned subtraction wraps, so an address below start turns into a huge offset and fails
    // the same single test. With start 100 and count 10, address 99 gives 0xFFFFFFFF and is
    // refused, while address 108 with nb 2 gives 8 + 2 = 10 and passes.
    const uint32_t offset = address - uint32_t(start);
    // The sum is made in 64 bits because a wrapped offset plus nb could overflow 32 bits and look
    // small again. A negative count is treated as an empty table.
    if (uint64_t(offset) + uint64_t(nb) > uint64_t(count < 0 ? 0 : count)) {
        return -1;
    }
    return int64_t(offset);
}

// The function code of an exception response; a request code that has the top bit already keeps
// it, so that the answer never reads as a normal reply of another code.
int exceptionFunction(int function) {
    // Code 0x03 becomes 0x83, while a code such as 0xC3 stays as it is.
    return function | 0x80;
}

// Collects one response frame in a fixed buffer. begin, echo or exception start the frame, the put
// methods append to it and send passes it on. The put methods do not test the room left, so a
// caller must limit its quantities before it adds data.
class Reply {
public:
    Reply(modbus_context* ctx, const uint8_t* req) : ctx_(ctx), req_(req) {}

    // The backend writes the transport header and the function code and returns how many bytes
    // that took. Setting length_ from it restarts the frame, so anything put earlier is dropped.
    int begin(int function) {
        length_ = ctx_->backend->buildResponseBasis(req_, function, rsp_);
        return length_;
    }
    void put(uint8_t byte) { rsp_[length_++] = byte; }
    // Modbus words travel high byte first: 0x1234 is put as 0x12, then 0x34.
    void putWord(int value) {
        put(uint8_t((value >> 8) & 0xFF));
        put(uint8_t(value & 0xFF));
    }
    void putBytes(const uint8_t* bytes, int count) {
        std::memcpy(rsp_ + length_, bytes, size_t(count));
        length_ += count;
    }
    // Replaces the whole frame with a copy of the request, which is the normal answer of the
    // simple write codes. The copy fits because modbus_reply refuses a reqLength above
    // MODBUS_MAX_ADU_LENGTH.
    void echo(int reqLength) {
        std::memcpy(rsp_, req_, size_t(reqLength));
        length_ = reqLength;
    }

    // An exception response. Only a context with protocol error recovery first lets a malformed
    // request drain before codes 1 and 3; by default the answer goes at once and the client's
    // next request is never flushed away.
    __attribute__((format(printf, 4, 5))) void exception(int code, bool flush, const char* format, ...) {
        if (ctx_->debug) {
            va_list args;
            va_start(args, format);
            std::vfprintf(stderr, format, args);
            va_end(args);
        }
        // All three conditions must hold: the caller allows flushing, the context has the protocol
        // recovery flag, and the code is 1 or 3. An illegal address (code 2) therefore goes out
        // without a pause even with recovery on.
        if (flush && (ctx_->errorRecovery & MODBUS_ERROR_RECOVERY_PROTOCOL) &&
            (code == MODBUS_EXCEPTION_ILLEGAL_FUNCTION || code == MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE)) {
            sleepResponseTimeout(ctx_);
            modbus_flush(ctx_);
        }
        // The function code is taken from the request itself, so callers pass only the exception
        // code. A refused code 0x10 is answered with 0x90 followed by the single exception byte.
        begin(exceptionFunction(req_[ctx_->backend->headerLength]));
        put(uint8_t(code));
    }

    int send() { return sendMsg(ctx_, rsp_, length_); }

private:
    modbus_context* ctx_;
    // Borrowed, like ctx_: the request buffer must stay unchanged until the answer is built, since
    // begin, echo and exception read from it.
    const uint8_t* req_;
    // Not cleared on construction; only the first length_ bytes have a meaning.
    uint8_t rsp_[MODBUS_MAX_ADU_LENGTH];
    int length_ = 0;
};

void debugPrint(modbus_context* ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));
void debugPrint(modbus_context* ctx, const char* format, ...) {
    // Goes to standard output, whereas the text of an exception goes to standard error.
    if (ctx->debug) {
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
    }
}

// Handles both file-record codes with one set of checks: file type, record number, record count,
// known file, and last the range within the file. Each refusal is exception 3 and returns before
// the callback runs. The caller sends the reply, so this function only fills it.
void replyFileRecord(modbus_context* ctx, const uint8_t* req, int reqLength, modbus_mapping* mapping,
                     Reply& reply) {
    const int h = ctx->backend->headerLength;
    const int function = req[h];
    // The fields follow the function code and a byte count: type at h + 2, then file number,
    // record number and record count as words. In a write request the data starts at h + 9.
    const int fileType = req[h + 2];
    const int fileNo = word(req + h + 3);
    const int recordNo = word(req + h + 5);
    const int recordCount = word(req + h + 7);
    debugPrint(ctx, "function: 0x%02X, file_type: %d, file_no: %d, record_no: %d, record_num: %d \n",
               function, fileType, fileNo, recordNo, recordCount);

    if (fileType != 6) {
        reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                        "Illegal file type: %d in file operation\n", fileType);
        return;
    }
    // Record numbers start at 1 here. Zero would give a negative offset in the calculation below.
    if (recordNo == 0) {
        reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                        "Illegal record no: %d in file operation\n", recordNo);
        return;
    }
    // Beyond zero, the count must fit the response frame (read) or the data received (write).
    const bool countFits = function == MODBUS_FC_READ_FILE_RECORD ? recordCount <= MODBUS_MAX_READ_RECORDS
                                                                  : h + 9 + 2 * recordCount <= reqLength;
    // For a write with h = 7 and 10 records, at least 7 + 9 + 20 = 36 bytes must have been
    // received, so the later copy stays inside the request.
    if (recordCount == 0 || !countFits) {
        reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                        "Illegal record num: %d in file operation\n", recordCount);
        return;
    }

    int index = -1;
    // The first used slot with the number wins, so a second registration of the same number stays
    // hidden until the first is deleted.
    for (int i = 0; i < MODBUS_FILE_MAP_COUNT; ++i) {
        if (mapping->fileMaps[i].inUse && mapping->fileMaps[i].fileNo == fileNo) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true, "Illegal file_no: %d in file operation\n",
                        fileNo);
        return;
    }
    debugPrint(ctx, "find file map index: %d \n", index);
    modbus_file_map& file = mapping->fileMaps[index];

    // Record 1 opens a transfer, and its size in bytes becomes the chunk size for the records that
    // follow. This is state kept in the mapping between requests, so a client has to begin with
    // record 1 and reading and writing the same file share the value.
    if (recordNo == 1) {
        file.recordLength = uint16_t(2 * recordCount);
    }
    // The record number counts chunks, not words. If record 1 carried 100 records, recordLength is
    // 200 and record 3 starts at byte 400.
    const int64_t offset = int64_t(file.recordLength) * (recordNo - 1);
    const int length = 2 * recordCount;
    debugPrint(ctx, "op_offset = %lld, op_len = %d \n", static_cast<long long>(offset), length);
    // Records are two bytes each, so an odd file size is rounded up: 401 becomes 402, while 400
    // stays 400. Without this the last byte of an odd file could not be reached.
    const int64_t rounded = (int64_t(file.codeLength) + 1) / 2 * 2;
    if (offset + length > rounded) {
        reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                        "Illegal code length in file operation(max: %d)\n", file.codeLength);
        return;
    }
    // The last chunk of an odd-sized file carries one byte less than its records.
    const int moved = offset + length == rounded ? int(file.codeLength - offset) : length;

    // For a file of 401 bytes, a chunk at offset 400 with one record has length 2 but moved 1.
    // Clearing the buffer first makes the padding byte zero and keeps the data of an earlier chunk
    // out of this one.
    std::memset(file.buffer, 0, sizeof(file.buffer));
    if (function == MODBUS_FC_READ_FILE_RECORD) {
        // The callback fills the buffer before the frame is built. Without a callback the client
        // reads zeros. A write calls it with the same kinds of arguments, so they do not tell the
        // callback which direction is meant.
        if (file.callback != nullptr) {
            file.callback(uint16_t(fileNo), int(offset), file.buffer, uint16_t(moved), 0, file.userData);
        }
        reply.begin(function);
        // The two lengths nest: the outer one counts the inner length byte, the type byte and the
        // data, the inner one leaves itself out. Ten records give 22, 21, the type 6 and then 20
        // bytes.
        reply.put(uint8_t(length + 2));
        reply.put(uint8_t(length + 1));
        reply.put(6);
        // Sends the full length, not moved, so that an odd last chunk still fills whole records.
        reply.putBytes(file.buffer, length);
        debugPrint(ctx, "file reading: file_no = %d, code_length = %d, readed_length = %lld \n", fileNo,
                   file.codeLength, static_cast<long long>(offset + length));
    } else {
        // Only moved bytes are taken, so the padding byte of an odd last chunk never reaches the
        // callback as file data.
        std::memcpy(file.buffer, req + h + 9, size_t(moved));
        if (file.callback != nullptr) {
            file.callback(uint16_t(fileNo), int(offset), file.buffer, uint16_t(moved), 0, file.userData);
        }
        reply.echo(reqLength);
        debugPrint(ctx, "file writing: file_no = %d, code_length = %d, written_length = %lld \n", fileNo,
                   file.codeLength, static_cast<long long>(offset + length));
    }
}

// Whether the request's own fields lie inside its pduLength bytes: the fixed fields of its function
// code, and the data its byte count announces when that count agrees with the quantity. A count
// that disagrees is answered with exception 3 before any data is read.
bool requestComplete(const uint8_t* pdu, int pduLength) {
    // The fixed part is tested first because countsDisagree and the byte count itself read from
    // it. A code 16 request for two registers has 6 fixed bytes and a count of 4, so it needs 10.
    // When the counts disagree the request passes here, so that modbus_reply can answer it with an
    // exception.
    auto withData = [&](int fixed, int byteCountAt) {
        return pduLength >= fixed && (countsDisagree(pdu) || pduLength >= fixed + pdu[byteCountAt]);
    };
    switch (pdu[0]) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return pduLength >= 5;
        case 15:
        case 16:
            return withData(6, 5);
        case 20:
        case 21:
            // Function code, byte count, type and three words make 9 bytes. Whether the data of a
            // file write is complete is tested later, in replyFileRecord.
            return pduLength >= 9;
        case 22:
        case 30:
        case 32:
            return pduLength >= 7;
        case 23:
            return withData(10, 9);
        case 31:
        case 33:
            return withData(8, 7);
        // Other codes need nothing but themselves. Letting them pass is what allows modbus_reply
        // to answer an unknown code with exception 1.
        default:
            return pduLength >= 1;
    }
}

}  // namespace

// Fills req through the backend. A positive result is the length to hand to modbus_reply as
// reqLength; the TCP backend also returns 0 for a frame it refused, which leaves nothing to
// answer.
int modbus_receive(modbus_context* ctx, uint8_t* req) {
    if (ctx == nullptr || req == nullptr) {
        errno = EINVAL;
        return -1;
    }
    return ctx->backend->receive(ctx, req);
}

// Works in two stages: problems with the arguments or the frame length return -1 and send nothing,
// while problems with the content become an exception frame. The table codes check before they
// touch the mapping, so a refused write changes nothing. The result is that of sendMsg, also when
// an exception was sent.
int modbus_reply(modbus_context* ctx, const uint8_t* req, int reqLength, modbus_mapping* mapping) {
    if (ctx == nullptr || req == nullptr || mapping == nullptr) {
        errno = EINVAL;
        return -1;
    }
    const int h = ctx->backend->headerLength;
    // The request's own fields must lie inside what was received.
    if (reqLength <= h || reqLength > MODBUS_MAX_ADU_LENGTH || !requestComplete(req + h, reqLength - h)) {
        // No exception is sent for a frame that is cut short or too long; only the caller learns
        // of it.
        errno = EINVAL;
        return -1;
    }
    const int function = req[h];
    const bool ext = function >= MODBUS_FC_READ_BITS_EXT && function <= MODBUS_FC_WRITE_REGISTERS_EXT;
    // The extended codes carry a 32-bit address, the others a 16-bit one. Both end up as a 32-bit
    // value, so the same tableOffset serves both.
    const uint32_t address = ext ? dword(req + h + 1) : uint32_t(word(req + h + 1));
    // With h = 7 the quantity is at index 10, or at 12 for the extended codes. In the
    // multiple-write codes the byte count follows at q + 2 and the data at q + 3.
    const int q = ext ? h + 5 : h + 3;  // quantity (or value) field
    Reply reply(ctx, req);

    switch (function) {
        case MODBUS_FC_READ_COILS:
        case MODBUS_FC_READ_DISCRETE_INPUTS:
        case MODBUS_FC_READ_BITS_EXT: {
            // Only the discrete-input code uses the input table; the extended read shares the coil
            // table with code 1.
            const bool input = function == MODBUS_FC_READ_DISCRETE_INPUTS;
            const char* name = input ? "read_input_bits" : "read_bits";
            const int start = input ? mapping->inputBitsStart : mapping->bitsStart;
            const int count = input ? mapping->inputBitsCount : mapping->bitsCount;
            const uint8_t* table = input ? mapping->inputBits : mapping->bits;
            const int nb = word(req + q);
            const int64_t offset = tableOffset(address, start, count, nb);
            // The quantity is judged before the address, so a request wrong in both gets exception
            // 3. The limit of 251 data bytes allows 2008 bits: 2009 would need 252 bytes.
            if (nb < 1 || nb > count || (nb + 7) / 8 > 251) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                                "Illegal nb of values %d in %s (max %d)\n", nb, name,
                                minInt(count, MODBUS_MAX_READ_BITS_IN_FRAME));
            } else if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in %s\n", address, name);
            } else {
                reply.begin(function);
                const int byteCount = (nb + 7) / 8;
                reply.put(uint8_t(byteCount));
                for (int i = 0; i < byteCount; ++i) {
                    // The last byte may be only partly used. For 10 bits the second pass asks for
                    // the 2 that are left, so no table entry past the requested range is read.
                    const int bitsLeft = nb - 8 * i;
                    reply.put(modbus_get_byte_from_bits(table, int(offset) + 8 * i,
                                                        unsigned(bitsLeft < 8 ? bitsLeft : 8)));
                }
            }
            break;
        }
        case MODBUS_FC_READ_HOLDING_REGISTERS:
        case MODBUS_FC_READ_INPUT_REGISTERS:
        case MODBUS_FC_READ_REGISTERS_EXT: {
            // As with the bits, only one code selects the input table; the extended read uses the
            // holding registers.
            const bool input = function == MODBUS_FC_READ_INPUT_REGISTERS;
            const char* name = input ? "read_input_registers" : "read_registers";
            const int start = input ? mapping->inputRegistersStart : mapping->registersStart;
            const int count = input ? mapping->inputRegistersCount : mapping->registersCount;
            const uint16_t* table = input ? mapping->inputRegisters : mapping->registers;
            const int nb = word(req + q);
            const int64_t offset = tableOffset(address, start, count, nb);
            // Because nb cannot exceed the table size and is at least 1, an empty table is refused
            // here and its null pointer is never used.
            if (nb < 1 || nb > count || nb > MODBUS_MAX_READ_REGISTERS_IN_FRAME) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                                "Illegal nb of values %d in %s (max %d)\n", nb, name,
                                minInt(count, MODBUS_MAX_READ_REGISTERS_IN_FRAME));
            } else if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in %s\n", address, name);
            } else {
                reply.begin(function);
                reply.put(uint8_t(nb * 2));
                for (int i = 0; i < nb; ++i) {
                    reply.putWord(table[offset + i]);
                }
            }
            break;
        }
        case MODBUS_FC_WRITE_SINGLE_COIL: {
            const int64_t offset = tableOffset(address, mapping->bitsStart, mapping->bitsCount, 1);
            const int value = word(req + q);
            // Here the address is judged before the value, the other way round from the
            // multi-value codes.
            if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in write_bit\n", address);
            } else if (value != 0xFF00 && value != 0) {
                // The only refusal that passes false for flush, so it neither waits nor discards
                // input, whatever the recovery setting is.
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, false,
                                "Illegal data value 0x%0X in write_bit request at address %0X\n",
                                unsigned(value), address);
            } else {
                // The table holds one byte per coil with the value 0 or 1, not the 0xFF00 of the
                // wire.
                mapping->bits[offset] = value ? 1 : 0;
                reply.echo(reqLength);
            }
            break;
        }
        case MODBUS_FC_WRITE_SINGLE_REGISTER: {
            const int64_t offset = tableOffset(address, mapping->registersStart, mapping->registersCount, 1);
            if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in write_register\n", address);
            } else {
                mapping->registers[offset] = uint16_t(word(req + q));
                reply.echo(reqLength);
            }
            break;
        }
        case MODBUS_FC_READ_EXCEPTION_STATUS:
            if (ctx->debug) {
                std::fprintf(stderr, "FIXME Not implemented\n");
            }
            errno = ENOPROTOOPT;
            return -1;
        case MODBUS_FC_WRITE_MULTIPLE_COILS:
        case MODBUS_FC_WRITE_BITS_EXT: {
            const int nb = word(req + q);
            const int byteCount = req[q + 2];
            // Used only in the debug text. What really bounds nb is the table size and the
            // one-byte count, which cannot announce more than 255 * 8 = 2040 bits.
            const int limit = ext ? MODBUS_MAX_WRITE_BITS_EXT : MODBUS_MAX_WRITE_BITS;
            const int64_t offset = tableOffset(address, mapping->bitsStart, mapping->bitsCount, nb);
            // The byte count must be exactly what the quantity needs: more would leave bytes the
            // request's framing and its data disagree on.
            if (nb < 1 || nb > mapping->bitsCount || byteCount != (nb + 7) / 8) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                                "Illegal number of values %d in write_bits (max %d)\n", nb,
                                minInt(mapping->bitsCount, limit));
            } else if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in write_bits\n", address);
            } else {
                // Spreads the packed data bits over the table, one byte per coil. The checks above
                // have made sure that the range lies in the table and that the data holds nb bits.
                modbus_set_bits_from_bytes(mapping->bits, int(offset), unsigned(nb), req + q + 3);
                reply.begin(function);
                reply.putBytes(req + h + 1, q + 2 - (h + 1));  // address and quantity fields
            }
            break;
        }
        case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
        case MODBUS_FC_WRITE_REGISTERS_EXT: {
            const int nb = word(req + q);
            const int byteCount = req[q + 2];
            const int limit = ext ? MODBUS_MAX_WRITE_REGISTERS_EXT : MODBUS_MAX_WRITE_REGISTERS;
            const int64_t offset = tableOffset(address, mapping->registersStart, mapping->registersCount, nb);
            // The byte count must be exactly two per register. As it is one byte wide, 127
            // registers (254 bytes) is the most that can pass.
            if (nb < 1 || nb > mapping->registersCount || byteCount != 2 * nb) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                                "Illegal number of values %d in write_registers (max %d)\n", nb,
                                minInt(mapping->registersCount, limit));
            } else if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in write_registers\n", address);
            } else {
                const uint8_t* data = req + q + 3;
                for (int i = 0; i < nb; ++i) {
                    // The table keeps registers in the host's byte order; word turns each
                    // big-endian pair into a number.
                    mapping->registers[offset + i] = uint16_t(word(data + 2 * i));
                }
                reply.begin(function);
                // Repeats address and quantity without the byte count or data: 4 bytes for the
                // standard code, 6 for the extended one.
                reply.putBytes(req + h + 1, q + 2 - (h + 1));
            }
            break;
        }
        case MODBUS_FC_REPORT_SLAVE_ID:
            reply.begin(function);
            reply.put(2);
            reply.put(uint8_t(ctx->slave));
            reply.put(0xFF);  // run indicator
            break;
        case MODBUS_FC_MASK_WRITE_REGISTER: {
            const int64_t offset = tableOffset(address, mapping->registersStart, mapping->registersCount, 1);
            if (offset < 0) {
                reply.exception(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                                "Illegal data address 0x%0X in write_register\n", address);
            } else {
                const uint16_t andMask = uint16_t(word(req + h + 3));
                const uint16_t orMask = uint16_t(word(req + h + 5));
                uint16_t& reg = mapping->registers[offset];
                // Bits set in andMask keep their old value, the others are taken from orMask. A
                // register of 0x1234 with andMask 0xFF00 and orMask 0x0056 becomes 0x1200 | 0x0056
                // = 0x1256.
                reg = uint16_t((reg & andMask) | (orMask & ~andMask));
                reply.echo(reqLength);
            }
            break;
        }
        case MODBUS_FC_WRITE_AND_READ_REGISTERS: {
            const uint32_t readAddress = address;
            const int readNb = word(req + h + 3);
            const uint32_t writeAddress = uint32_t(word(req + h + 5));
            const int writeNb = word(req + h + 7);
            const int byteCount = req[h + 9];
            const int count = mapping->registersCount;
            // Both ranges lie in the holding registers and both are checked before the first
            // write, so a bad read range cannot leave a half-done request.
            const int64_t readOffset = tableOffset(readAddress, mapping->registersStart, count, readNb);
            const int64_t writeOffset = tableOffset(writeAddress, mapping->registersStart, count, writeNb);
            if (writeNb < 1 || writeNb > count || readNb < 1 || readNb > count ||
                readNb > MODBUS_MAX_READ_REGISTERS_IN_FRAME || byteCount != 2 * writeNb) {
                reply.exception(
                    MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE, true,
                    "Illegal nb of values (W%d, R%d) in write_and_read_registers (max W%d, R%d)\n", writeNb,
                    readNb, count, count);
            } else if (readOffset < 0 || writeOffset < 0) {
                reply.exception(
                    MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, true,
                    "Illegal data read address 0x%0X or write address 0x%0X write_and_read_registers\n",
                    readAddress, writeAddress);
            } else {
                const uint8_t* data = req + h + 10;
                // The write must come before the read: when the ranges overlap, the answer shows
                // the new values. Writing 7 to register 5 and reading register 5 in one request
                // returns 7.
                for (int i = 0; i < writeNb; ++i) {
                    mapping->registers[writeOffset + i] = uint16_t(word(data + 2 * i));
                }
                reply.begin(function);
                reply.put(uint8_t(readNb * 2));
                for (int i = 0; i < readNb; ++i) {
                    reply.putWord(mapping->registers[readOffset + i]);
                }
            }
            break;
        }
        case MODBUS_FC_READ_FILE_RECORD:
        case MODBUS_FC_WRITE_FILE_RECORD:
            replyFileRecord(ctx, req, reqLength, mapping, reply);
            break;
        default:
            reply.exception(MODBUS_EXCEPTION_ILLEGAL_FUNCTION, true, "Unknown Modbus function code: 0x%0X\n",
                            unsigned(function));
            break;
    }
    // Normal answers and exceptions both leave here, so a case must have started the reply before
    // its break.
    return reply.send();
}

// Lets the application refuse a request itself, in place of calling modbus_reply. Unlike
// Reply::exception it never waits or flushes. The request must hold at least the header and the
// function code, as no length is passed to check it.
int modbus_reply_exception(modbus_context* ctx, const uint8_t* req, unsigned int exceptionCode) {
    if (ctx == nullptr || req == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (exceptionCode >= unsigned(MODBUS_EXCEPTION_MAX)) {
        errno = EINVAL;
        return -1;
    }
    uint8_t rsp[MODBUS_MAX_ADU_LENGTH];
    int length =
        ctx->backend->buildResponseBasis(req, exceptionFunction(req[ctx->backend->headerLength]), rsp);
    rsp[length++] = uint8_t(exceptionCode);
    return sendMsg(ctx, rsp, length);
}

// ---- Mapping ----

namespace {

// Adding 7 and clearing the low three bits goes up to the next multiple of 8: 13 becomes 16, and
// 16 stays 16.
size_t roundUp8(size_t n) {
    return (n + 7) & ~size_t(7);
}

}  // namespace

// Allocates the record and its four tables as one block, so a single free releases everything.
// calloc clears it, which sets every table entry to 0 and marks every file slot as unused.
modbus_mapping* modbus_mapping_new_start_address(int bitsStart, int bitsCount, int inputBitsStart,
                                                 int inputBitsCount, int registersStart, int registersCount,
                                                 int inputRegistersStart, int inputRegistersCount) {
    if (bitsCount < 0 || inputBitsCount < 0 || registersCount < 0 || inputRegistersCount < 0) {
        errno = EINVAL;
        return nullptr;
    }
    // One block: the record, then the register tables, then the bit tables.
    const size_t recordSize = roundUp8(sizeof(modbus_mapping));
    // Registers take two bytes each, while the bit tables take one byte per bit.
    const size_t registersSize = size_t(registersCount) * 2;
    const size_t inputRegistersSize = size_t(inputRegistersCount) * 2;
    const size_t total =
        recordSize + registersSize + inputRegistersSize + size_t(bitsCount) + size_t(inputBitsCount);
    auto* block = static_cast<uint8_t*>(std::calloc(1, total));
    if (block == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    auto* mapping = reinterpret_cast<modbus_mapping*>(block);
    // next walks through the block in the order in which the sizes were added up. The register
    // tables must come first: an odd number of one-byte bit entries before them would misalign the
    // uint16_t access.
    uint8_t* next = block + recordSize;
    mapping->registersStart = registersStart;
    mapping->registersCount = registersCount;
    // An empty table gets a null pointer. That is allowed because tableOffset and the quantity
    // checks refuse every access to a table whose count is 0.
    mapping->registers = registersCount ? reinterpret_cast<uint16_t*>(next) : nullptr;
    next += registersSize;
    mapping->inputRegistersStart = inputRegistersStart;
    mapping->inputRegistersCount = inputRegistersCount;
    mapping->inputRegisters = inputRegistersCount ? reinterpret_cast<uint16_t*>(next) : nullptr;
    next += inputRegistersSize;
    mapping->bitsStart = bitsStart;
    mapping->bitsCount = bitsCount;
    mapping->bits = bitsCount ? next : nullptr;
    next += bitsCount;
    mapping->inputBitsStart = inputBitsStart;
    mapping->inputBitsCount = inputBitsCount;
    mapping->inputBits = inputBitsCount ? next : nullptr;
    return mapping;
}

// Shorthand for tables that all begin at address 0.
modbus_mapping* modbus_mapping_new(int bitsCount, int inputBitsCount, int registersCount,
                                   int inputRegistersCount) {
    return modbus_mapping_new_start_address(0, bitsCount, 0, inputBitsCount, 0, registersCount, 0,
                                            inputRegistersCount);
}

// Builds a mapping over tables that belong to the caller. They are used in place and not copied,
// so they must outlive the mapping, and the application sees client writes in them directly.
modbus_mapping* modbus_mapping_new_with_tables(int bitsStart, int bitsCount, uint8_t* bits,
                                               int inputBitsStart, int inputBitsCount, uint8_t* inputBits,
                                               int registersStart, int registersCount, uint16_t* registers,
                                               int inputRegistersStart, int inputRegistersCount,
                                               uint16_t* inputRegisters) {
    // A table pointer may be null only when its count is 0; a negative count is refused for each
    // table.
    if ((bitsCount > 0 && bits == nullptr) || (inputBitsCount > 0 && inputBits == nullptr) ||
        (registersCount > 0 && registers == nullptr) ||
        (inputRegistersCount > 0 && inputRegisters == nullptr) || bitsCount < 0 || inputBitsCount < 0 ||
        registersCount < 0 || inputRegistersCount < 0) {
        errno = EINVAL;
        return nullptr;
    }
    // Only the record is allocated here. The cleared memory again leaves the file slots unused.
    auto* mapping = static_cast<modbus_mapping*>(std::calloc(1, sizeof(modbus_mapping)));
    if (mapping == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    mapping->bitsStart = bitsStart;
    mapping->bitsCount = bitsCount;
    mapping->bits = bits;
    mapping->inputBitsStart = inputBitsStart;
    mapping->inputBitsCount = inputBitsCount;
    mapping->inputBits = inputBits;
    mapping->registersStart = registersStart;
    mapping->registersCount = registersCount;
    mapping->registers = registers;
    mapping->inputRegistersStart = inputRegistersStart;
    mapping->inputRegistersCount = inputRegistersCount;
    mapping->inputRegisters = inputRegisters;
    return mapping;
}

// Works for mappings of all constructors: tables in the same block go with it, tables supplied by
// the caller stay untouched. A null mapping is accepted, as free ignores it.
void modbus_mapping_free(modbus_mapping* mapping) {
    std::free(mapping);
}

// Takes the first unused slot and returns -1 when there is none. The same number may be registered
// twice, but requests then reach only the earlier slot. callback and userData are kept as plain
// pointers and must stay valid until the file is deleted.
int modbus_add_file_map(modbus_mapping* mapping, uint16_t fileNo, int codeLength,
                        modbus_file_callback callback, void* userData) {
    if (mapping == nullptr) {
        errno = EINVAL;
        return -1;
    }
    for (modbus_file_map& file : mapping->fileMaps) {
        if (!file.inUse) {
            file.inUse = 1;
            file.fileNo = fileNo;
            // Stays 0 until a request for record 1 sets the chunk size.
            file.recordLength = 0;
            file.codeLength = codeLength;
            file.callback = callback;
            file.userData = userData;
            return 0;
        }
    }
    std::printf("%s:%d # add file map fail, file_no = %u, code_length = %u\r\n", __func__, __LINE__,
                unsigned(fileNo), unsigned(codeLength));
    return -1;
}

// Releases one slot per call, the first whose number matches; a number registered twice needs two
// calls.
int modbus_del_file_map(modbus_mapping* mapping, uint16_t fileNo) {
    if (mapping == nullptr) {
        errno = EINVAL;
        return -1;
    }
    for (modbus_file_map& file : mapping->fileMaps) {
        if (file.fileNo == fileNo) {
            file.inUse = 0;
            file.fileNo = 0;
            file.codeLength = 0;
            file.callback = nullptr;
            return 0;
        }
    }
    std::printf("%s:%d # del file map fail, file_no = %u\r\n", __func__, __LINE__, unsigned(fileNo));
    return -1;
}

// Tells whether a file request reaches the end of its file. Call it after modbus_reply for the
// same request, since the chunk size it uses is set there when record 1 arrives. The function code
// is not checked, so the caller must know that this is a file request.
int modbus_file_map_is_last(modbus_mapping* mapping, const uint8_t* req, int headerLength) {
    if (mapping == nullptr || req == nullptr) {
        return 0;
    }
    const uint8_t* pdu = req + headerLength;
    const int fileNo = word(pdu + 3);
    const int recordNo = word(pdu + 5);
    const int recordCount = word(pdu + 7);
    for (const modbus_file_map& file : mapping->fileMaps) {
        if (file.inUse && file.fileNo == fileNo) {
            // Must match the calculation in replyFileRecord. With 401 bytes and chunks of 200,
            // record 3 with one record ends at 200 * 2 + 2 = 402, the rounded size, so it is the
            // last.
            const int64_t end = int64_t(file.recordLength) * (recordNo - 1) + 2 * recordCount;
            const int64_t rounded = (int64_t(file.codeLength) + 1) / 2 * 2;
            return end == rounded ? 1 : 0;
        }
    }
    return 0;
}
