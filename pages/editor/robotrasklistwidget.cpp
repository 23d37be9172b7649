/*
 * Lists the threads of the current project and, once a thread is opened, its modules, on two
 * stacked pages, and runs the project actions: save as, import, export, load, download and the
 * manager dialog. Lists are read and disk changes made through signals that return a result, and a
 * row is altered after that result is known. curThreadName_ and the stacked page's index together
 * decide what an action applies to. The widgets are built late, so the accessors call
 * buildContents() first. Running programs and automatic mode lock the editing buttons, and edits
 * of a running thread are refused again when a dialog is confirmed.
 */
#include "pages/editor/robotrasklistwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "pages/editor/codemain.h"
#include "pages/editor/editormodels.h"
#include "pages/editor/projectrowtexts.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklisttableview.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dialogs/touchfiledialog.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/taskmodulescrollareawidget.h"
#include "widgets/tipwindow.h"
#include "widgets/vboxlayout_widget.h"

namespace {

// The value robotMode_ is compared with. showEvent() stores RobotMode cast to int, so this number
// has to stay equal to that enum's value for automatic mode.
constexpr int kAutoMode = 2;
// Positions of the buttons within one list row, as they arrive in the second argument of
// buttonSubGroup. The enable switch has its own index, TaskModuleButton::kSwitchIndex.
constexpr int kEditButton = 0;
constexpr int kRemoveButton = 1;
// Positions in kManagerButtons counted from 0: Sort 0, New 1, Copy 2, Paste 3, Del 4. Reordering
// that table means changing these two and the switch in openProjectManage().
constexpr int kPasteButton = 3;
constexpr int kDelButton = 4;
// The row kinds given to RobotPara. The rows made with kRadioRow are the ones radioOf() is asked
// for.
constexpr int kRadioRow = 2100;
constexpr int kTextRow = 0;

// Returned as a QString, so that joins such as folder + sep() + name are string concatenations
// from the start.
QString sep() {
    return QDir::separator();
}

using editormodels::programModel;
using editormodels::store;

// One chooser shared by all instances of the page, created on the first call. It is returned by
// reference so that setFolderChooser() can replace it; while it is empty, chooseFolder() falls
// back to the touch dialog.
RobotRaskListWidget::FolderChooser& folderChooser() {
    static RobotRaskListWidget::FolderChooser chooser;
    return chooser;
}

// A message that asks nothing: where delThread() passes a callback and a cancel text, this passes
// neither, which leaves the affirm button alone.
void showMessage(int kind, const QString& title, const QString& text) {
    TipWindow::getInstance()->addDialogItem(kind, title, text, {}, QString(), qtr("affirm"));
}

// The failure of a copy into the store under `name`; the operator's refusal to overwrite (0)
// is no failure.
void showCopyFailure(int result, const QString& name) {
    if (result == 0 || result == ResultCode::Success) {
        return;
    }
    // QT_TRANSLATE_NOOP yields its second argument and marks it for the translation tools. A text
    // marked once is passed to qtr() plainly elsewhere, so removing the marked use takes the text
    // out of extraction for the others too. The two words are joined without a space:
    // untranslated, the title reads "NewProject".
    const QString title =
        qtr(QT_TRANSLATE_NOOP("QObject", "New")) + qtr(QT_TRANSLATE_NOOP("QObject", "Project"));
    showMessage(TipWindow::Error, title, projectFailureText(result, name));
}

// Our own copy of a folder being imported, beside the projects folder (inside it, it would count
// as a project while it lives); whatever was left there before goes first.
QString importStagingPath(const QString& rootPath, const QString& name) {
    // With rootPath "/data/projects" and name "Demo" this is "/data/.Demo.import". The root must
    // come without a trailing slash: for "/data/projects/" absolutePath() is the projects folder
    // itself, and the copy would land inside it.
    const QString staged =
        QDir(QFileInfo(rootPath).absolutePath()).filePath(QStringLiteral(".%1.import").arg(name));
    // The link is tested first because isDir() follows links: a link to a folder would otherwise
    // have the contents of its target removed instead of the link itself. When nothing is there,
    // neither branch runs.
    const QFileInfo info(staged);
    if (info.isSymLink() || info.isFile()) {
        QFile::remove(staged);
    } else if (info.isDir()) {
        QDir(staged).removeRecursively();
    }
    return staged;
}

// Turns a stored code into the text shown; find_Map() goes the other way. A code without an entry
// gives an empty text. toInt() reads a text that is no number as 0, so it gets the text of entry
// 0.
QString mapText(const std::map<int, QString>& map, const QString& code) {
    const auto it = map.find(code.toInt());
    return it == map.end() ? QString() : it->second;
}

// Null when the dialog has no such row or the row's control is not a radio button;
// setOptionEnabled() accepts that null.
DynamicRadioButton* radioOf(CreateDialogs* dialog, int row) {
    DynamicWidget_General* field = dialog->managedAt(row);
    return field == nullptr ? nullptr : qobject_cast<DynamicRadioButton*>(field->controlWidget());
}

// Options count from 0 in the order their texts were given to RobotPara, so for the thread type 0
// is "No motion thread" and 1 is "motion thread". A missing radio or option is passed over
// silently.
void setOptionEnabled(DynamicRadioButton* radio, int option, bool enabled) {
    if (radio != nullptr) {
        if (BaseRadioButton* button = radio->managedAt(option)) {
            button->setEnabled(enabled);
        }
    }
}

// The text is kept untranslated, since the table is static data; initOperationGroup() translates
// it when the button is made.
struct OperationButton {
    const char* icon;
    const char* text;
};

// The position here is the index operationClicked() switches on, 0 for the new button up to 5 for
// the download. The first entry also becomes newButton_, which is relabelled when the page moves
// between threads and modules.
const OperationButton kOperations[] = {
    {":/image/svg/code/creation.svg", QT_TRANSLATE_NOOP("QObject", "new thread")},
    {":/image/svg/code/GroupOperation_SaveCopy.svg", QT_TRANSLATE_NOOP("QObject", "SaveAs")},
    {":/image/svg/code/GroupOperation_Import.svg", QT_TRANSLATE_NOOP("QObject", "Import")},
    {":/image/svg/code/GroupOperation_Export.svg", QT_TRANSLATE_NOOP("QObject", "Export")},
    {":/image/svg/code/GroupOperation_Load.svg", QT_TRANSLATE_NOOP("QObject", "Load")},
    {":/image/svg/code/GroupOperation_Down.svg", QT_TRANSLATE_NOOP("QObject", "Down")},
};

struct ManagerButton {
    const char* icon;
    const char* toolTip;
    // The state before anything is selected or copied. Paste and Del start disabled, because one
    // needs a copied project and the other a selected row; openProjectManage() switches them
    // afterwards.
    bool enabled;
};

// The position is the index handled in openProjectManage(), from Sort at 0 to Down at 6.
const ManagerButton kManagerButtons[] = {
    {":/image/svg/code/sort.svg", QT_TRANSLATE_NOOP("QObject", "Sort"), true},
    {":/image/svg/code/creation.svg", QT_TRANSLATE_NOOP("QObject", "New"), true},
    {":/image/svg/code/GroupOperation_Copy.svg", QT_TRANSLATE_NOOP("QObject", "Copy"), true},
    {":/image/svg/code/GroupOperation_Paste.svg", QT_TRANSLATE_NOOP("QObject", "Paste"), false},
    {":/image/svg/code/GroupOperation_Del.svg", QT_TRANSLATE_NOOP("QObject", "Del"), false},
    {":/image/svg/code/GroupOperation_Load.svg", QT_TRANSLATE_NOOP("QObject", "Load"), true},
    {":/image/svg/code/GroupOperation_Down.svg", QT_TRANSLATE_NOOP("QObject", "Down"), true},
};

}  // namespace

