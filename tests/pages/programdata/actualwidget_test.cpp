// The online value part over a project downloaded into controller-sim through the real link: the
// controller's values by type, the skipped refreshes after an apply, editability, the refresh and
// the automatic synchronisation following show, hide and the synchronised state.
#include <QLabel>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/core/globaltimermodel.h"
#include "app/main/myapplication.h"
#include "pages/programdata/programdatavaractualwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "partsfixture.h"
#include "program/image/program.h"
#include "program/image/programlayout.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiclineedit.h"

namespace {

using MurakRobot::Program;

QVariantList pointVariants(const QString& x) {
    QVariantList texts{x};
    for (int i = 1; i < 18; ++i) {
        texts << QStringLiteral("0");
    }
    return texts;
}

// project1 with the motion thread T1, a point p1 and an Int array n3 of three, downloaded into
// the stand-in, so that the project is synchronised. The link's commands are pumped every
// millisecond while the download waits for the stand-in's answers.
class OnlineValue : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        // The pendant's copy of the program area starts empty, as at start-up.
        if (Program::hasInstance()) {
            delete Program::getInstance();
            Program::resetInstance();
        }
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        prepareTypes();
        // Wired as at start-up: the download's handshake and the synchronised state's signal.
        model_ = ProgramDataModel::getInstance();
        model_->init();
        ASSERT_FALSE(model_->getRunThreadName().isEmpty());
        ASSERT_TRUE(model_->insertVariable("Points", "p1", 1, {"0", "0", "0"},
                                           QVariantList{pointVariants("1")}, true));
        ASSERT_TRUE(model_->insertVariable("Int", "n3", 1, {"3", "0", "0"},
                                           QVariantList{QStringList{"1"}, QStringList{"2"}, QStringList{"3"}},
                                           true));
        QTimer pump;
        QObject::connect(&pump, &QTimer::timeout, [this] {
            for (int i = 0; i < 64 && robot_->cmdMgr()->queue()->size() > 0; ++i) {
                if (robot_->cmdMgr()->pump() != 50001) {
                    return;
                }
            }
        });
        pump.start(1);
        ASSERT_EQ(model_->downProject(-1, false), 50001);
        pump.stop();
        ASSERT_TRUE(model_->getProjectSynch());
        part_ = new ProgramDataVarActualWidget(window());
        part_->hide();
        window()->show();
    }
    void TearDown() override {
        delete part_;
        model_->setAutoSyncVar(false);
        project_.reset();
        LinkedTest::TearDown();
    }
    // The elements of a variable written into the controller's program area, as a program run
    // would change them.
    void setAtController(const QString& type, const QString& name, const std::vector<QStringList>& elements) {
        const int code = model_->varTypeEntry(type).code;
        std::uint32_t reg = 0;
        ASSERT_EQ(Program::getInstance()->getVarStartAddr(code, ProgramDataModel::imageVarName(name), reg),
                  50001);
        QByteArray bytes;
        for (const QStringList& element : elements) {
            QByteArray one;
            ASSERT_EQ(Program::encodeValue(code, element, one), 50001);
            bytes += one;
        }
        std::vector<uint16_t> words;
        for (int i = 0; i < bytes.size(); i += 2) {
            const auto low = static_cast<uint8_t>(bytes.at(i));
            const auto high = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes.at(i + 1)) : 0;
            words.push_back(static_cast<uint16_t>(low | (high << 8)));
        }
        ASSERT_TRUE(sim_->setRegisters(136, reg + MurakRobot::VarHeader::kBytes / 2, words));
    }
    // One period of the update thread's re-read, then the 500 ms tick.
    static void tick() {
        Program::getInstance()->readVarImage();
        emit GlobalTimerModel::getInstance()->timer500_signals();
    }
    void load(const QString& type, const QString& name, const QStringList& dims,
              const QList<QVariant>& values) {
        part_->setVarInfo(type, name, 1, 0, dims, values);
    }
    QStringList shownTexts() const {
        QStringList texts;
        for (DimensionLineedit* field : part_->valueWidget()->usedFields()) {
            texts << field->getText();
        }
        return texts;
    }
    bool editable() const { return part_->valueWidget()->fields().at(0)->lineEdit()->editEnabled(); }

    std::unique_ptr<ProjectFolder> project_;
    ProgramDataModel* model_ = nullptr;
    ProgramDataVarActualWidget* part_ = nullptr;
};

