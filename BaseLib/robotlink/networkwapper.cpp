/*
 * Carries coil and register transfers to a controller over one Modbus TCP context and runs the
 * daemon pass that keeps the link going. Init makes the context and Connect opens it, in that
 * order. Each transfer is cut into requests that runRequests runs on the spot or hands to the link
 * thread, taking mutex_ anew for each one. The parts share connected_: linkLost clears it, the
 * next daemon pass sees it down and reconnects, and a transfer that goes through tells the command
 * manager that the controller answers. Outside the SDK build a second thread sends the keep-alive
 * over a context of its own.
 */
#include "robotlink/networkwapper.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>

#include "modbus/modbus.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/linkclock.h"
#include "robotlink/linklog.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"

namespace MurakRobot {

namespace {

// A clean exception reply: the controller answered and refused. The link stays up; anything
// else (no answer, a broken or foreign frame) leaves the connection in doubt.
bool refusedByPeer() {
    // Both ends are exclusive, so ordinary system errors fall outside the range. errno keeps its
    // meaning only until the next failing call, so ask straight after the exchange that failed.
    return errno > MODBUS_ERRNO_BASE && errno < MODBUS_ERRNO_BASE + MODBUS_EXCEPTION_MAX;
}

// The 32-bit start address of a request: the area in the top byte, the address below it.
std::uint32_t registerBase(std::uint32_t area, std::uint32_t address) {
    // Area 13 with address 5 gives 0x0D000005. The address has to stay below 2^24, or its upper
    // bits carry into the area byte.
    return area * (1u << 24) + address;
}
// Gives the same value as registerBase while the address fits in 24 bits; a larger one would be
// merged into the area byte by the OR instead of carried into it.
std::uint32_t coilBase(std::uint32_t area, std::uint32_t address) {
    return (area << 24) | address;
}

// Set while this thread runs a pass of the daemon: its transfers are the cycle's own.
thread_local bool tOnLinkThread = false;

}  // namespace

// Opens nothing: context_ stays null until Init, and transfers are refused until a connection is
// up.
NetWorkWapper::NetWorkWapper(Robot* robot, const std::string& address, std::uint16_t port)
    : address_(address), port_(port), robot_(robot), guard_(std::make_shared<DaemonGuard>()) {
    guard_->link = this;
}

NetWorkWapper::~NetWorkWapper() {
    // Must come before mutex_ is taken: endDaemon waits for a pass in progress, and that pass may
    // itself need mutex_ for its exchanges.
    endDaemon();
    stopKeeper();
    std::lock_guard<std::mutex> lock(mutex_);
    if (context_) {
        modbus_close(context_);
        modbus_free(context_);
        context_ = nullptr;
    }
    connected_ = false;
}

void NetWorkWapper::setServing(bool on) {
    if (CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr) {
        mgr->handOver().setServing(on);
    }
}

bool NetWorkWapper::daemonRegistered() const {
    CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    return mgr != nullptr && mgr->handOver().serving();
}

void NetWorkWapper::endDaemon() {
    // First the waiting transfers go, so that a pass serving them ends and nobody waits on it.
    setServing(false);
    {
        // The daemon task holds this mutex for its whole pass, so taking it here waits the pass
        // out. Calling endDaemon from inside a pass would therefore deadlock.
        std::lock_guard<std::mutex> lock(guard_->mutex);
        guard_->link = nullptr;
    }
    stopKeeper();
}

int NetWorkWapper::SetNetworkAddress(const std::string& address) {
    std::lock_guard<std::mutex> lock(endpointMutex_);
    // An existing context keeps the address it was made with. The new one takes effect at the next
    // Init, and in the keeper when it next makes a context.
    address_ = address;
    return ResultCode::Success;
}

std::string NetWorkWapper::NetworkAddress() const {
    std::lock_guard<std::mutex> lock(endpointMutex_);
    return address_;
}

int NetWorkWapper::SetNetworkPort(std::uint16_t port) {
    port_ = port;
    return ResultCode::Success;
}

std::uint16_t NetWorkWapper::NetworkPort() const {
    return port_;
}

bool NetWorkWapper::IsConnected() const {
    return connected_;
}

int NetWorkWapper::SetConnected(bool connected) {
    // Only the step from down to up asks for a full reload; repeating true costs nothing. The
    // socket itself is not touched here.
    if (connected && !connected_) {
        reloadBlocksNext();
    }
    connected_ = connected;
    return ResultCode::Success;
}

int NetWorkWapper::Init() {
    // Release takes mutex_ itself, so it has to run before the lock below; the mutex is not
    // recursive.
    Release();
    const std::string address = NetworkAddress();
    std::lock_guard<std::mutex> lock(mutex_);
    // This only allocates the context; no connection is tried before Connect.
    context_ = modbus_new_tcp(address.c_str(), port_);
#ifndef MURAK_ROBOT_SDK
    if (context_) {
        // The timeout is passed as seconds and microseconds: 1500 ms becomes 1 and 500000.
        modbus_set_response_timeout(context_, kResponseTimeoutMs / 1000, (kResponseTimeoutMs % 1000) * 1000);
    }
#endif
    return context_ ? ResultCode::Success : ResultCode::LinkContextCreateFailed;
}

int NetWorkWapper::Connect() {
    // Closes whatever was open first, so that a reconnect never runs on a half-dead socket. It
    // also reports a missing context before anything is tried.
    const int closed = Disconnect();
    if (closed != ResultCode::Success) {
#ifdef MURAK_ROBOT_SDK
        log("[NetWorkWapper::Connect] Disconnect failed. ret:" + std::to_string(closed));
#endif
        return closed;
    }
    int connectResult = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Disconnect has let go of mutex_ by now, so another thread may have released the context
        // in between.
        if (!context_) {
            return ResultCode::LinkNoContext;
        }
        connectResult = modbus_connect(context_);
        if (connectResult == 0) {
            // Asked for before the flag goes up, so a thread that sees the link connected finds
            // the reload already requested. The command manager hears that the link is up later,
            // from linkAnswered, once a transfer has gone through.
            reloadBlocksNext();
            connected_ = true;
            return ResultCode::Success;
        }
    }
#ifdef MURAK_ROBOT_SDK
    log("[NetWorkWapper::Connect] modbus_connect failed. ret:" + std::to_string(connectResult));
#endif
    return ResultCode::LinkConnectFailed;
}

