#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "pages/settings/basesetwidget.h"

class PowerSetTableView;

// The rights of the two adjustable users, operator and engineer: one row per second-level page of
// the menu (this page's own excepted), a check box per user. Changes are stored after a question.
// Three rows are fixed: the teach-pendant page and the two monitor pages. This page's own bit is
// never granted here, so only a user who already holds it can edit rights.
class PowerSetWidget : public BaseSetWidget {
    Q_OBJECT
public:
    PowerSetWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent);

    bool isOperable() override;

    // Null until the page was first shown.
    PowerSetTableView* table() const { return table_; }
    const QStringList& pageNames() const { return pageNames_; }
    quint16 ownIndex() const { return ownIndex_; }
    // The masks the table shows as stored, operator first.
    const std::vector<std::uint64_t>& rights() const { return rights_; }

public slots:
    void updateEnabled() override;
    // Asks, then stores the ticks or puts them back.
    void powerSettingWidget();

protected:
    void showEvent(QShowEvent* event) override;
    void initLayout() override;

private:
    void loadRights();
    QWidget* createContent();
    void lockFixedRows();
    void applyRights();
    QStringList columnLabels() const;

    QStringList pageNames_;
    quint16 ownIndex_ = 0;
    std::vector<std::uint64_t> rights_;
    PowerSetTableView* table_ = nullptr;
    PageAction onShow_;
};
