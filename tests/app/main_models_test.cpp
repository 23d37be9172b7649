// The small models: menu files, communication port texts, system settings texts and checks,
// keyboards.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/main/commumodel.h"
#include "app/main/globalmgr.h"
#include "app/main/keyboardmodel.h"
#include "app/main/menumodel.h"
#include "app/main/syssettingmodel.h"
#include "main_fixture.h"

namespace {

// Checks both languages against one table, so translated names may differ while the entry count,
// entry order and pages per entry must match.
TEST(MenuModel, BothMenuFilesHoldTheSameMenu) {
    struct Case {
        const char* path;
        QString firstKey;
        QString firstPage;
    };
    const Case cases[] = {
        {":/config/menuEnglish.json", "code", "module"},
        {":/config/menuChinese.json", QString::fromUtf8("代码"), QString::fromUtf8("模块")},
    };
    // Indexed by position in the menu's sort order, so the third entry must have 10 pages. Moving
    // an entry in either menu file means moving its number here too.
    const int pagesPerEntry[] = {2, 3, 10, 1, 4, 1, 4, 2};
    for (const Case& c : cases) {
        // The path is set before the model is made. The next test keeps one model across several
        // paths and therefore calls updateMenu() after each change.
        GlobalConfig::getInstance()->setValue({"menu_path"}, c.path);
        MenuModel model;
        QStringList sort;
        QStringList icons;
        MenuList menu;
        EXPECT_EQ(model.getMenuListModel(sort), 50001);
        EXPECT_EQ(model.getMenuIcons(icons), 50001);
        EXPECT_EQ(model.getMenuModel("robot", menu), 50001);
        ASSERT_EQ(sort.size(), 8) << c.path;
        EXPECT_EQ(icons.size(), 8) << c.path;
        EXPECT_EQ(icons.first(), ":/image/svg/mainwidget/code.svg") << c.path;
        ASSERT_EQ(menu.size(), 8u) << c.path;
        EXPECT_EQ(menu.front().first, c.firstKey) << c.path;
        EXPECT_EQ(menu.front().second.value(0), c.firstPage) << c.path;
        for (int i = 0; i < 8; ++i) {
            // The menu comes back in the order given by the sort list, which is what lets one
            // index serve the menu, the sort list and the page counts.
            EXPECT_EQ(menu[i].first, sort[i]) << c.path;
            EXPECT_EQ(menu[i].second.size(), pagesPerEntry[i]) << c.path << " entry " << i;
        }
    }
}

TEST(MenuModel, MissingNamesAndFilesGiveEmptyMenus) {
    GlobalConfig::getInstance()->setValue({"menu_path"}, ":/config/menuEnglish.json");
    MenuModel model;
    // Starts with a stale entry to prove that the model replaces the caller's list instead of
    // appending to it.
    MenuList menu{{"stale", {"entry"}}};
    // An unknown menu name still yields the eight entries of the sort list, each with no pages.
    // The list becomes empty only when the file itself gives no menu, as in the loop below.
    model.getMenuModel("nosuchmenu", menu);
    ASSERT_EQ(menu.size(), 8u);
    for (const auto& entry : menu) {
        EXPECT_TRUE(entry.second.isEmpty()) << entry.first.toStdString();
    }

    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.json");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Stops inside an open array and object, so the text cannot be parsed as JSON.
    file.write("{ \"sort\": [");
    file.close();
    for (const QString& path : {QString(), dir.filePath("missing.json"), broken}) {
        GlobalConfig::getInstance()->setValue({"menu_path"}, path);
        // The same model lives through the loop, so it has to be told to read the path just set.
        model.updateMenu();
        QStringList sort{"stale"};
        model.getMenuListModel(sort);
        EXPECT_TRUE(sort.isEmpty()) << path.toStdString();
        model.getMenuModel("robot", menu);
        EXPECT_TRUE(menu.empty()) << path.toStdString();
    }
}

// The number is cut to 16 bits rather than rejected: 70000 - 65536 = 4464, and 65536 wraps to 0.
// Text that is not a number also gives 0, so a result of 0 does not tell the two apart. Blanks
// around the digits are ignored.
TEST(CommuModel, PortTextKeepsItsLowSixteenBits) {
    struct Case {
        const char* text;
        std::uint16_t port;
    };
    const Case cases[] = {{"502", 502}, {"70000", 4464}, {"65535", 65535}, {"65536", 0},
                          {"abc", 0},   {"", 0},         {" 8080 ", 8080}};
    for (const Case& c : cases) {
        EXPECT_EQ(CommuModel::portFromText(c.text), c.port) << c.text;
    }
}

TEST(SyssettingModel, ControllerVersionAndDateTexts) {
    struct Case {
        std::uint16_t major, sub, bug;
        // The date is held in hexadecimal digits, not as a binary number: 0x20261215 reads as
        // 2026/12/15.
        std::uint32_t build;
        const char* version;
        const char* date;
    };
    const Case cases[] = {
        {1, 2, 3, 0x20261215, "KCU-V1.2.3.261215", "2026/12/15"},
        {0, 0, 0, 0, "KCU-V0.0.0.", "0000/00/00"},
        {4, 10, 0, 0x7, "KCU-V4.10.0.", "0000/00/07"},
        {2, 0, 1, 0x2026121, "KCU-V2.0.1.26121", "0202/61/21"},
    };
    for (const Case& c : cases) {
        // The version text ends with the build's hexadecimal digits after the first two, without
        // padding: 20261215 gives 261215, 2026121 gives 26121, and the single digit of 0x7 leaves
        // nothing after the last dot.
        EXPECT_EQ(SyssettingModel::controllerVersionText(c.major, c.sub, c.bug, c.build), c.version)
            << c.version;
        // The date text pads the same digits to eight with leading zeros before splitting them
        // 4/2/2. Seven digits therefore shift by one place: 0x2026121 becomes 02026121 and reads
        // 0202/61/21.
        EXPECT_EQ(SyssettingModel::controllerDateText(c.build), c.date) << c.date;
    }
}

TEST(SyssettingModel, MountTableMatchesTheWholeMountPoint) {
    struct Case {
        const char* name;
        const char* table;
        bool mounted;
    };
    const Case cases[] = {
        {"mounted", "proc /proc proc rw 0 0\n/dev/sda1 /mnt/udisk vfat rw 0 0\n", true},
        {"not mounted", "proc /proc proc rw 0 0\n/dev/sda1 /media/usb vfat rw 0 0\n", false},
        {"a longer path", "/dev/sdb1 /mnt/udisk2 vfat rw 0 0\n", false},
        {"only in the options", "tmpfs /tmp tmpfs rw,x-src=/mnt/udisk 0 0\n", false},
        {"empty table", "", false},
    };
    for (const Case& c : cases) {
        // The mount point has to equal the whole field. A plain text search would wrongly accept
        // /mnt/udisk2 and the path that appears among the tmpfs options.
        EXPECT_EQ(SyssettingModel::mountTableHas(c.table, "/mnt/udisk"), c.mounted) << c.name;
    }
}

TEST(SyssettingModel, LanguageAndClock) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"global\": {\"language\": 1}}");
    // Closing writes the buffered text out, so that load() finds the complete file.
    file.close();
    GlobalConfig::getInstance()->load(path);
    SyssettingModel* model = SyssettingModel::getInstance();

    EXPECT_EQ(model->getLanguage(), 1);
    // Setting the language already in use returns false, and a real change returns true. Reading
    // the file again after each call shows that the change reaches the disk and not just the
    // loaded values.
    EXPECT_FALSE(model->setLanguage(1));
    EXPECT_EQ(GlobalConfig::loadJson(path).value("global").toObject().value("language").toInt(), 1);
    EXPECT_TRUE(model->setLanguage(2));
    EXPECT_EQ(GlobalConfig::loadJson(path).value("global").toObject().value("language").toInt(), 2);

    // A negative time gives 50002 whichever way the flag is set.
    EXPECT_EQ(model->syncControllerTime(-1, false), 50002);
    EXPECT_EQ(model->syncControllerTime(-1, true), 50002);
    EXPECT_EQ(model->syncControllerTime(1700000000, false), 50001);
    EXPECT_EQ(model->startAutoTime(), 50001);

    const QString build = model->getBuildDate("yyMMdd");
    // The date changes with each build, so its length is checked here. The next test checks the
    // conversion with fixed dates.
    EXPECT_EQ(build.size(), 6);
    EXPECT_EQ(GlobalMgr::softwareVersion(build), "TVL-V2.0.5." + build);
}

