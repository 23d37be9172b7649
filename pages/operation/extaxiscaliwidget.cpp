/*
 * Runs the external-axis calibration as four stacked pages: parameters, method, points and result.
 * The controller's method register is the shared state: the system table and the method chooser
 * both write it through writeMethod, and the refresh functions read it back into the controls with
 * their signals blocked. On the way to the point or result page, changeCurWidget hands over the
 * chooser's index, which is one less than the register value. The parameter and method pages are
 * filled by builder callbacks, so their controls are null until then and the code that may run
 * earlier checks for that.
 */
#include "pages/operation/extaxiscaliwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/observerint.h"
#include "app/core/qobjecttr.h"
#include "pages/operation/calibrationparts.h"
#include "pages/operation/extaxiscalibratederror.h"
#include "pages/operation/extaxiscalibrationinterface.h"
#include "pages/operation/toolusertableview.h"
#include "robotlink/extra.h"
#include "widgets/basesecond.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/scrollareawidget.h"

namespace {
constexpr int kSystemTableHeight = 120;

// Takes the controller's value, 1 for the ground rack up to 5 for positioner 3+4, not the
// chooser's index. Without a robot the write is dropped; the refresh functions take over the
// controller's own value later.
void writeMethod(int value) {
    if (MurakRobot::Extra* extra = extAxisLinkPart()) {
        extra->setPostionerMethod(static_cast<std::uint16_t>(value));
    }
}

using calibrationparts::note;
}  // namespace

ExtAxisCaliWidget::ExtAxisCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseDemarcate(firstID, secondID, parent),
      presetGrid_(new GridWidget_H(qtr("presetPara"), this)),
      dataTableViewRow_(new ObserverInt(QStringLiteral("ExtAxisCaliWidget::dataTableViewRow_"), 0, this)) {
    setExitRegister(QStringLiteral("extExit"));
    // The system row chooses the positioners' method: sys1 one positioner, sys2 positioner 3.
    connect(dataTableViewRow_, &ObserverInt::changeData, this, [](int row) {
        // Row 0 writes 2 and row 1 writes 3; any other row, such as -1 for no selection, falls
        // back to 1, the ground rack. The double positioners, 4 and 5, can be chosen only on the
        // method page.
        writeMethod(row == 0 ? 2 : row == 1 ? 3 : 1);
    });
}

// The base layout comes first because the parameter page is added to the step stack, and it has to
// be the first page there: the step numbers in changeCurWidget count from it.
void ExtAxisCaliWidget::initLayout() {
    BaseDemarcate::initLayout();
    presetGrid_->build(false);
    // createParaPage uses paraPage_ as the parent of its widgets, so the builder has to run after
    // this assignment, not while the object is being constructed.
    paraPage_ = new MurakBackLoadWidget(
        stepStack(), [this] { return createParaPage(); }, [this] { refreshParaPage(); });
    // The page's buttons exist only once it has been built, so the enabled states are worked out
    // again at that moment.
    connect(paraPage_, &MurakBackLoadWidget::loadWidgetComplete, this, [this](QWidget*) { updateEnabled(); });
    stepStack()->addWidget(paraPage_);
    setTableEditable(false);
}