// Nothing is built here. Until initLayout() has run the widget pointers are not usable, which is
// why updateEnableState() tests operationGroup_ before it touches anything.
RobotRaskListWidget::RobotRaskListWidget(int firstID, int secondID, QWidget* parent)
    : BaseSecond(firstID, secondID, parent) {
    Controller::getInstance()->setRobotRaskListWidget(this);
}

RobotRaskListWidget::~RobotRaskListWidget() = default;

// The order matters: initWidget() puts the widgets made here into layouts and takes the button
// groups out of the two lists, so they must exist before it is called.
void RobotRaskListWidget::initLayout() {
    mainLayout_ = new QVBoxLayout(this);
    // Made without a parent; it gets one when initWidget() adds it to the top bar.
    innerLayout_ = new QHBoxLayout;
    stackedWidget_ = new QStackedWidget(this);
    taskListWidget_ = new TaskModuleScrollAreaWidget(6, 4, this);
    moduleListWidget_ = new TaskModuleScrollAreaWidget(6, 4, this);
    operationGroup_ = new ButtonGroup_H(this);
    projectComboBox_ = new ProJectsComboBox(store()->listSubDirs(store()->getRootPath()),
                                            store()->getCurProjectName(), this);
    backButton_ = new QPushButton(QIcon(":/image/svg/code/back_murak.svg"),
                                  qtr(QT_TRANSLATE_NOOP("QObject", "thread")), this);
    titleLabel_ = new QLabel(qtr(QT_TRANSLATE_NOOP("QObject", "thread table")), this);
    operationGroup_->setRepetition(true);
    initWidget();
    backButton_->setStyleSheet("border: none; background-color: transparent;");
    // Connected after initWidget(), because that is where buttonGroup_module_ is set.
    connect(buttonGroup_module_, &ButtonGroup::buttonGroup, this, &RobotRaskListWidget::moduleClicked);
}

// This and the accessors below build the page on demand, so a caller that asks before the page was
// ever shown does not get an unset pointer.
QStackedWidget* RobotRaskListWidget::stackedWidget() {
    buildContents();
    return stackedWidget_;
}

TaskModuleScrollAreaWidget* RobotRaskListWidget::taskListWidget() {
    buildContents();
    return taskListWidget_;
}

TaskModuleScrollAreaWidget* RobotRaskListWidget::moduleListWidget() {
    buildContents();
    return moduleListWidget_;
}

ButtonGroup_H* RobotRaskListWidget::operationGroup() {
    buildContents();
    return operationGroup_;
}

ProJectsComboBox* RobotRaskListWidget::projectComboBox() {
    buildContents();
    return projectComboBox_;
}

QPushButton* RobotRaskListWidget::backButton() {
    buildContents();
    return backButton_;
}

QLabel* RobotRaskListWidget::titleLabel() {
    buildContents();
    return titleLabel_;
}

QLabel* RobotRaskListWidget::countLabel() {
    buildContents();
    return countLabel_;
}

BaseButton* RobotRaskListWidget::newButton() {
    buildContents();
    return newButton_;
}

FindLineEdit* RobotRaskListWidget::findLineEdit() {
    buildContents();
    return findLineEdit_;
}

// Fills the layouts in a fixed order: operation buttons and text maps first, then the top bar, the
// head and the two lists, and the connections last. The first list fill inside the loop relies on
// all that comes before it.
void RobotRaskListWidget::initWidget() {
    initOperationGroup();
    curProjectName_ = store()->getCurProjectName();
    // Stored codes and their texts. The list rows hold the text and not the code, and find_Map()
    // recovers the code from it, so the texts within one map must differ from each other in every
    // translation.
    threadTypeTexts_ = {{0, qtr(QT_TRANSLATE_NOOP("QObject", "No motion thread"))},
                        {1, qtr(QT_TRANSLATE_NOOP("QObject", "motion thread"))}};
    threadRunTimeTexts_ = {{0, qtr(QT_TRANSLATE_NOOP("QObject", "run boot"))},
                           {1, qtr(QT_TRANSLATE_NOOP("QObject", "run after start"))},
                           {2, qtr(QT_TRANSLATE_NOOP("QObject", "operating condition"))}};
    // The groups belong to the scroll areas and report clicks on rows and on the buttons inside
    // rows; the pointers are kept here for the connections and for updateEnableState().
    buttonGroup_module_ = moduleListWidget_->containerWidget();
    buttonGroup_task_ = taskListWidget_->containerWidget();
    buttonGroup_task_->setRepetition(true);
    backButton_->setObjectName("buttonBack");
    titleLabel_->setObjectName("GridWidgetLabelFFF");

    auto* topBar = new QHBoxLayout;
    topBar->setContentsMargins(0, 0, 0, 0);
    topBar->addWidget(projectComboBox_);
    topBar->addWidget(backButton_);
    // The page starts on the thread list, where there is nothing to go back to; openTask() shows
    // the button.
    backButton_->hide();
    topBar->addLayout(innerLayout_);
    topBar->addStretch();
    topBar->addWidget(operationGroup_);

    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(0);
    mainLayout_->addLayout(topBar);
    mainLayout_->addWidget(createHeadWidget());
    mainLayout_->addWidget(stackedWidget_);

    // The order of this list fixes the stack indexes, threads 0 and modules 1, which
    // modulesShown(), openTask() and backTask() depend on.
    for (TaskModuleScrollAreaWidget* list : {taskListWidget_, moduleListWidget_}) {
        auto* page = new QWidget(stackedWidget_);
        page->setObjectName("SecondWidgetMain");
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
        stackedWidget_->addWidget(page);
        if (list == taskListWidget_) {
            // The thread list is filled at once; the module list waits for openTask(), as no
            // thread is open yet. updateWidget() calls buildContents() again from inside the
            // build, so that call has to tolerate re-entry. It also needs the text maps, the
            // groups and the count label made above.
            updateWidget(QString());
        }
        // Items made later, as the operator pages down, follow the enable rule too.
        connect(list, &DynamicScrollAreaWidget::changecurLoad, this, [this] { updateEnableState(); });
    }
    initConnect();
}

void RobotRaskListWidget::initOperationGroup() {
    for (const OperationButton& operation : kOperations) {
        BaseButton* button =
            operationGroup_->addButton("GroupOperation", operation.icon, qtr(operation.text));
        // Keeps the first button of the table, whose text openTask() and backTask() exchange
        // between "new module" and "new thread".
        if (newButton_ == nullptr) {
            newButton_ = button;
        }
    }
}

// Besides the title this makes the count label and the search field and connects them. It has to
// run before the first updateWidget(), or the updatenumber signal sent there would reach no label.
QWidget* RobotRaskListWidget::createHeadWidget() {
    auto* head = new QWidget(this);
    head->setObjectName("SecondWidgetMain");
    auto* layout = new QHBoxLayout(head);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(20);
    layout->addWidget(titleLabel_);
    layout->addStretch();
    countLabel_ = new QLabel(qtr(QT_TRANSLATE_NOOP("QObject", "item")), head);
    layout->addWidget(countLabel_);
    auto* sortButton = new BaseButton("rebooting", ":/image/svg/code/sort.svg", QString(), head);
    sortButton->setObjectName("rebooting");
    sortButton->setStyleSheet("border: none; background-color: transparent;");
    layout->addWidget(sortButton);
    findLineEdit_ = new FindLineEdit(qtr(QT_TRANSLATE_NOOP("QObject", "screened")), head);
    layout->addWidget(findLineEdit_);
    connect(sortButton, &QPushButton::clicked, this, &RobotRaskListWidget::sortClicked);
    // The number is put directly before the translated word, so 5 reads "5item" when untranslated.
    // The word was marked for translation where the label is made.
    connect(this, &RobotRaskListWidget::updatenumber, countLabel_,
            [this](int number) { countLabel_->setText(QString::number(number) + qtr("item")); });
    // One search field serves both lists: the list on screen is looked up at the moment the text
    // changes.
    connect(findLineEdit_, &FindLineEdit::changeText, this, [this](const QString& text) {
        (modulesShown() ? moduleListWidget_ : taskListWidget_)->setSearchText(text);
        LOG_DEBUG("[FindLineEdit::changeText] List lookup item {}", text);
    });
    return head;
}

