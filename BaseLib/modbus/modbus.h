#pragma once

// Modbus TCP transport: client requests (standard codes, the maker's codes 30 to 33 with a 32-bit
// start address, file records), a server side answering from an in-memory mapping, and data helpers.
// Every call returns -1 (or null) on failure with the reason in the calling thread's errno: either a
// platform number (EINVAL, ETIMEDOUT, ECONNRESET, ...) or one of the transport's own numbers below.
// A context is used by one thread at a time; nothing inside it locks.
//
// What the receive reads, when bytes are dropped, and what a refused frame gets:
// - Server (modbus_receive): exactly one request, framed by its MBAP length: the 7-byte header,
//   then the rest of the frame, never a byte of the request behind it. A next request stays in the
//   socket, where the caller's poll or select sees it.
//   - A length that frames nothing (below 2, or a frame past 260 bytes) leaves no way to get in
//     step again: -1 with MODBUS_ERR_INVALID_DATA; the caller closes the connection.
//   - A frame whose byte count disagrees with its own quantity (codes 15, 16, 23, 31, 33) is
//     handed on whole: modbus_reply answers it with exception 3.
//   - A frame whose function code frames it otherwise (longer or shorter than its fields) is
//     refused unanswered: 0, and the next request follows in step.
//   - A function code the server does not know is handed on and answered with exception 1.
// - Client (every request): one read takes what the socket holds; frames are cut from that buffer
//   by their function code and checked against their MBAP length. A frame of a recent earlier
//   request (a late or duplicate answer) is skipped by its MBAP length; one whose length disagrees
//   fails the exchange, consumed by its MBAP length. After any failure but a clean exception reply
//   (a timeout, a cut, refused or foreign frame), and whenever bytes that belong to no recent
//   request are in hand, what was received but not framed and what waits in the socket are
//   dropped before the next request leaves, whatever the error recovery flags: a reply is never
//   parsed out of bytes that came before its request, so one bad reply costs one exchange. The
//   response timeout, counted from the send, bounds the whole call.

#include <cerrno>
#include <cstdint>

struct modbus_context;

// Frame layout.
constexpr int MODBUS_TCP_DEFAULT_PORT = 502;
constexpr int MODBUS_TCP_SLAVE = 255;  // unit identifier of a new TCP context
constexpr int MODBUS_TCP_HEADER_LENGTH = 7;
constexpr int MODBUS_MAX_ADU_LENGTH = 260;  // every frame buffer, sent or received

// Quantity limits of the requests, checked before anything is sent.
constexpr int MODBUS_MAX_READ_BITS = 10000;
constexpr int MODBUS_MAX_READ_REGISTERS = 10000;
constexpr int MODBUS_MAX_WRITE_BITS = 1968;
constexpr int MODBUS_MAX_WRITE_BITS_EXT = 1960;
constexpr int MODBUS_MAX_WRITE_REGISTERS = 123;
constexpr int MODBUS_MAX_WRITE_REGISTERS_EXT = 122;
constexpr int MODBUS_MAX_WR_WRITE_REGISTERS = 121;
constexpr int MODBUS_MAX_FILE_NO = 10;
constexpr int MODBUS_MAX_READ_RECORDS = 124;
constexpr int MODBUS_MAX_WRITE_RECORDS = 122;

// The largest reads whose response still fits a frame.
constexpr int MODBUS_MAX_READ_BITS_IN_FRAME = 2008;
constexpr int MODBUS_MAX_READ_REGISTERS_IN_FRAME = 125;

