#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "program/project/widgetmgr.h"
#include "widgets/basesecond.h"
#include "widgets/basestackedbuttongroup.h"

class ButtonGroup_H;
class DynamicComboBox;
class IOTableView;
class MurakBackLoadWidget;
class QVBoxLayout;

// The I/O page: the panel signals, the extended modules and the pendant keys on three tabs, each
// table built on the first show of its tab, and a filter over the inputs and outputs of the shown
// table. The pendant keys show on the system table while they are held, from the page's first show
// on. Without the link or the page's right the tables can be browsed but not changed.
class IOAdminWidget : public BaseSecond, public BaseStackedButtonGroup, public WidgetMgr<IOTableView> {
    Q_OBJECT
public:
    enum Tab { RealityTab, ExtendTab, SystemTab, kTabCount };
    enum Filter { AllFilter, InputFilter, OutputFilter };

    IOAdminWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent);

    // The table of a tab; null before that tab was first shown.
    IOTableView* tableOfTab(int tab) const;
    ButtonGroup_H* tabRow() const;
    DynamicComboBox* filter() const { return filter_; }

public slots:
    void updateEnabled() override;
    void systemHardwarePress(int key);
    void systemHardwareRelease(int key);
    void filterChanged(const QString& text);
    void tabChanged(int index);

protected:
    void initLayout() override;

private:
    MurakBackLoadWidget* createTablePage(int kind, const QStringList& headers);
    IOTableView* systemTable() const;
    void showKey(int key, bool pressed, const char* logLine);

    QVBoxLayout* layout_;
    DynamicComboBox* filter_;
    IOTableView* tabTables_[kTabCount] = {nullptr, nullptr, nullptr};
};
