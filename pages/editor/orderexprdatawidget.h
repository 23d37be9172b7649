#pragma once

#include <QPushButton>
#include <QString>

#include "program/project/widgetmgr.h"
#include "widgets/scrollareawidget.h"

// The scrolling grid of data buttons of the expression page: five columns of the buttons that are
// shown. Buttons are never deleted while the page lives; they are re-labelled, shown or hidden,
// and a button's index in the managed list is the index its click reports.
class OrderExprDataWidget : public ScrollAreaWidget, public WidgetMgr<QPushButton> {
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr int kButtonWidth = 120;
    static constexpr int kButtonHeight = 35;
    static constexpr int kSpacing = 20;

    explicit OrderExprDataWidget(QWidget* parent);
    ~OrderExprDataWidget() override;

    // A new shown button with the text, appended to the list; true.
    bool addData(const QString& text);
    // Places only the buttons not hidden, five to a row.
    void layoutupdate() override;
    // Back to the top, then placed again.
    void resetView();

signals:
    void buttonClicked(int index);

private:
    void onClicked(QPushButton* button);
};
