/*
 * Runs the controller core behind a Modbus TCP server and lets tests read, change and wait for its
 * state from other threads. A request goes from the server to respond(), which answers it from the
 * core's register tables, lets the core react to a write and records the request; meanwhile a
 * ticker thread advances the motion. Impl::mutex guards the core, the requests and the refusals,
 * while the log lines and the wait counter have mutexes of their own. changed() is called with the
 * core's mutex released and wakes waitUntil(). start() and stop() begin and end the server and the
 * ticker together.
 */
#include "sim/controllersim.h"

#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <rapidjson/document.h>

#include "modbus/modbus.h"
#include "sim/controllercore.h"
#include "sim/simserver.h"

namespace sim {

namespace {
constexpr auto kTickPeriod = std::chrono::milliseconds(20);
// Silence after which the ticker writes a log line, measured from the last keep-alive it noticed.
constexpr auto kKeepAliveSilence = std::chrono::seconds(2);
// Longest single sleep in waitUntil(), so that a change made without a call to changed() is
// noticed as well.
constexpr auto kPollPeriod = std::chrono::milliseconds(10);
// Bounds both the request records and the log lines; the oldest entries go first.
constexpr size_t kRequestLimit = 4096;

// Codes that name a coil or register in the standard address form. respond() refuses these, while
// other codes outside the extended range go to the library with an empty mapping.
bool isStandardDataCode(int function) {
    switch (function) {
        case MODBUS_FC_READ_COILS:
        case MODBUS_FC_READ_DISCRETE_INPUTS:
        case MODBUS_FC_READ_HOLDING_REGISTERS:
        case MODBUS_FC_READ_INPUT_REGISTERS:
        case MODBUS_FC_WRITE_SINGLE_COIL:
        case MODBUS_FC_WRITE_SINGLE_REGISTER:
        case MODBUS_FC_WRITE_MULTIPLE_COILS:
        case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
        case MODBUS_FC_MASK_WRITE_REGISTER:
        case MODBUS_FC_WRITE_AND_READ_REGISTERS:
            return true;
        default:
            return false;
    }
}

std::string wallClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part below a full second: a count of 12345 ms gives 345.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    return text;
}

struct MappingDeleter {
    void operator()(modbus_mapping* mapping) const { modbus_mapping_free(mapping); }
};
using Mapping = std::unique_ptr<modbus_mapping, MappingDeleter>;
}  // namespace

// Members are built in the order of their declaration: the options, the log and the faults come
// before the core and the server, whose constructors use them. The callbacks capture this, so an
// Impl must stay at one address; ControllerSim holds it through a unique_ptr.
struct ControllerSim::Impl {
    explicit Impl(SimOptions opts)
        : options(std::move(opts)),
          core(options.robotType, faults, [this](const std::string& line) { log(line); }),
          server(
              faults,
              [this](const uint8_t* request, int length, const SimServer::ReplyChannel& channel) {
                  respond(request, length, channel);
              },
              [this](const std::string& line) { log(line); }) {
        // The mapping is given the bank's own tables, so what the library reads and writes for a
        // client is the memory the core works on.
        auto areaMapping = [this](uint8_t area) {
            RegisterBank& bank = *core.bank(area);
            // The area is the top byte of the 32-bit address, so area 128 starts at 0x80000000.
            // The shift is done unsigned because that value is beyond the range of a 32-bit int;
            // the cast then yields the negative number with the same bits.
            const int start = static_cast<int>(static_cast<uint32_t>(area) << 24);
            return Mapping(modbus_mapping_new_with_tables(
                start, static_cast<int>(bank.bitCount()), bank.bitCount() ? bank.bitTable() : nullptr, 0, 0,
                nullptr, start, static_cast<int>(bank.registerCount()),
                bank.registerCount() ? bank.registerTable() : nullptr, 0, 0, nullptr));
        };
        for (uint8_t area :
             {ControllerCore::kCommandArea, ControllerCore::kSignalArea, ControllerCore::kRunStateArea}) {
            mappings[area] = areaMapping(area);
        }
        // For function codes that address no area: it has no coils and no registers.
        emptyMapping.reset(modbus_mapping_new(0, 0, 0, 0));
        core.setAutoReply(options.autoReply);
        if (options.unpowered) {
            core.robot().setPowered(false);
        }
        // Three cases: 0 leaves the robot's setting as it is, another number sets a delay in
        // seconds (1500 ms becomes 1.5), and an absent value is passed on as absent. An empty
        // optional differs from one holding 0, so it gets past this test.
        if (options.answerDelayMs != std::optional<long>(0)) {
            core.robot().setDownloadAnswer(options.answerDelayMs
                                               ? std::optional<double>(*options.answerDelayMs / 1000.0)
                                               : std::nullopt);
        }
        // The core is told after each switch, because a fault such as the wrong size acts on the
        // image at once and not at the next request.
        for (Fault fault : options.faults) {
            faults.set(fault, true);
            core.faultChanged(fault);
        }
        faults.setRefuseAfterCut(std::chrono::milliseconds(options.refuseAfterCutMs));
    }

