#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/appliedcommand.h"
#include "sim/faultswitches.h"
#include "sim/pointtarget.h"
#include "sim/signaltables.h"
#include "sim/simoptions.h"

namespace sim {

// One request as the controller received it.
struct ReceivedRequest {
    uint8_t function = 0;
    uint8_t area = 0;      // top byte of the 32-bit address (codes 30 to 33), else 0
    uint32_t address = 0;  // the address within the area
    uint16_t quantity = 0;
    bool refused = false;                      // answered with an exception instead of being carried out
    std::chrono::steady_clock::time_point at;  // when it was received
};

// Which register requests a refusal answers with exception 4.
enum class Access { Read, Write };

// The stand-in for the robot controller: a Modbus TCP server with the controller's
// registers and a small robot behind them. Start it in-process on a free port, point a link
// at port(), and inspect or steer it through the calls below. start() and stop() belong to
// the owner's thread; every other call is thread-safe.
// Areas are chosen by the top byte of the 32-bit address of codes 30 to 33: 128 (mailboxes
// and status image), 136 (keep-alive word, signal tables), 13 (run-state coil); others
// answer exception 2.
class ControllerSim {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kWait{10000};  // default deadline of the wait calls

    explicit ControllerSim(SimOptions options = {});
    ~ControllerSim();
    ControllerSim(const ControllerSim&) = delete;
    ControllerSim& operator=(const ControllerSim&) = delete;

    // Listens and serves; false with the reason (logged when error is null) when the port
    // cannot be had.
    bool start(std::string* error = nullptr);
    // Closes every connection and stops; the state stays readable. A later start() listens on
    // the same port again, as a restarted controller would.
    void stop();
    bool running() const;
    uint16_t port() const;  // the port actually listened on
    size_t clientCount() const;
    void dropConnections();

    // Faults. arm() limits a request fault to the next n requests; armFaultAt() makes it hit
    // only the n-th request it could hit from now (n from 1), letting the ones before pass: the
    // 3rd request of any kind for drop-connection, the 2nd command packet for cut-at-packet.
    void setFault(Fault fault, bool on);
    void armFault(Fault fault, unsigned requests);
    void armFaultAt(Fault fault, unsigned nth);
    // After a fault cut a connection, new ones are refused for this long (0: none refused).
    void setRefuseAfterCut(Duration time);
    bool fault(Fault fault) const;
    void setReplyDelay(Duration delay);
    void setSplitPause(Duration pause);
    void setExceptionCode(uint8_t code);
    void setAnnouncedReplyLength(uint32_t length);
    void setWrongKeyBytesSize(uint32_t size);

    // The commands taken from the mailbox, oldest first (the last 4096).
    std::vector<AppliedCommand> commands() const;
    void clearCommands();
    bool waitForCommands(size_t count, Duration timeout = kWait) const;  // count since the last clear
    uint16_t commandWord() const;

    // Requests received, oldest first (the last 4096).
    std::vector<ReceivedRequest> requests() const;
    void clearRequests();

    // Variables of the image by name, as the controller sets them: the change counter of the
    // variable's block moves (unless the counters are frozen). A value is JSON text: a number,
    // an array of numbers or a string, checked as a command's value is.
    bool setVariable(const std::string& name, const std::string& json, std::string* why = nullptr);
    bool setNumber(const std::string& name, double value, int index = 0);
    std::optional<double> number(const std::string& name, int index = 0) const;
    std::optional<int64_t> integer(const std::string& name, int index = 0) const;
    std::optional<std::string> text(const std::string& name) const;
    std::vector<uint8_t> variableBytes(const std::string& name) const;
    std::vector<uint8_t> image() const;  // the 3096 bytes of registers 3000 to 4547
    uint32_t statusCounter() const;
    uint32_t paramCounter() const;

    // The reply mailbox: replies wait until the link has acknowledged the one before.
    void postReply(const std::string& payload);
    void setAutoReply(bool on);
    size_t repliesAcknowledged() const;

    // Coil 0 of area 13: 1 while the controller is powered and runs. It is 1 from the start
    // (unless SimOptions::unpowered) and follows no program: program state is in startStop,
    // threadRunning, robMoving and the run rows. setPowered(false) gives the "not powered" state.
    bool powered() const;
    void setPowered(bool on);
    // The same coil under its older names.
    bool runState() const { return powered(); }
    void setRunState(bool on) { setPowered(on); }

