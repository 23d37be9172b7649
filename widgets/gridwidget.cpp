/*
 * Shows the rows of a parameter group as row widgets and carries values between them and the
 * parameter model. build() lays out title and scroll area and asks the virtual
 * createDynamicWidget() for each row; adopt() enters the result in widgets_, where index i belongs
 * to rows_[i], the pairing that refreshing, writing and model changes rely on. While the grid is
 * visible, a shared timer signal calls periodicUpdate(); showing first applies a pending robot
 * type change, and hiding cuts the timer. The two subclasses differ in the row widget they make,
 * and the horizontal one also evens out label widths as it paints.
 */
#include "widgets/gridwidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "shell/mainwindow.h"
#include "widgets/basesecond.h"
#include "widgets/dynamicpopup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/scrollareawidget.h"

GridWidget::GridWidget(const QString& group, QWidget* parent)
    : QFrame(parent),
      BaseDynamicGroup(QStringList{group}, kDefaultRate),
      headLayout_(new QHBoxLayout),
      gridLayout_(new QGridLayout) {
    connect(RbParaModel::getInstance(), &RbParaModel::changeCurRobotType, this,
            [this](bool changed) { onRobotTypeChanged(changed); });
    connect(&valueScale_, &ObserverInt::changeData, this, [this](int scale) {
        for (DynamicWidget* widget : widgets_) {
            widget->setDecimals(scale);
        }
    });
}

GridWidget::~GridWidget() {
    // Layouts never installed have no owner.
    if (headLayout_->parent() == nullptr) {
        delete headLayout_;
    }
    if (gridLayout_->parent() == nullptr) {
        delete gridLayout_;
    }
}

void GridWidget::build(bool stretch) {
    auto* mainLayout = new QVBoxLayout(this);
    scrollArea_ = new ScrollAreaWidget(this, true, QStringLiteral("ScrollArea"));
    scrollArea_->setAutoLayout(false);
    // Must come before the rows are made: rowHost() looks for the parent widget of this layout to
    // make them in.
    scrollArea_->setContentLayout(gridLayout_, 0, 9, 9, 5);
    gridLayout_->setVerticalSpacing(0);
    if (isTitleShow_.value()) {
        mainLayout->setContentsMargins(9, 9, 9, 9);
        QLabel* title = createTitleLabel(QString(), this);
        headLayout_->addWidget(title);
        // The label starts empty and gets its text from the setText emitted at the end of build(),
        // so the connection has to stand by then.
        connect(this, &GridWidget::setText, title, &QLabel::setText);
    } else {
        mainLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout_->setContentsMargins(0, 0, 0, 0);
    }
    mainLayout->addLayout(headLayout_);
    mainLayout->addWidget(scrollArea_);
    if (stretch) {
        mainLayout->addStretch();
    }
    // A copy: making a widget may append its row.
    const QVector<RobotPara*> rows = rows_;
    for (RobotPara* row : rows) {
        // A subclass may return no widget; addToGrid() then uses up no cell.
        addToGrid(createDynamicWidget(row));
    }
    if (!rows_.isEmpty()) {
        emit setText(rows_.first()->group);
    }
}

bool GridWidget::addToGrid(QWidget* widget) {
    return cursor_.place(gridLayout_, widget, columns_);
}

// Searches the rows and takes the widget at the same position; when an id occurs twice, the first
// row wins.
DynamicWidget* GridWidget::dynamicWidgetById(int id) const {
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->id == id) {
            return managedAt(i);
        }
    }
    return nullptr;
}

DynamicWidget* GridWidget::dynamicWidgetAt(int position) const {
    return managedAt(position);
}

// A row already listed keeps its place, and an unknown one goes to the end. The pairing by
// position holds only if widgets are adopted in the order of rows_.
QWidget* GridWidget::adopt(RobotPara* row, DynamicWidget* widget) {
    if (!rows_.contains(row)) {
        rows_.append(row);
    }
    if (!isManaged(widget)) {
        widgets_.push_back(widget);
    }
    return widget;
}