    // May be called with the core's mutex held, as the ticker does, so the order is mutex first
    // and logMutex second. Taking the core's mutex in here would reverse that order and could
    // deadlock.
    void log(const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        logLines.push_back(line);
        if (logLines.size() > kRequestLimit) {
            logLines.pop_front();
        }
        if (!options.quiet) {
            // Printed under the lock, so the lines on stderr keep the order of the stored ones.
            std::fprintf(stderr, "controller-sim %s %s\n", wallClock().c_str(), line.c_str());
        }
    }

    // The counter rises under waitMutex, so a waiter that has read it cannot miss a change that
    // falls between its test of the condition and its sleep.
    void changed() {
        {
            std::lock_guard<std::mutex> lock(waitMutex);
            ++generation;
        }
        waitChanged.notify_all();
    }

    // Handles one request from the server. The mutex is held from the area lookup to the record,
    // so neither the ticker nor a test call sees a write whose reaction is still to come.
    void respond(const uint8_t* request, int length, const SimServer::ReplyChannel& channel) {
        // The function code follows the seven header bytes, at index 7, so eight bytes are the
        // least that can be handled. Shorter input is neither answered nor recorded.
        if (length < MODBUS_TCP_HEADER_LENGTH + 1) {
            return;
        }
        const int function = request[7];
        ReceivedRequest received;
        received.at = Clock::now();
        received.function = static_cast<uint8_t>(function);
        const bool extended =
            function >= MODBUS_FC_READ_BITS_EXT && function <= MODBUS_FC_WRITE_REGISTERS_EXT;
        if (extended && length >= 14) {
            // Four address bytes, highest first: 80 00 13 88 is area 128, register 5000. The first
            // byte is widened before the shift, since 128 << 24 would overflow an int.
            const uint32_t address = (uint32_t{request[8]} << 24) | (uint32_t{request[9]} << 16) |
                                     (uint32_t{request[10]} << 8) | request[11];
            received.area = static_cast<uint8_t>(address >> 24);
            received.address = address & 0xFFFFFF;
            received.quantity = static_cast<uint16_t>((request[12] << 8) | request[13]);
        } else if (length >= 12) {
            received.address = static_cast<uint32_t>((request[8] << 8) | request[9]);
            received.quantity = static_cast<uint16_t>((request[10] << 8) | request[11]);
        }

        {
            std::lock_guard<std::mutex> lock(mutex);
            modbus_context* context = channel.context();
            if (extended) {
                const bool bits = function == MODBUS_FC_READ_BITS_EXT || function == MODBUS_FC_WRITE_BITS_EXT;
                RegisterBank* bank = core.bank(received.area);
                // An area serves only the kind of table it has. The run-state area has 16 coils
                // and no registers, so a register read there is answered as an illegal address.
                const bool served = bank != nullptr && (bits ? bank->bitCount() : bank->registerCount()) > 0;
                if (!served) {
                    modbus_reply_exception(context, request, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
                    received.refused = true;
                } else if (!bits && takeRefusal(function == MODBUS_FC_WRITE_REGISTERS_EXT ? Access::Write
                                                                                          : Access::Read,
                                                received)) {
                    // Reached only for registers of a served area, so coil requests and unknown
                    // areas do not use up a counted refusal.
                    modbus_reply_exception(context, request, MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE);
                    received.refused = true;
                } else {
                    // The library stores the values of a write while it answers, so the core may
                    // react only afterwards, when the tables hold them.
                    modbus_reply(context, request, length, mappings[received.area].get());
                    if (!channel.refused()) {
                        if (function == MODBUS_FC_WRITE_REGISTERS_EXT) {
                            core.registersWritten(received.area, received.address, received.quantity);
                        } else if (function == MODBUS_FC_WRITE_BITS_EXT) {
                            core.bitsWritten(received.area, received.address, received.quantity);
                        }
                    }
                }
            } else if (isStandardDataCode(function)) {
                // Standard codes carry no area: the controller serves none of their addresses.
                modbus_reply_exception(context, request, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
            } else {
                modbus_reply(context, request, length, emptyMapping.get());
            }
            // Recorded after the answer, when the refused flag has its final value.
            requests.push_back(received);
            if (requests.size() > kRequestLimit) {
                requests.pop_front();
            }
        }
        // Called after the block has released the mutex, since the conditions that waiters test
        // take it themselves.
        changed();
    }

    // Whether a refusal hits the request; uses up one of its counted requests. Under the mutex.
    bool takeRefusal(Access access, const ReceivedRequest& request) {
        const uint64_t first = request.address;
        // Both ends are inclusive: address 100 with quantity 3 ends at 102. Quantity 0 is treated
        // as one register, which also keeps the subtraction from going below zero.
        const uint64_t last = first + (request.quantity > 0 ? request.quantity - 1 : 0);
        for (auto it = refusals.begin(); it != refusals.end(); ++it) {
            if (it->access != access || it->area != request.area || last < it->first || first > it->last) {
                continue;
            }
            // An entry with 0 is not counted down, so it stays until cleared. One with 2 drops to
            // 1 at the first hit and is removed at the second.
            if (it->remaining > 0 && --it->remaining == 0) {
                refusals.erase(it);
            }
            // Only the first matching entry is charged. Returning here also keeps the loop away
            // from an iterator that erase() has made invalid.
            return true;
        }
        return false;
    }

    void addRefusal(Access access, uint8_t area, uint32_t first, uint32_t last, unsigned n) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            refusals.push_back({access, area, first, last, n});
        }
        log(std::string(access == Access::Write ? "writes" : "reads") + " of area " + std::to_string(area) +
            " registers " + std::to_string(first) + " to " + std::to_string(last) + " refused" +
            (n == 0 ? std::string(" until cleared") : " for " + std::to_string(n) + " requests"));
    }

