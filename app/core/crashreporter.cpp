/*
 * Turns a fatal signal or an uncaught exception into a text report with a backtrace and memory
 * map, then lets the process end by that signal. The constructor prepares the paths, the id and
 * the alternate stack in advance, so the handler can work from fixed buffers. An uncaught
 * exception leaves its type and text in a shared note and aborts, which leads to the same handler
 * through SIGABRT. Other threads need prepareThread before they can report their own stack
 * overflow.
 */
#include "app/core/crashreporter.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QUuid>

namespace {

// Entry i pairs with State::previous[i], which keeps the action replaced for that signal.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
constexpr std::size_t kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr std::size_t kPathMax = 4096;
constexpr std::size_t kAltStackSize = 256 * 1024;

// Memory for an alternate signal stack, left unfilled: its pages are touched only when a signal
// is handled on it (filling it would touch all 64 of them for every armed thread at start).
std::unique_ptr<char[]> newAltStack() {
    return std::unique_ptr<char[]>(new char[kAltStackSize]);
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        case SIGTRAP:
            return "SIGTRAP";
        default:
            return "signal";
    }
}

// Bounded copy that always terminates; safe in a signal handler.
void copyText(char* out, std::size_t size, const char* text) {
    // The bound keeps one byte for the terminator: with size 4, "abcdef" becomes "abc". A null
    // text gives an empty string; size must be at least 1.
    std::size_t i = 0;
    for (; text != nullptr && text[i] != '\0' && i + 1 < size; ++i) {
        out[i] = text[i];
    }
    out[i] = '\0';
}

// Needs out to be terminated already. With 1023 of 1024 bytes used, copyText gets a size of 1 and
// writes just the terminator, so a long text is cut off.
void appendText(char* out, std::size_t size, const char* text) {
    const std::size_t used = std::strlen(out);
    copyText(out + used, size - used, text);
}

// Writes to a file descriptor without allocating: the writer of the report.
class SafeWriter {
public:
    explicit SafeWriter(int fd) : fd_(fd) {}
    bool ok() const { return ok_; }

    // A short write resumes where it stopped: if 60 of 100 bytes are taken, the next call offers
    // the other 40. A failure other than an interruption clears ok_ for good, though later pieces
    // are still attempted.
    SafeWriter& text(const char* s) {
        const std::size_t n = std::strlen(s);
        std::size_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(fd_, s + done, n - done);
            if (w < 0) {
                if (errno == EINTR) {
                    continue;
                }
                ok_ = false;
                return *this;
            }
            done += static_cast<std::size_t>(w);
        }
        return *this;
    }

    // Digits are placed backwards from the end of the buffer: -42 puts down '2', '4', then '-'.
    SafeWriter& dec(long long value) {
        char buf[24];
        char* p = buf + sizeof(buf);
        *--p = '\0';
        // Negating in unsigned arithmetic avoids overflow for the smallest long long.
        unsigned long long u = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                         : static_cast<unsigned long long>(value);
        do {
            *--p = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (value < 0) {
            *--p = '-';
        }
        return text(p);
    }

    // Fixed width, highest digit first: 31 becomes 0x000000000000001f, which with its terminator
    // fills the 19 bytes.
    SafeWriter& hex(unsigned long long value) {
        char buf[19];
        buf[0] = '0';
        buf[1] = 'x';
        for (int i = 0; i < 16; ++i) {
            buf[2 + i] = "0123456789abcdef"[(value >> (60 - 4 * i)) & 0xF];
        }
        buf[18] = '\0';
        return text(buf);
    }

private:
    int fd_;
    bool ok_ = true;
};

}  // namespace

// The handler reads these plain arrays without allocating or calling Qt. The previous fields hold
// what the destructor puts back.
struct CrashReporter::State {
    char folder[kPathMax] = {};
    char id[64] = {};
    char file[kPathMax] = {};
    Callback callback = nullptr;
    void* context = nullptr;
    std::unique_ptr<char[]> altStack;
    stack_t previousStack{};
    struct sigaction previous[kSignalCount] {};
    std::terminate_handler previousTerminate = nullptr;
};