// The two lists can differ in length, for instance after the rows were reloaded and before the
// widgets are matched to them; 5 widgets with 3 rows give 3, so no index runs past either list.
int GridWidget::pairedCount() const {
    return std::min(managedCount(), static_cast<int>(rows_.size()));
}

QVector<RobotPara> GridWidget::rowCopies(const std::function<QString(DynamicWidget*)>& value) const {
    QVector<RobotPara> copies;
    const int count = pairedCount();
    copies.reserve(count);
    for (int i = 0; i < count; ++i) {
        DynamicWidget* widget = managedAt(i);
        // Copied from the widget's own row data, so putting in another value changes neither the
        // widget nor rows_.
        RobotPara copy = widget->robotPara();
        copy.value = value(widget);
        copies.append(copy);
    }
    return copies;
}

void GridWidget::applyWriteResult(int code) {
    const int count = pairedCount();
    for (int i = 0; i < count; ++i) {
        DynamicWidget* widget = managedAt(i);
        if (code == ResultCode::Success) {
            // The displayed text becomes the held value, so the row no longer counts as edited.
            widget->setDynamicValue(widget->displayValue(), true);
        } else {
            // The same call as in cancel(): the edit is given up for the held value.
            widget->updateDynamicValue();
        }
    }
}

void GridWidget::setEnableState(bool enabled) {
    for (DynamicWidget* widget : widgets_) {
        widget->setDynamicEnabled(enabled, QString());
    }
    BaseDynamicGroup::setEnableState(enabled);
}

// A row counts as edited while what it displays differs from the value it holds;
// valueDynamicChange() picks the rows to write by the same test.
bool GridWidget::isModified() {
    return std::any_of(widgets_.begin(), widgets_.end(), [](DynamicWidget* widget) {
        return widget->displayValue() != widget->dynamicValue();
    });
}

bool GridWidget::cancel() {
    // A hidden grid keeps its edits and emits nothing; false tells the caller that nothing was
    // done.
    if (!isVisible()) {
        return false;
    }
    const int count = pairedCount();
    for (int i = 0; i < count; ++i) {
        managedAt(i)->updateDynamicValue();
    }
    emit changeValueUpdate(0);
    return true;
}

bool GridWidget::valueDynamicChange() {
    if (!isVisible()) {
        return false;
    }
    // Only what the operator changed is checked and sent: an untouched row outside its limits
    // (a controller's unset 0) never blocks an edit.
    QVector<RobotPara> changed;
    const int count = pairedCount();
    for (int i = 0; i < count; ++i) {
        DynamicWidget* widget = managedAt(i);
        if (widget->displayValue() != widget->dynamicValue()) {
            RobotPara copy = widget->robotPara();
            copy.value = widget->displayValue();
            changed.append(copy);
        }
    }
    const int code = writeChangedRows(changed, this);
    if (code != ResultCode::Success) {
        LOG_ERROR("[GridWidget::valueDynamicChange] RbModel()->setData faid; ret = {}", code);
    }
    // Goes over all paired rows, not just the written ones. A failure therefore takes back every
    // edit of the grid together.
    applyWriteResult(code);
    // Sent whatever the code was, so a listener can't take it as a sign of success.
    emit changeValueUpdate(1);
    BaseDynamicGroup::valueDynamicChange();
    // Also after a failed write: the page's affirm ran.
    return true;
}

// Unlike the affirm, this writes every paired row, edited or not, in one call, and a failed write
// returns false without emitting changeValueUpdate.
bool GridWidget::setDynamicDefaultValue() {
    if (!isVisible()) {
        return false;
    }
    const int code = RbParaModel::getInstance()->setData(
        rowCopies([](DynamicWidget* widget) { return widget->robotPara().defaultValue; }));
    applyWriteResult(code);
    if (code != ResultCode::Success) {
        LOG_ERROR("[GridWidget::setDynamicDefaultValue] RbModel()->setData faid; ret = {}", code);
        return false;
    }
    emit changeValueUpdate(2);
    BaseDynamicGroup::setDynamicDefaultValue();
    return true;
}

void GridWidget::showStale(bool stale) {
    markStale(this, stale);
}