    // The robot. robCurrentPos shows the position in the frame the jog uses: the joint angles
    // while coord is 5 (robCurrentPosType 1), else the Cartesian pose (robCurrentPosType 0).
    // These read both forms whatever is shown: robCurrentAngel, and X, Y, Z, RZ, RY, RX.
    std::array<double, 6> jointAngles() const;
    std::array<double, 6> cartesianPose() const;
    bool jogging() const;
    // Move to a point: the last move-target record written at rbPointAddr (register 20000 of area
    // 136, rbPointDataType 1), and whether the robot is on its way to it.
    std::optional<PointTarget> pointTarget() const;
    bool movingToPoint() const;
    // A jog, a move to a point or a running program stops once the keep-alive word has not been
    // written for this long (a program only after the keep-alive had been written at all).
    static constexpr Duration kDeadMan{1000};

    // The stand-in's own log lines, oldest first (the last 4096), kept also when quiet: what it
    // did about each command, e.g. "jog stopped: no keep-alive for 1 s".
    std::vector<std::string> logLines() const;
    void clearLogLines();
    bool waitForLogLine(const std::string& part, Duration timeout = kWait) const;

    // Times at which the keep-alive word was written (the last 4096).
    std::vector<Clock::time_point> keepAliveTimes() const;
    void clearKeepAliveTimes();
    bool waitForKeepAlives(size_t count, Duration timeout = kWait) const;  // count since the last clear

    // Signal tables: layout and the value and simulation words by name.
    bool setSignalNames(SignalKind kind, const std::vector<std::string>& names, std::string* why = nullptr);
    std::vector<std::string> signalNames(SignalKind kind) const;
    std::optional<uint16_t> signalValue(SignalKind kind, const std::string& name) const;
    bool setSignalValue(SignalKind kind, const std::string& name, uint16_t value);
    std::optional<uint16_t> signalSimulation(SignalKind kind, const std::string& name) const;

    // Raw registers and coils of a served area; empty or false outside it.
    std::vector<uint16_t> registers(uint8_t area, uint32_t first, uint32_t count) const;
    // The controller's message block at register 5000 of area 128: a message waits (state 2)
    // until the pendant writes 0 to its first word. The text goes in as UTF-8 bytes, two per
    // register, the low byte first; false when it is longer than the block holds.
    bool postMessage(uint16_t thread, uint16_t kind, const std::string& text);
    bool messageWaiting() const;
    bool setRegisters(uint8_t area, uint32_t first, const std::vector<uint16_t>& values);
    std::optional<bool> coil(uint8_t area, uint32_t address) const;

    // The program area of area 136, seeded as raw bytes so that tests can lay out damaged images:
    // the variable image at register 22000 with its size word at 21998 (the image's length
    // unless sizeWord says otherwise), a code block of thread slot 0 to 4 at 100000 + 20000 slot
    // (at most 40,000 bytes), and the variable and code digests at 21982 and 99984 (at most 32
    // bytes each). False, changing nothing, for what does not fit.
    bool seedVariableImage(const std::vector<uint8_t>& image,
                           std::optional<uint32_t> sizeWord = std::nullopt);
    bool seedCodeBlock(int slot, const std::vector<uint8_t>& block);
    bool setProgramDigests(const std::string& variables, const std::string& code);
    std::string variableDigest() const;
    std::string codeDigest() const;

    // The download handshake: the request (bit 0 of plcRunStop) is answered in bit 1 after the
    // delay (zero: at once, as at start) or never (nullopt); clearing bit 0 clears bit 1.
    void setDownloadAnswer(std::optional<Duration> delay);
    // The program area (registers 21982 to 199999 of area 136: digests, variable image, code
    // blocks) as raw little-endian words in a file, so that a restarted stand-in still holds
    // what was downloaded. Load is false, changing nothing, for a file of another length.
    bool saveProgramArea(const std::string& file, std::string* error = nullptr) const;
    bool loadProgramArea(const std::string& file, std::string* error = nullptr);

    // Register requests of the given access that touch registers first to last of the area are
    // answered with exception 4 and not carried out: the next n of them, or all until cleared
    // when n is 0. Each refusal is kept in the request log (refused set).
    void refuseWrites(uint8_t area, uint32_t first, uint32_t last, unsigned n);
    void refuseReads(uint8_t area, uint32_t first, uint32_t last, unsigned n);
    void clearRefusals();

    // Waits until the condition holds (checked after every change and every 10 ms).
    bool waitUntil(const std::function<bool()>& condition, Duration timeout = kWait) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sim
