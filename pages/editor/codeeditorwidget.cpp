/*
 * Runs the editor page: it keeps the module chooser and the module button in step with the project
 * and passes an opened module to the editor group. A choice goes from moduleChosen to
 * CodeMain::openModule, whose signal comes back to openCodeEditor, which loads the group and sets
 * the chooser. The widgets are null until the contents are built, so slots that may run earlier
 * test them first, and initLayout reads the stored state when it makes them. The button runs
 * m_backFunc, which can be swapped and falls back to m_ownBackFunc.
 */
#include "pages/editor/codeeditorwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/codemain.h"
#include "pages/editor/modulescombobox.h"
#include "pages/editor/robotrasklistwidget.h"
#include "program/model/programdatamodel.h"
#include "program/project/basecomponent.h"
#include "program/project/projectcode.h"
#include "program/project/robotraskmodel.h"
#include "widgets/middlewidgetbase.h"

namespace {

QString moduleText() {
    // Translated at each call, so the text follows the translator installed at that moment.
    return QCoreApplication::translate("QObject", "module");
}

}  // namespace

QStringList CodeeditorWidget::projectModuleNames() {
    return ProgramDataModel::getInstance()->getProjectCode()->getModuleNames();
}

CodeeditorWidget::CodeeditorWidget(std::int32_t firstMenu, std::int32_t secondMenu, QWidget* parent)
    : BaseSecond(firstMenu, secondMenu, parent),
      m_layout(new QVBoxLayout(this)),
      m_codeMain(qobject_cast<CodeMain*>(MiddleWidgetBase::holderOf(parent))) {
    connect(RobotRaskModel::getInstance(), &RobotRaskModel::changeProjetcName, this, [this] {
        // Unbuilt, the chooser reads the project's modules when it is made.
        if (m_modulesComboBox != nullptr) {
            m_modulesComboBox->setItems(projectModuleNames(),
                                        m_codeMain != nullptr ? m_codeMain->getModuleName() : QString());
        }
    });
    // Null when the page does not sit in a CodeMain. openCodeEditor is reached only through this
    // connection and so uses m_codeMain unchecked.
    if (m_codeMain != nullptr) {
        connect(m_codeMain, &CodeMain::openCodeEditor, this, &CodeeditorWidget::openCodeEditor);
    }
    connect(ProgramDataModel::getInstance(),
            qOverload<CodeType, CodeOperation, QString, QString>(&ProgramDataModel::changeComponent), this,
            &CodeeditorWidget::componentChanged);
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::changeCodeSynch, this,
            [this] { updateModuleButton(QString()); });
    initBackFunc();
}

CodeeditorWidget::~CodeeditorWidget() = default;

void CodeeditorWidget::initLayout() {
    m_modulesComboBox = new ModulesComboBox(
        projectModuleNames(), m_codeMain != nullptr ? m_codeMain->getModuleName() : QString(), this);
    m_buttonBack = new QPushButton(QIcon(":/image/svg/code/back_murak.svg"), moduleText(), this);
    m_buttonBack->setObjectName("buttonBack");
    m_codeEditerGroup = new CodeEditerGroup(this, 0);
    connect(m_modulesComboBox, &QComboBox::currentTextChanged, this, &CodeeditorWidget::moduleChosen);
    connect(m_buttonBack, &QPushButton::clicked, this, [this] {
        if (m_backFunc) {
            // A copy: the function may replace itself.
            const std::function<void()> back = m_backFunc;
            back();
        }
    });
    // A name given to setModuleName before the button existed was only stored; this shows it now.
    updateModuleButton(QString());

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_modulesComboBox);
    top->addWidget(m_buttonBack);
    top->addStretch();
    top->addWidget(m_codeEditerGroup->groupOperationButtons(this));
    m_layout->addLayout(top);
    m_codeEditerGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->addWidget(m_codeEditerGroup);
}

ModulesComboBox* CodeeditorWidget::getModulesComboBox() {
    buildContents();
    return m_modulesComboBox;
}

CodeEditerGroup* CodeeditorWidget::codeEditerGroup() {
    buildContents();
    return m_codeEditerGroup;
}

QPushButton* CodeeditorWidget::moduleButton() {
    buildContents();
    return m_buttonBack;
}

void CodeeditorWidget::initBackFunc() {
    // Made in the constructor, but it reads the members when it runs and so finds a group built
    // later. On an unbuilt page it still switches to page 0 and refreshes the manager's list, then
    // logs and stops.
    m_ownBackFunc = [this] {
        if (m_codeMain != nullptr) {
            m_codeMain->openwidget(0);
        }
        if (RobotRaskListWidget* manager = Controller::getInstance()->getRobotRaskListWidget()) {
            manager->refreshList();
        }
        if (m_codeEditerGroup == nullptr) {
            LOG_ERROR("[CodeeditorWidget::initBackFunc] m_codeEditerGroup is nullptr;");
            return;
        }
        m_codeEditerGroup->resetSidePanel();
    };
    m_backFunc = m_ownBackFunc;
}

