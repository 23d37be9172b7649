/*
 * Checks the built .qm files through the lookups that the program's texts come from. The fixture
 * loads one language, installs it in the application and rebuilds the three catalogue tables,
 * because these take their texts at build time; its teardown undoes both. The tests then compare
 * catalogue answers, direct translate() calls and caption helpers with literal texts. One test
 * also runs the English alarm table against a file that is loaded without being installed, to find
 * texts it lacks.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTranslator>

#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/iconcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "robotlink/resultcode.h"
#include "tsfile.h"
#include "widgets/labels/captiontext.h"

namespace {

// The built translation file of one language, installed for the test's duration, with the
// catalogues rebuilt through it as the language load does.
class BuiltTranslation : public ::testing::Test {
protected:
    // A failed assertion here leaves install() before the rebuild but does not stop the calling
    // test, whose own checks then run on the tables as they were.
    void install(const char* language) {
        const QString path = QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_%1.qm").arg(language);
        ASSERT_TRUE(translator_.load(path)) << path.toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator_));
        buildIconTables();
        buildAlarmTable();
        buildDataTypeTable();
    }
    // Runs after a failed assertion as well, so the next test starts from the source texts. If
    // nothing was installed, removeTranslator() just returns false.
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator_);
        buildIconTables();
        buildAlarmTable();
        buildDataTypeTable();
    }

    // The application keeps only a pointer to the translator, so the object must last until
    // TearDown() has removed it. It holds one language at a time: a further load() replaces the
    // earlier contents.
    QTranslator translator_;
};

// value() returns a default-constructed field when the index is past the end, so a shortened field
// list shows up as a failed comparison and not as an out-of-range access.
QString label(const char* type, int index) {
    return dataTypeFields(QString::fromLatin1(type)).value(index).label;
}

}  // namespace

TEST_F(BuiltTranslation, ChineseFileGivesThePendantsTexts) {
    install("zh_CN");
    // The third argument supplies the axis in the cause, giving "轴 3 超出最大软限位".
    const AlarmText axis = alarmText(20001, QString(), QStringLiteral("3"), QStringLiteral("3"));
    struct Case {
        const char* what;
        QString shown;
        QString expected;
    };
    // The rows are evaluated while the array is built, before the first comparison. "Compile"
    // stands here twice: the third argument of translate() tells the row button ("编辑") from the
    // editor's tool ("编译"). The "Label" row takes its expected text from the same lookup, so it
    // pins down only the full-width colon.
    const Case cases[] = {
        {"alarm message", alarmMessage(2269), QStringLiteral("急停被触发")},
        {"alarm cause with its axis", axis.cause, QStringLiteral("轴 3 超出最大软限位")},
        {"alarm with a user name", alarmMessage(50400, QStringLiteral("admin")),
         QStringLiteral("登录：用户 admin 登录成功")},
        {"unknown code", alarmMessage(61000), QStringLiteral("未知消息。")},
        {"data-type label", label("Welddata", 0), QStringLiteral("焊接速度")},
        {"coordinate label stays", label("Points", 0), QStringLiteral("X/J1")},
        {"page name", QCoreApplication::translate("QObject", "PowerSet"), QStringLiteral("权限设置")},
        {"event module", QCoreApplication::translate("QObject", "operation"), QStringLiteral("操作")},
        {"user name", QCoreApplication::translate("QObject", "engineer"), QStringLiteral("管理员")},
        {"home button", QCoreApplication::translate("QObject", "Home"), QStringLiteral("主页")},
        {"missing page",
         QCoreApplication::translate("QObject", "This page is not available in this version."),
         QStringLiteral("此版本尚未提供该页面。")},
        {"banner", QCoreApplication::translate("QObject", "Virtual Contorller / Controller1"),
         QStringLiteral("虚拟控制器 / 控制器1")},
        {"splash text", QCoreApplication::translate("QObject", "Loading config files..."),
         QStringLiteral("正在加载配置文件……")},
        {"caption with its colon", withColon(QCoreApplication::translate("QObject", "Label")),
         QCoreApplication::translate("QObject", "Label") + QStringLiteral("：")},
        {"name with its unit", withUnitAndColon(QStringLiteral("速度"), QStringLiteral("mm/s")),
         QStringLiteral("速度（mm/s）：")},
        {"a row's edit button",
         QCoreApplication::translate("QObject", "Compile", "row button that opens the edit dialog"),
         QStringLiteral("编辑")},
        {"the editor's compile tool", QCoreApplication::translate("QObject", "Compile"),
         QStringLiteral("编译")},
        {"module table title", QCoreApplication::translate("QObject", "%1:modules table").arg("T1"),
         QStringLiteral("T1：模块列表")},
        {"order form caption", QCoreApplication::translate("QObject", "add :") + QStringLiteral("MoveJ"),
         QStringLiteral("添加：MoveJ")},
        {"online value", QCoreApplication::translate("QObject", "OnlineValue:%1").arg("[1,2]"),
         QStringLiteral("在线值：[1,2]")},
        {"I/O value", QCoreApplication::translate("QObject", "true", "signal value"), QStringLiteral("真")},
        {"log export box", QCoreApplication::translate("EventLogModel", "OK"), QStringLiteral("确定")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, c.expected) << c.what;
    }
}

// Every alarm text the catalogue holds in English is in the Chinese file, causes and remedies too.
TEST_F(BuiltTranslation, ChineseFileHoldsEveryAlarmText) {
    buildAlarmTable();  // the English source texts
    // Copied before install("zh_CN") rebuilds the table, because the source texts serve as the
    // lookup keys below.
    const QMap<int, AlarmText> english = alarmTable();
    ASSERT_EQ(english.size(), 611);
    // Asked directly and not installed: QTranslator::translate() returns an empty string for a
    // text the file lacks, whereas QCoreApplication::translate() would fall back to the source and
    // hide the gap.
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_zh_CN.qm")));
    int causes = 0;
    for (const AlarmText& alarm : english) {
        for (const QString& text : {alarm.info, alarm.cause, alarm.method}) {
            if (!text.isEmpty()) {
                EXPECT_FALSE(chinese.translate("QObject", text.toUtf8().constData()).isEmpty())
                    << alarm.code << ": " << text.toStdString();
            }
        }
        // The loop skips empty parts, so a cause lost from the catalogue would pass unnoticed
        // without this count.
        causes += alarm.cause.isEmpty() ? 0 : 1;
    }
    EXPECT_GE(causes, 517);  // every controller code has its cause

    install("zh_CN");
    const AlarmText door = alarmText(10612);
    EXPECT_EQ(door.cause, QStringLiteral("安全门信号被触发"));
    EXPECT_EQ(alarmText(10657).cause, QStringLiteral("线程3的指令行数超出该线程的指令容量"));
}

// The pages with pictures find them by their names in the Chinese menu file.
TEST_F(BuiltTranslation, ChineseMenuPagesFindTheirIcons) {
    install("zh_CN");
    QFile file(QStringLiteral(":/config/menuChinese.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Malformed JSON or a missing key yields empty objects and arrays here, which the emptiness
    // assertion below turns into a failure.
    const QJsonObject robot = QJsonDocument::fromJson(file.readAll()).object().value("robot").toObject();
    int pages = 0;
    for (const char* first : {"设置", "监控"}) {
        const QJsonArray names = robot.value(QString::fromUtf8(first)).toArray();
        ASSERT_FALSE(names.isEmpty()) << first;
        // The names come from the menu file and the icon keys from the .qm file, so changing the
        // wording in only one of them fails here.
        for (const QJsonValue& name : names) {
            QStringList icons;
            EXPECT_EQ(menuIcons(name.toString(), icons), ResultCode::Success)
                << name.toString().toStdString();
            // The list is declared afresh for each name, so icons from an earlier lookup cannot
            // make up the two.
            EXPECT_EQ(icons.size(), 2);
            ++pages;
        }
    }
    // Counts both lists together; adding or dropping a page in "设置" or "监控" means changing this
    // number.
    EXPECT_EQ(pages, 12);
    QStringList icons;
    for (const char* welding : {"锁定", "手动", "通讯"}) {
        EXPECT_EQ(menuIcons(QString::fromUtf8(welding), icons), ResultCode::Success) << welding;
    }
}

// A language change at run time swaps the files and rebuilds: the catalogues answer in the new one.
TEST_F(BuiltTranslation, LanguageChangeRebuildsTheCataloguesInTheNewLanguage) {
    install("zh_CN");
    QStringList icons;
    EXPECT_EQ(menuIcons(QStringLiteral("权限设置"), icons), ResultCode::Success);
    EXPECT_EQ(alarmMessage(2), QStringLiteral("伺服错误"));

    // The old language is taken out before install() loads the next one into the same object and
    // installs it again.
    QCoreApplication::removeTranslator(&translator_);
    install("en_tr");
    // The rebuild replaces the keys as well as the texts, so the Chinese page name no longer
    // matches.
    EXPECT_EQ(menuIcons(QStringLiteral("权限设置"), icons), ResultCode::TableKeyNotFound);
    EXPECT_EQ(menuIcons(QStringLiteral("PowerSet"), icons), ResultCode::Success);
    EXPECT_EQ(alarmMessage(2), QStringLiteral("Servo error"));
    EXPECT_EQ(label("Welddata", 0), QStringLiteral("WeldSpeed"));
    // The no-break spaces of a cause come back as plain blanks in English.
    EXPECT_FALSE(alarmText(2005).cause.contains(QChar(0x00a0)));
    // Needed beside the check above, which an empty cause would also pass.
    EXPECT_TRUE(alarmText(2005).cause.contains(QLatin1Char(' ')));
}

TEST_F(BuiltTranslation, EnglishFileMendsOnlyTheTextsThatAreNotEnglish) {
    install("en_tr");
    // The "J2" passed in ends up behind the semicolon; the blank after it is part of the expected
    // text.
    EXPECT_EQ(alarmText(1008, QString(), QStringLiteral("J2")).cause,
              QStringLiteral("The given joint speed exceeds the maximum allowable value;J2 "));
    // Texts that are already English must read the same with this file installed as without it.
    EXPECT_EQ(alarmMessage(2), QStringLiteral("Servo error"));
    EXPECT_EQ(label("Welddata", 0), QStringLiteral("WeldSpeed"));
}
