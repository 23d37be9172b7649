#pragma once

// Whether the main window is shown and idle. It gates the pendant keys, input events and the
// shared tick. The application class exposes it as MyApplication::loadMainWidget; it lives here
// so that the core services can read it without the application. GUI thread only.
class MainWidgetState {
public:
    static inline bool loadMainWidget = false;
};
