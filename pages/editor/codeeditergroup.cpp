#include "pages/editor/codeeditergroup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>

#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "pages/editor/codeediter.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "widgets/tipwindow.h"

namespace {

QString qtr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

void showOpenError(const char* text) {
    TipWindow::getInstance()->addDialogItem(5, QCoreApplication::translate("QObject", "Open module file"),
                                            qtr(text), {}, QString(),
                                            QCoreApplication::translate("QObject", "affirm"));
}

}  // namespace

CodeEditerGroup::CodeEditerGroup(QWidget* parent, int kind) : MurakBackLoadWidget(parent), kind_(kind) {
    if (kind != 0 && kind != 2) {
        return;
    }
    mainLayout_ = new QHBoxLayout(this);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(10);
    editorArea_ = new QWidget(this);
    editorArea_->setObjectName(QStringLiteral("SecondWidgetMain"));
    editorArea_->setAttribute(Qt::WA_StyledBackground);
    auto* areaLayout = new QHBoxLayout(editorArea_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);
    editor_ = new CodeEditer(editorArea_, kind);
    editor_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    editor_->viewport()->setCursor(Qt::ArrowCursor);
    editor_->setCursorWidth(3);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    areaLayout->addWidget(editor_);
    mainLayout_->addWidget(editorArea_);
    if (kind == 0) {
        Controller::getInstance()->setCodeEditerGroup(this);
    } else {
        editor_->setReadOnly(true);
        Controller::getInstance()->setSecondCodeEditerGroup(this);
    }
    // A step of the program moves both pointers, shown or not.
    connect(RbParaModel::getInstance(), &RbParaModel::updatedRunPointerWhenStepRun, this, [this] {
        readRunPointer();
        updateMotionPointer();
    });
}

CodeEditerGroup::~CodeEditerGroup() = default;

void CodeEditerGroup::setFilePath(const QString& project, const QString& thread, const QString& module) {
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString path = store->getModulePath(project, thread, module);
    if (!QFileInfo(path).isFile()) {
        showOpenError(QT_TRANSLATE_NOOP(
            "QObject", "Open module file fail;The module does not exist,or no module is selected."));
        LOG_ERROR(
            "[CodeEditerGroup::setFilePath] Open module file fail;The module does not exist,or no module is "
            "selected;filePath = {}",
            path);
        return;
    }
    projectName_ = project;
    threadName_ = thread;
    moduleName_ = module;
    modulePath_ = path;
    motionThread_ = store->isMotionThread(thread);
    GlobalConfig::getInstance()->setValue({"global", "compileFile"}, module);

    QString text;
    const int ret = emit laodModuleFile(path, text);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[CodeEditerGroup::setfilePath] Failed to load file contents\uFF0Cret = {}", ret);
        showOpenError(QT_TRANSLATE_NOOP("QObject", "Load module file fail."));
        return;
    }
    if (editor_ != nullptr) {
        editor_->setModuleInfo(thread, module, path);
        editor_->loadCodeText(text);
    }
    if (!isPageHidden()) {
        threadRunning_ = ProgramDataModel::getInstance()->checkThreadIsRunning(thread);
        refreshPointerTimer();
    }
}

int CodeEditerGroup::pointerRow(int row) const {
    const int rows = editor_ != nullptr ? editor_->blockCount() : 0;
    return row > 0 && row < rows ? row : 0;
}

void CodeEditerGroup::updateRunPointer() {
    QString module;
    int row = 0;
    if (ProgramDataModel::getInstance()->getThreadRunPointer(threadName_, module, row)) {
        runRow_ = module == moduleName_ ? pointerRow(row) : 0;
    }
    motionPointerFromModel();
}

int CodeEditerGroup::motionRowOf(int controllerRow) const {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QString thread;
    QString module;
    int row = 0;
    if (!model->getRunPointer(model->getThreadIndex(threadName_), controllerRow, thread, module, row)) {
        return 0;
    }
    return module == moduleName_ ? pointerRow(row) : 0;
}