void GridWidget::onRobotTypeChanged(bool changed) {
    // A hidden grid reloads when it is next shown.
    robotTypeChanged(changed, this);
}

// Reuses widgets by position instead of building the grid anew. Going from 4 rows to 6 makes two
// widgets for rows 4 and 5; going from 6 to 4 drops the last two; the 4 kept ones take over the
// data of the new rows. If the base refuses, nothing is touched and typeChanged_ stays as it was.
bool GridWidget::updateCurRobotTypeView() {
    if (!BaseDynamicGroup::updateCurRobotTypeView()) {
        return false;
    }
    // Taken after the base call: the widgets still number the old rows, while rows_ is what they
    // have to match now.
    const int before = managedCount();
    const int now = static_cast<int>(rows_.size());
    if (before < now) {
        for (int i = before; i < now; ++i) {
            addToGrid(createDynamicWidget(rows_[i]));
        }
    } else {
        // From the end backwards, so that erasing one entry doesn't shift those still to be
        // visited.
        for (int i = before - 1; i >= now; --i) {
            DynamicWidget* widget = widgets_[static_cast<std::size_t>(i)];
            widget->deleteLater();
            widgets_.erase(widgets_.begin() + i);
            // current_ must not outlive the widget it points to.
            if (current_ == widget) {
                current_ = nullptr;
            }
        }
    }
    const int kept = std::min(before, now);
    // Widgets made above already carry their row, so only those that were there before need the
    // new data.
    for (int i = 0; i < kept; ++i) {
        managedAt(i)->setRobotPara(*rows_[i]);
    }
    typeChanged_ = false;
    LOG_DEBUG("[GridWidget::updateCurRobotTypeView] curWidgetNum = {}; changeWidgetNum = {}", before, now);
    return true;
}

int GridWidget::refresh() {
    // The managed list rather than every descendant: a widget dropped by a model change may
    // still wait for its deletion.
    const int count = managedCount();
    for (int i = 0; i < count; ++i) {
        if (i >= rows_.size()) {
            // More widgets than rows means that the two lists are not matched yet; the widgets
            // before this position have already been refreshed.
            return kNotReady;
        }
        DynamicWidget* widget = managedAt(i);
        const QString& value = rows_[i]->value;
        // Compared with the held value, not the displayed one: an edit not yet affirmed stays on
        // screen as long as the row's value doesn't change.
        if (widget->dynamicValue() != value) {
            widget->setDynamicValue(value, true);
        }
    }
    return ResultCode::Success;
}

void GridWidget::keepFloatingInside() {
    keepInsideMainWindow(this);
}

void GridWidget::connectTick() {
    // Dropping the old connection first keeps repeated calls from stacking up ticks, and leaves a
    // hidden grid with none.
    disconnectTick();
    if (!isVisible()) {
        return;
    }
    connect(GlobalTimerModel::getInstance(), tickSignal(updateRate_.value()), this,
            [this] { periodicUpdate(); });
}

void GridWidget::disconnectTick() {
    // The tick is connected to a lambda, which can't be named as a slot here, so the wildcards
    // drop every connection from the timer model to this grid.
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
}

void GridWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    QWidget* window = Controller::getInstance()->getMainWindow();
    if (window != nullptr && parentWidget() == window) {
        keepFloatingInside();
    } else if (firstShow_) {
        // Made once, on the first show of a grid that isn't placed directly in the main window;
        // firstShow_ keeps later shows from connecting again. The connections outlast a hide, but
        // cancel() does nothing while the grid is hidden.
        Controller* controller = Controller::getInstance();
        connect(controller, &Controller::update_network_status, this, [this](TCPState state) {
            if (state == TCPState_Run) {
                cancel();
            }
        });
        connect(controller, &Controller::update_user_login, this, [this] { cancel(); });
        firstShow_ = false;
    }
    // Before the tick starts, so that the first update finds widgets that match the rows.
    if (typeChanged_) {
        updateCurRobotTypeView();
    }
    connectTick();
    // Values are brought up to date at once instead of waiting for the first tick.
    periodicUpdate();
}