// The compiler pads a one-digit day with a space, so "Jan  5 2026" has two blanks and must still
// give 260105. The rows also cover a leap day and a format that uses the time.
TEST(SyssettingModel, BuildDateFromTheCompilersTexts) {
    struct Case {
        const char* date;
        const char* time;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"Jan  5 2026", "09:03:07", "yyMMdd", "260105"},
        {"Dec 31 2025", "23:59:59", "yyMMdd", "251231"},
        {"Feb 29 2024", "00:00:00", "yyMMdd", "240229"},
        {"Oct  1 2030", "12:34:56", "yyyy-MM-dd hh:mm:ss", "2030-10-01 12:34:56"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SyssettingModel::buildDateText(c.date, c.time, c.format), c.text) << c.date;
    }
}

TEST(SyssettingModel, UdiskMountedReadsTheMountTable) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* table;  // null: no file
        bool mounted;
    };
    const Case cases[] = {
        {"mounted", "proc /proc proc rw 0 0\n/dev/sdb1 /mnt/udisk vfat rw 0 0\n", true},
        {"elsewhere", "proc /proc proc rw 0 0\n/dev/sdb1 /media/usb vfat rw 0 0\n", false},
        {"no table", nullptr, false},
    };
    SyssettingModel* model = SyssettingModel::getInstance();
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("mounts-%1").arg(c.name));
        if (c.table != nullptr) {
            // The file object ends with this block, which closes it and writes its text out before
            // the model reads the table.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.table);
        }
        model->setMountTablePath(path);
        EXPECT_EQ(model->isUdiskMounted(), c.mounted) << c.name;
    }
    // The model is shared with other tests, so it must not keep a path into the temporary
    // directory, which is removed when this test ends.
    model->setMountTablePath(QString());
}

