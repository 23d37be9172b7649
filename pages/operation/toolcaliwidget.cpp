#include "pages/operation/toolcaliwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "pages/operation/calibrationparts.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/toolusertableview.h"
#include "widgets/buttongroup.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/annotationlabel.h"

namespace {
using calibrationparts::kErrorScale;
using calibrationparts::note;
}  // namespace

ToolCaliWidget::ToolCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseDemarcate(firstID, secondID, parent) {
    setExitRegister(QStringLiteral("tcpExit"));
}

void ToolCaliWidget::initLayout() {
    BaseDemarcate::initLayout();
    methodBox_ = new DynamicComboBox({qtr(QT_TRANSLATE_NOOP("QObject", "4-point calibration")),
                                      qtr(QT_TRANSLATE_NOOP("QObject", "5-point calibration"))},
                                     this);
    postureBox_ = new DynamicComboBox(
        {qtr(QT_TRANSLATE_NOOP("QObject", "TCP default value")),
         qtr(QT_TRANSLATE_NOOP("QObject", "TCP and X")), qtr(QT_TRANSLATE_NOOP("QObject", "TCP and Z")),
         qtr(QT_TRANSLATE_NOOP("QObject", "TCP and X, Z"))},
        this);
    curToolBox_ = new DynamicComboBox(numberedTexts("tool%1", kToolCount), this);
    useToolBox_ = new DynamicComboBox(numberedTexts("tool%1", kToolCount), this);
    stepStack()->addWidget(buildParameterPage());
    connect(paraTable(), &BaseTableView::selectionChanged, this,
            [this](int row, int) { setCurToolNumber(row); });
    connect(curToolBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { setCurToolNumber(curToolBox_->currentIndex()); });
    connect(useToolBox_, &QComboBox::currentTextChanged, this,
            [this](const QString&) { setCurToolNumber(useToolBox_->currentIndex()); });
    connect(methodBox_, &QComboBox::currentTextChanged, this, [this](const QString&) {
        writeCalibrationValues({{"caliMethod", static_cast<std::uint16_t>(methodBox_->currentIndex() + 1)}});
    });
    connect(postureBox_, &QComboBox::currentTextChanged, this, [this](const QString&) {
        writeCalibrationValues(
            {{"poseCalitrigger", static_cast<std::uint16_t>(postureBox_->currentIndex())}});
    });
}

QWidget* ToolCaliWidget::createBottomBar() {
    QWidget* bar = BaseDemarcate::createBottomBar();
    const QString style = QStringLiteral("calistep");
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "toolPara")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "caliMethod")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "toolCaliView")), false);
    addStepButton(style, qtr(QT_TRANSLATE_NOOP("QObject", "caliResult")), true);
    return bar;
}

QWidget* ToolCaliWidget::buildParameterPage() {
    QVBoxLayout* layout = createParaTablePage(QStringLiteral("tool"), kToolCount);
    QWidget* page = layout->parentWidget();
    ToolUserTableView* table = paraTable();
    // The tool boxes follow the table: with nothing chosen yet, the first tool is.
    if (table->currentRow() < 0) {
        table->selectCell(0, 0);
    }
    layout->addWidget(note(QT_TRANSLATE_NOOP("QObject",
                                             "Tool number :\n Tool number of the application for which the "
                                             "selected tool is calibrated."),
                           page));
    layout->addWidget(
        note(QT_TRANSLATE_NOOP("QObject",
                               "Parameter :\n Tool parameter, expressed as the relative position of "
                               "the tool end at the end of the robot flange."),
             page));
    return page;
}

