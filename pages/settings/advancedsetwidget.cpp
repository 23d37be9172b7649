/*
 * Runs a tabbed page for robot switches, the robot model, the zero positions of robot and external
 * axes, and three parameter groups. initLayout declares the tabs and then makes the two zero
 * tables; a tab's content is built at its first show by its own build function, which moves the
 * tables and buttons made earlier into the tab. Model changes and zeroing are confirmed in a
 * dialog before they go to the configuration, the model or the controller. While the page is
 * shown, motor and motion signals drive refreshMotorDependentControls, which decides what may be
 * operated.
 */
#include "pages/settings/advancedsetwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/settings/advancedtableview.h"
#include "pages/settings/extadvancedtableview.h"
#include "pages/settings/robotmodelbackdroplabel.h"
#include "params/namedvalue.h"
#include "params/rbparamodel.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "robotlink/value.h"
#include "widgets/buttongroup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/labels/captiontext.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kTablePrecision = 2;
constexpr int kSingularityScale = 5;
constexpr int kSketchWidth = 225;
constexpr int kSketchHeight = 265;
// An index in the model chooser, not a robot type number: choosing it saves scaraExtend as true
// and is passed on to the sketch.
constexpr int kColumnScaraOption = 2;
constexpr int kLinkRunning = 2;

// The tab titles, by tab.
const char* const kTabTitles[AdvancedSetWidget::kTabCount] = {
    QT_TRANSLATE_NOOP("QObject", "switchSet"),       QT_TRANSLATE_NOOP("QObject", "configurationPara"),
    QT_TRANSLATE_NOOP("QObject", "robot look zero"), QT_TRANSLATE_NOOP("QObject", "ExtAxis look zero"),
    QT_TRANSLATE_NOOP("QObject", "StrangeAvo"),      QT_TRANSLATE_NOOP("QObject", "OverSpeedPro"),
    QT_TRANSLATE_NOOP("QObject", "AddDelPlan")};

// Follows the order of the rows listed in buildSwitchPage: their running index numbers the
// widgets, and the handler there compares the reported number with these values. Adding or moving
// a row means changing both.
enum SwitchRow { VirtualEnableRow, VirtualModeRow, PointerFollowRow, AxisSimRow };

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Null while there is no robot, so callers must check it each time; axisSimText then falls back to
// "0".
MurakRobot::StateMgr* stateMgr() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->stateMgr() : nullptr;
}

QString axisSimText() {
    MurakRobot::StateMgr* state = stateMgr();
    return state != nullptr ? QString::number(state->getRbAxisSim()) : QStringLiteral("0");
}

// Null for a missing row as well as for a row whose control is of another class, so callers need
// one check for both.
DynamicComboBoxRobotMap* modelCombo(DynamicWidget* row) {
    return row != nullptr ? qobject_cast<DynamicComboBoxRobotMap*>(row->controlWidget()) : nullptr;
}

QVBoxLayout* bareColumn() {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

}  // namespace

// Only the tab titles are declared here; the widgets wait for initLayout. The five names are the
// values that the zero buttons write 1 to.
AdvancedSetWidget::AdvancedSetWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSetWidget(firstID, secondID, qtr(QT_TRANSLATE_NOOP("QObject", "advanced set")), parent),
      setZeroName_(QStringLiteral("rbsetZeroBtn")),
      updateZeroName_(QStringLiteral("rbupdataZeroBtn")),
      goZeroName_(QStringLiteral("rbgoZeroBtn")),
      extSetZeroName_(QStringLiteral("exsetZeroBtn")),
      extGoZeroName_(QStringLiteral("exgoZeroBtn")) {
    QStringList titles;
    for (const char* title : kTabTitles) {
        titles << qtr(title);
    }
    declareTabs(titles);
}