// Function codes.
enum : int {
    MODBUS_FC_READ_COILS = 1,
    MODBUS_FC_READ_DISCRETE_INPUTS = 2,
    MODBUS_FC_READ_HOLDING_REGISTERS = 3,
    MODBUS_FC_READ_INPUT_REGISTERS = 4,
    MODBUS_FC_WRITE_SINGLE_COIL = 5,
    MODBUS_FC_WRITE_SINGLE_REGISTER = 6,
    MODBUS_FC_READ_EXCEPTION_STATUS = 7,
    MODBUS_FC_WRITE_MULTIPLE_COILS = 15,
    MODBUS_FC_WRITE_MULTIPLE_REGISTERS = 16,
    MODBUS_FC_REPORT_SLAVE_ID = 17,
    MODBUS_FC_READ_FILE_RECORD = 20,
    MODBUS_FC_WRITE_FILE_RECORD = 21,
    MODBUS_FC_MASK_WRITE_REGISTER = 22,
    MODBUS_FC_WRITE_AND_READ_REGISTERS = 23,
    MODBUS_FC_READ_BITS_EXT = 30,
    MODBUS_FC_WRITE_BITS_EXT = 31,
    MODBUS_FC_READ_REGISTERS_EXT = 32,
    MODBUS_FC_WRITE_REGISTERS_EXT = 33,
};

// Exception codes a peer answers with.
enum : int {
    MODBUS_EXCEPTION_ILLEGAL_FUNCTION = 1,
    MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS = 2,
    MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE = 3,
    MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE = 4,
    MODBUS_EXCEPTION_ACKNOWLEDGE = 5,
    MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY = 6,
    MODBUS_EXCEPTION_NEGATIVE_ACKNOWLEDGE = 7,
    MODBUS_EXCEPTION_MEMORY_PARITY = 8,
    MODBUS_EXCEPTION_NOT_DEFINED = 9,
    MODBUS_EXCEPTION_GATEWAY_PATH = 10,
    MODBUS_EXCEPTION_GATEWAY_TARGET = 11,
    MODBUS_EXCEPTION_MAX = 12,
};

// The transport's own error numbers; exception code k of a peer arrives as MODBUS_ERRNO_BASE + k.
enum : int {
    MODBUS_ERRNO_BASE = 900000000,
    MODBUS_ERR_ILLEGAL_FUNCTION = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_ILLEGAL_FUNCTION,
    MODBUS_ERR_ILLEGAL_DATA_ADDRESS = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS,
    MODBUS_ERR_ILLEGAL_DATA_VALUE = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE,
    MODBUS_ERR_SLAVE_OR_SERVER_FAILURE = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE,
    MODBUS_ERR_ACKNOWLEDGE = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_ACKNOWLEDGE,
    MODBUS_ERR_SLAVE_OR_SERVER_BUSY = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY,
    MODBUS_ERR_NEGATIVE_ACKNOWLEDGE = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_NEGATIVE_ACKNOWLEDGE,
    MODBUS_ERR_MEMORY_PARITY = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_MEMORY_PARITY,
    MODBUS_ERR_GATEWAY_PATH = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_GATEWAY_PATH,
    MODBUS_ERR_GATEWAY_TARGET = MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_GATEWAY_TARGET,
    MODBUS_ERR_INVALID_CRC = MODBUS_ERRNO_BASE + 12,
    MODBUS_ERR_INVALID_DATA = MODBUS_ERRNO_BASE + 13,
    MODBUS_ERR_INVALID_EXCEPTION_CODE = MODBUS_ERRNO_BASE + 14,
    MODBUS_ERR_TOO_MANY_DATA = MODBUS_ERRNO_BASE + 16,
    MODBUS_ERR_BAD_SLAVE = MODBUS_ERRNO_BASE + 17,
};

// Error recovery flags.
enum : int {
    MODBUS_ERROR_RECOVERY_NONE = 0,
    MODBUS_ERROR_RECOVERY_LINK = 2,  // close and reconnect on a dead socket, bounded by the reconnect limit
    MODBUS_ERROR_RECOVERY_PROTOCOL = 4,  // sleep the response timeout and flush after a bad frame
};

// ---- Context, connection, errors ----

modbus_context* modbus_new_tcp(const char* ip, int port);
modbus_context* modbus_new_tcp_pi(const char* node, const char* service);
void modbus_free(modbus_context* ctx);