void RobotRaskListWidget::initConnect() {
    // The last-resort entry kMoreEntry is no project and must not reach setCurProject(); it opens
    // the manager, which puts the shown text back. Any other text becomes the current project, and
    // the store's changeProjetcName signal then brings reloadProject().
    connect(projectComboBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (text == ProJectsComboBox::kMoreEntry) {
            openProjectManage();
        } else {
            store()->setCurProject(text);
        }
    });
    connect(backButton_, &QPushButton::clicked, this, &RobotRaskListWidget::backTask);
    // buttonGroup reports a click on a row, buttonSubGroup a click on a button inside a row. The
    // first opens the thread, the second edits, removes or switches it.
    connect(buttonGroup_task_, &ButtonGroup::buttonGroup, this, &RobotRaskListWidget::openTask);
    connect(operationGroup_, &ButtonGroup::buttonGroup, this, &RobotRaskListWidget::operationClicked);
    connect(buttonGroup_task_, &ButtonGroup::buttonSubGroup, this, &RobotRaskListWidget::threadAction);
    connect(buttonGroup_module_, &ButtonGroup::buttonSubGroup, this, &RobotRaskListWidget::moduleAction);
    connect(store(), &RobotRaskModel::changeProjetcName, this, &RobotRaskListWidget::reloadProject);
    // changeComponent is overloaded, so qOverload names the signature wanted. Changes to the
    // project as a whole reload the page; other code types are ignored here, since a reload would
    // also throw the operator back to the thread list.
    connect(programModel(),
            qOverload<CodeType, CodeOperation, QString, QString>(&ProgramDataModel::changeComponent), this,
            [this](CodeType codeType, CodeOperation, const QString&, const QString&) {
                if (codeType == CodeType_Project) {
                    reloadProject();
                }
            });
}

void RobotRaskListWidget::operationClicked(int index) {
    buildContents();
    switch (index) {
        case 0:
            addButtonItem();
            break;
        // The dialog does not block: the case ends here and saveCopy() runs when the operator
        // affirms. The captured dialog is the sender of that signal, so it exists while the
        // handler runs.
        case 1: {
            CreateDialogs* dialog = createProjectDialog(qtr(QT_TRANSLATE_NOOP("QObject", "Save Project As")),
                                                        store()->getCurProjectName());
            connect(dialog, &CreateDialogs::affirm, this, [this, dialog] { saveCopy(dialog); });
            break;
        }
        // The returned bool is not needed, because importFunc() has already shown its own message
        // on failure.
        case 2:
            importFunc();
            break;
        case 3:
            exportFunc();
            break;
        case 4:
            programModel()->askLoadProject();
            break;
        case 5:
            programModel()->downCurProject();
            break;
        default:
            break;
    }
}

// index_value is the position of the row in the group and index_num the button within it. The
// position is used at once to fetch the row button; from there on the row is known by its name,
// because a filter shifts positions.
void RobotRaskListWidget::threadAction(int index_value, int index_num) {
    LOG_DEBUG("[ButtonGroup::buttonSubGroup] buttonGroup_task_;index_value = {},index_num ={}", index_value,
              index_num);
    BaseButton* button = buttonGroup_task_->managedAt(index_value);
    if (button == nullptr) {
        return;
    }
    switch (index_num) {
        case kEditButton:
            compileTask(button);
            break;
        case kRemoveButton:
            delThread(button, index_value);
            break;
        case TaskModuleButton::kSwitchIndex:
            threadEnable(button);
            break;
        default:
            break;
    }
}

// Module rows answer to edit and remove; any other button index is ignored.
void RobotRaskListWidget::moduleAction(int index_value, int index_num) {
    LOG_DEBUG("[ButtonGroup::buttonSubGroup] buttonGroup_module_;index_value = {},index_num ={}", index_value,
              index_num);
    BaseButton* button = buttonGroup_module_->managedAt(index_value);
    if (button == nullptr) {
        return;
    }
    if (index_num == kEditButton) {
        compileModule(button);
    } else if (index_num == kRemoveButton) {
        delModule(button, index_value);
    }
}

// Asked from the store at every call, so the path follows a change of project without being
// refreshed here.
QString RobotRaskListWidget::projectFolder() const {
    return store()->getCurProjectPath();
}

// Meaningful while a thread is open. With an empty curThreadName_ the result is the project folder
// plus a separator, which is why the handlers that create or delete a module stop on an empty
// name.
QString RobotRaskListWidget::threadFolder() const {
    return projectFolder() + sep() + curThreadName_;
}

bool RobotRaskListWidget::modulesShown() const {
    return stackedWidget_->currentIndex() == 1;
}

bool RobotRaskListWidget::threadIsRunning(const QString& threadName) const {
    return programModel()->checkThreadIsRunning(threadName);
}

// An empty name reloads the thread list, any other name the modules of that thread. Returns the
// names that got a row, in the order they were received.
QStringList RobotRaskListWidget::updateWidget(const QString& threadName) {
    buildContents();
    QStringList names;
    if (threadName.isEmpty()) {
        QVector<QStringList> records;
        // The receiver fills records through the reference, so it has to be connected directly and
        // live in the same thread; a queued connection would not have filled it by the next line.
        emit getThreadsInfo(records);
        DynamicScrollAreaWidget::Rows rows;
        for (const QStringList& record : records) {
            // Fields 0 to 3 are read below: name, type code, run time code and enable flag. A
            // shorter record is logged and left out, and it is not counted either.
            if (record.size() <= 3) {
                LOG_ERROR("[RobotRaskListWidget::updateWidget] Thread info's size < {}.", 4);
                continue;
            }
            // For example {"T1", "1", "1", "0"} becomes {"T1", "motion thread", "run after start",
            // "0"} before translation. The flag goes through toInt(), so a text that is no number
            // ends up as "0".
            rows << QStringList{record.at(0), mapText(threadTypeTexts_, record.at(1)),
                                mapText(threadRunTimeTexts_, record.at(2)),
                                QString::number(record.at(3).toInt())};
            names << record.at(0);
        }
        // Sorts the rows by name but leaves names as it was, so the returned list may be in
        // another order than the screen.
        ProgramDataModel::sortRowsByColumn(rows, 0, true);
        taskListWidget_->setItems(rows);
    } else {
        const QString folder = projectFolder() + sep() + threadName;
        // The signal's return value is what the connected slot answered; with nothing connected it
        // is an empty list and the page shows no modules.
        names = emit getFileNumber(folder);
        DynamicScrollAreaWidget::Rows rows;
        for (const QString& name : names) {
            const bool mainModule = emit is_MianModule(folder + sep() + name);
            rows << QStringList{name, mainModule ? qtr(QT_TRANSLATE_NOOP("QObject", "main module"))
                                                 : qtr(QT_TRANSLATE_NOOP("QObject", "program module"))};
        }
        moduleListWidget_->setItems(rows);
    }
    // Counts the rows made above, so the number disregards whatever search filter the list
    // applies.
    emit updatenumber(names.size());
    // Rows made while a program runs start locked like the others.
    updateEnableState();
    return names;
}

