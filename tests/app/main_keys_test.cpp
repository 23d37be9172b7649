// The pendant keys: the held-key state machine, the jog axis mapping with its clamp, the value
// keys, the jog-ready gate, user keys and the event gate before the main window is up.
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include <gtest/gtest.h>

#include "app/main/myapplication.h"
#include "app/main/pendantkeytarget.h"
#include "main_fixture.h"

namespace {

// Records every write of the keys as one text; the robot's state is plain fields.
class RecordingTarget : public PendantKeyTarget {
public:
    // The defaults describe a robot on which the keys act: not in Auto, motor on, controller
    // powered, no program running, six axes. A test changes only the field it is about. Mode 2
    // stands for Auto in the cases below.
    int mode = 0;
    bool motor = true;
    bool powered = true;
    bool running = false;
    int mechanical = 0;
    int axisCount = 6;
    int unit = 0;
    int coordinate = 0;
    int axis = 0;
    int jog = 0;
    float speed = 50.0f;
    QStringList bools;
    QStringList outputs;
    QString outputValue;
    bool boolState = false;
    CustomizeKeyInfo userKey;
    // Holds the effects of a key in the order they happen, so a comparison checks order and count
    // as well as content.
    QStringList writes;
    // The TPDI values written for handled keys are kept apart, so that the lists in writes show
    // only what a key does beyond that.
    QStringList io;
    QStringList operationLog;
    QMap<int, bool> keyStates;

    int robotMode() override { return mode; }
    bool motorOn() override { return motor; }
    bool controllerPowered() override { return powered; }
    bool programRunning() override { return running; }
    int robotMechanical() override { return mechanical; }
    int robotAxisCount() override { return axisCount; }
    int mechanicalUnit() override { return unit; }
    int coord() override { return coordinate; }
    int axisNum() override { return axis; }
    int jogMode() override { return jog; }
    float jogSpeed() override { return speed; }
    void setCoord(std::uint16_t c) override { writes << QString("coord %1").arg(c); }
    void setJogModeText(const QString& m) override { writes << QString("jogMode %1").arg(m); }
    void setJogSpeed(float s) override { writes << QString("jogSpeed %1").arg(s); }
    // Also stores the axis, so a later axisNum call returns what was written, as the other setters
    // here do not.
    void setAxisNum(std::int16_t a) override {
        axis = a;
        writes << QString("axisNum %1").arg(a);
    }
    void setEnableType(std::uint16_t t) override { writes << QString("enableType %1").arg(t); }
    void setJogRequest(int a, int press) override { writes << QString("jog %1 %2").arg(a).arg(press); }
    void programRunControl(int request) override { writes << QString("run %1").arg(request); }
    void moveCodeRow(bool up) override { writes << (up ? "row up" : "row down"); }
    void movePointerToMain() override { writes << "pointer main"; }
    void addOperationLog(const QString& text) override { operationLog << text; }
    void setKeyState(int key, bool pressed) override { keyStates[key] = pressed; }
    // The name decides the list: TPDI names go to io, and a user key's variable such as DO3 goes
    // to writes.
    bool setIOValue(const QString& name, bool value) override {
        (name.startsWith("TPDI") ? io : writes) << QString("%1=%2").arg(name).arg(value ? 1 : 0);
        return true;
    }
    // Every type name other than "Bool" gets the list of outputs.
    QStringList varNames(const QString& typeName) override { return typeName == "Bool" ? bools : outputs; }
    QString varValueText(const QString&) override { return outputValue; }
    bool boolValue(const QString&) override { return boolState; }
    // Recorded like a write, so that a test can see the refresh come before the value that depends
    // on it.
    void updateAutoSyncVar() override { writes << "sync"; }
    // Gives every user key the same settings and fills in only the number that was asked for.
    CustomizeKeyInfo customizeKey(int n) override {
        CustomizeKeyInfo r = userKey;
        r.index = n;
        return r;
    }
};

class PendantKeys : public ::testing::Test {
protected:
    // Also called by hand inside the loops of some tests, to start a case with a fresh target and
    // no key held.
    void SetUp() override {
        auto owned = std::make_unique<RecordingTarget>();
        // The application takes over the target in the next statement; this plain pointer stays
        // usable until another target is set.
        target = owned.get();
        testApp()->setKeyTarget(std::move(owned));
        testApp()->setOperationLog(false);
        // Opens the gate that refuses keys while the main window is not up.
        MyApplication::loadMainWidget = true;
        MyApplication::matrixKeyIndex_ = 0;
    }
    // Both values are static and would carry over into the next test.
    void TearDown() override {
        MyApplication::loadMainWidget = false;
        MyApplication::matrixKeyIndex_ = 0;
    }
    // Sends both halves of a key stroke, so the expected lists include whatever the release
    // writes.
    void tap(int key) {
        testApp()->matrixKeyPress(key);
        testApp()->matrixKeyRelease(key);
    }