namespace {

// The alternate signal stack of a thread that prepareThread equipped; switched off and freed
// when the thread ends.
struct ThreadAltStack {
    std::unique_ptr<char[]> memory;
    // The kernel has to let go of the stack before the memory is freed, which happens when the
    // member is destroyed after this body.
    ~ThreadAltStack() {
        if (memory) {
            stack_t off{};
            off.ss_flags = SS_DISABLE;
            ::sigaltstack(&off, nullptr);
        }
    }
};
thread_local ThreadAltStack t_altStack;

std::atomic<CrashReporter::State*> g_armed{nullptr};
// Kernel id of the thread that claimed the report, 0 while none has. It is not reset, so a process
// writes at most one report.
std::atomic<long> g_dumpingThread{0};
// Filled by the terminate handler just before it aborts, so the report names the exception.
char g_exceptionNote[1024] = {};

// Given the signal's context, the walk starts at the interrupted code. If that cannot be used it
// starts here, and the handler's own frames appear in the list.
void writeBacktrace(SafeWriter& out, void* ucontext) {
    unw_cursor_t cursor;
    unw_context_t context;
    bool ready = false;
    if (ucontext != nullptr) {
        ready = unw_init_local2(&cursor, static_cast<unw_context_t*>(ucontext), UNW_INIT_SIGNAL_FRAME) == 0;
    }
    if (!ready) {
        ready = unw_getcontext(&context) == 0 && unw_init_local(&cursor, &context) == 0;
    }
    out.text("backtrace:\n");
    if (!ready) {
        out.text("  (unavailable)\n");
        return;
    }
    // The limit ends the walk on runaway recursion or a damaged stack that loops.
    for (int frame = 0; frame < 128; ++frame) {
        unw_word_t ip = 0;
        unw_get_reg(&cursor, UNW_REG_IP, &ip);
        char name[512];
        unw_word_t offset = 0;
        out.text("  #").dec(frame).text(" ").hex(ip).text(" ");
        if (unw_get_proc_name(&cursor, name, sizeof(name), &offset) == 0) {
            out.text(name).text("+").hex(offset);
        } else {
            out.text("??");
        }
        out.text("\n");
        if (unw_step(&cursor) <= 0) {
            break;
        }
    }
}

// The map lets the raw addresses of the backtrace be matched to the modules loaded at that moment.
void writeMaps(SafeWriter& out) {
    out.text("\nmemory map:\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) {
        out.text("  (unavailable)\n");
        return;
    }
    char buf[4096];
    for (;;) {
        // One byte is held back for the terminator that text relies on.
        const ssize_t n = ::read(maps, buf, sizeof(buf) - 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        buf[n] = '\0';
        out.text(buf);
    }
    ::close(maps);
}

// True only when the file opened, each write succeeded and the close did too; the callback
// receives this result.
bool writeReport(const CrashReporter::State& state, int sig, const siginfo_t* info, void* ucontext) {
    const int fd = ::open(state.file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    SafeWriter out(fd);
    out.text("Tolvane crash report\n");
    out.text("id: ").text(state.id).text("\n");
    out.text("signal: ").dec(sig).text(" (").text(signalName(sig)).text(")\n");
    if (info != nullptr) {
        out.text("code: ").dec(info->si_code).text("\n");
        if (info->si_code > 0) {  // raised by the kernel for a fault: the address means something
            out.text("fault address: ").hex(reinterpret_cast<unsigned long long>(info->si_addr)).text("\n");
        } else {
            out.text("sent by process: ").dec(info->si_pid).text("\n");
        }
    }
    out.text("process: ").dec(::getpid()).text("\n");
    out.text("thread: ").dec(static_cast<long long>(::syscall(SYS_gettid))).text("\n");
    if (g_exceptionNote[0] != '\0') {
        out.text("uncaught exception: ").text(g_exceptionNote).text("\n");
    }
    out.text("\n");
    writeBacktrace(out, ucontext);
    writeMaps(out);
    const bool ok = out.ok();
    return ::close(fd) == 0 && ok;
}

// Called from the handler, where sig is blocked, so the raised signal takes effect with the
// default action once the handler returns.
void restoreDefaultAndRaise(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

void onFatalSignal(int sig, siginfo_t* info, void* ucontext) {
    const long self = static_cast<long>(::syscall(SYS_gettid));
    long expected = 0;
    // Only the first thread swaps 0 for its id. On failure expected receives the holder's id: if
    // 4711 holds the claim, thread 4712 reads 4711 and waits, while 4711 itself recognises a
    // second fault of its own.
    if (!g_dumpingThread.compare_exchange_strong(expected, self)) {
        if (expected == self) {
            // A fault while writing the report: end at once.
            restoreDefaultAndRaise(sig);
            return;
        }
        // Another thread is writing the one report and will end the process.
        for (;;) {
            ::pause();
        }
    }
    CrashReporter::State* state = g_armed.load();
    if (state != nullptr) {
        const bool written = writeReport(*state, sig, info, ucontext);
        // The callback runs inside the signal handler and must keep to async-signal-safe work. It
        // is also called after a failed report, with written false.
        if (state->callback != nullptr) {
            state->callback(state->folder, state->id, state->context, written);
        }
    }
    // With the default actions back, a further fault in any thread ends the process instead of
    // entering this handler again.
    for (int s : kSignals) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        ::sigaction(s, &dfl, nullptr);
    }
    // Delivered with the default action once the handler returns.
    ::raise(sig);
}

// Runs outside signal context, so it may allocate for demangling. A std::runtime_error with the
// text "disk full" is noted as "std::runtime_error: disk full"; terminate without an exception
// keeps the first text.
[[noreturn]] void onTerminate() {
    copyText(g_exceptionNote, sizeof(g_exceptionNote), "(no active exception)");
    if (std::exception_ptr current = std::current_exception()) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        int status = 0;
        char* demangled =
            type != nullptr ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr;
        copyText(g_exceptionNote, sizeof(g_exceptionNote),
                 demangled != nullptr ? demangled : (type != nullptr ? type->name() : "unknown"));
        std::free(demangled);
        // Rethrowing gives access to what(). Types not derived from std::exception add no text, so
        // throw 42 is noted as "int".
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            appendText(g_exceptionNote, sizeof(g_exceptionNote), ": ");
            appendText(g_exceptionNote, sizeof(g_exceptionNote), e.what());
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

CrashReporter::CrashReporter(const std::string& folder, Callback callback, void* context)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    copyText(s.folder, sizeof(s.folder), folder.c_str());
    copyText(s.id, sizeof(s.id), QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1().constData());
    // The folder "/tmp/dumps" gives "/tmp/dumps/<id>.dmp". Building the path now spares the
    // handler that work.
    copyText(s.file, sizeof(s.file), s.folder);
    appendText(s.file, sizeof(s.file), "/");
    appendText(s.file, sizeof(s.file), s.id);
    appendText(s.file, sizeof(s.file), ".dmp");
    s.callback = callback;
    s.context = context;

    // An alternate stack, so that a stack overflow can still be reported (on this thread).
    s.altStack = newAltStack();
    stack_t stack{};
    stack.ss_sp = s.altStack.get();
    stack.ss_size = kAltStackSize;
    ::sigaltstack(&stack, &s.previousStack);

    // Published before the handlers go in, so that a signal arriving during the loop already finds
    // its state.
    g_armed.store(state_.get());
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction action {};
        action.sa_sigaction = onFatalSignal;
        // SA_ONSTACK moves the handler to the alternate stack; without it a stack overflow would
        // leave the handler no room to run.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, &s.previous[i]);
    }
    s.previousTerminate = std::set_terminate(onTerminate);
}

// Handlers are put back only if this reporter is still the armed one, so a newer reporter keeps
// its own. Alternate stacks belong to a thread, so destroy the reporter on the thread that made
// it; the old stack returns before state_ frees the memory.
CrashReporter::~CrashReporter() {
    State& s = *state_;
    State* self = &s;
    if (g_armed.compare_exchange_strong(self, nullptr)) {
        for (std::size_t i = 0; i < kSignalCount; ++i) {
            ::sigaction(kSignals[i], &s.previous[i], nullptr);
        }
        std::set_terminate(s.previousTerminate);
    }
    ::sigaltstack(&s.previousStack, nullptr);
}

// Call it on the thread to be equipped. A thread that already has an alternate stack keeps it, so
// repeated calls are harmless.
void CrashReporter::prepareThread() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) {
        return;
    }
    t_altStack.memory = newAltStack();
    stack_t stack{};
    stack.ss_sp = t_altStack.memory.get();
    stack.ss_size = kAltStackSize;
    ::sigaltstack(&stack, nullptr);
}

// This and the next two return pointers into State, valid while the reporter lives.
const char* CrashReporter::folder() const {
    return state_->folder;
}

const char* CrashReporter::dumpId() const {
    return state_->id;
}

const char* CrashReporter::dumpFile() const {
    return state_->file;
}
