/*
 * Runs the event-log list: it asks for a module's records through signals, turns them into rows
 * and opens, imports, exports or deletes them. updateModule is the centre of it: the module box,
 * showing the page and a finished export go through it, and it refills records_ and the list
 * together. Opening a row looks its record up again by time and passes it on with clicked. An
 * import runs on a worker thread and comes back to the page's own thread through importFinished.
 */
#include "pages/operation/eventlogwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "pages/operation/eventlogmian.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "store/eventlogmodel.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/dialogs/touchfiledialog.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/closelabel.h"
#include "widgets/logscrollareawidget.h"
#include "widgets/progressbar.h"
#include "widgets/tipwindow.h"

namespace {

// Made on first use and shared by all pages, so a chooser set before any page exists still takes
// effect.
EventLogChooser& chooser() {
    static EventLogChooser instance;
    return instance;
}

QString entireModule() {
    return QCoreApplication::translate("QObject", "entire");
}

}  // namespace

void EventLogWidget::setChooser(EventLogChooser newChooser) {
    chooser() = std::move(newChooser);
}

EventLogWidget::EventLogWidget(QStackedWidget* parent)
    : MurakBackLoadWidget(parent),
      stack_(parent),
      layout_(new QVBoxLayout(this)),
      list_(new LogScrollAreaWidget(kFirstRows, kMoreRows, this)),
      rowButtons_(list_->containerWidget()),
      tools_(nullptr) {
    // Registered before the updateModule call at the end of the constructor, because that call
    // gets its records through the getLogModule signal.
    Controller::getInstance()->setEventLogWidget(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(createTitleBar(tr("event log"), QStringLiteral("CloseLabel"), this, [this] {
        // In a stack of another type, or with no stack, the cast gives null and the close button
        // does nothing.
        if (auto* main = qobject_cast<EventLogMian*>(stack_)) {
            emit main->widgetcolse(false);
        }
    }));

    auto* toolBar = new CloseLabel(this);
    toolBar->setObjectName(QStringLiteral("CloseLabel"));
    auto* toolLayout = new QHBoxLayout;
    toolLayout->setContentsMargins(20, 0, 20, 0);
    moduleBox_ = new DynamicComboBox(EventLogModel::getInstance()->getLogModuleNames(), toolBar);
    moduleBox_->setFixedSize(120, 36);
    toolLayout->addWidget(moduleBox_);
    toolLayout->addStretch();
    busy_ = new ProgressBar(120, 36, toolBar);
    busy_->hide();
    toolLayout->addWidget(busy_);
    tools_ = new ButtonGroup_H(toolBar);
    tools_->getLayout()->setSpacing(20);
    tools_->setRepetition(true);
    // The four buttons are added in the order of the Tool enum, since toolGroupClick takes the
    // button's index as the tool. A new button needs its enum value at the same place.
    tools_->addButton(QStringLiteral("ForwardButton"), QStringLiteral(":/image/svg/common/lead.svg"),
                      tr("to lead log"));
    tools_->addButton(QStringLiteral("ForwardButton"), QStringLiteral(":/image/svg/common/derive.svg"),
                      tr("derive log"));
    tools_->addButton(QStringLiteral("LoseButton"), QStringLiteral(":/image/svg/common/clear.svg"),
                      tr("clear log"));
    tools_->addButton(QStringLiteral("ForwardButton"), QStringLiteral(":/image/svg/dynamicAffirm.svg"),
                      tr("affirm error"));
    toolLayout->addWidget(tools_);
    toolBar->setContentLayout(toolLayout);
    layout_->addWidget(toolBar);
    list_->setObjectName(QStringLiteral("ScrollAreaFFF"));
    layout_->addWidget(list_, 1);

    connect(rowButtons_, &ButtonGroup::buttonGroup, this, &EventLogWidget::detailedLogPageDisplayed);
    // The cast picks the overload with one argument, which does not force a reload; updateModule
    // has two overloads and the compiler could not choose by name alone.
    connect(moduleBox_, &QComboBox::currentTextChanged, this,
            static_cast<int (EventLogWidget::*)(const QString&)>(&EventLogWidget::updateModule));
    connect(tools_, &ButtonGroup::buttonGroup, this, &EventLogWidget::toolGroupClick);
    // The row, module box and tool connections stand by now, and tools_ and busy_ exist, so the
    // first load finds the page complete.
    updateModule(entireModule());
}

EventLogWidget::~EventLogWidget() {
    // The entry is cleared only if it still names this page; a page made later may have registered
    // itself, and it must stay registered.
    if (Controller::getInstance()->getEventLogWidget() == this) {
        Controller::getInstance()->setEventLogWidget(nullptr);
    }
}

int EventLogWidget::logCount() const {
    return static_cast<int>(list_->rows().size());
}

// The order is a contract: kTimeColumn counts on the time at index 3, and
// EventLogItem::setTextList reads level, code, information and time from the first four. The user
// comes fifth, so it disturbs neither.
QStringList EventLogWidget::rowOf(const User_sysinfoevent& record) {
    return {QString::number(record.event_type), QString::number(record.process_code),
            QString::fromStdString(record.event_info), QString::fromStdString(record.event_time),
            QString::fromStdString(record.event_user)};
}

int EventLogWidget::updateModule(const QString& module) {
    return updateModule(module, false);
}

int EventLogWidget::updateModule(const QString& module, bool force) {
    if (module.isEmpty()) {
        return 0;
    }
    // The chosen row is dropped before the check below, so even a call that reloads nothing leaves
    // no row selected. An index into the old rows would point at another record after a reload.
    rowButtons_->clickButton(-1);
    if (module == module_ && !force) {
        return ResultCode::Success;
    }
    module_ = module;
    // The signal serves as a query: the connected slot fills records_ through the reference. That
    // needs a direct connection, as the rows are built from records_ in the very next steps.
    emit getLogModule(module.toStdString(), records_);
    QList<QStringList> rows;
    rows.reserve(static_cast<int>(records_.size()));
    for (const User_sysinfoevent& record : records_) {
        rows.append(rowOf(record));
    }
    list_->setItems(rows);
    // Sent after the rows are in place, so a receiver that asks for logCount gets the count of the
    // new module.
    emit changeModule(module);
    return ResultCode::Success;
}

void EventLogWidget::showEvent(QShowEvent* event) {
    MurakBackLoadWidget::showEvent(event);
    // New records are sent only while the page is shown, so whatever came in the meantime is read
    // now. It has to be forced, because the module is still the same one.
    updateModule(module_, true);
}

int EventLogWidget::insertLogWidget(User_sysinfoevent pdata) {
    const QStringList row = rowOf(pdata);
    // A record written on another thread while the list was read again is in the list already:
    // its notice arrives after the reload. The time is the record's key.
    if (list_->rowIndexOf(row.value(kTimeColumn), kTimeColumn) >= 0) {
        return ResultCode::Success;
    }
    // The new record goes to the top, which keeps the newest first.
    list_->addItem(row, 0);
    while (list_->rows().size() > kMaxRows) {
        // Index kMaxRows is the first row beyond the limit: with 3001 rows, index 3000 is the last
        // and oldest one.
        list_->removeItem(kMaxRows);
    }
    return ResultCode::Success;
}

void EventLogWidget::changeImportLog(QString) {
    // The name passed in is not used; the list goes to all modules, and force makes it reload even
    // if they are shown already.
    updateModule(entireModule(), true);
}

void EventLogWidget::detailedLogPageDisplayed(int index) {
    BaseButton* row = rowButtons_->managedAt(index);
    // Clearing the selection with index -1, or an index with no button made for it, ends here.
    if (row == nullptr) {
        return;
    }
    const QStringList texts = row->getTextList();
    // The record is kept in a member because clicked hands out its address, which must stay valid
    // after this method returns. It is reset first, so no field of the row opened before remains.
    opened_ = User_sysinfoevent();
    // The value returned by the emit is that of the connected slot. The detail opens only when the
    // record was found under its time.
    const int found = emit getLogItem(texts.value(3), opened_);
    if (found == ResultCode::Success) {
        emit clicked(index, &opened_);
    }
}

// Steps from the selected row: with row 5 open, true goes to 6 and false to 4. With none selected,
// true starts at row 0. Going back from row 0 gives -1, which clears the selection, while going
// past the last row changes nothing.
void EventLogWidget::sequential(bool flag) {
    const int current = rowButtons_->currentIndex();
    const int target = flag ? (current < 0 ? 0 : current + 1) : current - 1;
    if (target < 0) {
        rowButtons_->clickButton(-1);
        return;
    }
    if (target >= logCount()) {
        return;
    }
    // Buttons exist only for rows loaded so far, and the target may lie beyond them. With 16
    // buttons and target 16 a page is loaded, since index 16 needs a seventeenth button; the
    // second condition ends the loop once all rows are shown.
    while (rowButtons_->managedCount() <= target && list_->shownCount() < logCount()) {
        list_->loadNextPage();
    }
    rowButtons_->clickButton(target);
}

void EventLogWidget::toolGroupClick(int index) {
    LOG_DEBUG("[EventLogWidget::toolGroupClick] Logging tool button group index = {}", index);
    switch (index) {
        case ImportTool:
            importLog();
            break;
        case ExportTool:
            exportLog();
            break;
        case DeleteTool:
            deleteLog();
            break;
        case AcknowledgeTool:
            acknowledgeError();
            break;
        default:
            break;
    }
}

void EventLogWidget::importLog() {
    const QString caption = tr("Select") + tr("File");
    const QString path = chooser().openFile
                             ? chooser().openFile(this, caption)
                             : TouchFileDialog::openFileName(this, caption, QDir::homePath(),
                                                             QStringLiteral("SQLite (*.sqlite)"));
    if (path.isEmpty()) {
        return;
    }
    TipWindow* tips = TipWindow::getInstance();
    if (!QFileInfo(path).isFile()) {
        tips->addDialogItem(TipWindow::Warning, tr("import"), tr("The selected directory is not a project!"),
                            {}, QString(), tr("affirm"));
        return;
    }
    // One import at a time: the flag is set before the worker starts and cleared in
    // importFinished.
    if (importBusy_) {
        return;
    }
    // The events of an exported file, or a whole database through the store's checks; the
    // database in use is only replaced once the new one passed them. A large file takes its
    // time, so it is read off the GUI thread while the busy indicator runs.
    struct Outcome {
        int result = ResultCode::Failed;
        std::string why;
        int cut = 0;
    };
    // Shared by the worker and the finished handler, so it outlives this method and even the page.
    // The worker writes it and the handler reads it only after the thread has finished, so it
    // needs no lock.
    auto outcome = std::make_shared<Outcome>();
    // The worker captures the path and the outcome but not the page, which may be destroyed while
    // the file is being read.
    QThread* worker = QThread::create([path, outcome] {
        outcome->result = EventLogModel::getInstance()->importEventFile(path, &outcome->why, &outcome->cut);
    });
    importBusy_ = true;
    tools_->setEnabled(false);
    busy_->show();
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // With this as the context, the handler runs in the page's thread, where widgets may be
    // touched, and is dropped if the page is gone by then.
    connect(worker, &QThread::finished, this, [this, path, outcome] {
        if (outcome->result != ResultCode::Success) {
            LOG_WARN("[EventLogWidget::importLog] {} not imported: {}", path, outcome->why);
        }
        importFinished(outcome->result, QString::fromStdString(outcome->why), outcome->cut);
    });
    worker->start();
}

void EventLogWidget::importFinished(int result, const QString& why, int cutRecords) {
    // The busy state is taken back before the result is looked at, so a failed import also leaves
    // the tools usable.
    importBusy_ = false;
    importResult_ = result;
    busy_->hide();
    tools_->setEnabled(true);
    TipWindow* tips = TipWindow::getInstance();
    if (result == ResultCode::Success) {
        QString text = tr("The event log has been imported.");
        if (cutRecords > 0) {
            text +=
                QStringLiteral("\n") +
                tr("%1 of its records held a text longer than a screen shows; each was cut to its first %2 "
                   "bytes.")
                    .arg(cutRecords)
                    .arg(static_cast<qulonglong>(EventLogModel::kMaxTextBytes));
        }
        tips->addDialogItem(TipWindow::Information, tr("import"), text, {}, QString(), tr("affirm"));
        return;
    }
    tips->addDialogItem(TipWindow::Warning, tr("import"),
                        tr("The file could not be imported; nothing has been changed.") +
                            QStringLiteral("\n") + tr("Reason: %1").arg(why),
                        {}, QString(), tr("affirm"));
}

void EventLogWidget::exportLog() {
    const QString caption = tr("Select") + tr("Folder");
    const QString folder = chooser().chooseFolder
                               ? chooser().chooseFolder(caption)
                               : TouchFileDialog::existingDirectory(nullptr, caption, QDir::homePath());
    if (folder.isEmpty()) {
        return;
    }
    TipWindow* tips = TipWindow::getInstance();
    if (!QFileInfo(folder).isDir()) {
        tips->addDialogItem(TipWindow::Warning, tr("export"), tr("The selected directory is not a project!"),
                            {}, QString(), tr("affirm"));
        return;
    }
    EventLogModel* log = EventLogModel::getInstance();
    exportWhy_.clear();
    // The first try must not overwrite. TargetExists leads to the question, and only an affirmed
    // answer repeats the export with overwriting allowed.
    exportResult_ = log->exportEventDatabase(folder, false, &exportWhy_);
    if (exportResult_ == ResultCode::TargetExists) {
        // Waited on without a modal box, so that the drawn pendant keys stay live meanwhile.
        if (tips->ask(TipWindow::Warning, tr("export"),
                      tr("The USB flash drive has a file with the same name, which will be overwritten!"),
                      tr("cancel"), tr("affirm"))) {
            exportResult_ = EventLogModel::getInstance()->exportEventDatabase(folder, true, &exportWhy_);
        }
    }
    // TargetExists is left over when the user declines to overwrite. That is a choice and not an
    // error, so it gets no message, and the text file below is not written either.
    if (exportResult_ != ResultCode::Success && exportResult_ != ResultCode::TargetExists) {
        // The database file was not written; the text file is not written either.
        tips->addDialogItem(TipWindow::Error, tr("export"),
                            tr("The event log could not be exported to %1.").arg(folder) +
                                QStringLiteral("\n") +
                                tr("Reason: %1").arg(QString::fromStdString(exportWhy_)),
                            {}, QString(), tr("affirm"));
        return;
    }
    if (exportResult_ == ResultCode::Success) {
        log->saveEventLog(folder);
        // The text file is written from every record, which leaves the store's filter at "entire";
        // the shown module takes it back.
        updateModule(module_, true);
    }
}

void EventLogWidget::deleteLog() {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, tr("delete") + tr("region") + tr("log"),
        tr("Are you sure to delete the event log in field '%1'?").arg(module_),
        [this] {
            emit deleteEventLog(module_.toStdString());
            records_.clear();
            list_->clearItems();
        },
        tr("cancel"), tr("affirm"));
}

void EventLogWidget::acknowledgeError() {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, tr("clearError"), tr("Do you want to confirm the error message?"),
        [] {
            // The robot is looked up when the answer comes, not when the question is put, as the
            // link may have changed by then; without a robot nothing is sent.
            if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
                robot->stateMgr()->setClearError(1);
            }
        },
        tr("cancel"), tr("affirm"));
}
