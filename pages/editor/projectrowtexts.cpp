/*
 * Builds the texts the project table shows for a folder and the message for a refused project
 * operation, asking the store for a folder's time and size.
 */
#include "pages/editor/projectrowtexts.h"

#include <QCoreApplication>
#include <QDir>

#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"

QStringList projectRowTexts(const QString& name) {
    // The name comes from the table; only a name of the root's own folders is read.
    if (!ProgramDataModel::isIdentifier(name)) {
        return {QString(), name, QString()};
    }
    const RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString path = store->getRootPath() + QDir::separator() + name;
    const std::uint64_t size = store->getPathSize(path);
    // The part after the point is a count of bytes, not a decimal fraction: 2600 bytes give 2 and
    // 552, shown as "2.552Kb", and 1025 bytes give "1.1Kb".
    return {store->getModifiedTime(path, QStringLiteral("yyyy-MM-dd hh:mm:ss")), name,
            QStringLiteral("%1.%2Kb").arg(size / 1024).arg(size % 1024)};
}

QString projectFailureText(int code, const QString& name) {
    const char* text = nullptr;
    switch (code) {
        case ResultCode::CountLimitReached:
            text = QT_TRANSLATE_NOOP("QObject", "Project (%1) failed, The project quantity is full!");
            break;
        case ResultCode::NameNotIdentifier:
            text =
                QT_TRANSLATE_NOOP("QObject",
                                  "Project (%1) failed: a project name starts with a letter or _ and holds "
                                  "only letters, digits and _, at most 19 characters!");
            break;
        case ResultCode::FileOpenForWriteFailed:
            text = QT_TRANSLATE_NOOP(
                "QObject",
                "Project (%1) failed, its copy could not be written whole (the disk may be full); nothing "
                "was changed!");
            break;
        default:
            text = QT_TRANSLATE_NOOP(
                "QObject",
                "Project (%1) failed, project already exists, or project name is not standardized!");
            break;
    }
    // The macro above only marks the literals for translation; the lookup happens here. The name
    // goes in afterwards, since a text that already held it would match no translation entry.
    return QCoreApplication::translate("QObject", text).arg(name);
}