QWidget* ToolCaliWidget::buildMethodPage() {
    auto* page = new QWidget(stepStack());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "tool calibration")), page));
    layout->addWidget(createLabeledWidget(page, methodBox_, qtr(QT_TRANSLATE_NOOP("QObject", "method"))));
    layout->addWidget(createLabeledWidget(page, postureBox_, qtr(QT_TRANSLATE_NOOP("QObject", "posture"))));
    layout->addWidget(createLabeledWidget(page, curToolBox_, qtr("curToolNumber")));
    layout->addStretch();
    layout->addWidget(
        note(QT_TRANSLATE_NOOP("QObject",
                               "Methods :\n 4-point calibration:Using the least square method, the "
                               "base calibration point was 4 points; \n 5-point calibration:Using the "
                               "error method, the base calibration point is 5 points."),
             page));
    layout->addWidget(
        note(QT_TRANSLATE_NOOP("QObject",
                               "Gesture :\n TCP default value:gesture write default value; \n TCP and "
                               "X:Only the X-axis attitude is calibrated; \n TCP and Z:calibration of "
                               "Z-axis attitude only; \n TCP and X, Z:X, Z axis attitude are "
                               "calibrated."),
             page));
    layout->addWidget(
        note(QT_TRANSLATE_NOOP(
                 "QObject", "Note: \nswitching calibration method, attitude will clear the recorded point."),
             page));
    return page;
}

QWidget* ToolCaliWidget::buildResultPage() {
    auto* page = new QWidget(stepStack());
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    errorGrid_ = new GridWidget_H(qtr("toolCalibError"), page);
    errorGrid_->valueScale().set(kErrorScale);
    errorGrid_->build(false);
    errorGrid_->setEnableState(false);
    layout->addWidget(errorGrid_, 1);
    layout->addWidget(
        createLabeledWidget(this, useToolBox_, qtr(QT_TRANSLATE_NOOP("QObject", "useToolNumber"))), 0,
        Qt::AlignHCenter | Qt::AlignTop);
    auto* column = new QVBoxLayout;
    useButton_ = createIconButton(page, QStringLiteral(":/image/svg/demarcate/accomplish.svg"), qtr("use"),
                                  QStringLiteral("dynamicAffirm"));
    againTeachButton_ =
        createIconButton(page, QStringLiteral(":/image/svg/demarcate/againTeach.svg"),
                         qtr(QT_TRANSLATE_NOOP("QObject", "againTeach")), QStringLiteral("dynamicAffirm"));
    column->addSpacing(40);
    column->addWidget(useButton_);
    column->addSpacing(40);
    column->addWidget(againTeachButton_);
    column->addStretch();
    layout->addLayout(column);
    connect(useButton_, &QPushButton::clicked, this, [this] {
        const int tool = useToolBox_->currentIndex() + 1;
        showApplyResult(qtr(QStringLiteral("tool%1").arg(tool).toLatin1().constData()),
                        writeCalibrationValues({{"tcpAppToolNum", static_cast<std::uint16_t>(tool)}}));
    });
    connect(againTeachButton_, &QPushButton::clicked, this, [this] { selectStepButton(2); });
    return page;
}

void ToolCaliWidget::connectPointView() {
    connect(this, &ToolCaliWidget::changeCurToolNumber, pointView_, &ToolCalibrationInterface::selectNumber);
    connect(this, &ToolCaliWidget::upadtePaint, pointView_, &ToolCalibrationInterface::updatePointPictures);
    connect(pointView_, &ToolCalibrationInterface::changeCurToolNumber, this,
            &ToolCaliWidget::setCurToolNumber);
    followPointView(pointView_, true);
}

int ToolCaliWidget::buildStepPages() {
    QStackedWidget* stack = stepStack();
    if (stack->count() > 1) {
        return stack->count();
    }
    stack->addWidget(buildMethodPage());
    pointView_ = new ToolCalibrationInterface(stack);
    connectPointView();
    stack->addWidget(pointView_);
    stack->addWidget(buildResultPage());
    setCurToolNumber(paraTable()->currentRow());
    return stack->count();
}

void ToolCaliWidget::changeCurWidget(int index, bool clear) {
    if (index == 2 && methodBox_ != nullptr) {
        emit upadtePaint(methodBox_->currentIndex(), postureBox_->currentIndex());
    }
    BaseDemarcate::changeCurWidget(index, clear);
}

void ToolCaliWidget::setCurToolNumber(int n) {
    if (n < 0) {
        return;
    }
    ToolUserTableView* table = paraTable();
    if (n != table->currentRow()) {
        const QSignalBlocker quiet(table);
        table->selectCell(n, 0);
    }
    for (DynamicComboBox* box : {curToolBox_, useToolBox_}) {
        if (box != nullptr && box->currentIndex() != n) {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(n);
        }
    }
    emit changeCurToolNumber(n);
}
