#include "pages/editor/codeeditergroup.h"

#include "app/main/controller.h"
#include "program/model/programdatamodel.h"

CodeEditerGroup::CodeEditerGroup(QWidget* parent, int kind) : MurakBackLoadWidget(parent), kind_(kind) {
    if (kind == 0) {
        Controller::getInstance()->setCodeEditerGroup(this);
    } else if (kind == 2) {
        Controller::getInstance()->setSecondCodeEditerGroup(this);
    }
}

CodeEditerGroup::~CodeEditerGroup() = default;

void CodeEditerGroup::setFilePath(const QString& project, const QString& thread, const QString& module) {
    projectName_ = project;
    threadName_ = thread;
    moduleName_ = module;
}

void CodeEditerGroup::updateRunPointer() {
    QString module;
    int row = 0;
    if (ProgramDataModel::getInstance()->getThreadRunPointer(threadName_, module, row)) {
        runRow_ = module == moduleName_ ? row : 0;
    }
}
