// Value checks, array indices and the running-thread check of the variable operations.
#include <gtest/gtest.h>

#include "../image/fixture.h"
#include "params/rbparamodel.h"
#include "varfixture.h"

namespace {

// The members follow the order of the tip sink's parameters, since the sink fills them by
// position.
struct Tip {
    int kind;
    QString title, text, cancelText, affirmText;
};

// The model with the operator messages it shows caught.
class VarOperationsTest : public FreshModelFixture {
protected:
    void SetUp() override {
        FreshModelFixture::SetUp();
        // The sink captures this fixture, so it may not outlive it; TearDown replaces it with an
        // empty one before the base clean-up runs.
        RobotRaskModel::setTipSink([this](int kind, const QString& title, const QString& text,
                                          const QString& cancelText, const QString& affirmText) {
            tips_.push_back({kind, title, text, cancelText, affirmText});
        });
    }
    void TearDown() override {
        RobotRaskModel::setTipSink({});
        FreshModelFixture::TearDown();
    }
    std::vector<Tip> tips_;
};

// Builds a value with a single element: "1,0,10" becomes a list holding one list of three texts,
// the shape in which variables that are no arrays are stored.
QVariant oneElement(const QString& texts) {
    return QVariantList{QVariant(texts.split(','))};
}

// The swing rows sit close to the limits. For shapes 2 and 3 the noted v equals length over width:
// 50/4 = 12.5 is refused and 40/4 = 10 still passes. Shape 4 is refused at length 5 and width 4
// and passes with the two swapped, and shape 7 passes with zeros throughout.
TEST_F(VarOperationsTest, ValueChecksOfTheCheckedTypes) {
    const char* weave = "Arc swing parameter detection failed!";
    // SignalGo and SignalGi share this message. A zero between two signals is refused, as is a
    // list of zeros only, while zeros after the last signal pass.
    const char* signal = "SignalParaChangeFail";
    // Which limit applies depends on the output type, the last text. Type 0 accepts index 1000 to
    // 2999 and type 1 still accepts 1024 but not 1025. With type 2 the output value counts: 100.5
    // is refused under condition 2 yet passes under condition 1.
    const char* process = "ProcessOutParaChangeFail";
    struct Case {
        const char* type;
        QVariant value;
        bool passes;
        // A wrong number of texts in Weavedata or ProcessOut is refused silently, but an empty
        // SignalGi value does raise its message.
        const char* message;  // null: refused without one
    };
    // Weavedata: shape, orientation, length, width, height, dwell left, centre, right, angle.
    const Case cases[] = {
        {"Weavedata", oneElement("1,0,10,4,0,1,1,1,0"), true, nullptr},
        {"Weavedata", oneElement("1,0,3,4,0,1,1,1,0"), false, weave},    // v = -0.25
        {"Weavedata", oneElement("2,0,50,4,0,0,0,0,0"), false, weave},   // v = 12.5
        {"Weavedata", oneElement("3,0,40,4,0,0,0,0,0"), true, nullptr},  // v = 10
        {"Weavedata", oneElement("4,0,5,4,0,0,0,0,0"), false, weave},
        {"Weavedata", oneElement("4,0,4,5,0,0,0,0,0"), true, nullptr},
        {"Weavedata", oneElement("5,0,10,9,0,0,2.7,0,0"), true, nullptr},
        {"Weavedata", oneElement("5,0,10,8,0,0,2.7,0,0"), false, weave},
        {"Weavedata", oneElement("5,0,10,10,0,0,1,0,0"), false, weave},
        {"Weavedata", oneElement("5,0,10,9,0,0,-1.5,0,0"), false, weave},
        {"Weavedata", oneElement("7,0,0,0,0,0,0,0,0"), true, nullptr},
        {"Weavedata", oneElement("1,0,10,4,0,1,1,1,0,0"), false, nullptr},  // ten texts
        {"Weavedata", QVariantList{}, false, nullptr},
        {"Weavedata", QVariantList{QVariant("1")}, false, nullptr},  // no list: no texts
        {"SignalGo", oneElement("10000,10001,0,0,0,0,0,0"), true, nullptr},
        {"SignalGo", oneElement("10000,0,10002,0,0,0,0,0"), false, signal},
        {"SignalGo", oneElement("0,0,0,0,0,0,0,0"), false, signal},
        {"SignalGi", oneElement("20000,20001,20002,20003,0,0,0,0"), true, nullptr},
        {"SignalGi", QVariantList{}, false, signal},
        // ProcessOut: condition, delay, output value, output index, signal, output type.
        {"ProcessOut", oneElement("0,0,0,999,0,0"), false, process},
        {"ProcessOut", oneElement("0,0,0,1000,0,0"), true, nullptr},
        {"ProcessOut", oneElement("0,0,0,2999,0,0"), true, nullptr},
        {"ProcessOut", oneElement("0,0,0,3000,0,0"), false, process},
        {"ProcessOut", oneElement("0,0,0,1024,0,1"), true, nullptr},
        {"ProcessOut", oneElement("0,0,0,1025,0,1"), false, process},
        {"ProcessOut", oneElement("2,0,100.5,0,0,2"), false, process},
        {"ProcessOut", oneElement("4,0,-1,0,0,2"), false, process},
        {"ProcessOut", oneElement("2,0,100,0,0,2"), true, nullptr},
        {"ProcessOut", oneElement("1,0,100.5,77,0,2"), true, nullptr},
        {"ProcessOut", oneElement("0,0,0,1000,0"), false, nullptr},  // five texts
        {"Int", oneElement("abc"), true, nullptr},
    };
    for (const Case& c : cases) {
        // Only labels the failing case. Asking for element 0 of an empty list gives an invalid
        // variant and so no texts, which keeps the empty rows usable.
        const QStringList texts = c.value.toList().value(0).toStringList();
        SCOPED_TRACE(std::string(c.type) + " " + texts.join(',').toStdString());
        tips_.clear();
        // 50001 means accepted and 0 refused; the code does not tell why, only the captured
        // message does.
        EXPECT_EQ(model_->checkVarValue(c.type, "v", c.value, true), c.passes ? 50001 : 0);
        if (c.message == nullptr) {
            EXPECT_TRUE(tips_.empty());
            continue;
        }
        // Stops the test here if no message came, because the lines below index the first one.
        ASSERT_EQ(tips_.size(), 1u);
        EXPECT_EQ(tips_[0].kind, 5);
        EXPECT_EQ(tips_[0].text, c.message);
        EXPECT_EQ(tips_[0].cancelText, "");
        EXPECT_EQ(tips_[0].affirmText, "affirm");
    }
    tips_.clear();
    // The loop passes true as last argument and leaves the title unchecked; these two calls pass
    // false and pin the title for a swing and a signal refusal.
    model_->checkVarValue("Weavedata", "w", oneElement("4,0,5,4,0,0,0,0,0"), false);
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].title, "PendulumParameters");
    tips_.clear();
    model_->checkVarValue("SignalGo", "s", oneElement("0,0,0,0,0,0,0,0"), false);
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].title, "SignalParaChange");
}