// Closes the connection but keeps the context, so Connect can open it again without another Init.
int NetWorkWapper::Disconnect() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!context_) {
        return ResultCode::LinkNoContext;
    }
    modbus_close(context_);
    linkLost();
    return ResultCode::Success;
}

// Closes and frees the context. With none there it does nothing and still succeeds, so it may be
// called repeatedly and before the first Init.
int NetWorkWapper::Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (context_) {
        modbus_close(context_);
        modbus_free(context_);
        context_ = nullptr;
        linkLost();
    }
    return ResultCode::Success;
}

int NetWorkWapper::StartDaemon() {
    TaskTimer* timer = TaskTimer::getInstance();
    if (!timer) {
        // Without a task thread nothing would ever pump the mailboxes: not a success.
        log("[NetWorkWapper::StartDaemon] no task thread to start");
        return ResultCode::Failed;
    }
    // The task holds the guard by shared ownership instead of capturing this, so a task that
    // outlives the link still has a valid mutex to lock and finds link null.
    std::shared_ptr<DaemonGuard> guard = guard_;
    // Refused when a daemon is already registered: that one keeps running alone, and serves this
    // link's transfers only if it is this link's own.
    if (timer->addTask([guard] {
            std::lock_guard<std::mutex> lock(guard->mutex);
            if (guard->link) {
                guard->link->onDaemonTick();
            }
        })) {
        setServing(true);
    }
    timer->setEnabled(true);
#ifndef MURAK_ROBOT_SDK
    startKeeper();
#endif
    return ResultCode::Success;
}

