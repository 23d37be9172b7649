// A program that arms crash reports in "crashes" beside itself and then dies the way its
// argument names. Run by the crash-report tests.
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <QCoreApplication>

#include "app/core/qbreakpadhandler.h"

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
    }
    return 2;
}
