#pragma once

#include <QIcon>
#include <QString>

// The icon of a picture, read once per path when the path is an embedded one (":/..."): each
// picture read anew for every control that shows it costs the start-up most of its page building.
// Other paths are read every time, as a file on disk may change.
QIcon embeddedIcon(const QString& path);
