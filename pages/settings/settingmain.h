#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <cstdint>

#include "widgets/middlewidgetbase.h"

class FindLineEdit;
class FindModel;
class QHBoxLayout;
class QListView;
class ScrollAreaWidget;

// A first-level page with a search over the tab titles of its pages: on the left the search box,
// its result list and the column of second-level pages; on the right their stack. A result opens
// its page and tab. The settings menu's page, and the base of the other menus that search. The
// search column is built when the page first shows (or when code reaches one of its parts); the
// titles are registered from the start.
class SettingMain : public MiddleWidgetBase {
    Q_OBJECT
public:
    using TabPlace = QPair<int, int>;  // second-level index, tab index

    static constexpr int kColumnWidth = 168;
    static constexpr int kSearchBoxWidth = 150;

    explicit SettingMain(std::int32_t firstMenu, QWidget* parent = nullptr);

    // A later registration of the same title replaces the earlier one.
    TabPlace registerTab(const QString& title, int secondIndex, int tabIndex);
    void appendResult(const QString& text);

    const QMap<QString, TabPlace>& searchIndex() const { return searchIndex_; }
    // Each builds the search column first.
    FindLineEdit* searchBox() const;
    QListView* resultList() const;
    FindModel* resultModel() const;
    ScrollAreaWidget* searchColumn() const;

public slots:
    void findChange(const QString& text);
    void InterfaceJump(const QString& text);

protected:
    void buildFrame() override;

private:
    // As tall as its rows, up to a few; past that it scrolls with its bar in sight.
    void fitResultList();
    QHBoxLayout* mainLayout_;
    ScrollAreaWidget* searchColumn_ = nullptr;
    FindLineEdit* searchBox_ = nullptr;
    QListView* resultList_ = nullptr;
    FindModel* resultModel_ = nullptr;
    QMap<QString, TabPlace> searchIndex_;
};
