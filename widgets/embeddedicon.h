#pragma once

#include <QIcon>
#include <QString>

// The icon of a picture, made once per path when the path is an embedded one (":/..."): each
// picture read anew for every control that shows it costs the start-up most of its page building.
// An embedded SVG picture is read only when the icon is first drawn or measured (most controls
// are built long before they show). Other paths are read every time, as a file on disk may change.
QIcon embeddedIcon(const QString& path);