void RobotRaskListWidget::openTask(int index) {
    LOG_DEBUG("[RobotRaskListWidget::openTask] Click Open to enter a task\xef\xbc\x8c{}", index);
    // The row is taken from the group's current index; the argument is used for the log line
    // alone. Without a current row the page stays where it is.
    BaseButton* row = buttonGroup_task_->managedAt(buttonGroup_task_->currentIndex());
    if (row == nullptr) {
        return;
    }
    stackedWidget_->setCurrentIndex(1);
    newButton_->setButtonText(qtr(QT_TRANSLATE_NOOP("QObject", "new module")));
    backButton_->show();
    // Set before updateWidget() below, and read from then on by threadFolder() and the module
    // actions.
    curThreadName_ = row->getText();
    titleLabel_->setText(qtr(QT_TRANSLATE_NOOP("QObject", "%1:modules table")).arg(curThreadName_));
    backButton_->setText(curThreadName_);
    updateWidget(curThreadName_);
    updateEnableState();
}

// Leaves the open thread: the name is cleared first, so a module dialog or question still open
// finds no thread and does nothing, and then the thread list is read anew. reloadProject() uses it
// as well, even when the thread list is already showing.
void RobotRaskListWidget::backTask() {
    curThreadName_.clear();
    LOG_DEBUG("[RobotRaskListWidget::backTask] Click Open to enter a task");
    stackedWidget_->setCurrentIndex(0);
    titleLabel_->setText(qtr("thread table"));
    newButton_->setButtonText(qtr("new thread"));
    backButton_->hide();
    updateWidget(QString());
}

void RobotRaskListWidget::moduleClicked(int index) {
    BaseButton* row = buttonGroup_module_->managedAt(index);
    if (row == nullptr) {
        return;
    }
    curModuleName_ = row->getText();
    // Climbs the parents to the nearest CodeMain, which opens the module in the editor. When the
    // page sits in no CodeMain the click merely records curModuleName_.
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* main = qobject_cast<CodeMain*>(up)) {
            main->openModule(curProjectName_, curThreadName_, curModuleName_);
            return;
        }
    }
}

void RobotRaskListWidget::refreshList() {
    buildContents();
    // The list on screen is the one reloaded, so the count always counts what is shown.
    updateWidget(modulesShown() ? curThreadName_ : QString());
}

void RobotRaskListWidget::reloadProject() {
    buildContents();
    projectComboBox_->setProjectItems(store()->listSubDirs(store()->getRootPath()),
                                      store()->getCurProjectName());
    curProjectName_ = store()->getCurProjectName();
    // The open thread belongs to the project shown before, so the page goes back to the thread
    // list, which backTask() reads from the new project.
    backTask();
}

void RobotRaskListWidget::sortClicked() {
    (modulesShown() ? moduleListWidget_ : taskListWidget_)->sortItems(0, true);
}

// Replaces text by its code and returns true, or leaves it untouched and returns false: "motion
// thread" becomes "1" when untranslated. The whole text is compared, and should two entries share
// a text, the lower code is found first.
bool RobotRaskListWidget::find_Map(std::map<int, QString> map_list, QString& text) {
    for (const auto& entry : map_list) {
        if (entry.second == text) {
            text = QString::number(entry.first);
            return true;
        }
    }
    return false;
}

void RobotRaskListWidget::updateEnableState() {
    // Unbuilt, the state is read when the page first shows.
    if (operationGroup_ == nullptr) {
        return;
    }
    // Either condition locks on its own: with robotMode_ 2 and no program running the result is
    // still false. The back button and the search field are not touched, so the lists can be
    // browsed while locked.
    const bool enabled = !(programRunning_ || robotMode_ == kAutoMode);
    operationGroup_->setEnabled(enabled);
    projectComboBox_->setEnabled(enabled);
    for (ButtonGroup* group : {buttonGroup_task_, buttonGroup_module_}) {
        // Both groups are set in initWidget(), later than operationGroup_, so a call during the
        // build may find them null.
        if (group == nullptr) {
            continue;
        }
        for (int i = 0; i < group->managedCount(); ++i) {
            if (auto* row = qobject_cast<TaskModuleButton*>(group->managedAt(i))) {
                row->setButtonsEnabled(enabled);
            }
        }
    }
}

// Stores one condition and works out the lock from both. If the mode leaves automatic while a
// program still runs, the buttons stay locked until this is called with false.
void RobotRaskListWidget::setProgramRunning(bool running) {
    programRunning_ = running;
    updateEnableState();
}

void RobotRaskListWidget::setRobotMode(int mode) {
    robotMode_ = mode;
    updateEnableState();
}

void RobotRaskListWidget::showEvent(QShowEvent* event) {
    BaseSecond::showEvent(event);
    RbParaModel* robot = RbParaModel::getInstance();
    // Drops the connections of an earlier show first, so two shows without a hide between them do
    // not deliver every change twice. On the first show there is nothing to disconnect and the
    // call has no effect.
    disconnect(runningConnection_);
    disconnect(modeConnection_);
    runningConnection_ =
        connect(robot, &RbParaModel::changeRobotMoveThread, this, &RobotRaskListWidget::setProgramRunning);
    modeConnection_ = connect(robot, &RbParaModel::changeRobotMode, this,
                              [this](RobotMode mode) { setRobotMode(static_cast<int>(mode)); });
    // Changes made while the page was hidden were not received, so the present state is read here,
    // after connecting, and the lock is set from it.
    robotMode_ = robot->robotMode();
    programRunning_ = robot->robotMoveThread();
    updateEnableState();
}

// A hidden page does not follow the robot. The stored mode and running state may be out of date
// until showEvent() reads them again.
void RobotRaskListWidget::hideEvent(QHideEvent* event) {
    disconnect(runningConnection_);
    disconnect(modeConnection_);
    BaseSecond::hideEvent(event);
}

// ---- Threads and modules ----

CreateDialogs* RobotRaskListWidget::createThreadDialog(const QString& title, const QString& name,
                                                       const QString& type, const QString& runTime) {
    // The title decides what name means, so a caller has to pass exactly qtr("new thread") for a
    // new one. Then name is a stem such as "Thread", from which getAutoName() makes the proposal;
    // otherwise it is the existing name, shown as it is.
    const QString shown = title == qtr("new thread") ? programModel()->getAutoName(name) : name;
    auto* dialog = new CreateDialogs(title, nullptr, {});
    // The order of these rows is the order of getValues(): 0 name, 1 type, 2 attribute. A radio
    // row's value is its option index as text, which matches the keys of threadTypeTexts_ and
    // threadRunTimeTexts_.
    dialog->setParaRows(
        {RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "thread name")), kTextRow, QString(), shown, {},
                   QString()),
         RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "thread type")), kRadioRow, QString(), type,
                   {qtr("No motion thread"), qtr("motion thread")}, QString()),
         RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "thread attribute")), kRadioRow, QString(), runTime,
                   {qtr("run boot"), qtr("run after start")}, QString())});
    DynamicRadioButton* typeRadio = radioOf(dialog, 1);
    DynamicRadioButton* attributeRadio = radioOf(dialog, 2);
    // One motion thread per project: its own dialog keeps the choice.
    if (store()->getMotionThreadCount() > 0 && !store()->isMotionThread(shown)) {
        setOptionEnabled(typeRadio, 1, false);
    }
    // A motion thread never runs at power-on.
    if (type == QLatin1String("1")) {
        setOptionEnabled(attributeRadio, 0, false);
    }
    DynamicWidget_General* typeField = dialog->managedAt(1);
    DynamicWidget_General* attributeField = dialog->managedAt(2);
    if (typeField != nullptr && attributeField != nullptr) {
        // Keeps the two radio rows consistent while the dialog is open. With attribute "0",
        // choosing type "1" first moves the attribute to "1" and then disables option 0, so the
        // chosen option is never the disabled one. Going back to type "0" enables option 0 again
        // but leaves the attribute at "1". The dialog is the context object, so the connection
        // ends with it.
        connect(typeField, &DynamicWidget_General::setValue, dialog,
                [attributeField, attributeRadio](int, const QString& value) {
                    const bool motion = value == QLatin1String("1");
                    if (motion && attributeField->dynamicValue() == QLatin1String("0")) {
                        attributeField->valueChange(QStringLiteral("1"));
                    }
                    setOptionEnabled(attributeRadio, 0, !motion);
                });
    }
    return dialog;
}

