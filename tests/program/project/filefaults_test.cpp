// The project store on a damaged or full disk: a file that does not parse is kept aside and
// named to the operator, a write that cannot finish leaves the old file and says so, and names
// that would leave their folder are refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <functional>

#include "../filesizelimit.h"
#include "app/core/globalconfig.h"
#include "operationsfixture.h"
#include "robotlink/resultcode.h"

namespace {

// Keeps only the tips whose first field is 5, so a test can compare the whole list and notice an
// extra message as well as a missing one.
class FileFaults : public OperationsFixture {
protected:
    // The error messages shown (the opening's compile notice left out).
    QStringList messages() const { return tips_.filter(QRegularExpression("^5\\|")); }
};

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The two-argument arg() fills both places in one pass, so a "%2" inside the path itself would not
// be replaced.
QString asideTip(const QString& path, const QString& aside) {
    return QStringLiteral(
               "5|Project Files|%1 could not be read; it is kept as %2 and the default takes its "
               "place.||affirm")
        .arg(path, aside);
}

// The T1 folder is made without an entry in the table. That lets the end of the test tell a table
// rebuilt from the folders, which lists T1, from an empty default, which would not.
TEST_F(FileFaults, DamagedFilesAreKeptAsideAndNamedWhenTheProjectOpens) {
    QDir().mkpath(cur() + "/T1");
    const QByteArray taught =
        R"({"Points": {"P7": {"Dim": [0, 0, 0], "attribute": 0, "value": [["1", "2", "3", "0", "0", "0"]]}}})";
    const QString data = cur() + "/Data.json";
    const QString io = root() + "/IOData.json";
    const QString table = cur() + "/proConfig.json";
    const struct {
        const char* name;
        QString path;
        QByteArray damaged;
    } rows[] = {
        {"Data.json cut short", data, taught.left(taught.size() - 2)},
        {"Data.json no object", data, "[1, 2]"},
        {"IOData.json cut short", io, resourceBytes(":/config/IODefault.json").left(1000)},
        {"IOData.json binary", io, QByteArray("\x00\xff\xfe{", 4)},
        {"proConfig.json cut short", table, R"({"ThreadInfo": {"T1": {"type": 1, "runTime": 1, "ena)"},
        {"proConfig.json no object", table, "\"ThreadInfo\""},
    };
    // Each row damages one file and leaves the others as the previous opening left them, so
    // exactly one message is expected per row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(row.path, row.damaged);
        // An older copy aside is kept too: the new one gets the next number.
        writeFile(row.path + ".broken", "older");
        // Cleared just before the opening, so that tips of earlier rows do not count.
        tips_.clear();
        rask_->setCurProject("project1");

        EXPECT_EQ(readFile(row.path + ".broken"), QByteArray("older"));
        EXPECT_EQ(readFile(row.path + ".broken2"), row.damaged);
        EXPECT_EQ(messages(), QStringList({asideTip(row.path, row.path + ".broken2")}));
        // Both copies go, because several rows use the same path: the next one must again find
        // only its own ".broken" and be given number 2.
        QFile::remove(row.path + ".broken");
        QFile::remove(row.path + ".broken2");
    }
    // The last damaged row of each file was followed by an opening, so the files on disk must by
    // now hold the embedded defaults.
    EXPECT_EQ(GlobalConfig::loadJson(data), GlobalConfig::loadJson(":/config/dataDefault.json"));
    EXPECT_EQ(GlobalConfig::loadJson(io), GlobalConfig::loadJson(":/config/IODefault.json"));
    // The table is rebuilt from the thread folders before anything writes it.
    EXPECT_EQ(threadTable(), QStringList({"T1,0,0,0"}));
    // Creating T2 writes the table. T1 must still be in it afterwards, which shows that the
    // rebuilt entries were saved and not just held in memory.
    ASSERT_EQ(rask_->createThread(cur(), {"T2", "0", "1", "1"}, false), 50001);
    EXPECT_EQ(threadTable(), QStringList({"T1,0,0,0", "T2,0,1,1"}));

