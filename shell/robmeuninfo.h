#pragma once

#include <QString>

// The three menu levels of the page shown in the main window's middle area.
struct RobMeunInfo {
    QString first;
    QString second;
    QString third;
};
