#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include "widgets/murakbackloadwidget.h"

class CodeEditer;
class QHBoxLayout;

// The program editor page of one module file of the open project. Kind 2 is the read-only view
// of the user operation page: the module text with its run and motion pointer rows. The full
// editor's tool column, side panel and row editing come with the editor page itself.
class CodeEditerGroup : public MurakBackLoadWidget {
    Q_OBJECT
public:
    // Kind 0 registers as the program editor, kind 2 as the second (read-only) one; other kinds
    // are built without registration and without layout.
    CodeEditerGroup(QWidget* parent, int kind);
    ~CodeEditerGroup() override;

    // Opens a module through the project-file model: a missing file or a failed read is reported
    // to the operator, and the editor keeps its text.
    void setFilePath(const QString& project, const QString& thread, const QString& module);
    // Shows the run pointer the program model holds for the open thread, then the motion pointer.
    void updateRunPointer();
    // Reads both pointers from the controller every 100 ms while on; off, takes them once more
    // from the controller and then from the program model.
    void changeTimerSignals(bool on);
    // On exactly while a program runs or the open thread runs.
    void refreshPointerTimer();
    bool isPointerRealTime() const { return m_pointerRealTime; }

    int kind() const { return kind_; }
    QString projectName() const { return projectName_; }
    QString threadName() const { return threadName_; }
    QString moduleName() const { return moduleName_; }
    QString modulePath() const { return modulePath_; }
    bool isMotionThread() const { return motionThread_; }
    CodeEditer* editor() const { return editor_; }
    // The pointer column's rows; 0 is no pointer.
    int runRow() const { return runRow_; }
    int motionRow() const { return motionRow_; }

signals:
    int saveModuleFile(QString path, QString text);
    int laodModuleFile(QString path, QString& text);
    QStringList getPathNumber(QString path);
    QStringList getFileNumber(QString path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A row the editor does not have is no pointer.
    int pointerRow(int row) const;
    // The motion pointer from the program model's cached motion row.
    void motionPointerFromModel();
    // The controller's run row of the open thread, translated into a row of the open module.
    void readRunPointer();
    // The controller's motion row, stored in the program model, as a row of the open module.
    void updateMotionPointer();
    // The motion row of controller row r of the run thread; 0 outside the open module.
    int motionRowOf(int controllerRow) const;
    // Run state, operating mode or a thread's run state changed: the refresh follows.
    void runStateChanged();

    int kind_;
    QString projectName_;
    QString threadName_;
    QString moduleName_;
    QString modulePath_;
    bool motionThread_ = false;
    bool threadRunning_ = false;
    QHBoxLayout* mainLayout_ = nullptr;
    QWidget* editorArea_ = nullptr;
    CodeEditer* editor_ = nullptr;
    int runRow_ = 0;
    int motionRow_ = 0;
    bool m_programRunState = false;
    bool m_pointerRealTime = false;
    QMetaObject::Connection motionConnection_;
    QMetaObject::Connection moveThreadConnection_;
    QMetaObject::Connection threadStateConnection_;
    QMetaObject::Connection motionTickConnection_;
    QMetaObject::Connection runTickConnection_;
};
