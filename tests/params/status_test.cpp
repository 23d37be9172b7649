// The status block and its signals, the robot model switch, the compatibility check, the
// controller's message block, the extended I/O list and the frame values.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/core/globalconfig.h"
#include "linkfixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/gridwidget_tool.h"

namespace {

// A configuration file of its own in a temporary folder.
class TemporaryConfig {
public:
    // Both members exist before the body runs, so path_ can point into the new folder. The file is
    // closed before load() so that the buffered "{}" is on disk when GlobalConfig opens it. The
    // load goes into the process-wide instance, which is how the models in these tests come to use
    // this file without being told about it.
    TemporaryConfig() {
        path_ = dir_.filePath("config.json");
        QFile file(path_);
        file.open(QIODevice::WriteOnly);
        file.write("{}");
        file.close();
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(GlobalConfig::getInstance()->load(path_));
    }
    // Parses the file afresh on each call, so a test sees what was really saved and not what
    // GlobalConfig holds in memory. Unreadable JSON gives an empty object, in which contains() is
    // false.
    QJsonObject onDisk() const {
        QFile file(path_);
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Records what checkVersion() does with its view. A test sets hidden to choose the answer
// checkVersion() gets, then reads shown to tell "no alarm" from "one more alarm"; code and cause
// belong to the latest alarm, since each call overwrites them.
class AlarmView : public VersionAlarmView {
public:
    bool hidden = false;
    int shown = 0;
    int code = 0;
    QString cause;
    bool alarmViewHidden() const override { return hidden; }
    void showVersionAlarm(int c, const QString&, const QString& why, const QString&) override {
        ++shown;
        code = c;
        cause = why;
    }
};

}  // namespace

// Drives updateRobotStatus() by row number, with the value as text, and checks the getters against
// the signals. The spies are attached after init(), so nothing emitted during start-up enters the
// counts.
TEST(RobotStatusBlock, UpdatesStoreThenSignal) {
    RbParaModel model;
    model.init();
    QSignalSpy motor(&model, &RbParaModel::changeRobotMotorSate);
    QSignalSpy tool(&model, &RbParaModel::changeToolNumer);
    QSignalSpy mode(&model, &RbParaModel::changeRobotMode);
    QSignalSpy any0(&model, &RbParaModel::changeRobotMove);
    QSignalSpy errors(&model, &RbParaModel::changeRobotErrorCode);

    // The repeated "1" must stay silent: the motor signal reports a change of state, not an
    // update.
    model.updateRobotStatus(2, "1");
    model.updateRobotStatus(2, "1");
    ASSERT_EQ(motor.count(), 1);
    EXPECT_TRUE(motor.at(0).at(0).toBool());
    model.updateRobotStatus(2, "2");  // only 1 is on
    ASSERT_EQ(motor.count(), 2);
    EXPECT_FALSE(motor.at(1).at(0).toBool());
    EXPECT_FALSE(model.robotMotorState());

    // These rows differ from the motor row: 11 gets the same value twice and 15 gets it once, and
    // all three calls must signal, so an equal value is not filtered out here.
    model.updateRobotStatus(11, "3");
    model.updateRobotStatus(11, "3");
    model.updateRobotStatus(15, "3");
    EXPECT_EQ(tool.count(), 3);

    // A copy, not a reference, so the comparison further down still has the mode from before rows
    // 3, 9 and 17 were updated. Those rows must leave the mode, move and error signals silent.
    const RobotStatus before = model.robotStatus();
    model.updateRobotStatus(3, "50");
    EXPECT_EQ(model.robotStatus().runSpeed, 50);
    model.updateRobotStatus(9, "7");
    model.updateRobotStatus(17, "12");
    EXPECT_EQ(model.robotStatus().axisNum, 12);
    EXPECT_EQ(mode.count() + any0.count() + errors.count(), 0);
    EXPECT_EQ(before.operateMode, model.robotStatus().operateMode);

    model.updateRobotStatus(6, "120");
    // The text becomes 0, which differs from the stored 120, so a second signal follows and
    // carries the 0.
    model.updateRobotStatus(6, "abc");  // no number: 0
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(1).at(0).toInt(), 0);
    EXPECT_EQ(model.robotErrorCode(), 0);

