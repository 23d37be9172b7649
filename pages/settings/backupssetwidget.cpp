/*
 * Lets the operator rename the current project and run its import and export, and reports how each
 * went. The edit and buttons are created in initLayout, while the tab that arranges them is filled
 * later through a build callback. RobotRaskModel holds the project's name; its change signal, a
 * finished import, a reset and each show copy that name back into the edit. Mode and
 * program-thread signals are connected only while the page is shown, and they re-evaluate
 * isOperable's conditions through updateEnabled.
 */
#include "pages/settings/backupssetwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/editor/robotrasklistwidget.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kAutomaticMode = 2;
constexpr int kMargin = 20;
constexpr int kGap = 20;

QPushButton* projectButton(QWidget* parent, const char* icon, const QString& text) {
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), text, parent);
    button->setObjectName(QStringLiteral("rebooting"));
    // Inside a dialog, an auto-default button could be triggered by the Enter key, for example
    // while the name is being typed.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

BackupsSetWidget::BackupsSetWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSetWidget(firstID, secondID, qtr(QT_TRANSLATE_NOOP("QObject", "backups")), parent) {
    // A project renamed or imported elsewhere, even while this page is hidden. Shown and stored,
    // so that a refused entry falls back to the name the project has now; before the build the
    // edit takes the name then.
    connect(RobotRaskModel::getInstance(), &RobotRaskModel::changeProjetcName, this, [this] {
        // Tests the member instead of calling nameEdit(), which would build the whole page just
        // because a project was renamed.
        if (nameEdit_ != nullptr) {
            nameEdit_->setDynamicValue(RobotRaskModel::getInstance()->getCurProjectName());
        }
    });
}

GeneralLineEdit* BackupsSetWidget::nameEdit() {
    buildContents();
    return nameEdit_;
}

QPushButton* BackupsSetWidget::importButton() {
    buildContents();
    return importButton_;
}

QPushButton* BackupsSetWidget::exportButton() {
    buildContents();
    return exportButton_;
}

bool BackupsSetWidget::isOperable() {
    const RbParaModel* model = RbParaModel::getInstance();
    // All three conditions must hold: the base page's own rule, no running program thread, and a
    // mode other than automatic. A change of either model value reaches the controls through the
    // connections made in showEvent.
    return BaseSetWidget::isOperable() && !model->robotMoveThread() && model->robotMode() != kAutomaticMode;
}

void BackupsSetWidget::initLayout() {
    // The edit and both buttons are made here and not in buildProjectPage, so the accessors can
    // return them before the tab has been filled.
    nameEdit_ = new GeneralLineEdit(this, false);
    importButton_ = projectButton(this, ":/image/svg/common/Import.svg",
                                  qtr(QT_TRANSLATE_NOOP("QObject", "projectLead")));
    exportButton_ = projectButton(this, ":/image/svg/common/Export.svg",
                                  qtr(QT_TRANSLATE_NOOP("QObject", "projectDerive")));
    // Both report their failures themselves; a backup that worked is said here.
    connect(importButton_, &QPushButton::clicked, this, [this] {
        // False covers every import that did not finish, and then the edit is left as it is. After
        // a success the store already names the imported project, so both the message and the edit
        // read the name from there.
        if (RobotRaskListWidget::importFunc()) {
            showBackupResult(
                qtr(QT_TRANSLATE_NOOP("QObject", "projectLead")),
                qtr(QT_TRANSLATE_NOOP("QObject",
                                      "Project (%1) has been imported and is now the current project."))
                    .arg(RobotRaskModel::getInstance()->getCurProjectName()));
            nameEdit_->setDynamicValue(RobotRaskModel::getInstance()->getCurProjectName());
        }
    });
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        RobotRaskListWidget::exportFunc();
        // The export call's outcome is read back from the list widget, so this test has to come
        // directly after exportFunc. Any result other than Success stays silent here.
        if (RobotRaskListWidget::lastExportResult() == ResultCode::Success) {
            // The two-argument arg() fills both places in one pass, so a percent sequence inside
            // the project name cannot be mistaken for the second place.
            showBackupResult(qtr(QT_TRANSLATE_NOOP("QObject", "projectDerive")),
                             qtr(QT_TRANSLATE_NOOP("QObject", "Project (%1) has been exported to %2."))
                                 .arg(RobotRaskModel::getInstance()->getCurProjectName(),
                                      QDir::toNativeSeparators(RobotRaskListWidget::lastExportFolder())));
        }
    });
    nameEdit_->setText(RobotRaskModel::getInstance()->getCurProjectName());
    projectPage_ = new MurakBackLoadWidget(this, [this] { return buildProjectPage(); });
    // The tab's contents appear after the page itself is set up, so the enabled state is applied
    // again once they are loaded.
    connect(projectPage_, &MurakBackLoadWidget::loadWidgetComplete, this, &BaseSetWidget::setEditorsEnabled);
    addPage(QStringLiteral("Panel"), qtr(QT_TRANSLATE_NOOP("QObject", "project")), projectPage_);
    BaseSetWidget::initLayout();
    // The single tab keeps its row, so the page looks like the other settings pages.
    setTabRowVisible(true);
}