// Unlike endDaemon this leaves the guard's link set, so StartDaemon can register the daemon again
// afterwards.
int NetWorkWapper::StopDaemon() {
    setServing(false);
    TaskTimer* timer = TaskTimer::getInstance();
    if (timer) {
        timer->removeFirstTask();
        timer->setEnabled(false);
    }
    stopKeeper();
    return ResultCode::Success;
}

void NetWorkWapper::ResetKeepAlive() {
    // Zero lies before any later clock reading, so the daemon's next check finds the keep-alive
    // due. The keeper thread has its own schedule and does not look at this.
    nextKeepAlive_ = 0;
}

void NetWorkWapper::onDaemonTick() {
    // Marks the thread through a destructor, so the mark is taken off on an exception too.
    // runRequests reads it to tell the link thread's own transfers from those of others.
    struct LinkThread {
        LinkThread() { tOnLinkThread = true; }
        ~LinkThread() { tOnLinkThread = false; }
    } linkThread;
    // The task thread does not catch: nothing may leave a pass.
    try {
        // One try per pass. The result is not looked at: with the link still down the rest of the
        // pass runs, and its transfers here return LinkNotConnected at once.
        if (!connected_) {
            Connect();
        }
        CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
        if (mgr) {
            mgr->pump([this] { keepAliveIfDue(); });
        }
        // Covers a link without a command manager, and the time since the cycle's last step.
        keepAliveIfDue();
#ifndef MURAK_ROBOT_SDK
        // The pendant's screen shows this state; its GUI thread reads it here, never the network.
        const std::uint64_t now = steadyMs();
        if (connected_ && now >= nextRunState_) {
            // The operator's hand and other threads' transfers go before this read too.
            if (mgr) {
                mgr->interlude(true);
            }
            readRunState();
            // Counted from the end of the read, so a slow controller still gets the full pause: a
            // read begun at 1000 that takes 800 ms puts the next one at 2000.
            nextRunState_ = steadyMs() + kRunStatePeriodMs;
        }
#endif
        if (mgr && (mgr->handOver().longWaiting() || mgr->handOver().shortWaiting())) {
            // A transfer goes on: the next pass starts at once instead of after the sleep.
            if (TaskTimer* timer = TaskTimer::getInstance()) {
                timer->nudge();
            }
        }
    } catch (...) {
        // Whatever was thrown, the link counts as lost, which makes the next pass reconnect.
        linkLost();
    }
}

void NetWorkWapper::keepAliveIfDue() {
    // While the link is down the keeper sends nothing; the daemon's own try shows the failure.
    if (keeper_.state == KeeperState::Active && connected_) {
        return;
    }
    const std::uint64_t now = steadyMs();
    // The due time moves only when a keep-alive was tried. While it is withheld the time stays in
    // the past, so the first check after the release is out sends at once. A failed write does
    // move it, so the next try waits a period: one made at 1000 is followed after 1400.
    if (now > nextKeepAlive_ && !keepAliveWithheld()) {
        OnKeepAlive();
        nextKeepAlive_ = now + kKeepAlivePeriodMs;
    }
}

void NetWorkWapper::OnKeepAlive() {
    IGeneralEthernet* link = robot_ ? robot_->link() : nullptr;
    if (!link) {
        log("[NetWorkWapper::OnKeepAlive] general_ethernet is empty");
        return;
    }
    // The explicit length is needed because the text holds a zero byte. WriteRegister packs the
    // low byte first, so 01 00 becomes the register value 1, the same word the keeper writes.
    const int ret = link->WriteRegister(kKeepAliveRegister, std::string("\x01\x00", 2), kKeepAliveArea);
    if (ret != ResultCode::Success) {
        log("[NetWorkWapper::OnKeepAlive] WriteRegister failed. ret:" + std::to_string(ret));
    }
}

