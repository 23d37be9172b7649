// The one name space of the program: identifiers, the name check, and the routines and labels
// the checker and the editor register in the code tree.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <ostream>

#include "app/core/globalconfig.h"
#include "printqstring.h"
#include "program/model/programdatamodel.h"
#include "program/project/functioncode.h"
#include "tests/program/model/modelprobe.h"

namespace {

// The shared model with the type tables and a code tree of one thread T1, its module M1 with
// the routine Func1 holding the label L1, and a second module M2.
class Names : public ::testing::Test {
protected:
    // The model is one shared instance, so what a test adds outlives the test unless it is taken
    // out again. The tree is built from the top down, as a component is fetched from its parent
    // before it gets children of its own.
    void SetUp() override {
        model_ = ProgramDataModel::getInstance();
        model_->initVarTypeTable();
        tree_ = model_->getProjectCode();
        tree_->setName(QStringLiteral("Proj"));
        tree_->addComponent(QStringLiteral("T1"));
        BaseComponent* thread = tree_->getComponent(QStringLiteral("T1"));
        thread->addComponent(QStringLiteral("M1"));
        thread->addComponent(QStringLiteral("M2"));
        thread->getComponent(QStringLiteral("M1"))->addComponent(QStringLiteral("Func1"));
        // 50001 is the code for success. Asserting it stops a test whose tree lacks L1, for
        // instance because an earlier test left that name registered.
        ASSERT_EQ(model_->addLabel(QStringLiteral("L1"), QStringLiteral("Func1")), 50001);
        // An empty compileFile means that no module is open in the editor.
        GlobalConfig::getInstance()->setValue({"global", "compileFile"}, QString());
    }
    // Undoes the names and settings the tests share. The predefined variables and the list of used
    // types are not reset here, so a test that changes those has to restore them itself.
    void TearDown() override {
        tree_->clearComponents();
        tree_->setName(QString());
        ProgramDataModelProbe::globalNames(*model_).clear();
        ProgramDataModelProbe::typeVarNames(*model_).clear();
        GlobalConfig::destroyInstance();
    }
    // The model takes the open module from this setting, and calls given an empty module name fall
    // back on it.
    void openInEditor(const QString& module) {
        GlobalConfig::getInstance()->setValue({"global", "compileFile"}, module);
    }

    // Both pointers are borrowed from the shared model and must not be deleted here.
    ProgramDataModel* model_ = nullptr;
    ProjectCode* tree_ = nullptr;
};

TEST_F(Names, TheNameCheckAppliesItsRulesInOrder) {
    // Speed1 is in no part of the tree, so its row shows that global names alone also make a name
    // taken.
    ProgramDataModelProbe::globalNames(*model_).insert(QStringLiteral("Speed1"));
    // The code is 50001 for a usable name, 52026 for a refused "main" prefix, 52027 for a
    // malformed name and 52028 for a taken one. The identifier column looks at spelling only: M1
    // is taken but still an identifier. The length limit lies between the rows of 19 and 20
    // characters.
    struct Case {
        QString name;
        bool mainTest;
        int code;
        bool identifier;
    };
    const Case cases[] = {
        {"Motor_1", true, 50001, true},
        {"_x9", true, 50001, true},
        {"1abc", false, 52027, false},
        {"a b", false, 52027, false},
        {"a-b", false, 52027, false},
        {"", false, 52027, false},
        {"Ä1", false, 52027, false},
        {QString(19, 'a'), false, 50001, true},
        {QString(20, 'a'), false, 52027, false},
        {"mainLoop", true, 52026, true},
        {"mainLoop", false, 50001, true},
        {"main x", true, 52026, false},  // the "main" rule comes first
        {"M1", false, 52028, true},
        {"T1", false, 52028, true},
        {"Proj", false, 52028, true},
        {"Func1", false, 52028, true},
        {"L1", false, 52028, true},
        {"Here", false, 52028, true},
        {"Speed1", false, 52028, true},
        {"m1", false, 50001, true},  // names compare case-sensitively
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model_->checkName(c.name, c.mainTest), c.code) << c.name.toStdString() << " " << c.mainTest;
        EXPECT_EQ(ProgramDataModel::isIdentifier(c.name), c.identifier) << c.name.toStdString();
    }
}

