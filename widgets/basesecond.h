#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class CloseLabel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class ReasonLine;

// Base of every second-level page. A page has its place in the menu tree and one bit of the
// operator's rights: bit n for the n-th page alive when it was built, which matches the rights
// table while the pages are built in menu order. Its contents are built on the first show; on
// every show, and on every link-state change while shown, it is enabled exactly while the
// controller runs and the current user holds its bit.
class BaseSecond : public QWidget {
    Q_OBJECT
public:
    BaseSecond(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    ~BaseSecond() override;

    // The title of the page's current view; pages with tabs give the current tab's text.
    virtual QString currentTitle();
    // Builds the contents; runs once, from the first show.
    virtual void initLayout() = 0;
    virtual bool isOperable();
    // Why the page cannot be used now, for the line the page shows while it is not operable:
    // the user's rights first, then the link, then the robot's state.
    virtual QString disabledReason();
    // The line at the page's foot that names the cause; made with the first refresh.
    QLabel* reasonLine() const;

    std::int32_t firstID() const { return firstID_; }
    std::int32_t secondID() const { return secondID_; }
    // The page's right mask; 0 (never operable) for a page beyond the 64 rights bits.
    std::uint64_t curIndex() const { return curIndex_; }
    bool isBuilt() const { return built_; }
    // Builds the contents now unless they are built; true when it built them.
    bool buildContents();

    static std::int32_t liveCount() { return liveCount_; }

public slots:
    virtual void updateEnabled();
    // Shows the reason line while the page is not operable, hides it when it is.
    void refreshReasonLine();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool built_ = false;
    std::int32_t firstID_;
    std::int32_t secondID_;
    std::uint64_t curIndex_ = 0;
    QMetaObject::Connection linkConnection_;
    QMetaObject::Connection stateConnections_[3];
    ReasonLine* reasonLine_ = nullptr;

    static std::int32_t liveCount_;
};

using PageAction = std::function<void()>;

// The group title of a page, styled through "GridWidgetLabel". Null without a parent.
QLabel* createTitleLabel(const QString& text, QWidget* parent);
// Cancel, affirm and restore-default buttons, each only when its action is set.
QHBoxLayout* createDynamicButtons(QWidget* parent, const PageAction& cancel, const PageAction& affirm,
                                  const PageAction& restoreDefault);
// All three buttons; each is connected only when its action is set.
QHBoxLayout* createDynamicButtonBar(QWidget* parent, const PageAction& cancel, const PageAction& affirm,
                                    const PageAction& restoreDefault);
// A dialog's title bar with a close button when a close action is given.
CloseLabel* createTitleBar(const QString& title, const QString& objectName, QWidget* parent,
                           const PageAction& close);
QPushButton* createIconButton(QWidget* parent, const QString& iconPath, const QString& text,
                              const QString& objectName);
QPushButton* createCancelButton(QWidget* parent, const QString& iconPath, const QString& text);
