/*
 * Builds the seven tabs of mechanical parameters, each filled by its own builder when it is first
 * shown. initLayout() registers the builders through addLazyTab(); a builder returns the layout of
 * its tab, mostly an editor widget wrapped in an action panel. Editing depends on the motor state
 * held by RbParaModel, which the page follows while it is shown. The coupling notes follow the
 * robot type from the same model, on the ratio tab as well as in the dialog with all ratios.
 */
#include "pages/settings/mechanicalwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/core/qobjecttr.h"
#include "params/rbparamodel.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/datatableview.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/gridwidget.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/mymultiinterface.h"
#include "widgets/paramconfirm.h"

namespace {

// Value scale of the link lengths, ratios and DH values; the motor and external axis tables are
// created with 2 instead.
constexpr int kFineScale = 5;
constexpr int kDHColumns = 2;

// A MyMultiInterface over the groups with its grids built.
MyMultiInterface* multiGrids(const std::vector<QString>& groups, QWidget* parent) {
    auto* multi = new MyMultiInterface(groups, parent);
    // The grids must exist on return, because the builders reach for them through managedAt() and
    // managedWidgets() at once.
    multi->createGridWidgets();
    return multi;
}

// A row without margins. A negative spacing leaves the style's default in place, while 0 makes the
// widgets touch. The row has no parent, so the caller must install it on a widget or return it as
// a tab's layout.
QHBoxLayout* bareRow(int spacing = -1) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0) {
        row->setSpacing(spacing);
    }
    return row;
}

}  // namespace

MechanicalWidget::MechanicalWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSetWidget(firstID, secondID, qtr(QT_TRANSLATE_NOOP("QObject", "basic machine")), parent) {
    // The titles stand in the order of the Tab enum and of the addLazyTab() calls in initLayout();
    // a new tab has to be entered at the same position in all three.
    declareTabs({qtr(QT_TRANSLATE_NOOP("QObject", "LinkLength")),
                 qtr(QT_TRANSLATE_NOOP("QObject", "RedRatio")),
                 qtr(QT_TRANSLATE_NOOP("QObject", "motion range")),
                 qtr(QT_TRANSLATE_NOOP("QObject", "rotation")), qtr(QT_TRANSLATE_NOOP("QObject", "motorCfg")),
                 qtr(QT_TRANSLATE_NOOP("QObject", "DHPara")), qtr(QT_TRANSLATE_NOOP("QObject", "extAxis"))});
    // The page listens to its own signal: the "All Para" button just emits it, and the dialog
    // opens here.
    connect(this, &MechanicalWidget::openAllParaWidget, this, &MechanicalWidget::showAllParaDialog);
}

void MechanicalWidget::initLayout() {
    // Made ahead of its tab, so motorTable() has a table to return even when the motor tab was not
    // shown yet. buildMotorCfg() later puts it into that tab's panel.
    motorTable_ = new DataTableView(this, 2);
    addLazyTab(qtr("LinkLength"), [this](QWidget* tab) { return buildLinkLength(tab); });
    addLazyTab(qtr("RedRatio"), [this](QWidget* tab) { return buildRedRatio(tab); });
    addLazyTab(qtr("motion range"), [this](QWidget* tab) { return buildMotionRange(tab); });
    addLazyTab(qtr("rotation"), [this](QWidget* tab) { return buildRotation(tab); });
    addLazyTab(qtr("motorCfg"), [this](QWidget* tab) { return buildMotorCfg(tab); });
    addLazyTab(qtr("DHPara"), [this](QWidget* tab) { return buildDHPara(tab); });
    addLazyTab(qtr("extAxis"), [this](QWidget* tab) { return buildExtAxis(tab); });
    BaseSetWidget::initLayout();
}

DataTableView* MechanicalWidget::motorTable() {
    buildContents();
    return motorTable_;
}