    // Raw bytes into area 136; false when they do not fit the area.
    bool seed(uint32_t first, const std::vector<uint8_t>& bytes) {
        bool ok = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Goes straight to the bank and not through registersWritten(), so seeding sets off
            // none of the reactions a client's write would.
            ok = core.bank(ControllerCore::kSignalArea)->writeBytes(first, bytes.data(), bytes.size());
        }
        if (ok) {
            changed();
        }
        return ok;
    }

    // Advances the motion by the time measured since the last round, not by a fixed 20 ms, so a
    // late wake-up does not slow the robot down. The mutex is held except during the sleep and the
    // call to changed().
    void tickLoop() {
        auto last = Clock::now();
        auto lastKeepAlive = last;
        size_t keepAlivesSeen = 0;
        bool silenceReported = false;
        std::unique_lock<std::mutex> lock(mutex);
        // The result is that of the predicate: a timeout gives false and runs one tick, a stop
        // gives true and ends the loop.
        while (!tickStop.wait_for(lock, kTickPeriod, [this] { return stopTicking; })) {
            const auto now = Clock::now();
            const bool moved = core.tick(std::chrono::duration<double>(now - last).count());
            last = now;
            // Compares the running total, because the list of times can be cleared by a test and
            // stops growing at its limit. Silence is reported once per pause, and not before a
            // first keep-alive has arrived.
            if (core.keepAlivesWritten() != keepAlivesSeen) {
                keepAlivesSeen = core.keepAlivesWritten();
                lastKeepAlive = now;
                silenceReported = false;
            } else if (keepAlivesSeen > 0 && !silenceReported && now - lastKeepAlive > kKeepAliveSilence) {
                log("no keep-alive for 2 s");
                silenceReported = true;
            }
            if (moved) {
                // Released for the call, so that woken waiters can take the mutex and test their
                // conditions.
                lock.unlock();
                changed();
                lock.lock();
            }
        }
    }

    // Runs a callable under the core's mutex and returns its result by value, as auto drops a
    // reference. The mutex is not recursive, so the callable must not use a public method that
    // locks it again.
    template <typename F>
    auto locked(F&& f) const {
        std::lock_guard<std::mutex> lock(mutex);
        return f();
    }

    SimOptions options;
    mutable std::mutex logMutex;  // guards the log lines
    std::deque<std::string> logLines;
    FaultSwitches faults;
    mutable std::mutex mutex;  // guards the core and the records
    ControllerCore core;
    // Declared after the core, so the mappings are destroyed while the tables they were given
    // still exist.
    std::map<uint8_t, Mapping> mappings;
    Mapping emptyMapping;
    std::deque<ReceivedRequest> requests;
    struct Refusal {
        Access access;
        uint8_t area;
        uint32_t first;
        uint32_t last;
        unsigned remaining;  // 0: until cleared
    };
    std::vector<Refusal> refusals;
    // Totals of the core at the last clear. The core's own totals only grow, so the waits count
    // from these marks.
    size_t commandsBase = 0;
    size_t keepAlivesBase = 0;

    mutable std::mutex waitMutex;
    mutable std::condition_variable waitChanged;
    // Guarded by waitMutex; only the fact that it differs from an earlier reading matters.
    uint64_t generation = 0;

    // Waits on the core's mutex, which also guards stopTicking, and lets stop() cut the ticker's
    // sleep short.
    std::condition_variable tickStop;
    bool stopTicking = false;
    // Joinable from a successful start() until stop(); running() and stop() go by this.
    std::thread ticker;

    SimServer server;  // last: its threads stop before the rest goes
};

