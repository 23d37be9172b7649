/*
 * Turns fixed rows of resource paths into five lookup tables, so that a control can ask for its
 * pictures by the text it shows. The rows hold untranslated source texts; buildIconTables
 * translates them into keys and fills the tables, and the lookup functions then search those
 * tables with the caller's text. Until the first build the tables are empty and a lookup answers
 * TableKeyNotFound. The tables are function-local statics shared by the build, the lookups and the
 * accessors, with no locking.
 */
#include "catalog/iconcatalog.h"

#include <QCoreApplication>
#include <QVector>

#include "robotlink/resultcode.h"

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction; the translation happens here. The context
// must stay "QObject", as in the markers, because a text not found under its context comes back
// untranslated.
QString tr(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

// The axis direction buttons: choice 0 positive, choice 1 negative; the same pictures for every axis.
const char* const kAxisKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "J1"), QT_TRANSLATE_NOOP("QObject", "J2"),
    QT_TRANSLATE_NOOP("QObject", "J3"), QT_TRANSLATE_NOOP("QObject", "J4"),
    QT_TRANSLATE_NOOP("QObject", "J5"), QT_TRANSLATE_NOOP("QObject", "J6"),
};
// Must keep the order of kAxisOffIcons, since both lists are indexed by the same choice.
const char* const kAxisOnIcons[] = {
    ":/image/svg/setting/positivedirection_on.svg",
    ":/image/svg/setting/negativedirection_on.svg",
};
const char* const kAxisOffIcons[] = {
    ":/image/svg/setting/positivedirection_off.svg",
    ":/image/svg/setting/negativedirection_off.svg",
};

// The control panel's mode choice: manual, full speed, automatic.
const char* const kControlPanelKey = QT_TRANSLATE_NOOP("QObject", "pattern");
const char* const kControlPanelOnIcons[] = {
    ":/image/svg/controlpanel/manual_on.svg",
    ":/image/svg/controlpanel/fullspeed_on.svg",
    ":/image/svg/controlpanel/auto_on.svg",
};
const char* const kControlPanelOffIcons[] = {
    ":/image/svg/controlpanel/manual_off.svg",
    ":/image/svg/controlpanel/fullspeed_off.svg",
    ":/image/svg/controlpanel/auto_off.svg",
};

// The motor switch, off picture first.
const char* const kMotorKey = QT_TRANSLATE_NOOP("QObject", "motor");
const char* const kMotorIcons[] = {
    ":/image/svg/controlpanel/motor_off.svg",
    ":/image/svg/controlpanel/motor_on.svg",
};

// The tool-bar state buttons: one picture per choice of the button's parameter row, in its order.
struct ToolBarRow {
    // Also the source of the table key. "pattern" and "motor" serve the control panel and motor
    // tables too, with other pictures, which is why the tables are kept apart.
    const char* key;
    // The length differs by row, from one picture for "speed" to 24 for "CoordinateAxis". A
    // picture shared by two choices is listed twice, as run_off is for choices 1 and 2 of
    // "operation", so that the later indexes stay right.
    QVector<const char*> icons;
};
// The QVector members are constructed during static initialisation, so buildIconTables must not be
// called from a static initialiser in another source file.
const ToolBarRow kToolBarRows[] = {
    {QT_TRANSLATE_NOOP("QObject", "operation"),
     {":/image/svg/tool/run_on.svg", ":/image/svg/tool/run_off.svg", ":/image/svg/tool/run_off.svg"}},
    {QT_TRANSLATE_NOOP("QObject", "pattern"),
     {":/image/svg/tool/manual.svg", ":/image/svg/tool/fullspeed.svg", ":/image/svg/tool/auto.svg"}},
    {QT_TRANSLATE_NOOP("QObject", "speed"), {":/image/svg/tool/speed.svg"}},
    {QT_TRANSLATE_NOOP("QObject", "motor"),
     {":/image/svg/tool/enabled_off.svg", ":/image/svg/tool/enabled_on.svg"}},
    {QT_TRANSLATE_NOOP("QObject", "Mechanical"),
     {":/image/svg/tool/robot.svg", ":/image/svg/tool/descartes.svg"}},
    {QT_TRANSLATE_NOOP("QObject", "CoordinateAxis"),
     {":/image/svg/tool/basecoordinates.svg",
      ":/image/svg/tool/worldcoordinates.svg",
      ":/image/svg/tool/tool.svg",
      ":/image/svg/tool/joint_coordinate.svg",
      ":/image/svg/tool/workpiece.svg",
      ":/image/svg/tool/external.svg",
      ":/image/svg/tool/move_x.svg",
      ":/image/svg/tool/move_y.svg",
      ":/image/svg/tool/move_z.svg",
      ":/image/svg/tool/zhuan_z.svg",
      ":/image/svg/tool/zhuan_y.svg",
      ":/image/svg/tool/zhuan_x.svg",
      ":/image/svg/tool/J1.svg",
      ":/image/svg/tool/J2.svg",
      ":/image/svg/tool/J3.svg",
      ":/image/svg/tool/J4.svg",
      ":/image/svg/tool/J5.svg",
      ":/image/svg/tool/J6.svg",
      ":/image/svg/tool/external1.svg",
      ":/image/svg/tool/external2.svg",
      ":/image/svg/tool/external3.svg",
      ":/image/svg/tool/external4.svg",
      ":/image/svg/tool/external5.svg",
      ":/image/svg/tool/external6.svg"}},
};

