#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "program/project/widgetmgr.h"
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/dynamicbase.h"

class QGridLayout;

// A grid of radio buttons for a choice row, four to a grid row; the value is the chosen
// position. A click hands the position to the row widget; the look follows the value set back.
class DynamicRadioButton : public QWidget, public DynamicBase, public WidgetMgr<BaseRadioButton> {
    Q_OBJECT
public:
    DynamicRadioButton(const QString& name, const QStringList& options, QWidget* owner);

    // 51002 with a warning for a position without a button; nothing changes then.
    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

    QGridLayout* gridLayout() const { return layout_; }

signals:
    void clickedIndex(int index);

private:
    void onClicked(BaseRadioButton* button);

    QGridLayout* layout_;
    QStringList options_;
    int columnCount_ = 4;
};