    // A receiver reading the getter sees the new value.
    int seen = -1;
    // The lambda runs inside updateRobotStatus(), because sender and receiver share this thread.
    // Were the signal emitted before the value was stored, seen would hold the old mode instead of
    // 2.
    QObject::connect(&model, &RbParaModel::changeRobotMode, [&] { seen = model.robotMode(); });
    model.updateRobotStatus(1, "2");
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<RobotMode>(), RobotModeAuto);

    // Pairs a row with the getter that must show it, through a member pointer, so a mix-up of rows
    // 8 and 13 fails with the row number in the message.
    const struct {
        int row;
        int (RbParaModel::*getter)() const;
    } ints[] = {{8, &RbParaModel::robotCoordinate}, {13, &RbParaModel::robotMechanical}};
    for (const auto& c : ints) {
        model.updateRobotStatus(c.row, "1");
        EXPECT_EQ((model.*c.getter)(), 1) << c.row;
    }

    // A row that a control announces goes the same way.
    RobotPara row;
    row.id = 5;
    row.value = "1";
    // No updateRobotStatus() call is made here: the model has to listen to its own changeRealValue
    // signal and pick the field from the row's id, 5 for the move thread.
    emit model.changeRealValue(row);
    EXPECT_TRUE(model.robotMoveThread());
}

// Pins the order as well as the names. Qt numbers a class's signals in the order they are
// declared, so adding, renaming or moving one in RbParaModel has to be matched in this list.
TEST(RobotStatusBlock, SignalsInTheirOrder) {
    const char* names[] = {"changeRealValue",
                           "changeToolNumer",
                           "changeRobotMode",
                           "changeRobotMotorSate",
                           "changeRobotMove",
                           "changeRobotMechanical",
                           "changeRobotCoordinate",
                           "changeRobotMoveThread",
                           "changeRobotErrorCode",
                           "changeRobotOperation",
                           "changeExtendedIO",
                           "changeCurRobotType",
                           "updatedRunPointerWhenStepRun",
                           "threadRunStateChanged"};
    const QMetaObject& meta = RbParaModel::staticMetaObject;
    QStringList signalNames;
    // Starting at methodOffset() leaves out what QObject contributes, such as destroyed. A signal
    // declared with a default argument would show up more than once, since Qt registers a further
    // entry for the shorter form.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal) {
            signalNames << meta.method(i).name();
        }
    }
    QStringList expected;
    for (const char* name : names) {
        expected << name;
    }
    EXPECT_EQ(signalNames, expected);
}

TEST(RobotStatusBlock, FollowSwitchIsSavedOncePerRealChange) {
    TemporaryConfig config;
    RbParaModel model;
    model.init();
    // The switch starts as false, and starting up must not write that default into the file.
    EXPECT_FALSE(model.pointerFollow());
    EXPECT_FALSE(config.onDisk().contains("Robot") &&
                 config.onDisk()["Robot"].toObject().contains("pointerFollow"));
    model.setPointerFollow(true);
    EXPECT_TRUE(config.onDisk()["Robot"].toObject()["pointerFollow"].toBool());
    // The same value again saves nothing: a change behind our back stays on disk.
    GlobalConfig::getInstance()->setValue({"Robot", "pointerFollow"}, false);
    model.setPointerFollow(true);
    EXPECT_TRUE(config.onDisk()["Robot"].toObject()["pointerFollow"].toBool());
    model.setPointerFollow(false);
    EXPECT_FALSE(config.onDisk()["Robot"].toObject()["pointerFollow"].toBool());

    // A stored true is read at start-up.
    model.setPointerFollow(true);
    // A second model over the same GlobalConfig. Since the switch is false when nothing is stored,
    // a true here can only have come from the saved setting.
    RbParaModel next;
    next.init();
    EXPECT_TRUE(next.pointerFollow());
}

