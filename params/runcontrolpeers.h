#pragma once

#include <QString>
#include <QVector>
#include <functional>

class CodeEditerGroup;

// What the run control of RbParaModel asks of the program model, the pop-up message box and the
// program editor. The program-model calls go to ProgramDataModel; the model reaches no widget, so
// the views' part does nothing here and the Controller installs a subclass that shows them.
class RunControlPeers {
public:
    virtual ~RunControlPeers() = default;

    virtual bool codeSynch();
    virtual int varIsSynced();
    virtual bool compileCode(int& flags);
    virtual int downProject(int reasons, bool& showProgress);
    virtual int getRunThreadIndex();
    virtual void setMotionRow(int& row);
    virtual void updateRunPointers(const QVector<int>& rows, bool& publish);
    virtual void setRunPointerToMain();
    // A stop was asked for: a start still waiting for its compile is not made.
    virtual void cancelScheduledStart();

    // The number of pending messages of the pop-up message box; 0 while none is shown.
    virtual int dialogCount();
    virtual int addDialogItem(int type, const QString& title, const QString& text,
                              std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                              const QString& cancelText, const QString& affirmText);
    // What moves the editor group's pointer to its module's run-pointer row; it must do nothing
    // once the group is gone. Empty here.
    virtual std::function<void()> editorRunPointerUpdate(CodeEditerGroup* editor);
};
