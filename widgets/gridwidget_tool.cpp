/*
 * Keeps a strip of status buttons in step with the parameter model. addDynamicWidget looks a row
 * up, makes its button and notes the row's group and name; refresh pairs buttons with rows_ by
 * position, so both lists have to keep the same order. periodicUpdate goes on from the base's
 * update to the status texts, hands them to the model and reports a new error code to the main
 * window. Layout requests lead to shareWidth, which turns the width a button needs into its
 * column's stretch. A click goes to openEditor, which works on a copy of the button's row.
 */
#include "widgets/gridwidget_tool.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <algorithm>

#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "shell/mainwindow.h"
#include "widgets/buttons/toolwidgetbutton.h"
#include "widgets/dynamicpopup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/toolrows.h"

namespace {
// Program running, robot error code, robot moving, coordinate system.
constexpr int kStatusRows[] = {5, 6, 7, 8};
// Has to be one of kStatusRows: periodicUpdate looks it up with operator[], which would insert an
// empty entry for another number and read it as 0.
constexpr int kErrorCodeRow = 6;
using toolrows::kRunModeRowId;
constexpr qint16 kComboType = 1000;
}  // namespace

GridWidget_Tool::GridWidget_Tool(const QString& group, QWidget* parent) : GridWidget(group, parent) {
    setObjectName(QStringLiteral("GridWidget_Tool"));
    // The keys entered here decide which rows periodicUpdate reads, since it walks this map.
    for (int id : kStatusRows) {
        statusValues_[id] = QString();
    }
    updateRate_.set(kRate);
    setMarksStale(true);
}

QList<ToolWidgetButton*> GridWidget_Tool::statusButtons() const {
    return findChildren<ToolWidgetButton*>();
}

QWidget* GridWidget_Tool::createDynamicWidget(RobotPara* row) {
    auto* button = new ToolWidgetButton(*row, this);
    button->setDynamicValue(row->value);
    connect(button, &QPushButton::clicked, this, [this, button] { openEditor(button); });
    // addDynamicWidget relies on this to fill rows_; a row already listed, as when build comes
    // through here, is not entered twice.
    if (!rows_.contains(row)) {
        rows_.append(row);
    }
    return button;
}

bool GridWidget_Tool::addDynamicWidget(const QString& group, const QString& name) {
    if (group.isEmpty() || name.isEmpty()) {
        return false;
    }
    RobotPara* row = nullptr;
    if (RbParaModel::getInstance()->findRow(group, name, row) != ResultCode::Success) {
        return false;
    }
    auto* button = static_cast<ToolWidgetButton*>(createDynamicWidget(row));
    // Noted by group and name, because updateCurRobotTypeView has to look the row up again.
    addedRows_.push_back({group, name, button});
    const bool placed = addToGrid(button);
    shareWidth();
    return placed;
}