// Pages are added in the order of the title table, and each one calls lazyPage exactly once. That
// keeps tabs_ in step with the titles, so tabPage(index) finds the tab that the index names.
void AdvancedSetWidget::buildTabs() {
    // The button and both groups are made ahead of the tabs they end up in, because initButtons
    // connects them and refreshMotorDependentControls switches them before those tabs have been
    // opened.
    affirmChange_ = new QPushButton(QIcon(QStringLiteral(":/image/svg/dynamicAffirm.svg")),
                                    qtr(QT_TRANSLATE_NOOP("QObject", "affirm change")), this);
    robotZeroButtons_ = new ButtonGroup_V(this);
    extZeroButtons_ = new ButtonGroup_V(this);
    // Placed by their tabs when those are built; until then they stay off the page.
    for (QWidget* widget : {static_cast<QWidget*>(affirmChange_), static_cast<QWidget*>(robotZeroButtons_),
                            static_cast<QWidget*>(extZeroButtons_)}) {
        widget->hide();
    }
    initButtons();

    addPage(QStringLiteral("Panel"), qtr(kTabTitles[SwitchTab]),
            createVScrollArea(lazyPage([this](QWidget* tab) { return buildSwitchPage(tab); }), this, true,
                              QStringLiteral("ScrollArea")));
    addPage(QStringLiteral("Panel"), qtr(kTabTitles[ConfigurationTab]),
            lazyPage([this](QWidget* tab) { return buildConfigurationPage(tab); }));
    addPage(QStringLiteral("Panel"), qtr(kTabTitles[RobotZeroTab]), createRobotZeroPage());
    addPage(QStringLiteral("Panel"), qtr(kTabTitles[ExtZeroTab]), createExtZeroPage());
    const struct {
        const char* tab;
        const char* group;
        int scale;
    } groups[] = {
        {kTabTitles[SingularityTab], "PointMotionSingularPara", kSingularityScale},
        {kTabTitles[OverspeedTab], "SpaceOverspeedProtecPara", 0},
        {kTabTitles[AccDecTab], "AccAndDecPlanPara", 0},
    };
    for (const auto& group : groups) {
        // Name and scale are copied for the lambda, which runs at the tab's first show, when this
        // loop and its table are long gone.
        const QString name = qtr(group.group);
        const int scale = group.scale;
        MurakBackLoadWidget* page =
            lazyPage([this, name, scale](QWidget* tab) { return buildGroupPage(tab, name, scale); });
        addPage(QStringLiteral("Panel"), qtr(group.tab), createGridActionPanel(this, page, AllFlags));
    }
}

// The button is made by buildTabs, so the page is built first; the two accessors below do the same
// for their groups.
QPushButton* AdvancedSetWidget::affirmChangeButton() {
    buildContents();
    return affirmChange_;
}

ButtonGroup_V* AdvancedSetWidget::robotZeroButtons() {
    buildContents();
    return robotZeroButtons_;
}

ButtonGroup_V* AdvancedSetWidget::extZeroButtons() {
    buildContents();
    return extZeroButtons_;
}

MurakBackLoadWidget* AdvancedSetWidget::lazyPage(const std::function<QLayout*(QWidget*)>& build) {
    auto* tab = new MurakBackLoadWidget(this);
    // The content is built into the tab at its first show, then follows the page's lock.
    connect(tab, &MurakBackLoadWidget::loadWidgetComplete, this, [build](QWidget* page) {
        if (QLayout* layout = build(page)) {
            page->setLayout(layout);
        }
    });
    // Qt calls slots in the order they were connected, so this one finds the editors that the
    // build has just made. Handlers that callers add after lazyPage returns run later still and
    // can override the lock for single controls.
    connect(tab, &MurakBackLoadWidget::loadWidgetComplete, this, &BaseSetWidget::setEditorsEnabled);
    tabs_.push_back(tab);
    return tab;
}

