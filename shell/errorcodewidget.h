#pragma once

#include <QString>
#include <QWidget>

#include "catalog/alarmtext.h"
#include "program/project/widgetmgr.h"

class QLabel;
class QPushButton;
class ScrollAreaWidget;

// The main window's alarm page: one controller alarm (code, time, message, cause, solution) or one
// compile message, and a confirm button that clears the controller's error and goes back to the
// last menu page.
class ErrorCodeWidget : public QWidget, public WidgetMgr<QLabel> {
    Q_OBJECT
public:
    // The six labels the page fills, in the order of the managed list.
    enum Label { Title = 0, Code, Time, Cause, Solution, CompileMessage };

    explicit ErrorCodeWidget(QWidget* parent = nullptr);

    // Builds the entry of a controller error code from the alarm catalogue, records it in the
    // event log and shows it; true when the labels were filled.
    bool updateErrorCodeWidget(int code);
    // Shows a ready entry; records nothing.
    bool showErrorInfo(const AlarmText& entry);
    // Shows a compile message and records it in the event log.
    void showCompileError(const QString& text);

    QString labelText(Label label) const;
    bool detailShown() const;
    bool compileShown() const;
    QPushButton* confirmButton() const { return confirm_; }

private:
    void confirm();
    QLabel* addLabel(QWidget* parent, bool wrap);

    ScrollAreaWidget* detail_;
    ScrollAreaWidget* compile_;
    QPushButton* confirm_;
};
