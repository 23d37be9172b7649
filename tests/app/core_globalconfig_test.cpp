/*
 * Tests the JSON configuration classes: reading and writing values along key paths, the rights
 * mask, falling back to a default file, and saving. The static functions of GlobalConfig work on a
 * QJsonObject or a path given to them, while getInstance hands out one shared object. Tests that
 * use the shared object call destroyInstance at their end, so that no loaded values reach the next
 * test. The save tests compare the bytes and the mode of the file on disk and not only the
 * returned flag.
 */
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/core/robotparabasejson.h"
#include "tests/program/filesizelimit.h"

namespace {

// Text that does not parse, or whose root is an array, gives an empty object.
QJsonObject parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Every key of the embedded default configuration with its value.
TEST(CoreGlobalConfig, EmbeddedDefaultHoldsEveryKey) {
    const QJsonObject root = GlobalConfig::loadJson(":/config/config.json");
    ASSERT_FALSE(root.isEmpty());
    struct Row {
        QStringList path;
        QVariant value;
    };
    const QVariantList favourites{0, 1, 3, 200, 300, 400, 500, 600};
    // Each row is a key path and the value expected there; the value's type selects the comparison
    // in the loop below.
    const Row rows[] = {
        {{"menu_path"}, ":/config/menuEnglish.json"},
        {{"global", "skin"}, ":/qss/demo.qss"},
        {{"global", "font"}, ":/font/Arial.ttf"},
        {{"global", "debugLog"}, true},
        {{"global", "language"}, 1},
        {{"global", "project"}, "project1"},
        {{"global", "compileFile"}, ""},
        {{"Robot", "pointerFollow"}, true},
        {{"Robot", "curRobotType"}, 6},
        {{"Robot", "scaraExtend"}, 0},
        {{"Robot", "robotVirEnable"}, false},
        {{"Robot", "robotVirMode"}, false},
        {{"cur_user", "level"}, 0},
        {{"cur_user", "name"}, ""},
        {{"cur_user", "power"}, 0},
        {{"version", "software_version"}, ""},
        {{"version", "hardware_version"}, ""},
        {{"version", "robot_version"}, "Robot_0.0.0.1"},
        {{"log", "type"}, "rotating"},
        {{"log", "level"}, 1},
        {{"log", "console"}, QVariantMap()},
        {{"log", "daily", "file_path"}, "log"},
        {{"log", "daily", "hours"}, 23},
        {{"log", "daily", "min"}, 0},
        {{"log", "rotating", "file_path"}, "./log.txt"},
        {{"log", "rotating", "max_size"}, 10485760},
        {{"log", "rotating", "max_files"}, 3},
        {{"tcp", "ipaddr"}, "0.0.0.0"},
        {{"tcp", "port"}, 0},
        {{"time", "is_auto_time"}, true},
        {{"screen", "brighttime"}, 30},
        {{"screen", "luminance"}, 100},
        {{"code", "collectionOrder"}, favourites},
        {{"checkNetWork"}, false},
        {{"TcpThread", "addReadRate"}, 2000},
        {{"TcpThread", "sleep_sec"}, 10},
        {{"TcpThread", "taskmax"}, 100},
    };
    for (const Row& row : rows) {
        const QString name = row.path.join('/');
        // An absent key comes back as the text "missing", which equals no expected value, so it
        // cannot pass for an empty text or a zero.
        const QVariant got = GlobalConfig::getValueIn(root, row.path, QVariant("missing"));
        // Numbers may come out of JSON as doubles, so 6 is compared as 6.0. The text "6" would
        // convert just as well, which is why the type is checked too.
        if (row.value.type() == QVariant::Int) {
            bool number = false;
            EXPECT_EQ(got.toDouble(&number), row.value.toDouble()) << name.toStdString();
            EXPECT_TRUE(number && got.type() != QVariant::String) << name.toStdString();
        } else if (row.value.type() == QVariant::List) {
            // The numbers inside the list may be doubles as well, so the elements are compared one
            // by one as integers. value(i) gives an invalid variant past the end, so a list that
            // is too short fails the check and does not stop the program.
            EXPECT_EQ(got.toList().size(), favourites.size()) << name.toStdString();
            for (int i = 0; i < favourites.size(); ++i) {
                EXPECT_EQ(got.toList().value(i).toInt(), favourites.at(i).toInt()) << name.toStdString();
            }
        } else {
            EXPECT_EQ(got, row.value) << name.toStdString();
        }
    }
    // The default has no CustomizeKey member, which matters to setValues: it stores differently
    // while a member on the path is missing.
    EXPECT_FALSE(root.contains("CustomizeKey"));
}

TEST(CoreGlobalConfig, KeyPathReadsFallBackToTheDefault) {
    const QJsonObject root = parse(R"({"a":{"b":{"c":7},"n":5,"t":"x","z":null},"top":true})");
    struct Row {
        const char* name;
        QStringList path;
        QVariant expected;
    };
    const QVariant dflt("dflt");
    // A path fails as soon as one step has no such key or stands on something that is no object:
    // in a/n/c the step n gives 5, which has no members, so the default is returned.
    const Row rows[] = {
        {"deep value", {"a", "b", "c"}, 7.0},
        {"top value", {"top"}, true},
        {"object as map", {"a", "b"}, QVariantMap{{"c", 7.0}}},
        {"missing top", {"nope"}, dflt},
        {"missing deep", {"a", "b", "x"}, dflt},
        {"through a number", {"a", "n", "c"}, dflt},
        {"through a text", {"a", "t", "c"}, dflt},
        {"key case matters", {"A", "b", "c"}, dflt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GlobalConfig::getValueIn(root, row.path, dflt), row.expected) << row.name;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("c.json");
    ASSERT_TRUE(GlobalConfig::save(path, root));
    GlobalConfig* config = GlobalConfig::getInstance();
    ASSERT_TRUE(config->load(path));
    // An empty path gives the default and not the whole root.
    EXPECT_EQ(config->getValue({}, dflt), dflt) << "empty path on a full root";
    EXPECT_EQ(config->getValue({"a", "b", "c"}, dflt), 7.0);
    // getTopValue wraps the QJsonValue itself in the variant, while getValue returns the plain
    // value, so the result is unwrapped before comparing.
    EXPECT_EQ(config->getTopValue("top", dflt).value<QJsonValue>(), QJsonValue(true));
    EXPECT_EQ(config->getTopValue("nope", dflt), dflt);
    GlobalConfig::destroyInstance();
    // The object made after destroyInstance has not kept the file loaded above, so the path that
    // just gave 7 now gives the default.
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"a", "b", "c"}, dflt), dflt) << "fresh after destroy";
    GlobalConfig::destroyInstance();
}