// Builds the contents of step 0 and hands back the layout. The table comes from the base class and
// the preset grid from the constructor; both are moved into the page here instead of being
// created, so the pointers held elsewhere stay valid.
QLayout* ExtAxisCaliWidget::createParaPage() {
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    ToolUserTableView* table = paraTable();
    table->setParent(paraPage_);
    table->loadWidget({qtr("sys1"), qtr("sys2")}, 0, {}, QString());
    table->setClickEdit(false);
    table->setFixedHeight(kSystemTableHeight);
    layout->addWidget(table);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    // The notes scroll in their column: their text is taller than the column in English.
    auto* notes = new QWidget;
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    // The texts are marked for translation in the list itself, because the extraction tool finds
    // string literals and cannot follow the loop variable.
    for (const char* text :
         {QT_TRANSLATE_NOOP("QObject", "System number :\n External axis calibration specified job number."),
          QT_TRANSLATE_NOOP("QObject",
                            "Preset parameter :\n Set this parameter to a theoretical "
                            "parameter before calibration to improve calibration accuracy."),
          QT_TRANSLATE_NOOP("QObject",
                            "Accuracy verification: After the calibration is completed, "
                            "turn on this function, and the external axis robot will "
                            "follow the movement."),
          QT_TRANSLATE_NOOP("QObject",
                            "Parameters :\n external axis calibration parameters, external "
                            "axis coordinates in the robot base system under the relative "
                            "pose expression.")}) {
        notesLayout->addWidget(note(text, notes));
    }
    notesLayout->addStretch();
    grid->addWidget(createVScrollArea(notes, paraPage_, true, QStringLiteral("ScrollArea")), 0, 0, 4, 1);
    presetGrid_->setParent(paraPage_);
    grid->addWidget(presetGrid_, 0, 1, 4, 2);
    paraToZeroButton_ = createToZeroButton(paraPage_);
    grid->addWidget(paraToZeroButton_, 4, 1);
    const QString precision = qtr(QT_TRANSLATE_NOOP("QObject", "precisionValidation"));
    precisionButton_ = createBaseButton(QStringLiteral(":/image/svg/demarcate/precisionValidation.svg"),
                                        QString(), qtr(QT_TRANSLATE_NOOP("QObject", "Colse")) + precision,
                                        qtr(QT_TRANSLATE_NOOP("QObject", "Open")) + precision,
                                        QStringLiteral("AffirmLose"), paraPage_);
    grid->addWidget(precisionButton_, 4, 2);
    connect(precisionButton_, &QPushButton::clicked, this, [this] {
        // The button's selected state is the switch itself: the click inverts it and sends the new
        // value, 1 for on and 0 for off. refreshParaPage sets it again from the controller's
        // value.
        const bool on = !precisionButton_->isSelected();
        precisionButton_->setSelected(on);
        if (MurakRobot::Extra* extra = extAxisLinkPart()) {
            extra->setCheckPrecision(on ? 1 : 0);
        }
    });
    layout->addLayout(grid, 1);
    return layout;
}

// Shared by steps 0 and 1, so both buttons send the same held request. The caller keeps the
// pointer and places the button; the parent owns it.
BaseButton* ExtAxisCaliWidget::createToZeroButton(QWidget* parent) {
    BaseButton* button = createBaseButton(QStringLiteral(":/image/svg/demarcate/positionerToZero.svg"),
                                          qtr("positionerToZero"), QStringLiteral("ForwardButton"), parent);
    holdPositionerToZero(button);
    return button;
}

// Takes the controller's method and verification state into the page. Without a robot the page
// keeps what it shows.
void ExtAxisCaliWidget::refreshParaPage() {
    MurakRobot::Extra* extra = extAxisLinkPart();
    if (extra == nullptr) {
        return;
    }
    const int method = extra->getPostionerMethod();
    {
        ToolUserTableView* table = paraTable();
        // A selection that reached tableSelectionChanged would end in writeMethod and turn a
        // stored 5 (positioner 3+4) into 3. The block ends with the braces, so later selections by
        // the operator are reported again.
        const QSignalBlocker quiet(table);
        // Methods 3 and 5 involve positioner 3 and select sys2; the others, including 0, select
        // sys1.
        table->selectCell(method == 3 || method == 5 ? 1 : 0, 0);
    }
    // 0 means that no method has been chosen yet. Writing 1 gives the controller the ground rack,
    // which is also the chooser's first entry.
    if (method == 0) {
        writeMethod(1);
    }
    if (precisionButton_ != nullptr) {
        precisionButton_->setSelected(extra->getCheckPrecision() != 0);
    }
}

QLayout* ExtAxisCaliWidget::createMethodPage() {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "extAxisDemarcate")), methodPage_), 0,
                    0);
    const QString positioner = qtr(QT_TRANSLATE_NOOP("QObject", "positioner"));
    // The order of the entries is the method index used by ExtaxisCalibrationInterface for its
    // names, pictures and point counts. An entry moved here would calibrate a different method
    // from the one it names.
    methodBox_ =
        new DynamicComboBox({qtr("groundRack"), qtr("positioner%1").arg(1), qtr("positioner%1").arg(3),
                             positioner + QStringLiteral("1+2"), positioner + QStringLiteral("3+4")},
                            methodPage_);
    grid->addWidget(createLabeledWidget(methodPage_, methodBox_, qtr("method")), 1, 0);
    methodToZeroButton_ = createToZeroButton(methodPage_);
    grid->addWidget(methodToZeroButton_, 1, 1);
    grid->addWidget(note(QT_TRANSLATE_NOOP("QObject",
                                           "Method :\n1:ground track calibration points \n2:positioner 1 "
                                           "calibration points 6; \n3:Positioner 3 calibration points 6; "
                                           "\n4:Positioner 1+2 calibration points 8; \n5:Positioner 3+4 "
                                           "calibration points 8."),
                         methodPage_),
                    2, 0);
    grid->addWidget(note(QT_TRANSLATE_NOOP("QObject",
                                           "Note: \nThe calibration of positioner needs to carry out the "
                                           "external axis back to zero first, and then start the "
                                           "calibration. \nSwitching the calibration method clears the "
                                           "recorded points."),
                         methodPage_),
                    3, 0, 1, 2);
    // Connected after the box has received its entries, so filling it does not overwrite the
    // controller's method. A choice by the operator is written as index plus one: "1+2" at index 3
    // is sent as 4.
    connect(methodBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { writeMethod(methodBox_->currentIndex() + 1); });
    return grid;
}