ControllerSim::ControllerSim(SimOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

ControllerSim::~ControllerSim() {
    // The ticker must be joined before its thread object is destroyed, as destroying a joinable
    // std::thread ends the program.
    stop();
}

bool ControllerSim::start(std::string* error) {
    // A second start is a success without effect; assigning to a joinable thread further down
    // would end the program.
    if (running()) {
        return true;
    }
    std::string why;
    // A restart listens where the first start did, so that clients find the controller again.
    const int listenPort =
        impl_->options.port == 0 && impl_->server.port() != 0 ? impl_->server.port() : impl_->options.port;
    // With port 0 in the options the first start passes 0 and the system picks a port, say 40123;
    // a later start then asks for 40123.
    if (!impl_->server.start(impl_->options.bindAddress, listenPort, why)) {
        if (error) {
            *error = why;
        } else {
            // Without a string to fill, the reason goes to the log instead of being lost.
            impl_->log(why);
        }
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Still true after an earlier stop; left so, the new ticker would end at its first wait.
        impl_->stopTicking = false;
    }
    impl_->ticker = std::thread([this] { impl_->tickLoop(); });
    impl_->log("listening on " + impl_->options.bindAddress + ":" + std::to_string(port()) + ", robot type " +
               std::to_string(impl_->options.robotType));
    return true;
}

void ControllerSim::stop() {
    if (!impl_->ticker.joinable()) {
        return;
    }
    // The server stops first, while the ticker is still running, so clients are cut off before the
    // motion stands still.
    impl_->server.stop();
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Set under the mutex the ticker waits with, so the notification cannot fall between its
        // test of the flag and its sleep.
        impl_->stopTicking = true;
    }
    impl_->tickStop.notify_all();
    // Joined with the mutex free, because the ticker has to take it again to wake up and leave.
    impl_->ticker.join();
    impl_->log("stopped");
}

bool ControllerSim::running() const {
    return impl_->ticker.joinable();
}

uint16_t ControllerSim::port() const {
    return impl_->server.port();
}

size_t ControllerSim::clientCount() const {
    return impl_->server.clientCount();
}

void ControllerSim::dropConnections() {
    impl_->log("dropping every connection");
    impl_->server.dropConnections();
}

void ControllerSim::setFault(Fault fault, bool on) {
    // The highest count stands for a fault without a limit; armFault() then names no number of
    // requests in the log.
    armFault(fault, on ? 0xFFFFFFFFu : 0u);
}

void ControllerSim::armFault(Fault fault, unsigned requests) {
    impl_->locked([&] {
        impl_->faults.arm(fault, requests);
        // Done under the same lock as the switch, so that respond() does not run between the
        // fault's change and the core's reaction to it.
        impl_->core.faultChanged(fault);
        return 0;
    });
    std::string how = requests == 0 ? "off" : "on";
    if (requests != 0 && requests != 0xFFFFFFFFu && isRequestFault(fault)) {
        how += " for " + std::to_string(requests) + " requests";
    }
    impl_->log(std::string("fault ") + faultName(fault) + " " + how);
    impl_->changed();
}

// An nth of 0 is logged as off. The number is logged for request faults only: 3 gives "at request
// 3", while another fault is simply reported as on.
void ControllerSim::armFaultAt(Fault fault, unsigned nth) {
    impl_->locked([&] {
        impl_->faults.armAt(fault, nth);
        impl_->core.faultChanged(fault);
        return 0;
    });
    impl_->log(std::string("fault ") + faultName(fault) +
               (nth == 0                ? std::string(" off")
                : isRequestFault(fault) ? " at request " + std::to_string(nth)
                                        : std::string(" on")));
    impl_->changed();
}

void ControllerSim::setRefuseAfterCut(Duration time) {
    impl_->faults.setRefuseAfterCut(time);
    impl_->log("connections refused for " + std::to_string(time.count()) + " ms after a cut");
}

bool ControllerSim::fault(Fault fault) const {
    return impl_->faults.on(fault);
}

void ControllerSim::setReplyDelay(Duration delay) {
    impl_->faults.setReplyDelay(delay);
}

void ControllerSim::setSplitPause(Duration pause) {
    impl_->faults.setSplitPause(pause);
}

void ControllerSim::setExceptionCode(uint8_t code) {
    impl_->faults.setExceptionCode(code);
}

void ControllerSim::setAnnouncedReplyLength(uint32_t length) {
    impl_->faults.setAnnouncedReplyLength(length);
}

void ControllerSim::setWrongKeyBytesSize(uint32_t size) {
    impl_->locked([&] {
        impl_->faults.setWrongKeyBytesSize(size);
        // Applies the new size at once if the fault is on. If it is off, the core passes the true
        // image size again, and the new number waits until the fault is switched on.
        impl_->core.faultChanged(Fault::WrongKeyBytesSize);
        return 0;
    });
}

std::vector<AppliedCommand> ControllerSim::commands() const {
    // Copied under the lock, since the server may append to the list as soon as the lock is gone.
    return impl_->locked([&] {
        const auto& all = impl_->core.commands();
        return std::vector<AppliedCommand>(all.begin(), all.end());
    });
}

