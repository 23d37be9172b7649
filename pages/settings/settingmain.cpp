/*
 * Lets the operator find a tab by part of its title and jump to it. registerTab fills
 * searchIndex_, findChange lists the matching titles in the result model, and a click passes the
 * row's text back to InterfaceJump, which looks it up in the same map. The titles are thus both
 * the text shown and the key, and must reach the model unchanged. Methods that use the search
 * widgets call ensureFrame first.
 */
#include "pages/settings/settingmain.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "pages/settings/basesetwidget.h"
#include "pages/settings/findmodel.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/scrollareawidget.h"

SettingMain::SettingMain(std::int32_t firstMenu, QWidget* parent)
    : MiddleWidgetBase(firstMenu, parent), mainLayout_(new QHBoxLayout(this)) {
    mainLayout_->setContentsMargins(8, 8, 8, 8);
    mainLayout_->setSpacing(6);
}

void SettingMain::buildFrame() {
    // Each part is made inside the widget it stays in.
    searchColumn_ = new ScrollAreaWidget(this, false, QStringLiteral("ScrollAreaFFF"));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    searchColumn_->setContentLayout(column, 0, 9, 9, 5);
    searchColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    searchColumn_->setFixedWidth(kColumnWidth);
    QWidget* content = searchColumn_->contentFrame();
    searchBox_ = new FindLineEdit(QCoreApplication::translate("QObject", "find"), content);
    resultList_ = new QListView(content);
    resultModel_ = new FindModel(this);
    searchBox_->setFixedWidth(kSearchBoxWidth);
    resultList_->setObjectName(QStringLiteral("findListView"));
    resultList_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resultList_->setModel(resultModel_);
    resultList_->hide();
    connect(searchBox_, &FindLineEdit::changeText, this, &SettingMain::findChange);
    connect(resultList_, &QListView::clicked, this,
            [this](const QModelIndex& index) { InterfaceJump(index.data(Qt::DisplayRole).toString()); });
    mainLayout_->addWidget(searchColumn_);
    mainLayout_->addWidget(stackWidget());
    column->addWidget(searchBox_, 0, Qt::AlignCenter);
    column->addWidget(resultList_, 0, Qt::AlignCenter);
    column->addSpacing(15);
    // The column also works without a button group; then it holds only the search parts.
    if (ButtonGroup_V* buttons = columnGroup()) {
        buttons->setFixedWidth(kColumnWidth);
        column->addWidget(buttons);
    }
    column->addStretch();
}

// The accessor is const to its callers, yet the widgets may not exist yet; the cast allows
// building them on demand. The three accessors below do the same.
FindLineEdit* SettingMain::searchBox() const {
    const_cast<SettingMain*>(this)->ensureFrame();
    return searchBox_;
}

QListView* SettingMain::resultList() const {
    const_cast<SettingMain*>(this)->ensureFrame();
    return resultList_;
}

FindModel* SettingMain::resultModel() const {
    const_cast<SettingMain*>(this)->ensureFrame();
    return resultModel_;
}

ScrollAreaWidget* SettingMain::searchColumn() const {
    const_cast<SettingMain*>(this)->ensureFrame();
    return searchColumn_;
}

SettingMain::TabPlace SettingMain::registerTab(const QString& title, int secondIndex, int tabIndex) {
    const TabPlace place(secondIndex, tabIndex);
    searchIndex_.insert(title, place);
    return place;
}

void SettingMain::appendResult(const QString& text) {
    ensureFrame();
    const int row = resultModel_->rowCount();
    resultModel_->insertRows(row, 1);
    resultModel_->setData(resultModel_->index(row), text);
    resultList_->show();
    fitResultList();
}

// With 8 rows of 20 pixels and a frame of 1, the height is 5 * 20 + 2 = 102 and the bar stays
// visible; with 3 rows it is 62.
void SettingMain::fitResultList() {
    constexpr int kShownRows = 5;
    const int rows = resultModel_->rowCount();
    if (rows == 0) {
        return;
    }
    // The style must be applied before the row is measured, or the height would come from the
    // unstyled font. The lower bound of 1 covers a size hint of -1.
    resultList_->ensurePolished();
    const int rowHeight = std::max(resultList_->sizeHintForRow(0), 1);
    resultList_->setVerticalScrollBarPolicy(rows > kShownRows ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAsNeeded);
    resultList_->setFixedHeight(std::min(rows, kShownRows) * rowHeight + 2 * resultList_->frameWidth());
}

// Each change starts from an empty, hidden list, so old matches never mix with new ones. The match
// ignores case and may lie anywhere in the title; QMap delivers the titles in sorted order.
void SettingMain::findChange(const QString& text) {
    ensureFrame();
    resultModel_->removeRows(0, resultModel_->rowCount());
    resultList_->hide();
    if (text.isEmpty()) {
        return;
    }
    LOG_DEBUG("[SettingMain::findChange] find module change;text = {}", text);
    bool found = false;
    for (auto it = searchIndex_.cbegin(); it != searchIndex_.cend(); ++it) {
        if (it.key().contains(text, Qt::CaseInsensitive)) {
            appendResult(it.key());
            found = true;
        }
    }
    if (!found) {
        // This row is no registered title, so a click on it ends in InterfaceJump's warning and
        // opens nothing.
        appendResult(QCoreApplication::translate("QObject", "inexistence:%1").arg(text));
    }
}

void SettingMain::InterfaceJump(const QString& text) {
    const auto it = searchIndex_.constFind(text);
    if (it == searchIndex_.cend()) {
        LOG_WARN("[SettingMain::InterfaceJump] find module clicked text inexistence = {}", text);
        return;
    }
    // The button is clicked first to bring its page to the front; only then is the stack's current
    // widget the page whose tab is wanted. A page that is not a BaseSetWidget is opened without
    // choosing a tab.
    if (ButtonGroup_V* buttons = buttonGroup()) {
        buttons->clickButton(it->first);
    }
    if (auto* page = qobject_cast<BaseSetWidget*>(pageStack()->currentWidget())) {
        page->selectTab(it->second);
    }
}
