/*
 * Decides, before a window is opened, whether the program can go on. endsBeforeWindow looks for a
 * help option first, so help works without a display, and then asks missingDisplay. That check
 * judges by the arguments and the environment alone and tries to open nothing; its empty text
 * means that no obstacle was found.
 */
#include "app/main/commandline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// An unset variable reads as an empty text, so callers can look at the first character without a
// null check.
const char* environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool startsWith(const char* text, const char* head) {
    // Compares only as many characters as head has, so "xcb:..." matches "xcb"; a text shorter
    // than head differs at its terminator.
    return std::strncmp(text, head, std::strlen(head)) == 0;
}

}  // namespace

const char* CommandLine::usage() {
    return "Usage: Tolvane [options]\n"
           "The teach-pendant program of the robot controller.\n"
           "\n"
           "Options:\n"
           "  --controller HOST:PORT  connect to this controller instead of the configured one\n"
           "  --startup-probe         once the main window is up, print one line and quit\n"
           "  --grab FILE             once the main window is up, save a picture of it to FILE and quit\n"
           "  --page CLASS            with --grab or --startup-probe: first open the page of that class\n"
           "                          (e.g. CodeMain, CodeeditorWidget) as its menu entry would\n"
           "  --module THREAD/MODULE  with --grab or --startup-probe: first open that module of the\n"
           "                          current project in the program editor\n"
           "  --login USER            with --grab or --startup-probe: first log in as USER with the\n"
           "                          password in the environment variable TOLVANE_PASSWORD\n"
           "  -platform NAME          the toolkit's window system (for example offscreen); also taken\n"
           "                          from QT_QPA_PLATFORM\n"
           "  -h, --help              print these options and quit\n";
}

const char* CommandLine::missingDisplay(int argc, char** argv) {
    const char* platform = environmentText("QT_QPA_PLATFORM");
    // The bound makes sure a value follows the option. An argument overrides the environment and
    // the last one wins: with QT_QPA_PLATFORM=xcb, "-platform offscreen" leaves offscreen, which
    // needs neither display variable.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            platform = argv[i + 1];
        }
    }
    // The platform may carry options after a colon ("xcb:...").
    const bool x11 = platform[0] == '\0' || startsWith(platform, "xcb");
    // The prefix also takes in longer names such as wayland-egl.
    const bool wayland = startsWith(platform, "wayland");
    // An empty platform name counts as X11, so with nothing chosen at all it is DISPLAY that must
    // be set.
    if (x11 && environmentText("DISPLAY")[0] == '\0') {
        return "Tolvane: no display (DISPLAY is empty); start it on a display, or with "
               "QT_QPA_PLATFORM=offscreen to run without a window";
    }
    if (wayland && environmentText("WAYLAND_DISPLAY")[0] == '\0') {
        return "Tolvane: no display (WAYLAND_DISPLAY is empty); start it on a display, or with "
               "QT_QPA_PLATFORM=offscreen to run without a window";
    }
    return "";
}

// exitCode is written only when true is returned: 0 after the help text, 1 when no display is
// found. On false the caller's value stays untouched.
bool CommandLine::endsBeforeWindow(int argc, char** argv, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
            std::strcmp(argv[i], "-help") == 0) {
            std::fputs(usage(), stdout);
            std::fflush(stdout);
            exitCode = 0;
            return true;
        }
        // The value of an option is no option of its own.
        if (std::strcmp(argv[i], "--controller") == 0 || std::strcmp(argv[i], "--grab") == 0 ||
            std::strcmp(argv[i], "--page") == 0 || std::strcmp(argv[i], "--module") == 0 ||
            std::strcmp(argv[i], "--login") == 0 || std::strcmp(argv[i], "-platform") == 0) {
            // In "--grab -h" the -h is therefore taken as the file name and prints no help. When
            // the option is the last argument, i moves past the end and the loop stops.
            ++i;
        }
    }
    const char* why = missingDisplay(argc, argv);
    if (why[0] != '\0') {
        std::fprintf(stderr, "%s\n", why);
        exitCode = 1;
        return true;
    }
    return false;
}
