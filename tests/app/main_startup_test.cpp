// The start-up sequence of the real program, each run in a program folder of its own: files made
// from the embedded defaults, an existing configuration kept, a missing translation ending the
// sequence before the link, the link to the stand-in, and a picture of the started pendant.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace {

// What one run left behind. Both numbers start at -1, which no test expects: exitCode keeps it
// when the program had to be given up, link when the output held no TOLVANE_SHOWN line, so a
// missing value fails a comparison instead of passing for 0.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
    int link = -1;  // the link state the program saw once its window was up
};

// A program folder: the program and its translation files, nothing else.
class ProgramFolder {
public:
    // The checks here are EXPECT because gtest's fatal assertions cannot be used in a constructor;
    // after a failed copy the test goes on and its runs fail as well. With false the Chinese file
    // is left out and the English one is still copied.
    explicit ProgramFolder(bool withChineseTranslation = true) {
        EXPECT_TRUE(dir_.isValid());
        const QString exe = path("Tolvane");
        EXPECT_TRUE(QFile::copy(TOLVANE_EXE, exe));
        // The copy has to be executable for QProcess to start it; the bit is added to the
        // permissions it already has.
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        for (const char* qm : {"Tolvane_zh_CN.qm", "Tolvane_en_tr.qm"}) {
            if (withChineseTranslation || QString(qm) != "Tolvane_zh_CN.qm") {
                EXPECT_TRUE(QFile::copy(QString(TOLVANE_PROGRAM_DIR) + "/" + qm, path(qm))) << qm;
            }
        }
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Runs with the environment of the test process, but on Qt's offscreen platform, so that no
    // display is needed. A test that wants another platform or further variables passes its own
    // environment to the overload below, which sets nothing itself.
    ProgramRun run(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return run(arguments, env);
    }

    // Starts the program, waits for its end and only then reads both streams, so out and err hold
    // the complete output. The link state is parsed from out; nothing is asked of the running
    // program.
    ProgramRun run(const QStringList& arguments, const QProcessEnvironment& env) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir_.path());
        process.start(path("Tolvane"), arguments);
        ProgramRun run;
        // False means the two minutes ran out or the program could not be started. The run is then
        // reported as a failure and returned with its -1 values and empty output, and the second
        // wait lets the killed process end before QProcess is destroyed.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "the program did not end";
            return run;
        }
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        // The dot does not match a line break, so the marker and link= must stand on one line. One
        // digit is captured: a line ending in link=2 gives 2.
        const QRegularExpressionMatch m = QRegularExpression("TOLVANE_SHOWN .* link=(\\d)").match(run.out);
        if (m.hasMatch()) {
            run.link = m.captured(1).toInt();
        }
        return run;
    }

    // A missing log reads as an empty text. A check that some line is absent would pass on it, so
    // tests pair such a check with one for a line that must be there.
    QString log() const {
        QFile file(path("log.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A missing file and one that holds no JSON object both give an empty object, in which later
    // lookups yield an empty string or 0 rather than an error.
    QJsonObject config() const {
        QFile file(path("config/config.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Replaces the whole file and makes the config folder first, so it also works before the
    // program has ever run here. The file is closed on return, so the next run finds the full
    // text. A failed ASSERT leaves this function, not the calling test.
    void writeConfig(const QJsonObject& object) {
        QDir().mkpath(path("config"));
        QFile file(path("config/config.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(object).toJson());
    }

private:
    // Removes the folder with its contents when the ProgramFolder goes, so paths handed out by
    // path() are good only during its life.
    QTemporaryDir dir_;
};

// The mask drops the file type from st_mode: a regular file with 0100660 gives 0660. A file that
// cannot be examined gives 0, which differs from the mode the tests expect.
unsigned modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Works on its own copy, so the caller's object stays as it was. The whole tcp object is replaced,
// not merged: other keys inside it are lost, while those beside it stay.
QJsonObject withController(QJsonObject config, const QString& address, int port) {
    config["tcp"] = QJsonObject{{"ipaddr", address}, {"port", port}};
    return config;
}

class StandIn : public ::testing::Test {
protected:
    void SetUp() override {
        controller = testsupport::startStandIn();
        ASSERT_NE(controller, nullptr);
    }
    int port() const { return controller->port(); }

    std::unique_ptr<sim::ControllerSim> controller;
};

// Help and a missing display end the program before any window or file is made.
TEST(Startup, HelpPrintsTheOptionsAndNoDisplayIsOneLine) {
    ProgramFolder folder;
    for (const char* option : {"--help", "-h"}) {
        // The controller is named ahead of the help option to show that help wins over an
        // otherwise normal start.
        const ProgramRun run = folder.run({"--controller", "127.0.0.1:1", option});
        EXPECT_EQ(run.exitCode, 0) << option;
        for (const char* listed : {"--controller HOST:PORT", "--startup-probe", "--grab FILE", "--page CLASS",
                                   "--module THREAD/MODULE", "--login USER", "--help"}) {
            EXPECT_TRUE(run.out.contains(listed)) << option << " lacks " << listed;
        }
        EXPECT_FALSE(run.out.contains("TOLVANE_SHOWN")) << option;
    }
    EXPECT_FALSE(QFile::exists(folder.path("config/config.json"))) << "help starts nothing";

    // With all three variables gone Qt has neither a chosen platform nor a display to connect to.
    // The loop tries this once with the platform left unset and once with xcb asked for by name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    for (const QString& platform : {QString(), QStringLiteral("xcb")}) {
        QProcessEnvironment withPlatform = env;
        if (!platform.isEmpty()) {
            withPlatform.insert("QT_QPA_PLATFORM", platform);
        }
        const ProgramRun run = folder.run({"--startup-probe"}, withPlatform);
        EXPECT_EQ(run.exitCode, 1) << platform.toStdString();
        // No line break inside the trimmed text means one line at most; the next check rules out
        // an empty one.
        EXPECT_EQ(run.err.trimmed().count('\n'), 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("no display")) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains("TOLVANE_SHOWN"));
    }
}

TEST(Startup, FirstStartMakesItsFilesFromTheDefaults) {
    ProgramFolder folder;
    const ProgramRun run = folder.run({"--startup-probe"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    // The embedded default names 0.0.0.0 and port 0: the link stays down.
    EXPECT_EQ(run.link, 0) << run.out.toStdString();
    for (const char* file : {"config/config.json", "User.sqlite"}) {
        ASSERT_TRUE(QFile::exists(folder.path(file))) << file;
        EXPECT_EQ(modeOf(folder.path(file)), 0660u) << file;
    }
    EXPECT_TRUE(QDir(folder.path("crashes")).exists());
    EXPECT_EQ(folder.config().value("tcp").toObject().value("ipaddr").toString(), "0.0.0.0");
    // The start-up line is checked first: it proves that the log was written, without which the
    // absence of the failure line below would mean nothing.
    const QString log = folder.log();
    EXPECT_TRUE(log.contains("[GlobalMgr::global_initial] System startup.....!")) << log.toStdString();
    EXPECT_FALSE(log.contains("load language menupath fail"));
}

// The first splash text is already in the configured language (Chinese by default).
TEST(Startup, TheFirstSplashTextIsInTheConfiguredLanguage) {
    // Loaded here just to look up the expected text and not installed, so the test's own texts are
    // unaffected.
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QString(TOLVANE_PROGRAM_DIR) + "/Tolvane_zh_CN.qm"));
    const QString english = QStringLiteral("Loading boot screen files...");
    const QString translated = chinese.translate("QObject", "Loading boot screen files...");
    // translate() gives an empty text for an unknown source, and firstSplash does so for output
    // without a splash line. Two empty texts would compare equal, so the expected one must be
    // shown to exist.
    ASSERT_FALSE(translated.isEmpty());
    auto firstSplash = [](const ProgramRun& run) {
        // The first match in the output is the first splash text, taken to the end of its line.
        const QRegularExpressionMatch m = QRegularExpression("TOLVANE_SPLASH ([^\n]*)").match(run.out);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    ProgramFolder folder;
    EXPECT_EQ(firstSplash(folder.run({"--startup-probe"})), translated);
    // The first run has left a configuration to edit. QJsonObject hands out copies, so the changed
    // global object must be put back into config before the file is written; the second run then
    // reads language 2.
    QJsonObject config = folder.config();
    QJsonObject global = config.value("global").toObject();
    global["language"] = 2;
    config["global"] = global;
    folder.writeConfig(config);
    EXPECT_EQ(firstSplash(folder.run({"--startup-probe"})), english);
}

TEST(Startup, ABrokenConfigurationIsKeptAsideAndTheDefaultTakesItsPlace) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    // Three ways to fail: no content, a text cut off inside a key, and valid JSON whose top level
    // is an array. The last shows that parsing without an error is not enough.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", "{\n    \"global\": {\n        \"language\": 1,\n        \"sk"},
        {"not an object", "[1, 2, 3]"},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.path("config")));
        QFile broken(folder.path("config/config.json"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(c.content);
        broken.close();
        // An older set-aside file is put in the way on purpose. QFile::rename refuses an existing
        // target, so a plain rename would leave the older content here and fail the comparison
        // below.
        QFile older(folder.path("config/config.json.broken"));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older broken file");
        older.close();

        const ProgramRun run = folder.run({"--startup-probe"});
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.link, 0) << c.name << ": " << run.out.toStdString();
        const QJsonObject config = folder.config();
        // The address and the log type stand in none of the broken contents, so finding both shows
        // that the default was written in full and not patched together from what was left.
        EXPECT_EQ(config.value("tcp").toObject().value("ipaddr").toString(), "0.0.0.0") << c.name;
        EXPECT_EQ(config.value("log").toObject().value("type").toString(), "rotating") << c.name;
        EXPECT_EQ(modeOf(folder.path("config/config.json")), 0660u) << c.name;
        QFile aside(folder.path("config/config.json.broken"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(aside.readAll(), c.content) << c.name << ": the broken file replaces the older one";

        const QString log = folder.log();
        EXPECT_TRUE(log.contains("[GlobalMgr::global_initial] System startup.....!")) << c.name;
        // Exactly one line: the move must be reported, and not again by a later read of the
        // configuration in the same start.
        EXPECT_EQ(log.count("is no JSON object; moved to"), 1) << c.name << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains("load language menupath fail")) << c.name;
    }
}

TEST_F(StandIn, AnExistingConfigurationIsUsedAsItIs) {
    ProgramFolder folder;
    // This run only makes the default file; the one under test comes after the edit. The marker is
    // an added key that would vanish if the program wrote its defaults over the file.
    folder.run({"--startup-probe"});
    QJsonObject config = withController(folder.config(), "127.0.0.1", port());
    config["marker"] = "kept";
    folder.writeConfig(config);

    const ProgramRun run = folder.run({"--startup-probe"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.link, 2) << run.out.toStdString() << "\nthe stand-in is powered from its start";
    const QJsonObject after = folder.config();
    EXPECT_EQ(after.value("marker").toString(), "kept");
    EXPECT_EQ(after.value("tcp").toObject().value("port").toInt(), port());
}

TEST_F(StandIn, TheLinkFollowsTheConfiguredController) {
    struct Case {
        const char* name;
        bool reachable;
        int link;
    };
    const Case cases[] = {{"pointing at the stand-in", true, 2}, {"pointing at a closed port", false, 0}};
    for (const Case& c : cases) {
        ProgramFolder folder;
        folder.run({"--startup-probe"});
        // A port that was just free and is closed again: nothing listens there.
        int closedPort = 0;
        {
            sim::SimOptions options;
            options.quiet = true;
            sim::ControllerSim probe(options);
            ASSERT_TRUE(probe.start());
            closedPort = probe.port();
        }
        folder.writeConfig(withController(folder.config(), "127.0.0.1", c.reachable ? port() : closedPort));
        controller->clearRequests();
        const ProgramRun run = folder.run({"--startup-probe"});
        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(run.link, c.link) << c.name << ": " << run.out.toStdString();
        EXPECT_EQ(controller->requests().empty(), !c.reachable) << c.name;
    }
}

TEST_F(StandIn, AMissingTranslationEndsTheSequenceBeforeTheLink) {
    ProgramFolder folder(false);
    folder.run({"--startup-probe"});
    folder.writeConfig(withController(folder.config(), "127.0.0.1", port()));
    controller->clearRequests();

    const ProgramRun run = folder.run({"--startup-probe"});
    // The main window is still shown.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.link, 0) << run.out.toStdString();
    EXPECT_TRUE(controller->requests().empty());
    EXPECT_TRUE(folder.log().contains("[global_initial] load language menupath fail"))
        << folder.log().toStdString();
}

// The texts the started window shows, from the program's "TOLVANE_TEXT" lines.
QStringList shownTexts(const QString& out) {
    // The prefix with its blank is 13 characters long, so the line "TOLVANE_TEXT Home" yields
    // "Home". Other output lines are passed over, and the order of the texts is kept.
    QStringList texts;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("TOLVANE_TEXT "))) {
            texts << line.mid(13);
        }
    }
    return texts;
}

// A picture of the started pendant in each language, for a person to look at; the Chinese window
// shows no English word but the product's name.
TEST_F(StandIn, ScreenshotsOfTheStartedPendantInBothLanguages) {
    struct Case {
        int language;
        QString picture;
        QStringList expected;
    };
    const Case cases[] = {
        {1, TOLVANE_SCREENSHOT, {"代码", "虚拟控制器 / 控制器1", "主页", "消息", "电机关"}},
        {2, TOLVANE_SCREENSHOT_EN, {"code", "Virtual Contorller / Controller1", "Home", "Meg", "Motor off"}},
    };
    // Starting from the embedded default makes a first run needless: the language is set in a copy
    // of it, and config itself stays unchanged for the next case.
    QFile defaults(":/config/config.json");
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    const QJsonObject config = QJsonDocument::fromJson(defaults.readAll()).object();
    for (const Case& c : cases) {
        ProgramFolder folder;
        QJsonObject global = config["global"].toObject();
        global["language"] = c.language;
        QJsonObject withLanguage = config;
        withLanguage["global"] = global;
        folder.writeConfig(withLanguage);
        // The picture lies at a fixed path outside the program folder and survives the test. One
        // left by an earlier run would satisfy the checks below even if this run made none.
        QFile::remove(c.picture);
        const ProgramRun run =
            folder.run({"--controller", QString("127.0.0.1:%1").arg(port()), "--grab", c.picture});
        EXPECT_EQ(run.exitCode, 0) << c.language;
        EXPECT_EQ(run.link, 2) << run.out.toStdString();
        const QImage image(c.picture);
        ASSERT_FALSE(image.isNull()) << c.picture.toStdString();
        EXPECT_GE(image.width(), 800);
        EXPECT_GE(image.height(), 600);

        const QStringList texts = shownTexts(run.out);
        for (const QString& text : c.expected) {
            // The list is searched for a whole entry, not for a part of one: "Home" is not found
            // in a longer text that contains it.
            EXPECT_TRUE(texts.contains(text))
                << c.language << ": " << text.toStdString() << " not in " << texts.join(" | ").toStdString();
        }
        if (c.language != 2) {
            // Two or more Latin letters in a row count as a word, so single letters, as in "T1",
            // pass. The product's name is cut from a copy of the text first.
            static const QRegularExpression word("[A-Za-z]{2,}");
            for (const QString& text : texts) {
                QString rest = text;
                rest.remove(QStringLiteral("Tolvane"));
                EXPECT_FALSE(rest.contains(word))
                    << "English left in the Chinese window: " << text.toStdString();
            }
        }
        std::printf("pendant screenshot: %s\n", qPrintable(c.picture));
    }
}

// A picture of a page other than home: the window opens it, as the operator would, before the
// grab; a page, module or login that cannot be had ends the program with 1 and no picture.
TEST_F(StandIn, GrabOpensTheNamedPageOrModuleFirst) {
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray password;
        int exitCode;
        QStringList expected;  // shown texts with 0, a part of the error line with 1
    };
    // The project made below has the one module T1/M1. So T1/M9 fails by its module name, and M1
    // fails for want of a thread although a module of that name exists. The last case repeats the
    // arguments of the second with another password, which leaves the password as the cause of the
    // refusal.
    const Case cases[] = {
        {"project manager", {"--page", "CodeMain"}, "", 0, {"线程列表", "代码"}},
        {"module as engineer",
         {"--login", "engineer", "--module", "T1/M1"},
         "123456",
         0,
         {"M1 *", "变量声明"}},
        {"unknown page", {"--page", "NoSuchPage"}, "", 1, {"--page: no page of class NoSuchPage"}},
        {"unknown module", {"--module", "T1/M9"}, "", 1, {"--module: no module T1/M9"}},
        {"module without thread", {"--module", "M1"}, "", 1, {"--module: no module M1"}},
        {"wrong password",
         {"--login", "engineer", "--module", "T1/M1"},
         "654321",
         1,
         {"--login: engineer was refused"}},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.path("project/project1/T1")));
        {
            // The block closes both files before the program starts; until then their text may
            // still sit in QFile's buffer and the program would find them empty.
            QFile table(folder.path("project/project1/proConfig.json"));
            ASSERT_TRUE(table.open(QIODevice::WriteOnly));
            table.write(R"({"ThreadInfo": {"T1": {"type": 1, "runTime": 1, "enable": 1}}})");
            QFile module(folder.path("project/project1/T1/M1"));
            ASSERT_TRUE(module.open(QIODevice::WriteOnly));
            module.write("Func main()\nEndfunc\n");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Set in every case, empty where no login is asked for, so that a value from the tester's
        // own environment has no influence.
        env.insert("TOLVANE_PASSWORD", QString::fromLatin1(c.password));
        const QString picture = folder.path("picture.png");
        const ProgramRun run = folder.run(QStringList{"--controller", QString("127.0.0.1:%1").arg(port())} +
                                              c.arguments + QStringList{"--grab", picture},
                                          env);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        if (c.exitCode != 0) {
            // The folder is new for each case, so a picture in it could come only from this run. A
            // refused start has no window to look at, hence the link and the texts are skipped.
            EXPECT_FALSE(QFile::exists(picture)) << c.name;
            for (const QString& part : c.expected) {
                EXPECT_TRUE(run.err.contains(part)) << c.name << ": " << run.err.toStdString();
            }
            continue;
        }
        EXPECT_EQ(run.link, 2) << c.name;
        EXPECT_FALSE(QImage(picture).isNull()) << c.name;
        const QStringList texts = shownTexts(run.out);
        for (const QString& text : c.expected) {
            EXPECT_TRUE(texts.contains(text))
                << c.name << ": " << text.toStdString() << " not in " << texts.join(" | ").toStdString();
        }
    }
}

}  // namespace
