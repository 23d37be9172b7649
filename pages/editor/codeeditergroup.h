#pragma once

#include <QString>
#include <QStringList>

#include "widgets/murakbackloadwidget.h"

// The program editor page of one module of the open project. This form keeps the open module's
// names and its pointer column's run row; the editor text, tool buttons and side panel come with
// the editor page itself.
class CodeEditerGroup : public MurakBackLoadWidget {
    Q_OBJECT
public:
    // Kind 0 registers as the program editor, kind 2 as the second (read-only) one.
    CodeEditerGroup(QWidget* parent, int kind);
    ~CodeEditerGroup() override;

    // Opens a module; here only the names are taken.
    void setFilePath(const QString& project, const QString& thread, const QString& module);
    // Shows the run pointer the program model holds for the open thread.
    void updateRunPointer();

    int kind() const { return kind_; }
    QString threadName() const { return threadName_; }
    QString moduleName() const { return moduleName_; }
    // The pointer column's run row; 0 is no pointer.
    int runRow() const { return runRow_; }

signals:
    int saveModuleFile(QString path, QString text);
    int laodModuleFile(QString path, QString& text);
    QStringList getPathNumber(QString path);
    QStringList getFileNumber(QString path);

private:
    int kind_;
    QString projectName_;
    QString threadName_;
    QString moduleName_;
    int runRow_ = 0;
};