MurakBackLoadWidget* AdvancedSetWidget::tabPage(int index) {
    buildContents();
    // An index outside the tabs gives null.
    return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

// The plain cast here and in extTable rests on initLayout registering the robot table first and
// the external one second. Another order would cast to the wrong class without any error.
AdvancedTableView* AdvancedSetWidget::robotTable() const {
    return static_cast<AdvancedTableView*>(managedAt(0));
}

ExtAdvancedTableView* AdvancedSetWidget::extTable() const {
    return static_cast<ExtAdvancedTableView*>(managedAt(1));
}

void AdvancedSetWidget::styleZeroTableHeader(QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    // A disabled header would take no clicks, and initLayout uses a click on section 0 to toggle
    // the selection of the whole table.
    header->setEnabled(true);
    header->setStyleSheet(
        QStringLiteral("QHeaderView{font:15px;} QHeaderView::section{ background-color:rgba(00, 140, 214, "
                       "0.3);color: black;font:15px;} "));
    header->setHighlightSections(false);
}

void AdvancedSetWidget::initButtons() {
    affirmChange_->setObjectName(QStringLiteral("dynamicAffirm"));
    connect(affirmChange_, &QPushButton::clicked, this, &AdvancedSetWidget::askRobotTypeChange);

    robotZeroButtons_->setRepetition(true);
    // The order of adding gives the indices that robotZeroClicked and
    // refreshMotorDependentControls use: 0 set zero, 1 update zero, 2 back zero.
    robotZeroButtons_->addButton(QStringLiteral("ForwardButton"),
                                 qtr(QT_TRANSLATE_NOOP("QObject", "set zero")));
    robotZeroButtons_->addButton(QStringLiteral("ForwardButton"),
                                 qtr(QT_TRANSLATE_NOOP("QObject", "update zero")));
    robotZeroButtons_->addButton(QStringLiteral("LoseButton"),
                                 qtr(QT_TRANSLATE_NOOP("QObject", "back zero")));
    connect(robotZeroButtons_, &ButtonGroup::buttonGroup, this, &AdvancedSetWidget::robotZeroClicked);

    extZeroButtons_->setRepetition(true);
    // There is no update button here, so back zero is index 1 and not 2 as in the robot group.
    extZeroButtons_->addButton(QStringLiteral("ForwardButton"), qtr("set zero"));
    extZeroButtons_->addButton(QStringLiteral("LoseButton"), qtr("back zero"));
    connect(extZeroButtons_, &ButtonGroup::buttonGroup, this, &AdvancedSetWidget::extZeroClicked);
}

QLayout* AdvancedSetWidget::buildSwitchPage(QWidget* tab) {
    auto* layout = new QVBoxLayout;
    layout->addWidget(createTitleLabel(qtr("switchSet"), tab));
    auto* rows = new QWidget(tab);
    auto* rowLayout = new QVBoxLayout(rows);
    RbParaModel* model = RbParaModel::getInstance();
    // The first two rows share one state: both start from this text, and a change in either goes
    // to setVirtualState.
    const QString virtualText = flagText(model->virtualState());
    const struct {
        const char* name;
        QString value;
    } switches[] = {
        {QT_TRANSLATE_NOOP("QObject", "virtualEnable"), virtualText},
        {QT_TRANSLATE_NOOP("QObject", "virtualMode"), virtualText},
        {QT_TRANSLATE_NOOP("QObject", "PointerFollow"), flagText(model->pointerFollow())},
        {QT_TRANSLATE_NOOP("QObject", "AxisSimu"), axisSimText()},
    };
    int index = 0;
    for (const auto& row : switches) {
        auto* widget = new DynamicWidget_General(
            index,
            RobotPara(qtr(row.name), 3000, QStringLiteral("uint16"), row.value, QStringList(), QString()),
            rows);
        connect(widget, &DynamicWidget_General::setValue, this, [](int which, const QString& value) {
            switch (which) {
                case VirtualEnableRow:
                case VirtualModeRow:
                    RbParaModel::getInstance()->setVirtualState(value == QLatin1String("1"));
                    break;
                case PointerFollowRow:
                    RbParaModel::getInstance()->setPointerFollow(value == QLatin1String("1"));
                    break;
                case AxisSimRow:
                    // Without a robot the change is dropped. Text that is not a number becomes 0,
                    // as toUInt returns 0 on failure.
                    if (MurakRobot::StateMgr* state = stateMgr()) {
                        state->setRbAxisSim(static_cast<std::uint16_t>(value.toUInt()));
                    }
                    break;
                default:
                    break;
            }
        });
        rowLayout->addWidget(widget);
        // Kept so that updateEnabled can show the controller's simulation state again; the other
        // rows are not needed after the build.
        if (index == AxisSimRow) {
            axisSim_ = widget;
        }
        ++index;
    }
    layout->addWidget(rows);
    layout->addStretch();
    return layout;
}

QLayout* AdvancedSetWidget::buildConfigurationPage(QWidget* tab) {
    QVBoxLayout* layout = bareColumn();
    modelGrid_ = new GridWidget_H(qtr("ModelSetting"), tab);
    modelGrid_->build(true);

    auto* sketchPanel = new QWidget(tab);
    auto* sketchLayout = new QVBoxLayout(sketchPanel);
    sketchLayout->addWidget(createTitleLabel(qtr("sketch map"), sketchPanel));
    sketch_ = new RobotModelBackdropLabel(1, kSketchWidth, kSketchHeight, sketchPanel);
    sketch_->reloadPicture();
    sketchLayout->addWidget(sketch_, 0, Qt::AlignCenter);
    sketchLayout->addStretch();

    layout->addWidget(createHScrollArea(QList<QWidget*>{modelGrid_, sketchPanel}, tab, false));
    layout->addStretch();
    // The button was hidden in buildTabs, and setParent hides a widget anyway, so it needs the
    // show() after being placed. The zero tables and button groups are moved into their tabs in
    // the same way.
    affirmChange_->setParent(tab);
    layout->addWidget(affirmChange_, 0, Qt::AlignCenter);
    affirmChange_->show();

    // Row 0 is the robot model chooser, on which the sketch, affirmFunc and the picture update all
    // rely. The picture follows both a change in that row and the grid's own value updates.
    if (DynamicWidget* row = modelGrid_->dynamicWidgetAt(0)) {
        connect(row, &DynamicWidget::changeDynamicValue, this, &AdvancedSetWidget::updateRobotPicture);
    }
    connect(modelGrid_, &GridWidget::changeValueUpdate, this, &AdvancedSetWidget::updateRobotPicture);
    return layout;
}

void AdvancedSetWidget::updateRobotPicture() {
    DynamicWidget* row = modelGrid_ != nullptr ? modelGrid_->dynamicWidgetAt(0) : nullptr;
    DynamicComboBoxRobotMap* combo = modelCombo(row);
    if (combo == nullptr || sketch_ == nullptr) {
        return;
    }
    // Uses the row's displayed value, so the sketch follows a choice before it is confirmed. With
    // the chooser at index 2 the second argument is true, at any other index false.
    sketch_->showRobotType(row->displayValue().toInt(), combo->currentIndex() == kColumnScaraOption);
}

void AdvancedSetWidget::askRobotTypeChange() {
    // The dialog is handed to the shared tip window and can be answered after this page is
    // destroyed, so both answers go through a guarded pointer. Cancel also checks the grid, which
    // exists only once the configuration tab has been built.
    const QPointer<AdvancedSetWidget> self(this);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr(QT_TRANSLATE_NOOP("QObject", "switch robot type")),
        qtr(QT_TRANSLATE_NOOP("QObject", "Do you want to change the robot type?")),
        [self] {
            if (self != nullptr && self->modelGrid_ != nullptr) {
                self->modelGrid_->cancel();
            }
        },
        [self] {
            if (self != nullptr) {
                self->affirmFunc();
            }
        },
        qtr("cancel"), qtr("affirm"));
}

