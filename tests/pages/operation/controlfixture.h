#pragma once

#include <QPushButton>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"

// The control panel and the event log against the stand-in: a six-axis model, the controller
// running, every right held, the motors off, the status rows set by hand.
class ControlPanelTest : public LinkedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pumps the command queue until it stays empty; the commands the stand-in took since the
    // last clear.
    std::vector<sim::AppliedCommand> drainCommands();
    // The values one member took in these commands, in order.
    static std::vector<std::string> memberValues(const std::vector<sim::AppliedCommand>& commands,
                                                 const std::string& name);
    // Answers the newest message of the message box.
    static bool answerTip(bool affirm);
    static int pendingTips();
    // A status row the way the status poll reports it.
    static void setStatus(int row, int value);
    // Lets pending layouts settle, then taps the widget the way a finger does; false for none.
    static bool click(QWidget* widget);
    // The first push button below parent whose text is text; null when none.
    static QPushButton* buttonText(QWidget* parent, const QString& text);
};

inline QString trIn(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