MurakBackLoadWidget* MechanicalWidget::addLazyTab(const QString& title,
                                                  std::function<QLayout*(QWidget*)> build) {
    // The builder runs inside the tab's first show and fills that tab.
    auto self = std::make_shared<QPointer<QWidget>>();
    // The lambda is needed to construct the tab, before the tab's address is known. It therefore
    // shares a QPointer that is filled in just after construction. While that pointer is unset, or
    // once the tab is destroyed, the builder is skipped and null is returned.
    auto* tab = new MurakBackLoadWidget(panelParent(this), [self, build]() -> QLayout* {
        return *self != nullptr ? build(self->data()) : nullptr;
    });
    *self = tab;
    // Editors of a tab built late did not exist when the page last set their enabled state, so it
    // is applied again when the tab reports that it is loaded.
    connect(tab, &MurakBackLoadWidget::loadWidgetComplete, this, &BaseSetWidget::setEditorsEnabled);
    // The position in tabs_ is the Tab value, which holds as long as tabs are added in enum order.
    tabs_.push_back(tab);
    addPage(QStringLiteral("Panel"), title, tab);
    return tab;
}

// Returns the tab widget, whose contents may still be unbuilt. Indexes 0 to 6 are valid. The test
// for a negative index has to come before the cast, which would turn -1 into a huge unsigned
// number.
MurakBackLoadWidget* MechanicalWidget::tabPage(int index) {
    buildContents();
    return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

// Adds the motor state to the base rule: both must permit editing, so a running motor blocks the
// page even where the base would allow it.
bool MechanicalWidget::isOperable() {
    return BaseSetWidget::isOperable() && !RbParaModel::getInstance()->robotMotorState();
}

// The servo is named just when it is the sole obstacle. If the base rule already forbids editing,
// its own reason is returned, whatever the motors do.
QString MechanicalWidget::disabledReason() {
    if (BaseSetWidget::isOperable() && RbParaModel::getInstance()->robotMotorState()) {
        return QCoreApplication::translate("QObject", "The servo is on.");
    }
    return BaseSetWidget::disabledReason();
}

void MechanicalWidget::showEvent(QShowEvent* event) {
    BaseSetWidget::showEvent(event);
    // Qt can send a further show event without a hide event handled here in between. The test
    // keeps a second connection from being made, which would run updateEnabled() twice per change.
    if (!motorConnection_) {
        motorConnection_ = connect(RbParaModel::getInstance(), &RbParaModel::changeRobotMotorSate, this,
                                   &MechanicalWidget::updateEnabled);
    }
}

void MechanicalWidget::hideEvent(QHideEvent* event) {
    // Motor changes are not followed while the page is hidden. Clearing the handle lets the next
    // showEvent() connect again; disconnecting an empty handle does nothing.
    disconnect(motorConnection_);
    motorConnection_ = QMetaObject::Connection();
    BaseSetWidget::hideEvent(event);
}

// The pattern of the grid tabs: the editors sit in content, the action panel wraps content, and
// the returned row holds the panel for the lazy tab to install.
QLayout* MechanicalWidget::buildLinkLength(QWidget* tab) {
    auto* content = new QWidget(tab);
    QHBoxLayout* row = bareRow(0);
    content->setLayout(row);
    MyMultiInterface* multi = multiGrids({qtr("LinkLength")}, content);
    if (GridWidget* grid = multi->managedAt(0)) {
        grid->valueScale().set(kFineScale);
    }
    row->addWidget(multi);
    row->addWidget(createRobotPicturePanel(content, qtr(QT_TRANSLATE_NOOP("QObject", "sketch map")), 0));
    QHBoxLayout* layout = bareRow();
    layout->addWidget(createGridActionPanel(tab, content, AllFlags));
    return layout;
}

QLayout* MechanicalWidget::buildRedRatio(QWidget* tab) {
    auto* content = new QWidget(tab);
    QHBoxLayout* row = bareRow();
    content->setLayout(row);
    MyMultiInterface* multi = multiGrids({qtr("RedRatio"), qtr("couplingRatio")}, content);
    // Both the reduction grid and the coupling grid get the finer scale.
    for (GridWidget* grid : multi->managedWidgets()) {
        grid->valueScale().set(kFineScale);
    }
    // Index 1 is "couplingRatio", the second group passed to multiGrids().
    if (GridWidget* coupling = multi->managedAt(1)) {
        // The stretch takes up the free width of the head row, so the button added after it ends
        // up at the right edge.
        coupling->headLayout()->addStretch();
        BaseButton* allPara = createBaseButton(QStringLiteral(":/image/svg/setting/advanced.svg"),
                                               qtr(QT_TRANSLATE_NOOP("QObject", "All Para")),
                                               QStringLiteral("rebooting"), coupling);
        connect(allPara, &QPushButton::clicked, this,
                [this] { emit openAllParaWidget(tabStack()->currentIndex()); });
        coupling->headLayout()->addWidget(allPara);
        QGridLayout* cells = coupling->gridLayout();
        // Rows count from 0, so rowCount() is the first row below the cells: with rows 0 to 3 in
        // use it is 4. The note spans the full width; the lower bound of 1 keeps the span valid.
        cells->addWidget(createCouplingNoteLabel(), cells->rowCount(), 0, 1,
                         std::max(1, cells->columnCount()));
    }
    row->addWidget(multi);
    QHBoxLayout* layout = bareRow();
    layout->addWidget(createGridActionPanel(tab, content, AllFlags));
    return layout;
}

QLayout* MechanicalWidget::buildMotionRange(QWidget* tab) {
    auto* content = new QWidget(tab);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // Lower and upper limits share one widget and so one action panel.
    column->addWidget(multiGrids({qtr("JointMinRange"), qtr("JointMaxRange")}, content));
    QHBoxLayout* layout = bareRow();
    layout->addWidget(createGridActionPanel(tab, content, AllFlags));
    return layout;
}

QLayout* MechanicalWidget::buildRotation(QWidget* tab) {
    auto* content = new QWidget(tab);
    QHBoxLayout* row = bareRow(0);
    content->setLayout(row);
    row->addWidget(multiGrids({qtr("AxisDirection")}, content));
    row->addWidget(createRobotPicturePanel(content, qtr("sketch map"), 1));
    QHBoxLayout* layout = bareRow();
    layout->addWidget(createGridActionPanel(tab, content, AllFlags));
    return layout;
}

QLayout* MechanicalWidget::buildMotorCfg(QWidget* tab) {
    QHBoxLayout* layout = bareRow();
    // Loads the table that initLayout() made; this tab creates no table of its own.
    loadMotorTable();
    layout->addWidget(createParaPanel(tab, motorTable_, qtr("motorCfg"), AllFlags, QString(), QString()));
    return layout;
}

QLayout* MechanicalWidget::buildDHPara(QWidget* tab) {
    QHBoxLayout* layout = bareRow();
    auto* grid = new GridWidget_H(qtr("DHCompenPara"), tab);
    grid->setColumns(kDHColumns);
    grid->build(true);
    grid->valueScale().set(kFineScale);
    const QString note = qtr(QT_TRANSLATE_NOOP("QObject",
                                               "note: \nCurrently supports 6-axis, SCARA, and delta "
                                               "models;\nOnly the first four parameters of the 4-axis are "
                                               "effective"));
    // Unlike the other tabs, this one asks for just the cancel and affirm buttons.
    layout->addWidget(createParaPanel(tab, grid, QString(), CancelFlag | AffirmFlag, note, QString()));
    return layout;
}

QLayout* MechanicalWidget::buildExtAxis(QWidget* tab) {
    QHBoxLayout* layout = bareRow();
    auto* table = new DataTableView(tab, 2);
    const QStringList groups{qtr("switch"), qtr("negative limit"), qtr("positive limit")};
    // The same list serves as parameter groups and as labels, so each group is headed by its own
    // name.
    table->loadWidget(groups, 1, groups, QString());
    const QString note = qtr(QT_TRANSLATE_NOOP(
        "QObject",
        "note: Ground track parameter unit (negative limit mm, positive limit mm, maximum speed mm/s))"));
    layout->addWidget(createParaPanel(tab, table,
                                      qtr(QT_TRANSLATE_NOOP("QObject", "extAxle control parameters")),
                                      AllFlags, note, QString()));
    return layout;
}

// Groups and labels pair by position, for example "MotorMaxTorque" with "MaxTorque". Going through
// motorTable() builds the page if needed, so this may be called before the first show.
void MechanicalWidget::loadMotorTable() {
    motorTable()->loadWidget(
        {qtr("EncoderAccuracy"), qtr("MotorMaxSpeed"), qtr("MotorMaxTorque"), qtr("MotorRatedTorque")}, 1,
        {qtr("EncoderAccuracy"), qtr(QT_TRANSLATE_NOOP("QObject", "RatedSpeed")),
         qtr(QT_TRANSLATE_NOOP("QObject", "MaxTorque")), qtr(QT_TRANSLATE_NOOP("QObject", "nominalTorque"))},
        QString());
}

QString MechanicalWidget::couplingNote(int robotType) {
    switch (robotType) {
        case 2:
            return qtr(QT_TRANSLATE_NOOP(
                "QObject",
                "Note: The term 'M4-J3' Screw coupling ratio Rotation of joint 4 once causes "
                "closure How many millimeters does Section 3 move"));
        case 4:
            return qtr(QT_TRANSLATE_NOOP(
                "QObject",
                "Note: The term 'J2-J3' How many revolutions does joint 3 rotate due to one "
                "rotation of screw coupling ratio for joint 2"));
        case 6:
            return qtr(QT_TRANSLATE_NOOP(
                "QObject",
                "Note: The term 'M5-J6' means '5/6 axis coupling ratio rotates 5 axes, and 6 axes follow.'"));
        // An empty text wipes the note of the previous type: a change from 4 to 3 replaces the
        // J2-J3 text with nothing.
        default:
            return QString();
    }
}

// Makes a note label that keeps itself current. It starts as a child of the page and moves to the
// widget whose layout it is added to.
AnnotationLabel* MechanicalWidget::createCouplingNoteLabel() {
    auto* label = new AnnotationLabel(QString(), this, QStringLiteral("MyCommonLabelF16"));
    label->setWordWrap(true);
    // Registered before updateCouplingNote() runs below, since that call gives the new label its
    // first text.
    noteLabels_.emplace_back(label);
    // With the label as context object, Qt drops the connection when the label is destroyed.
    connect(RbParaModel::getInstance(), &RbParaModel::changeCurRobotType, label,
            [this] { updateCouplingNote(); });
    updateCouplingNote();
    return label;
}

void MechanicalWidget::updateCouplingNote() {
    const QString note = couplingNote(RbParaModel::getInstance()->robotModel().typeCode);
    for (const QPointer<AnnotationLabel>& label : noteLabels_) {
        // A label can be destroyed together with its dialog; its QPointer then reads null and is
        // passed over.
        if (label != nullptr) {
            label->setText(note);
        }
    }
}

// Opens both ratio tables side by side in a dialog, the coupling note under the second. The index
// carried by the signal is not used: the contents are the same from any tab.
void MechanicalWidget::showAllParaDialog(int) {
    auto* dialog = new CreateDialogs(qtr("All Para"), this, CreateDialogs::Action());
    auto* content = new QWidget(dialog);
    auto* row = new QHBoxLayout(content);
    auto* ratios = new DataTableView(content, kFineScale);
    auto* coupling = new DataTableView(content, kFineScale);
    ratios->loadWidget({qtr("RedRatio")}, 1, {qtr("RedRatio")}, QString());
    coupling->loadWidget({qtr("couplingRatio")}, 1, {qtr("couplingRatio")}, QString());
    row->addWidget(ratios);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(coupling);
    right->addWidget(createCouplingNoteLabel());
    row->addLayout(right);
    // The callbacks below hold QPointers, so a table destroyed before they run is skipped instead
    // of being reached through a dangling pointer.
    const QPointer<DataTableView> first(ratios);
    const QPointer<DataTableView> second(coupling);
    dialog->addWidget(
        content,
        [first, second] {
            for (DataTableView* table : {first.data(), second.data()}) {
                if (table != nullptr) {
                    table->cancel();
                }
            }
        },
        [first, second] {
            // This local object lives until the callback returns, so it spans the
            // valueDynamicChange() calls below and must be created before them. The function it
            // receives reloads both tables, not just the one passed first.
            ParamConfirm confirm(first.data(), [first, second] {
                for (DataTableView* table : {first.data(), second.data()}) {
                    if (table != nullptr) {
                        table->reloadShown();
                    }
                }
            });
            for (DataTableView* table : {first.data(), second.data()}) {
                if (table != nullptr) {
                    table->valueDynamicChange();
                }
            }
        },
        true);
}