CreateDialogs* RobotRaskListWidget::createModuleDialog(const QString& title, const QString& name) {
    // The same rule as for threads: the exact title qtr("new module") makes name a stem for an
    // automatic name, any other title shows it unchanged.
    const QString shown = title == qtr("new module") ? programModel()->getAutoName(name) : name;
    auto* dialog = new CreateDialogs(title, nullptr, {});
    dialog->setParaRows({RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "module name")), kTextRow, QString(),
                                   shown, {}, QString())});
    return dialog;
}

void RobotRaskListWidget::addButtonItem() {
    if (modulesShown()) {
        addButtonItemModule();
        return;
    }
    // "Thread" is the stem of the proposed name; the two codes preselect "No motion thread" and
    // "run boot", a combination without restrictions between them.
    CreateDialogs* dialog = createThreadDialog(qtr("new thread"), QStringLiteral("Thread"),
                                               QStringLiteral("0"), QStringLiteral("0"));
    connect(dialog, &CreateDialogs::affirm, this, &RobotRaskListWidget::addButtonItemTask);
}

void RobotRaskListWidget::addButtonItemTask() {
    // The dialog is found through sender(), so this must stay a slot connected to affirm; called
    // directly it finds no dialog and returns.
    auto* dialog = qobject_cast<CreateDialogs*>(sender());
    if (dialog == nullptr) {
        return;
    }
    QStringList values = dialog->getValues();
    // The dialog has no row for the enable flag: a new thread starts with "1". With name, type and
    // attribute this makes the four fields a thread record needs, as in {"Thread1", "0", "0",
    // "1"}.
    values << QStringLiteral("1");
    if (values.size() < 4) {
        return;
    }
    const int ret = emit createThread(projectFolder(), values, true);
    if (ret != ResultCode::Success) {
        showMessage(TipWindow::Error, qtr("new thread"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "new thread fail")));
        return;
    }
    // The new row is added without reading the list again. It has to have the same four columns as
    // the rows of updateWidget(), with texts in place of the codes.
    taskListWidget_->addItem({values.at(0), mapText(threadTypeTexts_, values.at(1)),
                              mapText(threadRunTimeTexts_, values.at(2)), QStringLiteral("1")},
                             0);
    emit updatenumber(taskListWidget_->rows().size());
    updateEnableState();
}

void RobotRaskListWidget::addButtonItemModule() {
    // Refused before a dialog is opened, so the operator does not type a name for nothing.
    if (threadIsRunning(curThreadName_)) {
        LOG_WARN(
            "[RobotRaskListWidget::addButtonItemModule] thread is running, can not create module, "
            "threadName={}",
            curThreadName_);
        showMessage(TipWindow::Warning, qtr("new module"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "This thread is running, can not create module.")));
        return;
    }
    CreateDialogs* dialog = createModuleDialog(qtr("new module"), QStringLiteral("Module"));
    connect(dialog, &CreateDialogs::affirm, this, &RobotRaskListWidget::addButtonItemModuleSub);
}

void RobotRaskListWidget::addButtonItemModuleSub() {
    auto* dialog = qobject_cast<CreateDialogs*>(sender());
    // The project may have been changed while the dialog was open, and backTask() then cleared
    // curThreadName_. Going on would aim the new module at the project folder itself.
    if (dialog == nullptr || dialog->getValues().isEmpty() || curThreadName_.isEmpty()) {
        return;
    }
    const QString name = dialog->getValues().first();
    const QString folder = threadFolder();
    const int ret = emit createModule(folder, curThreadName_, name, QString(), true);
    if (ret != ResultCode::Success) {
        showMessage(TipWindow::Error, qtr("new module"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "new module fail")));
        return;
    }
    const bool mainModule = emit is_MianModule(folder + sep() + name);
    moduleListWidget_->addItem({name, mainModule ? qtr("main module") : qtr("program module")}, 0);
    emit updatenumber(moduleListWidget_->rows().size());
    updateEnableState();
}

void RobotRaskListWidget::compileTask(BaseButton* button) {
    const QString name = button->getText();
    if (threadIsRunning(name)) {
        LOG_WARN("[RobotRaskListWidget::compileTask] thread is running, can not edit, threadName={}", name);
        showMessage(TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "compile thread")),
                    qtr(QT_TRANSLATE_NOOP("QObject", "This thread is running, can not edit.")));
        return;
    }
    // The row's texts are name, type, run time and enable flag, in the column order of
    // updateWidget().
    const QStringList texts = button->getTextList();
    if (texts.size() <= 3) {
        return;
    }
    // Copies, because find_Map() overwrites them with the codes the dialog needs. A text without a
    // code, such as the empty one mapText() gives for an unknown code, ends the edit here without
    // a message.
    QString type = texts.at(1);
    QString runTime = texts.at(2);
    if (!find_Map(threadTypeTexts_, type) || !find_Map(threadRunTimeTexts_, runTime)) {
        return;
    }
    CreateDialogs* dialog = createThreadDialog(qtr("compile thread"), name, type, runTime);
    // The list may be rebuilt while the dialog is open and the row button deleted with it. The
    // guarded pointer is null by then, and affirming changes nothing.
    QPointer<BaseButton> row(button);
    connect(dialog, &CreateDialogs::affirm, this, [this, row] {
        if (row) {
            compileTaskSub(row);
        }
    });
}

void RobotRaskListWidget::compileTaskSub(BaseButton* button) {
    buildContents();
    // sender() is the dialog here as well, because the calling lambda was connected with this as
    // its context object and runs inside the signal.
    auto* dialog = qobject_cast<CreateDialogs*>(sender());
    if (dialog == nullptr || button == nullptr) {
        return;
    }
    QStringList values = dialog->getValues();
    // The dialog does not show the enable flag, so it is taken over from the row as it stands now;
    // editing name or type leaves it unchanged.
    values << button->getTextList().value(3);
    if (values.size() < 4) {
        return;
    }
    const QString oldName = button->getText();
    // The thread may have started while the dialog was open.
    if (threadIsRunning(oldName)) {
        LOG_WARN("[RobotRaskListWidget::compileTask] thread is running, can not edit, threadName={}",
                 oldName);
        showMessage(TipWindow::Warning, qtr("compile thread"), qtr("This thread is running, can not edit."));
        return;
    }
    // Tells the receiver whether the folder is to be renamed too. The path below is built from the
    // old name and the record carries the new one: editing "A" into "B" sends the path of "A", a
    // record starting with "B", and true.
    const bool changeName = values.at(0) != oldName;
    const int ret = emit changePath(projectFolder() + sep() + oldName, values, changeName);
    if (ret == ResultCode::Success) {
        // The row is found by its name: under a filter its position is not its place among all rows.
        taskListWidget_->updateItem({values.at(0), mapText(threadTypeTexts_, values.at(1)),
                                     mapText(threadRunTimeTexts_, values.at(2)), values.at(3)},
                                    oldName, 0);
    } else if (ret == ResultCode::ThreadDescriptionInvalid) {
        showMessage(TipWindow::Warning, qtr("compile thread"),
                    qtr(QT_TRANSLATE_NOOP(
                        "QObject",
                        "Thread attribute set error,The moving thread property cannot be run on startup;")));
    } else {
        showMessage(TipWindow::Error, qtr("compile thread"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "compile thread fail")));
    }
}

