#pragma once

#include <QMetaType>

// State of the controller link as the Controller's watch sees it.
enum TCPState : int {
    TCPState_NotConnect = 0,  // no link, or reading the state failed
    TCPState_Stop = 1,        // linked, the controller is not running
    TCPState_Run = 2,         // linked and the controller runs
    // Linked and answering (or linked for less than the link's response timeout), its run state
    // not read yet: a slow controller is connecting, not gone.
    TCPState_Connecting = 3,
};

Q_DECLARE_METATYPE(TCPState)
