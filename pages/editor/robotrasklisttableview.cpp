/*
 * Keeps the project table and the project folders in step: a row is added, renamed or removed
 * after the store has reported success, and a refusal becomes a message that leaves the rows as
 * they are. Renames come in from RobotRaskListTableModel::setData, which calls renameProject
 * before it changes the cell. Two remembered names link the methods: curProName_ follows the
 * selection, and copyProName_ carries the source from a copy to a later paste. A dialog can still
 * be open when the view goes or the selection moves, so the code behind it checks that the view
 * exists and goes by project name.
 */
#include "pages/editor/robotrasklisttableview.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include "app/core/log.h"
#include "pages/editor/editormodels.h"
#include "pages/editor/projectrowtexts.h"
#include "pages/editor/robotrasklisttablemodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/tipwindow.h"

namespace {

using editormodels::store;

// The two words are joined without a space: an untranslated "Rename" gives "RenameProject".
QString projectTitle(const QString& action) {
    return action + QCoreApplication::translate("QObject", "Project");
}

}  // namespace

RobotRaskListTableView::RobotRaskListTableView(QWidget* parent)
    : BaseTableView(new RobotRaskListTableModel(parent), parent),
      projectModel_(static_cast<RobotRaskListTableModel*>(standardModel())),
      copyProName_(QStringLiteral("RobotRaskListTableView::curUserName_"), QString(), this),
      curProName_(QStringLiteral("RobotRaskListTableView::curProName_"), QString(), this) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model needs the view to find the old name of an edited cell and to carry out the rename;
    // without an owner, setData skips the name checks.
    projectModel_->setOwner(this);
    connect(this, &BaseTableView::selectionChanged, this,
            [this](int, int) { curProName_.set(itemText(currentRow(), NameColumn)); });
}

RobotRaskListTableView::~RobotRaskListTableView() {
    // With the owner cleared, a later edit in the model no longer calls into this view.
    projectModel_->setOwner(nullptr);
}

QStringList RobotRaskListTableView::columnLabels() {
    return {
        QCoreApplication::translate("QObject", "Change") + QCoreApplication::translate("QObject", "Time"),
        QCoreApplication::translate("QObject", "Project") + QCoreApplication::translate("QObject", "Name"),
        QCoreApplication::translate("QObject", "Size")};
}

bool RobotRaskListTableView::renameProject(const QString& oldName, const QString& newName) {
    // Only an edit renames: rows the table rewrites itself (a sort, a refresh) never do.
    const int ret = store()->renameProjectFolder(oldName, newName);
    LOG_DEBUG("[RobotRaskListTableView::renameProject] {} to {}; ret = {}", oldName, newName, ret);
    if (ret != ResultCode::Success) {
        const QString title = projectTitle(QCoreApplication::translate("QObject", "Rename"));
        // These two codes are about the new name alone, so the shared failure text fits; other
        // failures get a message with both the old and the new name.
        if (ret == ResultCode::TargetExists || ret == ResultCode::NameNotIdentifier) {
            refuseRename(newName, ret);
        } else {
            TipWindow::getInstance()->addDialogItem(
                TipWindow::Error, title,
                QCoreApplication::translate("QObject", "Project (%1) could not be renamed to %2!")
                    .arg(oldName, newName),
                {}, QString(), QCoreApplication::translate("QObject", "affirm"));
        }
        return false;
    }
    if (curProName_.value() == oldName) {
        curProName_.set(newName);
    }
    // The project copied is the folder, whatever its name: a paste copies it under the new one.
    if (copyProName_.value() == oldName) {
        copyProName_.set(newName);
    }
    return true;
}

void RobotRaskListTableView::refuseRename(const QString& newName, int code) {
    showFailure(TipWindow::Error, projectTitle(QCoreApplication::translate("QObject", "Rename")), newName,
                code);
}

void RobotRaskListTableView::refuseCurrentRename(const QString& name) {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Error, projectTitle(QCoreApplication::translate("QObject", "Rename")),
        QCoreApplication::translate("QObject", "Project (%1) is currently in use and cannot be renamed!")
            .arg(name),
        {}, QString(), QCoreApplication::translate("QObject", "affirm"));
}

