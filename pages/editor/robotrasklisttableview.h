#pragma once

#include <QString>
#include <QStringList>

#include "app/core/observerstring.h"
#include "widgets/basetableview.h"

class InputDialog;
class RobotRaskListTableModel;

// The table of the project manager page: one row per project folder (change time, name, size).
// It carries the page's project actions (new, copy, paste, delete, load, download, sort) and
// renames a project when its name cell is edited; the disk work is the project store's, the
// refusals go to the message box.
class RobotRaskListTableView : public BaseTableView {
    Q_OBJECT
public:
    enum Column { TimeColumn = 0, NameColumn = 1, SizeColumn = 2 };

    explicit RobotRaskListTableView(QWidget* parent = nullptr);
    // The column titles of the page, translated: change time, project name, size.
    static QStringList columnLabels();
    ~RobotRaskListTableView() override;

    // Only the name column stays editable.
    void insertRowTexts(int row, const QStringList& texts) override;

    // Asks for a name and creates the project; its row goes to `row`, appended when negative.
    // The text is not read. Always 50001.
    int newRobotRaskListTableView(const QString& text, int row);
    void copyRobotRaskListTableView();
    void pasteRobotRaskListTableView();
    // Row -1: the selected row. 50001 when it asks, 50002 when it refuses.
    int delRobotRaskListTableView(int row);
    void loadRobotRaskListTableView();
    void downRobotRaskListTableView();
    void sortRobotRaskListTableView();
    // "project" and the row count, counted on while a row has that name.
    QString newProjectName() const;
    // Renames a project's folder for an edit of its name cell; a refusal is shown with its reason
    // and false returned.
    bool renameProject(const QString& oldName, const QString& newName);
    // The current project's name cell snaps back, and the operator is told why; a name that is
    // refused shows the reason of its code.
    void refuseCurrentRename(const QString& name);
    void refuseRename(const QString& newName, int code);

    RobotRaskListTableModel* projectModel() const { return projectModel_; }
    InputDialog* inputDialog() const { return inputDialog_; }
    const ObserverString& copyProName() const { return copyProName_; }
    const ObserverString& curProName() const { return curProName_; }

private:
    void showFailure(int kind, const QString& title, const QString& name, int code);

    RobotRaskListTableModel* projectModel_;
    InputDialog* inputDialog_ = nullptr;
    ObserverString copyProName_;
    ObserverString curProName_;
};
