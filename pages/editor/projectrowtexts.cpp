#include "pages/editor/projectrowtexts.h"

#include <QDir>

#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

QStringList projectRowTexts(const QString& name) {
    // The name comes from the table; only a name of the root's own folders is read.
    if (!ProgramDataModel::isIdentifier(name)) {
        return {QString(), name, QString()};
    }
    const RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString path = store->getRootPath() + QDir::separator() + name;
    const std::uint64_t size = store->getPathSize(path);
    return {store->getModifiedTime(path, QStringLiteral("yyyy-MM-dd hh:mm:ss")), name,
            QStringLiteral("%1.%2Kb").arg(size / 1024).arg(size % 1024)};
}
