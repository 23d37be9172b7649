/*
 * Makes the pages of the menu from two numbers, the first-level menu and the entry below it, where
 * -1 stands for the first-level page itself. A request goes through createInterface to getFactory,
 * which picks the factory from the override map or the fixed table, and then to that factory's
 * create. Factories answer null for an entry they do not know, and the null goes back to the
 * caller. Finding a factory also has side effects during start-up: it shows progress and, for menu
 * 0, changes a flag of the application.
 */
#include "shell/interfacefactory.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/myapplication.h"
#include "app/main/splashscreen.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codemain.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/operation/autocaliwidget.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/extaxiscaliwidget.h"
#include "pages/operation/ioadminwidget.h"
#include "pages/operation/monitormianwidget.h"
#include "pages/operation/partcaliwidget.h"
#include "pages/operation/positionwidget.h"
#include "pages/operation/speedtorquewidget.h"
#include "pages/operation/toolcaliwidget.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectvartypewidget.h"
#include "pages/programdata/programdataselectvarwidget.h"
#include "pages/programdata/programdatavarwidget.h"
#include "pages/settings/adjustwidget.h"
#include "pages/settings/advancedsetwidget.h"
#include "pages/settings/backupssetwidget.h"
#include "pages/settings/handpulsewidget.h"
#include "pages/settings/heldmanualwidget.h"
#include "pages/settings/heldtechnologymain.h"
#include "pages/settings/iosettingwidget.h"
#include "pages/settings/lockingwidget.h"
#include "pages/settings/manualwidget.h"
#include "pages/settings/mechanicalwidget.h"
#include "pages/settings/operatwidget.h"
#include "pages/settings/othersetwidget.h"
#include "pages/settings/powersetwidget.h"
#include "pages/settings/settingmain.h"
#include "pages/settings/timeandlanguage.h"
#include "pages/settings/weldcommuwidget.h"
#include "shell/userpages.h"
#include "widgets/middlewidgetbase.h"

// The rows below name the class each menu page is. A page whose class is not in this version is
// a placeholder under that name; when the class lands, its call replaces the placeholder's.

namespace {

// The jog groups of the "inching Para" page, in page order.
QStringList manualGroups() {
    // Translated on each call, so the texts follow the language in force when the page is made.
    // The position is not the number in the name: GroundRackPara stands at index 5, which puts
    // ExtaxisPara3 at 6 and ExtaxisPara4 at 7.
    return {QCoreApplication::translate("QObject", "JointJogPara"),
            QCoreApplication::translate("QObject", "SpaceJogLinePara"),
            QCoreApplication::translate("QObject", "SpaceJogPosePara"),
            QCoreApplication::translate("QObject", "ExtaxisPara1"),
            QCoreApplication::translate("QObject", "ExtaxisPara2"),
            QCoreApplication::translate("QObject", "GroundRackPara"),
            QCoreApplication::translate("QObject", "ExtaxisPara3"),
            QCoreApplication::translate("QObject", "ExtaxisPara4")};
}

// One object of each kind for the whole run. The table below holds their addresses, so they are
// never deleted; the pages they create belong to the parent passed in.
CodeFactory g_codeFactory;
ProgramDataFactory g_programDataFactory;
SettingFactory g_settingFactory;
IOFactory g_ioFactory;
DemarcateFactory g_demarcateFactory;
UserManagementFactory g_userManagementFactory;
ProductionFactory g_productionFactory;
MonitorFactory g_monitorFactory;

// One first-level menu: the factory to use, and the progress value and text for the start-up
// picture. The text stays untranslated here.
struct FactoryRow {
    AbstractFactory* factory;
    int progress;
    const char* message;
};

// The index is the first-level menu number, so the order of the rows is part of the meaning: row 0
// is the code menu, row 7 the monitor. A row put in the middle would shift every menu after it.
// The array takes its size from kFirstMenuCount; if that grows without a new row, the language
// fills the rest with null factories. QT_TRANSLATE_NOOP only marks the texts for translation,
// which is done when they are shown.
const FactoryRow kFactories[InterfaceFactory::kFirstMenuCount] = {
    {&g_codeFactory, 20, QT_TRANSLATE_NOOP("QObject", "Loading CodeFactory files...")},
    {&g_programDataFactory, 30, QT_TRANSLATE_NOOP("QObject", "Loading ProgramDataFactory files...")},
    {&g_settingFactory, 40, QT_TRANSLATE_NOOP("QObject", "Loading SettingFactory files...")},
    {&g_ioFactory, 50, QT_TRANSLATE_NOOP("QObject", "Loading IOFactory files...")},
    {&g_demarcateFactory, 60, QT_TRANSLATE_NOOP("QObject", "Loading DemarcateFactory files...")},
    {&g_userManagementFactory, 70, QT_TRANSLATE_NOOP("QObject", "Loading UserManagementFactory files...")},
    {&g_productionFactory, 80, QT_TRANSLATE_NOOP("QObject", "Loading ProductionFactory files...")},
    {&g_monitorFactory, 90, QT_TRANSLATE_NOOP("QObject", "Loading MonitorFactory files...")},
};

}  // namespace

