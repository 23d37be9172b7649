/*
 * Checks that ProgramDataModel announces a change of the project tree only when the tree took it,
 * that run pointers follow thread renames and deletes, and that module row ranges are kept in
 * order. Two spies record the two overloads of changeComponent; taken() turns their records into
 * short texts and empties them, so an expectation covers just the calls since the one before. The
 * model is one instance shared by the tests, which is why the fixture clears the tree before and
 * after.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "program/model/programdatamodel.h"
#include "storefixture.h"

namespace {

using Full = void (ProgramDataModel::*)(CodeType, CodeOperation, QString, QString);
using Short = void (ProgramDataModel::*)(CodeType, CodeOperation, QString);

class TreeUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model_ = ProgramDataModel::getInstance();
        model_->getProjectCode()->clearComponents();
        // changeComponent is overloaded, so the cast to an exact member pointer type picks the
        // form to watch. The spies are made after the clearing above, which therefore never shows
        // up in their records.
        full_ = std::make_unique<QSignalSpy>(model_, static_cast<Full>(&ProgramDataModel::changeComponent));
        short_ = std::make_unique<QSignalSpy>(model_, static_cast<Short>(&ProgramDataModel::changeComponent));
    }
    void TearDown() override { model_->getProjectCode()->clearComponents(); }

    // The announcements since the last call, as "type op name change"; both forms must agree.
    QStringList taken() {
        QStringList result;
        // An ASSERT would not compile in a function that returns a value. The test runs on after a
        // mismatch, so the loop checks the bounds of short_ before reading it.
        EXPECT_EQ(full_->count(), short_->count());
        for (int i = 0; i < full_->count(); ++i) {
            const QList<QVariant> args = full_->at(i);
            // A rename of module Mu1 to Mu3 reads "2 4 Mu3 Mu1", new name first. Without a fourth
            // value the text ends in a blank, as in "1 2 Tu1 ".
            result << QStringLiteral("%1 %2 %3 %4")
                          .arg(args.at(0).value<CodeType>())
                          .arg(args.at(1).value<CodeOperation>())
                          .arg(args.at(2).toString(), args.at(3).toString());
            if (i < short_->count()) {
                EXPECT_EQ(short_->at(i).at(2).toString(), args.at(2).toString());
            }
        }
        full_->clear();
        short_->clear();
        return result;
    }

    ProgramDataModel* model_ = nullptr;
    std::unique_ptr<QSignalSpy> full_;
    std::unique_ptr<QSignalSpy> short_;
};

TEST_F(TreeUpdatesTest, ChangesAreAnnouncedOnlyWhenTheTreeTookThem) {
    // A spy that failed to connect would record nothing, and the expectations of silence would
    // then pass for the wrong reason.
    ASSERT_TRUE(full_->isValid());
    ASSERT_TRUE(short_->isValid());
    model_->addThread("Tu1");
    model_->addThread("Tu1");
    model_->addModule("Tu1", "Mu1");
    model_->addModule("Tu1", "Mu1");
    model_->addModule("NoThread", "Mu2");
    // Five calls give two texts: the repeated thread, the repeated module and the module for an
    // unknown thread stay silent.
    EXPECT_EQ(taken(), QStringList({"1 2 Tu1 ", "2 2 Mu1 "}));

    model_->addModule("Tu1", "Mu2");
    model_->renameModule("Tu1", "Mu1", "Mu2");  // onto a sibling
    model_->renameModule("Tu1", "Mu1", "Mu3");
    model_->renameModule("NoThread", "Mu3", "Mu4");
    model_->delModule("Tu1", "Absent");
    model_->delModule("Tu1", "Mu2");
    EXPECT_EQ(taken(), QStringList({"2 2 Mu2 ", "2 4 Mu3 Mu1", "2 1 Mu2 "}));

    model_->addThread("Tu2");
    // Refused because Tu2 exists, so Tu1 keeps its name for the next rename; after that, deleting
    // Tu1 finds nothing and only the deletion of Tu3 is announced.
    model_->renameThread("Tu1", "Tu2");
    model_->renameThread("Tu1", "Tu3");
    model_->delThread("Tu1");
    model_->delThread("Tu3");
    EXPECT_EQ(taken(), QStringList({"1 2 Tu2 ", "1 4 Tu3 Tu1", "1 1 Tu3 "}));
    EXPECT_EQ(model_->getProjectCode()->getThreadNames(), QStringList({"Tu2"}));

    const QString before = model_->getProjectCode()->name();
    model_->renameProject("Pu9");
    EXPECT_EQ(model_->getProjectCode()->name(), QStringLiteral("Pu9"));
    // The new project name must also reach the names held by the components below the project.
    EXPECT_EQ(model_->getProjectCode()->getComponent("Tu2")->getNames().projectName, QStringLiteral("Pu9"));
    EXPECT_TRUE(taken().isEmpty());
    // Put back because the model outlives this test.
    model_->renameProject(before);
}

TEST_F(TreeUpdatesTest, RunPointersFollowThreadRenamesAndDeletes) {
    model_->addThread("Rp1");
    model_->addThread("Rp2");
    model_->setRunPointer("Rp1", "Main", 7);
    model_->setRunPointer("Rp2", "Sub", 3);

    model_->renameThread("Rp1", "Rp3");
    QString module;
    // Starts at -1 so that the 0 expected below proves that a failed lookup writes the row.
    int row = -1;
    EXPECT_FALSE(model_->getThreadRunPointer("Rp1", module, row));
    EXPECT_EQ(row, 0);
    ASSERT_TRUE(model_->getThreadRunPointer("Rp3", module, row));
    EXPECT_EQ(module, QStringLiteral("Main"));
    EXPECT_EQ(row, 7);

    model_->delThread("Rp2");
    EXPECT_FALSE(model_->getThreadRunPointer("Rp2", module, row));
    // The module still held "Main" from the lookup of Rp3, so an empty text shows that a failed
    // lookup clears it.
    EXPECT_TRUE(module.isEmpty());
}

TEST(ModuleRowRanges, NegativeIndexesAreIgnoredAndNegativeRowsRaised) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int index = 900;  // an index of this test alone
    model->addModuleRowRange(-1, "T", "M", 0, 4);
    model->addModuleRowRange(index, "T", "Main", 0, 4);
    model->addModuleRowRange(index, "T", "Empty", 0, -1);
    model->addModuleRowRange(index, "T", "Sub", 5, 9);
    EXPECT_FALSE(model->moduleRowRanges().contains(-1));
    const QVector<ModuleRowRange> ranges = model->moduleRowRanges().value(index);
    // Stops the test here when a range is missing, since the lines below index into the list.
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(ranges[1].moduleName, QStringLiteral("Empty"));
    EXPECT_EQ(ranges[1].firstRow, 0);
    // A module without text keeps its range of no lines: raised to 0 it would claim the next
    // module's first line in the controller's module table.
    EXPECT_EQ(ranges[1].lastRow, -1);
    EXPECT_EQ(ranges[2].firstRow, 5);
    EXPECT_EQ(ranges[2].lastRow, 9);
}

}  // namespace
