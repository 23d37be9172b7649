#include "calibrationfixture.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>

#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/toolcaliwidget.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/interfacefactory.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/tipwindow.h"

namespace {
using statusrows::kMotorRow;
using statusrows::kMoveThreadRow;
}  // namespace

void CalibrationTest::SetUp() {
    LinkedTest::SetUp();
    RbParaModel::getInstance()->changeRobotType(6, true);
    setMotors(false);
    setRights(~0ULL);
    setLinkState(2);
    window()->resize(1100, 700);
    window()->show();
}

void CalibrationTest::TearDown() {
    // The message box is a singleton, so a message left open here would be counted by pendingTips
    // in the next test.
    TipWindow::getInstance()->clearDialogItems();
    setMotors(false);
    setProgramRunning(false);
    delete menu_;
    menu_ = nullptr;
    LinkedTest::TearDown();
    MyApplication::loadMainWidget = true;
}

DemarcateMain* CalibrationTest::buildMenu() {
    menu_ = qobject_cast<DemarcateMain*>(
        InterfaceFactory::getInstance()->createInterface(kDemarcateMenu, -1, window()));
    if (menu_ != nullptr) {
        menu_->resize(1100, 680);
        menu_->show();
        QCoreApplication::processEvents();
    }
    return menu_;
}

ToolCaliWidget* CalibrationTest::toolWizard() const {
    // The tool wizard is the stack's page 0; the cast gives null if another kind of page stands
    // there.
    return menu_ == nullptr ? nullptr : qobject_cast<ToolCaliWidget*>(menu_->pageStack()->widget(0));
}

// Stops after three pumps in a row that add no command, or after 200 pumps, so a queue that keeps
// refilling cannot hang the test. If only pumps 1 and 3 add commands, idle runs 0, 1, 0, 1, 2, 3
// and the loop ends after six.
std::vector<sim::AppliedCommand> CalibrationTest::drainCommands() {
    const std::size_t before = sim_->commands().size();
    for (int idle = 0, i = 0; idle < 3 && i < 200; ++i) {
        const std::size_t count = sim_->commands().size();
        robot_->cmdMgr()->pump();
        idle = sim_->commands().size() == count ? idle + 1 : 0;
    }
    // Copied before the list is cleared, so the result stays valid; it also holds commands
    // recorded before this call and not yet cleared.
    const std::vector<sim::AppliedCommand> all = sim_->commands();
    for (const sim::AppliedCommand& command : all) {
        EXPECT_TRUE(command.accepted) << command.reason << " " << command.text;
    }
    (void)before;
    sim_->clearCommands();
    return all;
}

std::map<std::string, std::string> CalibrationTest::members(
    const std::vector<sim::AppliedCommand>& commands) {
    std::map<std::string, std::string> out;
    for (const sim::AppliedCommand& command : commands) {
        for (const auto& member : command.members) {
            out[member.first] = member.second;
        }
    }
    return out;
}

int CalibrationTest::countMember(const std::vector<sim::AppliedCommand>& commands, const std::string& name) {
    int count = 0;
    for (const sim::AppliedCommand& command : commands) {
        count += commandMember(command, name) != nullptr ? 1 : 0;
    }
    return count;
}

bool CalibrationTest::answerTip(bool affirm) {
    return testsupport::answerTip(affirm);
}

int CalibrationTest::pendingTips() {
    return TipWindow::getInstance()->dialogCount();
}

void CalibrationTest::setMotors(bool on) {
    RbParaModel::getInstance()->updateRobotStatus(kMotorRow, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void CalibrationTest::setProgramRunning(bool on) {
    RbParaModel::getInstance()->updateRobotStatus(kMoveThreadRow,
                                                  on ? QStringLiteral("1") : QStringLiteral("0"));
}

void CalibrationTest::changeLink(int state) {
    // The link changes before the signal goes out, so a directly connected slot that reads it back
    // finds the new state.
    setLinkState(state);
    emit Controller::getInstance()->update_network_status(static_cast<TCPState>(state));
}

void CalibrationTest::typeInto(GridWidget* grid, int position, const QString& text) {
    DynamicWidget* row = grid == nullptr ? nullptr : grid->dynamicWidgetAt(position);
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_NE(row, nullptr) << position;
    auto* edit = dynamic_cast<DynamicLineEdit*>(row->control());
    ASSERT_NE(edit, nullptr) << position;
    edit->lineEdit()->setText(text);
    // QLineEdit's setText emits neither textEdited nor editingFinished, so the edit is reported by
    // hand.
    edit->editingDynamic();
}

bool CalibrationTest::click(QWidget* widget) {
    return testsupport::tap(widget);
}
