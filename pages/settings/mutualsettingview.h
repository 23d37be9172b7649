#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "program/project/widgetmgr.h"
#include "widgets/basetableview.h"

class DynamicComboBox;

// A two-column table that assigns functions to signals: column 0 names the functions under a
// title row, column 1 holds one drop-down per function. A signal chosen in one drop-down is not
// offered by the others of the same table. Subclasses read, write and restore the assignment.
class MutualSettingView : public BaseTableView, public WidgetMgr<DynamicComboBox> {
    Q_OBJECT
public:
    // kind 1 inputs, 2 outputs; texts: the title, then one function name per row; names: every
    // signal the table may offer.
    MutualSettingView(int kind, const QStringList& texts, const QSet<QString>& names, QWidget* parent);

    // The signal of every drop-down in row order; "" where "empty" is shown.
    QStringList currentSelections() const;
    // An empty entry shows "empty"; a name not yet offered is added first. Nothing is announced.
    void setSelections(const QStringList& selections);

    int kind() const { return kind_; }
    const QSet<QString>& nameSet() const { return nameSet_; }
    // The text that stands for no signal.
    static QString emptyText();

public slots:
    // Restores the default assignment; nothing here. A reset of the item model is the view's own.
    void reset() override;
    virtual void writeSelections();
    virtual void readSelections();
    // The choices of one drop-down (null while the rows are built).
    virtual QStringList availableOptions(DynamicComboBox* combo);
    virtual void buildRows(const QStringList& texts);

protected:
    void showEvent(QShowEvent* event) override;
    // Whether reset() was called by the item model rather than by the page.
    bool isModelReset() const;
    // The name set without the signals the other drop-downs show, in natural order.
    QStringList freeNames(DynamicComboBox* combo) const;

private:
    int kind_;
    QSet<QString> nameSet_;
};
