#pragma once

#include <QFrame>
#include <QString>

class ButtonGroup_H;
class QStackedWidget;
class QVBoxLayout;

// A row of tabs over a stack of pages: clicking tab i shows page i.
class BaseControlPanel : public QFrame {
    Q_OBJECT
public:
    explicit BaseControlPanel(QWidget* parent = nullptr);
    ~BaseControlPanel() override = default;

    // Appends a tab button (style name, title) and its page; false for no page.
    bool addPage(const QString& styleName, const QString& title, QWidget* page);

    ButtonGroup_H* tabRow() const { return tabRow_; }
    QStackedWidget* pageStack() const { return stack_; }

protected:
    QVBoxLayout* layout_;
    ButtonGroup_H* tabRow_;
    QStackedWidget* stack_;
};