// The return value is true only if the whole text is an identifier. From "12+abc9" the leading
// digits and the sign are skipped and abc9 is found; 25 letters are cut to 19, the longest name
// the check accepts.
TEST_F(Names, ExtractionFindsTheFirstIdentifierRun) {
    struct Case {
        QString text;
        QString found;
        bool whole;
    };
    const Case cases[] = {
        {"12+abc9", "abc9", false},   {"+-*", "<VAR>", false},
        {"", "<VAR>", false},         {QString(25, 'k'), QString(19, 'k'), false},
        {"Motor_1", "Motor_1", true}, {"  pos2 ", "pos2", false},
        {"a[1]", "a", false},
    };
    for (const Case& c : cases) {
        // The preset value shows that the output is overwritten even when nothing is found; it
        // then holds the placeholder <VAR>.
        QString found = QStringLiteral("stale");
        EXPECT_EQ(ProgramDataModel::extractIdentifier(c.text, found), c.whole) << c.text.toStdString();
        EXPECT_EQ(found, c.found) << c.text.toStdString();
    }
}

TEST_F(Names, AGlobalNameIsTakenOnlyWhenItPasses) {
    EXPECT_EQ(model_->addGlobalName(QStringLiteral("Count"), true), 50001);
    EXPECT_EQ(model_->addGlobalName(QStringLiteral("Count"), true), 52028);
    // The refused name is not stored, which is why the same name still passes on the next line
    // without the main test.
    EXPECT_EQ(model_->addGlobalName(QStringLiteral("mainCount"), true), 52026);
    EXPECT_EQ(model_->addGlobalName(QStringLiteral("mainCount"), false), 50001);
    EXPECT_EQ(model_->globalNames(), (QSet<QString>{"Count", "mainCount"}));
}

// Bit 1 makes a failed check refuse the routine, bit 2 adds the test for "main", and bit 4 adds
// the routine despite the failure. So 3 refuses mainB, while 5 reports 52028 for Run and adds it
// anyway. With 0 the routine goes in regardless, but the code still tells what the check found.
TEST_F(Names, AddFunctionFollowsItsFlagBits) {
    struct Case {
        const char* what;
        QString name;
        QString module;
        int flags;
        int code;
        bool added;
    };
    const Case cases[] = {
        {"no check adds a taken name", "Func1", "M2", 0, 52028, true},
        {"no check adds a bad name", "9x", "M2", 0, 52027, true},
        {"checked and free", "Run", "M2", 1, 50001, true},
        {"checked and taken", "L1", "M2", 1, 52028, false},
        {"checked, main allowed", "mainA", "M2", 1, 50001, true},
        {"checked, main refused", "mainB", "M2", 3, 52026, false},
        {"checker: reported and added", "Run", "M1", 5, 52028, true},
        {"module missing", "Free", "M9", 1, 52008, false},
    };
    // The rows build on one another: Run is taken in the M1 row only because an earlier row added
    // it to M2.
    for (const Case& c : cases) {
        EXPECT_EQ(model_->addFunction(c.name, c.module, c.flags), c.code) << c.what;
        EXPECT_EQ(model_->getModuleFuncNames(c.module).contains(c.name), c.added) << c.what;
    }
    openInEditor(QStringLiteral("M2"));
    EXPECT_EQ(model_->addFunction(QStringLiteral("Edited"), QString(), 1), 50001);
    EXPECT_TRUE(model_->getModuleFuncNames(QStringLiteral("M2")).contains(QStringLiteral("Edited")));
}