    RecordingTarget* target = nullptr;
};

TEST_F(PendantKeys, HeldKeyRefusesOthersUntilReleased) {
    struct Step {
        bool press;
        int key;
        // The value of matrixKeyIndex_ after the step; 0 means that no key is held.
        int heldAfter;
    };
    // 18 held: a press of 17 and a release of 17 are refused; releasing 18 frees the keys;
    // a release while idle is handled like any release.
    const Step steps[] = {{true, 18, 18}, {true, 17, 18}, {false, 17, 18}, {false, 18, 0},
                          {true, 17, 17}, {false, 17, 0}, {false, 3, 0}};
    for (const Step& step : steps) {
        step.press ? testApp()->matrixKeyPress(step.key) : testApp()->matrixKeyRelease(step.key);
        EXPECT_EQ(MyApplication::matrixKeyIndex_, step.heldAfter)
            << (step.press ? "press " : "release ") << step.key;
    }
    // The refused press and release of 17 leave no entry while 18 is held. The later release of 3
    // is handled with no key held and so writes its 0.
    EXPECT_EQ(target->io, QStringList({"TPDI18=1", "TPDI18=0", "TPDI17=1", "TPDI17=0", "TPDI3=0"}));
    EXPECT_FALSE(MyApplication::keyStates_[17]);
    EXPECT_FALSE(MyApplication::keyStates_[18]);
    // The program data hear of every key handled, before its TPDI value is written.
    QMap<int, bool> reported;
    // Key 3 appears though it was only released, and all three end as not pressed.
    reported.insert(3, false);
    reported.insert(17, false);
    reported.insert(18, false);
    EXPECT_EQ(target->keyStates, reported);
}

// Stop is the one key no state refuses: another key held (its release lost, or a second finger)
// or a main window busy rebuilding still stops the program, and the held key keeps its slot.
TEST_F(PendantKeys, StopActsWhateverStateRefusesTheOtherKeys) {
    struct Case {
        const char* name;
        int held;
        // Copied into loadMainWidget, so false is the case of the busy window.
        bool idle;
    };
    const Case cases[] = {
        {"a jog key held", 10005, true}, {"the servo key held", 19, true}, {"the window busy", 0, false}};
    for (const Case& c : cases) {
        target->writes.clear();
        MyApplication::matrixKeyIndex_ = c.held;
        MyApplication::loadMainWidget = c.idle;
        testApp()->matrixKeyPress(2);
        EXPECT_EQ(target->writes, QStringList({"run 2"})) << c.name;
        // Stop must not take over the slot, or the later release of the held key would be refused
        // as a foreign one.
        EXPECT_EQ(MyApplication::matrixKeyIndex_, c.held) << c.name;
        target->writes.clear();
        // Start is the counter-check: the same state that lets stop through still refuses another
        // key.
        testApp()->matrixKeyPress(1);
        EXPECT_TRUE(target->writes.isEmpty()) << c.name << ": start stays refused";
    }
}

// Keys 5 to 10 stand for axes 1 to 6, the key number less 4. Outside coordinate 5, on mechanical
// unit 0, keys 8 and 10 trade places: 8 gives axis 6 and 10 gives axis 4. The result is then held
// to what the robot has.
TEST_F(PendantKeys, AxisKeysMapAndClamp) {
    struct Case {
        const char* name;
        int key;
        int unit;        // mechanical unit of the status image
        int coordinate;  // 5 is the one that keeps the keys in order
        int mechanical;  // the parameter model's external-axis flag
        int axisCount;
        int written;
    };
    // In the last row key 8 maps to axis 6 and is brought down to 3, the axis count. In the row
    // before it the external-axis flag lowers the limit to 5, although the axis count is 6.
    const Case cases[] = {
        {"key 5 is axis 1", 5, 0, 0, 0, 6, 1},
        {"key 8 in Cartesian is axis 6", 8, 0, 0, 0, 6, 6},
        {"key 10 in Cartesian is axis 4", 10, 0, 0, 0, 6, 4},
        {"key 8 in coordinate 5 is axis 4", 8, 0, 5, 0, 6, 4},
        {"key 10 in coordinate 5 is axis 6", 10, 0, 5, 0, 6, 6},
        {"key 10 on the external unit is axis 6", 10, 1, 0, 0, 6, 6},
        {"axis 6 on a four-axis robot is 4", 10, 0, 5, 0, 4, 4},
        {"axis 6 on the external axis is 5", 10, 0, 5, 1, 6, 5},
        {"key 8 on a three-axis robot is 3", 8, 0, 0, 0, 3, 3},
    };
    for (const Case& c : cases) {
        target->writes.clear();
        target->unit = c.unit;
        target->coordinate = c.coordinate;
        target->mechanical = c.mechanical;
        target->axisCount = c.axisCount;
        tap(c.key);
        // A list of exactly one entry also shows that the release writes no axis.
        EXPECT_EQ(target->writes, QStringList({QString("axisNum %1").arg(c.written)})) << c.name;
    }
}

// The axis goes with the start in one write: no separate axis write one exchange before it.
TEST_F(PendantKeys, CombinedJogKeysJogTheAxisTheRobotHas) {
    struct Case {
        const char* name;
        // The code is the single key's number plus 10000 for the plus direction or 20000 for
        // minus: 10005 is key 5 forward and 20010 is key 10 backward.
        int key;
        int coordinate;
        int axisCount;
        int mechanical;
        QStringList writes;
    };
    // The limit applies to the axis number and the sign is kept, so -6 on a three-axis robot
    // becomes -3. The release names the same signed axis as the press, with 0 as its second value,
    // so the axis that was started is the one that stops.
    const Case cases[] = {
        {"J1+ on a six-axis robot", 10005, 5, 6, 0, {"jog 1 1", "jog 1 0"}},
        {"J6- on a six-axis robot", 20010, 5, 6, 0, {"jog -6 1", "jog -6 0"}},
        {"J6+ on a four-axis robot stays on axis 4", 10010, 5, 4, 0, {"jog 4 1", "jog 4 0"}},
        {"J6- on a three-axis robot stays on axis 3", 20010, 5, 3, 0, {"jog -3 1", "jog -3 0"}},
        {"J4+ in Cartesian follows the key mapping", 10008, 0, 6, 0, {"jog 6 1", "jog 6 0"}},
        {"J6+ on the external axis stays on axis 5", 10010, 5, 6, 1, {"jog 5 1", "jog 5 0"}},
    };
    for (const Case& c : cases) {
        target->writes.clear();
        target->coordinate = c.coordinate;
        target->axisCount = c.axisCount;
        target->mechanical = c.mechanical;
        tap(c.key);
        EXPECT_EQ(target->writes, c.writes) << c.name;
    }
}

TEST_F(PendantKeys, ValueKeys) {
    struct Case {
        const char* name;
        int key;
        // Changes the default state before the key is tapped.
        std::function<void(RecordingTarget&)> state;
        QStringList writes;
    };
    // The speed keys move by 5 and stay within 1 to 100: 98 + 5 is cut to 100, 3 - 5 is raised to
    // 1, and 50 becomes 55. Jog modes run from 0 to 3 and then start again. For keys 17 and 18 the
    // sign comes from the key, so a stored axis of -3 still starts as 3 on key 17. An empty list
    // means that neither the press nor the release wrote anything.
    const Case cases[] = {
        {"start", 1, [](RecordingTarget&) {}, {"run 0"}},
        {"stop", 2, [](RecordingTarget&) {}, {"run 2"}},
        {"row up", 3, [](RecordingTarget&) {}, {"row up"}},
        {"row down", 4, [](RecordingTarget&) {}, {"row down"}},
        {"coordinate 0 toggles to 5", 11, [](RecordingTarget& t) { t.coordinate = 0; }, {"coord 5"}},
        {"coordinate 5 toggles to 0", 11, [](RecordingTarget& t) { t.coordinate = 5; }, {"coord 0"}},
        {"jog mode 1 goes to 2", 12, [](RecordingTarget& t) { t.jog = 1; }, {"jogMode 2"}},
        {"jog mode 3 wraps to 0", 12, [](RecordingTarget& t) { t.jog = 3; }, {"jogMode 0"}},
        {"speed 98 up stops at 100", 20, [](RecordingTarget& t) { t.speed = 98; }, {"jogSpeed 100"}},
        {"speed 3 down stops at 1", 21, [](RecordingTarget& t) { t.speed = 3; }, {"jogSpeed 1"}},
        {"speed 50 up is 55", 20, [](RecordingTarget& t) { t.speed = 50; }, {"jogSpeed 55"}},
        {"servo on when off", 19, [](RecordingTarget& t) { t.motor = false; }, {"enableType 1"}},
        {"servo off when on", 19, [](RecordingTarget& t) { t.motor = true; }, {"enableType 0"}},
        {"servo works in Auto", 19, [](RecordingTarget& t) { t.mode = 2; }, {"enableType 0"}},
        // The release of 17 sends the minus form, as the release of 18 does.
        {"jog plus with the selected axis",
         17,
         [](RecordingTarget& t) { t.axis = -3; },
         {"jog 3 1", "jog -3 0"}},
        {"jog minus with the selected axis",
         18,
         [](RecordingTarget& t) { t.axis = 2; },
         {"jog -2 1", "jog -2 0"}},
        {"no jog mode in Auto", 12, [](RecordingTarget& t) { t.mode = 2; }, {}},
        {"no speed with the motor off", 20, [](RecordingTarget& t) { t.motor = false; }, {}},
        {"no axis while a program runs", 7, [](RecordingTarget& t) { t.running = true; }, {}},
        {"no jog in Auto", 17, [](RecordingTarget& t) { t.mode = 2; }, {}},
        {"no jog while the controller is not powered", 17, [](RecordingTarget& t) { t.powered = false; }, {}},
        {"no combined jog while the controller is not powered",
         10005,
         [](RecordingTarget& t) { t.powered = false; },
         {}},
        {"no jog mode while the controller is not powered",
         12,
         [](RecordingTarget& t) { t.powered = false; },
         {}},
        {"an unused code does nothing", 22, [](RecordingTarget&) {}, {}},
    };
    for (const Case& c : cases) {
        // The cases change different fields, and a fresh target keeps one case's state out of the
        // next.
        SetUp();
        c.state(*target);
        tap(c.key);
        EXPECT_EQ(target->writes, c.writes) << c.name;
    }
}

// The controller reports itself not powered while a jog key is held: the release still goes out.
TEST_F(PendantKeys, AJogHeldWhenThePowerGoesStillStops) {
    target->axis = 3;
    testApp()->matrixKeyPress(17);
    // The power goes between press and release, so only the release meets the unpowered state.
    target->powered = false;
    testApp()->matrixKeyRelease(17);
    EXPECT_EQ(target->writes, QStringList({"jog 3 1", "jog -3 0"}));
    target->writes.clear();
    // The same key pressed anew in that state must write nothing, neither start nor stop.
    tap(17);
    EXPECT_TRUE(target->writes.isEmpty()) << "no new jog while not powered";
}

TEST_F(PendantKeys, OperationLogNamesSingleKeysOnly) {
    testApp()->setOperationLog(true);
    // Five strokes give three entries: the codes built from 10000 and 20000 are left out, and a
    // single key is logged once, not again on its release.
    for (int key : {1, 13, 21, 10005, 20010}) {
        tap(key);
    }
    EXPECT_EQ(target->operationLog, QStringList({"TPDI1", "TPDI13", "TPDI21"}));
}

TEST_F(PendantKeys, UserKeys) {
    struct Case {
        const char* name;
        CustomizeKeyInfo::Type type;
        // Decides whether the key works in Auto: with 0 it writes nothing there, with 1 it does.
        int mode;
        // What the key does to its variable: 0 switches on, 1 switches off, 2 toggles, and 3 is on
        // while the key is down.
        int func;
        // The mode the robot reports, not to be confused with the key's own mode above.
        int robotMode;
        QStringList writes;
    };
    // A toggle needs the present value, so "sync" has to come before its write; the variable reads
    // as off, so the toggle writes 1. Function 3 is the one with two writes, one for the press and
    // one for the release. Robot mode 1 does not block a key of mode 0, only mode 2 does.
    const Case cases[] = {
        {"bool set on press", CustomizeKeyInfo::BoolVar, 0, 0, 0, {"flag=1"}},
        {"bool reset on press", CustomizeKeyInfo::BoolVar, 0, 1, 0, {"flag=0"}},
        {"bool toggle reads first", CustomizeKeyInfo::BoolVar, 0, 2, 0, {"sync", "flag=1"}},
        {"bool follows the key", CustomizeKeyInfo::BoolVar, 0, 3, 0, {"flag=1", "flag=0"}},
        {"bool of mode 0 waits in Auto", CustomizeKeyInfo::BoolVar, 0, 0, 2, {}},
        {"bool of mode 1 works in Auto", CustomizeKeyInfo::BoolVar, 1, 0, 2, {"flag=1"}},
        {"output toggles on when not 1", CustomizeKeyInfo::DigitalOutput, 0, 2, 0, {"sync", "DO3=1"}},
        {"output follows the key", CustomizeKeyInfo::DigitalOutput, 0, 3, 1, {"DO3=1", "DO3=0"}},
        {"output of mode 0 waits in Auto", CustomizeKeyInfo::DigitalOutput, 0, 0, 2, {}},
        {"pointer to main on press", CustomizeKeyInfo::PointerToMain, 0, 0, 0, {"pointer main"}},
        {"no type does nothing", CustomizeKeyInfo::None, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        // These lists must hold the name the key refers to, because a key on an unlisted variable
        // writes nothing.
        target->bools = QStringList{"flag"};
        target->outputs = QStringList{"DO3"};
        target->mode = c.robotMode;
        target->userKey.type = c.type;
        target->userKey.mode = c.mode;
        target->userKey.func = c.func;
        target->userKey.object = c.type == CustomizeKeyInfo::BoolVar ? "flag" : "DO3";
        tap(14);
        EXPECT_EQ(target->writes, c.writes) << c.name;
    }
}

TEST_F(PendantKeys, UserKeyOnAnUnknownVariableWritesNothing) {
    target->userKey.type = CustomizeKeyInfo::BoolVar;
    target->userKey.mode = 1;
    // Both name lists of the fresh target are empty, so the name is unknown as a Bool and as an
    // output alike.
    target->userKey.object = "missing";
    tap(13);
    target->userKey.type = CustomizeKeyInfo::DigitalOutput;
    tap(13);
    EXPECT_TRUE(target->writes.isEmpty());
    // The direct call reports the unknown name through its result.
    EXPECT_FALSE(testApp()->applyKeyToOutput(0, "missing", true));
}

TEST_F(PendantKeys, NothingPassesBeforeTheMainWindowIsUp) {
    MyApplication::loadMainWidget = false;
    tap(17);
    // The refused key does not even reach its TPDI value.
    EXPECT_TRUE(target->io.isEmpty());
    EXPECT_EQ(MyApplication::matrixKeyIndex_, 0);

    QPushButton button("press me");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    struct Case {
        const char* name;
        // Builds a new event for each case; the loop owns it and frees it after notify returns.
        std::function<QEvent*()> make;
    };
    const QPointF at(5, 5);
    const Case held[] = {
        {"left release",
         [&] {
             return new QMouseEvent(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                                    Qt::NoModifier);
         }},
        {"right release",
         [&] {
             return new QMouseEvent(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton,
                                    Qt::NoModifier);
         }},
        {"mouse move",
         [&] { return new QMouseEvent(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier); }},
        {"key press", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }},
        {"key release", [] { return new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"); }},
    };
    for (const Case& c : held) {
        std::unique_ptr<QEvent> event(c.make());
        // True tells the sender that the event was dealt with, although the button never received
        // it.
        EXPECT_TRUE(testApp()->notify(&button, event.get())) << c.name;
    }
    EXPECT_EQ(clicks, 0);

    // Once the window is up a left press and release click the button; a right release is still
    // swallowed.
    MyApplication::loadMainWidget = true;
    // Qt lists the buttons still down after the event, so the press carries the left button and
    // the release carries none.
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent passes through the application's notify, so these two events meet the same gate as
    // the ones above.
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PendantKeys, PlainButtonClicksGoToTheOperationLog) {
    testApp()->setOperationLog(true);
    struct Case {
        const char* text;
        bool logged;
    };
    // A button without text and the ones named "last" and "next" are left out of the log.
    const Case cases[] = {{"Save", true}, {"", false}, {"last", false}, {"next", false}};
    for (const Case& c : cases) {
        // The target is shared by all four cases, so entries of the case before would spoil the
        // count.
        target->operationLog.clear();
        QPushButton button(c.text);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // The entry comes from the release passing through notify. No press was sent, so the
        // button itself emits no click.
        testApp()->notify(&button, &release);
        EXPECT_EQ(target->operationLog.size(), c.logged ? 1 : 0) << c.text;
    }
}

}  // namespace