void ControllerSim::clearCommands() {
    impl_->locked([&] {
        impl_->core.clearCommands();
        // Waits count from here: after 5 commands and a clear, waiting for 2 needs a total of 7.
        impl_->commandsBase = impl_->core.commandsTaken();
        return 0;
    });
}

// Refused and malformed commands count too, since each is taken out of the mailbox. Commands taken
// since the last clear but before this call count as well.
bool ControllerSim::waitForCommands(size_t count, Duration timeout) const {
    return waitUntil(
        [&] {
            return impl_->locked([&] { return impl_->core.commandsTaken() - impl_->commandsBase >= count; });
        },
        timeout);
}

uint16_t ControllerSim::commandWord() const {
    return impl_->locked([&] { return impl_->core.commandMailbox().statusWord(); });
}

std::vector<ReceivedRequest> ControllerSim::requests() const {
    return impl_->locked(
        [&] { return std::vector<ReceivedRequest>(impl_->requests.begin(), impl_->requests.end()); });
}

void ControllerSim::clearRequests() {
    impl_->locked([&] {
        impl_->requests.clear();
        return 0;
    });
}

bool ControllerSim::setVariable(const std::string& name, const std::string& json, std::string* why) {
    rapidjson::Document value;
    // Parsed before the lock is taken, so a long text does not hold up requests.
    value.Parse(json.data(), json.size());
    std::string reason;
    bool ok = false;
    if (value.HasParseError()) {
        reason = "not a JSON value: " + json;
    } else {
        ok = impl_->locked([&] { return impl_->core.robot().setVariable(name, value, reason); });
    }
    if (!ok && why) {
        *why = reason;
    }
    if (ok) {
        impl_->changed();
    }
    return ok;
}

bool ControllerSim::setNumber(const std::string& name, double value, int index) {
    VariablePlace place;
    // find() has to come first, as it fills the place that the later tests read; the short circuit
    // skips them for an unknown name.
    if (!StatusImage::find(name, place) || StatusImage::isText(place) || index < 0 ||
        index >= StatusImage::elementCount(place)) {
        return false;
    }
    impl_->locked([&] {
        // The value and the notice to the robot share one lock, so no request falls between them.
        impl_->core.image().setReal(place, value, index);
        impl_->core.robot().changed(StatusImage::blockOf(place));
        impl_->core.robot().setAsController(name);
        return 0;
    });
    impl_->changed();
    return true;
}

std::optional<double> ControllerSim::number(const std::string& name, int index) const {
    VariablePlace place;
    // These checks use a local place and static functions only, so the lock is needed just for the
    // read itself.
    if (!StatusImage::find(name, place) || StatusImage::isText(place) || index < 0 ||
        index >= StatusImage::elementCount(place)) {
        return std::nullopt;
    }
    return impl_->locked([&] { return impl_->core.image().real(place, index); });
}

std::optional<int64_t> ControllerSim::integer(const std::string& name, int index) const {
    VariablePlace place;
    if (!StatusImage::find(name, place) || StatusImage::isText(place) || index < 0 ||
        index >= StatusImage::elementCount(place)) {
        return std::nullopt;
    }
    return impl_->locked([&] { return impl_->core.image().integer(place, index); });
}

std::optional<std::string> ControllerSim::text(const std::string& name) const {
    VariablePlace place;
    // Takes text fields only, the ones number() and integer() turn down, so a variable is readable
    // either as text or as a number.
    if (!StatusImage::find(name, place) || !StatusImage::isText(place)) {
        return std::nullopt;
    }
    return impl_->locked([&] { return impl_->core.image().text(place); });
}

std::vector<uint8_t> ControllerSim::variableBytes(const std::string& name) const {
    VariablePlace place;
    if (!StatusImage::find(name, place)) {
        return {};
    }
    return impl_->locked([&] { return impl_->core.image().load(place); });
}

std::vector<uint8_t> ControllerSim::image() const {
    return impl_->locked([&] { return impl_->core.image().bytes(); });
}

uint32_t ControllerSim::statusCounter() const {
    return impl_->locked([&] { return impl_->core.image().counter(StatusImage::Block::Status); });
}

uint32_t ControllerSim::paramCounter() const {
    return impl_->locked([&] { return impl_->core.image().counter(StatusImage::Block::Parameters); });
}

void ControllerSim::postReply(const std::string& payload) {
    impl_->locked([&] {
        impl_->core.postReply(payload);
        return 0;
    });
    impl_->changed();
}

void ControllerSim::setAutoReply(bool on) {
    impl_->locked([&] {
        impl_->core.setAutoReply(on);
        return 0;
    });
}

size_t ControllerSim::repliesAcknowledged() const {
    return impl_->locked([&] { return impl_->core.replyMailbox().acknowledged(); });
}

bool ControllerSim::powered() const {
    return impl_->locked([&] { return impl_->core.robot().powered(); });
}