bool NetWorkWapper::keepAliveWithheld() {
    const CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    const bool withhold = mgr != nullptr && mgr->withholdKeepAlive();
    // Both the daemon and the keeper thread come here. The atomic exchange lets just the call that
    // flips the state log it, so a change is not reported twice.
    if (withholding_.exchange(withhold) != withhold) {
        // The controller's dead-man stops the robot while its release cannot get through.
        LinkLog::write(LinkLog::Warn,
                       withhold ? "[NetWorkWapper::keepAliveWithheld] keep-alive withheld: a jog release or "
                                  "a stop has waited over " +
                                      std::to_string(mgr->releaseBound()) + " ms"
                                : std::string("[NetWorkWapper::keepAliveWithheld] keep-alive resumed"));
    }
    return withhold;
}

// Called with mutex_ held (Disconnect, a failed register request) and without it (the daemon's
// catch), so it must not lock mutex_. The socket is left as it is; the next Connect closes it
// before reopening.
void NetWorkWapper::linkLost() {
    connected_ = false;
    runState_ = 0;
    // The waiting state commands go with the link (while the owner's rule says so), and so do the
    // requests of other threads' transfers.
    if (CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr) {
        mgr->setLinkUp(false);
        mgr->handOver().releaseWaiting(ResultCode::LinkNotConnected);
    }
}

#ifndef MURAK_ROBOT_SDK
int NetWorkWapper::runState() const {
    return connected_ ? runState_.load() : 0;
}

// A failed read stores 0, the same value as a link that is down, although ReadCoil leaves
// connected_ alone. Otherwise a clear coil gives 1 and a set one 2.
int NetWorkWapper::readRunState() {
    std::vector<std::uint8_t> coil;
    int state = 0;
    if (connected_ && ReadCoil(kRunStateCoil, 1, coil, kRunStateArea) == ResultCode::Success &&
        !coil.empty()) {
        state = coil[0] ? 2 : 1;
    }
    runState_ = state;
    return state;
}
#endif

void NetWorkWapper::linkAnswered() {
    CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    // connected_ is checked so that an answer arriving after the flag was cleared elsewhere does
    // not bring the manager's link state back up.
    if (mgr && !mgr->linkUp() && connected_) {
        mgr->setLinkUp(true);
    }
}

void NetWorkWapper::startKeeper() {
    std::lock_guard<std::mutex> lock(keeper_.mutex);
    // A joinable thread means a keeper is already there, so a second start changes nothing.
    if (keeper_.thread.joinable()) {
        return;
    }
    // stopKeeper leaves this true; without the reset a restarted keeper would end on its first
    // turn.
    keeper_.stop = false;
    // Taken to work until its first try fails, so the daemon does not write the same word too.
    keeper_.state = KeeperState::Active;
    keeper_.thread = std::thread([this] { runKeeper(); });
}

// Ends the keeper and waits for it. The stop flag is looked at between sends only, so the wait can
// last as long as a connect or exchange under way. A second call finds no thread and passes
// straight through.
void NetWorkWapper::stopKeeper() {
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(keeper_.mutex);
        keeper_.stop = true;
        // Moved out under the lock but joined outside it: the keeper locks the same mutex on each
        // turn, so joining while holding it would deadlock.
        thread.swap(keeper_.thread);
    }
    keeper_.wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
    // Set after the join, so the keeper's last store cannot overwrite it. From here on
    // keepAliveIfDue writes the keep-alive again.
    keeper_.state = KeeperState::None;
}