// Separates two effects of changeRobotType(): the signal goes out on each call, while the
// parameter table is left alone when the type is unchanged and the second argument is false.
TEST(RobotModelSwitch, AnnouncedOnEveryCall) {
    TemporaryConfig config;
    RbParaModel model;
    QSignalSpy announced(&model, &RbParaModel::changeCurRobotType);
    model.changeRobotType(6, true);
    // A marker in the shared table: it survives only if the next call does not rebuild the rows.
    paramTable()[0].value = "kept";
    model.changeRobotType(6, false);
    EXPECT_EQ(paramTable()[0].value, "kept");
    ASSERT_EQ(announced.count(), 2);
    EXPECT_FALSE(announced.at(1).at(0).toBool());
    EXPECT_EQ(announced.at(1).at(1).value<robotModelSt>().typeCode, 6);
    EXPECT_EQ(announced.at(1).at(1).value<robotModelSt>().axisCount, 6);

    // Type 2 has two pictures, chosen by the scaraExtend setting; an invalid QVariant must act
    // like 0.
    const struct {
        QVariant scaraExtend;
        const char* picture;
    } scara[] = {{1, ":/png/robotModel/ColumnScara.png"},
                 {0, ":/png/robotModel/scara.png"},
                 {QVariant(), ":/png/robotModel/scara.png"}};
    for (const auto& c : scara) {
        GlobalConfig::getInstance()->setValue({"Robot", "scaraExtend"}, c.scaraExtend);
        // The first pass switches from type 6 to 2, and the later ones repeat type 2. The picture
        // still has to follow the setting, so the model description is worked out again even when
        // the type stays the same.
        model.changeRobotType(2, false);
        EXPECT_EQ(model.robotModel().picture, c.picture);
        EXPECT_EQ(model.robotModel().axisCount, 4);
    }

    // A type without a model description: the table holds just the 488 rows, there are no axes and
    // no picture, yet the code 7 is kept, announced as a change and saved as curRobotType.
    model.changeRobotType(7, false);
    EXPECT_EQ(paramTable().size(), 488u);
    EXPECT_EQ(model.robotModel().axisCount, 0);
    EXPECT_TRUE(model.robotModel().picture.isEmpty());
    EXPECT_EQ(model.robotModel().typeCode, 7);
    EXPECT_TRUE(announced.last().at(0).toBool());
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"Robot", "curRobotType"}, 0).toInt(), 7);
}

TEST(RobotModelSwitch, EveryPictureOfTheTableExists) {
    // The setting is written before each lookup because robotTypeToRobotModel() is static and
    // takes the column choice from the configuration, not from an argument.
    for (int code : {1, 2, 4, 5, 6, 10, 13, 14, 15}) {
        for (int column : {0, 1}) {
            GlobalConfig::getInstance()->setValue({"Robot", "scaraExtend"}, column);
            const robotModelSt model = RbParaModel::robotTypeToRobotModel(code);
            EXPECT_TRUE(QFile::exists(model.picture)) << model.picture.toStdString();
            EXPECT_TRUE(QFile::exists(model.picture2)) << model.picture2.toStdString();
            // The second picture is the dimension drawing: the first's name followed by 2.
            EXPECT_EQ(model.picture2, model.picture.chopped(4) + "2.png");
        }
    }
}

// Gives each test a fresh model on top of the linked simulator. The usual order is to set a
// variable on sim_, call pump() so that the link's image takes it over, and then ask the model;
// without the pump the model still sees the old value.
class LinkedStatus : public LinkedModel {
protected:
    RbParaModel model_;
};

// Type 0 means "find out". While the controller's robType is 0 as well, the configured 15 is used,
// which brings the table to 575 rows; once the controller names a type, checkRobotType() adopts
// it.
TEST_F(LinkedStatus, TypeZeroTakesTheControllerThenTheConfiguration) {
    TemporaryConfig config;
    GlobalConfig::getInstance()->setValue({"Robot", "curRobotType"}, 15);
    ASSERT_TRUE(sim_->setNumber("robType", 0));
    ASSERT_EQ(pump(), ResultCode::Success);
    model_.changeRobotType(0, true);
    EXPECT_EQ(model_.robotModel().typeCode, 15);
    EXPECT_EQ(paramTable().size(), 575u);

    ASSERT_TRUE(sim_->setNumber("robType", 4));
    ASSERT_EQ(pump(), ResultCode::Success);
    QSignalSpy announced(&model_, &RbParaModel::changeCurRobotType);
    EXPECT_TRUE(model_.checkRobotType());
    EXPECT_EQ(model_.robotModel().typeCode, 4);
    // Controller and model now agree on 4, so the second check reports no switch and, unlike
    // changeRobotType(), announces nothing.
    EXPECT_FALSE(model_.checkRobotType());
    EXPECT_EQ(announced.count(), 1);
}