// The second-level page buttons: unselected picture, then selected. A key is `prefix` (not
// translated) followed by the translations of `key` and `suffix`, with no blank between them.
struct MenuRow {
    // Goes into the key as written; rows without a prefix hold "", which adds nothing.
    const char* prefix;
    const char* key;
    // Null when the key ends with `key`. Untranslated, the two "HandPulse" rows give the keys
    // "HandPulse" and "HandPulsePara".
    const char* suffix;
    const char* offIcon;
    const char* onIcon;
};
// Rows may share pictures, as "inching Para" and "manual" do, but need different composed keys in
// each language: if two rows translate alike, the later one replaces the earlier in the map.
const MenuRow kMenuRows[] = {
    {"", QT_TRANSLATE_NOOP("QObject", "operating"), nullptr, ":/image/svg/setting/second/operating_off.svg",
     ":/image/svg/setting/second/operating_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "backups"), nullptr, ":/image/svg/setting/second/backups_off.svg",
     ":/image/svg/setting/second/backups_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "commu"), nullptr, ":/image/svg/setting/second/commu_off.svg",
     ":/image/svg/setting/second/commu_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "power"), nullptr, ":/image/svg/setting/second/power_off.svg",
     ":/image/svg/setting/second/power_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "robot"), nullptr, ":/image/svg/setting/second/mechanical_off.svg",
     ":/image/svg/setting/second/mechanical_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "inching Para"), nullptr, ":/image/svg/setting/second/manual_off.svg",
     ":/image/svg/setting/second/manual_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "manual"), nullptr, ":/image/svg/setting/second/manual_off.svg",
     ":/image/svg/setting/second/manual_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "advanced"), nullptr, ":/image/svg/setting/second/advanced_off.svg",
     ":/image/svg/setting/second/advanced_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "user"), nullptr, ":/image/svg/setting/second/user_off.svg",
     ":/image/svg/setting/second/user_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "key"), nullptr, ":/image/svg/setting/second/key_off.svg",
     ":/image/svg/setting/second/key_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "technology"), nullptr, ":/image/svg/setting/second/technology_off.svg",
     ":/image/svg/setting/second/technology_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "timeAndlanguage"), nullptr,
     ":/image/svg/setting/second/timeAndlanguage_off.svg",
     ":/image/svg/setting/second/timeAndlanguage_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "teachingSet"), nullptr, ":/image/svg/setting/second/rest_off.svg",
     ":/image/svg/setting/second/rest_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "PowerSet"), nullptr, ":/image/svg/setting/limits_off.svg",
     ":/image/svg/setting/limits_on.svg"},
    {"I/O", QT_TRANSLATE_NOOP("QObject", "Setting"), nullptr, ":/image/svg/setting/second/IOSet_off.svg",
     ":/image/svg/setting/second/IOSet_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "locking"), nullptr, ":/image/svg/weldModule/locking_off.svg",
     ":/image/svg/weldModule/locking_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "HandPulse"), nullptr, ":/image/svg/setting/second/shoulun_off.svg",
     ":/image/svg/setting/second/shoulun_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "HandPulse"), QT_TRANSLATE_NOOP("QObject", "Para"),
     ":/image/svg/setting/second/shoulun_off.svg", ":/image/svg/setting/second/shoulun_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "position"), nullptr, ":/image/svg/monitor/position_off.svg",
     ":/image/svg/monitor/position_on.svg"},
    {"", QT_TRANSLATE_NOOP("QObject", "speedTorque"), nullptr, ":/image/svg/monitor/speedometer_off.svg",
     ":/image/svg/monitor/speedometer_on.svg"},
};