void RobotRaskListWidget::compileModule(BaseButton* button) {
    if (threadIsRunning(curThreadName_)) {
        LOG_WARN("[RobotRaskListWidget::compileModule] thread is running, can not edit module, threadName={}",
                 curThreadName_);
        showMessage(TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "compile module")),
                    qtr(QT_TRANSLATE_NOOP("QObject", "This thread is running, can not edit module.")));
        return;
    }
    // Copied when the dialog opens and handed on to compileModuleSub(), where it names both the
    // file to change and the list row to update.
    const QString oldName = button->getText();
    CreateDialogs* dialog = createModuleDialog(qtr("compile module"), oldName);
    QPointer<BaseButton> row(button);
    connect(dialog, &CreateDialogs::affirm, this, [this, oldName, row] {
        if (row) {
            compileModuleSub(oldName, row);
        }
    });
}

void RobotRaskListWidget::compileModuleSub(const QString& oldName, BaseButton* button) {
    buildContents();
    auto* dialog = qobject_cast<CreateDialogs*>(sender());
    if (dialog == nullptr || button == nullptr || dialog->getValues().isEmpty()) {
        return;
    }
    // Asked a second time, since the thread may have been started between opening the dialog and
    // affirming it.
    if (threadIsRunning(curThreadName_)) {
        LOG_WARN("[RobotRaskListWidget::compileModule] thread is running, can not edit module, threadName={}",
                 curThreadName_);
        showMessage(TipWindow::Warning, qtr("compile module"),
                    qtr("This thread is running, can not edit module."));
        return;
    }
    const QString newName = dialog->getValues().first();
    // The module keeps its name: nothing to do, and nothing failed.
    if (newName == oldName) {
        return;
    }
    const int ret = emit changeFile(threadFolder() + sep() + oldName, curThreadName_, newName);
    if (ret != ResultCode::Success) {
        showMessage(TipWindow::Error, qtr("compile module"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "compile module fail")));
        return;
    }
    // Takes the row from all rows rather than from the filtered ones, so the column with the
    // module kind is kept and the name alone is exchanged. value() gives an empty list for an
    // index out of range, and the update is then skipped.
    QStringList row = moduleListWidget_->rows().value(moduleListWidget_->rowIndexOf(oldName));
    if (!row.isEmpty()) {
        row[0] = newName;
        moduleListWidget_->updateItem(row, oldName, 0);
    }
}

void RobotRaskListWidget::delThread(BaseButton* button, int index_value) {
    const QString name = button->getText();
    const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "Remove thread"));
    if (threadIsRunning(name)) {
        LOG_WARN("[RobotRaskListWidget::delThread] thread is running, can not delete, threadName={}", name);
        showMessage(TipWindow::Warning, title,
                    qtr(QT_TRANSLATE_NOOP("QObject", "This thread is running, can not remove.")));
        return;
    }
    // The question is shown by a shared window, so its callback can come after this page or the
    // row has been deleted. Both are guarded, and the deletion is dropped if either is gone.
    QPointer<RobotRaskListWidget> self(this);
    QPointer<BaseButton> row(button);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, title,
        qtr(QT_TRANSLATE_NOOP(
            "QObject",
            "This action is irrevocable and any unsaved changes will be lost,click Confirm Delete.")),
        [self, row, index_value] {
            if (self && row) {
                self->delThreadSub(row, index_value);
            }
        },
        qtr(QT_TRANSLATE_NOOP("QObject", "cancel")), qtr("affirm"));
}

void RobotRaskListWidget::delThreadSub(BaseButton* button, int index_value) {
    // Copied before anything is removed, because the button may no longer exist once its row is
    // taken out of the list.
    const QString name = button->getText();
    // Started while the operator was asked: its files stay.
    if (threadIsRunning(name)) {
        LOG_WARN("[RobotRaskListWidget::delThread] thread is running, can not delete, threadName={}", name);
        showMessage(TipWindow::Warning, qtr("Remove thread"), qtr("This thread is running, can not remove."));
        return;
    }
    // The files go first and the row after. When the deletion fails the row stays, so the list
    // keeps matching what is stored.
    const int ret = emit delPathThread(projectFolder() + sep() + name, name);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ButtonGroup::buttonSubGroup] delPath fail; ret = {}", ret);
        return;
    }
    LOG_DEBUG("[ButtonGroup::buttonSubGroup] delPath succeed;");
    Q_UNUSED(index_value)  // under a filter a position; the row goes by its name
    if (taskListWidget_->removeItemByKey(name, 0)) {
        emit updatenumber(taskListWidget_->rows().size());
    }
}

void RobotRaskListWidget::delModule(BaseButton* button, int index_value) {
    const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "remove module"));
    if (threadIsRunning(curThreadName_)) {
        LOG_WARN(
            "[RobotRaskListWidget::compileModule] thread is running, can not remove module, threadName={}",
            curThreadName_);
        showMessage(TipWindow::Warning, title,
                    qtr(QT_TRANSLATE_NOOP("QObject", "This thread is running, can not remove module.")));
        return;
    }
    QPointer<RobotRaskListWidget> self(this);
    QPointer<BaseButton> row(button);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, title,
        qtr("This action is irrevocable and any unsaved changes will be lost,click Confirm Delete."),
        [self, row, index_value] {
            if (self && row) {
                self->delModuleSub(row, index_value);
            }
        },
        qtr("cancel"), qtr("affirm"));
}

void RobotRaskListWidget::delModuleSub(BaseButton* button, int index_value) {
    // The thread may have been closed by a change of project while the question was open. Without
    // its name the path would point into the project folder instead of a thread's folder.
    if (curThreadName_.isEmpty()) {
        return;
    }
    if (threadIsRunning(curThreadName_)) {
        LOG_WARN(
            "[RobotRaskListWidget::compileModule] thread is running, can not remove module, threadName={}",
            curThreadName_);
        showMessage(TipWindow::Warning, qtr("remove module"),
                    qtr("This thread is running, can not remove module."));
        return;
    }
    const QString name = button->getText();
    // As with threads, the row disappears after the file was deleted; a failure is shown and
    // leaves both the list and the count alone.
    const int ret = emit delModuleFile(threadFolder() + sep() + name, curThreadName_, name, true);
    if (ret != ResultCode::Success) {
        showMessage(TipWindow::Error, qtr("remove module"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "remove module fail")));
        return;
    }
    LOG_DEBUG("[RobotRaskListWidget::delModule] delPath succeed;");
    Q_UNUSED(index_value)  // under a filter a position; the row goes by its name
    moduleListWidget_->removeItemByKey(name, 0);
    emit updatenumber(moduleListWidget_->rows().size());
}

