/*
 * Remembers which module is open and switches between the project manager and the editor page.
 * openModule updates the names and leads to the editor; a change of project leads back to page 0.
 */
#include "pages/editor/codemain.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "program/project/robotraskmodel.h"
#include "widgets/buttongroup.h"

CodeMain::CodeMain(std::int32_t firstMenuID, QWidget* parent) : MiddleWidgetBase(firstMenuID, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pageStack());
    if (ButtonGroup_V* column = buttonGroup()) {
        column->hide();
    }
    // Another project became current: its threads are shown.
    connect(RobotRaskModel::getInstance(), &RobotRaskModel::changeProjetcName, this,
            [this] { openwidget(0); });
}

CodeMain::~CodeMain() = default;

void CodeMain::openModule(const QString& project, const QString& thread, const QString& module) {
    if (!project.isEmpty()) {
        projectName_ = project;
    }
    if (!thread.isEmpty()) {
        threadName_ = thread;
    }
    if (!module.isEmpty()) {
        moduleName_ = module;
    }
    filePath_ = RobotRaskModel::getInstance()->getModulePath(projectName_, threadName_, moduleName_);
    LOG_DEBUG("[CodeMain::openModule] filePath = {}", filePath_);
    // The editor page's slot reads the names and the path through the getters, so they must be set
    // before this. Emitting before openwidget lets the editor load the module before its page is
    // shown.
    emit openCodeEditor();
    openwidget(1);
}
