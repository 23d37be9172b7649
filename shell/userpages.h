#pragma once

#include <QDateTime>
#include <QMetaObject>
#include <cstdint>

#include "widgets/basesecond.h"
#include "widgets/middlewidgetbase.h"

class ButtonGroup_V;
class CodeEditerGroup;
class QHBoxLayout;
class QLabel;

// The first-level page of the "I/O" entry: its single second-level page without the column of
// second-level names (the column is kept, hidden).
class IOMian : public MiddleWidgetBase {
    Q_OBJECT
public:
    IOMian(std::int32_t firstMenu, QWidget* parent);
};

// The first-level page of the "user" entry: only the page stack; the column of second-level
// names is deleted from the event loop once the pages are built.
class UserMain : public MiddleWidgetBase {
    Q_OBJECT
public:
    UserMain(std::int32_t firstMenu, QWidget* parent);
};

// The user operation page: the motion thread's main module, read-only, beside a column that
// starts the program, resets its run pointer to the main routine and stops it.
class UserOperation : public BaseSecond {
    Q_OBJECT
public:
    // The operation column's buttons, by index.
    enum Operation { Start = 0, PointerReset = 1, Stop = 2 };

    UserOperation(std::int32_t firstMenu, std::int32_t secondMenu, QWidget* parent);

    void initLayout() override;
    // Opens the run thread's main module in the viewer and names it in the title.
    void updateUserOperation();

    CodeEditerGroup* viewer() const { return viewer_; }
    ButtonGroup_V* operationGroup() const { return operationGroup_; }
    QLabel* titleLabel() const { return titleLabel_; }
    // The line shown instead of a module when the project has none to show.
    QLabel* noticeLabel() const { return noticeLabel_; }

public slots:
    void operationButtonGroup(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Start and pointer reset only while no program runs; stop always.
    void updateOperationEnabled(bool running);

    QHBoxLayout* layout_;
    CodeEditerGroup* viewer_ = nullptr;
    ButtonGroup_V* operationGroup_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    // What the last show opened ("project/thread/module", empty for nothing) and whether that failed.
    QString lastLocation_;
    bool shownOnce_ = false;
    bool lastOpenFailed_ = false;
    QDateTime failedStamp_;  // the module file's time when it failed; null when it was missing
    QMetaObject::Connection moveThreadConnection_;
};
