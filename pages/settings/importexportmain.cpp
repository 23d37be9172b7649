/*
 * Lists what is on the USB disk and runs an import or export that the owner supplies. Showing the
 * page calls importExportUpdate and then connects the robot and timer signals; hiding it drops
 * them. A timer tick goes to realTimeCheckDir, which decides from the entry count whether to call
 * importExportUpdate, and that method sets the controls and refills the list through loadFunc_.
 * runAction hands the chosen entry and the typed name to actionFunc_ and shows the result. Labels
 * are reached by index, so the order in which the build methods create them matters.
 */
#include "pages/settings/importexportmain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "app/main/syssettingmodel.h"
#include "params/rbparamodel.h"
#include "program/project/robotraskmodel.h"
#include "shell/mainwindow.h"
#include "widgets/basebuttoscrollareawidget.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/progressbar.h"
#include "widgets/tipwindow.h"

namespace {

QString udisk() {
    return SyssettingModel::getInstance()->udiskPath();
}

// Both conditions must hold: no robot move thread and a mode other than 2. importExportUpdate
// locks the controls otherwise.
bool robotIdle() {
    RbParaModel* robot = RbParaModel::getInstance();
    return !robot->robotMoveThread() && robot->robotMode() != 2;
}

}  // namespace

ImportExportMain::ImportExportMain(QWidget* parent)
    : QWidget(parent),
      mainLayout_(new QHBoxLayout(this)),
      entryList_(new BaseButtoScrollAreaWidget(QStringLiteral("languageGray"), 10, 5, this)),
      progressBar_(new ProgressBar(240, 40, this)) {
    progressBar_->hide();
    // The list column has to come first: it creates labels 0 to 2, and the edit column goes on
    // with 3 to 6. Swapping the calls would make label(2), label(5) and label(6) reach other
    // texts. updateQss follows both, as it needs all seven labels and nameField_.
    mainLayout_->addWidget(buildListColumn());
    mainLayout_->addWidget(buildEditColumn());
    updateQss();
    entryList_->containerWidget()->getLayout()->setSpacing(5);
    connect(entryList_->containerWidget(), &ButtonGroup::buttonGroup, this,
            &ImportExportMain::showEntryPosition);
}

// Appends the label to widgets_, so its index is the number of labels registered before it.
QLabel* ImportExportMain::newLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    widgets_.push_back(label);
    return label;
}

QWidget* ImportExportMain::buildListColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("backgroundFFF"));
    column->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    QLabel* title = createTitleLabel(QString(), column);
    widgets_.push_back(title);
    layout->addWidget(title);
    layout->addSpacing(10);
    auto* countRow = new QWidget(column);
    countRow->setObjectName(QStringLiteral("BorderGray"));
    countRow->setAttribute(Qt::WA_StyledBackground);
    auto* rowLayout = new QHBoxLayout(countRow);
    rowLayout->addWidget(newLabel(QString(), countRow));
    rowLayout->addStretch();
    // This one becomes label(2), the position text that showEntryPosition fills and
    // importExportUpdate clears.
    rowLayout->addWidget(newLabel(QString(), countRow));
    layout->addWidget(countRow);
    entryList_->setObjectName(QStringLiteral("BorderGray"));
    entryList_->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(entryList_);
    return column;
}

QWidget* ImportExportMain::buildEditColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("backgroundFFF"));
    column->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(column);
    QLabel* title = createTitleLabel(QString(), column);
    widgets_.push_back(title);
    layout->addWidget(title);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(30, 20, 30, 20);
    inner->addWidget(newLabel(QString(), column));
    nameField_ = new GeneralLineEdit(column, false);
    inner->addWidget(nameField_);
    layout->addLayout(inner);
    layout->addLayout(buildButtonBar(column));
    layout->addStretch();
    layout->addWidget(buildResultArea(column));
    return column;
}