// checkCommuField() describes a size mismatch as text, empty when both sides say 3096;
// checkVersion() turns that text into an alarm under further conditions, which are tried one at a
// time.
TEST_F(LinkedStatus, CompatibilityCheckComparesTheRegisterBlockSize) {
    // The model reads the image, which the link's next cycle brings up to date.
    ASSERT_TRUE(sim_->setNumber("keyBytesSize", 3096));
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(model_.checkCommuField(), "");
    ASSERT_TRUE(sim_->setNumber("keyBytesSize", 3100));
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(model_.checkCommuField(), "ControllerSize = 3100,SystemScreenSize = 3096.");

    // The run state as the link thread reads it on its cycle.
    const auto runStateRead = [] { MurakRobot::RobotLinkHolder::getInstance().getTcpState(); };
    AlarmView view;
    sim_->setPowered(false);
    runStateRead();
    // The 3100 mismatch is already in place, so the power state alone can hold the alarm back
    // here, and the hidden view alone in the step after it.
    model_.checkVersion(&view);
    EXPECT_EQ(view.shown, 0) << "only while the controller runs";
    sim_->setPowered(true);
    runStateRead();
    view.hidden = true;
    model_.checkVersion(&view);
    EXPECT_EQ(view.shown, 0) << "not on a hidden window";
    view.hidden = false;
    model_.checkVersion(&view);
    ASSERT_EQ(view.shown, 1);
    EXPECT_EQ(view.code, 100003);
    EXPECT_TRUE(view.cause.endsWith("ControllerSize = 3100,SystemScreenSize = 3096."))
        << view.cause.toStdString();
    ASSERT_TRUE(sim_->setNumber("keyBytesSize", 3096));
    ASSERT_EQ(pump(), ResultCode::Success);
    // With the sizes equal again the count stays at 1, although the controller runs and the view
    // is visible.
    model_.checkVersion(&view);
    EXPECT_EQ(view.shown, 1);

    // Without a link the controller's size counts as 0, which is reported as a mismatch and not as
    // agreement.
    ASSERT_EQ(link_->Disconnect(), ResultCode::Success);
    EXPECT_EQ(model_.checkCommuField(), "ControllerSize = 0,SystemScreenSize = 3096.");
}

// The read of the message block that the link thread makes on its cycle, here on the test's own.
TEST_F(LinkedStatus, MessageBlock) {
    // The static reader is given the link itself and exchanges with the simulator at once, so no
    // pump() is needed between posting a message and reading it.
    const auto read = [this](quint16& kind, quint16& thread) {
        return RbParaModel::readMessageBlock(*link_, kind, thread);
    };
    // 99 marks both outputs as untouched; with no message waiting they must not be written.
    quint16 kind = 99;
    quint16 thread = 99;
    EXPECT_EQ(read(kind, thread), "");
    EXPECT_EQ(kind, 99);

    // The limit of a single request: text starts at register 5006 with two bytes to a register, so
    // 114 bytes fill 57 registers, up to 5062.
    const std::string exact(114, 'a');
    ASSERT_TRUE(sim_->postMessage(1, 2, exact));
    sim_->clearRequests();
    EXPECT_EQ(read(kind, thread).toStdString(), exact);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(thread, 1);
    EXPECT_EQ(sim_->requests().size(), 1u) << "114 bytes come with the block";

    // One byte over the limit costs at least one more request. It starts at 5006 again, not behind
    // the part already received, so the text is not pieced together from two reads.
    const std::string longer = std::string(114, 'b') + "c";
    ASSERT_TRUE(sim_->postMessage(3, 1, longer));
    sim_->clearRequests();
    EXPECT_EQ(read(kind, thread).toStdString(), longer);
    const auto requests = sim_->requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].address, 5000u);
    EXPECT_EQ(requests[1].address, 5006u) << "the whole text again from 5006";

    // Eight characters of three bytes each: the 24 bytes must be decoded as UTF-8 together, not
    // byte by byte.
    const std::string chinese = "焊接完成，请确认";
    ASSERT_TRUE(sim_->postMessage(0, 1, chinese));
    EXPECT_EQ(read(kind, thread), QString::fromUtf8(chinese.c_str()));

    // Length 0: the thread is taken, the kind stays.
    kind = 7;
    // The words from 5000 on are state, thread, kind and length. State 2 marks a waiting message,
    // and kind keeps its 7 although the block says 1.
    ASSERT_TRUE(sim_->setRegisters(128, 5000, {2, 4, 1, 0}));
    EXPECT_EQ(read(kind, thread), "");
    EXPECT_EQ(thread, 4);
    EXPECT_EQ(kind, 7);

    // State other than 2.
    thread = 9;
    // Everything but the state describes a complete three-byte text "abc", with the first
    // character in the low byte of its register, so the state word alone must stop the read.
    ASSERT_TRUE(sim_->setRegisters(128, 5000, {1, 4, 1, 3, 0, 0, 'a' | ('b' << 8), 'c'}));
    EXPECT_EQ(read(kind, thread), "");
    EXPECT_EQ(thread, 9);

    // A bogus length reads nothing more.
    ASSERT_TRUE(sim_->setRegisters(128, 5000, {2, 0, 1, 60000}));
    sim_->clearRequests();
    EXPECT_EQ(read(kind, thread), "");
    EXPECT_EQ(sim_->requests().size(), 1u);

    // The longest text the bound allows still reads.
    const std::string longest(4000, 'z');
    ASSERT_TRUE(sim_->postMessage(0, 1, longest));
    EXPECT_EQ(read(kind, thread).toStdString(), longest);
}