// Takes plain arrays as well as QVector, and keeps the order, because an element's position is its
// choice number.
template <typename Paths>
QStringList pathList(const Paths& paths) {
    QStringList list;
    for (const char* path : paths) {
        list.append(QString::fromUtf8(path));
    }
    return list;
}

// Constructed on the first call, so the table exists whichever function asks first. The accessors
// below work the same way.
IconPairTable& axisTable() {
    static IconPairTable table;
    return table;
}
IconPairTable& panelTable() {
    static IconPairTable table;
    return table;
}
IconListTable& motorTable() {
    static IconListTable table;
    return table;
}
IconListTable& toolBarTable() {
    static IconListTable table;
    return table;
}
IconListTable& menuTable() {
    static IconListTable table;
    return table;
}

// Searches with constFind instead of reading by value(), so that a missing key is told apart from
// a stored empty list. The outputs are written only after the key is found.
int lookUpPair(const IconPairTable& table, const QString& key, QStringList& onIcons, QStringList& offIcons) {
    const auto it = table.constFind(key);
    if (it == table.constEnd()) {
        return ResultCode::TableKeyNotFound;
    }
    // QStringList is implicitly shared: the copy is cheap, and a caller that changes its list
    // leaves the table as it was.
    onIcons = it->onIcons;
    offIcons = it->offIcons;
    return ResultCode::Success;
}

int lookUpList(const IconListTable& table, const QString& key, QStringList& icons) {
    const auto it = table.constFind(key);
    if (it == table.constEnd()) {
        return ResultCode::TableKeyNotFound;
    }
    icons = *it;
    return ResultCode::Success;
}

}  // namespace

// Each table is cleared before it is filled, because the keys change with the language and the old
// translations would otherwise stay beside the new ones. The translation must be installed before
// this runs.
void buildIconTables() {
    axisTable().clear();
    const IconListPair axisIcons{pathList(kAxisOnIcons), pathList(kAxisOffIcons)};
    for (const char* key : kAxisKeys) {
        axisTable().insert(tr(key), axisIcons);
    }

    panelTable().clear();
    panelTable().insert(tr(kControlPanelKey),
                        {pathList(kControlPanelOnIcons), pathList(kControlPanelOffIcons)});

    motorTable().clear();
    motorTable().insert(tr(kMotorKey), pathList(kMotorIcons));

    toolBarTable().clear();
    for (const ToolBarRow& row : kToolBarRows) {
        toolBarTable().insert(tr(row.key), pathList(row.icons));
    }

    menuTable().clear();
    for (const MenuRow& row : kMenuRows) {
        QString key = QString::fromUtf8(row.prefix) + tr(row.key);
        if (row.suffix) {
            key += tr(row.suffix);
        }
        // Index 0 is the unselected picture and index 1 the selected one, whereas IconListPair
        // keeps the two looks in separate lists.
        menuTable().insert(key, {QString::fromUtf8(row.offIcon), QString::fromUtf8(row.onIcon)});
    }
}

int directionIcons(const QString& key, QStringList& onIcons, QStringList& offIcons) {
    return lookUpPair(axisTable(), key, onIcons, offIcons);
}

int controlPanelIcons(const QString& key, QStringList& onIcons, QStringList& offIcons) {
    return lookUpPair(panelTable(), key, onIcons, offIcons);
}

int motorIcons(const QString& key, QStringList& icons) {
    return lookUpList(motorTable(), key, icons);
}

int toolBarIcons(const QString& key, QStringList& icons) {
    return lookUpList(toolBarTable(), key, icons);
}

// The caller's key must be composed as in buildIconTables: for the "I/O" row, "I/O" directly
// followed by the translated "Setting".
int menuIcons(const QString& key, QStringList& icons) {
    return lookUpList(menuTable(), key, icons);
}

// This reference, like those returned below, stays valid until the program ends, but
// buildIconTables changes the table behind it, so iterators and element references must not be
// kept across a rebuild.
const IconPairTable& axisDirectionIconTable() {
    return axisTable();
}
const IconPairTable& controlPanelIconTable() {
    return panelTable();
}
const IconListTable& motorIconTable() {
    return motorTable();
}
const IconListTable& toolBarIconTable() {
    return toolBarTable();
}
const IconListTable& menuIconTable() {
    return menuTable();
}