int modbus_set_slave(modbus_context* ctx, int slave);
int modbus_get_slave(modbus_context* ctx);
int modbus_set_error_recovery(modbus_context* ctx, int flags);
int modbus_set_reconnect_max(modbus_context* ctx, int count);
int modbus_set_socket(modbus_context* ctx, int socket);
int modbus_get_socket(modbus_context* ctx);

int modbus_get_response_timeout(modbus_context* ctx, uint32_t* sec, uint32_t* usec);
int modbus_set_response_timeout(modbus_context* ctx, uint32_t sec, uint32_t usec);
int modbus_get_byte_timeout(modbus_context* ctx, uint32_t* sec, uint32_t* usec);
int modbus_set_byte_timeout(modbus_context* ctx, uint32_t sec, uint32_t usec);
int modbus_get_indication_timeout(modbus_context* ctx, uint32_t* sec, uint32_t* usec);
int modbus_set_indication_timeout(modbus_context* ctx, uint32_t sec, uint32_t usec);

int modbus_get_header_length(modbus_context* ctx);

int modbus_connect(modbus_context* ctx);
void modbus_close(modbus_context* ctx);
int modbus_flush(modbus_context* ctx);
int modbus_set_debug(modbus_context* ctx, int flag);

const char* modbus_strerror(int errnum);

// ---- Client requests ----

// The maker's codes: area number in the top byte of the 32-bit address, not interpreted here.
int modbus_read_bits_ext(modbus_context* ctx, uint32_t addr, int nb, uint8_t* dest);
int modbus_write_bits_ext(modbus_context* ctx, uint32_t addr, int nb, const uint8_t* src);
int modbus_read_registers_ext(modbus_context* ctx, uint32_t addr, int nb, uint16_t* dest);
int modbus_write_registers_ext(modbus_context* ctx, uint32_t addr, int nb, const uint16_t* src);

int modbus_read_bits(modbus_context* ctx, int addr, int nb, uint8_t* dest);
int modbus_read_input_bits(modbus_context* ctx, int addr, int nb, uint8_t* dest);
int modbus_read_registers(modbus_context* ctx, int addr, int nb, uint16_t* dest);
int modbus_read_input_registers(modbus_context* ctx, int addr, int nb, uint16_t* dest);
int modbus_write_bit(modbus_context* ctx, int addr, int status);
int modbus_write_register(modbus_context* ctx, int addr, uint16_t value);
int modbus_write_bits(modbus_context* ctx, int addr, int nb, const uint8_t* src);
int modbus_write_registers(modbus_context* ctx, int addr, int nb, const uint16_t* src);
int modbus_mask_write_register(modbus_context* ctx, int addr, uint16_t andMask, uint16_t orMask);
int modbus_write_and_read_registers(modbus_context* ctx, int writeAddr, int writeNb, const uint16_t* src,
                                    int readAddr, int readNb, uint16_t* dest);
int modbus_report_slave_id(modbus_context* ctx, int maxDest, uint8_t* dest);

int modbus_read_file_record(modbus_context* ctx, int fileNo, int recordNo, int recordCount, uint8_t* dest);
int modbus_write_file_record(modbus_context* ctx, int fileNo, int recordNo, int recordCount,
                             const uint8_t* src);

// raw: unit identifier, function code, rest; 2 to 254 bytes.
int modbus_send_raw_request(modbus_context* ctx, const uint8_t* raw, int length);
// rsp: MODBUS_MAX_ADU_LENGTH bytes.
int modbus_receive_confirmation(modbus_context* ctx, uint8_t* rsp);

// ---- Server side ----

// Serves one file of the file-record codes 20 and 21. On a read the callback fills buffer with length
// bytes of the file from offset; on a write it takes them. reserved is always 0.
using modbus_file_callback = int (*)(uint16_t fileNo, int offset, uint8_t* buffer, uint16_t length,
                                     int reserved, void* userData);

