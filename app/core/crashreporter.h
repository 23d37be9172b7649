#pragma once

#include <memory>
#include <string>

// The crash client behind QBreakpadHandler: on a fatal signal or an uncaught exception it writes
// <folder>/<id>.dmp, a readable text report (signal, fault address, thread, backtrace, memory
// map), calls the callback with folder, id and success, then lets the default action end the
// process. Everything after arming runs with async-signal-safe calls only; the id is made when
// the reporter is armed. One reporter is armed at a time; a new one replaces the old.
class CrashReporter {
public:
    using Callback = bool (*)(const char* dumpFolder, const char* dumpId, void* context, bool succeeded);

    CrashReporter(const std::string& folder, Callback callback, void* context);
    ~CrashReporter();

    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Gives the calling thread an alternate signal stack of its own, so that a stack overflow
    // there can still be reported; the stack goes with the thread. Threads do not inherit it:
    // every thread the program starts calls this first. Does nothing when one is in place.
    static void prepareThread();

    const char* folder() const;
    const char* dumpId() const;
    // The report file this reporter writes: <folder>/<id>.dmp.
    const char* dumpFile() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};
