/*
 * Lists the variables of one type and runs the actions on them: create, edit, copy, remove, record
 * and move. The type arrives through ProgramDataMain's signal before the page opens, and m_varType
 * keeps it for the later calls. Copy, remove and record first ask in a TipWindow and do their work
 * in its callback; a move goes through a dialog, whose affirm leads to moveToPoint and a
 * MoveTargetPoint record. While the page is visible it follows the robot's state and the timer;
 * hideEvent ends both.
 */
#include "pages/programdata/programdataselectvarwidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/programdata/movetargetpoint.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectwidget.h"
#include "params/rbparamodel.h"
#include "params/robotpara.h"
#include "program/model/programdatamodel.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/linkclock.h"
#include "robotlink/linklayout.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/labels/captiontext.h"
#include "widgets/tipwindow.h"

namespace {

// "Do you want to %1 the variable named: %2 ?" for one action.
QString question(const char* action, const QString& name) {
    // The action is an untranslated literal that gets translated here, so callers mark it with
    // QT_TRANSLATE_NOOP. Both arguments go into one arg call, which keeps a "%1" inside a name
    // from being taken for a placeholder.
    return qtr("Do you want to %1 the variable named: %2 ?").arg(qtr(action), name);
}

// The failure of an action on a variable, with its cause on a line of its own when one is known.
void showFailure(const QString& title, const char* action, const QString& cause = QString()) {
    // The title comes already translated, while the action is still the source text and is looked
    // up here.
    QString text = qtr("%1 variable fail!").arg(qtr(action));
    if (!cause.isEmpty()) {
        text += QLatin1Char('\n') + cause;
    }
    TipWindow::getInstance()->addDialogItem(TipWindow::Error, title, text, nullptr, qtr("cancel"),
                                            qtr("affirm"));
}

// Where the program uses the variable, for the question before it goes: "\nIt is used in: T1/M1
// line 2, …", empty when no module names it. A few places are shown, the others counted.
QString usesText(const QString& name) {
    constexpr int kShown = 3;
    constexpr int kCounted = 1000;
    const QVector<ProgramDataModel::VariableUse> uses =
        ProgramDataModel::getInstance()->variableUses(name, kCounted);
    if (uses.isEmpty()) {
        return QString();
    }
    QStringList places;
    for (int i = 0; i < uses.size() && i < kShown; ++i) {
        places << qtr(QT_TRANSLATE_NOOP("QObject", "%1/%2 line %3"))
                      .arg(uses[i].thread, uses[i].module, QString::number(uses[i].row + 1));
    }
    // With five uses, three are named and the fourth entry reads "and 2 more"; with exactly three,
    // no such entry is added.
    if (uses.size() > kShown) {
        places << qtr(QT_TRANSLATE_NOOP("QObject", "and %1 more")).arg(uses.size() - kShown);
    }
    // The places one after the other, the list's separator the language's own.
    QString list = places.front();
    // The list grows by one place per pass, the text so far going in as %1: "A", then "A, B", then
    // "A, B, C".
    for (int i = 1; i < places.size(); ++i) {
        list = qtr(QT_TRANSLATE_NOOP("QObject", "%1, %2")).arg(list, places.at(i));
    }
    return QLatin1Char('\n') + qtr(QT_TRANSLATE_NOOP("QObject", "It is used in: %1")).arg(list);
}

// The point, the way and the three arch values, in the order of the rows in createMoveDialog.
// managedAt and the values in moveToPoint are indexed by that order, so rows, indexes and this
// count change together.
constexpr int kDialogFields = 5;
// The way field's indexes from which the arch fields apply (the Jump ways).
constexpr int kFirstJumpWay = 2;

}  // namespace