    // A missing or truly empty file keeps the old rule: the default, nothing kept, no message.
    tips_.clear();
    QFile::remove(data);
    // Zero bytes are treated like a missing file, not like damage: the default comes back without
    // a ".broken" copy.
    writeFile(io, "");
    rask_->setCurProject("project1");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(io + ".broken"));
    EXPECT_EQ(GlobalConfig::loadJson(data), GlobalConfig::loadJson(":/config/dataDefault.json"));
    EXPECT_EQ(GlobalConfig::loadJson(io), GlobalConfig::loadJson(":/config/IODefault.json"));
}

TEST_F(FileFaults, StoreWritesOnAFullDiskFailAndLeaveTheOldFile) {
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "0", "1", "1"}, true), 50001);
    const QString module = cur() + "/T1/Module1";
    const QString table = cur() + "/proConfig.json";
    const QString data = cur() + "/Data.json";
    // Every write of the table grows past the limit.
    QJsonObject big = GlobalConfig::loadJson(table);
    // The note alone is 5000 characters, more than the 4096 bytes allowed below. A thread entry is
    // far too small to reach the limit by itself, so without the note the thread rows would
    // succeed.
    big.insert("Note", QString(5000, 'n'));
    writeFile(table, QJsonDocument(big).toJson());
    // The model has to take in the note, or its next write of the table would be short again.
    rask_->reloadProConfig();
    // One line is 68 bytes (4 blanks, "// ", 60 letters and the line end), so 400 of them make
    // 27200.
    const QString bigText = QString("    // %1\n").arg(QString(60, 'x')).repeated(400);  // about 27 KB

    // The codes tell the cases apart: in these rows a failed write over an existing module or
    // table gives 50664, and one that would have made a new module gives 50667. The variable file
    // goes through the model, whose bool is mapped to 50001 or 50002 to fit the table.
    const struct {
        const char* name;
        QString file;  // the file that must stay as it was
        std::function<int()> write;
        int expected;
    } rows[] = {
        {"save module", module, [&] { return rask_->saveModuleFile(module, bigText); }, 50664},
        {"create module", cur() + "/T1/Big",
         [&] { return rask_->createModule(cur() + "/T1", "T1", "Big", bigText, false); }, 50667},
        {"save new module file", cur() + "/T1/Fresh",
         [&] { return rask_->saveModuleFile(cur() + "/T1/Fresh", bigText); }, 50667},
        {"create thread", table,
         [&] {
             return rask_->createThread(cur(), {"T2", "0", "1", "1"}, false);
         },
         50664},
        {"change thread", table,
         [&] {
             return rask_->changePath(cur() + "/T1", {"T1", "0", "1", "0"}, false);
         },
         50664},
        {"variable file", data,
         [&] {
             return model_->setValues({"Int"}, {"n1"}, {QVariantMap{{"value", 1}}}, 0) ? 50001 : 50002;
         },
         50002},
    };
    // Taken once for all rows, since no row may change anything: a half-written module, a new
    // thread folder or a leftover temporary file would show in the listing.
    const QStringList before = tree(cur());
    const QJsonObject tableHeld = rask_->proConfig();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray old = readFile(row.file);
        const bool existed = QFileInfo::exists(row.file);
        int result = 0;
        {
            // The limit lasts only for this block, so the checks after it run without it.
            FileSizeLimit full(4096);
            result = row.write();
        }
        EXPECT_EQ(result, row.expected);
        // Checked beside the content, so that a new file left behind empty is noticed too.
        EXPECT_EQ(QFileInfo::exists(row.file), existed);
        EXPECT_EQ(readFile(row.file), old);
        EXPECT_EQ(tree(cur()), before);
        // The table held is what the file holds: a failed change is not kept.
        EXPECT_EQ(rask_->proConfig(), tableHeld);
    }
    // With room again the same writes go through.
    EXPECT_EQ(rask_->saveModuleFile(module, bigText), 50001);
    EXPECT_EQ(QString::fromUtf8(readFile(module)), bigText);
}

