#pragma once

#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "pages/operation/demarcatemain.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/mylineedit.h"

class DemarcateMain;
class GridWidget;
class ToolCaliWidget;

// The calibration menu against the stand-in: a six-axis model, the controller running, every
// right held, the motors off. Pages come from the calibration menu's factory.
class CalibrationTest : public LinkedTest {
protected:
    static constexpr int kDemarcateMenu = 4;

    void SetUp() override;
    void TearDown() override;

    // The menu with its four pages, shown on the test's window; its tool wizard.
    DemarcateMain* buildMenu();
    ToolCaliWidget* toolWizard() const;
    // The wizard of the menu's choice `index`, chosen and shown.
    template <class Wizard>
    Wizard* openWizard(int index) {
        if (menu_ == nullptr) {
            return nullptr;
        }
        menu_->caliKindBox()->setCurrentIndex(index);
        QCoreApplication::processEvents();
        return qobject_cast<Wizard*>(menu_->pageStack()->widget(index));
    }
    // Pumps the command queue until it stays empty; the commands the stand-in took meanwhile.
    std::vector<sim::AppliedCommand> drainCommands();
    // The members of the commands, by name (a later command's member replaces an earlier one's).
    static std::map<std::string, std::string> members(const std::vector<sim::AppliedCommand>& commands);
    // How many of the commands carry the member.
    static int countMember(const std::vector<sim::AppliedCommand>& commands, const std::string& name);

    static bool answerTip(bool affirm);
    static int pendingTips();
    static void setMotors(bool on);
    // Whether the model reports a running program.
    static void setProgramRunning(bool on);
    // Announces a link state the way the controller's poll does, after putting the link there.
    void changeLink(int state);

    static bool click(QWidget* widget);
    // Types the text into the line edit of the grid's row at the position, as an edit does.
    static void typeInto(GridWidget* grid, int position, const QString& text);

    DemarcateMain* menu_ = nullptr;
};