// The model hands out the block as the link thread last read it: a message shows once a cycle
// of the link has read it, with no exchange of the caller's; the acknowledgement goes to the link
// thread, clears only the message handed out, and that message is not handed out again.
TEST_F(LinkedStatus, TheMessageBlockComesFromTheLinkThreadsRead) {
    // Alternates link cycles with the Qt event loop, for up to 400 rounds of 5 ms. The condition
    // is asked once more after the loop, so it must still hold when repeated:
    // readControllerMessage() qualifies, because it returns the same message until that is
    // acknowledged.
    const auto cycleUntil = [this](const std::function<bool()>& condition) {
        for (int i = 0; i < 400 && !condition(); ++i) {
            pump();
            QTest::qWait(5);
        }
        return condition();
    };
    quint16 kind = 99;
    quint16 thread = 99;
    // The first call registers the link thread's read.
    EXPECT_EQ(model_.readControllerMessage(kind, thread), "");
    ASSERT_TRUE(sim_->postMessage(1, 2, "on the cycle"));
    sim_->clearRequests();
    EXPECT_EQ(model_.readControllerMessage(kind, thread), "") << "not yet read by the link";
    EXPECT_TRUE(sim_->requests().empty()) << "the caller asks the controller nothing";
    ASSERT_TRUE(cycleUntil([&] { return model_.readControllerMessage(kind, thread) == "on the cycle"; }));
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(thread, 1);

    // The acknowledgement writes exactly one register, on the link's next cycle.
    sim_->clearRequests();
    // Success here means accepted, not done. The model hides the message at once, while the
    // controller's block stays unchanged until the link's next cycle.
    EXPECT_EQ(model_.acknowledgeControllerMessage(), ResultCode::Success);
    EXPECT_EQ(model_.readControllerMessage(kind, thread), "") << "acknowledged: not handed out again";
    EXPECT_TRUE(sim_->requests().empty());
    EXPECT_TRUE(sim_->messageWaiting());
    ASSERT_TRUE(cycleUntil([&] { return !sim_->messageWaiting(); }));
    std::vector<sim::ReceivedRequest> writes;
    for (const sim::ReceivedRequest& r : sim_->requests()) {
        // Keeps the writes into the message block, so the reads the link makes during the same
        // cycles do not count.
        if (r.area == 128 && r.address >= 5000 && r.address < 5100 && r.function == 33) {
            writes.push_back(r);
        }
    }
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].address, 5000u);
    EXPECT_EQ(writes[0].quantity, 1u);
    EXPECT_EQ(sim_->registers(128, 5001, 1), std::vector<uint16_t>{1}) << "the thread word stays";
    // Further cycles read the block again; the acknowledged message must not come back through
    // them.
    for (int i = 0; i < 5; ++i) {
        pump();
    }
    EXPECT_EQ(model_.readControllerMessage(kind, thread), "");

    // With no message handed out since, an acknowledgement has nothing to clear.
    sim_->clearRequests();
    EXPECT_EQ(model_.acknowledgeControllerMessage(), ResultCode::Success);
    for (int i = 0; i < 3; ++i) {
        pump();
    }
    for (const sim::ReceivedRequest& r : sim_->requests()) {
        EXPECT_FALSE(r.area == 128 && r.address == 5000 && r.function == 33) << "nothing written";
    }

    // A message that came after the one handed out stays for the next read.
    ASSERT_TRUE(sim_->postMessage(3, 1, "next"));
    ASSERT_TRUE(cycleUntil([&] { return model_.readControllerMessage(kind, thread) == "next"; }));
    // "later" replaces "next" with the same thread and kind, so those two cannot tell the messages
    // apart. The acknowledgement was meant for "next" and must leave the block as it is.
    ASSERT_TRUE(sim_->postMessage(3, 1, "later"));
    EXPECT_EQ(model_.acknowledgeControllerMessage(), ResultCode::Success);
    for (int i = 0; i < 3; ++i) {
        pump();
    }
    EXPECT_TRUE(sim_->messageWaiting()) << "the later message is not cleared";
    ASSERT_TRUE(cycleUntil([&] { return model_.readControllerMessage(kind, thread) == "later"; }));

    // With the link down none is acknowledged.
    ASSERT_EQ(link_->Disconnect(), ResultCode::Success);
    EXPECT_EQ(model_.acknowledgeControllerMessage(), ResultCode::LinkNotConnected);
}