TEST(CoreGlobalConfig, BrokenFilesLoadEmpty) {
    QTemporaryDir dir;
    // The write flag tells a file that does not exist from one that exists with no bytes.
    struct Row {
        const char* name;
        QByteArray content;
        bool write;
    };
    const Row rows[] = {{"missing", "", false},
                        {"empty", "", true},
                        {"not json", "{\"a\":", true},
                        {"an array", "[1,2]", true}};
    for (const Row& row : rows) {
        const QString path = dir.filePath(row.name);
        if (row.write) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.content);
        }
        EXPECT_TRUE(GlobalConfig::loadJson(path).isEmpty()) << row.name;
    }
    EXPECT_TRUE(GlobalConfig::loadJson(dir.path()).isEmpty()) << "a folder";
    EXPECT_TRUE(GlobalConfig::loadJson(QString()).isEmpty()) << "empty path";
    // save does not create missing parent folders; it reports failure.
    EXPECT_FALSE(GlobalConfig::save(dir.filePath("no/such/folder.json"), parse(R"({"a":1})")));
}

TEST(CoreGlobalConfig, SetValueCreatesAndReplacesAlongThePath) {
    QJsonObject root = parse(R"({"a":{"n":5,"keep":1}})");
    // An empty path names no member to set, so it is refused.
    EXPECT_FALSE(GlobalConfig::setValueIn(root, {}, 1));
    // The 5 under n gives way to an object, turning {"n":5,"keep":1} into
    // {"n":{"c":"x"},"keep":1}.
    EXPECT_TRUE(GlobalConfig::setValueIn(root, {"a", "n", "c"}, "x"));
    EXPECT_EQ(GlobalConfig::getValueIn(root, {"a", "n", "c"}), "x")
        << "a number on the way becomes an object";
    EXPECT_EQ(GlobalConfig::getValueIn(root, {"a", "keep"}), 1.0) << "siblings stay";
    EXPECT_TRUE(GlobalConfig::setValueIn(root, {"new", "deep", "v"}, QVariantList{1, 2}));
    EXPECT_EQ(GlobalConfig::getValueIn(root, {"new", "deep", "v"}).toList().size(), 2);
}