void AdvancedSetWidget::affirmFunc() {
    if (modelGrid_ == nullptr) {
        return;
    }
    DynamicWidget* row = modelGrid_->dynamicWidgetAt(0);
    DynamicComboBoxRobotMap* combo = modelCombo(row);
    if (combo != nullptr) {
        const int type = row->displayValue().toInt();
        // Type and option are saved separately, since scaraExtend comes from the chooser's
        // position and not from the type number. Index 2 stores true, index 0 or 1 stores false.
        const int option = combo->currentIndex();
        GlobalConfig* config = GlobalConfig::getInstance();
        config->setValue({QStringLiteral("Robot"), QStringLiteral("curRobotType")}, type);
        config->setValue({QStringLiteral("Robot"), QStringLiteral("scaraExtend")},
                         option == kColumnScaraOption);
        LOG_DEBUG("[AdvancedSetWidget::affirmFunc] curRobotType = {}; currentIndex = {}", type, option);
        // A failed write is only logged: the robot type is still changed below, with the new
        // values held in the configuration object.
        if (!config->saveFile()) {
            LOG_ERROR(
                "[AdvancedSetWidget::affirmFunc] the configuration file was not written; curRobotType = {}",
                type);
        }
        RbParaModel::getInstance()->changeRobotType(type, false);
    } else {
        LOG_ERROR("[AdvancedSetWidget::affirmFunc] tempComboBoxMap is nullptr;");
    }
    // Reached in both branches, so the grid is told even when row 0 had no model chooser and
    // nothing was saved.
    modelGrid_->valueDynamicChange();
}