#ifndef MURAK_ROBOT_SDK
void NetWorkWapper::runKeeper() {
    using Clock = std::chrono::steady_clock;
    // Used by this thread alone, which is why its exchanges need no mutex_ and never wait for a
    // transfer.
    modbus_context* ctx = nullptr;
    const auto drop = [&ctx] {
        if (ctx) {
            modbus_close(ctx);
            modbus_free(ctx);
            ctx = nullptr;
        }
    };
    // Already due, so the first try is made at once.
    auto next = Clock::now();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(keeper_.mutex);
            // The predicate absorbs spurious wakeups and lets stopKeeper cut the wait short.
            keeper_.wake.wait_until(lock, next, [this] { return keeper_.stop; });
            if (keeper_.stop) {
                break;
            }
        }
        // Counted from the start of the turn, so the send's own time is part of the 400 ms. After
        // one that ran into the 1500 ms timeout the next turn is already due.
        next = Clock::now() + std::chrono::milliseconds(kKeepAlivePeriodMs);
        if (keepAliveWithheld()) {
            // Asked again soon, so that the keep-alive resumes as soon as the release is out.
            next = Clock::now() + std::chrono::milliseconds(kWithheldRecheckMs);
            continue;
        }
        if (!connected_) {
            // No keep-alive while the link is down: the controller's watch of it may stop a jog
            // whose release cannot arrive.
            drop();
            continue;
        }
        if (!ctx) {
            // Address and port are read anew for each new context, so a changed endpoint is picked
            // up once the old connection has been dropped.
            const std::string address = NetworkAddress();
            ctx = modbus_new_tcp(address.c_str(), port_);
            if (ctx) {
                modbus_set_response_timeout(ctx, kResponseTimeoutMs / 1000,
                                            (kResponseTimeoutMs % 1000) * 1000);
                if (modbus_connect(ctx) != 0) {
                    modbus_free(ctx);
                    ctx = nullptr;
                }
            }
            if (!ctx) {
                // A controller that takes one client only: the daemon writes the keep-alive.
                keeper_.state = KeeperState::Failed;
                continue;
            }
        }
        const std::uint16_t one = 1;
        // The call returns the number of registers written, so only 1 is success. That also brings
        // a keeper marked Failed back to Active, and the daemon then leaves the keep-alive to it.
        if (modbus_write_registers_ext(ctx, registerBase(kKeepAliveArea, kKeepAliveRegister), 1, &one) == 1) {
            keeper_.state = KeeperState::Active;
        } else {
            // A refusal shows that the connection works, so it is kept for the next try; after any
            // other failure a new one is made. Either way the state becomes Failed and the daemon
            // takes over meanwhile.
            if (!refusedByPeer()) {
                drop();
            }
            keeper_.state = KeeperState::Failed;
        }
    }
    drop();
}
#else
// StartDaemon starts no keeper in this build, so the daemon writes the keep-alive itself.
void NetWorkWapper::runKeeper() {}
#endif

template <typename Exchange>
int NetWorkWapper::timed(Exchange&& exchange) {
    const std::uint64_t start = steadyMs();
    // Published before the exchange begins, so slowestExchangeMs can count a request that is still
    // waiting for its answer.
    exchangeStartedAt_ = start;
    const int ret = exchange();
    const std::uint64_t took = steadyMs() - start;
    exchangeStartedAt_ = 0;
    // A ring of eight: the ninth exchange overwrites the first. The counter may wrap, since 2^32
    // is a multiple of 8 and the slots go on in order. Times too long for 32 bits are cut to the
    // maximum.
    recentExchangeMs_[nextExchange_++ % kRecentExchanges] =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(took, UINT32_MAX));
    return ret;
}

std::uint32_t NetWorkWapper::slowestExchangeMs() const {
    std::uint32_t slowest = 0;
    for (const auto& ms : recentExchangeMs_) {
        slowest = std::max(slowest, ms.load());
    }
    // Read once into a local, since the exchange may end and clear it at any moment. With finished
    // ones at 20 ms and one waiting for 900 ms the result is 900.
    const std::uint64_t started = exchangeStartedAt_;
    if (started != 0) {
        const std::uint64_t now = steadyMs();
        slowest = std::max(slowest, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                        now > started ? now - started : 0, UINT32_MAX)));
    }
    return slowest;
}