void GridWidget_Tool::build(bool) {
    columns_ = kColumns;
    setLayout(gridLayout_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setSpacing(0);
    // Rows of the grid's own group; those added already have their buttons.
    const QVector<RobotPara*> rows = rows_;
    // With three rows added and an empty group, i starts at 3, rows holds three, and no second
    // button is made.
    for (int i = static_cast<int>(addedRows_.size()); i < rows.size(); ++i) {
        addToGrid(createDynamicWidget(rows[i]));
    }
}

int GridWidget_Tool::refresh() {
    RbParaModel* model = RbParaModel::getInstance();
    const QList<ToolWidgetButton*> buttons = statusButtons();
    for (int i = 0; i < buttons.size() && i < rows_.size(); ++i) {
        const RobotPara* row = rows_[i];
        if (buttons[i]->getDynamicValue() != row->value) {
            buttons[i]->setDynamicValue(row->value);
            model->updateRobotStatus(row->id, row->value);
        }
    }
    return ResultCode::Success;
}

int GridWidget_Tool::periodicUpdate() {
    const int code = GridWidget::periodicUpdate();
    if (code != ResultCode::Success) {
        return code;
    }
    RbParaModel* model = RbParaModel::getInstance();
    for (auto& [id, text] : statusValues_) {
        // A failed read leaves the last text, so the block keeps its value.
        model->getOneData(id, text, kDecimals);
        model->updateRobotStatus(id, text);
    }
    model->updateRunPointer();
    model->updateThreadRunState();
    // The text is empty until the first successful read; toInt turns that into 0, which counts as
    // no error.
    const int errorCode = statusValues_[kErrorCodeRow].toInt();
    if (errorCode != 0 && errorCode != lastErrorCode_) {
        if (MainWindow* window = Controller::getInstance()->getMainWindow()) {
            window->showErrorCode(errorCode);
        }
    }
    // Stored also when it is 0, so an error that clears and comes back is reported again: 0, 12,
    // 12, 0, 12 calls showErrorCode twice.
    lastErrorCode_ = errorCode;
    return ResultCode::Success;
}

bool GridWidget_Tool::updateCurRobotTypeView() {
    if (!BaseDynamicGroup::updateCurRobotTypeView()) {
        return false;
    }
    RbParaModel* model = RbParaModel::getInstance();
    // Appended in the order they were added, which is the order of their buttons that refresh
    // counts on.
    for (const AddedRow& added : addedRows_) {
        RobotPara* row = nullptr;
        if (model->findRow(added.group, added.name, row) == ResultCode::Success) {
            rows_.append(row);
        }
    }
    typeChanged_ = false;
    return true;
}

void GridWidget_Tool::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    updateCurRobotTypeView();
    shareWidth();
    connectTick();
}

bool GridWidget_Tool::event(QEvent* event) {
    const bool handled = GridWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        shareWidth();
    }
    return handled;
}

void GridWidget_Tool::shareWidth() {
    for (ToolWidgetButton* button : statusButtons()) {
        const int index = gridLayout_->indexOf(button);
        // A button is a child of the strip from its creation, so it can turn up here without being
        // in the grid.
        if (index < 0) {
            continue;
        }
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        gridLayout_->getItemPosition(index, &row, &column, &rows, &columns);
        // The layout makes the columns as wide as their stretch, in proportion: the picture counts.
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // A picture 20 wide beside a text of 40 gives 20 + 4 + 40 = 64, the text alone 40. The
        // floor of 1 keeps the column of an empty button from a stretch of 0.
        const int stretch = std::max(1, picture + button->fontMetrics().horizontalAdvance(button->text()));
        // Only a change invalidates the layout, so the request this answers is the last one.
        if (gridLayout_->columnStretch(column) != stretch) {
            gridLayout_->setColumnStretch(column, stretch);
        }
    }
}

void GridWidget_Tool::openEditor(ToolWidgetButton* button) {
    RobotPara copy = button->row();
    // A second tap closes the editor.
    if (DynamicPopup::current() != nullptr) {
        closeDynamicPopup();
        return;
    }
    if (copy.id == kRunModeRowId && RbParaModel::getInstance()->robotMoveThread()) {
        return;
    }
    const QPoint at = button->mapToGlobal(QPoint(0, 0)) + QPoint(0, height());
    QWidget* editor = nullptr;
    if (copy.key == QLatin1String("axisNum")) {
        auto* grid = new GridWidget_H(QCoreApplication::translate("QObject", "CoordinatePara"),
                                      Controller::getInstance()->getMainWindow());
        grid->move(at);
        grid->setWindowFlags(Qt::SplashScreen);
        setDynamicPopup(grid);
        grid->build(false);
        editor = grid;
    } else {
        // Choices in a combo box; the speed row keeps its slider.
        if (copy.key != QLatin1String("runSpeed")) {
            // Changes the copy, so the button's own row keeps its widget type.
            copy.widgetType = kComboType;
        }
        auto* row = new DynamicWidgetHBoxLayout(copy, at.x(), at.y());
        row->setDynamicValue(copy.value, true);
        editor = row;
    }
    editor->show();
}