TEST(CoreGlobalConfig, SetValuesStoresOneLevelUpThroughAMissingMember) {
    QJsonObject root;
    const QStringList path{"CustomizeKey", "btn_2"};
    const QStringList names{"name", "type"};
    const QVariantList values{"k2", 1};
    // The root is empty, so CustomizeKey is missing and the members land in it directly:
    // {"CustomizeKey":{"name":"k2","type":1}}, with no btn_2.
    ASSERT_TRUE(GlobalConfig::setValuesIn(root, path, names, values));
    EXPECT_EQ(GlobalConfig::getValueIn(root, {"CustomizeKey", "name"}), "k2")
        << "first call lands one level up";
    EXPECT_FALSE(GlobalConfig::getValueIn(root, {"CustomizeKey", "btn_2"}).isValid());

    // CustomizeKey exists by now, so the same call goes one level deeper and creates btn_2.
    ASSERT_TRUE(GlobalConfig::setValuesIn(root, path, names, values));
    EXPECT_EQ(GlobalConfig::getValueIn(root, {"CustomizeKey", "btn_2", "name"}), "k2")
        << "second call descends";

    // The object at the end of the path is replaced as a whole: the name and type stored by the
    // second call are gone, and only note remains.
    ASSERT_TRUE(GlobalConfig::setValuesIn(root, path, {"note"}, {"only"}));
    EXPECT_EQ(GlobalConfig::getValueIn(root, {"CustomizeKey", "btn_2"}).toMap(),
              (QVariantMap{{"note", "only"}}))
        << "members not named disappear";

    const QJsonObject before = root;
    EXPECT_FALSE(GlobalConfig::setValuesIn(root, {}, names, values));
    // Two names against one value: the lists must have the same length.
    EXPECT_FALSE(GlobalConfig::setValuesIn(root, path, names, {1}));
    EXPECT_EQ(root, before) << "refused calls change nothing";

    // A variable type name is descended into even when missing.
    GlobalConfig::setTypeNameSource([] { return QStringList{"num", "bool"}; });
    QJsonObject vars;
    // With num known as a type name, the first call already stores under num/v1, unlike the first
    // call for CustomizeKey above.
    ASSERT_TRUE(GlobalConfig::setValuesIn(vars, {"num", "v1"}, {"value"}, {3}));
    EXPECT_EQ(GlobalConfig::getValueIn(vars, {"num", "v1", "value"}), 3.0);
    // The source is shared by all callers of GlobalConfig, so it is taken out again for the tests
    // that follow.
    GlobalConfig::setTypeNameSource(nullptr);
}