TEST_F(FileFaults, ARenamedThreadGetsItsNewNameCheckedWithEitherFlag) {
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T2", "0", "1", "1"}, false), 50001);
    // The listing starts above the project root and not at the project, so that a folder made by
    // "../../escaped" would show as well.
    const QStringList before = tree(dir_.path());
    const QStringList table = threadTable();
    // With the flag false no rename is asked for, yet the description still carries a different
    // name; that name must be refused just the same.
    for (const bool changeName : {false, true}) {
        // "main2" stays inside the folder and is refused for its beginning; the others are empty
        // or contain path parts.
        for (const QString name : {"../../escaped", "..", "a/b", "/abs", "", "main2"}) {
            SCOPED_TRACE(name.toStdString() + (changeName ? " renamed" : " kept"));
            EXPECT_NE(rask_->changePath(cur() + "/T2", {name, "0", "1", "1"}, changeName), 50001);
            EXPECT_EQ(tree(dir_.path()), before);
            EXPECT_EQ(threadTable(), table);
        }
    }
}

using StoreStartUp = StoreFixture;

// A configured name is read before any project is open, so a bad one must not lead the store to
// open or create a folder outside the root. It falls back quietly, without a tip.
TEST_F(StoreStartUp, AConfiguredNameThatIsNoProjectNameCountsAsNone) {
    for (const QString configured : {"..", "../project", ".", "a/b"}) {
        SCOPED_TRACE(configured.toStdString());
        setCurrentProject(configured);
        openStore();
        EXPECT_EQ(GlobalConfig::getInstance()->getValue({"global", "project"}).toString(), "project1");
        EXPECT_TRUE(QFileInfo::exists(projectPath("project1") + "/proConfig.json"));
        EXPECT_TRUE(tips_.isEmpty());
        // Only the root may exist here; a name such as "../project" must not have made or moved
        // anything beside it.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"project"}));
    }
    makeProject("alpha");
    // With project1 gone and "alpha" the only project left, the fallback must pick the existing
    // project instead of making a new project1.
    QDir(projectPath("project1")).removeRecursively();
    setCurrentProject("..");
    openStore();
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"global", "project"}).toString(), "alpha");
}

}  // namespace

namespace {

// A module that is no UTF-8 text is reported and never rewritten by the compile's formatting.
TEST_F(FileFaults, AModuleThatIsNoUtf8IsReportedAndLeftAsItWas) {
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "1", "1", "1"}, true), 50001);
    // The byte b2 can only continue a UTF-8 character, never start one, so the comment line makes
    // the whole text invalid. The uneven blanks in the MoveJ line give the formatting something to
    // change, so a rewrite would be noticed.
    const QByteArray gbk = "Func work()\n// \xb2\xe2\xca\xd4\nMoveJ  P1 ,v100,z1,tool0;\nEndfunc\n";
    QByteArray binary;
    for (int i = 0; i < 65536; ++i) {
        // 131 is odd, so each run of 256 steps yields every byte value once, zero bytes included;
        // the blob holds 256 such runs.
        binary.append(char((i * 131 + 7) & 0xFF));
    }
    writeFile(cur() + "/T1/Gbk", gbk);
    writeFile(cur() + "/T1/Blob", binary);
    QStringList shown;
    // The sink holds a reference to the local list, so it has to be replaced before the test ends.
    ProgramDataModel::setCompileErrorSink([&shown](const QString& text) { shown << text; });
    rask_->setCurProject("project1");  // opens the project
    // Opening the project may report errors of its own; only those of the compile below are to be
    // counted.
    shown.clear();
    model_->setCodeChange(true);
    model_->compileCode(ProgramDataModel::CompileShowErrors);
    ProgramDataModel::setCompileErrorSink({});
    EXPECT_EQ(readFile(cur() + "/T1/Gbk"), gbk);
    EXPECT_EQ(readFile(cur() + "/T1/Blob"), binary);
    // The errors of both modules arrive in one text, not in one call per module.
    ASSERT_EQ(shown.size(), 1);
    for (const char* module : {"Gbk", "Blob"}) {
        EXPECT_TRUE(shown.first().contains(QString("project1-T1-%1:\n\tError").arg(module)))
            << shown.first().toStdString();
        EXPECT_TRUE(shown.first().contains(
            QString(": line number:0; location:0; Module=%1 is no UTF-8 text; it is left as it was.\n")
                .arg(module)))
            << shown.first().toStdString();
    }
}

}  // namespace