TEST(SyssettingModel, EjectIsTrueOnlyWhenUmountEndedWithZero) {
    struct Case {
        const char* name;
        // In order: whether the program started, whether it ended within the wait, and its exit
        // code. The code counts only when both flags are true; the rows that did not get that far
        // carry -1.
        SyssettingModel::CommandOutcome outcome;
        bool ejected;
        const char* logged;
    };
    const Case cases[] = {
        {"unmounted", {true, true, 0}, true, ""},
        {"no disk", {true, true, 32}, false, "umount /mnt/udisk failed, exit code 32"},
        {"busy", {true, true, 16}, false, "umount /mnt/udisk failed, exit code 16"},
        {"hangs", {true, false, -1}, false, "umount /mnt/udisk did not end within 30000 ms"},
        {"no umount program", {false, false, -1}, false, "umount /mnt/udisk could not be started"},
    };
    SyssettingModel* model = SyssettingModel::getInstance();
    for (const Case& c : cases) {
        QStringList calls;
        // The runner stands in for the real command and captures this row and its call list by
        // reference, so it is replaced in each pass and must not outlive the loop.
        model->setCommandRunner([&](const QString& program, const QStringList& arguments, int waitMs) {
            calls << QString("%1 %2 %3").arg(program, arguments.join(' ')).arg(waitMs);
            return c.outcome;
        });
        LogCapture log;
        EXPECT_EQ(model->umountUdisk(), c.ejected) << c.name;
        // Comparing the whole list also proves that umount is run once, with no second try after a
        // failure.
        EXPECT_EQ(calls, QStringList{"umount /mnt/udisk 30000"}) << c.name;
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << c.name << ": " << log.text();
        // Success has to be silent, so no line naming umountUdisk may appear.
        if (c.ejected) {
            EXPECT_EQ(log.text().find("umountUdisk"), std::string::npos) << log.text();
        }
    }
    // Removes the last runner, whose captured references are no longer valid after the loop.
    model->setCommandRunner(nullptr);
}

// Language 2 selects the English files. Any other value tried here, including the unknown 7, falls
// back to the Chinese ones.
TEST(GlobalMgr, LanguageSelectsFiles) {
    struct Case {
        int language;
        const char* translation;
        const char* menu;
    };
    const Case cases[] = {{2, "/Tolvane_en_tr.qm", ":/config/menuEnglish.json"},
                          {0, "/Tolvane_zh_CN.qm", ":/config/menuChinese.json"},
                          {1, "/Tolvane_zh_CN.qm", ":/config/menuChinese.json"},
                          {7, "/Tolvane_zh_CN.qm", ":/config/menuChinese.json"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalMgr::translationFile(c.language), c.translation) << c.language;
        EXPECT_EQ(GlobalMgr::menuFile(c.language), c.menu) << c.language;
    }
}