TEST(CoreGlobalConfig, HasPowerOnlyForAWellFormedMask) {
    struct Row {
        const char* name;
        QVariant power;  // invalid: the member is missing
        std::uint64_t mask;
        bool expected;
    };
    // 5 is binary 101, so masks 1 and 4 match and mask 2 does not. 9223372036854775808 is 2^63,
    // too large for a signed 64-bit number, so the text must be read as unsigned.
    // 18446744073709551615 is the largest mask, and the value one higher is refused rather than
    // wrapped to 0. "-1" stands for all 64 bits.
    const Row rows[] = {
        {"zero number", 0, ~0ull, false},
        {"5 mask 1", "5", 1, true},
        {"5 mask 4", "5", 4, true},
        {"5 mask 2", "5", 2, false},
        {"number 5 mask 4", 5, 4, true},
        {"top bit", "9223372036854775808", 1ull << 63, true},
        {"max", "18446744073709551615", 1ull << 63, true},
        {"missing", QVariant(), ~0ull, false},
        {"empty", "", ~0ull, false},
        {"letters", "abc", ~0ull, false},
        {"negative: the factory user's text", "-1", 1ull << 63, true},
        {"negative below 64 bits", "-9223372036854775809", ~0ull, false},
        {"minus alone", "-", ~0ull, false},
        {"plus sign", "+5", ~0ull, false},
        {"blank around", " 5 ", ~0ull, false},
        {"fraction", 5.5, ~0ull, false},
        {"hex", "0x5", ~0ull, false},
        {"over 64 bits", "18446744073709551616", ~0ull, false},
        {"far over", "99999999999999999999999", ~0ull, false},
        {"bool", true, ~0ull, false},
        {"object", QVariantMap{{"x", 1}}, ~0ull, false},
    };
    GlobalConfig* config = GlobalConfig::getInstance();
    for (const Row& row : rows) {
        if (row.power.isValid()) {
            config->setValue({"cur_user", "power"}, row.power);
        } else {
            // Replaces the whole cur_user object with an empty one; otherwise the power set by the
            // row before would still be there.
            config->insertValue("cur_user", QVariantMap());
        }
        EXPECT_EQ(config->hasPower(row.mask), row.expected) << row.name;
    }
    GlobalConfig::destroyInstance();
}

TEST(CoreRobotParaBaseJson, EmptyOrMissingFilesTakeTheDefault) {
    QTemporaryDir dir;
    const QString dflt = dir.filePath("default.json");
    ASSERT_TRUE(GlobalConfig::save(dflt, parse(R"({"k":{"v":1}})")));
    struct Row {
        const char* name;
        const char* content;  // null: no file
    };
    // The row name also goes into the file name, so each case has a file of its own.
    const Row rows[] = {{"missing", nullptr}, {"empty", ""}, {"empty object", "{}"}, {"broken", "{"}};
    for (const Row& row : rows) {
        const QString path = dir.filePath(QString("data_%1.json").arg(row.name));
        if (row.content != nullptr) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.content);
        }
        // Built on a file that does not exist, the object starts without a path; loadData sets it
        // below.
        RobotParaBaseJson data(dir.filePath("none.json"));
        EXPECT_TRUE(data.filePath_.value().isEmpty()) << row.name;
        ASSERT_TRUE(data.loadData(path, dflt)) << row.name;
        EXPECT_EQ(data.getValue({"k", "v"}), 1.0) << row.name;
        EXPECT_EQ(data.filePath_.value(), path) << row.name;
        // The default is also written to path, not just held in memory, so the next start finds a
        // complete file.
        EXPECT_EQ(GlobalConfig::loadJson(path), GlobalConfig::loadJson(dflt)) << row.name;
        EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::WriteGroup)) << row.name;
        // A file that does not parse is kept aside, never deleted; missing or empty ones are not.
        const bool damaged = std::strcmp(row.name, "broken") == 0;
        EXPECT_EQ(data.movedAside(), damaged ? path + ".broken" : QString()) << row.name;
        QFile aside(path + ".broken");
        EXPECT_EQ(aside.exists(), damaged) << row.name;
        if (damaged && aside.open(QIODevice::ReadOnly)) {
            // The copy kept aside must hold the original bytes, so that its content can still be
            // recovered by hand.
            EXPECT_EQ(aside.readAll(), QByteArray(row.content)) << row.name;
        }
    }

    RobotParaBaseJson none(dir.filePath("none.json"));
    // With neither the file nor a default there is nothing to load, so loadData reports failure.
    EXPECT_FALSE(none.loadData(dir.filePath("none.json"), QString())) << "no default";
    EXPECT_FALSE(none.loadData(dir.filePath("none.json"), dir.filePath("nodefault.json")))
        << "default missing";

    // A present file is kept; setValue with save writes it back.
    const QString path = dir.filePath("kept.json");
    ASSERT_TRUE(GlobalConfig::save(path, parse(R"({"k":{"v":2}})")));
    // The constructor reads a file that is present, so loadData is not needed here.
    RobotParaBaseJson kept(path);
    EXPECT_EQ(kept.getValue({"k", "v"}), 2.0);
    // The last argument asks for an immediate write. Both calls are checked by reading the file
    // back from disk, so the second save must also keep what the first one stored.
    EXPECT_TRUE(kept.setValue({"k", "w"}, "x", true));
    EXPECT_TRUE(kept.setValues({"k2"}, {"a"}, {1}, true));
    const QJsonObject saved = GlobalConfig::loadJson(path);
    EXPECT_EQ(GlobalConfig::getValueIn(saved, {"k", "w"}), "x");
    EXPECT_EQ(GlobalConfig::getValueIn(saved, {"k2", "a"}), 1.0);
}