TEST_F(OnlineValue, ShowsTheControllersValuesByType) {
    // A DO at the stand-in.
    load("DO", "Y1", {"0", "0", "0"}, textValues({"0"}));
    part_->show();
    EXPECT_TRUE(Program::getInstance()->isAutoSync());
    EXPECT_TRUE(part_->isRefreshing());
    std::vector<QStringList> record = model_->getVarRecord("Y1", {}, "DO");
    ASSERT_EQ(record.size(), 1u);
    QStringList on = record.front();
    on[0] = "1";
    setAtController("DO", "Y1", {on});
    tick();
    EXPECT_EQ(shownTexts(), QStringList{"1"});
    EXPECT_FALSE(editable()) << "an I/O value is not edited here";
    part_->hide();

    // A pendant key: held while pressed.
    load("TPDI", "TPDI3", {"0", "0", "0"}, textValues({"0"}));
    part_->show();
    EXPECT_EQ(shownTexts(), QStringList{"0"});
    testApp()->matrixKeyPress(3);
    tick();
    EXPECT_EQ(shownTexts(), QStringList{"1"});
    testApp()->matrixKeyRelease(3);
    tick();
    EXPECT_EQ(shownTexts(), QStringList{"0"});
    EXPECT_FALSE(editable());
    part_->hide();

    // A point: the record's texts as the element's value.
    load("Points", "p1", {"0", "0", "0"}, {QVariant(pointVariants("1"))});
    part_->show();
    setAtController(
        "Points", "p1",
        {{"100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    tick();
    const QVariantList point = part_->getValue().toList();
    ASSERT_EQ(point.size(), 1);
    ASSERT_EQ(point.at(0).toList().size(), 18);
    EXPECT_EQ(point.at(0).toList().at(0).toString(), "100");
    EXPECT_TRUE(editable());
    part_->hide();

    // An array of three.
    load("Int", "n3", {"3", "0", "0"}, textValues({"1", "2", "3"}));
    part_->show();
    EXPECT_EQ(shownTexts(), QStringList({"1", "2", "3"}));
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    tick();
    EXPECT_EQ(shownTexts(), QStringList({"7", "8", "9"}));
    EXPECT_EQ(part_->getValue().toList(),
              QVariantList({QStringList{"7"}, QStringList{"8"}, QStringList{"9"}}));
}

TEST_F(OnlineValue, TwoTicksAreSkippedAfterAnApply) {
    load("Int", "n3", {"3", "0", "0"}, textValues({"1", "2", "3"}));
    part_->show();
    part_->loadVarInfo("Int", "n3", 1, 1, {"3", "0", "0"}, textValues({"4", "5", "6"}));
    EXPECT_EQ(part_->skipRefreshCount(), 2);
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    // Every field shows what was written as the controller's value: nothing counts as changed.
    EXPECT_EQ(part_->shownValue().toList(), part_->getValue().toList());
    for (int skipped = 0; skipped < 2; ++skipped) {
        tick();
        EXPECT_EQ(shownTexts(), QStringList({"4", "5", "6"})) << "tick " << skipped;
    }
    tick();
    EXPECT_EQ(shownTexts(), QStringList({"7", "8", "9"}));
    EXPECT_EQ(part_->skipRefreshCount(), 0);
}

TEST_F(OnlineValue, EditableOnlyWhileSynchronisedAndNotAnIOType) {
    const struct {
        const char* type;
        const char* name;
        bool synchronised;
        bool editable;
    } cases[] = {
        {"Int", "n3", true, true},  {"Int", "n3", false, false},    {"DO", "Y1", true, false},
        {"DO", "Y1", false, false}, {"TPDI", "TPDI3", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.synchronised ? " synchronised" : " not synchronised"));
        model_->setCodeSynch(c.synchronised);
        load(c.type, c.name, {"0", "0", "0"}, textValues({"0"}));
        part_->show();
        EXPECT_EQ(editable(), c.editable);
        EXPECT_EQ(part_->isRefreshing(), c.synchronised);
        EXPECT_EQ(Program::getInstance()->isAutoSync(), c.synchronised);
        part_->hide();
    }
}

TEST_F(OnlineValue, HideStopsTheRefreshAndTheSynchronisation) {
    load("Int", "n3", {"3", "0", "0"}, textValues({"1", "2", "3"}));
    part_->show();
    ASSERT_TRUE(Program::getInstance()->isAutoSync());
    part_->hide();
    EXPECT_FALSE(Program::getInstance()->isAutoSync());
    EXPECT_FALSE(part_->isRefreshing());
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    Program::getInstance()->setAutoSync(true);
    tick();
    Program::getInstance()->setAutoSync(false);
    EXPECT_EQ(shownTexts(), QStringList({"1", "2", "3"})) << "no refresh while hidden";

    part_->show();
    EXPECT_TRUE(Program::getInstance()->isAutoSync()) << "on again at the next show";
    EXPECT_EQ(shownTexts(), QStringList({"7", "8", "9"})) << "one update at once";
}

// A synchronisation that arrives while the part shows refreshes as a show would, so the
// operator never edits a value read while unsynchronised; a loss stops the refresh.
TEST_F(OnlineValue, ALateSynchronisationStartsTheRefresh) {
    model_->setCodeSynch(false);
    load("Int", "n3", {"3", "0", "0"}, textValues({"1", "2", "3"}));
    part_->show();
    EXPECT_FALSE(Program::getInstance()->isAutoSync());
    EXPECT_FALSE(part_->isRefreshing());
    EXPECT_FALSE(editable());

    model_->setCodeSynch(true);
    EXPECT_TRUE(Program::getInstance()->isAutoSync());
    EXPECT_TRUE(part_->isRefreshing());
    EXPECT_TRUE(editable());
    setAtController("Int", "n3", {{"7"}, {"8"}, {"9"}});
    tick();
    EXPECT_EQ(shownTexts(), QStringList({"7", "8", "9"}));

    model_->setCodeSynch(false);
    EXPECT_FALSE(Program::getInstance()->isAutoSync());
    EXPECT_FALSE(part_->isRefreshing());
    EXPECT_FALSE(editable());
    EXPECT_EQ(shownTexts(), QStringList({"1", "2", "3"})) << "the last loaded values, read-only";
}

TEST_F(OnlineValue, ClearChangesNothingAndTheNameFollowsTheDeclaration) {
    load("Int", "n3", {"3", "0", "0"}, textValues({"1", "2", "3"}));
    part_->clear();
    EXPECT_EQ(shownTexts(), QStringList({"1", "2", "3"}));
    part_->setVarName("n4");
    EXPECT_EQ(part_->getVarName(), "n4");
    part_->setDims({"2", "0", "0"});
    EXPECT_EQ(shownTexts().size(), 2);
    part_->cancelChange();
    EXPECT_EQ(shownTexts(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(part_->getVarName(), "n3");
}

}  // namespace
