#include "widgets/embeddedicon.h"

#include <QHash>

QIcon embeddedIcon(const QString& path) {
    if (!path.startsWith(QLatin1Char(':'))) {
        return QIcon(path);
    }
    // Never freed, like the embedded files themselves.
    static auto* icons = new QHash<QString, QIcon>;
    auto found = icons->constFind(path);
    if (found == icons->constEnd()) {
        found = icons->insert(path, QIcon(path));
    }
    return *found;
}
