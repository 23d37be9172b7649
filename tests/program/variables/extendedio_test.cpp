/*
 * Covers the numbers and names of extended IO points, and what a changed module list does to their
 * variables. A number is module times 10000 plus point, so 2_Y17 is 20017. The SignalNumbers tests
 * call static conversions of ProgramDataModel and need no instance. The ExtendedIO tests hand
 * module lists to changeExtendedIO and look at the announced operations, the stored file entries
 * and the registered names in predefVars; the link state set through update_network_status decides
 * whether the variables of a vanished module are deleted.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include "iofixture.h"
#include "program/model/programdatamodel.h"

namespace {

TEST(SignalNumbers, NumbersToNames) {
    struct Case {
        quint16 kind;
        quint32 number;
        bool converted;
        const char* text;
    };
    // Kind 0 gives X, kind 1 gives Y, and other kinds are refused even for 0. Number 0 is <EXP>,
    // while 1 to 9999 have no module part and are refused. The largest 32-bit number splits into
    // 429496 and 7295.
    const Case cases[] = {
        {0, 10003, true, "1_X3"}, {1, 20017, true, "2_Y17"},
        {0, 0, true, "<EXP>"},    {1, 0, true, "<EXP>"},
        {0, 9999, false, ""},     {0, 1, false, ""},
        {2, 10003, false, ""},    {2, 0, false, ""},
        {0, 10000, true, "1_X0"}, {1, 4294967295u, true, "429496_Y7295"},
    };
    for (const Case& c : cases) {
        // A refused number must clear the text, so it starts with something that would show if
        // left behind.
        QString text = "stale";
        EXPECT_EQ(ProgramDataModel::numberToExtIOName(c.kind, c.number, text), c.converted) << c.number;
        EXPECT_EQ(text, QString(c.text)) << c.number;
    }
}

// Which names count as module points decides which variables a module change deletes: exactly
// the names of the pattern ^X[0-9]{1,3}_[0-7]{1,3}$ (and its Y form).
TEST(SignalNumbers, ModulePointNamesAreTheNamesOfThePattern) {
    const QRegularExpression inputs(QStringLiteral("^X[0-9]{1,3}_[0-7]{1,3}$"));
    const QRegularExpression outputs(QStringLiteral("^Y[0-9]{1,3}_[0-7]{1,3}$"));
    // The pattern itself is the judge here. Its $ also matches before one final newline, so
    // "X1_1\n" counts as a point and "X1_1\n\n" does not. The digit 8 is not octal, and a digit of
    // another script is not in [0-9].
    const char* const names[] = {
        "X1_0",  "X1_7",   "X1_8",   "X0_0",  "X999_777",  "X1000_1",  "X1_1000", "X12_34",   "X_1",
        "X1_",   "X1",     "X",      "",      "Xin_1",     "Xa_1",     "X1_1a",   "x1_1",     "Y1_1",
        "X1__1", "X1_1_1", " X1_1",  "X1_1 ", "X1_1\n",    "X1_1\n\n", "X1_1\r",  "X1_1\r\n", "X1_\n",
        "X\n",   "\n",     "X1\n_1", "XX1_1", "X123_4567", "X00_00",   "X9_9",    "X7_70",    "X٣_1",
    };
    for (const char* raw : names) {
        const QString name = QString::fromUtf8(raw);
        EXPECT_EQ(ProgramDataModel::isModulePointName(name, QLatin1Char('X')), inputs.match(name).hasMatch())
            << raw;
        // Only the first character is swapped, so X12_34 becomes Y12_34 and " X1_1" becomes
        // "YX1_1".
        const QString output = name.isEmpty() ? name : QLatin1Char('Y') + name.mid(1);
        EXPECT_EQ(ProgramDataModel::isModulePointName(output, QLatin1Char('Y')),
                  outputs.match(output).hasMatch())
            << raw;
    }
    EXPECT_TRUE(ProgramDataModel::isModulePointName(QStringLiteral("X12_17"), QLatin1Char('X')));
    EXPECT_FALSE(ProgramDataModel::isModulePointName(QStringLiteral("X12_17"), QLatin1Char('Y')));
}

TEST(SignalNumbers, NamesToNumbers) {
    struct Case {
        const char* text;
        bool converted;
        quint32 number;
    };
    // The character after the underscore is skipped without a look at it: "2_17" loses its 1 and
    // gives 20007. The largest name that fits is 429496_Y7295; one point more is 4294967296, which
    // no longer fits in 32 bits.
    const Case cases[] = {
        {"2_Y17", true, 20017},
        {"2_17", true, 20007},
        {"1_X3", true, 10003},
        {"<EXP>", true, 0},
        {"1_2_X3", false, 7},
        {"", false, 7},
        {"X3", false, 7},
        {"a_X3", false, 7},
        {"1_X", false, 7},
        {"1_Xa", false, 7},
        {"-1_X3", false, 7},
        {"1_X-3", false, 7},
        {"429496_Y7295", true, 4294967295u},
        // Too large for 32 bits: no number of another point.
        {"429496_Y7296", false, 7},
        {"99999999999_X1", false, 7},
    };
    for (const Case& c : cases) {
        // Unlike the text in the other direction, the number must stay untouched on failure, so it
        // starts at 7, which no valid case gives.
        quint32 number = 7;
        EXPECT_EQ(ProgramDataModel::extIONameToNumber(c.text, number), c.converted) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
}

TEST(SignalNumbers, DisplayTexts) {
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", "[10001,20002]"), "[1_Y1,2_Y2]");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGi", "[10001,20002]"), "[1_X1,2_X2]");
    // 5 names no point but keeps its place as an empty slot, so the entries after it do not move
    // up.
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", "[5,10001]"), "[,1_Y1]");
    // A type other than SignalGo gets X names, as the Int here shows.
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("Int", "[0, 30004]"), "[<EXP>,3_X4]");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", ""), "");
    EXPECT_EQ(ProgramDataModel::getSignalDisplayText("SignalGo", "[]"), "[]");

    EXPECT_EQ(ProgramDataModel::getSignalDisplayValue("SignalGo", QVariantList{10001, 0, 5}),
              QVariantList({"1_Y1", "<EXP>", ""}));
    // A single number that is not wrapped in a list gives an empty result, not a name.
    EXPECT_TRUE(ProgramDataModel::getSignalDisplayValue("SignalGo", QVariant(10001)).isEmpty());

    // Each run of digits is one number, and leading zeros fall away. A run too large for 32 bits
    // becomes 0 instead of being left out, so later numbers keep their positions.
    EXPECT_EQ(ProgramDataModel::extractNumbers("a12b3,,045 99999999999 7"),
              QList<quint32>({12, 3, 45, 0, 7}));
    EXPECT_TRUE(ProgramDataModel::extractNumbers("no digits").isEmpty());
}

// What the variable page shows of a stored number and writes back of a shown item: every stored
// number comes back as it was, through its name or as itself when it names no point.
TEST(SignalNumbers, ShownAndStoredFormsRoundTrip) {
    struct Case {
        const char* type;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"SignalGo", "10000", "1_Y0"}, {"SignalGo", "20017", "2_Y17"}, {"SignalGi", "10003", "1_X3"},
        {"SignalGo", "0", "<EXP>"},    {"SignalGo", "5", "5"},         {"SignalGo", "9999", "9999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramDataModel::signalNameOf(c.type, c.stored), c.shown) << c.stored;
        EXPECT_EQ(ProgramDataModel::signalNumberOf(c.shown), c.stored) << c.shown;
    }
    // Text that is neither a point name nor a fitting number falls back to 0, the same number that
    // <EXP> stands for.
    EXPECT_EQ(ProgramDataModel::signalNumberOf("junk"), "0");
    EXPECT_EQ(ProgramDataModel::signalNumberOf(""), "0");
    EXPECT_EQ(ProgramDataModel::signalNumberOf("99999999999"), "0") << "too large for 32 bits";
}

// A model of its own for each test: the module points registered here never reach another test.
class ExtendedIO : public IOFixture {
protected:
    void SetUp() override {
        // Dropped before the base fixture sets up, so that it works on a new model; TearDown goes
        // the other way round and lets the base finish while the model still exists.
        dropModel();
        IOFixture::SetUp();
    }
    void TearDown() override {
        IOFixture::TearDown();
        dropModel();
    }
    static void dropModel() {
        // Asked first so that no model is built just to be deleted. The reset after the delete
        // keeps the next getInstance from handing out the deleted object.
        if (ProgramDataModel::hasInstance()) {
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
    }
    // The third argument of the operation signal carries the variable's name.
    QStringList namesOf(const QSignalSpy& operations) {
        QStringList names;
        for (const QList<QVariant>& call : operations) {
            names << call.at(2).toString();
        }
        return names;
    }
};

TEST_F(ExtendedIO, ModulesGetTheirVariablesOutputsFirst) {
    // A point that exists already keeps its row and is not created again.
    const QStringList ownRow{"1", "clamp", "0", "1"};
    ASSERT_TRUE(
        model_->insertVariable("DI", "X1_0", 0, {"0", "0", "0"}, QVariantList{QVariant(ownRow)}, true));
    // Made after the insert above, so that the operator's own variable is not among the recorded
    // operations.
    QSignalSpy operations(model_, &ProgramDataModel::ProgramVariableOperation);
    // The three values are the module number, its count of inputs and its count of outputs.
    model_->changeExtendedIO({{1, 16, 8}});

    QStringList expected;
    for (int i = 0; i < 8; ++i) {
        expected << QString("Y1_%1").arg(i);
    }
    // Points are numbered in octal, so 16 inputs run from 0 to 7 and then from 10 to 17. X1_0 is
    // absent because it exists already.
    for (const char* point :
         {"1", "2", "3", "4", "5", "6", "7", "10", "11", "12", "13", "14", "15", "16", "17"}) {
        expected << QString("X1_%1").arg(point);
    }
    EXPECT_EQ(namesOf(operations), expected);
    EXPECT_EQ(fileRow("DO", "Y1_7"), QStringList({"0", "", "0"}));
    EXPECT_EQ(fileRow("DI", "X1_17"), QStringList({"0", "", "0", "0"}));
    EXPECT_EQ(fileEntry("DI", "X1_17").value("Attribute").toList().value(0).toInt(), 0);
    EXPECT_EQ(fileRow("DI", "X1_0"), ownRow);
    EXPECT_EQ(model_->varUseTypeModel().predefVars().value("X1_10"), "DI");
    EXPECT_EQ(model_->varUseTypeModel().predefVars().value("Y1_7"), "DO");

    // The same list again, now with a running link, creates and deletes nothing.
    operations.clear();
    // Deleting needs a running link, so only in this state does the silence below prove that
    // nothing is taken for gone.
    model_->update_network_status(TCPState_Run);
    model_->changeExtendedIO({{1, 16, 8}});
    EXPECT_TRUE(namesOf(operations).isEmpty()) << namesOf(operations).join(",").toStdString();
    EXPECT_EQ(fileRow("DI", "X1_0"), ownRow);
}

TEST_F(ExtendedIO, AModuleGoneIsDeletedOnlyWhileTheLinkRuns) {
    // Operator variables whose names only look like module points.
    for (const char* name : {"Xin_1", "X2_8", "Xa_1"}) {
        ASSERT_TRUE(model_->insertVariable("DI", name, 0, {"0", "0", "0"},
                                           QVariantList{QStringList{"0", "", "0", "0"}}, true))
            << name;
    }
    // Two inputs and two outputs each: module 2 brings X2_0, X2_1, Y2_0 and Y2_1, the four names
    // followed below.
    model_->changeExtendedIO({{1, 2, 2}, {2, 2, 2}});
    ASSERT_FALSE(fileEntry("DI", "X2_1").isEmpty());

    model_->update_network_status(TCPState_Stop);
    model_->changeExtendedIO({{1, 2, 2}});
    // The names are unregistered at once even without the link; only the deletion of the stored
    // variables is held back, and the log counts the four.
    EXPECT_FALSE(model_->varUseTypeModel().predefVars().contains("X2_1"));
    EXPECT_FALSE(model_->varUseTypeModel().predefVars().contains("Y2_0"));
    EXPECT_FALSE(fileEntry("DI", "X2_1").isEmpty()) << "the variables stay while the link does not run";
    EXPECT_TRUE(log_.contains("[ProgramDataModel::changeExtendedIO] TCPState False; delData size = 4"));

    QSignalSpy operations(model_, &ProgramDataModel::ProgramVariableOperation);
    model_->update_network_status(TCPState_Run);
    // The same list as before, yet now the four are deleted. They left predefVars in the earlier
    // call, so finding leftovers must not depend on that register.
    model_->changeExtendedIO({{1, 2, 2}});
    EXPECT_EQ(namesOf(operations), QStringList({"X2_0", "X2_1", "Y2_0", "Y2_1"}));
    for (const char* name : {"X2_0", "X2_1"}) {
        EXPECT_TRUE(fileEntry("DI", name).isEmpty()) << name;
    }
    for (const char* name : {"Y2_0", "Y2_1"}) {
        EXPECT_TRUE(fileEntry("DO", name).isEmpty()) << name;
    }
    // X2_8 carries the number of the vanished module, but 8 is no octal digit, so it is the
    // operator's own variable and stays.
    for (const char* name : {"X1_1", "X10", "Xin_1", "X2_8", "Xa_1"}) {
        EXPECT_FALSE(fileEntry("DI", name).isEmpty()) << name;
    }
    EXPECT_FALSE(fileEntry("DO", "Y1_1").isEmpty());
    // A deleted point's name is free again for the module's return.
    model_->changeExtendedIO({{1, 2, 2}, {2, 1, 0}});
    EXPECT_FALSE(fileEntry("DI", "X2_0").isEmpty());
}

}  // namespace
