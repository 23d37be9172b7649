// Whole compiles of small projects in a program folder of their own: the error text compared as a
// whole, the formatted modules, the asynchronous mode and the refused second compile.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <ostream>

#include "../recordedbox.h"
#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "catalog/alarmcatalog.h"
#include "printqstring.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

namespace {

// Already in the form the formatter writes, so a compile that succeeds must leave the file byte
// for byte as it is.
const QString kMain = QStringLiteral("Func main()\nEndfunc\n");
// A main routine calling a routine, before and after formatting.
const QString kCalling = QStringLiteral("Func main()\nCall sub1();\nEndfunc\nFunc sub1()\nEndfunc\n");
// Differs from the text above only by the four blanks before the call inside main.
const QString kCallingFormatted =
    QStringLiteral("Func main()\n    Call sub1();\nEndfunc\nFunc sub1()\nEndfunc\n");

// One thread of a test project as makeProject lays it out: a folder with the thread's name holding
// one file for each module. Each pair in modules is the file name and its text.
struct ThreadSpec {
    QString name;
    int type = 0;     // 1 motion thread
    int runTime = 1;  // 0 starts after power-up
    QList<QPair<QString, QString>> modules;
};

// Gives each test its own program folder and newly made singletons, and catches what a compile
// would show: error texts go to shown_, dialogs to box_. A test describes its project with
// makeProject, compiles it with open and compares the text that comes back.
class CompileFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildAlarmTable(); }

    // Instances left by an earlier test are dropped first. The project name and the program folder
    // are set before the store and the model are made, so both start out on the temporary folder
    // rather than on settings from before.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        close();
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel::getInstance();
        model_ = ProgramDataModel::getInstance();
        model_->initVarTypeTable();
        model_->initDefaultInitValues();
        box_ = std::make_unique<RecordedBox>();
        // Collects the error texts. With compileInsideSink_ set it also asks for another compile
        // from within the call, that is, while the outer compile is still running, and keeps the
        // answer in insideResult_.
        ProgramDataModel::setCompileErrorSink([this](const QString& text) {
            shown_ << text;
            if (compileInsideSink_) {
                insideResult_ = model_->compileCode(0) ? 1 : 0;
            }
        });
    }
    // The sink and the hook go first, because they hold this fixture or variables of a test body,
    // and the model must not call them once those are gone.
    void TearDown() override {
        ProgramDataModel::setCompileErrorSink({});
        ProgramDataModel::setCodeEditorHook({});
        box_.reset();
        close();
        RobotRaskModel::setDefaultProgramFolder(QString());
    }
    // A new model over an empty program folder, for the next case of a table.
    void fresh() {
        TearDown();
        // Done between TearDown and SetUp, when no instance is working on the project files. The
        // temporary folder itself stays for the whole test.
        QDir(dir_.path() + QStringLiteral("/project")).removeRecursively();
        SetUp();
    }
    // Asks hasInstance before each getInstance, which would otherwise create an object just to
    // delete it. The reset after each delete lets the next getInstance make a new one instead of
    // returning the deleted one.
    static void close() {
        if (ProgramDataModel::hasInstance()) {
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
        GlobalConfig::destroyInstance();
    }

    QString projectPath() const { return RobotRaskModel::getInstance()->getCurProjectPath(); }
    QString modulePath(const QString& thread, const QString& module) const {
        return projectPath() + QLatin1Char('/') + thread + QLatin1Char('/') + module;
    }
    // True only when the file opened and every byte was taken; a short write counts as a failure.
    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    // A file that cannot be opened gives an empty text, the same as an empty file.
    static QString readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Makes each thread's folder, enters the thread in the project's list and then writes its
    // modules. With an empty list nothing is created. A failing ASSERT leaves only this function,
    // not the test that called it.
    void makeProject(const QList<ThreadSpec>& threads) {
        RobotRaskModel* store = RobotRaskModel::getInstance();
        for (const ThreadSpec& thread : threads) {
            ASSERT_TRUE(QDir(projectPath()).mkpath(thread.name));
            store->addThreadToJson(projectPath(), {thread.name, QString::number(thread.type),
                                                   QString::number(thread.runTime), QStringLiteral("1")});
            for (const auto& module : thread.modules) {
                ASSERT_TRUE(writeFile(modulePath(thread.name, module.first), module.second.toUtf8()));
            }
        }
    }
    // Data.json of the embedded default with Int variables of the given names added.
    void addIntVariables(const QStringList& names) {
        QFile defaults(QStringLiteral(":/config/dataDefault.json"));
        ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
        QJsonObject data = QJsonDocument::fromJson(defaults.readAll()).object();
        QJsonObject ints = data.value(QStringLiteral("Int")).toObject();
        for (const QString& name : names) {
            ints.insert(name,
                        QJsonDocument::fromJson(R"({"Attribute":["0"],"Dim":["0","0","0"],"Value":[["0"]]})")
                            .object());
        }
        // toObject gave a copy, so the extended object must be put back or the new variables would
        // be lost.
        data.insert(QStringLiteral("Int"), ints);
        ASSERT_TRUE(writeFile(projectPath() + QStringLiteral("/Data.json"), QJsonDocument(data).toJson()));
    }
    // Opens the project, compiling it with errors shown; the shown text, empty when it compiled.
    QString open(int value = ProgramDataModel::CompileShowErrors) {
        shown_.clear();
        model_->initProject(QStringLiteral("project1"), projectPath(), value);
        return shown_.join(QStringLiteral("|"));
    }

    QTemporaryDir dir_;
    ProgramDataModel* model_ = nullptr;
    std::unique_ptr<RecordedBox> box_;
    QStringList shown_;
    bool compileInsideSink_ = false;
    // -1 until the sink has asked for its inner compile, then 0 for refused and 1 for accepted.
    int insideResult_ = -1;
};