void NetWorkWapper::reloadBlocksNext() {
    if (CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr) {
        mgr->reloadBlocksNext();
    }
}

LinkHealth NetWorkWapper::health() const {
    LinkHealth health;
    health.connected = connected_;
    health.slowestExchangeMs = slowestExchangeMs();
    const CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    if (mgr) {
        health.answering = mgr->linkUp();
        const std::uint64_t now = steadyMs();
        const auto age = [now](std::uint64_t at) {
            // A stamp of 0 means it never happened. One newer than now, set by another thread
            // after the clock was read, counts as age 0 instead of wrapping to a huge number.
            return at == 0 ? LinkHealth::kNever : (now > at ? now - at : 0);
        };
        health.statusAgeMs = age(mgr->statusConfirmedAt());
        health.cycleAgeMs = age(mgr->cycleEndedAt());
    }
    return health;
}

// The order decides which code a caller sees: a link that is down comes before a missing context,
// and both come before an empty transfer.
int NetWorkWapper::checkTransfer(bool empty) const {
    if (!connected_) {
        return ResultCode::LinkNotConnected;
    }
    if (!context_) {
        return ResultCode::LinkNoContext;
    }
    if (empty) {
        return ResultCode::LinkZeroLengthOrFraming;
    }
    return ResultCode::Success;
}

// A link that is down is reported without taking mutex_, so the caller does not wait behind an
// exchange in flight.
int NetWorkWapper::refusedAtOnce(bool empty) {
    if (!connected_) {
        return ResultCode::LinkNotConnected;
    }
    if (!empty) {
        return ResultCode::Success;
    }
    // context_ is read under mutex_, so an empty transfer may wait for the current exchange. The
    // call with true never returns Success, hence the transfers can count on at least one unit to
    // move.
    std::lock_guard<std::mutex> lock(mutex_);
    return checkTransfer(true);
}

int NetWorkWapper::runRequests(bool isShort, std::size_t count,
                               const std::function<int(std::size_t)>& request, int giveUpCode) {
    const LinkHandOver::Request locked = [this, &request](std::size_t i) {
        // Locked per request, so other threads get their turn between the pieces of a long
        // transfer. The link can go down in such a gap, which is why the checks are repeated each
        // time.
        std::lock_guard<std::mutex> lock(mutex_);
        const int checked = checkTransfer(false);
        return checked != ResultCode::Success ? checked : request(i);
    };
    CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    // The link thread has to run its own transfers here: it is the one that serves handed-over
    // requests, so it would be waiting for itself.
    if (mgr && mgr->refusesStateWhileDown() && !tOnLinkThread) {
        // The link thread runs them between its own exchanges, after the operator's state commands.
        int result = ResultCode::Failed;
        // When the hand-over does not take the transfer, it runs on the calling thread below.
        if (mgr->handOver().run(isShort, count, locked, giveUpCode, result)) {
            return result;
        }
    }
    // Stops at the first failure. Requests already done are not undone, so a failed write may have
    // reached the controller in part.
    for (std::size_t i = 0; i < count; ++i) {
        const int ret = locked(i);
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    return ResultCode::Success;
}

int NetWorkWapper::ReadCoil(std::uint32_t address, std::uint32_t count, std::vector<std::uint8_t>& out,
                            std::uint32_t area) {
    const int refused = refusedAtOnce(count == 0);
    if (refused != ResultCode::Success) {
        return refused;
    }
    // Filled here first, so out stays untouched when a request fails.
    std::vector<std::uint8_t> work(count, 0);
    const std::uint32_t base = coilBase(area, address);
    // Rounded up: 300 coils give (300 + 127) / 128 = 3 requests, of 128, 128 and 44.
    const std::size_t requests = (count + kChunk - 1) / kChunk;
    const int ret = runRequests(
        requests == 1, requests,
        [&](std::size_t i) {
            const std::uint32_t done = static_cast<std::uint32_t>(i) * kChunk;
            const std::uint32_t chunk = std::min(kChunk, count - done);
            const int got = timed([&] {
                return modbus_read_bits_ext(context_, base + done, static_cast<int>(chunk),
                                            work.data() + done);
            });
            // Coil failures leave the link up; a stale answer is refused by the next exchange.
            if (got != static_cast<int>(chunk)) {
                return int(ResultCode::LinkReadFailed);
            }
            // Reported once the last request is through, so a transfer that breaks off midway does
            // not count as an answer.
            if (i + 1 == requests) {
                linkAnswered();
            }
            return int(ResultCode::Success);
        },
        ResultCode::LinkReadFailed);
    if (ret != ResultCode::Success) {
        return ret;
    }
    out.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        out[i] = work[i] ? 1 : 0;
    }
    return ResultCode::Success;
}