QWidget* AdvancedSetWidget::createRobotZeroPage() {
    MurakBackLoadWidget* page = lazyPage([this](QWidget* tab) { return buildRobotZeroPage(tab); });
    // Connected after lazyPage's own handlers and therefore run after them: once the content is
    // built and the general lock applied, the motor rules decide about the zero buttons.
    connect(page, &MurakBackLoadWidget::loadWidgetComplete, this,
            &AdvancedSetWidget::refreshMotorDependentControls);
    return createParaPanel(this, page, QString(), CancelFlag | AffirmFlag, QString(),
                           QStringLiteral("rbconfirmModify"));
}

QWidget* AdvancedSetWidget::createExtZeroPage() {
    MurakBackLoadWidget* page = lazyPage([this](QWidget* tab) { return buildExtZeroPage(tab); });
    connect(page, &MurakBackLoadWidget::loadWidgetComplete, this,
            &AdvancedSetWidget::refreshMotorDependentControls);
    // The page's unlock reaches every box; the locked group stays locked.
    connect(page, &MurakBackLoadWidget::loadWidgetComplete, this, [this] {
        if (ExtAdvancedTableView* table = extTable()) {
            table->applyAxisExclusion();
        }
    });
    return createParaPanel(this, page, QString(), 0, QString(), QString());
}

QLayout* AdvancedSetWidget::buildRobotZeroPage(QWidget* tab) {
    QVBoxLayout* layout = bareColumn();
    auto* top = new QHBoxLayout;
    top->addWidget(createTitleLabel(qtr("robot look zero"), tab));
    top->addStretch();
    // Starts at "0", which setDisplayMode reads as single display, the mode the caption names.
    displaySwitch_ = new DynamicWidget_General(
        0,
        RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "single display")), 3000, QStringLiteral("uint16"),
                  QStringLiteral("0"), QStringList(), QString()),
        tab);
    top->addWidget(displaySwitch_);
    layout->addLayout(top, 1);

    auto* bottom = new QHBoxLayout;
    AdvancedTableView* table = robotTable();
    if (table != nullptr) {
        table->setParent(tab);
        // Set before loadWidget so that it is in place when the loading ends. Column 1 is
        // curPulse, counting select as 0; it is a reading, so it is closed to editing while the
        // other columns are left as they are.
        table->setLoadedCallback([table] {
            table->setColumnEditable(1, false);
            table->setColumnEnabled(1, false);
        });
        table->loadWidget({qtr("select"), qtr("curPulse"), qtr("zeroPulse"), qtr("zeroAngle")}, 1, {},
                          QString());
        bottom->addWidget(table, 1);
        table->show();
    }
    robotZeroButtons_->setParent(tab);
    bottom->addWidget(robotZeroButtons_);
    robotZeroButtons_->show();
    layout->addLayout(bottom, 6);
    connect(displaySwitch_, &DynamicWidget_General::setValue, this, &AdvancedSetWidget::setDisplayMode);
    return layout;
}