// A project needs exactly one motion thread to compile, so most cases build T1 with this and add
// further threads with other().
ThreadSpec motion(const QString& name, QList<QPair<QString, QString>> modules) {
    return ThreadSpec{name, 1, 1, std::move(modules)};
}

ThreadSpec other(const QString& name, QList<QPair<QString, QString>> modules) {
    return ThreadSpec{name, 0, 1, std::move(modules)};
}

TEST_F(CompileFixture, ACleanProjectCompilesAndFindsItsRunThread) {
    makeProject({motion("T1", {{"M1", kMain}})});
    QSignalSpy done(model_, &ProgramDataModel::compileDone);
    QSignalSpy used(model_, &ProgramDataModel::usedVarTypeChanged);
    EXPECT_EQ(open(), QString());
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(used.count(), 1);
    EXPECT_FALSE(model_->getCodeChange());
    EXPECT_FALSE(model_->isCompiling());
    EXPECT_EQ(model_->getProjectCode()->getThreadNames(), QStringList{"T1"});
    EXPECT_EQ(readFile(modulePath("T1", "M1")), kMain);
}

// The whole error text of each faulty project: headers, numbers running on across them.
TEST_F(CompileFixture, StructureAndNameFaultsGiveTheWholeErrorText) {
    // A routine whose name begins with "main" counts as a main routine, so a module holding main2
    // is a second main module.
    const QString main2 = QStringLiteral("Func main2()\nEndfunc\n");
    // One module more than the ten allowed. Only the first has a main routine, so the count is the
    // sole fault.
    QList<QPair<QString, QString>> eleven{{"M1", kMain}};
    for (int i = 2; i <= 11; ++i) {
        eleven << qMakePair(QStringLiteral("M%1").arg(i), QStringLiteral("Func f%1()\nEndfunc\n").arg(i));
    }
    // One thread more than the five allowed, each with a single main routine of a different name,
    // so that no other fault joins the text.
    QList<ThreadSpec> six{motion("T1", {{"M1", kMain}})};
    for (int i = 2; i <= 6; ++i) {
        six << other(QStringLiteral("T%1").arg(i),
                     {{QStringLiteral("N%1").arg(i), QStringLiteral("Func main%1()\nEndfunc\n").arg(i)}});
    }
    const struct {
        const char* name;
        QList<ThreadSpec> threads;
        QStringList variables;
        QString expected;
    } cases[] = {
        {"two main modules",
         {motion("T1", {{"M1", kMain}, {"M2", main2}})},
         {},
         "project1-T1:\n\tError1: MainModule's number != 1.\n"},
        {"main twice in one module",
         {motion("T1", {{"M1", kMain + main2}})},
         {},
         "project1-T1-M1:\n\tError1: MainFunc's number > 1.\n"},
        {"six threads", six, {}, "project1:\n\tError1: Threads' number > 5.\n"},
        {"eleven modules", {motion("T1", eleven)}, {}, "project1-T1:\n\tError1: Modules' number > 10.\n"},
        {"an empty thread",
         {motion("T1", {{"M1", kMain}}), other("T2", {})},
         {},
         "project1-T2:\n\tError1: No module exists.\n"
         "project1-T2:\n\tError2: MainModule's number != 1.\n"},
        {"no thread",
         {},
         {},
         "project1:\n\tError1: No thread exists.\n"
         "project1:\n\tError2: RunThread's number != 1.\n"},
        {"a motion thread started at power-up",
         {ThreadSpec{"T1", 1, 0, {{"M1", kMain}}}},
         {},
         "project1-T1:\n\tError1: MotionThread can not run automatically after startup.\n"},
        {"bad variable names",
         {motion("T1", {{"M1", kMain}}), other("T2", {})},
         {"mainX", "MoveJ", "1abc"},
         "project1:\n\tError1: Code compilation: name Var=1abc format invalid;\n"
         "project1:\n\tError2: Code compilation: name Var=mainX can not start with 'main';\n"
         "project1:\n\tError3: Code compilation: name Var=MoveJ already exists;\n"
         "project1-T2:\n\tError4: No module exists.\n"
         "project1-T2:\n\tError5: MainModule's number != 1.\n"},
    };
    for (const auto& c : cases) {
        fresh();
        makeProject(c.threads);
        if (!c.variables.isEmpty()) {
            addIntVariables(c.variables);
        }
        // Made after fresh(), which replaces the model; a spy made earlier would be tied to the
        // deleted one.
        QSignalSpy done(model_, &ProgramDataModel::compileDone);
        EXPECT_EQ(open(), c.expected) << c.name;
        EXPECT_EQ(done.count(), 0) << c.name;
        // A failed compile leaves the change mark set, so the next request compiles again instead
        // of being answered as unchanged.
        EXPECT_TRUE(model_->getCodeChange()) << c.name;
    }
}