void RobotRaskListTableView::insertRowTexts(int row, const QStringList& texts) {
    BaseTableView::insertRowTexts(row, texts);
    setColumnEditable(TimeColumn, false);
    setColumnEditable(SizeColumn, false);
}

QString RobotRaskListTableView::newProjectName() const {
    const QStringList names = columnTexts(NameColumn);
    // The search starts at the row count and goes upwards, so gaps below it are not filled: with
    // the three rows project1, project3 and test, n starts at 3, project3 is taken, and the result
    // is project4. Just the table is searched; the store still decides whether the name is free.
    int n = rowCount();
    QString name = QStringLiteral("project") + QString::number(n);
    while (names.contains(name)) {
        name = QStringLiteral("project") + QString::number(++n);
    }
    return name;
}

void RobotRaskListTableView::showFailure(int kind, const QString& title, const QString& name, int code) {
    TipWindow::getInstance()->addDialogItem(kind, title, projectFailureText(code, name), {}, QString(),
                                            QCoreApplication::translate("QObject", "affirm"));
}

// The result is Success on every path, a cancel and a refusal by the store included, so a caller
// cannot tell from it whether a project was created.
int RobotRaskListTableView::newRobotRaskListTableView(const QString&, int row) {
    if (inputDialog_ != nullptr) {
        // The dialog of an earlier call still asks: it comes to the front.
        inputDialog_->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        inputDialog_->show();
        return ResultCode::Success;
    }
    QPointer<RobotRaskListTableView> self(this);
    // getText returns after the operator has answered, and the view can be destroyed in that time.
    // The guarded pointers turn null then, and self is tested before a member is touched.
    QPointer<InputDialog> dialog = new InputDialog(nullptr, true);
    inputDialog_ = dialog;
    connect(dialog, &BaseDialog::baseDialogDel, this, [this](BaseDialog* gone) {
        // A dialog answered earlier may be deleted after a new one has opened; the comparison
        // keeps its end from clearing the pointer to the new one.
        if (gone == inputDialog_) {
            inputDialog_ = nullptr;
        }
    });
    bool affirmed = false;
    const QString name =
        dialog->getText(QCoreApplication::translate("QObject", "Please enter the name of the new project:"),
                        &affirmed, newProjectName(), QCoreApplication::translate("QObject", "cancel"),
                        QCoreApplication::translate("QObject", "affirm"));
    // Answered: the dialog only waits for its deletion now and is never shown again.
    if (!self.isNull() && inputDialog_ == dialog) {
        inputDialog_ = nullptr;
    }
    if (self.isNull() || !affirmed) {
        return ResultCode::Success;
    }
    // The store takes only an identifier of a free folder: "../x" or "a/b" create nothing.
    const int ret = store()->createProject(name);
    LOG_DEBUG("[RobotRaskListTableView::newRobotRaskListTableView] name = {}, ret = {}", name, ret);
    if (ret == ResultCode::Success) {
        insertRowTexts(row < 0 ? rowCount() : row, projectRowTexts(name));
    } else {
        showFailure(TipWindow::Error, projectTitle(QCoreApplication::translate("QObject", "New")), name, ret);
    }
    return ResultCode::Success;
}

void RobotRaskListTableView::copyRobotRaskListTableView() {
    // Just the name is kept, and no folder is copied until the paste. An empty name makes the
    // paste do nothing.
    copyProName_.set(itemText(currentRow(), NameColumn));
    LOG_DEBUG("[RobotRaskListTableView::copyRobotRaskListTableView] copyProName_ = {}", copyProName_.value());
}

void RobotRaskListTableView::pasteRobotRaskListTableView() {
    LOG_DEBUG("[RobotRaskListTableView::pasteRobotRaskListTableView] copyProName_ = {}",
              copyProName_.value());
    if (copyProName_.value().isEmpty()) {
        return;
    }
    // The operator is not asked for a name: the copy takes the next free one of the table, and a
    // row appears once the store has copied the folder.
    const QString name = newProjectName();
    const QString root = store()->getRootPath() + QDir::separator();
    const int ret = store()->copyDirectoryProJect(root, name, root + copyProName_.value());
    if (ret == ResultCode::Success) {
        setRowTexts(rowCount(), projectRowTexts(name));
    } else {
        showFailure(TipWindow::Warning, projectTitle(QCoreApplication::translate("QObject", "Paste")), name,
                    ret);
    }
}