QLayout* AdvancedSetWidget::buildExtZeroPage(QWidget* tab) {
    QVBoxLayout* layout = bareColumn();
    auto* title = new QHBoxLayout;
    title->addWidget(createTitleLabel(qtr("ExtAxis look zero"), tab));
    title->addStretch();
    layout->addLayout(title, 3);

    auto* tableRow = new QHBoxLayout;
    if (ExtAdvancedTableView* table = extTable()) {
        table->setParent(tab);
        tableRow->addWidget(table, 1);
        table->show();
    }
    extZeroButtons_->setParent(tab);
    tableRow->addWidget(extZeroButtons_);
    extZeroButtons_->show();
    tableRow->addStretch();
    layout->addLayout(tableRow, 21);

    auto* note = new AnnotationLabel(
        qtr(QT_TRANSLATE_NOOP("QObject",
                              "Note: When axis 1/2 is selected, axes 4 and 5 are not selected. When "
                              "axis 4/5 is selected, axes 1 and 2 are not selected.")),
        tab, QStringLiteral("MyCommonLabelF16"));
    layout->addWidget(note, 3);
    // An empty widget takes the last share of the height. The stretches 3, 21, 3 and 3 add up to
    // 30, so the table row gets about 21/30, seven tenths, where the size limits of the widgets
    // allow it.
    layout->addWidget(new QWidget(tab), 3);
    return layout;
}

QLayout* AdvancedSetWidget::buildGroupPage(QWidget* tab, const QString& group, int scale) {
    QVBoxLayout* layout = bareColumn();
    auto* grid = new GridWidget_H(group, tab);
    grid->build(true);
    // Only the singularity tab passes a scale, 5; the other two groups pass 0 and keep the grid's
    // own scale.
    if (scale > 0) {
        grid->valueScale().set(scale);
    }
    layout->addWidget(grid);
    return layout;
}

void AdvancedSetWidget::setDisplayMode(int, const QString& value) {
    // "1" means multiturn, so the table's single display is switched off; "0" switches it on. The
    // mode is set before the texts are read and loaded back, so the reload below already works in
    // the new mode. The caption then names the mode now in force, not the one a press would bring.
    const bool multiturn = value.toInt() != 0;
    if (AdvancedTableView* table = robotTable()) {
        table->setSingleDisplay(!multiturn);
        // Every cell is shown again from the value it stands for.
        const QMap<QModelIndex, QString> texts = table->cellTexts();
        table->updateMap(texts);
    }
    if (displaySwitch_ != nullptr) {
        displaySwitch_->setText(withColon(multiturn ? qtr(QT_TRANSLATE_NOOP("QObject", "multiturn display"))
                                                    : qtr("single display")));
    }
}

// The index is a position among the managed tables, 0 for the robot and 1 for the external axes.
// The search stops at the first editor holding "1"; a missing table or one without editors gives
// false.
bool AdvancedSetWidget::hasSelectedAxis(int tableIndex) const {
    const DataTableView* table = managedAt(tableIndex);
    if (table == nullptr) {
        return false;
    }
    const QMap<QModelIndex, DynamicBase*> editors = table->cellEditors();
    for (DynamicBase* editor : editors) {
        if (editor->getCurrentValue() == QLatin1String("1")) {
            return true;
        }
    }
    return false;
}

// For questions where only the affirm answer does something. The notices about a missing axis
// selection pass an empty function, as there is nothing to run.
void AdvancedSetWidget::ask(const QString& title, const QString& text, const std::function<void()>& affirm,
                            const QString& cancelText) {
    TipWindow::getInstance()->addDialogItem(TipWindow::Warning, title, text, affirm, cancelText,
                                            qtr("affirm"));
}