// The caller can't tell the reasons apart: mainStart and 9a would give 52026 and 52027 from the
// name check, but both come back as 52028 here.
TEST_F(Names, LabelsFailingTheCheckReadAsTaken) {
    EXPECT_EQ(model_->addLabel(QStringLiteral("mainStart"), QStringLiteral("Func1")), 52028);
    EXPECT_EQ(model_->addLabel(QStringLiteral("9a"), QStringLiteral("Func1")), 52028);
    EXPECT_EQ(model_->addLabel(QStringLiteral("L1"), QStringLiteral("Func1")), 52028);
    // An unknown routine gives 50002 and leaves L2 unregistered, so the next call can still add
    // it.
    EXPECT_EQ(model_->addLabel(QStringLiteral("L2"), QStringLiteral("NoSuchFunc")), 50002);
    EXPECT_EQ(model_->addLabel(QStringLiteral("L2"), QStringLiteral("Func1")), 50001);
    EXPECT_EQ(model_->getLabelNames(QStringLiteral("Func1")), (QStringList{"L1", "L2"}));

    EXPECT_TRUE(model_->delLabel(QStringLiteral("L2"))) << "no module open: nothing to do";
    EXPECT_EQ(model_->getLabelNames(QStringLiteral("Func1")).size(), 2);
    openInEditor(QStringLiteral("M1"));
    EXPECT_TRUE(model_->delLabel(QStringLiteral("L2")));
    EXPECT_EQ(model_->getLabelNames(QStringLiteral("Func1")), QStringList{"L1"});
    // Deleting the label also frees its name for the whole program.
    EXPECT_EQ(model_->checkName(QStringLiteral("L2"), true), 50001);
}

TEST_F(Names, RoutinesAreRenamedAndDeletedInTheirModule) {
    EXPECT_TRUE(
        model_->changeFuncName(QStringLiteral("Func1"), QStringLiteral("Func1"), QStringLiteral("M9")))
        << "the same name needs no check and no module";
    // The new name is refused because a module already has it; names are shared between modules,
    // routines and labels.
    EXPECT_FALSE(model_->changeFuncName(QStringLiteral("Func1"), QStringLiteral("M2"), QStringLiteral("M1")));
    EXPECT_FALSE(
        model_->changeFuncName(QStringLiteral("Func1"), QStringLiteral("Other"), QStringLiteral("M9")));
    EXPECT_TRUE(model_->changeFuncName(QStringLiteral("Func1"), QStringLiteral("main"), QStringLiteral("M1")))
        << "a routine may be called main";
    EXPECT_EQ(model_->getModuleFuncNames(QStringLiteral("M1")), QStringList{"main"});

    EXPECT_FALSE(model_->delFunction(QStringLiteral("main"), QStringLiteral("M9")));
    // Without an open module this reports failure, whereas delLabel reports success in the same
    // situation.
    EXPECT_FALSE(model_->delFunction(QStringLiteral("main"), QString())) << "no module open";
    openInEditor(QStringLiteral("M1"));
    EXPECT_TRUE(model_->delFunction(QStringLiteral("main"), QString()));
    EXPECT_TRUE(model_->getModuleFuncNames(QString()).isEmpty());
}

