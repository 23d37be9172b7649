
/*
 * Tests how changeExtendedIO() creates, keeps and deletes the variables of extended modules. The
 * tests pass module lists to the model, then compare the signals it emits, its predefined names
 * and the stored rows, switching the link state where deletion depends on it.
 */
using ExtendedIO = IOFixture;

TEST_F(ExtendedIO, ModulesGetTheirVariablesOutputsFirst) {
    QSignalSpy operations(model_, &ProgramDataModel::ProgramVariableOperation);
    model_->changeExtendedIO({{1, 16, 8}});
    QStringList created;
    for (const QList<QVariant>& call : operations) {
        created << call.at(2).toString();
    }
    QStringList expected;
    for (int i = 0; i < 8; ++i) {
        expected << QString("Y1_%1").arg(i);
    }
    // Sixteen inputs in octal: "7" is followed by "10", and the last, input 15, is "17".
    for (const char* point : {"0", "1", "2", "3", "4", "5", "6", "7", "10", "11", "12", "13", "14", "15", "16", "17"}) {
        expected << QString("X1_%1").arg(point);
    }
    EXPECT_EQ(created, expected);
    EXPECT_EQ(fileRow("DO", "Y1_7"), QStringList({"0", "", "0"}));
    EXPECT_EQ(fileRow("DI", "X1_17"), QStringList({"0", "", "0", "0"}));
    EXPECT_EQ(model_->varUseTypeModel().predefVars().value("X1_10"), "DI");

    // The same list again creates and deletes nothing.
    operations.clear();
    // With the link running, a name wrongly taken as stale would be deleted and show up as an
    // operation.
    model_->update_network_status(TCPState_Run);
    model_->changeExtendedIO({{1, 16, 8}});
    EXPECT_EQ(operations.count(), 0);
}

TEST_F(ExtendedIO, AModuleGoneIsDeletedOnlyWhileTheLinkRuns) {
    ASSERT_TRUE(model_->insertVariable("DI", "Xin_1", 0, {"0", "0", "0"}, QVariantList{QStringList{"0", "", "0", "0"}}, true));
    model_->changeExtendedIO({{1, 2, 2}, {2, 2, 2}});
    ASSERT_FALSE(fileEntry("DI", "X2_1").isEmpty());

    model_->update_network_status(TCPState_Stop);
    model_->changeExtendedIO({{1, 2, 2}});
    EXPECT_FALSE(model_->varUseTypeModel().predefVars().contains("X2_1"));
    EXPECT_FALSE(fileEntry("DI", "X2_1").isEmpty()) << "the variables stay while the link does not run";
    // Four names are stale: X2_0, X2_1, Y2_0 and Y2_1.
    EXPECT_TRUE(log_.contains("[ProgramDataModel::changeExtendedIO] TCPState False; delData size = 4"));

    model_->update_network_status(TCPState_Run);
    model_->changeExtendedIO({{1, 2, 2}});
    for (const char* name : {"X2_0", "X2_1"}) {
        EXPECT_TRUE(fileEntry("DI", name).isEmpty()) << name;
    }
    for (const char* name : {"Y2_0", "Y2_1"}) {
        EXPECT_TRUE(fileEntry("DO", name).isEmpty()) << name;
    }
    // "X10" has no "_" and "Xin_1" no module number, so neither is an extended point.
    for (const char* name : {"X1_1", "X10", "Xin_1"}) {
        EXPECT_FALSE(fileEntry("DI", name).isEmpty()) << name;
    }
    EXPECT_FALSE(fileEntry("DO", "Y1_1").isEmpty());
    model_->update_network_status(TCPState_NotConnect);
}