ProgramDataSelectVarWidget::ProgramDataSelectVarWidget(std::int32_t firstID, std::int32_t secondID,
                                                       QWidget* parent)
    : BaseSecond(firstID, secondID, parent),
      m_programDataMain(qobject_cast<ProgramDataMain*>(MiddleWidgetBase::holderOf(parent))) {
    // This connection is made here and not in connectSignals, because the first request can come
    // before the controls exist; its handler then builds them.
    if (m_programDataMain != nullptr) {
        connect(m_programDataMain, &ProgramDataMain::openedSelectVarWidget, this,
                &ProgramDataSelectVarWidget::openedSelectVarWidget);
    }
}

ProgramDataSelectVarWidget::~ProgramDataSelectVarWidget() {
    // createMoveDialog hands the dialog no pointer to this page, so it does not go as the page's
    // child and has to be deleted here.
    if (m_moveDialog) {
        delete m_moveDialog.data();
    }
}

QString ProgramDataSelectVarWidget::currentTitle() {
    return selectWidget()->currentViewText();
}

// Builds the contents before it returns the pointer, which would otherwise be null until the first
// show. The two button accessors below do the same.
ProgramDataSelectWidget* ProgramDataSelectVarWidget::selectWidget() {
    buildContents();
    return m_selectWidget;
}

QPushButton* ProgramDataSelectVarWidget::backButton() {
    buildContents();
    return m_backButton;
}

QPushButton* ProgramDataSelectVarWidget::createButton() {
    buildContents();
    return m_createButton;
}

void ProgramDataSelectVarWidget::openedSelectVarWidget(const QString& varType) {
    // The page opens next; it shows the type from its first show on.
    buildContents();
    const QStringList& untracked = ProgramDataModel::getInstance()->varUseTypeModel().untrackedTypes();
    // Creating is not offered without a type, nor for the types the model lists as untracked.
    m_createButton->setHidden(varType.isEmpty() || untracked.contains(varType));
    LOG_DEBUG("[ProgramDataSelectVarWidget::connectSignals] openedSelectVarWidget varType={}", varType);
    // The click signals carry just a variable's name, so the type is kept here for create, edit,
    // copy and remove.
    m_varType = varType;
    m_backButton->setText(withColon(qtr("Program Data")) + varType);
    m_selectWidget->setVarType(varType);
}

void ProgramDataSelectVarWidget::initLayout() {
    m_selectWidget = new ProgramDataSelectWidget(true, false, this);
    auto* topBar = new QWidget(this);
    topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_backButton = new QPushButton(topBar);
    m_backButton->setObjectName(QStringLiteral("rebootingF22"));
    m_backButton->setFixedHeight(35);
    m_backButton->setIcon(QIcon(QStringLiteral(":/image/svg/code/back_murak.svg")));
    m_backButton->setText(qtr("Program Data"));
    m_createButton = new QPushButton(topBar);
    m_createButton->setObjectName(QStringLiteral("rebooting"));
    m_createButton->setIcon(QIcon(QStringLiteral(":/image/svg/code/creation.svg")));
    m_createButton->setText(qtr("Create Var"));
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_backButton);
    top->addStretch();
    top->addWidget(m_createButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(m_selectWidget);
    // This comes last because it connects the buttons and the select widget, which must exist by
    // then.
    connectSignals();
}