void CodeeditorWidget::updateEnabled() {
    BaseSecond::updateEnabled();
    if (m_codeEditerGroup != nullptr && isOperable()) {
        m_codeEditerGroup->updateEditState();
        m_codeEditerGroup->refreshPointerTimer();
    }
}

void CodeeditorWidget::openCodeEditor() {
    // The page shows next: the module opens in the group built for it.
    buildContents();
    LOG_DEBUG("[CodeeditorWidget::CodeeditorWidget] Open CodeeditorWidget, File Addr={}",
              m_codeMain->getFilePath().toLocal8Bit().toStdString());
    const QString module = m_codeMain->getModuleName();
    if (m_codeEditerGroup != nullptr) {
        m_codeEditerGroup->setFilePath(m_codeMain->getProjectName(), m_codeMain->getThreadName(), module);
    }
    // A change signal from here would reach moduleChosen, which opens the module again and leads
    // back into this function.
    m_modulesComboBox->setCurrentTextSilently(module);
}

void CodeeditorWidget::moduleChosen(const QString& text) {
    BaseComponent* module =
        ProgramDataModel::getInstance()->getProjectCode()->findComponent(text, CodeType_Module);
    if (module == nullptr || m_codeMain == nullptr) {
        return;
    }
    // The empty project name keeps the one CodeMain holds. The thread comes from the found module,
    // since the chooser gives only a module name.
    m_codeMain->openModule(QString(), module->getNames().threadName, text);
}

void CodeeditorWidget::componentChanged(CodeType codeType, CodeOperation operation,
                                        const QString& operationName, const QString& changeName) {
    // Unbuilt, the chooser is filled from the code tree as it stands when it is made.
    if (codeType != CodeType_Module || m_modulesComboBox == nullptr) {
        return;
    }
    // Adding or removing items can change the combo box's current text; unblocked,
    // currentTextChanged would make moduleChosen open a module nobody picked. The earlier blocking
    // state is put back at the end, in case a caller had already blocked the signals.
    const bool blocked = m_modulesComboBox->blockSignals(true);
    switch (operation) {
        case CodeOperation_Delete:
            // findText gives -1 for an unknown name, and QComboBox ignores a removal at that
            // index.
            m_modulesComboBox->removeItem(m_modulesComboBox->findText(operationName, Qt::MatchExactly));
            break;
        case CodeOperation_Add:
            m_modulesComboBox->addItem(operationName);
            break;
        case CodeOperation_Rename:
            // In a rename changeName is the old name and operationName the new one; the module
            // moves to the end of the list.
            m_modulesComboBox->removeItem(m_modulesComboBox->findText(changeName, Qt::MatchExactly));
            m_modulesComboBox->addItem(operationName);
            break;
        default:
            break;
    }
    m_modulesComboBox->blockSignals(blocked);
}

void CodeeditorWidget::setModuleName(const QString& name) {
    m_moduleName = name;
    updateModuleButton(name);
}

void CodeeditorWidget::updateModuleButton(const QString& text) {
    if (m_buttonBack == nullptr) {
        return;
    }
    // A passed text is shown but not stored, so the next call with an empty text, such as the one
    // on changeCodeSynch, brings m_moduleName back. With "main" stored and the project not
    // synchronised, that call shows "main *".
    const QString shown = text.isEmpty() ? m_moduleName : text;
    if (shown.isEmpty()) {
        m_buttonBack->setText(moduleText());
        return;
    }
    m_buttonBack->setText(ProgramDataModel::getInstance()->getProjectSynch() ? shown : shown + " *");
}

void CodeeditorWidget::setBackFunc(const std::function<void()>& back) {
    m_backFunc = back ? back : m_ownBackFunc;
}

void CodeeditorWidget::setLoadHook(const std::function<void()>& hook) {
    m_loadHook = hook;
}

void CodeeditorWidget::runLoadHook() {
    if (m_loadHook) {
        // A copy: the hook may replace itself.
        const std::function<void()> hook = m_loadHook;
        hook();
    }
}

QList<QWidget*> CodeeditorWidget::pageControls() {
    buildContents();
    // Read only after buildContents, as both pointers start out null.
    return {m_modulesComboBox, m_buttonBack};
}

void CodeeditorWidget::setModuleChooserEnabled(bool enabled) {
    buildContents();
    // Only the chooser: the module button is the nested view's way back and stays live.
    m_modulesComboBox->setEnabled(enabled);
}
