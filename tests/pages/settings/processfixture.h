#pragma once

#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <memory>

#include "pages/settings/basesetwidget.h"
#include "settingsfixture.h"
#include "widgets/buttongroup.h"
#include "widgets/scrollareawidget.h"

class ProgramDataModel;
class ProjectFolder;

// The I/O and welding pages over a project folder of the test's own (its I/O table starts as the
// program's default one), with the data-type catalogue built and the stand-in running.
class ProcessPagesTest : public SettingsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One page of the arc-welding menu by its second-level index.
    QWidget* buildWeldPage(int secondIndex);
    // A new scalar variable of the project with one element of the texts.
    bool addVariable(const QString& type, const QString& name, const QStringList& texts);
    // Reports a program running or stopped the way the status poll does.
    static void setProgramRunning(bool on);
    // The newest message's text in the message box; "" when none is pending.
    static QString newestTipText();
    static QString newestTipTitle();

    std::unique_ptr<ProjectFolder> project_;
    ProgramDataModel* model_ = nullptr;
};