// The pattern of every factory here: -1 makes the first-level page, which gets only its own menu
// number, and 0 upwards make the pages below it, which get both numbers. Any other number gives
// null, which createInterface hands on.
QWidget* CodeFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new CodeMain(firstMenu, parent);
        case 0:
            return new RobotRaskListWidget(firstMenu, secondMenu, parent);
        case 1:
            return new CodeeditorWidget(firstMenu, secondMenu, parent);
        default:
            return nullptr;
    }
}

// The three lower pages are numbered 0 to 2; a new one takes the next free number, as the existing
// ones are fixed by their case.
QWidget* ProgramDataFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new ProgramDataMain(firstMenu, parent);
        case 0:
            return new ProgramDataSelectVarTypeWidget(firstMenu, secondMenu, parent);
        case 1:
            return new ProgramDataSelectVarWidget(firstMenu, secondMenu, parent);
        case 2:
            return new ProgramDataVarWidget(firstMenu, secondMenu, parent);
        default:
            return nullptr;
    }
}

// The longest list, 0 to 9. Some pages get a translated title or a list of groups from here, so
// the same class could serve another menu entry with other texts.
QWidget* SettingFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new SettingMain(firstMenu, parent);
        case 0:
            return new MechanicalWidget(firstMenu, secondMenu, parent);
        case 1:
            // The groups are built afresh for each page, in the order that manualGroups gives.
            return new ManualWidget(firstMenu, secondMenu, manualGroups(), parent);
        case 2:
            return new AdvancedSetWidget(firstMenu, secondMenu, parent);
        case 3:
            return new IOSettingWidget(firstMenu, secondMenu, parent);
        case 4:
            return new OperatWidget(firstMenu, secondMenu,
                                    QCoreApplication::translate("QObject", "operating parameter"), parent);
        case 5:
            return new BackupsSetWidget(firstMenu, secondMenu, parent);
        case 6:
            return new TimeAndLanguage(firstMenu, secondMenu, parent);
        case 7:
            return new OtherSetWidget(firstMenu, secondMenu,
                                      QCoreApplication::translate("QObject", "teachingSet"), parent);
        case 8:
            return new PowerSetWidget(firstMenu, secondMenu, parent);
        case 9:
            // The title is joined from two texts that are translated separately, without a space
            // between them: untranslated it reads "HandPulsePara". A translation has to work with
            // this word order.
            return new HandPulseWidget(firstMenu, secondMenu,
                                       QCoreApplication::translate("QObject", "HandPulse") +
                                           QCoreApplication::translate("QObject", "Para"),
                                       parent);
        default:
            return nullptr;
    }
}

// One lower page only, number 0; every number other than -1 and 0 gives null.
QWidget* IOFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new IOMian(firstMenu, parent);
        case 0:
            return new IOAdminWidget(firstMenu, secondMenu, parent);
        default:
            return nullptr;
    }
}

// Lower pages 0 to 3, each given both menu numbers and the parent and no text from here.
QWidget* DemarcateFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new DemarcateMain(firstMenu, parent);
        case 0:
            return new ToolCaliWidget(firstMenu, secondMenu, parent);
        case 1:
            return new ExtAxisCaliWidget(firstMenu, secondMenu, parent);
        case 2:
            return new PartCaliWidget(firstMenu, secondMenu, parent);
        case 3:
            return new AutoCaliWidget(firstMenu, secondMenu, parent);
        default:
            return nullptr;
    }
}