// An unreadable file gives a marker text, so it is not taken for an empty one.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(CoreConfigSave, AFailedSaveLeavesThePreviousFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config.json");
    QJsonObject large;
    // 200 values of 40 characters make at least 8000 bytes, far more than the small file that each
    // row starts from.
    for (int i = 0; i < 200; ++i) {
        large.insert(QString("key%1").arg(i), QString(40, QLatin1Char('x')));
    }
    struct Row {
        const char* name;
        std::function<bool()> save;
    };
    // Four ways to reach a save, each trying to put the large object into the same file. Apart
    // from the first, they load the present file and then add to it.
    const Row rows[] = {
        {"GlobalConfig::save", [&] { return GlobalConfig::save(path, large); }},
        {"GlobalConfig::saveFile",
         [&] {
             GlobalConfig* config = GlobalConfig::getInstance();
             config->load(path);
             config->insertValue("large", large);
             return config->saveFile();
         }},
        {"RobotParaBaseJson::setValue",
         [&] {
             RobotParaBaseJson data(path);
             return data.setValue({"large"}, large.toVariantMap(), true);
         }},
        {"RobotParaBaseJson::setValues",
         [&] {
             RobotParaBaseJson data(path);
             QVariantList values;
             for (const QJsonValue& value : large) {
                 // The values are collected in the order in which the object is walked, which is
                 // its key order, so they line up with large.keys() below.
                 values.append(value.toVariant());
             }
             return data.setValues({"large"}, large.keys(), values, true);
         }},
    };
    for (const Row& row : rows) {
        // Every row starts from the same small file, whatever the row before has done.
        ASSERT_TRUE(GlobalConfig::save(path, parse(R"({"tcp":{"ipaddr":"10.0.0.7","port":502}})")));
        const QByteArray before = bytesOf(path);
        bool saved = true;
        {
            // Half the present size is too little for any of the new contents, so the write has to
            // break off partway. The limit object lives only in this block, and the checks below
            // run after it is gone.
            FileSizeLimit full(static_cast<rlim_t>(before.size() / 2));
            saved = row.save();
        }
        EXPECT_FALSE(saved) << row.name;
        EXPECT_EQ(bytesOf(path), before) << row.name;
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // show.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"config.json"})
            << row.name << ": no temporary file is left";
    }
    GlobalConfig::destroyInstance();
}

TEST(CoreConfigSave, ASaveReplacesTheFileAndKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config.json");
    ASSERT_TRUE(GlobalConfig::save(path, parse(R"({"a":1})")));
    // Sets the mode explicitly, so that the check does not depend on the umask. A save that puts a
    // new file in place of the old one has to carry this mode over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
    ASSERT_TRUE(GlobalConfig::save(path, parse(R"({"b":2})")));
    EXPECT_EQ(GlobalConfig::loadJson(path), parse(R"({"b":2})"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permission, set-id and sticky
    // bits.
    EXPECT_EQ(info.st_mode & 07777, 0660u);
}

}  // namespace
