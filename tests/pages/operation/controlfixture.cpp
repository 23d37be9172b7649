#include "controlfixture.h"

#include <QCoreApplication>
#include <QTest>
#include <optional>

#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/tipwindow.h"

namespace {
using statusrows::kCoordinateRow;
using statusrows::kMechanicalRow;
using statusrows::kModeRow;
using statusrows::kMotorRow;
using statusrows::kMoveThreadRow;
}  // namespace

void ControlPanelTest::SetUp() {
    LinkedTest::SetUp();
    RbParaModel::getInstance()->changeRobotType(6, true);
    // The stand-in starts every variable at 0; a controller holds values its rows allow.
    for (const RobotPara& row : paramTable()) {
        bool ok = false;
        const double minimum = row.minValue.trimmed().toDouble(&ok);
        // A row without a key or a numeric minimum is passed over, and so is a minimum of 0 or
        // less, which the starting 0 already meets. A minimum of 1 lifts a held 0 to 1; a minimum
        // of -5 changes nothing.
        if (row.key.isEmpty() || !ok || minimum <= 0) {
            continue;
        }
        const std::string key = row.key.toStdString();
        const std::optional<double> held = sim_->number(key, row.index);
        if (held.has_value() && *held < minimum) {
            sim_->setNumber(key, minimum, row.index);
        }
    }
    for (int row : {kMoveThreadRow, kMotorRow, kModeRow, kMechanicalRow, kCoordinateRow}) {
        setStatus(row, 0);
    }
    setRights(~0ULL);
    setLinkState(2);
    robot_->cmdMgr()->pump();
    sim_->clearCommands();
    window()->resize(1000, 600);
    window()->show();
}

void ControlPanelTest::TearDown() {
    TipWindow::getInstance()->clearDialogItems();
    // The parameter model outlives the test, so a row left at 1 would reach the next one as a
    // running program or motors on.
    for (int row : {kMoveThreadRow, kMotorRow, kModeRow, kMechanicalRow, kCoordinateRow}) {
        setStatus(row, 0);
    }
    LinkedTest::TearDown();
    MyApplication::loadMainWidget = true;
}

std::vector<sim::AppliedCommand> ControlPanelTest::drainCommands() {
    // Three idle pumps in a row end the loop, and 200 pumps are the limit for a queue that never
    // settles.
    for (int idle = 0, i = 0; idle < 3 && i < 200; ++i) {
        const std::size_t before = sim_->commands().size();
        robot_->cmdMgr()->pump();
        idle = sim_->commands().size() == before ? idle + 1 : 0;
    }
    return sim_->commands();
}

std::vector<std::string> ControlPanelTest::memberValues(const std::vector<sim::AppliedCommand>& commands,
                                                        const std::string& name) {
    std::vector<std::string> values;
    for (const sim::AppliedCommand& command : commands) {
        if (const std::string* value = commandMember(command, name)) {
            values.push_back(*value);
        }
    }
    return values;
}

bool ControlPanelTest::answerTip(bool affirm) {
    return testsupport::answerTip(affirm);
}

int ControlPanelTest::pendingTips() {
    return TipWindow::getInstance()->dialogCount();
}

void ControlPanelTest::setStatus(int row, int value) {
    RbParaModel::getInstance()->updateRobotStatus(row, QString::number(value));
}

bool ControlPanelTest::click(QWidget* widget) {
    return testsupport::tap(widget);
}

QPushButton* ControlPanelTest::buttonText(QWidget* parent, const QString& text) {
    // Searches all levels below parent, hidden buttons included, and compares the shown,
    // translated text exactly.
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}