int NetWorkWapper::WriteCoil(std::uint32_t address, const std::vector<std::uint8_t>& data,
                             std::uint32_t area) {
    const int refused = refusedAtOnce(data.empty());
    if (refused != ResultCode::Success) {
        return refused;
    }
    std::vector<std::uint8_t> work(data.size());
    // Any nonzero byte means on and is sent as exactly 1.
    std::transform(data.begin(), data.end(), work.begin(), [](std::uint8_t b) { return b ? 1 : 0; });
    const std::uint32_t base = coilBase(area, address);
    const std::uint32_t count = static_cast<std::uint32_t>(work.size());
    const std::size_t requests = (count + kChunk - 1) / kChunk;
    return runRequests(
        requests == 1, requests,
        [&](std::size_t i) {
            const std::uint32_t done = static_cast<std::uint32_t>(i) * kChunk;
            const std::uint32_t chunk = std::min(kChunk, count - done);
            const int put = timed([&] {
                return modbus_write_bits_ext(context_, base + done, static_cast<int>(chunk),
                                             work.data() + done);
            });
            if (put != static_cast<int>(chunk)) {
                return int(ResultCode::LinkWriteFailed);
            }
            if (i + 1 == requests) {
                linkAnswered();
            }
            return int(ResultCode::Success);
        },
        ResultCode::LinkWriteFailed);
}

int NetWorkWapper::ReadRegister(std::uint32_t address, std::uint32_t count, std::string& out,
                                std::uint32_t area) {
    const int refused = refusedAtOnce(count == 0);
    if (refused != ResultCode::Success) {
        return refused;
    }
    // Sized before the requests run and filled in place, so after a failure out has the full
    // length but may hold only the first pieces.
    out.resize(count);
    const std::uint32_t base = registerBase(area, address);
    // Whole registers in requests of up to kChunk bytes, then the register of an odd last byte.
    const std::size_t full = (count / 2 * 2 + kChunk - 1) / kChunk;
    const std::size_t requests = full + count % 2;
    // Short is judged by bytes, not by the number of requests: 5 bytes need two requests and still
    // count as short.
    return runRequests(
        count <= kChunk, requests,
        [&](std::size_t i) {
            // For 261 bytes full is 3 and requests 4: the pieces start at 0, 128 and 256 with 64,
            // 64 and 2 registers, and the last request reads one register at byte 260. Each start
            // is even, so at / 2 is an exact register offset.
            const std::uint32_t at = i < full ? static_cast<std::uint32_t>(i) * kChunk : count - 1;
            const std::uint32_t words = i < full ? std::min(kChunk, count / 2 * 2 - at) / 2 : 1;
            std::uint16_t regs[kChunk / 2];
            if (timed([&] {
                    return modbus_read_registers_ext(context_, base + at / 2, static_cast<int>(words), regs);
                }) != static_cast<int>(words)) {
                // A refusal keeps the link up; after any other failure it is marked down and the
                // daemon reconnects.
                if (!refusedByPeer()) {
                    linkLost();
                }
                return int(ResultCode::LinkReadFailed);
            }
            for (std::uint32_t k = 0; k < words; ++k) {
                // Low byte first: 0x0201 becomes 01 02. For an odd last byte the register's high
                // byte lies past count and is left out.
                out[at + 2 * k] = static_cast<char>(regs[k] & 0xFF);
                if (at + 2 * k + 1 < count) {
                    out[at + 2 * k + 1] = static_cast<char>(regs[k] >> 8);
                }
            }
            linkAnswered();
            return int(ResultCode::Success);
        },
        ResultCode::LinkReadFailed);
}

