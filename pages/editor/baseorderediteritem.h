#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class CodeeditorWidget;
class FindModel;
class OrderEditerButtonGroup;
class QListView;
class QVBoxLayout;

// The frame of every panel of the editor's side panel: a title bar whose back and title buttons
// return to the side panel's list, an optional search bar with its result list, and the content
// area. A panel that opens a nested view borrows the editor page's module button as its way back
// and its title (setTitle).
class BaseOrderEditerItem : public QWidget {
    Q_OBJECT
public:
    explicit BaseOrderEditerItem(QWidget* parent = nullptr);
    ~BaseOrderEditerItem() override;

    // Title bar, search bar (when the panel has one) and content area, in that order.
    virtual void buildPanel(const QString& icon, const QString& title);
    // Asked before the side panel shows the panel; false keeps the side panel where it is.
    virtual bool aboutToOpen();
    virtual void showMainPage() = 0;
    virtual QWidget* createTitleBar(const QString& icon, const QString& title);
    // Null for a panel without a search bar.
    virtual QWidget* createSearchBar();
    // A search result was tapped.
    virtual void itemClicked(const QString& text);
    virtual void goBack();
    virtual void clearInput();

    // The editor page whose module button the panel borrows; null when the object is none.
    void setCodeeditorWidget(QObject* page);
    void setGoBackFunction(const std::function<void()>& goBack);
    void setTitleBarVisible(bool visible);
    void setSearchBarHidden(bool hidden);
    void addFindItem(const QString& text);
    void clearFindItems();
    // Nothing for an index outside the panel's button group.
    void setButtonEnabled(int index, bool enabled);
    // Gives the editor page's module button the back function and the text (an empty text shows
    // the page's own); nothing without an editor page.
    void setTitle(const std::function<void()>& back, const QString& text);

    CodeeditorWidget* codeeditorWidget() const { return editorPage_; }
    OrderEditerButtonGroup* buttonGroup() const { return buttonGroup_; }
    QWidget* titleBar() const { return titleBar_; }
    QWidget* searchBar() const { return searchBar_; }
    QListView* findListView() const { return findListView_; }
    FindModel* findModel() const { return findModel_; }

signals:
    void findChangeText(QString text);
    void clearText();
    void buttonGroupClick(int index);

protected:
    CodeeditorWidget* editorPage_ = nullptr;
    QVBoxLayout* mainLayout_;
    OrderEditerButtonGroup* buttonGroup_;
    QWidget* contentWidget_;
    QVBoxLayout* contentLayout_ = nullptr;
    std::function<void()> goBackFunc_;
    QListView* findListView_ = nullptr;
    FindModel* findModel_ = nullptr;
    QString findText_;
    QWidget* searchBar_ = nullptr;
    QWidget* titleBar_ = nullptr;
};
