#pragma once

#include <QPushButton>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"

class DemarcateMain;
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

    // Pumps the command queue until it stays empty; the commands the stand-in took meanwhile.
    std::vector<sim::AppliedCommand> drainCommands();
    // The members of the commands, by name (a later command's member replaces an earlier one's).
    static std::map<std::string, std::string> members(const std::vector<sim::AppliedCommand>& commands);
    // How many of the commands carry the member.
    static int countMember(const std::vector<sim::AppliedCommand>& commands, const std::string& name);

    static bool answerTip(bool affirm);
    static int pendingTips();
    static void setMotors(bool on);
    // Announces a link state the way the controller's poll does, after putting the link there.
    void changeLink(int state);

    static bool click(QWidget* widget);

    DemarcateMain* menu_ = nullptr;
};