TEST_F(CompileFixture, CallsNestedTooDeeplyAreReportedAtTheFirstCall) {
    const QString chain = QStringLiteral(
        "Func main()\n    Call A();\nEndfunc\nFunc A()\n    Call B();\nEndfunc\nFunc B()\n    Call C();\n"
        "Endfunc\nFunc C()\n%1Endfunc\n%2");
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"main-A-B-C-D", chain.arg("    Call D();\n", "Func D()\nEndfunc\n"),
         "project1-T1-M1:\n\tError1: line number:2; location:2; "
         "Code compilation: function nesting times exceed the limit;\n"},
        {"main-A-B-C", chain.arg("", ""), ""},
        {"self-call", kMain + "Func R()\n    Call R();\nEndfunc\n",
         "project1-T1-M1:\n\tError1: line number:4; location:2; "
         "Code compilation: function nesting times exceed the limit;\n"},
    };
    for (const auto& c : cases) {
        fresh();
        makeProject({motion("T1", {{"M1", c.text}})});
        EXPECT_EQ(open(), c.expected) << c.name;
    }
}

TEST_F(CompileFixture, TheFormattedTextIsSavedAndReloadsTheOpenEditor) {
    makeProject({motion("T1", {{"M1", kCalling}})});
    QStringList reloaded;
    // The first function tells which module file the editor has open, the second receives the new
    // text. It is called here because the open file is the very one the compile rewrites.
    ProgramDataModel::setCodeEditorHook(
        {[this] { return modulePath("T1", "M1"); }, [&reloaded](const QString& text) { reloaded << text; }});
    EXPECT_EQ(open(), QString());
    EXPECT_EQ(readFile(modulePath("T1", "M1")), kCallingFormatted);
    EXPECT_EQ(reloaded, QStringList{kCallingFormatted});
}

