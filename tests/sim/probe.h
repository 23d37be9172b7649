#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "modbus/modbus.h"

namespace sim {

// A test client on our own Modbus transport, talking to the controller the way the link
// does: 32-bit addresses with the area in the top byte, register spans as little-endian
// bytes written in chunks of at most 64 registers.
class Probe {
public:
    // The timeout is set before connecting, so it already holds for the first request. A failed
    // connection does not throw; it shows in connected().
    explicit Probe(uint16_t port, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
        ctx_ = modbus_new_tcp("127.0.0.1", port);
        setTimeout(timeout);
        connected_ = ctx_ != nullptr && modbus_connect(ctx_) == 0;
    }
    ~Probe() {
        modbus_close(ctx_);
        modbus_free(ctx_);
    }
    // The probe owns its context; a copy would close and free it a second time.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    bool connected() const { return connected_; }
    // A later success does not reset it, so read it right after the call that failed.
    int error() const { return error_; }  // errno of the last failure
    void setTimeout(std::chrono::milliseconds timeout) {
        // The transport takes seconds and microseconds apart: 1500 ms becomes 1 and 500000.
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
        modbus_set_response_timeout(ctx_, static_cast<uint32_t>(us / 1000000),
                                    static_cast<uint32_t>(us % 1000000));
    }

    // Area 136 and register 21998 give 0x880055EE. The register must fit in 24 bits or it would
    // change the area. Widening the area first keeps the shift out of signed int.
    static uint32_t address(uint8_t area, uint32_t reg) { return (uint32_t{area} << 24) | reg; }

    bool read(uint8_t area, uint32_t reg, int count, std::vector<uint16_t>& out) {
        // Sized before the call, because the transport writes count words straight into the
        // buffer.
        out.assign(static_cast<size_t>(count), 0);
        return check(modbus_read_registers_ext(ctx_, address(area, reg), count, out.data()));
    }
    std::vector<uint16_t> read(uint8_t area, uint32_t reg, int count) {
        std::vector<uint16_t> out;
        read(area, reg, count, out);
        return out;
    }
    uint16_t word(uint8_t area, uint32_t reg) {
        const std::vector<uint16_t> v = read(area, reg, 1);
        return v.empty() ? 0xFFFF : v[0];
    }
    uint32_t u32(uint8_t area, uint32_t reg) {
        const std::vector<uint16_t> v = read(area, reg, 2);
        // Low word first: a size of 5 lies in the registers as 5, 0.
        return uint32_t{v[0]} | (uint32_t{v[1]} << 16);
    }
    bool write(uint8_t area, uint32_t reg, const std::vector<uint16_t>& values) {
        return check(modbus_write_registers_ext(ctx_, address(area, reg), static_cast<int>(values.size()),
                                                values.data()));
    }
    // Uses the plain Modbus call, so the address carries no area.
    bool standardRead(int reg, int count, std::vector<uint16_t>& out) {
        out.assign(static_cast<size_t>(count), 0);
        return check(modbus_read_registers(ctx_, reg, count, out.data()));
    }
    bool readBits(uint8_t area, uint32_t bit, int count, std::vector<uint8_t>& out) {
        // One byte per bit, not packed.
        out.assign(static_cast<size_t>(count), 0);
        return check(modbus_read_bits_ext(ctx_, address(area, bit), count, out.data()));
    }
    bool writeBits(uint8_t area, uint32_t bit, const std::vector<uint8_t>& values) {
        return check(
            modbus_write_bits_ext(ctx_, address(area, bit), static_cast<int>(values.size()), values.data()));
    }

    bool writeBytes(uint8_t area, uint32_t reg, const std::string& bytes) {
        // An odd length leaves the high byte of the last register 0: "abc" becomes 0x6261, 0x0063.
        // An empty string sends nothing and returns true.
        std::vector<uint16_t> regs((bytes.size() + 1) / 2, 0);
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Through uint8_t first, since a signed char of 0x80 or more would set the other
            // byte's bits as well.
            regs[i / 2] |= static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) << (i % 2 ? 8 : 0));
        }
        // 100 registers go out as 64 at reg and 36 at reg + 64. After a failure the chunks already
        // written stay written.
        for (size_t done = 0; done < regs.size(); done += 64) {
            const std::vector<uint16_t> chunk(
                regs.begin() + static_cast<long>(done),
                regs.begin() + static_cast<long>(std::min(regs.size(), done + 64)));
            if (!write(area, reg + static_cast<uint32_t>(done), chunk)) {
                return false;
            }
        }
        return true;
    }
    std::string readBytes(uint8_t area, uint32_t reg, size_t count) {
        std::string bytes;
        for (size_t done = 0; done < (count + 1) / 2; done += 64) {
            std::vector<uint16_t> chunk;
            if (!read(area, reg + static_cast<uint32_t>(done),
                      static_cast<int>(std::min<size_t>(64, (count + 1) / 2 - done)), chunk)) {
                // A partial text is dropped, so a comparison with the expected bytes fails
                // plainly.
                return {};
            }
            for (uint16_t w : chunk) {
                bytes += static_cast<char>(w & 0xFF);
                bytes += static_cast<char>(w >> 8);
            }
        }
        // An odd count read one byte too many: 5 bytes take 3 registers, and the sixth byte is cut
        // here.
        bytes.resize(count);
        return bytes;
    }

    // A framed packet into the command mailbox, then the word 2.
    bool sendPacket(const std::string& packet) { return writeBytes(128, 0, packet) && write(128, 0, {2}); }

private:
    bool check(int rc) {
        if (rc < 0) {
            // Fetched at once, before another library call can overwrite errno.
            error_ = errno;
            return false;
        }
        return true;
    }

    modbus_context* ctx_ = nullptr;
    bool connected_ = false;
    int error_ = 0;
};

}  // namespace sim