void ProgramDataSelectVarWidget::connectSignals() {
    connect(m_backButton, &QPushButton::clicked, this, [this] {
        LOG_DEBUG("[ProgramDataSelectVarWidget::connectSignals] Open ProgramData_SelectVarType Widget");
        if (m_programDataMain != nullptr) {
            m_programDataMain->openwidget(0);
        }
    });
    connect(m_createButton, &QPushButton::clicked, this, [this] {
        LOG_DEBUG("[ProgramDataSelectVarWidget::connectSignals] Creating A New Var");
        if (m_programDataMain != nullptr) {
            // An empty name with true asks for a new variable; clickedVar uses the same call with
            // a name and false to edit an existing one.
            m_programDataMain->openVarWidget(m_varType, QString(), true);
        }
    });
    connect(m_selectWidget, &ProgramDataSelectWidget::clickedVar, this,
            &ProgramDataSelectVarWidget::clickedVar);
    connect(m_selectWidget, &ProgramDataSelectWidget::clickedVarCopy, this,
            &ProgramDataSelectVarWidget::clickedVarCopy);
    connect(m_selectWidget, &ProgramDataSelectWidget::clickedVarRemove, this,
            &ProgramDataSelectVarWidget::clickedVarRemove);
    connect(m_selectWidget, &ProgramDataSelectWidget::clickedVarRecord, this,
            &ProgramDataSelectVarWidget::clickedVarRecord);
    connect(m_selectWidget, &ProgramDataSelectWidget::clickedVarMove, this,
            &ProgramDataSelectVarWidget::clickedVarMove);
}

void ProgramDataSelectVarWidget::clickedVar(const QString& name) {
    LOG_DEBUG("[ProgramDataSelectVarWidget::clickedVar] Edit Var={}", name);
    if (m_programDataMain != nullptr) {
        m_programDataMain->openVarWidget(m_varType, name, false);
    }
}

void ProgramDataSelectVarWidget::clickedVarCopy(const QString& name) {
    // The new name is settled once, before the question, and carried through to copyVar, so the
    // copy gets the very name that the operator agreed to.
    const QString newName = ProgramDataModel::getInstance()->getAutoName(name);
    LOG_DEBUG("[ProgramDataSelectVarWidget::clickedVarCopy] Clicked Copy Button, Var={}, New VarName={}",
              name, newName);
    const QString text = question(QT_TRANSLATE_NOOP("QObject", "Copy"), name) +
                         qtr("The new variable named: %1.").arg(newName);
    // The callback captures copies of both names, because it may run after this method has
    // returned and references would then dangle.
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, qtr("Copy") + qtr("Var"), text,
        [this, name, newName] { copyVar(name, newName); }, qtr("cancel"), qtr("affirm"));
}

void ProgramDataSelectVarWidget::copyVar(const QString& name, const QString& newName) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    int attribute = 0;
    QStringList dims;
    QVariant value;
    // A source gone by the answer leaves nothing to copy.
    const bool found = model->varExists(name, attribute, dims, value);
    // When the source is not found, the short circuit skips insertVariable, which would otherwise
    // get the default attribute and an empty value. Both failures show the same message; found in
    // the log line tells them apart.
    if (!found || !model->insertVariable(m_varType, newName, attribute, dims, value, true)) {
        LOG_WARN("[ProgramDataSelectVarWidget::copyVar] Copy refused, Var={}, found={}", name, found);
        showFailure(qtr("Copy") + qtr("Var"), QT_TRANSLATE_NOOP("QObject", "Copy"));
    }
}

void ProgramDataSelectVarWidget::clickedVarRemove(const QString& name) {
    LOG_DEBUG("[ProgramDataSelectVarWidget::connectSignals] Clicked Remove Button, Var={}", name);
    QString threadName;
    QString moduleName;
    // A variable used by a running thread is turned down before any question is asked. The call
    // fills in the thread and module names, and the warning offers no action, just the one button
    // to acknowledge it.
    if (ProgramDataModel::getInstance()->checkVarInRunningThread(name, threadName, moduleName)) {
        LOG_DEBUG(
            "[ProgramDataSelectVarWidget::clickedVarRemove] The thread using variable is running, "
            "varName={}, "
            "threadName={}, moduleName={}",
            name, threadName, moduleName);
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Warning, qtr("Remove Var"),
            qtr("The thread=%1 using variable is running").arg(threadName), nullptr, QString(),
            qtr("affirm"));
        return;
    }
    // A variable may still be named in modules that are not running, so the question lists those
    // places and leaves the decision to the operator.
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr("Remove") + qtr("Var"),
        question(QT_TRANSLATE_NOOP("QObject", "Remove"), name) + usesText(name),
        [this, name] { removeVar(name); }, qtr("cancel"), qtr("affirm"));
}

