#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "params/robotpara.h"
#include "sim/controllersim.h"
#include "tests/support/qtwait.h"

class MyApplication;

// The application object of the test executable (the program's own).
MyApplication* testApp();

// Waits for a condition with the event loop running, to the tests' one deadline.
using testsupport::waitFor;

// Every test gets a fresh view of the log lines written during it and owns a top-level
// window for its widgets, deleted afterwards.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The log lines written so far in this test (message text only).
    std::vector<std::string> logLines() const;
    int countLines(const std::string& text) const;

    QWidget* window() const { return window_.get(); }
    // Sets the current user's rights value.
    static void setRights(unsigned long long rights);

private:
    std::shared_ptr<std::ostringstream> log_;
    std::unique_ptr<QWidget> window_;
};

namespace MurakRobot {
class IGeneralEthernet;
class Robot;
}  // namespace MurakRobot

// The pendant's own robot link against controller-sim on a free port. No link thread runs:
// deliver() pumps mailbox cycles, so a test decides when commands reach the stand-in.
class LinkedTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // 0 not connected, 1 connected with the controller stopped, 2 running.
    void setLinkState(int state);
    // Pumps until the stand-in has taken `count` commands since the last clear.
    bool deliver(std::size_t count);
    // The commands taken after a few idle cycles.
    std::size_t commandsAfterIdleCycles();
    // Every tick of the shared timer once, after one mailbox cycle of the link.
    void tickAll();
    // One mailbox cycle of the link, as its thread makes: the status image then shows the
    // stand-in's values, which the screen reads from there.
    int cycle();
    // Cycles the link every 5 ms until the condition holds; false when it did not by the shared
    // deadline.
    bool cycleUntil(const std::function<bool()>& condition);
    // Cycles the link until its read of the message block (every 100 ms) shows the text.
    bool linkShowsMessage(const std::string& text);

    std::unique_ptr<sim::ControllerSim> sim_;
    MurakRobot::Robot* robot_ = nullptr;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
};

// A row of the parameter table as it stands (the table is built for six axes on first use).
RobotPara paramRow(int id);
// The value of one member of a command the stand-in took; null when it has none.
const std::string* commandMember(const sim::AppliedCommand& command, const std::string& name);

// A program folder of the test's own holding the project "project1", made current: the process-wide
// project store and program-data model are made afresh over it, and again over the default folder
// when it goes. The configuration's current project and module are restored.
class ProjectFolder {
public:
    ProjectFolder();
    ~ProjectFolder();

    QString projectPath() const;
    // A thread folder with its entry in the thread table (the motion thread when `motion`) and its
    // modules as (name, text).
    void addThread(const QString& name, bool motion, const QList<QPair<QString, QString>>& modules);
    bool writeModule(const QString& thread, const QString& module, const QString& text) const;
    // Opens the project and compiles it; true when it compiled without errors.
    bool open();

private:
    static void resetModels();

    QTemporaryDir dir_;
    QString savedProject_;
    QString savedModule_;
};

// The page area of the pendant's main window (its 1053 x 600 less the tool bar, the bottom bar and
// the simulated keys), where every first-level page, the control panel and the event log show: the
// size a gallery renders a page at. The every-page check holds the window to it.
inline QSize realPageSize() {
    return {800, 512};
}

class MiddleWidgetBase;

// A first-level page made through the page factory as the main window makes it, at the pendant's
// page size and shown: what a gallery renders pages in. The menu cache is filled afresh.
MiddleWidgetBase* showMenuPage(int firstMenu, QWidget* host);

// Rendered control sheets: a grid of captioned widget shots.
class GallerySheet {
public:
    explicit GallerySheet(const QString& title);
    // Grabs the widget (shown offscreen first) under the caption.
    void add(const QString& caption, QWidget* widget);
    // Writes the sheet to <build>/gallery/<name>.png; true on success.
    bool save(const QString& name) const;
    int count() const { return static_cast<int>(shots_.size()); }

private:
    QString title_;
    std::vector<std::pair<QString, QImage>> shots_;
};

// A text of the context the parameter rows and pages translate in ("QObject").
inline QString qobjectTr(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

// Whether the numeric keypad (or else the full keyboard) is on screen.
bool keyboardShown(bool numeric);

// Switches the texts to Chinese or English and sets up what the program sets up with its language
// (its translation file, the language setting, the menu file, the locale, the translated
// catalogues). loadChinese(false) removes the translation again.
bool usePendantLanguage(bool chinese);

// The font the program ships, made the application's font as the program does at start (18 pt)
// while the object lives; the earlier font comes back afterwards.
class ShippedFont {
public:
    ShippedFont();
    ~ShippedFont();
    bool loaded() const { return loaded_; }

private:
    QFont saved_;
    bool loaded_ = false;
};

// The widget's text (a label's or a button's, with its picture) fits its contents in its font, and
// its height fits the font's height.
void expectTextFits(QWidget* widget);

// Renders a gallery once in English and once with the Chinese translation, each on a shown host
// window with the program's style sheet; render gets the host and the name suffix ("" or "-zh_CN").
void renderInBothLanguages(const std::function<void(QWidget* host, const QString& suffix)>& render);

// A white panel of the given size under parent, for a gallery shot of several controls.
QWidget* whiteHolder(QWidget* parent, int width, int height);

// Applies the program's style sheet to the application; false when Qt cannot parse it.
bool applyProgramStyleSheet();
// Loads or removes the Chinese translation of the program.
bool loadChinese(bool on);
