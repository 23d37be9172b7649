#include <gtest/gtest.h>

#include <QCoreApplication>
#include <vector>

#include "iofixture.h"
#include "robotlink/cmdmgr.h"

namespace {

using IOVariables = IOFixture;

// Which copy getIOValueList reads depends on the type, on synchronisation and on simulation. The
// test changes one condition at a time and keeps the sources different, so the answer shows its
// origin.
TEST_F(IOVariables, ValueRowsByTypeAndState) {
    const QString keyRemark = fileRow("TPDI", "TPDI5").value(1);
    // A pendant key: held, released, never reported since start.
    model_->setKeyState(5, true);
    EXPECT_EQ(model_->getIOValueList("TPDI5"), QStringList({"1", keyRemark}));
    model_->setKeyState(5, false);
    EXPECT_EQ(model_->getIOValueList("TPDI5"), QStringList({"0", keyRemark}));
    EXPECT_EQ(model_->getIOValueList("TPDI21").value(0), "");

    // Not synchronised: the file's row without its value.
    const QStringList factoryY10 = fileRow("DO", "Y10");
    // The value is blanked rather than guessed, while remark and function still come from the
    // file.
    EXPECT_EQ(model_->getIOValueList("Y10"), QStringList({"", factoryY10.at(1), "1"}));
    // Synchronised: the image's row, whatever the file says now.
    ASSERT_TRUE(model_->setIOValueList("Y10", true, "changed", 1, false));
    model_->setCodeSynch(true);
    EXPECT_EQ(model_->getIOValueList("Y10"), factoryY10);

    // A simulated input keeps the file's value either way.
    ASSERT_TRUE(model_->setIOValueList("X3", true, "sim", 0, true));
    EXPECT_EQ(model_->getIOValueList("X3"), QStringList({"1", "sim", "0", "1"}));
    model_->setCodeSynch(false);
    EXPECT_EQ(model_->getIOValueList("X3"), QStringList({"1", "sim", "0", "1"}));

    EXPECT_TRUE(model_->getIOValueList("Nothing").isEmpty());
    EXPECT_TRUE(model_->getIOValueList("").isEmpty());
}

TEST_F(IOVariables, ARemarkChangeKeepsFunctionAndSimulationAndResetsTheAttribute) {
    // Checks the starting value, because the reset to 0 below would otherwise prove nothing.
    ASSERT_EQ(fileEntry("DI", "X10").value("Attribute").toStringList(), QStringList{"1"});
    // Switched on before the remark changes, so the 1 in the fourth text shows that the flag
    // survives rewriting the row.
    ASSERT_TRUE(model_->setIOSim("X10", true));
    ASSERT_TRUE(model_->setIORemark("X10", "estop"));
    const QVariantMap entry = fileEntry("DI", "X10");
    EXPECT_EQ(entry.value("Value").toList().value(0).toStringList(), QStringList({"0", "estop", "3", "1"}));
    EXPECT_EQ(entry.value("Attribute").toStringList(), QStringList{"0"});
    EXPECT_EQ(entry.value("Dim").toStringList(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(model_->getIOFunction("X10"), 3);
    EXPECT_EQ(model_->getIOFunction("X0"), 0);
    // A TPDI row has no function text; the answer is 0, as for an input without a function.
    EXPECT_EQ(model_->getIOFunction("TPDI1"), 0);
}

// A name's place in the list is its function number less one: X10 has function 3 and stands third.
// Places without a signal hold empty texts, and a kind other than 1 or 2 gives an empty list.
TEST_F(IOVariables, SystemFunctionsOfTheFactoryFileAndTheirReassignment) {
    EXPECT_EQ(model_->getSystemIOList(1), QStringList({"X6", "X7", "X10", "X11", "X12", "X13", "", ""}));
    EXPECT_EQ(model_->getSystemIOList(2), QStringList({"Y10", "Y11", "Y12", "Y13", "Y14"}));
    EXPECT_TRUE(model_->getSystemIOList(3).isEmpty());

    // The new list replaces the assignment as a whole. X7 gets function 1 and X6 function 2, and
    // the signals no longer listed fall back to 0.
    EXPECT_TRUE(model_->setIOSettingValue(1, {"X7", "X6"}));
    EXPECT_EQ(model_->getSystemIOList(1), QStringList({"X7", "X6", "", "", "", "", "", ""}));
    for (const char* name : {"X10", "X11", "X12", "X13"}) {
        EXPECT_EQ(fileRow("DI", name).value(2), "0") << name;
    }
    // The controller's function words follow.
    std::uint32_t reg = 0;
    ASSERT_EQ(program()->getVarStartAddr(12, "X7", reg), 50001);
    // Registers are 16 bits wide. The 56-byte header takes 28 of them, the value 1 and the 20-byte
    // remark 10, which puts the function word at 28 + 1 + 10 = 39.
    EXPECT_EQ(sim_->registers(136, reg + 39, 1), std::vector<uint16_t>{1});
    ASSERT_EQ(program()->getVarStartAddr(12, "X10", reg), 50001);
    EXPECT_EQ(sim_->registers(136, reg + 39, 1), std::vector<uint16_t>{0});
}

TEST_F(IOVariables, ValueWritesGoToTheFileAndTheController) {
    ASSERT_TRUE(model_->setIOValue("Y3", true));
    EXPECT_EQ(fileRow("DO", "Y3"), QStringList({"1", "Y3", "0"}));
    EXPECT_EQ(controllerValue("DO", "Y3"), 1);
    ASSERT_TRUE(model_->setIOValue("TPDI5", true));
    EXPECT_EQ(fileRow("TPDI", "TPDI5").value(0), "1");
    EXPECT_EQ(controllerValue("TPDI", "TPDI5"), 1);
    EXPECT_FALSE(model_->setIOValue("Nothing", true));

    // A refused controller write: false, and the file keeps the new row.
    sim_->refuseWrites(136, 0, 0xFFFFFF, 0);
    EXPECT_FALSE(model_->setIOValue("Y4", true));
    // The file is not rolled back, so after a refused write file and controller differ until one
    // of them is written again.
    EXPECT_EQ(fileRow("DO", "Y4").value(0), "1");
}

// A key's value write goes to the link thread like a command: the call asks the controller nothing
// and writes no file, the link's next cycle writes the words in the order given, and an output's
// file row follows once the key's turn is over. A toggle reads the word on the link thread too.
TEST_F(IOVariables, AKeysValueWriteIsHandedToTheLinkThread) {
    std::uint32_t y4 = 0;
    std::uint32_t y5 = 0;
    // The addresses are fetched before clearRequests(), so the log starts empty for the calls
    // under test.
    ASSERT_EQ(program()->getVarStartAddr(model_->varTypeEntry("DO").code, "Y4", y4), 50001);
    ASSERT_EQ(program()->getVarStartAddr(model_->varTypeEntry("DO").code, "Y5", y5), 50001);
    constexpr std::uint32_t kValueWord = 28;  // the value word after the record's first register
    sim_->clearRequests();
    ASSERT_TRUE(model_->postIOValue("Y4", true));
    ASSERT_TRUE(model_->postIOValue("Y5", true));
    // Y4 is written twice with different values. If the queue merged or reordered the writes,
    // either the address list or the final 0 below would be wrong.
    ASSERT_TRUE(model_->postIOValue("Y4", false));
    ASSERT_TRUE(model_->postIOValue("TPDI5", true));
    EXPECT_TRUE(sim_->requests().empty()) << "no exchange on the caller's thread";
    EXPECT_EQ(fileRow("DO", "Y4").value(0), "0") << "the file waits until the key's turn is over";
    EXPECT_FALSE(model_->postIOValue("Nothing", true));

    // The test pumps the command manager itself and thus plays the part of the link thread, at a
    // moment of its choosing.
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    std::vector<std::uint32_t> written;
    for (const sim::ReceivedRequest& r : sim_->requests()) {
        // Counts accepted writes and other requests that begin at one of the two value words; the
        // write for TPDI5 falls outside and is checked by its value.
        if (r.area == 136 && !r.refused && (r.address == y4 + kValueWord || r.address == y5 + kValueWord)) {
            written.push_back(r.address);
        }
    }
    EXPECT_EQ(written, (std::vector<std::uint32_t>{y4 + kValueWord, y5 + kValueWord, y4 + kValueWord}))
        << "in the order given";
    EXPECT_EQ(controllerValue("DO", "Y4"), 0);
    EXPECT_EQ(controllerValue("DO", "Y5"), 1);
    EXPECT_EQ(controllerValue("TPDI", "TPDI5"), 1);
    // Lets the queued file update run. Y4 ends at the 0 it started with, so it is Y5 changing to 1
    // that shows the file was written.
    QCoreApplication::processEvents();
    EXPECT_EQ(fileRow("DO", "Y4").value(0), "0");
    EXPECT_EQ(fileRow("DO", "Y5").value(0), "1");
    EXPECT_EQ(fileRow("TPDI", "TPDI5").value(0), "0") << "a key's own input is not kept on file";

    // A toggle negates what the controller holds.
    sim_->clearRequests();
    // The caller passes no target value, and no request goes out yet: the 1 held by the controller
    // is read and negated during the pump.
    ASSERT_TRUE(model_->postIOToggle("Y5"));
    EXPECT_TRUE(sim_->requests().empty());
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    EXPECT_EQ(controllerValue("DO", "Y5"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(fileRow("DO", "Y5").value(0), "0");
    // Leaves Y5 at 1, so that either of the refused calls below would be noticed if it were
    // carried out later.
    ASSERT_TRUE(model_->postIOToggle("Y5"));
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    EXPECT_EQ(controllerValue("DO", "Y5"), 1);

    // Without the link it is refused at once and nothing is written later.
    ASSERT_EQ(link_->Disconnect(), 50001);
    EXPECT_FALSE(model_->postIOValue("Y5", false));
    EXPECT_FALSE(model_->postIOToggle("Y5"));
    ASSERT_EQ(link_->Connect(), 50001);
    sim_->clearRequests();
    // After reconnecting, a leftover command would run now. Both the write of 0 and the toggle
    // would turn Y5 off.
    robot_->cmdMgr()->pump();
    EXPECT_EQ(controllerValue("DO", "Y5"), 1);
}

TEST_F(IOVariables, SimulationOnlyOnInputs) {
    // The log has been collecting since the fixture was built; clearing it ties the message to the
    // call below.
    log_.clear();
    const QStringList before = fileRow("DO", "Y3");
    EXPECT_FALSE(model_->setIOSim("Y3", true));
    EXPECT_TRUE(log_.contains("[ProgramDataModel::setIOSim] dataName=Y3 not a DI Var"));
    EXPECT_EQ(fileRow("DO", "Y3"), before);

    ASSERT_TRUE(model_->setIOSim("X2", true));
    EXPECT_EQ(fileRow("DI", "X2").value(3), "1");
    std::uint32_t reg = 0;
    ASSERT_EQ(program()->getVarStartAddr(12, "X2", reg), 50001);
    // The simulation word follows the function word at 39, hence 40.
    EXPECT_EQ(sim_->registers(136, reg + 40, 1), std::vector<uint16_t>{1});
}

// A DI row needs four texts and a DO row three. Longer rows are cut at the end, shorter ones
// filled with 0, and the names returned are those repaired: X1 has the right length and Xmissing
// does not exist, so neither is listed.
TEST_F(IOVariables, RowsOfTheWrongLengthAreRepaired) {
    ASSERT_TRUE(model_->jsonFileInsertVariable("DI", "X0", 1, {"0", "0", "0"},
                                               QVariantList{QStringList{"1", "r", "2", "0", "9", "9"}}, 1));
    ASSERT_TRUE(
        model_->jsonFileInsertVariable("DO", "Y0", 1, {"0", "0", "0"}, QVariantList{QStringList{"1"}}, 1));
    EXPECT_EQ(model_->loadDataIOEffectiveIO("DI", {"X0", "X1", "Xmissing"}, 4), QStringList{"X0"});
    EXPECT_EQ(model_->loadDataIOEffectiveIO("DO", {"Y0", "Y1"}, 3), QStringList{"Y0"});
    EXPECT_EQ(fileRow("DI", "X0"), QStringList({"1", "r", "2", "0"}));
    EXPECT_EQ(fileRow("DO", "Y0"), QStringList({"1", "0", "0"}));
    // The row was inserted with attribute 1, so the repair resets it, while X1 keeps its own.
    EXPECT_EQ(fileEntry("DO", "Y0").value("Attribute").toStringList(), QStringList{"0"});
    EXPECT_EQ(fileEntry("DI", "X1").value("Attribute").toStringList(), QStringList{"1"})
        << "a row of the right length stays";
}

TEST_F(IOVariables, AutomaticSynchronisationWritesTheRunRowOnceWhenSwitchedOn) {
    // Pumps several times so that queued commands get out, then counts the run row writes since
    // clearCommands(). The count is a running total, which is why the expected numbers go 1, 1, 2.
    auto runRowWrites = [this] {
        for (int i = 0; i < 5; ++i) {
            robot_->cmdMgr()->pump();
        }
        int n = 0;
        for (const sim::AppliedCommand& command : sim_->commands()) {
            n += command.text.find("runRowNum") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    runRowWrites();  // commands an earlier test left queued are not this test's writes
    // Has to come after the draining call above, as the commands sent there are recorded too.
    sim_->clearCommands();
    model_->setAutoSyncVar(true);
    // A second switch-on while already on must not write again.
    model_->setAutoSyncVar(true);
    EXPECT_TRUE(program()->isAutoSync());
    EXPECT_EQ(runRowWrites(), 1);
    EXPECT_EQ(sim_->integer("runRowNum"), 1);
    model_->setAutoSyncVar(false);
    EXPECT_FALSE(program()->isAutoSync());
    EXPECT_EQ(runRowWrites(), 1) << "switching off writes nothing";

    // One read while the refresh is off; the flag ends clear.
    model_->updateAutoSyncVar();
    EXPECT_FALSE(program()->isAutoSync());
    EXPECT_EQ(runRowWrites(), 2);
}

TEST_F(IOVariables, OnlineValuesReportTheControllerWrite) {
    EXPECT_FALSE(model_->changeOnlineValue("DO", "Y5", 0, {}, {{"1", "Y5", "0"}})) << "not synchronised";
    model_->setCodeSynch(true);
    EXPECT_TRUE(model_->changeOnlineValue("DO", "Y5", 0, {}, {{"1", "Y5", "0"}}));
    EXPECT_EQ(controllerValue("DO", "Y5"), 1);
    // From here the controller refuses, and the result must tell so even though the model is
    // synchronised.
    sim_->refuseWrites(136, 0, 0xFFFFFF, 0);
    EXPECT_FALSE(model_->changeOnlineValue("DO", "Y5", 0, {}, {{"0", "Y5", "0"}}));
}

TEST_F(IOVariables, ValueTextsAndBoolValues) {
    ASSERT_TRUE(model_->setIOValue("Y6", true));
    // The controller already holds 1, but the text is taken from the image, which still has the 0
    // from the last download.
    EXPECT_EQ(model_->getVarValueText("Y6"), "0") << "the image is not read back by itself";
    model_->updateAutoSyncVar();
    EXPECT_EQ(model_->getVarValueText("Y6"), "1");
    EXPECT_EQ(model_->getVarValueText("X6"), "0");
    EXPECT_EQ(model_->getVarValueText("TPDI5"), "");
    EXPECT_EQ(model_->getVarValueText("Nothing"), "");

    ASSERT_TRUE(model_->jsonFileInsertVariable("Bool", "flag", 0, {"0", "0", "0"}, QVariantList{"0"}, 0));
    ASSERT_TRUE(model_->jsonFileInsertVariable("Float", "f1", 0, {"0", "0", "0"}, QVariantList{"2.5"}, 0));
    // SaveVarType expects an object of name to entry, so the single entry is wrapped under its
    // name before it goes into the image.
    QJsonObject bools;
    bools.insert("flag", QJsonObject::fromVariantMap(model_->getJsonValue({"Bool", "flag"}, 0).toMap()));
    model_->SaveVarType(bools, 2);
    QJsonObject floats;
    floats.insert("f1", QJsonObject::fromVariantMap(model_->getJsonValue({"Float", "f1"}, 0).toMap()));
    model_->SaveVarType(floats, 1);
    // The new records need offsets and a place in the controller before getBoolValue and
    // setBoolValue can reach them.
    download();
    EXPECT_EQ(model_->getVarValueText("f1"), "") << "only inputs and outputs have a value text";
    EXPECT_FALSE(model_->getBoolValue("flag"));
    ASSERT_TRUE(model_->setBoolValue("flag", true));
    EXPECT_TRUE(model_->getBoolValue("flag"));
    EXPECT_FALSE(model_->setBoolValue("", true));
    // An unknown name reads as false, the same answer as a Bool that is off, so callers cannot
    // tell the two apart.
    EXPECT_FALSE(model_->getBoolValue("nothing"));
}

}  // namespace