int NetWorkWapper::WriteRegister(std::uint32_t address, const std::string& data, std::uint32_t area) {
    const int refused = refusedAtOnce(data.empty());
    if (refused != ResultCode::Success) {
        return refused;
    }
    const std::uint32_t count = static_cast<std::uint32_t>(data.size());
    const std::uint32_t base = registerBase(area, address);
    // Goes through unsigned char, since a byte of 0x80 or more in a signed char would otherwise
    // set the upper bits of the register.
    const auto byteAt = [&data](std::uint32_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(data[i]));
    };
    // Whole registers in requests of up to kChunk bytes; an odd last byte shares its register with
    // whatever follows, whose high byte is read first and kept.
    const std::size_t full = (count / 2 * 2 + kChunk - 1) / kChunk;
    // The odd byte costs two more requests, a read and a write. 5 bytes make 3: write two
    // registers, read the third, write it back. A single byte has full = 0 and makes just the last
    // two.
    const std::size_t requests = full + (count % 2) * 2;
    const std::uint32_t last = base + count / 2;
    // Kept outside the lambda because one request reads it and the next uses it, which relies on
    // the requests running in order.
    std::uint16_t lastReg = 0;
    return runRequests(
        count <= kChunk, requests,
        [&](std::size_t i) {
            if (i < full) {
                const std::uint32_t done = static_cast<std::uint32_t>(i) * kChunk;
                const std::uint32_t words = std::min(kChunk, count / 2 * 2 - done) / 2;
                std::uint16_t regs[kChunk / 2];
                for (std::uint32_t k = 0; k < words; ++k) {
                    regs[k] =
                        static_cast<std::uint16_t>(byteAt(done + 2 * k) | (byteAt(done + 2 * k + 1) << 8));
                }
                if (timed([&] {
                        return modbus_write_registers_ext(context_, base + done / 2, static_cast<int>(words),
                                                          regs);
                    }) != static_cast<int>(words)) {
                    if (!refusedByPeer()) {
                        linkLost();
                    }
                    return int(ResultCode::LinkWriteFailed);
                }
            } else if (i == full) {
                // Nothing of the last byte is written until this read has succeeded; without it
                // the neighbouring byte would be lost.
                if (timed([&] { return modbus_read_registers_ext(context_, last, 1, &lastReg); }) != 1) {
                    if (!refusedByPeer()) {
                        linkLost();
                    }
                    return int(ResultCode::LinkReadFailed);
                }
                return int(ResultCode::Success);
            } else {
                // Only the low byte is replaced: a register holding 0xAB12 and a data byte 0x34
                // give 0xAB34.
                lastReg = static_cast<std::uint16_t>((lastReg & 0xFF00) | byteAt(count - 1));
                if (timed([&] { return modbus_write_registers_ext(context_, last, 1, &lastReg); }) != 1) {
                    return int(ResultCode::LinkWriteFailed);
                }
            }
            if (i + 1 == requests) {
                linkAnswered();
            }
            return int(ResultCode::Success);
        },
        ResultCode::LinkWriteFailed);
}

// Without a robot there is nowhere to log, and the message is dropped.
void NetWorkWapper::log(const std::string& message) const {
    if (robot_) {
        robot_->log(message);
    }
}

}  // namespace MurakRobot