// Nothing changed since the last compile: the run-pointer refresh answers and no module is read
// or written, even one made unformatted meanwhile.
TEST_F(CompileFixture, AnUnchangedSecondCompileTouchesNoFile) {
    makeProject({motion("T1", {{"M1", kMain}})});
    ASSERT_EQ(open(), QString());
    model_->setVarIsSynced(-1);
    // Writing the file directly does not mark the project as changed, so the compile below has no
    // reason to look at it. Were it read, the formatter would indent the call and the comparison
    // would fail.
    ASSERT_TRUE(writeFile(modulePath("T1", "M1"), kCalling.toUtf8()));
    EXPECT_TRUE(model_->compileCode(ProgramDataModel::CompileShowErrors));
    EXPECT_EQ(readFile(modulePath("T1", "M1")), kCalling);
    // The same file, now with the change marked, is read and formatted.
    model_->setCodeChange(true);
    EXPECT_TRUE(model_->compileCode(ProgramDataModel::CompileShowErrors));
    EXPECT_EQ(readFile(modulePath("T1", "M1")), kCallingFormatted);
}

TEST_F(CompileFixture, TheAsynchronousModeAnswersAtOnceAndCompilesOnTheTick) {
    // The empty second thread makes the compile fail, so the error text shows whether and when it
    // has run.
    makeProject({motion("T1", {{"M1", kMain}}), other("T2", {})});
    QSignalSpy updated(model_, &ProgramDataModel::updateProjectFile);
    EXPECT_EQ(open(ProgramDataModel::CompileShowErrors | ProgramDataModel::CompileAsync), QString());
    EXPECT_EQ(updated.count(), 1);
    // A recorded entry is the dialog's first argument and its text, joined by "|".
    EXPECT_EQ(box_->shown(), QStringList{"3|Project is compiling......"});
    // Sends the timer's signal by hand instead of waiting for the timer. The compile may finish
    // later, so the next line keeps the event loop running until the text arrives.
    emit GlobalTimerModel::getInstance()->timer500_signals();
    QTRY_COMPARE_WITH_TIMEOUT(shown_.size(), 1, 20000);
    EXPECT_EQ(shown_.first(),
              "project1-T2:\n\tError1: No module exists.\n"
              "project1-T2:\n\tError2: MainModule's number != 1.\n");
    EXPECT_TRUE(box_->pending().isEmpty()) << "the notice went with the failed compile";
    // The handler went with its tick.
    emit GlobalTimerModel::getInstance()->timer500_signals();
    QCoreApplication::processEvents();
    // A handler still connected would have compiled again and added a second text.
    EXPECT_EQ(shown_.size(), 1);
}

