#pragma once

#include <QString>

// The three names of the page shown in the main window: first-level entry, second-level entry
// and the second-level page's own title.
struct RobMeunInfo {
    QString firstName;
    QString secondName;
    QString thirdName;
};