// Indices count from one and the last one runs fastest. {2,3} in {3,4} is (2-1)*4 + (3-1) = 6, and
// {2,3,4} in {3,4,5} is 1*20 + 2*5 + 3 = 33. 52034 stands for a count that does not match the
// dimensions or exceeds three, 52035 for an index above its dimension, 52038 for a first index
// below one and 52039 for a later one.
TEST(FlatArrayIndex, RowByRowAndEveryIndexFromOne) {
    struct Case {
        std::vector<int> indices, dims;
        int code, flat;
    };
    const Case cases[] = {
        {{}, {}, 50001, 0},
        {{2}, {3}, 50001, 1},
        {{3}, {3}, 50001, 2},
        {{4}, {3}, 52035, 0},
        {{0}, {3}, 52038, 0},
        {{-1}, {3}, 52038, 0},
        {{}, {3}, 52034, 0},
        {{1}, {}, 52034, 0},
        {{2, 3}, {3, 4}, 50001, 6},
        {{2, 0}, {3, 4}, 52039, 0},  // would be element 3, another element
        {{0, 2}, {3, 4}, 52038, 0},
        {{2, 5}, {3, 4}, 52035, 0},
        {{2, 3, 4}, {3, 4, 5}, 50001, 33},
        {{3, 4, 5}, {3, 4, 5}, 50001, 59},
        {{1, 1, 0}, {3, 4, 5}, 52039, 0},
        {{1, 1, 1, 1}, {2, 2, 2, 2}, 52034, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so a refusal also has to set the result to 0 and
        // not leave it untouched. No indices on no dimensions is a success at 0, so only the code
        // tells the two apart.
        int flat = -7;
        EXPECT_EQ(ProgramDataModel::flatArrayIndex(flat, c.indices, c.dims), c.code)
            << ::testing::PrintToString(c.indices);
        EXPECT_EQ(flat, c.flat) << ::testing::PrintToString(c.indices);
    }
}

class RunningThreadTest : public VarOperationsTest {
protected:
    void SetUp() override {
        VarOperationsTest::SetUp();
        ASSERT_TRUE(standIn_.start());
    }
    void TearDown() override {
        standIn_.stop();
        VarOperationsTest::TearDown();
    }
    programtest::LinkedStandIn standIn_;
};

TEST_F(RunningThreadTest, AUseInARunningThreadIsFound) {
    // Controller thread 0 runs T1, thread 1 runs T2; thread 2 has no code.
    model_->addModuleRowRange(0, "T1", "M1", 0, 10);
    model_->addModuleRowRange(1, "T2", "M2", 0, 10);
    model_->addModuleRowRange(1, "T2", "M3", 11, 20);
    // One use is recorded with an index and one without, and both have to be found when asking for
    // plain "v".
    model_->addVarUse("v[2]", "M1", "T1");
    // T2 also owns M2, which does not use "v", so the answer has to name the module with the use
    // and not the first one of the thread.
    model_->addVarUse("v", "M3", "T2");
    struct Case {
        const char* running;  // threadRunning bits
        const char* var;
        bool used;
        const char* thread;
        const char* module;
    };
    // The text is a bit mask: "2" is thread 1 alone, "3" is threads 0 and 1, and "4" is thread 2.
    // With both running, the use in thread 0 is reported.
    const Case cases[] = {
        {"0", "v", false, "", ""},    {"1", "v", true, "T1", "M1"}, {"2", "v", true, "T2", "M3"},
        {"3", "v", true, "T1", "M1"}, {"4", "v", false, "", ""},    {"3", "w", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " " + c.var);
        ASSERT_TRUE(standIn_->setVariable("threadRunning", c.running));
        ASSERT_EQ(standIn_.cycle(), 50001);  // the link's cycle reads it
        // The states the status poll keeps.
        RbParaModel::getInstance()->updateThreadRunState();
        // Filled beforehand to show that a search without a hit empties both outputs.
        QString thread = "old";
        QString module = "old";
        EXPECT_EQ(model_->checkVarInRunningThread(c.var, thread, module), c.used);
        EXPECT_EQ(thread, c.thread);
        EXPECT_EQ(module, c.module);
    }
}

}  // namespace
