#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "pages/settings/basesetwidget.h"
#include "pages/settings/codewheelsettingview.h"
#include "program/project/widgetmgr.h"

class HandPulseConfigView;
class QLayout;

// The hand wheel: the inputs of its axis selector, magnification selector and pulse channels on
// the first tab, its pulse filter and travel per pulse on the second. Cancel, affirm and restore
// default act on the tab shown. Both tabs read and write the controller's hand-wheel variables.
class HandPulseWidget : public BaseSetWidget, public WidgetMgr<CodeWheelSettingView> {
    Q_OBJECT
public:
    enum Tab { SignalTab, PulseTab };

    HandPulseWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    QLayout* createSignalPage(QWidget* tab);
    QLayout* createPulsePage(QWidget* tab);

    // Null until the second tab was shown.
    HandPulseConfigView* configView() const { return configView_; }

public slots:
    void affirmChange();
    void cancelChange();
    void askRestoreDefault();

    // The name of what the page writes, in its messages.
    static QString settingsName();

protected:
    void initLayout() override;

private:
    void addLazyTab(const QString& title, QLayout* (HandPulseWidget::*build)(QWidget*));
    void restoreDefault();
    QLayout* buttonBar(QWidget* tab);
    // Runs the write and tells the operator when it, or the controller, refused it.
    void writeAndTell(const std::function<int()>& write);
    void tellNotWritten(QStringList lines);
    // After a refusal the tab shows what the controller holds.
    void reloadAfterRefusal(int tab);
    // Writes every input table (their write or their reset); the first refusal of the queueing.
    int eachInputTable(void (CodeWheelSettingView::*write)());

    HandPulseConfigView* configView_ = nullptr;
};