void ProgramDataSelectVarWidget::removeVar(const QString& name) {
    LOG_DEBUG("[ProgramDataSelectVarWidget::clickedVarRemove] Clicked remove var, type={}, name={}.",
              m_varType, name);
    if (!ProgramDataModel::getInstance()->delVariable(m_varType, name, true)) {
        showFailure(qtr("Remove") + qtr("Var"), QT_TRANSLATE_NOOP("QObject", "Remove"));
    }
}

void ProgramDataSelectVarWidget::clickedVarRecord(const QString& name) {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, qtr("Record") + qtr("Point"),
        question(QT_TRANSLATE_NOOP("QObject", "Record"), name), [this, name] { recordVar(name); },
        qtr("cancel"), qtr("affirm"));
}

void ProgramDataSelectVarWidget::recordVar(const QString& name) {
    LOG_DEBUG("[ProgramDataSelectVarWidget::clickedVarRecord] Clicked record var, type={}, name={}.",
              m_varType, name);
    // Where the robot is when the operator affirms: a status read that begins after this tap.
    ProgramDataModel::getInstance()->recordFreshPointPos(name, MurakRobot::steadyMs(), [name](int result) {
        // The callback holds the name and not the page, so a result that arrives after the page is
        // gone touches none of its members.
        if (result != ResultCode::Success) {
            LOG_WARN("[ProgramDataSelectVarWidget::recordVar] Record refused, Var={}, ret={}", name, result);
            showFailure(qtr("Record") + qtr("Point"), QT_TRANSLATE_NOOP("QObject", "Record"));
            return;
        }
        // The record lands in the project's file; the controller holds the program as downloaded,
        // and its online value shows the old point until the next download.
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Information, qtr("Record") + qtr("Point"),
            qtr(QT_TRANSLATE_NOOP("QObject", "The robot's position was recorded in %1.")).arg(name) +
                QLatin1Char('\n') +
                qtr(QT_TRANSLATE_NOOP("QObject",
                                      "The controller takes the new position at the next download.")),
            nullptr, QString(), qtr("affirm"));
    });
}

void ProgramDataSelectVarWidget::clickedVarMove(const QString& name) {
    CreateDialogs* dialog = createMoveDialog(name);
    // The lambda hides or shows fields 2 to 4, the arch values, and passes over an index at which
    // the dialog has no field.
    const auto setArchHidden = [dialog](bool hidden) {
        for (int i = 2; i < kDialogFields; ++i) {
            if (DynamicWidget_General* field = dialog->managedAt(i)) {
                field->setHidden(hidden);
            }
        }
    };
    // The dialog opens with MoveJ, which takes no arch values, so these fields start hidden until
    // a Jump way is chosen.
    setArchHidden(true);
    if (DynamicWidget_General* way = dialog->managedAt(1)) {
        // The value arrives as the way's index in text form: "1" (MoveL) keeps the arch fields
        // hidden and "2" (JumpJ) shows them. With the dialog as context, the connection ends
        // together with the dialog pointer it uses.
        connect(way, &DynamicWidget_General::setValue, dialog,
                [setArchHidden](int, const QString& value) { setArchHidden(value.toInt() < kFirstJumpWay); });
    }
    connect(dialog, &CreateDialogs::affirm, this, [this, dialog] { moveToPoint(dialog); });
}