void GridWidget::hideEvent(QHideEvent* event) {
    disconnectTick();
    QFrame::hideEvent(event);
}

namespace {
// The widget a row is made in: the frame of the grid, where the layout puts it, once the grid is
// built. A row made elsewhere and moved there would be styled once more, every widget of it.
QWidget* rowHost(QGridLayout* layout, QWidget* grid) {
    return layout->parentWidget() != nullptr ? layout->parentWidget() : grid;
}
}  // namespace

GridWidget_H::GridWidget_H(const QString& group, QWidget* parent) : GridWidget(group, parent) {}

QWidget* GridWidget_H::createDynamicWidget(RobotPara* row) {
    auto* widget = new DynamicWidgetHBoxLayout(*row, rowHost(gridLayout_, this), false);
    // A row added after the grid was disabled has to start out disabled too.
    widget->setDynamicEnabled(enableState_.value(), QString());
    widget->setDynamicValue(row->value, true);
    return adopt(row, widget);
}

// Works out the label widths in three passes: the widest label, the room in each row, then the
// width to set. With a widest label of 120, a row 300 wide, margins of 10 and 10, spacing 6 and a
// control needing 200, the room is 74, so the label gets 74. A row with the same class of control
// and room for 90 gets 74 as well. If a title can't go below 80, its own row gets 80.
void GridWidget_H::paintEvent(QPaintEvent* event) {
    GridWidget::paintEvent(event);
    // A label squeezed by the layout counts with the width its text needs.
    int widest = 0;
    for (DynamicWidget* widget : widgets_) {
        widest = std::max({widest, widget->labelWidth(), widget->titleLabel()->sizeHint().width()});
    }
    // Never so wide that a label lies under its control: in a narrow row it is drawn in a smaller
    // face, but never narrower than it reads whole at the smallest face (the row then asks for
    // more). Rows whose controls are of one kind (the value fields of a position) keep one label
    // width, the least room of them, so that their controls stand in one column whatever values
    // they show.
    QHash<const QMetaObject*, int> kindWidth;
    QHash<const DynamicWidget*, int> rowWidth;
    for (DynamicWidget* widget : widgets_) {
        int width = widest;
        QWidget* control = widget->controlWidget();
        QBoxLayout* layout = widget->getLayout();
        // Rows without a control or layout, or not yet given a width, have no room to measure and
        // keep the widest width.
        if (control != nullptr && layout != nullptr && widget->width() > 0) {
            const QMargins margins = layout->contentsMargins();
            const int room = widget->width() - margins.left() - margins.right() - layout->spacing() -
                             std::max(control->minimumSizeHint().width(), control->minimumWidth());
            width = std::min(widest, room);
            const QMetaObject* kind = control->metaObject();
            kindWidth[kind] = kindWidth.contains(kind) ? std::min(kindWidth[kind], width) : width;
        }
        rowWidth[widget] = width;
    }
    for (DynamicWidget* widget : widgets_) {
        int width = rowWidth.value(widget, widest);
        if (QWidget* control = widget->controlWidget()) {
            width = std::min(width, kindWidth.value(control->metaObject(), width));
        }
        // Applied last, so that the title's minimum wins over both the room and the shared width.
        width = std::max(width, widget->titleLabel()->minimumSizeHint().width());
        // A new width can call for another layout and paint; setting it only when it differs lets
        // the painting settle.
        if (widget->labelWidth() != width) {
            widget->setLabelWidth(width);
        }
    }
}

void GridWidget_H::showEvent(QShowEvent* event) {
    GridWidget::showEvent(event);
    // Once more: the fixed size may have changed the place the first pass worked out.
    keepFloatingInside();
}

GridWidget_V::GridWidget_V(const QString& group, QWidget* parent) : GridWidget(group, parent) {}

QWidget* GridWidget_V::createDynamicWidget(RobotPara* row) {
    auto* widget = new DynamicWidgetVBoxLayout(*row, rowHost(gridLayout_, this));
    widget->setDynamicValue(row->value, true);
    widget->setDynamicEnabled(enableState_.value(), QString());
    return adopt(row, widget);
}
