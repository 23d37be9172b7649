// The variable digest: which parts of the variables it covers, and its comparison with the
// controller's.
#include <gtest/gtest.h>

#include "modelfixture.h"
#include "modelprobe.h"
#include "program/image/program.h"
#include "simlink.h"

namespace {

// Each entry of value is one element of the variable, held as the list of its field texts; the
// members not set here keep their defaults.
VarInfo var(const QString& type, const QString& name, const QStringList& dims, const QVariantList& value) {
    VarInfo info;
    info.type = type;
    info.name = name;
    info.dims = dims;
    info.value = value;
    return info;
}

// Puts its variables straight into the model's map, with no project file or compile between, so
// the digest text depends on these nine entries alone.
class VarDigest : public ModelFixture {
protected:
    void SetUp() override {
        // Must come first: the next line dereferences model_.
        ModelFixture::SetUp();
        // A reference, so the clear and the inserts below change the model's own map and not a
        // copy.
        QMap<QString, VarInfo>& vars = ProgramDataModelProbe::varInfos(*model_);
        vars.clear();  // those of the default files, registered by the compile at init
        const QStringList scalar{"0", "0", "0"};
        const QStringList point{"1", "2", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        vars.insert("n1", var("Int", "n1", scalar, {QStringList{"5"}}));
        vars.insert("f", var("Float", "f", scalar, {QStringList{"1.5"}}));
        vars.insert("P1", var("Points", "P1", scalar, {point}));
        // An array of two elements with three fields each. Fields and elements are joined without
        // a separator, so the text after the dims 2,0,0 is 5130 followed by 6130.
        vars.insert("V2", var("Speed", "V2", {"2", "0", "0"},
                              {QStringList{"5", "1", "30"}, QStringList{"6", "1", "30"}}));
        vars.insert("Y1_0", var("DO", "Y1_0", scalar, {QStringList{"1"}}));
        vars.insert("s", var("String", "s", scalar, {QStringList{"abc"}}));
        vars.insert("b", var("Bool", "b", scalar, {QStringList{"true"}}));
        vars.insert("X1", var("DI", "X1", scalar, {QStringList{"0"}}));
        vars.insert("odd", var("Unknown", "odd", scalar, {QStringList{"7"}}));
    }
};

TEST_F(VarDigest, TheTextTakesNamesTypesDimsAndTheValuesOfRecordTypesInNameOrder) {
    // Upper case sorts before lower case; Int, Float, Bool, DO, DI and unknown types give no values.
    EXPECT_EQ(model_->varDigestText(), QStringLiteral("P1Points0,0,01230000000000"
                                                      "V2Speed2,0,0513061"
                                                      "30"
                                                      "X1DI0,0,0"
                                                      "Y1_0DO0,0,0"
                                                      "bBool0,0,0"
                                                      "fFloat0,0,0"
                                                      "n1Int0,0,0"
                                                      "oddUnknown0,0,0"
                                                      "sString0,0,0abc"));
    // The result is not checked here; the call comes first because the comparison below reads the
    // digest that Program holds after it.
    model_->syncVarDigest(0);
    EXPECT_EQ(MurakRobot::Program::getInstance()->varDigest(),
              MurakRobot::Program::md5Hex(model_->varDigestText().toUtf8()));
}

TEST_F(VarDigest, OnlyAChangeThatTheDigestCoversBreaksTheMatch) {
    SimLink sim;
    ASSERT_TRUE(sim.connected);
    sim::ControllerSim& controller = sim.controller;

    EXPECT_FALSE(model_->syncVarDigest(0)) << "the controller starts with a blank digest";
    EXPECT_EQ(controller.variableDigest(), std::string(32, ' ')) << "nothing written without being asked";
    // The argument 1 asks for the write, yet the result still tells of the mismatch found before
    // it. Only the next call, with 0, reports the match.
    EXPECT_FALSE(model_->syncVarDigest(1));
    EXPECT_EQ(controller.variableDigest(),
              MurakRobot::Program::md5Hex(model_->varDigestText().toUtf8()).toStdString());
    EXPECT_TRUE(model_->syncVarDigest(0));

    QMap<QString, VarInfo>& vars = ProgramDataModelProbe::varInfos(*model_);
    // The entry still reads n1Int0,0,0, so the digest written above goes on matching.
    vars["n1"].value = QVariantList{QStringList{"6"}};
    EXPECT_TRUE(model_->syncVarDigest(0)) << "a new Int value keeps the digest";
    // Only the third field differs, 3 becoming 4, which turns the 123 after the dims into 124.
    vars["P1"].value =
        QVariantList{QStringList{"1", "2", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}};
    EXPECT_FALSE(model_->syncVarDigest(0)) << "a new Points value changes it";
}

}  // namespace