// Brings a method set elsewhere into the chooser. Selecting sys2 on the parameter page, for
// example, writes 3, and the next refresh here moves the chooser to index 2, positioner 3.
void ExtAxisCaliWidget::refreshMethodPage() {
    MurakRobot::Extra* extra = extAxisLinkPart();
    if (methodBox_ == nullptr || extra == nullptr) {
        return;
    }
    // A method the chooser does not hold (0 before any choice) leaves the chooser as it is.
    const int index = extra->getPostionerMethod() - 1;
    if (index >= 0 && index < methodBox_->count() && index != methodBox_->currentIndex()) {
        // Changing the index changes the text, and without the block the connected handler would
        // write the value just read back to the controller.
        const QSignalBlocker quiet(methodBox_);
        methodBox_->setCurrentIndex(index);
    }
}

QWidget* ExtAxisCaliWidget::createPointView() {
    pointView_ = new ExtaxisCalibrationInterface(stepStack());
    connect(this, &ExtAxisCaliWidget::calibrationMethodUpdate, pointView_,
            &ExtaxisCalibrationInterface::updateMethod);
    followPointView(pointView_, true);
    return pointView_;
}

// Adds steps 1 to 3 behind the parameter page and returns the number of pages. With just that page
// in the stack the count is 1 and grows to 4; a repeated call finds more than one page and returns
// the count without building the steps twice.
int ExtAxisCaliWidget::buildStepPages() {
    QStackedWidget* stack = stepStack();
    if (stack->count() > 1) {
        return stack->count();
    }
    // As with the parameter page, the builder parents its widgets to methodPage_ and so needs this
    // assignment done first.
    methodPage_ = new MurakBackLoadWidget(
        stack, [this] { return createMethodPage(); }, [this] { refreshMethodPage(); });
    connect(methodPage_, &MurakBackLoadWidget::loadWidgetComplete, this,
            [this](QWidget*) { updateEnabled(); });
    stack->addWidget(methodPage_);
    stack->addWidget(createPointView());
    resultView_ = new ExtAxisCalibratedError(stack);
    stack->addWidget(resultView_);
    return stack->count();
}

void ExtAxisCaliWidget::refreshTable() {
    BaseDemarcate::refreshTable();
    presetGrid_->valueDynamicChange();
}

// Ending the edit cancels the preset grid's open input before the grid is locked, while it is
// still in its editable state.
void ExtAxisCaliWidget::setTableEditable(bool editable) {
    BaseDemarcate::setTableEditable(editable);
    if (!editable) {
        presetGrid_->cancel();
    }
    presetGrid_->setEnableState(editable);
}

// The buttons follow the order of the stacked pages, 0 to 3. A new step needs its button here, its
// page at the same position in the stack, and a look at the fixed indexes in changeCurWidget.
QWidget* ExtAxisCaliWidget::createBottomBar() {
    QWidget* bar = BaseDemarcate::createBottomBar();
    const QString style = QStringLiteral("calistep");
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "extAxisPara")), false);
    addStepButton(style, qtr("caliMethod"), false);
    addStepButton(style, qtr("CaliView"), false);
    addStepButton(style, qtr("caliResult"), true);
    return bar;
}

// The target page is prepared before the base class switches to it. With the chooser at index 3,
// entering step 2 gives the point view method 3 and its eight points. The result page has to know
// whether a positioner was calibrated before it is shown, since it takes over the zero status on
// entry.
void ExtAxisCaliWidget::changeCurWidget(int index, bool clear) {
    // Before the method page has been built there is no chooser, and the ground rack is assumed.
    const int method = methodBox_ != nullptr ? methodBox_->currentIndex() : 0;
    if (index == 2) {
        emit calibrationMethodUpdate(method);
    } else if (index == 3 && resultView_ != nullptr) {
        resultView_->setPositionerMode(method != 0);
    }
    BaseDemarcate::changeCurWidget(index, clear);
}

// The column does not matter, as a row stands for a whole system. The row goes through the
// observer, whose change handler from the constructor writes the method.
void ExtAxisCaliWidget::tableSelectionChanged(int row, int) {
    dataTableViewRow_->set(row);
}
