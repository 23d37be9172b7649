#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "program/project/codetype.h"
#include "widgets/basesecond.h"

class CodeEditerGroup;
class CodeMain;
class ModulesComboBox;
class QPushButton;
class QVBoxLayout;

// The program editor page of the code menu: a module chooser and the module button over the
// editor group. The module button shows the open module (" *" while the program differs from the
// controller's copy) and runs the page's back function, which returns to the project manager; a
// side panel showing a nested view lends it a back function and a title of its own for that time.
// Its controls and the editor group are built on the first show, or at once when a module opens
// or one of them is asked for; until then the page keeps what it is told.
class CodeeditorWidget : public BaseSecond {
    Q_OBJECT
public:
    CodeeditorWidget(std::int32_t firstMenu, std::int32_t secondMenu, QWidget* parent = nullptr);
    ~CodeeditorWidget() override;

    void initLayout() override;
    // Enabled exactly while operable; only then is the editor group asked to refresh.
    void updateEnabled() override;

    void setModuleName(const QString& name);
    QString moduleName() const { return m_moduleName; }
    // The text, or the module's name for an empty text; " *" follows while not synchronised. Before
    // a module is open the button reads "module".
    void updateModuleButton(const QString& text);
    // An empty function gives the button the page's own back function again.
    void setBackFunc(const std::function<void()>& back);
    // The controls, built first when they are not yet.
    ModulesComboBox* getModulesComboBox();
    CodeEditerGroup* codeEditerGroup();
    QPushButton* moduleButton();
    // Run by the group row's "Load" before the load question; an empty function runs nothing.
    void setLoadHook(const std::function<void()>& hook);
    void runLoadHook();
    // The controls over the editor group: the module chooser and the module button.
    QList<QWidget*> pageControls();
    // The chooser is off while a side panel takes the editor area (another module would open under
    // the nested view); the module button stays on, it leads out of that view.
    void setModuleChooserEnabled(bool enabled);

    // Every module name of the open project, thread by thread.
    static QStringList projectModuleNames();

private:
    void initBackFunc();
    void openCodeEditor();
    void moduleChosen(const QString& text);
    void componentChanged(CodeType codeType, CodeOperation operation, const QString& operationName,
                          const QString& changeName);

    std::function<void()> m_backFunc;
    std::function<void()> m_ownBackFunc;
    std::function<void()> m_loadHook;
    QString m_moduleName;
    QVBoxLayout* m_layout;
    ModulesComboBox* m_modulesComboBox = nullptr;
    QPushButton* m_buttonBack = nullptr;
    CodeEditerGroup* m_codeEditerGroup = nullptr;
    CodeMain* m_codeMain;
};