TEST(GlobalMgr, TheShippedFontIsItsFirstFaceAndBecomesTheDefault) {
    // The collection is shipped with its first face alone: the font database builds the
    // character sets of every face it is given, and the program uses that one family.
    QFile font(QStringLiteral(":/font/Arial.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    // A font collection starts with a 4-byte tag, a 4-byte version and a 4-byte big-endian count
    // of its faces.
    const QByteArray header = font.read(12);
    ASSERT_EQ(header.size(), 12);
    EXPECT_EQ(header.left(4), QByteArray("ttcf"));
    // The explicit length is needed because the expected bytes begin with zeros, at which a plain
    // C string would end.
    EXPECT_EQ(header.mid(8, 4), QByteArray("\0\0\0\1", 4));

    // The default font belongs to the whole application, so it is kept here and put back before
    // the failing load is tried.
    const QFont before = QApplication::font();
    loadApplicationFont(QStringLiteral(":/font/Arial.ttf"));
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(QApplication::font().pointSize(), 18);
    EXPECT_EQ(QApplication::font().hintingPreference(), QFont::PreferNoHinting);
    // A file that cannot be added changes nothing.
    QApplication::setFont(before);
    loadApplicationFont(QStringLiteral(":/font/none.ttf"));
    EXPECT_EQ(QApplication::font(), before);
}

TEST(KeyboardModel, KindsBindingAndHiding) {
    KeyboardModel* model = KeyboardModel::getInstance();
    QWidget top;
    top.resize(800, 600);
    // Kinds 0 and 2 share one keypad, while kind 1 is a separate keyboard.
    EXPECT_EQ(model->getKeyboard(2), model->getKeyboard(0));
    EXPECT_NE(model->getKeyboard(1), model->getKeyboard(0));

    // Unbound: kind 2 leaves the keypad where it was bound last; bindKeyboard(2) binds it.
    model->getKeyboard(2)->setBoundWidget(&top);
    model->getKeyboard(2);
    EXPECT_EQ(model->getKeyboard(2)->boundWidget(), &top);
    model->bindKeyboard(2);
    EXPECT_NE(model->getKeyboard(2)->boundWidget(), &top);

    QWidget target;
    model->showKeyboard(1, &target);
    EXPECT_FALSE(model->isKeyboardHidden());
    EXPECT_EQ(model->getKeyboard(1)->targetWidget(), &target);
    model->hideKeyboard();
    EXPECT_TRUE(model->isKeyboardHidden());
    // Hiding twice must be harmless and leave the state hidden.
    model->hideKeyboard();
    EXPECT_TRUE(model->isKeyboardHidden());
}

// Most sessions never open the full keyboard: it is made when first asked for, and the model
// answers for it correctly before that.
TEST(KeyboardModel, TheFullKeyboardIsMadeOnFirstUseWhereTheMovesTookIt) {
    auto fullKeyboards = [] {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets()) {
            count += qobject_cast<Murak::Keyboard*>(widget) != nullptr ? 1 : 0;
        }
        return count;
    };
    // Counted as a difference because the shared model of an earlier test may already have made
    // its full keyboard.
    const int before = fullKeyboards();
    // A model of its own is used, since the shared one may have built the keyboard already.
    KeyboardModel model;
    EXPECT_FALSE(model.isFullKeyboardBuilt());
    EXPECT_TRUE(model.isKeyboardHidden());
    model.hideKeyboard();
    model.moveKeyboard(30, 20);
    model.moveKeyboard(-5, 4);
    EXPECT_EQ(fullKeyboards(), before) << "neither hiding nor moving makes it";

    // Gives the position of a keyboard that was not moved. It must come after the count above,
    // because it is a full keyboard itself and would be counted.
    const Murak::Keyboard fresh(nullptr, 600, 200);
    QSignalSpy applied(&model, &KeyboardModel::clickedApply);
    Murak::IKeyboardFactory* full = model.getKeyboard(1);
    ASSERT_TRUE(model.isFullKeyboardBuilt());
    // The moves made before the keyboard existed add up: (30, 20) + (-5, 4) = (25, 24).
    EXPECT_EQ(full->pos(), fresh.pos() + QPoint(25, 24)) << "where the moves before took it";
    EXPECT_EQ(full->boundWidget(), model.getKeyboard(0)->boundWidget());
    // Binding returns the keyboard already made. It comes before the signal below, so a second
    // connection made by binding would show as a count of 2.
    EXPECT_EQ(model.bindKeyboard(1), full);
    emit full->clickedApply();
    EXPECT_EQ(applied.count(), 1) << "its keys reach the model once";

    QWidget target;
    model.showKeyboard(1, &target);
    EXPECT_FALSE(model.isKeyboardHidden());
    // Showing may place the keyboard anew, so the next move is measured from where it stands now.
    const QPoint shownAt = full->pos();
    model.moveKeyboard(10, -5);
    EXPECT_EQ(full->pos(), shownAt + QPoint(10, -5));
    model.hideKeyboard();
    EXPECT_TRUE(model.isKeyboardHidden());
}

}  // namespace