TEST_F(LinkedStatus, ExtendedIOList) {
    // The zero ends the list: 4096, which is 16 << 8, comes after it and must not appear. An entry
    // is its position from 1, then bits 8 to 15 of the number, then the bits above them.
    ASSERT_TRUE(sim_->setVariable("externIO", "[3072,2048,0,4096]"));  // 12 << 8, 8 << 8
    ASSERT_EQ(pump(), ResultCode::Success);
    QSignalSpy changed(&model_, &RbParaModel::changeExtendedIO);
    const QList<ExternIOData> list = model_.readExtendedIO();
    const QList<ExternIOData> expected{{1, 12, 0}, {2, 8, 0}};
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(model_.updateExtendedIO(1));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 1);
    // The list is the same as at the last call, so there is no signal, even though the argument
    // changed from 1 to 0.
    EXPECT_FALSE(model_.updateExtendedIO(0));
    EXPECT_EQ(changed.count(), 1);

    // 1052672 is (16 << 16) + (16 << 8), and 526336 is (8 << 16) + (8 << 8).
    ASSERT_TRUE(sim_->setVariable("externIO", "[1052672,526336,0]"));  // {16, 16}, {8, 8}
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_TRUE(model_.updateExtendedIO(0));
    const struct {
        int kind;
        int address;
        bool ok;
        // The leading digit picks the module and the rest is read as octal. 20017 is module 2,
        // offset octal 17 = 15, plus the 16 points of module 1: 31. 20018 has no octal reading, so
        // its offset is 0 and the index 16. 90001 lies past the list and gives 16 + 1 = 17.
        int index;
    } cases[] = {{1, 20017, true, 31}, {2, 20017, true, 31}, {1, 10000, true, 0}, {1, 0, false, 0},
                 {3, 20017, false, 0}, {1, 20018, true, 16}, {1, 10007, true, 7}, {1, 90001, true, 17}};
    // Kept as given: a module past the list sums the modules before the list's last one.
    for (const auto& c : cases) {
        // Starting from -1 shows that a refused call still writes the index, as 0.
        int index = -1;
        EXPECT_EQ(model_.extendedIOIndex(c.kind, c.address, index, 10000), c.ok) << c.address;
        EXPECT_EQ(index, c.index) << c.kind << " " << c.address;
    }
}