// What the page shows while the compile waits for its tick (the import's result, the Load
// question), and a second request before the tick: each compile closes its own notice, nothing
// else, whatever lies above it by then.
TEST_F(CompileFixture, EachScheduledCompileClosesItsOwnNoticeAndNothingElse) {
    const QString notice = "3|Project is compiling......";
    const QString question = "3|Do you want to load?";
    struct Case {
        const char* what;
        int requests;
        bool questionAbove;
        QStringList pending;
    };
    const Case cases[] = {
        {"alone", 1, false, {}},
        {"under the page's question", 1, true, {question}},
        {"two requests under the question", 2, true, {question}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        makeProject({motion("T1", {{"M1", kMain}})});
        open();
        // Drops what the first compile recorded, leaving only the dialogs of the scheduled ones.
        box_->forget();
        for (int i = 0; i < c.requests; ++i) {
            // Marked before each request, because an unchanged project is answered without a
            // compile and would put up no notice.
            model_->setCodeChange(true);
            EXPECT_TRUE(
                model_->compileCode(ProgramDataModel::CompileShowErrors | ProgramDataModel::CompileAsync));
        }
        if (c.questionAbove) {
            RobotRaskModel::showDialog(
                3, "Load", "Do you want to load?", {}, [] {}, "cancel", "affirm");
        }
        // The expected dialogs in the order they were opened: one notice for each request, then
        // the question if the case has one.
        QStringList before;
        for (int i = 0; i < c.requests; ++i) {
            before << notice;
        }
        if (c.questionAbove) {
            before << question;
        }
        EXPECT_EQ(box_->pending(), before);
        QSignalSpy done(model_, &ProgramDataModel::compileDone);
        emit GlobalTimerModel::getInstance()->timer500_signals();
        // A single tick must serve every waiting request: two requests give two finished compiles.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), c.requests, 20000);
        EXPECT_EQ(box_->pending(), c.pending);
    }
}

TEST_F(CompileFixture, ACompileTheOperatorAskedForSaysWhenItSucceeded) {
    struct Case {
        const char* what;
        bool clean;
        int flags;
        QStringList tips;
    };
    // The message needs both the flag and a compile without errors; either one alone shows none.
    const Case cases[] = {
        {"clean, asked",
         true,
         ProgramDataModel::CompileShowErrors | ProgramDataModel::CompileShowSuccess,
         {"3|The project compiled without errors."}},
        {"clean, not asked", true, ProgramDataModel::CompileShowErrors, {}},
        {"faulty, asked",
         false,
         ProgramDataModel::CompileShowErrors | ProgramDataModel::CompileShowSuccess,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.clean) {
            makeProject({motion("T1", {{"M1", kMain}})});
        } else {
            // The thread without a module is the fault.
            makeProject({motion("T1", {{"M1", kMain}}), other("T2", {})});
        }
        box_->forget();
        open(c.flags);
        EXPECT_EQ(box_->shown(), c.tips);
        EXPECT_EQ(shown_.isEmpty(), c.clean) << "a faulty one shows its errors instead";
        shown_.clear();
    }
}

TEST_F(CompileFixture, ASecondCompileWhileOneRunsIsRefused) {
    // Without a motion thread the compile has an error to show, and showing it calls the sink, the
    // one place here from which a second compile can be asked for while the first runs.
    makeProject({other("T1", {{"M1", kMain}})});
    compileInsideSink_ = true;
    EXPECT_EQ(open(), "project1:\n\tError1: RunThread's number != 1.\n");
    // 0 rather than -1 shows that the inner request was made and refused.
    EXPECT_EQ(insideResult_, 0);
    EXPECT_FALSE(model_->isCompiling());
}

TEST_F(CompileFixture, StartingAfterTheCompileWithTheMotorsOffTellsTheOperator) {
    makeProject({motion("T1", {{"M1", kMain}})});
    QSignalSpy io(model_, &ProgramDataModel::forceUpdateIO);
    EXPECT_EQ(open(ProgramDataModel::CompileStartProgram | ProgramDataModel::CompileForceUpdateIO),
              QString());
    // The start gets as far as the check of the motors, so this message is the sign that a start
    // was attempted after the compile.
    EXPECT_EQ(box_->shown(), QStringList{"4|The robot is not enabled!"});
    EXPECT_EQ(io.count(), 1);
}

// A start asked for waits for its compile on the tick: a stop in between drops it, so the
// program stays stopped (with the motors off the start would say so instead of writing).
TEST_F(CompileFixture, AStopBeforeTheTickDropsTheStartTheCompileWasToMake) {
    const QString notEnabled = "4|The robot is not enabled!";
    // Runs the same steps with and without the stop, so the missing message in one case can only
    // come from the cancelled start.
    for (bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "not stopped");
        fresh();
        makeProject({motion("T1", {{"M1", kMain}})});
        open();
        box_->forget();
        model_->setCodeChange(true);
        ASSERT_TRUE(
            model_->compileCode(ProgramDataModel::CompileAsync | ProgramDataModel::CompileStartProgram));
        if (stopped) {
            model_->cancelScheduledStart();
        }
        QSignalSpy done(model_, &ProgramDataModel::compileDone);
        emit GlobalTimerModel::getInstance()->timer500_signals();
        // One compile finishes in both cases: the stop drops the start, not the compile.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        EXPECT_EQ(box_->shown().contains(notEnabled), !stopped) << box_->shown().join(", ").toStdString();
        // Whichever way it went, the compile's own notice must be gone; only the message about the
        // motors may still be open.
        EXPECT_TRUE(box_->pending().isEmpty() || box_->pending() == QStringList{notEnabled});
    }
}