void CodeEditerGroup::motionPointerFromModel() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (model->getRunThreadName() != threadName_) {
        motionRow_ = 0;
        return;
    }
    const int controllerRow = model->getMotionRow();
    motionRow_ = controllerRow < 1 ? 0 : motionRowOf(controllerRow);
}

void CodeEditerGroup::updateMotionPointer() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (model->getRunThreadName() != threadName_) {
        motionRow_ = 0;
        return;
    }
    const int controllerRow = RbParaModel::getInstance()->readSportRow();
    model->setMotionRow(controllerRow);
    motionRow_ = motionRowOf(controllerRow);
}

void CodeEditerGroup::readRunPointer() {
    const QVector<int> rows = RbParaModel::getInstance()->readProgramPointers();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int index = model->getThreadIndex(threadName_);
    if (index < 0 || index >= rows.size()) {
        runRow_ = 0;
        return;
    }
    QString thread;
    QString module;
    int row = 0;
    if (!model->getRunPointer(index, rows[index], thread, module, row)) {
        runRow_ = 0;
        return;
    }
    runRow_ = module == moduleName_ ? pointerRow(row) : 0;
}

void CodeEditerGroup::changeTimerSignals(bool on) {
    GlobalTimerModel* timer = GlobalTimerModel::getInstance();
    if (on) {
        if (m_pointerRealTime) {
            return;
        }
        LOG_DEBUG(
            "[CodeEditerGroup::changeTimerSignals] connect pointerRealTime = {}; m_pointerRealTime = {}", on,
            m_pointerRealTime);
        m_pointerRealTime = true;
        motionTickConnection_ =
            connect(timer, &GlobalTimerModel::timer100_signals, this, &CodeEditerGroup::updateMotionPointer);
        runTickConnection_ =
            connect(timer, &GlobalTimerModel::timer100_signals, this, &CodeEditerGroup::readRunPointer);
        return;
    }
    if (m_pointerRealTime) {
        LOG_DEBUG(
            "[CodeEditerGroup::changeTimerSignals] disconnect pointerRealTime = {}; m_pointerRealTime = {}",
            on, m_pointerRealTime);
        m_pointerRealTime = false;
        disconnect(motionTickConnection_);
        disconnect(runTickConnection_);
        updateMotionPointer();
        readRunPointer();
    }
    QString module;
    int row = 0;
    if (ProgramDataModel::getInstance()->getThreadRunPointer(threadName_, module, row)) {
        runRow_ = module == moduleName_ ? pointerRow(row) : 0;
    }
    motionPointerFromModel();
}

void CodeEditerGroup::refreshPointerTimer() {
    changeTimerSignals(m_programRunState || threadRunning_);
}

void CodeEditerGroup::runStateChanged() {
    m_programRunState = RbParaModel::getInstance()->robotMoveThread();
    threadRunning_ = ProgramDataModel::getInstance()->checkThreadIsRunning(threadName_);
    refreshPointerTimer();
}

void CodeEditerGroup::showEvent(QShowEvent* event) {
    MurakBackLoadWidget::showEvent(event);
    runStateChanged();
    RbParaModel* params = RbParaModel::getInstance();
    if (!motionConnection_) {
        motionConnection_ = connect(ProgramDataModel::getInstance(), &ProgramDataModel::changedMotionPointer,
                                    this, &CodeEditerGroup::motionPointerFromModel);
        moveThreadConnection_ =
            connect(params, &RbParaModel::changeRobotMoveThread, this, &CodeEditerGroup::runStateChanged);
        threadStateConnection_ =
            connect(params, &RbParaModel::threadRunStateChanged, this, &CodeEditerGroup::runStateChanged);
    }
}

void CodeEditerGroup::hideEvent(QHideEvent* event) {
    for (QMetaObject::Connection* connection :
         {&motionConnection_, &moveThreadConnection_, &threadStateConnection_}) {
        disconnect(*connection);
        *connection = {};
    }
    changeTimerSignals(false);
    MurakBackLoadWidget::hideEvent(event);
}
