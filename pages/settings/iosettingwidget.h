#pragma once

#include <QStringList>
#include <cstdint>

#include "pages/settings/basesetwidget.h"
#include "pages/settings/iosettingview.h"
#include "program/model/programdatamodel.h"
#include "program/project/widgetmgr.h"

// The system functions of the on-board inputs and outputs: the input table beside the output
// table, above cancel, affirm and restore default for both.
class IOSettingWidget : public BaseSetWidget, public WidgetMgr<IOSettingView> {
    Q_OBJECT
public:
    IOSettingWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent);

    QWidget* createIOPage();
    // The page's title, also the title of its questions.
    static QString pageTitle();
    static QStringList inputNames();
    static QStringList outputNames();
    // The operator's message after a write: success, or what the file or the controller refused.
    static QString resultText(const ProgramDataModel::IOSettingOutcome& outcome);

    // Null until the page was first shown.
    IOSettingView* inputView() const { return managedAt(0); }
    IOSettingView* outputView() const { return managedAt(1); }

protected:
    void initLayout() override;

private:
    void readAll();
    void writeAll();
    void resetAll();
    // Writes both tables' assignment; what did not land is in the outcome.
    ProgramDataModel::IOSettingOutcome writeViews();
    void showWriteResult(const ProgramDataModel::IOSettingOutcome& outcome);
};
