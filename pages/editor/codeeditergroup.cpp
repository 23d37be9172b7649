#include "pages/editor/codeeditergroup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "pages/editor/codeediter.h"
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
    editor_ = new CodeEditer(editorArea_);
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
        editor_->setFilePath(path);
        editor_->loadCodeText(text);
    }
    if (!isPageHidden()) {
        threadRunning_ = ProgramDataModel::getInstance()->checkThreadIsRunning(thread);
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

void CodeEditerGroup::motionPointerFromModel() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (model->getRunThreadName() != threadName_) {
        motionRow_ = 0;
        return;
    }
    const int controllerRow = model->getMotionRow();
    if (controllerRow < 1) {
        motionRow_ = 0;
        return;
    }
    QString thread;
    QString module;
    int row = 0;
    if (!model->getRunPointer(model->getThreadIndex(threadName_), controllerRow, thread, module, row)) {
        module.clear();
        row = 0;
    }
    motionRow_ = module == moduleName_ ? pointerRow(row) : 0;
}

void CodeEditerGroup::showEvent(QShowEvent* event) {
    MurakBackLoadWidget::showEvent(event);
    if (!motionConnection_) {
        motionConnection_ = connect(ProgramDataModel::getInstance(), &ProgramDataModel::changedMotionPointer,
                                    this, &CodeEditerGroup::motionPointerFromModel);
    }
}

void CodeEditerGroup::hideEvent(QHideEvent* event) {
    disconnect(motionConnection_);
    motionConnection_ = {};
    MurakBackLoadWidget::hideEvent(event);
}