void ControllerSim::setPowered(bool on) {
    impl_->locked([&] {
        impl_->core.robot().setPowered(on);
        return 0;
    });
    impl_->changed();
}

std::array<double, 6> ControllerSim::jointAngles() const {
    std::array<double, 6> angles{};
    for (int i = 0; i < 6; ++i) {
        angles[static_cast<std::size_t>(i)] = number("robCurrentAngel", i).value_or(0);
    }
    return angles;
}

std::array<double, 6> ControllerSim::cartesianPose() const {
    const FlangePose pose = impl_->locked([&] { return impl_->core.robot().cartesianPose(); });
    // The angles come in the order rz, ry, rx: index 3 holds rz and index 5 holds rx.
    return {pose.x, pose.y, pose.z, pose.rz, pose.ry, pose.rx};
}

bool ControllerSim::jogging() const {
    return impl_->locked([&] { return impl_->core.robot().jogging(); });
}

std::optional<PointTarget> ControllerSim::pointTarget() const {
    return impl_->locked([&] { return impl_->core.robot().pointTarget(); });
}

bool ControllerSim::movingToPoint() const {
    return impl_->locked([&] { return impl_->core.robot().movingToPoint(); });
}

std::vector<std::string> ControllerSim::logLines() const {
    std::lock_guard<std::mutex> lock(impl_->logMutex);
    return std::vector<std::string>(impl_->logLines.begin(), impl_->logLines.end());
}

void ControllerSim::clearLogLines() {
    std::lock_guard<std::mutex> lock(impl_->logMutex);
    impl_->logLines.clear();
}

// Searches all stored lines, so one written before the call counts too, unless it was cleared or
// pushed out. log() does not call changed(), so a new line may be found only at the next poll,
// about 10 ms later.
bool ControllerSim::waitForLogLine(const std::string& part, Duration timeout) const {
    return waitUntil(
        [&] {
            // logLines() returns a copy that lives as long as the loop, so logging goes on during
            // the search.
            for (const std::string& line : logLines()) {
                if (line.find(part) != std::string::npos) {
                    return true;
                }
            }
            return false;
        },
        timeout);
}

std::vector<ControllerSim::Clock::time_point> ControllerSim::keepAliveTimes() const {
    return impl_->locked([&] {
        const auto& all = impl_->core.keepAlives();
        return std::vector<Clock::time_point>(all.begin(), all.end());
    });
}

void ControllerSim::clearKeepAliveTimes() {
    impl_->locked([&] {
        impl_->core.clearKeepAlives();
        impl_->keepAlivesBase = impl_->core.keepAlivesWritten();
        return 0;
    });
}

bool ControllerSim::waitForKeepAlives(size_t count, Duration timeout) const {
    return waitUntil(
        [&] {
            // Based on the totals, because the list of times stays at 4096 entries once it is full
            // and a wait on its size could then never end in success.
            return impl_->locked(
                [&] { return impl_->core.keepAlivesWritten() - impl_->keepAlivesBase >= count; });
        },
        timeout);
}

bool ControllerSim::setSignalNames(SignalKind kind, const std::vector<std::string>& names, std::string* why) {
    const bool ok = impl_->locked([&] { return impl_->core.signals().setNames(kind, names, why); });
    if (ok) {
        impl_->log(std::string(kind == SignalKind::X ? "X" : "Y") + " signal table relaid with " +
                   std::to_string(names.size()) + " names");
    }
    return ok;
}

std::vector<std::string> ControllerSim::signalNames(SignalKind kind) const {
    return impl_->locked([&] { return impl_->core.signals().names(kind); });
}

std::optional<uint16_t> ControllerSim::signalValue(SignalKind kind, const std::string& name) const {
    // The return type is written out because nullopt and a register value would not deduce to one
    // type.
    return impl_->locked([&]() -> std::optional<uint16_t> {
        const int64_t reg = impl_->core.signals().valueRegister(kind, name);
        // A negative number means that the table has no such name, so the sign is tested before
        // the cast to unsigned.
        if (reg < 0) {
            return std::nullopt;
        }
        return impl_->core.bank(ControllerCore::kSignalArea)->reg(static_cast<uint32_t>(reg));
    });
}

bool ControllerSim::setSignalValue(SignalKind kind, const std::string& name, uint16_t value) {
    const bool ok = impl_->locked([&] {
        const int64_t reg = impl_->core.signals().valueRegister(kind, name);
        if (reg >= 0) {
            impl_->core.bank(ControllerCore::kSignalArea)->setReg(static_cast<uint32_t>(reg), value);
        }
        return reg >= 0;
    });
    if (ok) {
        impl_->changed();
    }
    return ok;
}

