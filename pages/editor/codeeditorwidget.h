#pragma once

#include <QString>
#include <functional>

#include "widgets/basesecond.h"

class QPushButton;
class QVBoxLayout;

// The program editor page of the code menu: the module button over the editor. Its module button
// shows the open module (" *" while the program differs from the controller's copy) and runs the
// page's back function; a side panel showing a nested view lends it a back function and a title
// of its own for that time.
class CodeeditorWidget : public BaseSecond {
    Q_OBJECT
public:
    CodeeditorWidget(std::int32_t firstMenu, std::int32_t secondMenu, QWidget* parent = nullptr);
    ~CodeeditorWidget() override;

    void initLayout() override;

    void setModuleName(const QString& name);
    // The text, or the module's name for an empty text; " *" follows while not synchronised.
    void updateModuleButton(const QString& text);
    // An empty function gives the button the page's own back function again.
    void setBackFunc(const std::function<void()>& back);

private:
    std::function<void()> m_backFunc;
    std::function<void()> m_ownBackFunc;
    QString m_moduleName;
    QVBoxLayout* m_layout;
    QPushButton* m_buttonBack;
};