namespace {

// Maps each path to its content, so one comparison finds added, missing and changed files. Hidden
// files are included, and a file that cannot be opened gets a marker so that it does not pass for
// an empty one.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// An export or import that runs out of space leaves the old copy as it was; only a whole copy
// replaces it, and a copy that broke off never passes the import check.
TEST_F(FileFaults, ACopyThatRunsOutOfSpaceLeavesTheOldCopy) {
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "1", "1", "1"}, true), 50001);
    // This first export, made while there is room, is the old copy that the failed one must leave
    // alone.
    ASSERT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 50001);
    const QMap<QString, QByteArray> oldCopy = filesBelow(usb_.path());
    // The module grows to more than 13600 bytes, well past the limit of 4096, so that both the
    // export and the import must break off while copying it.
    ASSERT_EQ(rask_->saveModuleFile(cur() + "/T1/Module1",
                                    QString("Func main1()\n%1Endfunc\n")
                                        .arg(QString("    // %1\n").arg(QString(60, 'x')).repeated(200))),
              50001);
    makeProject("project2");
    const QMap<QString, QByteArray> root2 = filesBelow(projectPath("project2"));

    // The question about overwriting is answered with yes, so a failure below comes from the copy
    // and not from a refusal.
    answer_ = true;
    for (const bool exporting : {true, false}) {
        SCOPED_TRACE(exporting ? "export" : "import");
        int result = 0;
        {
            FileSizeLimit full(4096);
            result = exporting ? rask_->copyDirectoryProJect(usb_.path(), QString(), QString())
                               : rask_->copyDirectoryProJect(root(), "project2", cur());
        }
        EXPECT_NE(result, 50001);
        EXPECT_EQ(filesBelow(usb_.path()), oldCopy);
        EXPECT_EQ(filesBelow(projectPath("project2")), root2);
        EXPECT_EQ(QDir(usb_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"project1"}));
        // Hidden entries are listed because a working folder with a leading dot would otherwise go
        // unseen.
        for (const QString& name :
             QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            EXPECT_FALSE(name.startsWith('.')) << "left beside the root: " << name.toStdString();
        }
    }
    // With room the export replaces the old copy whole.
    ASSERT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 50001);
    EXPECT_EQ(readFile(usb_.path() + "/project1/T1/Module1"), readFile(cur() + "/T1/Module1"));

    // What a copy that broke off leaves is no project to import.
    const QString half = usb_.path() + "/half";
    const struct {
        const char* name;
        QByteArray table;
        QByteArray data;
    } broken[] = {
        {"a listed thread missing", R"({"ThreadInfo": {"T1": {"type": 1, "runTime": 1, "enable": 1}}})",
         "{}"},
        {"the table cut short", R"({"ThreadInfo": {"T1": {"type)", "{}"},
        {"Data.json cut short", R"({"ThreadInfo": {}})", "{\"Int\": {"},
    };
    // Both files are written anew for each row, so nothing carries over. The first row has sound
    // JSON but lists T1, for which there is no folder; the other two each cut one file short.
    for (const auto& row : broken) {
        SCOPED_TRACE(row.name);
        writeFile(half + "/proConfig.json", row.table);
        writeFile(half + "/Data.json", row.data);
        EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), "half", true, false));
    }
}

}  // namespace