std::optional<uint16_t> ControllerSim::signalSimulation(SignalKind kind, const std::string& name) const {
    return impl_->locked([&]() -> std::optional<uint16_t> {
        const int64_t reg = impl_->core.signals().valueRegister(kind, name);
        if (reg < 0) {
            return std::nullopt;
        }
        // The two offsets are in bytes and a register holds two, so their distance is halved: 4
        // bytes apart is 2 registers.
        return impl_->core.bank(ControllerCore::kSignalArea)
            ->reg(static_cast<uint32_t>(reg) +
                  (SignalTables::kSimulationByte - SignalTables::kValueByte) / 2);
    });
}

std::vector<uint16_t> ControllerSim::registers(uint8_t area, uint32_t first, uint32_t count) const {
    return impl_->locked([&] {
        std::vector<uint16_t> values;
        RegisterBank* bank = impl_->core.bank(area);
        // Added in 64 bits: first 0xFFFFFFFF with count 2 would wrap to 1 in 32 bits and pass the
        // test. A range that does not fit gives an empty result, not a part of it.
        if (bank != nullptr && static_cast<uint64_t>(first) + count <= bank->registerCount()) {
            for (uint32_t i = 0; i < count; ++i) {
                values.push_back(bank->reg(first + i));
            }
        }
        return values;
    });
}

bool ControllerSim::postMessage(uint16_t thread, uint16_t kind, const std::string& text) {
    // The limit also keeps the length within the 16-bit word that announces it.
    if (text.size() > ControllerCore::kMessageTextLimit) {
        return false;
    }
    // Six words, so that the text starts at register 5006. The leading 2 is the state that
    // messageWaiting() looks for.
    std::vector<uint16_t> words{2, thread, kind, static_cast<uint16_t>(text.size()), 0, 0};
    // Two characters share a register, the first in the low byte: "AB" becomes 0x4241. An odd last
    // character gets a zero as its high byte.
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto low = static_cast<uint8_t>(text[i]);
        const auto high = i + 1 < text.size() ? static_cast<uint8_t>(text[i + 1]) : uint8_t{0};
        words.push_back(static_cast<uint16_t>(low | (high << 8)));
    }
    // State and text are written under one lock, so a client that reads state 2 finds the text in
    // place.
    return setRegisters(ControllerCore::kCommandArea, ControllerCore::kMessageRegister, words);
}

bool ControllerSim::messageWaiting() const {
    const std::vector<uint16_t> state =
        registers(ControllerCore::kCommandArea, ControllerCore::kMessageRegister, 1);
    return !state.empty() && state[0] == 2;
}

bool ControllerSim::setRegisters(uint8_t area, uint32_t first, const std::vector<uint16_t>& values) {
    const bool ok = impl_->locked([&] {
        RegisterBank* bank = impl_->core.bank(area);
        // Tested for the whole range before the first write, so the registers are changed
        // completely or not at all.
        if (bank == nullptr || static_cast<uint64_t>(first) + values.size() > bank->registerCount()) {
            return false;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            // Does not go through registersWritten(): a 2 put into the command mailbox word this
            // way is not served by this call.
            bank->setReg(first + static_cast<uint32_t>(i), values[i]);
        }
        return true;
    });
    if (ok) {
        impl_->changed();
    }
    return ok;
}

std::optional<bool> ControllerSim::coil(uint8_t area, uint32_t address) const {
    return impl_->locked([&]() -> std::optional<bool> {
        RegisterBank* bank = impl_->core.bank(area);
        if (bank == nullptr || address >= bank->bitCount()) {
            return std::nullopt;
        }
        return bank->bit(address);
    });
}

bool ControllerSim::seedVariableImage(const std::vector<uint8_t>& image, std::optional<uint32_t> sizeWord) {
    const bool ok = impl_->locked([&] {
        RegisterBank& bank = *impl_->core.bank(ControllerCore::kSignalArea);
        // Tested first, so that a size word is not written for an image that does not fit.
        if (!bank.holds(SignalTables::kImageRegister, image.size())) {
            return false;
        }
        bank.writeBytes(SignalTables::kImageRegister, image.data(), image.size());
        // Without a given size word the image's own length is announced; a given one may differ
        // from it.
        bank.setU32(SignalTables::kSizeRegister, sizeWord.value_or(static_cast<uint32_t>(image.size())));
        return true;
    });
    if (ok) {
        impl_->changed();
    }
    return ok;
}

bool ControllerSim::seedCodeBlock(int slot, const std::vector<uint8_t>& block) {
    if (slot < 0 || static_cast<uint32_t>(slot) >= ControllerCore::kCodeSlots ||
        block.size() > ControllerCore::kCodeBlockBytes) {
        return false;
    }
    // Slots lie one stride apart, counted from 0: slot 2 starts two strides after the first block.
    return impl_->seed(ControllerCore::kCodeBlockRegister + ControllerCore::kCodeBlockStride * slot, block);
}

bool ControllerSim::setProgramDigests(const std::string& variables, const std::string& code) {
    // Both lengths are tested before either digest is written, so an overlong code digest leaves
    // the variable digest as it was.
    if (variables.size() > ControllerCore::kDigestBytes || code.size() > ControllerCore::kDigestBytes) {
        return false;
    }
    return impl_->seed(ControllerCore::kVarDigestRegister, {variables.begin(), variables.end()}) &&
           impl_->seed(ControllerCore::kCodeDigestRegister, {code.begin(), code.end()});
}