CreateDialogs* ProgramDataSelectVarWidget::createMoveDialog(const QString& name) {
    const QStringList names = ProgramDataModel::getInstance()->getVarNames(
        QStringLiteral("Points"), ProgramDataModel::VarNamesScalars | ProgramDataModel::VarNamesNoPredefined);
    // The point row takes an index into names as its value, so both must come from the same list.
    // A name that the filter left out, such as a predefined one, gives -1.
    const int chosen = static_cast<int>(names.indexOf(name));
    const QString mm = QStringLiteral("mm");
    // The order of the ways matters beyond the display: the index plus 1 becomes moveWay in the
    // record, and kFirstJumpWay divides the list at index 2.
    const std::vector<RobotPara> rows{
        RobotPara(qtr("Motion") + qtr("Point"), 1000, QString(), QString::number(chosen), names, QString()),
        RobotPara(qtr("Motion") + qtr("Way"), 1000, QString(), QStringLiteral("MoveJ"),
                  {QStringLiteral("MoveJ"), QStringLiteral("MoveL"), QStringLiteral("JumpJ"),
                   QStringLiteral("JumpL"), QStringLiteral("Jump")},
                  QString()),
        RobotPara(QStringLiteral("AcrhS"), 10, QStringLiteral("float"), QStringLiteral("0"), {}, mm),
        RobotPara(QStringLiteral("ArchE"), 10, QStringLiteral("float"), QStringLiteral("0"), {}, mm),
        RobotPara(QStringLiteral(" LimZ"), 10, QStringLiteral("float"), QStringLiteral("0"), {}, mm),
    };
    // One move dialog is tracked at a time: an earlier one that still exists is closed before the
    // pointer moves on to the new one.
    if (m_moveDialog) {
        m_moveDialog->close();
    }
    auto* dialog = new CreateDialogs(qtr("ExecuteMotion To Point"), nullptr, nullptr);
    m_moveDialog = dialog;
    // The rows must be set before the dialog is returned, because clickedVarMove looks up its
    // fields by index straight away.
    dialog->setParaRows(rows);
    return dialog;
}

void ProgramDataSelectVarWidget::moveToPoint(CreateDialogs* dialog) {
    const QStringList values = dialog->getValues();
    // The indexes 0 to 4 are used below without further checks, so a different number of values
    // ends the move here, without a message.
    if (values.size() != kDialogFields) {
        return;
    }
    QString target;
    // The operator may have picked another point in the dialog than the one clicked, so the name
    // is taken from the box now. Without such a box it stays empty.
    if (DynamicWidget_General* field = dialog->managedAt(0)) {
        if (auto* box = qobject_cast<QComboBox*>(field->controlWidget())) {
            target = box->currentText();
        }
    }
    const float limZ = values.at(4).toFloat();
    const float archE = values.at(3).toFloat();
    const float archS = values.at(2).toFloat();
    // The list counts the ways from 0 and the record from 1: JumpL at index 3 is sent as 4. A text
    // that is no number converts to 0 and so gives 1, the value of MoveJ.
    const auto way = static_cast<std::int16_t>(values.at(1).toUShort() + 1);
    // The point's texts are fetched at the affirm and not when the dialog opened, so they are the
    // ones the model gives at that moment.
    const QStringList point =
        ProgramDataModel::getInstance()->getVarInitValueList(target, QStringLiteral("Points"));
    const MoveTargetPoint record(point, way, archS, archE, limZ);

    // The result starts as Failed, so a branch that sets a cause and writes nothing still ends in
    // the failure message below.
    int result = ResultCode::Failed;
    QString cause;
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    // Without a robot the address is 0, the same value that stands for no published address; the
    // null check comes first below, so the operator is told about the connection instead.
    const std::uint16_t address = robot != nullptr ? robot->stateMgr()->getRbPointAddr() : 0;
    // A nonzero data type places the target in the program area; 0, or no robot, selects the
    // layout's own area.
    const std::uint32_t area = robot != nullptr && robot->stateMgr()->getRbPointDataType() != 0
                                   ? MurakRobot::ProgramArea::kArea
                                   : MurakRobot::Layout::kArea;
    // A point that does not convert whole would send zeros toward the origin, and address 0 of
    // area 128 is the command mailbox: neither is written.
    if (robot == nullptr) {
        cause = qtr(QT_TRANSLATE_NOOP("QObject", "The controller is not connected."));
    } else if (!MoveTargetPoint::isComplete(point)) {
        LOG_WARN("[ProgramDataSelectVarWidget::clickedVarMove] Point={} does not hold a whole position",
                 target);
        cause = qtr(QT_TRANSLATE_NOOP("QObject", "The point %1 does not hold a whole position.")).arg(target);
    } else if (address == 0) {
        LOG_WARN("[ProgramDataSelectVarWidget::clickedVarMove] The controller names no target address");
        cause = qtr(QT_TRANSLATE_NOOP("QObject", "The controller names no target address."));
    } else if (robot->baseHighInfo()->getRobMoving() != 0) {
        // writeToController makes the same check and would return Failed. Asking here first lets
        // the operator read the reason instead of a code.
        cause = qtr(QT_TRANSLATE_NOOP("QObject", "The robot is moving."));
    } else {
        result = record.writeToController(address, area);
        if (result != ResultCode::Success) {
            cause = qtr(QT_TRANSLATE_NOOP("QObject", "The controller did not take the target (code %1)."))
                        .arg(result);
        }
    }
    LOG_DEBUG("[ProgramDataSelectVarWidget::clickedVarMove] affirm Move var = {}; ret = {}", target, result);
    if (result != ResultCode::Success) {
        showFailure(qtr("Motion") + qtr("Point"), QT_TRANSLATE_NOOP("QObject", "Motion"), cause);
    }
}

