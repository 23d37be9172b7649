// A program that arms crash reports in "crashes" beside itself and then dies the way its
// argument names. Run by the crash-report tests.
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <QCoreApplication>

#include "app/core/crashreporter.h"
#include "app/core/qbreakpadhandler.h"
#include "app/core/threadwrapper.h"

extern "C" __attribute__((noinline)) void crasher_null_dereference() {
    volatile int* volatile target = nullptr;
    *target = 7;
}

extern "C" __attribute__((noinline)) void crasher_abort() {
    std::abort();
}

extern "C" __attribute__((noinline)) void crasher_uncaught_exception() {
    throw std::runtime_error("nobody catches this");
}

// Recurses until the thread's stack runs out; the frames are large so that it ends soon.
extern "C" __attribute__((noinline)) int crasher_recurse(volatile char* outer) {
    volatile char frame[4096];
    frame[0] = outer != nullptr ? outer[0] : 1;
    frame[1] = 0;
    // Always 1; read through volatile, so the compiler cannot turn the recursion into a loop.
    return frame[0] != 0 ? crasher_recurse(frame) + frame[1] : 0;
}

class OverflowingWorker : public ThreadWrapper {
public:
    OverflowingWorker() : ThreadWrapper(nullptr, 1) {}
    ~OverflowingWorker() override { stopLoop(); }

protected:
    void process() override { crasher_recurse(nullptr); }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!initCrashFile("crashes", &app)) {
        return 1;
    }
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "null") == 0) {
        crasher_null_dereference();
    } else if (std::strcmp(mode, "abort") == 0) {
        crasher_abort();
    } else if (std::strcmp(mode, "exception") == 0) {
        crasher_uncaught_exception();
    } else if (std::strcmp(mode, "overflow-worker") == 0) {
        auto worker = ThreadWrapper::create<OverflowingWorker>();
        worker->resume();
        worker->wait();  // the crash ends the process first
    } else if (std::strcmp(mode, "overflow-thread") == 0) {
        std::thread child([] {
            CrashReporter::prepareThread();
            crasher_recurse(nullptr);
        });
        child.join();
    }
    return 2;
}