void RobotRaskListWidget::threadEnable(BaseButton* button) {
    // Off while this method writes the thread's record itself, and on again in the last line.
    // There is no return in between, and an early one added later would leave the watcher off.
    programModel()->setWatcherSwitch(false);
    const QStringList texts = button->getTextList();
    const QString key = texts.value(0);
    QString type = texts.value(1);
    QString runTime = texts.value(2);
    bool stored = false;
    // Both texts must have a code before anything is written. If one has none, stored stays false
    // and the row is put back to what the list holds, without a message.
    if (texts.size() > 3 && find_Map(threadTypeTexts_, type) && find_Map(threadRunTimeTexts_, runTime)) {
        const QStringList record{texts.at(0), type, runTime, texts.at(3)};
        // The name does not change here, hence the false: the record is rewritten under the same
        // path with the flag from the row.
        const int ret = emit changePath(projectFolder() + sep() + texts.at(0), record, false);
        stored = ret == ResultCode::Success;
        if (!stored) {
            LOG_ERROR(
                "[RobotRaskListWidget::threadEnable] Description Failed to modify the enable status of the "
                "thread.");
            showMessage(TipWindow::Error, qtr("compile thread"), qtr("compile thread fail"));
        }
    }
    // The row shows what is stored: the new state when written, the old one otherwise. It is
    // found by its name: under a filter its position is not its place among all rows.
    const QStringList held = taskListWidget_->rows().value(taskListWidget_->rowIndexOf(key));
    taskListWidget_->updateItem(stored || held.isEmpty() ? texts : held, key, 0);
    programModel()->setWatcherSwitch(true);
}

// ---- Projects ----

CreateDialogs* RobotRaskListWidget::createProjectDialog(const QString& title, const QString& name) {
    auto* dialog = new CreateDialogs(title, nullptr, {});
    // The name registry knows no project folders: the proposal is a name no project has.
    dialog->setParaRows({RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "project name")), kTextRow, QString(),
                                   store()->freeProjectName(name), {}, QString())});
    return dialog;
}

void RobotRaskListWidget::saveCopy(CreateDialogs* dialog) {
    buildContents();
    // value(0) gives an empty name when the dialog returned nothing, and the check below refuses
    // that like any other name that is no identifier.
    const QString name = dialog->getValues().value(0);
    // An empty name would copy the current project onto itself, "../x" out of the store: neither
    // reaches the disk. A save as makes a new project: the current name and the name of another
    // project are refused, never overwritten.
    int ret = ResultCode::Failed;
    // Receives the name the store gave the copy, which is what setCurProject() needs.
    QString made;
    if (!ProgramDataModel::isIdentifier(name)) {
        ret = ResultCode::Failed;
    } else if (name == store()->getCurProjectName() ||
               QFileInfo::exists(store()->getRootPath() + sep() + name)) {
        ret = ResultCode::TargetExists;
    } else {
        // The empty first and third arguments stand for the store and the current project, so this
        // copies the current project within the store under the new name.
        ret = store()->copyDirectoryProJect(QString(), name, QString(), &made);
    }
    LOG_DEBUG("[RobotRaskListWidget::saveCopy] save Project As;ret = {};", ret);
    // Success without a name counts as a failure: there would be nothing to switch to, and the
    // line at the end reports it as Failed.
    if (ret == ResultCode::Success && !made.isEmpty()) {
        // The copy made is the one that becomes current.
        store()->setCurProject(made);
        return;
    }
    showCopyFailure(ret == ResultCode::Success ? ResultCode::Failed : ret, name);
}

// Silently, because an ordinary change of text would run the handler in initConnect() and select a
// project or open the manager again.
void RobotRaskListWidget::resetProjectComboBox() {
    buildContents();
    projectComboBox_->setCurrentTextSilently(store()->getCurProjectName());
}

ButtonGroup_H* RobotRaskListWidget::createProjectOperationGroup(QWidget* parent) {
    auto* group = new ButtonGroup_H(parent);
    group->setRepetition(true);
    group->addStretch();
    for (const ManagerButton& entry : kManagerButtons) {
        // These buttons carry an icon and no text, so the tooltip is the one place where their
        // meaning is spelled out.
        BaseButton* button = group->addButton("GroupOperation", entry.icon, QString());
        button->setObjectName("GroupOperation");
        setTranslatedToolTip(button, entry.toolTip);
        button->setEnabled(entry.enabled);
    }
    return group;
}

RobotRaskListTableView* RobotRaskListWidget::createProjectTableView() {
    auto* table = new RobotRaskListTableView(this);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHeaderLabels(RobotRaskListTableView::columnLabels(), 0);
    for (const QString& name : store()->listSubDirs(store()->getRootPath())) {
        // rowCount() grows with each row, so every project lands below the one before. The texts
        // must come in the order of columnLabels(): change time, name, size.
        table->setRowTexts(table->rowCount(), getProjectInfo(name));
    }
    return table;
}

void RobotRaskListWidget::openProjectManage() {
    buildContents();
    // The box still shows the entry that opened the manager; it goes back to the current project
    // before the dialog appears.
    resetProjectComboBox();
    QPointer<RobotRaskListWidget> self(this);
    // Given to the dialog and also called by the second callback below, so it may run more than
    // once. That does no harm, as it just shows the current project again.
    const auto putBack = [self] {
        if (self) {
            self->resetProjectComboBox();
        }
    };
    auto* dialog =
        new CreateDialogs(qtr("Project") + qtr(QT_TRANSLATE_NOOP("QObject", "Manage")), this, putBack);
    auto* body = new Vboxlayout_Widget(dialog);
    ButtonGroup_H* group = createProjectOperationGroup(body);
    RobotRaskListTableView* table = createProjectTableView();
    body->layout()->addWidget(group);
    // Adding the table to this layout makes body its parent in place of the page, so it is deleted
    // together with the dialog.
    body->layout()->addWidget(table);
    connect(table, &BaseTableView::selectionChanged, group,
            [group](int row, int) { group->setButtonEnabled(kDelButton, row >= 0); });
    // The table announces only rows that become selected; a selection that empties disables Del too.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, group, [table, group] {
        if (!table->selectionModel()->hasSelection()) {
            group->setButtonEnabled(kDelButton, false);
        }
    });
    // Paste follows what is copied, also when the copied project is deleted.
    connect(&table->copyProName(), &ObserverString::changeData, group,
            [group](const QString& name) { group->setButtonEnabled(kPasteButton, !name.isEmpty()); });
    // The table is the context object, so the connection ends when the table goes. The case
    // numbers are positions in kManagerButtons.
    connect(group, &ButtonGroup::buttonGroup, table, [table, group](int index) {
        switch (index) {
            case 0:
                table->sortRobotRaskListTableView();
                break;
            case 1:
                // The text is not read and -1 appends the new project's row at the end.
                table->newRobotRaskListTableView(QString(), -1);
                break;
            case 2:
                table->copyRobotRaskListTableView();
                // Taken from the copied name rather than simply switched on, so the button stays
                // disabled when nothing was copied.
                group->setButtonEnabled(kPasteButton, !table->copyProName().value().isEmpty());
                break;
            case kPasteButton:
                table->pasteRobotRaskListTableView();
                break;
            case kDelButton:
                // -1 stands for the selected row. The deleted project may be the one that was
                // copied, so Paste is worked out again afterwards.
                table->delRobotRaskListTableView(-1);
                group->setButtonEnabled(kPasteButton, !table->copyProName().value().isEmpty());
                break;
            case 5:
                table->loadRobotRaskListTableView();
                break;
            case 6:
                table->downRobotRaskListTableView();
                break;
            default:
                break;
        }
    });
    QPointer<CreateDialogs> guard(dialog);
    // The first callback just closes the dialog; the second restores the project box before
    // closing. The guard covers a dialog that is already gone when one of them is called.
    dialog->addWidget(
        body,
        [guard] {
            if (guard) {
                guard->closeDialog();
            }
        },
        [guard, putBack] {
            putBack();
            if (guard) {
                guard->closeDialog();
            }
        },
        true);
}

