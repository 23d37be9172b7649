/*
 * Tests the code tree, in which a project holds threads, a thread holds modules and a module holds
 * routines. Each fixture test starts from the same small tree and reaches its nodes by name, then
 * adds, renames, finds or deletes some of them. Names, paths and lookups are checked from several
 * levels, because a change at one node has to show in the nodes below it. The name sets and the
 * label set are static and shared by all trees in the process, so the tests also check that they
 * follow renames and deletions.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "program/project/functioncode.h"
#include "program/project/modulecode.h"
#include "program/project/projectcode.h"
#include "program/project/threadcode.h"
#include "robotlink/resultcode.h"
#include "storefixture.h"

namespace {

// A project "P" with threads T1 (modules M1: f1, f2; M2: g1) and T2 (module M3: h1).
class CodeTreeTest : public ::testing::Test {
protected:
    // Parents come before children, since each call looks up the node it adds to. No TearDown() is
    // needed: destroying project_ deletes the whole tree, and the nodes take their names out of
    // the static sets.
    void SetUp() override {
        BaseComponent::setproJectPtah(QStringLiteral("/root"));
        project_ = std::make_unique<ProjectCode>(QStringLiteral("P"));
        ASSERT_EQ(project_->addComponent("T1"), ResultCode::Success);
        ASSERT_EQ(project_->addComponent("T2"), ResultCode::Success);
        thread("T1")->addComponent("M1");
        thread("T1")->addComponent("M2");
        thread("T2")->addComponent("M3");
        module("T1", "M1")->addComponent("f1");
        module("T1", "M1")->addComponent("f2");
        module("T1", "M2")->addComponent("g1");
        module("T2", "M3")->addComponent("h1");
    }

    // Returns a borrowed pointer. module() uses the result unchecked, so the thread it names must
    // exist.
    BaseComponent* thread(const QString& name) { return project_->getComponent(name); }
    BaseComponent* module(const QString& t, const QString& m) { return thread(t)->getComponent(m); }
    // The search is limited to CodeType_Function, which is what makes the downcast valid; a null
    // result stays null through the cast.
    FunctionCode* routine(const QString& name) {
        return static_cast<FunctionCode*>(project_->findComponent(name, CodeType_Function));
    }

    // Owns the whole tree. Pointers from the helpers end with their node, so they must not be used
    // after a delete or clearComponents().
    std::unique_ptr<ProjectCode> project_;
};

// A name list covers the node itself and what lies below it, never the levels above: a thread
// lists itself as its only thread, while a module has no thread names.
TEST_F(CodeTreeTest, LevelsAndNameListsFollowTheTree) {
    EXPECT_EQ(project_->codeType(), CodeType_Project);
    EXPECT_EQ(thread("T1")->codeType(), CodeType_Thread);
    EXPECT_EQ(module("T1", "M1")->codeType(), CodeType_Module);
    EXPECT_EQ(routine("f1")->codeType(), CodeType_Function);

    EXPECT_EQ(project_->getThreadNames(), QStringList({"T1", "T2"}));
    EXPECT_EQ(project_->getModuleNames(), QStringList({"M1", "M2", "M3"}));
    // The order is that of insertion, parent by parent: the routines of M1, then M2, then M3.
    EXPECT_EQ(project_->getFunctionNames(), QStringList({"f1", "f2", "g1", "h1"}));
    EXPECT_EQ(thread("T1")->getFunctionNames(), QStringList({"f1", "f2", "g1"}));
    EXPECT_EQ(thread("T1")->getThreadNames(), QStringList({"T1"}));
    EXPECT_TRUE(thread("T1")->getModuleNames().size() == 2);
    EXPECT_EQ(module("T1", "M1")->getModuleNames(), QStringList({"M1"}));
    EXPECT_TRUE(module("T1", "M1")->getThreadNames().isEmpty());
    EXPECT_EQ(routine("f1")->getFunctionNames(), QStringList({"f1"}));
    EXPECT_TRUE(routine("f1")->getModuleNames().isEmpty());
    EXPECT_EQ(routine("g1")->getParent(), module("T1", "M2"));
    EXPECT_EQ(project_->getParent(), nullptr);
    ComponentNames names{"P", "T1", "M2", "g1"};
    EXPECT_EQ(routine("g1")->getNames(), names);
}

// Names have to be unique within one parent only. M1 refuses a second f1 while M2 accepts it,
// although the static name set already holds f1.
TEST_F(CodeTreeTest, DuplicateSiblingsAreRefusedAndOtherParentsAccept) {
    EXPECT_EQ(module("T1", "M1")->addComponent("f1"), ResultCode::Failed);
    EXPECT_EQ(module("T1", "M1")->getFunctionNames(), QStringList({"f1", "f2"}));
    EXPECT_EQ(module("T1", "M2")->addComponent("f1"), ResultCode::Success);
    EXPECT_EQ(thread("T1")->addComponent("M1"), ResultCode::Failed);
    EXPECT_EQ(project_->addComponent("T2"), ResultCode::Failed);
    EXPECT_EQ(project_->getThreadNames().size(), 2);
    // A routine takes no children and refuses nothing.
    EXPECT_EQ(routine("f1")->addComponent("x"), ResultCode::Success);
    // Success from a routine does not mean that a child exists; the call stores nothing.
    EXPECT_EQ(routine("f1")->getComponent("x"), nullptr);
}

TEST_F(CodeTreeTest, RenameOntoASiblingIsRefusedAndAnAbsentNameChangesNothing) {
    EXPECT_EQ(thread("T1")->renameComponent("M1", "M2"), ResultCode::Failed);
    EXPECT_EQ(project_->renameComponent("T1", "T2"), ResultCode::Failed);
    EXPECT_EQ(module("T1", "M1")->renameComponent("f1", "f2"), ResultCode::Failed);
    EXPECT_EQ(thread("T1")->getModuleNames(), QStringList({"M1", "M2"}));

    // Success is also the answer when there is nothing to rename, so the result does not tell
    // whether a node was changed.
    EXPECT_EQ(thread("T1")->renameComponent("Mx", "My"), ResultCode::Success);
    EXPECT_EQ(thread("T1")->getModuleNames(), QStringList({"M1", "M2"}));
    EXPECT_EQ(project_->renameComponent("Tx", "Ty"), ResultCode::Success);
    EXPECT_EQ(project_->getThreadNames(), QStringList({"T1", "T2"}));

    // The renamed routine keeps its place in the list, so f9 still comes before f2, and the static
    // set swaps the old name for the new one.
    EXPECT_EQ(module("T1", "M1")->renameComponent("f1", "f9"), ResultCode::Success);
    EXPECT_EQ(module("T1", "M1")->getFunctionNames(), QStringList({"f9", "f2"}));
    EXPECT_TRUE(FunctionCode::getNameSet().contains("f9"));
    EXPECT_FALSE(FunctionCode::getNameSet().contains("f1"));
}

// Puts one name on three levels, so the result shows which level the search prefers and whether
// the type filter holds.
TEST_F(CodeTreeTest, FindPrefersThreadThenModuleThenRoutine) {
    // "X" names a routine in T2, a module in T1 and a thread.
    module("T2", "M3")->addComponent("X");
    thread("T1")->addComponent("X");
    project_->addComponent("X");
    // getComponent() looks among direct children only, so each call picks out the X of its own
    // level for the comparisons below.
    BaseComponent* threadX = project_->getComponent("X");
    BaseComponent* moduleX = thread("T1")->getComponent("X");
    BaseComponent* routineX = module("T2", "M3")->getComponent("X");

    struct Row {
        CodeType type;
        BaseComponent* expected;
    };
    // CodeType_All stops at the highest level that matches, here the thread. CodeType_Project
    // finds nothing, since the search covers what lies below the project.
    for (const Row& row :
         {Row{CodeType_Thread, threadX}, Row{CodeType_Module, moduleX}, Row{CodeType_Function, routineX},
          Row{CodeType_All, threadX}, Row{CodeType_Project, nullptr}}) {
        EXPECT_EQ(project_->findComponent("X", row.type), row.expected) << row.type;
    }
    // Removing the winner uncovers the next level: first the module, then the routine. threadX and
    // moduleX are no longer valid once their nodes are deleted.
    project_->delComponent("X");
    EXPECT_EQ(project_->findComponent("X", CodeType_All), moduleX);
    thread("T1")->delComponent("X");
    EXPECT_EQ(project_->findComponent("X", CodeType_All), routineX);

    // Below the project: a thread finds modules and routines, a module its routines only.
    EXPECT_EQ(thread("T1")->findComponent("g1", CodeType_All), routine("g1"));
    EXPECT_EQ(thread("T1")->findComponent("M2", CodeType_All), module("T1", "M2"));
    // The type must match as well as the name: M2 exists here, but as a module.
    EXPECT_EQ(thread("T1")->findComponent("M2", CodeType_Thread), nullptr);
    EXPECT_EQ(module("T1", "M1")->findComponent("f2", CodeType_Module), nullptr);
    EXPECT_EQ(module("T1", "M1")->findComponent("f2", CodeType_All), routine("f2"));
    // A node does not find itself, and a routine has nothing below it to search.
    EXPECT_EQ(routine("f1")->findComponent("f1", CodeType_All), nullptr);
}

// A path joins the base folder with the project, thread and module names. A routine adds no part
// of its own, so f1 gives the path of M1.
TEST_F(CodeTreeTest, PathsEndAtTheFirstEmptyName) {
    EXPECT_EQ(project_->getPath(), QDir::toNativeSeparators("/root/P"));
    EXPECT_EQ(thread("T1")->getPath(), QDir::toNativeSeparators("/root/P/T1"));
    EXPECT_EQ(module("T1", "M1")->getPath(), QDir::toNativeSeparators("/root/P/T1/M1"));
    EXPECT_EQ(routine("f1")->getPath(), QDir::toNativeSeparators("/root/P/T1/M1"));
    ProjectCode unnamed{QString()};
    // With an empty project name the path ends at the base folder, without a trailing separator.
    EXPECT_EQ(unnamed.getPath(), QStringLiteral("/root"));
}

// Renames at the project, then a thread, then a module, each time reading the names and paths of
// nodes further down, which must not keep the old name.
TEST_F(CodeTreeTest, ARenameReachesEveryNodeBelow) {
    project_->setName("Q");
    EXPECT_EQ(routine("f1")->getPath(), QStringLiteral("/root/Q/T1/M1"));
    EXPECT_EQ(routine("h1")->getNames().projectName, QStringLiteral("Q"));
    EXPECT_TRUE(ProjectCode::getNameSet().contains("Q"));
    EXPECT_FALSE(ProjectCode::getNameSet().contains("P"));

    // The name is changed through the parent here, while the project above was renamed with
    // setName(); both ways have to reach the nodes below.
    EXPECT_EQ(project_->renameComponent("T1", "T7"), ResultCode::Success);
    EXPECT_EQ(module("T7", "M2")->getPath(), QStringLiteral("/root/Q/T7/M2"));
    EXPECT_EQ(routine("g1")->getNames(), (ComponentNames{"Q", "T7", "M2", "g1"}));

    EXPECT_EQ(thread("T7")->renameComponent("M1", "M5"), ResultCode::Success);
    EXPECT_EQ(routine("f2")->getPath(), QStringLiteral("/root/Q/T7/M5"));
    EXPECT_TRUE(ModuleCode::getNameSet().contains("M5"));
    EXPECT_FALSE(ModuleCode::getNameSet().contains("M1"));
}

// setNames() gets a full record, and a module takes its own name from the third field. The routine
// below then reports M6 as its module too.
TEST_F(CodeTreeTest, SetNamesTakesTheOwnLevelFromTheRecord) {
    BaseComponent* m2 = module("T1", "M2");
    m2->setNames({"P", "T1", "M6", ""});
    EXPECT_EQ(m2->name(), QStringLiteral("M6"));
    EXPECT_TRUE(ModuleCode::getNameSet().contains("M6"));
    EXPECT_EQ(routine("g1")->getNames().moduleName, QStringLiteral("M6"));
    // The unchanged name leaves the thread and its modules as they are.
    thread("T2")->setName("T2");
    EXPECT_EQ(module("T2", "M3")->getNames().threadName, QStringLiteral("T2"));
}

// Covers three ways for nodes to go: delComponent() on the parent, a plain delete, and
// clearComponents(). Each has to take along everything below.
TEST_F(CodeTreeTest, DestroyedNodesLeaveTheNameSetsAndTheirParent) {
    // The labels are set first, so the later checks show that deleting M1 also clears the labels
    // of its routines from the shared set.
    ASSERT_TRUE(routine("f1")->addLabel("L_f1"));
    ASSERT_TRUE(routine("f2")->addLabel("L_f2"));
    EXPECT_EQ(thread("T1")->delComponent("M1"), ResultCode::Success);
    // Unlike a rename, deleting an absent name reports Failed.
    EXPECT_EQ(thread("T1")->delComponent("M1"), ResultCode::Failed);
    for (const char* name : {"f1", "f2"}) {
        EXPECT_FALSE(FunctionCode::getNameSet().contains(name)) << name;
    }
    EXPECT_FALSE(FunctionCode::getLabelSet().contains("L_f1"));
    EXPECT_FALSE(FunctionCode::getLabelSet().contains("L_f2"));
    EXPECT_FALSE(ModuleCode::getNameSet().contains("M1"));
    EXPECT_TRUE(FunctionCode::getNameSet().contains("g1"));

    // A node deleted on its own leaves its parent's list.
    delete routine("g1");
    EXPECT_TRUE(module("T1", "M2")->getFunctionNames().isEmpty());
    // Deleting T2 takes M3 and h1 with it and removes T2 from the project's list, so the project
    // does not delete it a second time later.
    delete thread("T2");
    EXPECT_EQ(project_->getThreadNames(), QStringList({"T1"}));
    EXPECT_FALSE(ThreadCode::getNameSet().contains("T2"));
    EXPECT_FALSE(FunctionCode::getNameSet().contains("h1"));

    project_->clearComponents();
    EXPECT_TRUE(project_->getThreadNames().isEmpty());
    EXPECT_FALSE(ThreadCode::getNameSet().contains("T1"));
    // Only the children are cleared; the project node lives on and keeps its entry in the name
    // set.
    EXPECT_TRUE(ProjectCode::getNameSet().contains("P"));
}

// The label set spans threads: h1 in T2 may not take a label that f1 in T1 already has, and the
// refused label is not added to its list either.
TEST_F(CodeTreeTest, LabelsAreUniqueAcrossTheProgram) {
    FunctionCode* f1 = routine("f1");
    FunctionCode* h1 = routine("h1");
    EXPECT_TRUE(f1->addLabel("Lbl_a"));
    EXPECT_TRUE(f1->addLabel("Lbl_b"));
    EXPECT_FALSE(h1->addLabel("Lbl_a"));
    EXPECT_EQ(f1->getLabels(), QStringList({"Lbl_a", "Lbl_b"}));
    EXPECT_TRUE(h1->getLabels().isEmpty());

    // A label the routine does not hold still leaves the set.
    EXPECT_FALSE(h1->delLabel("Lbl_a"));
    EXPECT_FALSE(FunctionCode::getLabelSet().contains("Lbl_a"));
    EXPECT_EQ(f1->getLabels(), QStringList({"Lbl_a", "Lbl_b"}));
    EXPECT_TRUE(f1->delLabel("Lbl_b"));
    EXPECT_EQ(f1->getLabels(), QStringList({"Lbl_a"}));
}

// The set holds a name once and does not count its users, so the entry goes when b is destroyed at
// the end of the inner block, although a still has that name. A missing entry is therefore no
// proof that no node uses the name.
TEST(CodeTreeNames, OneNameOfTwoNodesIsOneEntry) {
    ProjectCode a{QStringLiteral("Shared_p")};
    {
        ProjectCode b{QStringLiteral("Shared_p")};
        EXPECT_TRUE(ProjectCode::getNameSet().contains("Shared_p"));
    }
    EXPECT_FALSE(ProjectCode::getNameSet().contains("Shared_p"));
}

}  // namespace
