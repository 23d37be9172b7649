#pragma once

#include <string>

#include <QObject>
#include <QString>

#include "app/core/singleton.h"

class QCoreApplication;

// The full path of the user and event database beside the program. The first start copies the
// seed database out of the embedded resources; an existing file is never replaced.
class SQLPath : public QObject, public Singleton<SQLPath> {
    Q_OBJECT
public:
    explicit SQLPath(QObject* parent = nullptr);

    bool initSQLPath(const QCoreApplication* application, const QString& fileName,
                     const QString& resourcePath);
    // The same in a given folder instead of the program's.
    bool initSQLPathIn(const QString& folder, const QString& fileName, const QString& resourcePath);

    std::string getSQLPath() const { return path_; }

private:
    std::string path_;
};