std::string ControllerSim::variableDigest() const {
    return impl_->locked([&] {
        return impl_->core.bank(ControllerCore::kSignalArea)
            ->readText(ControllerCore::kVarDigestRegister, ControllerCore::kDigestBytes);
    });
}

std::string ControllerSim::codeDigest() const {
    return impl_->locked([&] {
        return impl_->core.bank(ControllerCore::kSignalArea)
            ->readText(ControllerCore::kCodeDigestRegister, ControllerCore::kDigestBytes);
    });
}

void ControllerSim::setDownloadAnswer(std::optional<Duration> delay) {
    impl_->locked([&] {
        // The delay counts milliseconds and the robot takes seconds: 250 becomes 0.25.
        impl_->core.robot().setDownloadAnswer(delay ? std::optional<double>(delay->count() / 1000.0)
                                                    : std::nullopt);
        return 0;
    });
}

namespace {
// The saved range runs from the variable digest to the end of the signal area. Changing either
// bound makes files saved earlier fail the size test in loadProgramArea().
constexpr uint32_t kProgramAreaFirst = ControllerCore::kVarDigestRegister;
constexpr uint32_t kProgramAreaCount = ControllerCore::kSignalAreaRegisters - kProgramAreaFirst;
}  // namespace

bool ControllerSim::saveProgramArea(const std::string& file, std::string* error) const {
    // A copy made under the lock; the file is written from it with the lock free, so a slow disk
    // does not hold up requests.
    const std::vector<uint16_t> words =
        registers(ControllerCore::kSignalArea, kProgramAreaFirst, kProgramAreaCount);
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    for (uint16_t word : words) {
        // Low byte first, whatever the byte order of the machine, so a file can be loaded on
        // another one: 0x1234 is stored as 34 12.
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const bool ok = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out != nullptr && std::fclose(out) != 0) {
        return false;
    }
    if (!ok && error != nullptr) {
        *error = "cannot write " + file;
    }
    return ok;
}

bool ControllerSim::loadProgramArea(const std::string& file, std::string* error) {
    // One byte more than a saved area holds, so that a file that is too long shows: its extra byte
    // makes the count read differ from the expected one.
    std::vector<uint8_t> bytes(kProgramAreaCount * 2 + 1);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    const size_t read = in != nullptr ? std::fread(bytes.data(), 1, bytes.size(), in) : 0;
    if (in != nullptr) {
        std::fclose(in);
    }
    if (read != kProgramAreaCount * 2) {
        if (error != nullptr) {
            *error = in == nullptr ? "cannot read " + file : file + " is no saved program area";
        }
        return false;
    }
    std::vector<uint16_t> words(kProgramAreaCount);
    for (size_t i = 0; i < words.size(); ++i) {
        // The reverse of saving: the bytes 34 12 give 0x1234 again.
        words[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    const bool ok = setRegisters(ControllerCore::kSignalArea, kProgramAreaFirst, words);
    if (ok) {
        impl_->log("program area loaded from " + file);
    }
    return ok;
}

// Both bounds are inclusive, and a request that touches a single register of the range is refused
// whole. With n at 0 the refusal lasts until clearRefusals().
void ControllerSim::refuseWrites(uint8_t area, uint32_t first, uint32_t last, unsigned n) {
    impl_->addRefusal(Access::Write, area, first, last, n);
}

void ControllerSim::refuseReads(uint8_t area, uint32_t first, uint32_t last, unsigned n) {
    impl_->addRefusal(Access::Read, area, first, last, n);
}

void ControllerSim::clearRefusals() {
    impl_->locked([&] {
        impl_->refusals.clear();
        return 0;
    });
}

// The condition is called with no lock held, because the conditions passed in take the core's
// mutex or the log's themselves.
bool ControllerSim::waitUntil(const std::function<bool()>& condition, Duration timeout) const {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        uint64_t seen = 0;
        {
            std::lock_guard<std::mutex> lock(impl_->waitMutex);
            // Read before the condition is tested: a change that arrives during the test makes the
            // counter differ from this value, and the wait below returns at once.
            seen = impl_->generation;
        }
        if (condition()) {
            return true;
        }
        // Comes after the test of the condition, so even a timeout of 0 tests it once.
        if (Clock::now() >= deadline) {
            return false;
        }
        std::unique_lock<std::mutex> lock(impl_->waitMutex);
        // Sleeps until a change, the next poll or the deadline, whichever is first: with 4 ms left
        // it waits 4 ms, not 10.
        impl_->waitChanged.wait_until(lock, std::min(deadline, Clock::now() + kPollPeriod),
                                      [&] { return impl_->generation != seen; });
    }
}

}  // namespace sim
