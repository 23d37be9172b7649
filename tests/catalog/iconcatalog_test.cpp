/*
 * Checks the icon tables against a reference text, against the embedded pictures and through their
 * lookup functions. referenceIcons rebuilds all five tables from the text, so the first test can
 * compare whole tables. The second gathers the paths from the built tables and loads each picture.
 * The last two run the lookups with prefilled arguments, to show that a hit replaces them and a
 * miss leaves them alone.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QSvgRenderer>

#include "catalog/iconcatalog.h"
#include "fixture.h"
#include "robotlink/resultcode.h"

namespace {

// The five tables as the reference text gives them, keys in their English source form.
struct ReferenceIcons {
    IconPairTable axis, panel;
    IconListTable motor, toolBar, menu;
};

// Works line by line as a small state machine. A heading line sets the section, and for the two
// pair tables also the keys; the lines after it are read in the light of both until the next
// heading.
ReferenceIcons referenceIcons() {
    ReferenceIcons ref;
    enum { None, Axis, Panel, ToolBar, Menu } section = None;
    QStringList keys;
    IconListPair pair;
    for (const QString& line : fixtureLines(QStringLiteral("icons.md"))) {
        const QStringList quoted = quotedTexts(line);
        if (line.startsWith(QLatin1String("`AxisDirectionIconTable`"))) {
            section = Axis;
            // The keys named in the heading wait here until the icon lists below it have been
            // read.
            keys = quoted;
        } else if (line.startsWith(QLatin1String("`ControlPanelIconTable`"))) {
            section = Panel;
            keys = quoted;
        } else if (line.startsWith(QLatin1String("`MotorIconTable`"))) {
            // The motor table needs no section: its heading line carries the key as the first
            // quoted text and the icons after it.
            ref.motor.insert(quoted.first(), quoted.mid(1));
        } else if (line.startsWith(QLatin1String("`ToolBarIconTable`"))) {
            section = ToolBar;
        } else if (line.startsWith(QLatin1String("`MenuIconTable`"))) {
            section = Menu;
        } else if (line.startsWith(QLatin1String("- `onIcons`"))) {
            pair.onIcons = quoted;
        } else if (line.startsWith(QLatin1String("- `offIcons`"))) {
            // The off list completes the pair and triggers the insert, so the reference has to
            // give onIcons before offIcons. Otherwise the keys would get the on list of the
            // previous pair.
            pair.offIcons = quoted;
            // Every key of the heading shares the same pair of lists.
            for (const QString& key : keys) {
                (section == Axis ? ref.axis : ref.panel).insert(key, pair);
            }
        } else if (line.startsWith(QLatin1String("| ")) && !line.startsWith(QLatin1String("| Source key")) &&
                   !line.startsWith(QLatin1String("| Key "))) {
            const QStringList cells = tableCells(line);
            if (section == ToolBar) {
                QStringList paths;
                // The cell lists bare file stems: "run_on, run_off" becomes
                // ":/image/svg/tool/run_on.svg" and ":/image/svg/tool/run_off.svg", in that order.
                for (const QString& stem : cells[1].split(QStringLiteral(", "))) {
                    paths.append(QStringLiteral(":/image/svg/tool/") + stem + QStringLiteral(".svg"));
                }
                ref.toolBar.insert(quotedTexts(cells[0]).first(), paths);
            } else if (section == Menu) {
                // A joined key is its quoted parts one after the other, no blank between.
                ref.menu.insert(quotedTexts(cells[0]).join(QString()),
                                {quotedTexts(cells[1]).first(), quotedTexts(cells[2]).first()});
            }
        }
    }
    return ref;
}

class IconCatalog : public ::testing::Test {
protected:
    void SetUp() override { buildIconTables(); }
};

}  // namespace

TEST_F(IconCatalog, MatchesTheReferenceTables) {
    buildIconTables();  // a second build replaces, never duplicates
    const ReferenceIcons ref = referenceIcons();
    // Fixed counts pin the reference as well, so a row lost from both the text and the built table
    // would still be noticed.
    EXPECT_EQ(ref.axis.size(), 6);
    EXPECT_EQ(ref.menu.size(), 20);
    EXPECT_EQ(axisDirectionIconTable(), ref.axis);
    EXPECT_EQ(controlPanelIconTable(), ref.panel);
    EXPECT_EQ(motorIconTable(), ref.motor);
    EXPECT_EQ(toolBarIconTable(), ref.toolBar);
    EXPECT_EQ(menuIconTable(), ref.menu);
    EXPECT_EQ(toolBarIconTable().value("CoordinateAxis").size(), 24);
}

TEST_F(IconCatalog, EveryPictureIsAnEmbeddedDrawing) {
    // The set folds repeated paths into one; the tool-bar key "operation", for example, lists
    // run_off.svg twice. The count of 82 is therefore of distinct pictures, not of list entries.
    QSet<QString> paths;
    for (const IconPairTable* table : {&axisDirectionIconTable(), &controlPanelIconTable()}) {
        for (const IconListPair& pair : *table) {
            for (const QString& p : pair.onIcons + pair.offIcons) {
                paths.insert(p);
            }
        }
    }
    for (const IconListTable* table : {&motorIconTable(), &toolBarIconTable(), &menuIconTable()}) {
        for (const QStringList& list : *table) {
            for (const QString& p : list) {
                paths.insert(p);
            }
        }
    }
    EXPECT_EQ(paths.size(), 82);
    for (const QString& path : paths) {
        // The two checks separate a path that is not embedded from a picture that is there but
        // does not load as SVG.
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
    }
}

TEST_F(IconCatalog, ListLookupsCopyOnHitAndKeepTheArgumentOnMiss) {
    using Lookup = int (*)(const QString&, QStringList&);
    struct Case {
        const char* name;
        Lookup lookup;
        QString key;
        int result;
        QStringList icons;  // expected contents afterwards
    };
    // Stands in the output argument before each call. After a miss it must still be there, and
    // after a hit it must be gone, which shows that the lookup replaces the list and does not
    // append to it.
    const QStringList untouched = {QStringLiteral("caller's own")};
    // Keys match exactly, so a different case, a trailing blank or half of a joined key is a miss.
    // "I/OSetting" is found while "I/O" is not. The key "pattern" also exists in the control panel
    // table, so its row shows that the tool bar reads its own.
    const Case cases[] = {
        {"tool-bar operation",
         toolBarIcons,
         "operation",
         ResultCode::Success,
         {":/image/svg/tool/run_on.svg", ":/image/svg/tool/run_off.svg", ":/image/svg/tool/run_off.svg"}},
        {"tool-bar pattern is not the panel's",
         toolBarIcons,
         "pattern",
         ResultCode::Success,
         {":/image/svg/tool/manual.svg", ":/image/svg/tool/fullspeed.svg", ":/image/svg/tool/auto.svg"}},
        {"tool-bar case differs", toolBarIcons, "Operation", ResultCode::TableKeyNotFound, untouched},
        {"motor off first",
         motorIcons,
         "motor",
         ResultCode::Success,
         {":/image/svg/controlpanel/motor_off.svg", ":/image/svg/controlpanel/motor_on.svg"}},
        {"motor trailing blank", motorIcons, "motor ", ResultCode::TableKeyNotFound, untouched},
        {"menu joined key",
         menuIcons,
         "I/OSetting",
         ResultCode::Success,
         {":/image/svg/setting/second/IOSet_off.svg", ":/image/svg/setting/second/IOSet_on.svg"}},
        {"menu first half only", menuIcons, "I/O", ResultCode::TableKeyNotFound, untouched},
        {"menu joined with blank", menuIcons, "HandPulse Para", ResultCode::TableKeyNotFound, untouched},
        {"menu other folder",
         menuIcons,
         "PowerSet",
         ResultCode::Success,
         {":/image/svg/setting/limits_off.svg", ":/image/svg/setting/limits_on.svg"}},
        {"empty key", menuIcons, "", ResultCode::TableKeyNotFound, untouched},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one hit from leaking into the next miss.
        QStringList icons = untouched;
        EXPECT_EQ(c.lookup(c.key, icons), c.result) << c.name;
        EXPECT_EQ(icons, c.icons) << c.name;
    }
}

TEST_F(IconCatalog, PairLookupsCopyOnHitAndKeepTheArgumentsOnMiss) {
    using Lookup = int (*)(const QString&, QStringList&, QStringList&);
    struct Case {
        const char* name;
        Lookup lookup;
        QString key;
        int result;
        // Expected length of both lists after a hit; a miss is checked against the prefilled texts
        // instead.
        int onCount;
    };
    const Case cases[] = {
        {"axis J3", directionIcons, "J3", ResultCode::Success, 2},
        {"axis J7", directionIcons, "J7", ResultCode::TableKeyNotFound, 0},
        {"axis lower case", directionIcons, "j3", ResultCode::TableKeyNotFound, 0},
        {"panel mode", controlPanelIcons, "pattern", ResultCode::Success, 3},
        {"panel axis key", controlPanelIcons, "J1", ResultCode::TableKeyNotFound, 0},
    };
    for (const Case& c : cases) {
        // The two lists start with different texts, so a miss that touched or swapped them would
        // be seen.
        QStringList on = {QStringLiteral("on")};
        QStringList off = {QStringLiteral("off")};
        EXPECT_EQ(c.lookup(c.key, on, off), c.result) << c.name;
        if (c.result == ResultCode::Success) {
            EXPECT_EQ(on.size(), c.onCount) << c.name;
            EXPECT_EQ(off.size(), c.onCount) << c.name;
            // Equal lengths alone would also pass if the same list were copied into both
            // arguments.
            EXPECT_NE(on, off) << c.name;
        } else {
            EXPECT_EQ(on, QStringList{QStringLiteral("on")}) << c.name;
            EXPECT_EQ(off, QStringList{QStringLiteral("off")}) << c.name;
        }
    }
}