void ProgramDataSelectVarWidget::updateEnabled() {
    BaseSecond::updateEnabled();
    RbParaModel* para = RbParaModel::getInstance();
    // Creating and the list's items are locked while a robot move thread is reported or the mode
    // is 2. Both conditions have a change signal that showEvent connects to this method.
    const bool allowed = !para->robotMoveThread() && para->robotMode() != 2;
    // Before the build there is nothing to lock; the first show asks again.
    if (m_selectWidget == nullptr) {
        return;
    }
    // The button is made in the same initLayout run as the select widget, so the one null check
    // above covers both.
    m_createButton->setEnabled(allowed);
    m_selectWidget->setItemsEnabled(allowed);
}

void ProgramDataSelectVarWidget::showEvent(QShowEvent* event) {
    // The base goes first because m_selectWidget is the receiver of a connection below and has to
    // be built by then.
    BaseSecond::showEvent(event);
    RbParaModel* para = RbParaModel::getInstance();
    // A second show without a hide in between would otherwise connect twice and run the slots
    // twice per signal. Disconnecting a handle that was not set or is already broken does nothing.
    disconnect(m_moveThreadConnection);
    disconnect(m_modeConnection);
    disconnect(m_tickConnection);
    m_moveThreadConnection =
        connect(para, &RbParaModel::changeRobotMoveThread, this, &ProgramDataSelectVarWidget::updateEnabled);
    m_modeConnection =
        connect(para, &RbParaModel::changeRobotMode, this, &ProgramDataSelectVarWidget::updateEnabled);
    // Automatic synchronisation is switched on for as long as the page is visible; hideEvent
    // switches it off again, so the two calls have to stay paired.
    ProgramDataModel::getInstance()->setAutoSyncVar(true);
    m_tickConnection = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals,
                               m_selectWidget, &ProgramDataSelectWidget::updateActualValue);
}

void ProgramDataSelectVarWidget::hideEvent(QHideEvent* event) {
    // The tick is cut before synchronisation is switched off, and the base call comes last, the
    // reverse of showEvent. A hidden page thus refreshes no values and does not follow the robot's
    // state.
    disconnect(m_tickConnection);
    disconnect(m_moveThreadConnection);
    disconnect(m_modeConnection);
    ProgramDataModel::getInstance()->setAutoSyncVar(false);
    BaseSecond::hideEvent(event);
}