// Uses nothing of the page: the dialog callbacks capture just the name, so an answer given after
// the page is destroyed still works. Without a robot the request is dropped.
void AdvancedSetWidget::writeRequest(const QString& name) {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot != nullptr) {
        // The controller answers a request flag by its own state; the queueing result says nothing.
        robot->setValues({{name.toStdString(), MurakRobot::Value(static_cast<std::uint16_t>(1))}});
    }
}

void AdvancedSetWidget::robotZeroClicked(int index) {
    const QString setZero = qtr("set zero");
    const QString tickQuestion = qtr(QT_TRANSLATE_NOOP("QObject", "Is the tick axis set to zero?"));
    switch (index) {
        case 0: {
            const QString name = setZeroName_;
            ask(
                setZero, tickQuestion, [name] { writeRequest(name); }, qtr("cancel"));
            break;
        }
        case 1: {
            const QString name = updateZeroName_;
            ask(
                qtr("update zero"),
                qtr(QT_TRANSLATE_NOOP(
                    "QObject",
                    "Is the zero update operation performed on the selected shaft, and the "
                    "execution must ensure that the selected robot shaft is at the mechanical "
                    "zero position?")),
                [name] { writeRequest(name); }, qtr("cancel"));
            break;
        }
        case 2: {
            const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "Robot back zero"));
            // Back zero is refused before the question is asked: with no axis selected the user
            // gets a notice with no action behind it, and no request is written.
            if (!hasSelectedAxis(0)) {
                ask(title, qtr(QT_TRANSLATE_NOOP("QObject", "No valid axis number selected!")), {},
                    QString());
                break;
            }
            const QString name = goZeroName_;
            ask(
                title, qtr(QT_TRANSLATE_NOOP("QObject", "Do you want to return to zero?")),
                [name] { writeRequest(name); }, qtr("cancel"));
            break;
        }
        default:
            break;
    }
}

void AdvancedSetWidget::extZeroClicked(int index) {
    switch (index) {
        case 0: {
            const QString name = extSetZeroName_;
            ask(
                qtr("set zero"), qtr("Is the tick axis set to zero?"), [name] { writeRequest(name); },
                qtr("cancel"));
            break;
        }
        case 1: {
            const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "exAxis back zero"));
            if (!hasSelectedAxis(1)) {
                ask(title, qtr("No valid axis number selected!"), {}, QString());
                break;
            }
            const QString name = extGoZeroName_;
            ask(
                title, qtr("Do you want to return to zero?"),
                [name] {
                    // Unlike the other zero requests this one goes through the parameter model,
                    // which takes the value as the text "1" with its type name, where writeRequest
                    // passes a typed 1 to the robot.
                    RbParaModel::getInstance()->setOneValue(
                        NamedValue(name, QStringLiteral("uint16"), QStringLiteral("1"), false, 0));
                },
                qtr("cancel"));
            break;
        }
        default:
            break;
    }
}

void AdvancedSetWidget::initLayout() {
    // The tabs can be declared before the tables exist because the build functions look the tables
    // up only when they run, and leave out a table that is missing.
    buildTabs();
    BaseSetWidget::initLayout();
    auto* robot = new AdvancedTableView(this, kTablePrecision);
    // Until its tab takes it over, the table is a loose child of the page and would be drawn over
    // it. The external table below is hidden for the same reason.
    robot->hide();
    styleZeroTableHeader(robot);
    connect(robot->horizontalHeader(), &QHeaderView::sectionClicked, robot, [robot](int section) {
        if (section == 0) {
            robot->toggleSelectAll(robot->standardModel()->index(0, 0));
        }
    });
    auto* ext = new ExtAdvancedTableView(this, kTablePrecision);
    ext->hide();
    for (DataTableView* table : {static_cast<DataTableView*>(robot), static_cast<DataTableView*>(ext)}) {
        // The order of this list fixes positions 0 and 1 for robotTable, extTable and
        // hasSelectedAxis. A robot table registered twice would move the external one to position
        // 2 and break the casts.
        if (!isManaged(table)) {
            widgets_.push_back(table);
        }
    }
}

