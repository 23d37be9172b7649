#pragma once

#include <QString>

#include "widgets/dynamicwidget.h"

class QHBoxLayout;
class QVBoxLayout;

// A row with the title beside the control, pushed right (leading stretch) or left. Made with a
// position instead of a parent it is the floating editor: a borderless window over the main
// window that refreshes itself once a second; one at a time.
class DynamicWidgetHBoxLayout : public DynamicWidget {
    Q_OBJECT
public:
    DynamicWidgetHBoxLayout(const RobotPara& row, QWidget* parent, bool leadingStretch = false);
    DynamicWidgetHBoxLayout(const RobotPara& row, int x, int y);

    QBoxLayout* getLayout() override;
    void setDynamicEnabled(bool enabled);
    using DynamicWidget::setDynamicEnabled;

    // The floating editor's refresh: the controller's value, shown when it changed. A value
    // written from here and not yet reported back by the controller stays shown (for a few
    // refreshes at most), so that the next step starts from it and not from the older value.
    void refreshFromController();
    void valueChange(const QString& text) override;
    QString pendingValue() const { return pending_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpRow();

    QHBoxLayout* layout_;
    bool leadingStretch_;
    QString pending_;
    int pendingRefreshes_ = 0;
};

// A dialog's row: it collects the value for its dialog instead of writing it.
class DynamicWidget_General : public DynamicWidgetHBoxLayout {
    Q_OBJECT
public:
    DynamicWidget_General(int index, const RobotPara& row, QWidget* parent, bool leadingStretch = false);

    void valueChange(const QString& text) override;
    int index() const { return index_; }

signals:
    void setValue(int index, QString value);

private:
    int index_;
};

// A row with the title above the control.
class DynamicWidgetVBoxLayout : public DynamicWidget {
    Q_OBJECT
public:
    DynamicWidgetVBoxLayout(const RobotPara& row, QWidget* parent);

    QBoxLayout* getLayout() override;

private:
    QVBoxLayout* layout_;
};
