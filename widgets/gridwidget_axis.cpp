/*
 * Shows a group as jog buttons, one MoveRobotButton per row up to kMaxButtons, two to a line. It
 * makes no row widgets; jogButtons_ takes their place and is matched to rows_ by position. Whether
 * the buttons can be pressed follows the model's motor, mode and movement signals, which are
 * connected on show and dropped on hide.
 */
#include "widgets/gridwidget_axis.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/basesecond.h"
#include "widgets/moverobotbutton.h"

namespace {
constexpr int kJogIndices[GridWidget_Axis::kMaxButtons] = {-1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6};
constexpr int kAutoMode = 2;
}  // namespace

GridWidget_Axis::GridWidget_Axis(const QString& group, QWidget* parent) : GridWidget(group, parent) {}

// Position 0 gives -1, position 1 gives 1 and position 5 gives 3, so each line of two holds one
// number with both signs. A position outside the table gives 0.
int GridWidget_Axis::jogIndex(int position) {
    return position >= 0 && position < kMaxButtons ? kJogIndices[position] : 0;
}

QWidget* GridWidget_Axis::createDynamicWidget(RobotPara*) {
    return nullptr;
}

// The position must be a valid index of rows_ and equal the present number of buttons, or buttons
// and rows no longer correspond.
void GridWidget_Axis::addJogButton(int position) {
    auto* button = new MoveRobotButton(rows_[position]->name, this);
    button->setIndex(jogIndex(position));
    addToGrid(button);
    jogButtons_.append(button);
}

void GridWidget_Axis::build(bool stretch) {
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(9, 9, 9, 9);
    mainLayout->setSpacing(20);
    QLabel* title = createTitleLabel(QString(), this);
    connect(this, &GridWidget::setText, title, &QLabel::setText);
    columns_ = 2;
    auto* holder = new QWidget(this);
    // This gives the grid layout an owner, so the base destructor leaves it alone; headLayout_ is
    // not installed here and is deleted there.
    holder->setLayout(gridLayout_);
    gridLayout_->setVerticalSpacing(20);
    gridLayout_->setContentsMargins(9, 0, 9, 0);
    mainLayout->addWidget(title);
    mainLayout->addWidget(holder);
    if (stretch) {
        mainLayout->addStretch();
    }
    jogButtons_.clear();
    const int count = std::min(static_cast<int>(rows_.size()), kMaxButtons);
    for (int i = 0; i < count; ++i) {
        addJogButton(i);
    }
    if (!jogButtons_.isEmpty()) {
        emit setText(rows_.first()->group);
    }
}

int GridWidget_Axis::periodicUpdate() {
    RbParaModel* model = RbParaModel::getInstance();
    const bool allowed =
        model->robotMode() != kAutoMode && model->robotMotorState() && !model->robotMoveThread();
    // Reaches every push button below this view, at any depth.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setEnabled(allowed);
    }
    return ResultCode::Success;
}

bool GridWidget_Axis::updateCurRobotTypeView() {
    if (!BaseDynamicGroup::updateCurRobotTypeView()) {
        return false;
    }
    const int before = jogButtons_.size();
    const int now = static_cast<int>(rows_.size());
    if (before < now) {
        // Once kMaxButtons buttons stand, further rows add none.
        for (int i = before; i < std::min(now, kMaxButtons); ++i) {
            addJogButton(i);
        }
    } else {
        for (int i = before - 1; i >= now; --i) {
            jogButtons_.takeAt(i)->deleteLater();
        }
    }
    typeChanged_ = false;
    LOG_DEBUG("[GridWidget::updateCurRobotTypeView] curWidgetNum = {}; changeWidgetNum = {}", before, now);
    return true;
}

void GridWidget_Axis::showEvent(QShowEvent* event) {
    // Calls QFrame directly: the base version would start the tick and connect cancel().
    QFrame::showEvent(event);
    if (typeChanged_) {
        updateCurRobotTypeView();
    }
    RbParaModel* model = RbParaModel::getInstance();
    // A second show without a hide between would otherwise connect each signal twice.
    for (const QMetaObject::Connection& c : stateConnections_) {
        disconnect(c);
    }
    stateConnections_ = {
        connect(model, &RbParaModel::changeRobotMotorSate, this, [this] { periodicUpdate(); }),
        connect(model, &RbParaModel::changeRobotMode, this, [this] { periodicUpdate(); }),
        connect(model, &RbParaModel::changeRobotMoveThread, this, [this] { periodicUpdate(); }),
    };
    // Changes made while the view was hidden sent it no signal, so the state is read once now.
    periodicUpdate();
}

void GridWidget_Axis::hideEvent(QHideEvent* event) {
    for (const QMetaObject::Connection& c : stateConnections_) {
        disconnect(c);
    }
    stateConnections_.clear();
    disconnectTick();
    QFrame::hideEvent(event);
}