struct modbus_file_map {
    uint8_t inUse;
    uint16_t fileNo;
    uint16_t recordLength;  // bytes per record, fixed by the request for record number 1
    int codeLength;         // the file's size in bytes
    uint8_t buffer[MODBUS_MAX_ADU_LENGTH];
    modbus_file_callback callback;
    void* userData;
};

constexpr int MODBUS_FILE_MAP_COUNT = 10;

// Start addresses are compared with a request's address as 32-bit patterns, so a start of
// int(area << 24) serves a whole area of the maker's codes.
struct modbus_mapping {
    int bitsStart;
    int bitsCount;
    uint8_t* bits;  // one byte per bit, 0 or 1
    int inputBitsStart;
    int inputBitsCount;
    uint8_t* inputBits;
    int registersStart;
    int registersCount;
    uint16_t* registers;
    int inputRegistersStart;
    int inputRegistersCount;
    uint16_t* inputRegisters;
    modbus_file_map fileMaps[MODBUS_FILE_MAP_COUNT];
};

// The tables of a new mapping live in the mapping's own allocation: modbus_mapping_free releases both.
modbus_mapping* modbus_mapping_new_start_address(int bitsStart, int bitsCount, int inputBitsStart,
                                                 int inputBitsCount, int registersStart, int registersCount,
                                                 int inputRegistersStart, int inputRegistersCount);
modbus_mapping* modbus_mapping_new(int bitsCount, int inputBitsCount, int registersCount,
                                   int inputRegistersCount);
// Tables stay the caller's.
modbus_mapping* modbus_mapping_new_with_tables(int bitsStart, int bitsCount, uint8_t* bits,
                                               int inputBitsStart, int inputBitsCount, uint8_t* inputBits,
                                               int registersStart, int registersCount, uint16_t* registers,
                                               int inputRegistersStart, int inputRegistersCount,
                                               uint16_t* inputRegisters);
void modbus_mapping_free(modbus_mapping* mapping);

int modbus_add_file_map(modbus_mapping* mapping, uint16_t fileNo, int codeLength,
                        modbus_file_callback callback, void* userData);
int modbus_del_file_map(modbus_mapping* mapping, uint16_t fileNo);
int modbus_file_map_is_last(modbus_mapping* mapping, const uint8_t* req, int headerLength);

int modbus_tcp_listen(modbus_context* ctx, int backlog);
int modbus_tcp_accept(modbus_context* ctx, int* listenSocket);
int modbus_tcp_pi_listen(modbus_context* ctx, int backlog);
int modbus_tcp_pi_accept(modbus_context* ctx, int* listenSocket);

// req: MODBUS_MAX_ADU_LENGTH bytes. Reads one request and nothing after it (see the top of this
// file). 0 when a request was refused at framing (its MBAP length disagrees with its function
// code): nothing to answer, the next request follows in step.
int modbus_receive(modbus_context* ctx, uint8_t* req);
int modbus_reply(modbus_context* ctx, const uint8_t* req, int reqLength, modbus_mapping* mapping);
int modbus_reply_exception(modbus_context* ctx, const uint8_t* req, unsigned int exceptionCode);

// ---- Data helpers ----

void modbus_set_bits_from_byte(uint8_t* dest, int index, uint8_t value);
void modbus_set_bits_from_bytes(uint8_t* dest, int index, unsigned int count, const uint8_t* tab);
uint8_t modbus_get_byte_from_bits(const uint8_t* src, int index, unsigned int count);

float modbus_get_float(const uint16_t* src);
float modbus_get_float_lh(const uint16_t* src);
float modbus_get_float_hl(const uint16_t* src);
float modbus_get_float_lh_swapped(const uint16_t* src);
float modbus_get_float_hl_swapped(const uint16_t* src);
void modbus_set_float(float value, uint16_t* dest);
void modbus_set_float_lh(float value, uint16_t* dest);
void modbus_set_float_hl(float value, uint16_t* dest);
void modbus_set_float_lh_swapped(float value, uint16_t* dest);
void modbus_set_float_hl_swapped(float value, uint16_t* dest);