// Both page classes take the same arguments as those of the other factories, so createInterface
// treats this menu no differently.
QWidget* UserManagementFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new UserMain(firstMenu, parent);
        case 0:
            return new UserOperation(firstMenu, secondMenu, parent);
        default:
            return nullptr;
    }
}

// Pages 0 to 2 get a translated title, looked up when the page is created.
QWidget* ProductionFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new HeldTechnologyMain(firstMenu, parent);
        case 0:
            return new AdjustWidget(firstMenu, secondMenu,
                                    QCoreApplication::translate("QObject", "AdjustSetting"), parent);
        case 1:
            return new LockingWidget(firstMenu, secondMenu,
                                     QCoreApplication::translate("QObject", "ProgramLock"), parent);
        case 2:
            return new HeldManualWidget(firstMenu, secondMenu,
                                        QCoreApplication::translate("QObject", "ManualSetting"), parent);
        case 3:
            return new WeldCommuWidget(firstMenu, secondMenu, QString(), parent);
        default:
            return nullptr;
    }
}

// As the last row of the table, this factory serves menu 7.
QWidget* MonitorFactory::create(int firstMenu, int secondMenu, QWidget* parent) {
    switch (secondMenu) {
        case -1:
            return new MonitorMianWidget(firstMenu, parent);
        case 0:
            // Two separately translated words joined without a space, "System" and "info".
            return new PositionWidget(firstMenu, secondMenu,
                                      QCoreApplication::translate("QObject", "System") +
                                          QCoreApplication::translate("QObject", "info"),
                                      parent);
        case 1:
            return new SpeedTorqueWidget(firstMenu, secondMenu,
                                         QCoreApplication::translate("QObject", "Speed And Torque"), parent);
        default:
            return nullptr;
    }
}

// Puts a factory in the place of the table's row, or adds one for a number outside the table. Null
// takes the override away, and a listed menu then falls back to its row. Only the pointer is kept,
// so the factory must live for as long as it is registered.
void InterfaceFactory::registerFactory(int firstMenu, AbstractFactory* factory) {
    if (factory == nullptr) {
        overrides_.erase(firstMenu);
    } else {
        overrides_[firstMenu] = factory;
    }
}

// Finds the factory for a first-level menu. A number is valid if the table lists it or an override
// exists: 8 is refused with a warning and null until a factory is registered for it. An override
// takes precedence over the row, but the row's progress and text are still the ones shown.
AbstractFactory* InterfaceFactory::getFactory(int firstMenu) const {
    const auto custom = overrides_.find(firstMenu);
    const bool listed = firstMenu >= 0 && firstMenu < kFirstMenuCount;
    if (!listed && custom == overrides_.end()) {
        LOG_WARN("[InterfaceFactory::getFactory] Case chemical plant error; firstMenu = {}", firstMenu);
        return nullptr;
    }
    // Done on every request for menu 0, for its lower pages as well, and also when an override
    // serves it.
    if (firstMenu == 0) {
        MyApplication::loadMainWidget = false;
    }
    // The start-up picture stands only while the start-up builds the pages (it is made first and
    // gone when the main window stands); a page built later shows none.
    if (listed && SplashScreen::hasInstance()) {
        const FactoryRow& row = kFactories[firstMenu];
        // The text is translated here, at the time of showing. Progress runs from 20 for menu 0 to
        // 90 for menu 7, so it climbs evenly when the menus are built in order.
        SplashScreen::getInstance()->showProgressMessage(row.progress, qtr(row.message));
    }
    // The table is indexed only when there is no override. The check at the top has then made sure
    // that the number is listed, so the index stays within the array.
    return custom != overrides_.end() ? custom->second : kFactories[firstMenu].factory;
}

// Makes one page and returns it, or null for an unknown menu or entry. The page belongs to parent
// by the usual Qt rule; with a null parent the caller has to delete it.
QWidget* InterfaceFactory::createInterface(int firstMenu, int secondMenu, QWidget* parent) const {
    AbstractFactory* factory = getFactory(firstMenu);
    if (factory == nullptr) {
        return nullptr;
    }
    QWidget* page = factory->create(firstMenu, secondMenu, parent);
    // Called after create has returned, when the page's constructor has finished. The cast gives
    // null both for a null page and for one not derived from MiddleWidgetBase, so these are
    // returned as they are.
    if (auto* first = qobject_cast<MiddleWidgetBase*>(page)) {
        first->loadSecondWidgets();
    }
    return page;
}
