#pragma once

// What the program answers before it opens a window: its options on --help, and a one-line
// message when no display can be opened (instead of the toolkit's abort).
class CommandLine {
public:
    // True when the program is to end at once with exitCode; the text has been printed then.
    static bool endsBeforeWindow(int argc, char** argv, int& exitCode);

    // The option list printed for --help.
    static const char* usage();
    // An empty text when a window can be shown with this environment and these arguments;
    // otherwise why not, in one line.
    static const char* missingDisplay(int argc, char** argv);
};