// Lines of a module, each ending in a newline.
QString repeatedLines(const QString& line, int count) {
    return (line + QLatin1Char('\n')).repeated(count);
}

// A module or thread whose text cannot fit a thread's code block is reported with its size and
// the limit; a module beyond it is not formatted (its file stays as it was).
TEST_F(CompileFixture, CodeBeyondAThreadsBlockIsReportedWithItsSize) {
    // Already in formatted form, so the modules built from it read the same whether or not they
    // are formatted. The big module uses "WaitTime 100 ;" without indentation instead, so finding
    // its file unchanged proves that it was not formatted.
    const QString wait = QStringLiteral("    WaitTime 100;");
    // 3000 lines of 15 bytes with the head and the end come to 45020 bytes, beyond the limit of
    // 39719. The two halves have 23420 bytes each, which fits singly, but together they make
    // 46840.
    const QString big = QStringLiteral("Func main()\n") + repeatedLines("WaitTime 100 ;", 3000) + "Endfunc\n";
    const QString half = QStringLiteral("Func main()\n") + repeatedLines(wait, 1300) + "Endfunc\n";
    const QString otherHalf = QStringLiteral("Func sub1()\n") + repeatedLines(wait, 1300) + "Endfunc\n";
    const QString limit = QStringLiteral("39719");
    const QString bigBytes = QString::number(big.toUtf8().size());
    // A thread's size is the plain sum of its modules' bytes, with nothing added between them.
    const QString bothBytes = QString::number(half.toUtf8().size() + otherHalf.toUtf8().size());
    const struct {
        const char* name;
        QList<QPair<QString, QString>> modules;
        QString expected;
        QString m1After;
    } cases[] = {
        {"one module beyond",
         {{"M1", big}},
         "project1-T1-M1:\n\tError1: Module=M1: its text of " + bigBytes + " bytes exceeds the " + limit +
             " bytes a thread holds; it is not checked.\n"
             "project1-T1:\n\tError2: Thread=T1: its code of " +
             bigBytes + " bytes exceeds the " + limit + " bytes a thread holds.\n",
         big},
        {"two modules within, their thread beyond",
         {{"M1", half}, {"M2", otherHalf}},
         "project1-T1:\n\tError1: Thread=T1: its code of " + bothBytes + " bytes exceeds the " + limit +
             " bytes a thread holds.\n",
         half},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        makeProject({motion("T1", c.modules)});
        EXPECT_EQ(open(), c.expected);
        EXPECT_EQ(readFile(modulePath("T1", "M1")), c.m1After);
        EXPECT_TRUE(model_->getCodeChange());
    }
}

// A damaged module of thousands of open blocks: one beyond a code block is only reported; one
// within it is formatted with its indentation capped, so the file grows by a bounded amount.
TEST_F(CompileFixture, DeeplyNestedModulesCostNoMoreThanTheirText) {
    // 15 bytes a line, line break included, make the 450000 bytes the error names, far beyond a
    // code block.
    const QString ifs = repeatedLines("If i == 1 Then", 30000);
    makeProject({motion("T1", {{"M1", ifs}})});
    const QString shown = open();
    EXPECT_TRUE(shown.contains("Module=M1: its text of 450000 bytes")) << shown.left(300).toStdString();
    EXPECT_EQ(readFile(modulePath("T1", "M1")), ifs);

    fresh();
    // 2000 lines of 16 bytes and the head make 32012 bytes, which is within the limit, so this
    // module is formatted even though its open blocks keep it from compiling.
    const QString whiles = QStringLiteral("Func main()\n") + repeatedLines("While 1 == 1 Do", 2000);
    makeProject({motion("T1", {{"M1", whiles}})});
    EXPECT_FALSE(open().isEmpty());
    const QString formatted = readFile(modulePath("T1", "M1"));
    EXPECT_TRUE(formatted.startsWith("Func main()\n    While 1 == 1 Do\n        While 1 == 1 Do\n"));
    // At most 16 blanks are added to each line, 32000 in all. Without the cap line n would get 4 *
    // n blanks, about eight million over the 2000 lines.
    EXPECT_LE(formatted.size(), whiles.size() + 2000 * 16) << "four blanks a level, four levels at most";
}