QHBoxLayout* ImportExportMain::buildButtonBar(QWidget* parent) {
    auto* bar = new QHBoxLayout;
    // The run button says what it does: the page is an import or an export of what it lists.
    affirmButton_ =
        createIconButton(parent, QStringLiteral(":/image/svg/dynamicAffirm.svg"),
                         qtr(QT_TRANSLATE_NOOP("QObject", "affirm")), QStringLiteral("dynamicAffirm"));
    closeButton_ = createCancelButton(parent, QStringLiteral(":/image/svg/common/CloseWhite.svg"),
                                      qtr(QT_TRANSLATE_NOOP("QObject", "Colse")));
    closeButton_->setObjectName(QStringLiteral("dynamicCancel"));
    bar->addWidget(affirmButton_, 0, Qt::AlignCenter);
    bar->addWidget(closeButton_, 0, Qt::AlignCenter);
    connect(affirmButton_, &QPushButton::clicked, this, &ImportExportMain::runAction);
    closeFunc_ = [this] { closePage(); };
    // The lambda holds its own copy of closeFunc_, so assigning the member later does not change
    // what the button does.
    connect(closeButton_, &QPushButton::clicked, this, [close = closeFunc_] { close(); });
    return bar;
}

QWidget* ImportExportMain::buildResultArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("ContentWidget"));
    area->setAttribute(Qt::WA_StyledBackground);
    auto* form = new QFormLayout(area);
    QLabel* result = newLabel(qtr(QT_TRANSLATE_NOOP("QObject", "Import (export) successful!")), area);
    form->addRow(qtr(QT_TRANSLATE_NOOP("QObject", "result:")), result);
    progressBar_->setParent(area);
    form->addRow(qtr(QT_TRANSLATE_NOOP("QObject", "schedule:")), progressBar_);
    QLabel* hint = newLabel(qtr(QT_TRANSLATE_NOOP("QObject", "USB flash drive does not exist!")), area);
    form->addRow(qtr(QT_TRANSLATE_NOOP("QObject", "hint:")), hint);
    // Hidden explicitly, so that showing the page does not show the bar with it; runAction brings
    // it up for the length of the action.
    progressBar_->hide();
    return area;
}

void ImportExportMain::updateQss() {
    // Labels 5 and 6 are used below without a null test, so a list that is too short ends the
    // method here, and the placeholder is not set either.
    if (managedCount() < kLabelCount) {
        LOG_ERROR("[ImportExportMain::updateQss] error,LABEL_NUMGHT = {}", managedCount());
        return;
    }
    label(5)->setObjectName(QStringLiteral("OverstrikingBlue20F"));
    label(6)->setObjectName(QStringLiteral("OverstrikingRad20F"));
    nameField_->setPlaceholderText(qtr(QT_TRANSLATE_NOOP("QObject", "default")));
}

void ImportExportMain::reloadEntries() {
    if (!loadFunc_) {
        return;
    }
    const std::vector<QStringList> entries = loadFunc_(udisk());
    entryList_->setItems(DynamicScrollAreaWidget::Rows(entries.begin(), entries.end()));
}

void ImportExportMain::importExportUpdate() {
    // A call that arrives while an update is still running, for instance from within the load
    // function, returns at once instead of refilling the list a second time.
    if (busy_) {
        return;
    }
    busy_ = true;
    bool present = QFileInfo(udisk()).isDir();
    // An empty folder may be an empty disk or just a mount point with no disk on it, so with a
    // count of 0 the mount state decides. With a count of 5 the folder's existence is enough. The
    // count is the one stored by the last tick, and 0 before the first.
    if (present && LoadUsbNumber_ == 0) {
        present = SyssettingModel::getInstance()->isUdiskMounted();
    }
    // The hint follows the disk alone, while the controls also need an idle robot. With a disk
    // present and the robot moving, the page reports the disk as loaded but stays locked.
    const bool viewState = present && robotIdle();
    label(6)->setText(present ? qtr(QT_TRANSLATE_NOOP("QObject", "USB disk loading success!"))
                              : qtr("USB flash drive does not exist!"));
    affirmButton_->setEnabled(viewState);
    entryList_->setEnabled(viewState);
    nameField_->setEditEnabled(viewState);
    LOG_DEBUG("[ImportExportMain::importExportUpdate] state = {};viewState = {}", present, viewState);
    if (loadFunc_) {
        LOG_DEBUG("[ImportExportMain::importExportUpdate] start...");
        reloadEntries();
        LOG_DEBUG("[ImportExportMain::importExportUpdate] accomplish...");
        // A position such as 3/8 refers to the list that was just replaced.
        label(2)->clear();
    }
    busy_ = false;
}

