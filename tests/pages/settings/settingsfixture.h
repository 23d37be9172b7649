#pragma once

#include <QPushButton>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"

class BaseSetWidget;
class MiddleWidgetBase;
class SettingMain;

// The settings pages against the stand-in: a six-axis model, the controller running, every
// right held, the motors off. Pages come from the settings menu's factory.
class SettingsTest : public LinkedTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts every variable the stand-in holds below its row's minimum up to that minimum.
    void holdValuesWithinLimits();

    // The settings menu with its ten pages, shown on the test's window.
    SettingMain* buildMenu();
    // One second-level page of the settings menu by its index, without its first-level page.
    QWidget* buildPage(int secondIndex);

    // Pumps the command queue until it stays empty; every member the stand-in took, by name
    // (a later command's member replaces an earlier one's).
    std::map<std::string, std::string> drainCommands();
    // Answers the newest message of the message box.
    static bool answerTip(bool affirm);
    static int pendingTips();
    // Reports the motors on or off the way the status poll does.
    static void setMotors(bool on);

    // The first push button below parent whose text is the translation of source; null when none.
    static QPushButton* buttonText(QWidget* parent, const char* source);
    // Lets pending layouts settle, then taps the widget the way a finger does; false for none.
    static bool click(QWidget* widget);
    // The page's tab button at index.
    static void clickTab(BaseSetWidget* page, int index);
};

// Each second-level page of the menu in `seconds`, chosen from its column, and every tab of it in
// turn, added to the sheet as "<page> / <tab>" with the page named by `pageName`.
void addEveryTab(GallerySheet& sheet, MiddleWidgetBase* menu, const std::vector<int>& seconds,
                 const std::function<QString(int second, BaseSetWidget* page)>& pageName);

// The member's number as the stand-in took it: the element of an array text, or the plain value.
double memberElement(const std::string& json, int index);