// Runs as the callback of projectPage_, so that pointer is already set and can parent the labels.
// It only arranges the edit and buttons that initLayout made, and returns the layout to the
// caller.
QLayout* BackupsSetWidget::buildProjectPage() {
    auto* layout = new QVBoxLayout;
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "item setting")), projectPage_));
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    inner->setSpacing(0);
    inner->addWidget(new QLabel(qtr(QT_TRANSLATE_NOOP("QObject", "projectName")), projectPage_));
    inner->addWidget(nameEdit_);
    inner->addSpacing(kGap);
    inner->addWidget(importButton_);
    inner->addSpacing(kGap);
    inner->addWidget(exportButton_);
    inner->addStretch();
    layout->addLayout(inner);
    // The first callback puts the project's current name back, the second carries out the rename.
    layout->addLayout(createDynamicButtons(
        projectPage_, [this] { resetProjectName(); }, [this] { applyProjectName(); }, PageAction()));
    return layout;
}

void BackupsSetWidget::applyProjectName() {
    ProgramDataModel* data = ProgramDataModel::getInstance();
    RobotRaskModel* store = RobotRaskModel::getInstance();
    // Watching stops before the rename, so that the project's own change of name on disk is not
    // noticed as a change from outside.
    data->deleteWatcherAllPath();
    // The accessor builds the page if needed, which is why nameEdit_ can be used directly further
    // down.
    const QString name = nameEdit()->getText();
    const bool ok = store->changeCurProject(name, true);
    if (ok) {
        // Stores the accepted name as the edit's value, so a later refused entry falls back to
        // this name and not to the one before it.
        nameEdit_->setDynamicValue(name);
    } else {
        // The project keeps its name and the entry stays for the operator to correct.
        LOG_WARN("[BackupsSetWidget::applyProjectName] the project {} was not renamed to {}",
                 store->getCurProjectName(), name);
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Warning, title(),
            qtr(QT_TRANSLATE_NOOP(
                "QObject",
                "The project was not renamed: the name must be a name of the robot language "
                "of at most 19 characters that no other project has.")),
            {}, QString(), qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
    }
    // Watched again whatever came of it.
    data->setWatcherPath(store->getCurProjectPath());
}

void BackupsSetWidget::showBackupResult(const QString& title, const QString& text) {
    TipWindow::getInstance()->addDialogItem(TipWindow::Information, title, text, {}, QString(),
                                            qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

void BackupsSetWidget::resetProjectName() {
    // Goes through the accessor, so a call before the page is built also works.
    nameEdit()->setDynamicValue(RobotRaskModel::getInstance()->getCurProjectName());
}

void BackupsSetWidget::showEvent(QShowEvent* event) {
    BaseSetWidget::showEvent(event);
    RbParaModel* model = RbParaModel::getInstance();
    // A second show without a hide in between finds a live connection and skips this; otherwise
    // each mode change would call updateEnabled twice.
    if (!modeConnection_) {
        modeConnection_ =
            connect(model, &RbParaModel::changeRobotMode, this, &BackupsSetWidget::updateEnabled);
    }
    if (!threadConnection_) {
        threadConnection_ =
            connect(model, &RbParaModel::changeRobotMoveThread, this, &BackupsSetWidget::updateEnabled);
    }
    // An edit left unconfirmed is dropped.
    resetProjectName();
}

void BackupsSetWidget::hideEvent(QHideEvent* event) {
    // Disconnecting an empty handle does nothing, so a hide without an earlier show is harmless.
    // Clearing the handles lets the next showEvent connect again.
    disconnect(modeConnection_);
    disconnect(threadConnection_);
    modeConnection_ = QMetaObject::Connection();
    threadConnection_ = QMetaObject::Connection();
    BaseSetWidget::hideEvent(event);
}