void ImportExportMain::realTimeCheckDir() {
    const int count = RobotRaskModel::getInstance()->listDirEntries(udisk()).size();
    // Going from 3 entries to 3 ends here, and from 3 to 4 updates the page. A count of 0 updates
    // on each tick, even if it was 0 before, because mounting or removing an empty disk does not
    // change the number.
    if (count == LoadUsbNumber_ && count != 0) {
        return;
    }
    LOG_DEBUG("[ImportExportMain::realTimeCheckDir] LoadUsbNumber_ = {},newnumber = {}", LoadUsbNumber_,
              count);
    // Stored before the update, because importExportUpdate reads it to decide whether the mount
    // state must be asked for.
    LoadUsbNumber_ = count;
    importExportUpdate();
}

void ImportExportMain::runAction() {
    progressBar_->show();
    if (actionFunc_) {
        BaseButton* chosen =
            entryList_->containerWidget()->managedAt(entryList_->containerWidget()->currentIndex());
        // With no entry chosen the action still runs and gets an empty entry text, so an installed
        // action must cope with that. The text is taken before the list is loaded again.
        const QString entry = chosen != nullptr ? chosen->getText() : QString();
        const bool ok = actionFunc_(entry, nameField_->getText());
        label(5)->setText(ok ? qtr("Import (export) successful!")
                             : qtr(QT_TRANSLATE_NOOP("QObject", "Import (export) failed!")));
        // The list again only through an installed load function.
        reloadEntries();
    }
    progressBar_->hide();
}

void ImportExportMain::showEntryPosition(int index) {
    // The index counts from 0: index 2 of 8 entries shows 3/8.
    label(2)->setText(
        QStringLiteral("%1/%2").arg(index + 1).arg(entryList_->containerWidget()->managedCount()));
}

void ImportExportMain::closePage() {
    // The page is left first, so the eject question is asked after the return to the last page.
    // Without a main window only the question remains.
    if (MainWindow* window = Controller::getInstance()->getMainWindow()) {
        window->backToLastPage();
    }
    ejectUsb();
}

void ImportExportMain::ejectUsb() {
    if (!SyssettingModel::getInstance()->isUdiskMounted()) {
        return;
    }
    // The callback captures nothing from the page and works through the singletons, so it does not
    // depend on the page still existing when the operator answers.
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "eject USB drive")),
        qtr(QT_TRANSLATE_NOOP("QObject", "Are you sure to eject the USB drive?")), {},
        [] {
            if (SyssettingModel::getInstance()->umountUdisk()) {
                return;
            }
            // Said aloud, so that nobody pulls a disk that is still mounted.
            TipWindow::getInstance()->addDialogItem(
                TipWindow::Error, qtr("eject USB drive"),
                qtr(QT_TRANSLATE_NOOP("QObject",
                                      "The USB drive could not be ejected. Do not remove it yet.")),
                {}, QString(), qtr(QT_TRANSLATE_NOOP("QObject", "affirm")));
        },
        qtr(QT_TRANSLATE_NOOP("QObject", "cancel")), qtr("affirm"));
}

void ImportExportMain::connectRobotSignals(bool on) {
    // Old connections go first in both cases. Two calls with true in a row therefore leave one set
    // of connections, and a signal does not run the update twice.
    for (const QMetaObject::Connection& connection : shownConnections_) {
        disconnect(connection);
    }
    shownConnections_.clear();
    if (!on) {
        return;
    }
    RbParaModel* robot = RbParaModel::getInstance();
    shownConnections_.push_back(
        connect(robot, &RbParaModel::changeRobotMode, this, [this] { importExportUpdate(); }));
    shownConnections_.push_back(
        connect(robot, &RbParaModel::changeRobotMoveThread, this, [this] { importExportUpdate(); }));
    shownConnections_.push_back(connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer500_signals,
                                        this, &ImportExportMain::realTimeCheckDir));
}

void ImportExportMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    importExportUpdate();
    connectRobotSignals(true);
}

void ImportExportMain::hideEvent(QHideEvent* event) {
    connectRobotSignals(false);
    QWidget::hideEvent(event);
}