// Success means that the question was put, not that the project is gone, since the deletion runs
// in the callback after an affirm. Failed means that the row has no name or shows the current
// project. A negative row stands for the selected one.
int RobotRaskListTableView::delRobotRaskListTableView(int row) {
    const int fixed = row < 0 ? currentRow() : row;
    const QString name = itemText(fixed, NameColumn);
    // No row, no name: nothing to ask about, and an empty name never reaches the store.
    if (name.isEmpty()) {
        LOG_DEBUG("[RobotRaskListTableView::delRobotRaskListTableView] no project selected; row = {}", row);
        return ResultCode::Failed;
    }
    const QString title = projectTitle(QCoreApplication::translate("QObject", "Del"));
    if (name == store()->getCurProjectName()) {
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Error, title,
            QCoreApplication::translate("QObject", "Project (%1) is currently in use and cannot be deleted!")
                .arg(name),
            {}, QString(), QCoreApplication::translate("QObject", "affirm"));
        return ResultCode::Failed;
    }
    QPointer<RobotRaskListTableView> self(this);
    // The question names one project: an affirm deletes that one, whatever row is selected by
    // then, and removes the row that shows it.
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, title,
        QCoreApplication::translate("QObject", "Are you sure to delete project (%1)?").arg(name),
        [self, name] {
            if (self.isNull()) {
                return;
            }
            // The store refuses the current project (it may have become current meanwhile).
            if (!store()->delProject(QString(), name)) {
                TipWindow::getInstance()->addDialogItem(
                    TipWindow::Error, projectTitle(QCoreApplication::translate("QObject", "Del")),
                    QCoreApplication::translate("QObject", "Project (%1) could not be deleted!").arg(name),
                    {}, QString(), QCoreApplication::translate("QObject", "affirm"));
                return;
            }
            // A deleted folder cannot be the source of a paste; with the name emptied, the next
            // paste returns at once.
            if (name == self->copyProName_.value()) {
                self->copyProName_.set(QString());
            }
            // The row is looked up again, since a sort or another deletion may have moved it while
            // the question stood open; -1 means that no row shows the project any more.
            const int shown = self->columnTexts(NameColumn).indexOf(name);
            if (shown >= 0) {
                self->removeRow(shown);
            }
        },
        QCoreApplication::translate("QObject", "cancel"), QCoreApplication::translate("QObject", "affirm"));
    return ResultCode::Success;
}

void RobotRaskListTableView::loadRobotRaskListTableView() {
    const int row = currentRow();
    const QString name = itemText(row, NameColumn);
    // askLoadProject takes no name, so the selected project has to become the current one first.
    // With nothing selected the current project is left unchanged, and the request still goes out.
    if (!name.isEmpty()) {
        store()->setCurProject(name);
    }
    ProgramDataModel::getInstance()->askLoadProject();
    if (row >= 0) {
        updateRowTexts(row, projectRowTexts(name));
    }
    LOG_DEBUG("[RobotRaskListTableView::loadRobotRaskListTableView] curProName = {}", name);
}

void RobotRaskListTableView::downRobotRaskListTableView() {
    const QString name = itemText(currentRow(), NameColumn);
    // As in loading, the selection has to become the current project first, since downCurProject
    // takes no name.
    if (!name.isEmpty()) {
        store()->setCurProject(name);
    }
    // The whole project counts as changed and not held by the controller: everything goes.
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->setCodeChange(true);
    model->setCodeSynch(false);
    model->downCurProject();
    LOG_DEBUG("[RobotRaskListTableView::downRobotRaskListTableView] curProName = {}", name);
}

void RobotRaskListTableView::sortRobotRaskListTableView() {
    QList<QStringList> rows;
    // The texts are copied out whole before the first row is written back, since the sorted rows
    // overwrite the table in place. Rows b, a, c become a, b, c, and a selection on row 0 then
    // stands on a instead of b.
    for (int row = 0; row < rowCount(); ++row) {
        rows << rowTexts(row);
    }
    ProgramDataModel::sortRowsByColumn(rows, NameColumn, true);
    for (int row = 0; row < rows.size(); ++row) {
        setRowTexts(row, rows.at(row));
    }
    // The selected row shows another project now: a later rename starts from that one.
    curProName_.set(itemText(currentRow(), NameColumn));
}