// A line refused for a variable names the variable in both languages, as the compile error page
// shows it.
TEST_F(CompileFixture, ALineRefusedForAVariableNamesItInEitherLanguage) {
    const struct {
        const char* translation;  // none: the English source texts
        const char* line;
    } cases[] = {
        {nullptr, "\tError1: line number:2; location:3; Code compilation: variables are invalid; Var=f\n"},
        {"Tolvane_zh_CN.qm", "\t错误1: 行号：2；位置：3；代码编译：变量无效；变量=f\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation ? c.translation : "English");
        QTranslator translator;
        if (c.translation != nullptr) {
            ASSERT_TRUE(translator.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + c.translation));
            QCoreApplication::installTranslator(&translator);
        }
        // The table takes its texts in the language in force when it is built, so it has to be
        // rebuilt once the translator is installed.
        buildAlarmTable();
        fresh();
        makeProject({motion("T1", {{"M1", "Func main()\n    n = f;\nEndfunc\n"}})});
        addIntVariables({"n"});
        const QString shown = open();
        QCoreApplication::removeTranslator(&translator);
        // Brings the source texts back, or the tests that follow would find their errors in the
        // other language.
        buildAlarmTable();
        // Compares the error line alone; the header above it is left out.
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.line))) << shown.toStdString();
    }
}

}  // namespace

// A thread made with its first module compiles at once, its placeholder row kept for the editor;
// the order the editor puts on that row (in its place, under the routine's head) compiles too.
TEST_F(CompileFixture, ANewThreadsFirstModuleCompilesAsMade) {
    ASSERT_TRUE(QDir().mkpath(projectPath()));
    ASSERT_EQ(RobotRaskModel::getInstance()->createThread(projectPath(), {"T1", "1", "1", "1"}, true), 50001);
    const QStringList modules = QDir(projectPath() + "/T1").entryList(QDir::Files);
    // The store names the module itself, so the name is taken from the folder, which must hold
    // exactly one file.
    ASSERT_EQ(modules.size(), 1);
    const QString path = modulePath("T1", modules.first());
    const QString made = readFile(path);
    QStringList rows = made.split(QLatin1Char('\n'));
    // value() gives an empty text when the row is missing, so a shorter module fails the
    // comparison instead of reading out of bounds.
    ASSERT_EQ(rows.value(1), "    <SMT>") << made.toStdString();
    EXPECT_EQ(open(), QString());
    // The placeholder row has to survive the compile unchanged, along with the rest of the module.
    EXPECT_EQ(readFile(path), made);

    rows[1] = QStringLiteral("    WaitTime 1 ;");
    const QString written = rows.join(QLatin1Char('\n'));
    ASSERT_TRUE(writeFile(path, written.toUtf8()));
    // The file was written behind the model's back, so without this mark the compile would be
    // answered as unchanged.
    model_->setCodeChange(true);
    shown_.clear();
    EXPECT_TRUE(model_->compileCode(ProgramDataModel::CompileShowErrors));
    EXPECT_EQ(shown_.join(QStringLiteral("|")), QString());
    // The blank before the semicolon is gone, which shows that the new row went through the
    // formatter and kept its place under the routine's head.
    EXPECT_EQ(readFile(path).split(QLatin1Char('\n')).value(1), "    WaitTime 1;");
}