// ---- Import and export ----

void RobotRaskListWidget::setFolderChooser(FolderChooser chooser) {
    // Replaces the folder dialog for all instances. Setting an empty chooser brings the touch
    // dialog back.
    folderChooser() = std::move(chooser);
}

// An empty path means no folder was chosen; both exportFunc() and importFunc() stop on it without
// a message.
QString RobotRaskListWidget::chooseFolder() {
    if (folderChooser()) {
        return folderChooser()();
    }
    return TouchFileDialog::existingDirectory(
        nullptr, qtr(QT_TRANSLATE_NOOP("QObject", "Select")) + qtr(QT_TRANSLATE_NOOP("QObject", "Folder")),
        QDir::homePath());
}

namespace {
// Shared by all instances of the page: they describe the latest export, whichever page started it.
int lastExport = 0;
QString lastExportPath;
}  // namespace

int RobotRaskListWidget::lastExportResult() {
    return lastExport;
}

QString RobotRaskListWidget::lastExportFolder() {
    return lastExportPath;
}

int RobotRaskListWidget::exportFunc() {
    // Reset before the folder is asked for, so an export given up there reads as result 0 with an
    // empty folder and not as the one before it. The method itself returns 0 in all cases; the
    // outcome is read through lastExportResult().
    lastExport = 0;
    const QString path = chooseFolder();
    lastExportPath = path;
    LOG_DEBUG("[RobotRaskListWidget::exportFunc] path = {}", path);
    if (path.isEmpty()) {
        return 0;
    }
    // The empty name and source stand for the current project under its own name, copied into the
    // chosen folder.
    const int ret = store()->copyDirectoryProJect(path, QString(), QString());
    lastExport = ret;
    // 0 is the operator's refusal to overwrite and needs no message, the same rule as in
    // showCopyFailure().
    if (ret != 0 && ret != ResultCode::Success) {
        // A backup that is not there must not look like one that is.
        LOG_ERROR("[RobotRaskListWidget::exportFunc] export failed; ret = {}", ret);
        const QString name = store()->getCurProjectName();
        showMessage(
            TipWindow::Error, qtr(QT_TRANSLATE_NOOP("QObject", "Export")),
            ret == ResultCode::FileOpenForWriteFailed
                ? qtr(QT_TRANSLATE_NOOP("QObject",
                                        "Project (%1) export failed, its copy could not be written whole "
                                        "(the disk may be full); the disk keeps what it held!"))
                      .arg(name)
                : qtr(QT_TRANSLATE_NOOP("QObject", "Project (%1) export failed!")).arg(name));
    }
    return 0;
}

bool RobotRaskListWidget::importFunc() {
    const QString path = chooseFolder();
    LOG_DEBUG("[RobotRaskListWidget::importFunc] path = {}", path);
    if (path.isEmpty()) {
        return false;
    }
    // cleanPath() drops a trailing slash, which would make fileName() empty. "/media/usb/Demo/"
    // becomes "/media/usb/Demo", so absolutePath() is "/media/usb" and fileName() is "Demo", the
    // two parts the check below needs.
    const QFileInfo folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    RobotRaskModel* projects = store();
    // A copy on the disk that an export cut short is put back before anything is read there.
    projects->recoverReplacedFolders(folder.absolutePath(), false);
    if (!projects->checkPathToProject(folder.absolutePath(), folder.fileName(), true, false)) {
        showMessage(TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "import")),
                    qtr(QT_TRANSLATE_NOOP("QObject", "The selected directory is not a project!")));
        return false;
    }
    // A folder whose name is no project name comes in under a free automatic one, which never
    // names an existing project (the operator was not asked about that name).
    const QString name = ProgramDataModel::isIdentifier(folder.fileName())
                             ? folder.fileName()
                             : projects->freeProjectName(projects->getCurProjectName());
    // No free name was found, which is reported as the limit on the number of projects.
    if (name.isEmpty()) {
        showCopyFailure(ResultCode::CountLimitReached, folder.fileName());
        return false;
    }
    // The checks are made again on a copy of ours, so a disk that changes while it is read cannot
    // slip anything past them; only the checked copy goes on into the store. A project of the store
    // itself is copied as it is (the store names that copy).
    const bool ownProject = QFileInfo(folder.absolutePath()).canonicalFilePath() ==
                            QFileInfo(projects->getRootPath()).canonicalFilePath();
    // For a foreign folder this also clears what an earlier import left at the staging path, so
    // the copy below starts from nothing.
    const QString staged =
        ownProject ? folder.absoluteFilePath() : importStagingPath(projects->getRootPath(), name);
    int ret =
        ownProject ? ResultCode::Success : projects->copyDirectory(folder.absoluteFilePath(), staged, false);
    if (!ownProject && ret == ResultCode::Success &&
        !projects->checkPathToProject(QFileInfo(staged).absolutePath(), QFileInfo(staged).fileName(), true,
                                      false)) {
        // Reached for a staged copy alone, never for a project of the store, so what is removed
        // here is our own copy and not the operator's folder.
        QDir(staged).removeRecursively();
        LOG_WARN("[RobotRaskListWidget::importFunc] the copy of {} is not a project",
                 folder.absoluteFilePath());
        showMessage(TipWindow::Warning, qtr("import"), qtr("The selected directory is not a project!"));
        return false;
    }
    // A thread table the pendant would never make does not come in: the rule it breaks is named.
    const QString fault = ret == ResultCode::Success ? projects->threadTableFault(staged) : QString();
    if (!fault.isEmpty()) {
        if (!ownProject) {
            // Called for the clearing it does; the path it returns is not needed.
            importStagingPath(projects->getRootPath(), name);
        }
        LOG_WARN("[RobotRaskListWidget::importFunc] thread table of {} refused: {}",
                 folder.absoluteFilePath(), fault);
        showMessage(TipWindow::Warning, qtr("import"),
                    qtr(QT_TRANSLATE_NOOP("QObject", "The selected project is not imported: %1")).arg(fault));
        return false;
    }
    if (ret == ResultCode::Success) {
        // The step that puts the checked folder into the store under the chosen name. It can also
        // return 0, when the operator declines to overwrite a project of that name.
        ret = projects->copyDirectoryProJect(projects->getRootPath(), name, staged);
    }
    // Done whatever the result was and ahead of the return below, so neither a failure nor a
    // refusal leaves the staged copy behind.
    if (!ownProject) {
        importStagingPath(projects->getRootPath(), name);
    }
    LOG_DEBUG("[RobotRaskListWidget::importFunc] import {} as {}; ret = {}", folder.absoluteFilePath(), name,
              ret);
    // A result of 0 ends here too: showCopyFailure() stays silent for it, and the current project
    // is left as it was.
    if (ret != ResultCode::Success) {
        showCopyFailure(ret, name);
        return false;
    }
    // Making the imported project current leads back to this page through the store's
    // changeProjetcName signal, which reloads the project box and the thread list.
    projects->setCurProject(name);
    return true;
}

// One table row for a project, in the column order of RobotRaskListTableView;
// createProjectTableView() calls it for each folder in the store.
QStringList RobotRaskListWidget::getProjectInfo(const QString& name) {
    return projectRowTexts(name);
}