void AdvancedSetWidget::refreshMotorDependentControls() {
    RbParaModel* model = RbParaModel::getInstance();
    const bool operable = isOperable();
    const bool motorOn = model->robotMotorState();
    const bool running = model->robotMoveThread();
    // Setting needs the motor off, moving needs it on with no motion running, so the two are never
    // true together. With an operable page, motor on and motion running, both are false and every
    // zero button is off; when the motion ends moveOk turns true and only the back zero buttons
    // open.
    const bool stillOk = operable && !motorOn;
    const bool moveOk = operable && motorOn && !running;
    // The page can be asked to refresh before buildTabs has run. Both button groups are made there
    // side by side, so this one check covers the external group too.
    if (robotZeroButtons_ == nullptr) {
        return;
    }
    // These two tabs are closed as a whole, not control by control, while the motor is on or the
    // page is not operable.
    for (int page : {SwitchTab, ConfigurationTab}) {
        if (QWidget* widget = tabStack()->widget(page)) {
            widget->setEnabled(stillOk);
        }
    }
    robotZeroButtons_->setButtonEnabled(0, stillOk);
    robotZeroButtons_->setButtonEnabled(1, stillOk);
    robotZeroButtons_->setButtonEnabled(2, moveOk);
    extZeroButtons_->setButtonEnabled(0, stillOk);
    extZeroButtons_->setButtonEnabled(1, moveOk);
}

void AdvancedSetWidget::updateEnabled() {
    // The base class sets the general lock first; the motor rules and then the axis exclusion
    // narrow it. In another order the general unlock could reopen buttons and boxes that must stay
    // closed.
    BaseSetWidget::updateEnabled();
    refreshMotorDependentControls();
    if (ExtAdvancedTableView* table = extTable()) {
        table->applyAxisExclusion();
    }
    // The switch is refreshed only while the link is in the running state, so the fallback "0" of
    // a lost link does not replace the last value shown. It is null until the switch tab has been
    // built.
    if (MurakRobot::RobotLinkHolder::getInstance().linkState() == kLinkRunning && axisSim_ != nullptr) {
        axisSim_->setDynamicValue(axisSimText(), false);
    }
}

void AdvancedSetWidget::showEvent(QShowEvent* event) {
    // At the first show there is no grid yet, and the same holds later until the configuration tab
    // has been opened.
    if (isBuilt() && modelGrid_ != nullptr) {
        // An unconfirmed model choice goes when the page comes back, also from a tab not shown.
        for (DynamicWidget* row : modelGrid_->managedWidgets()) {
            row->updateDynamicValue();
        }
        updateRobotPicture();
    }
    BaseSetWidget::showEvent(event);
    RbParaModel* model = RbParaModel::getInstance();
    // Dropping the old connections first keeps a second show without a hide between from
    // connecting twice. At the first show the handles are empty, and disconnecting those does
    // nothing.
    disconnect(motorConnection_);
    disconnect(threadConnection_);
    // Queued, so the refresh runs later from this widget's event loop and not inside the model's
    // emit, whichever thread that comes from.
    motorConnection_ = connect(model, &RbParaModel::changeRobotMotorSate, this,
                               &AdvancedSetWidget::refreshMotorDependentControls, Qt::QueuedConnection);
    threadConnection_ = connect(model, &RbParaModel::changeRobotMoveThread, this,
                                &AdvancedSetWidget::refreshMotorDependentControls, Qt::QueuedConnection);
}

void AdvancedSetWidget::hideEvent(QHideEvent* event) {
    // While the page is hidden, motor and motion changes no longer reach it; the next show
    // connects again.
    disconnect(motorConnection_);
    disconnect(threadConnection_);
    motorConnection_ = QMetaObject::Connection();
    threadConnection_ = QMetaObject::Connection();
    BaseSetWidget::hideEvent(event);
}