// The routines of a module read again from its text: those whose head went go with their labels,
// those whose head came come with theirs, the others keep what they hold, in the text's order.
TEST_F(Names, AModulesRoutinesAreReadAgainFromItsText) {
    // The signal is overloaded, so the signature has to be picked. Argument 1 carries the
    // operation and argument 2 the component's name.
    QSignalSpy changes(
        model_, qOverload<CodeType, CodeOperation, QString, QString>(&ProgramDataModel::changeComponent));
    // The spy is already listening here, so the count of 2 below also relies on addFunction and
    // addLabel not emitting this overload.
    model_->addFunction(QStringLiteral("Func2"), QStringLiteral("M1"), 0);
    ASSERT_EQ(model_->addLabel(QStringLiteral("L2"), QStringLiteral("Func2")), 50001);
    // Against the tree's Func1 and Func2, this text lacks Func2 and brings Back. The heads and
    // labels behind # must not count.
    const QString text = QStringLiteral(
        "Func Back()\n"
        "    Label LB;\n"
        "    # Label LC;\n"
        "Endfunc\n"
        "Func Func1()\n"
        "    Label L1;\n"
        "Endfunc\n"
        "# Func Gone()\n");
    EXPECT_TRUE(model_->readModuleFuncNames(QStringLiteral("M1"), text));
    EXPECT_EQ(model_->getModuleFuncNames(QStringLiteral("M1")), QStringList({"Back", "Func1"}));
    EXPECT_TRUE(FunctionCode::getLabelSet().contains(QStringLiteral("LB")));
    EXPECT_FALSE(FunctionCode::getLabelSet().contains(QStringLiteral("LC"))) << "a commented label";
    EXPECT_TRUE(FunctionCode::getLabelSet().contains(QStringLiteral("L1")));
    EXPECT_FALSE(FunctionCode::getLabelSet().contains(QStringLiteral("L2"))) << "went with Func2";
    // Deletions are announced before additions, and Func1, which stays, is not announced at all.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(1).value<CodeOperation>(), CodeOperation_Delete);
    EXPECT_EQ(changes.at(0).at(2).toString(), "Func2");
    EXPECT_EQ(changes.at(1).at(1).value<CodeOperation>(), CodeOperation_Add);
    EXPECT_EQ(changes.at(1).at(2).toString(), "Back");

    // The same text again changes nothing; a module that is not in the tree neither.
    EXPECT_FALSE(model_->readModuleFuncNames(QStringLiteral("M1"), text));
    EXPECT_FALSE(model_->readModuleFuncNames(QStringLiteral("M9"), text));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(Names, TheEditorsModuleNamesItsThread) {
    model_->addFunction(QStringLiteral("Func2"), QStringLiteral("M2"), 1);
    EXPECT_EQ(model_->getCurOpenThreadName(), QString());
    EXPECT_TRUE(model_->getThreadFuncNames(QString()).isEmpty());
    EXPECT_TRUE(model_->getModuleFuncNames(QString()).isEmpty());
    // A module missing from the tree has no thread, so the result is empty, just as with no module
    // open.
    openInEditor(QStringLiteral("M9"));
    EXPECT_EQ(model_->getCurOpenThreadName(), QString());
    openInEditor(QStringLiteral("M2"));
    EXPECT_EQ(model_->getCurOpenThreadName(), QStringLiteral("T1"));
    // The list covers the whole thread: Func1 comes from M1 although M2 is the open module.
    EXPECT_EQ(model_->getThreadFuncNames(QString()), (QStringList{"Func1", "Func2"}));
    EXPECT_EQ(model_->getThreadFuncNames(QStringLiteral("T1")), (QStringList{"Func1", "Func2"}));
    EXPECT_TRUE(model_->getThreadFuncNames(QStringLiteral("T9")).isEmpty());
}

TEST_F(Names, ExtendedIONamesArePredefinedAndTaken) {
    QMap<QString, QSet<QString>>& names = ProgramDataModelProbe::typeVarNames(*model_);
    names.insert(QStringLiteral("DI"),
                 {QStringLiteral("X1_0"), QStringLiteral("Door"), QStringLiteral("T1_9")});
    names.insert(QStringLiteral("DO"), {QStringLiteral("Y1_0")});
    // Y1_0 is taken beforehand to show that a name clash doesn't keep it from being mapped to its
    // type.
    ProgramDataModelProbe::globalNames(*model_).insert(QStringLiteral("Y1_0"));
    model_->registerExtendedIONames();
    const QMap<QString, QString>& predef = model_->varUseTypeModel().predefVars();
    EXPECT_EQ(predef.value(QStringLiteral("X1_0")), QStringLiteral("DI"));
    EXPECT_EQ(predef.value(QStringLiteral("Y1_0")), QStringLiteral("DO")) << "a taken name is mapped too";
    EXPECT_FALSE(predef.contains(QStringLiteral("Door"))) << "no extended name";
    EXPECT_EQ(model_->globalNames(), (QSet<QString>{"X1_0", "Y1_0", "T1_9"}));
    model_->registerExtendedIONames();  // a second time: nothing more, no error
    EXPECT_EQ(model_->globalNames().size(), 3);
    // TearDown leaves the predefined variables alone, so these entries would otherwise stay in the
    // shared model for later tests.
    for (const char* name : {"X1_0", "Y1_0", "T1_9"}) {
        model_->varUseTypeModel().predefVars().remove(name);
    }
}

TEST_F(Names, AUsedTypeIsAnnouncedOnce) {
    ObserverStringList& used = model_->varUseTypeModel().usedVarType();
    // Emptied before the spy is attached, so that this reset is not counted as an announcement.
    used.set({});
    QSignalSpy spy(&used, &ObserverStringList::changeData);
    model_->addUsedVarType(QStringLiteral("Speed"));
    model_->addUsedVarType(QStringLiteral("Speed"));
    model_->addUsedVarType(QStringLiteral("Zone"));
    ASSERT_EQ(spy.count(), 2);
    // The signal carries the full list so far, not just the type added last.
    EXPECT_EQ(spy.at(1).at(0).toStringList(), (QStringList{"Speed", "Zone"}));
    used.set({});
}

}  // namespace