TEST_F(LinkedStatus, FrameValues) {
    // Twelve numbers make two frames of six: User16 takes the first half, all 0.001, and User17
    // the second, which runs from 18.3456789 to 23.3456789.
    std::string userFrames = "[";
    for (int i = 0; i < 12; ++i) {
        userFrames += (i ? "," : "") + std::to_string(i < 6 ? 0.001 : 12.3456789 + i);
    }
    ASSERT_TRUE(sim_->setVariable("userCaliPara4th", userFrames + "]"));
    ASSERT_EQ(pump(), ResultCode::Success);

    QStringList values{"untouched"};
    // Two kinds of failure: a name without a number leaves the caller's list alone, while a number
    // past the last frame, such as Tool20, empties it.
    EXPECT_EQ(model_.getToolUserData("Tool", "ToolX", values), ResultCode::Failed);
    EXPECT_EQ(values, QStringList{"untouched"});
    EXPECT_EQ(model_.getToolUserData("Tool", "Tool0", values), ResultCode::Success);
    EXPECT_EQ(values, QStringList({"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(model_.getToolUserData("Tool", "Tool20", values), ResultCode::Failed);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(model_.getToolUserData("User", "User18", values), ResultCode::Failed);
    // Names are case-sensitive.
    EXPECT_EQ(model_.getToolUserData("tool", "tool1", values), ResultCode::Failed);
    ASSERT_EQ(model_.getToolUserData("User", "User17", values), ResultCode::Success);
    EXPECT_EQ(values, QStringList({"18.3457", "19.3457", "20.3457", "21.3457", "22.3457", "23.3457"}));
    ASSERT_EQ(model_.getToolUserData("User", "User16", values), ResultCode::Success);
    EXPECT_EQ(values, QStringList({"0", "0", "0", "0", "0", "0"}));

    QStringList texts;
    // Six significant digits: 12.3456789 becomes 12.3457, and 1e7 needs an exponent. 0.001 would
    // fit but counts as zero, while -0.02 does not.
    EXPECT_EQ(RbParaModel::appendFloatTexts({12.3456789f, 0.001f, -0.02f, 1e7f}, 0, texts, 4),
              ResultCode::Success);
    EXPECT_EQ(texts, QStringList({"12.3457", "0", "-0.02", "1e+07"}));
    QStringList past;
    // Six values are asked for from index 1, but one is there: it is appended before the call
    // fails, so a caller may find a partial list.
    EXPECT_EQ(RbParaModel::appendFloatTexts({1.0f, 2.0f}, 1, past, 6), ResultCode::Failed);
    EXPECT_EQ(past, QStringList{"2"});
}

TEST_F(LinkedStatus, StatusGridFillsTheBlock) {
    // The grid's controls report to the shared instance, not to the fixture's model_. It outlives
    // the test, which is why the last two lines set motor and mode back to 0.
    RbParaModel* model = RbParaModel::getInstance();
    model->init();
    model->changeRobotType(6, true);
    ASSERT_FALSE(model->robotMotorState());
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    ASSERT_TRUE(sim_->setNumber("operateMode", 2));
    ASSERT_TRUE(sim_->setNumber("runSpeed", 30));
    QSignalSpy motor(model, &RbParaModel::changeRobotMotorSate);
    GridWidget_Tool grid;
    // The grid is asked by translated names, so they pass through the same translation context
    // whatever language is loaded.
    for (const char* name : {"pattern", "motor", "speed"}) {
        ASSERT_TRUE(grid.addDynamicWidget(QCoreApplication::translate("QObject", "ControlPanel"),
                                          QCoreApplication::translate("QObject", name)));
    }
    // Each poll runs a grid update before it looks at the motor state; the extra parentheses keep
    // the comma inside one macro argument. However many polls it takes, the motor signal must come
    // once.
    QTRY_VERIFY_WITH_TIMEOUT((grid.periodicUpdate(), model->robotMotorState()), 10000);
    EXPECT_EQ(model->robotMode(), 2);
    EXPECT_EQ(model->robotStatus().runSpeed, 30);
    EXPECT_EQ(motor.count(), 1);

    // A lost link keeps the block as it was.
    ASSERT_EQ(link_->Disconnect(), ResultCode::Success);
    grid.periodicUpdate();
    EXPECT_TRUE(model->robotMotorState());
    EXPECT_EQ(model->robotMode(), 2);
    model->updateRobotStatus(2, "0");
    model->updateRobotStatus(1, "0");
}
