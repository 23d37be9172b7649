/*
 * Shows one parameter row as a title and an editing control chosen by the row's widget type. An
 * edit arrives in valueChange, which writes it to the robot's servo enable or to the parameter
 * model and hands the result code to result_. By default that code travels through the
 * threadSignals signal to onResult, which either takes the new value into the row and announces
 * it, or puts the old one back. lastValue_ holds the text being written in between. A row may end
 * up without a control, so the methods check control_ before using it.
 */
#include "widgets/dynamicwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QPair>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "robotlink/axis.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/buttons/dynamicbutton.h"
#include "widgets/buttons/dynamicbuttongroup.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/dynamicbase.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/dynamicsliser.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/templatelineedit.h"
#include "widgets/inputs/timelineedit.h"
#include "widgets/labels/captiontext.h"
#include "widgets/labels/elidedlabel.h"

namespace {
// The motor on/off row of the control panel: written through the link's servo enable.
constexpr qint16 kMotorRowId = 2;

// The same object seen through its two bases. Both pointers are kept because a QWidget pointer
// does not convert to a DynamicBase pointer without a cast.
struct MadeControl {
    QWidget* widget = nullptr;
    DynamicBase* base = nullptr;
};

// Both conversions happen at compile time, so a control class that lacks either base does not
// build.
template <typename Control>
MadeControl controlOf(Control* control) {
    return {control, control};
}

template <typename Control>
MadeControl make(QWidget* parent) {
    return controlOf(new Control(parent));
}

// Option index to controller value of the coordinate boxes.
const QMap<int, int> kCoordinateValues{{2, 4}, {3, 5}, {4, 6}};
// Option index to robot model code of the model box (ten entries for its nine options).
const QMap<int, int> kRobotTypeCodes{{0, 1}, {1, 2},  {2, 2},  {3, 4},  {4, 5},
                                     {5, 6}, {6, 10}, {7, 13}, {8, 14}, {9, 15}};

// The off and on captions of a switch row: its first two choices, or the plain words.
QPair<QString, QString> switchCaptions(const QStringList& options) {
    if (options.size() >= 2) {
        return {options.at(0), options.at(1)};
    }
    return {QCoreApplication::translate("QObject", "关"), QCoreApplication::translate("QObject", "开")};
}

// The line edit of a row edited as text, by its element type.
MadeControl makeLineEdit(const QString& type, QWidget* parent) {
    // Type names are matched exactly, case included; a name that matches none of them ends in the
    // general edit below.
    if (type == QLatin1String("uint16")) {
        return make<TemplateLineEdit<quint16>>(parent);
    }
    if (type == QLatin1String("int16")) {
        return make<TemplateLineEdit<qint16>>(parent);
    }
    if (type == QLatin1String("uint32")) {
        return make<TemplateLineEdit<quint32>>(parent);
    }
    if (type == QLatin1String("int32")) {
        return make<TemplateLineEdit<qint32>>(parent);
    }
    if (type == QLatin1String("uint64")) {
        return make<TemplateLineEdit<quint64>>(parent);
    }
    if (type == QLatin1String("int64")) {
        return make<TemplateLineEdit<qint64>>(parent);
    }
    if (type == QLatin1String("bool")) {
        return make<TemplateLineEdit<bool>>(parent);
    }
    if (type == QLatin1String("float") || type == QLatin1String("string")) {
        return make<VariantLineEdit>(parent);
    }
    // Every other element type is edited as a name.
    return controlOf(new GeneralLineEdit(parent, false));
}

// Keep this list in step with the switch in createControl: a code that has a case there but is
// missing here is reduced to its thousand before the switch sees it.
bool isTableCode(qint16 code) {
    switch (code) {
        case 0:
        case 10:
        case 11:
        case 1000:
        case 1100:
        case 1102:
        case 2000:
        case 2010:
        case 2100:
        case 2110:
        case 3000:
        case 3010:
        case 3011:
        case 4000:
        case 4010:
        case 5000:
        case 6000:
        case 6001:
        case 6002:
            return true;
        default:
            return false;
    }
}
}  // namespace

DynamicWidget::DynamicWidget(const RobotPara& row, QWidget* parent)
    : QFrame(parent), row_(row), titleLabel_(new ElidedLabel(row.name, this)) {
    createControl();
    // Going through a signal lets a result that comes in on another thread be handled in this
    // widget's own thread, since the automatic connection queues it there.
    result_ = [this](int code) { emit threadSignals(code); };
    connect(this, &DynamicWidget::threadSignals, this, &DynamicWidget::onResult);
}

DynamicWidget::~DynamicWidget() {
    // The control goes while the row is whole, so a held button can still hand its release.
    delete controlWidget_;
}

// Picks the control for the row's widget type and gives it its range and first value. The type is
// changed in place when it is unknown, so the later checks work with the reduced code.
void DynamicWidget::createControl() {
    while (!isTableCode(row_.widgetType)) {
        LOG_ERROR("[DynamicWidget::DynamicWidget] Dynamic generation of controls faid; widgetType = {}",
                  row_.widgetType);
        // An unknown code falls back to the base of its thousand: 1105 - 105 gives 1000, a plain
        // combo box. 7005 becomes 7000, which is not in the table either and cannot be reduced
        // further, so the loop leaves without a control.
        const qint16 reduced = static_cast<qint16>(row_.widgetType - row_.widgetType % 1000);
        // Beyond the table's thousands a reduction changes nothing: the row gets no control.
        if (reduced == row_.widgetType) {
            return;
        }
        row_.widgetType = reduced;
    }
    MadeControl made;
    switch (row_.widgetType) {
        case 0:
        case 10:
            made = makeLineEdit(row_.type, this);
            break;
        case 11:
            made = controlOf(new TimeLineEdit(this));
            break;
        case 1000:
            made = controlOf(new DynamicComboBox(row_.options, this, true));
            break;
        case 1100:
            made = controlOf(new DynamicComboBoxMap(row_.options, kCoordinateValues, true, this));
            break;
        case 1102: {
            auto* box = new DynamicComboBoxRobotMap(row_.options, kRobotTypeCodes, false, this);
            // The page that listens commits the model choice; the raw option index goes out.
            connect(box, &QComboBox::currentTextChanged, this,
                    [this, box] { emit changeDynamicValue(QString::number(box->currentIndex())); });
            made = controlOf(box);
            break;
        }
        case 2000:
        case 2010:
            made = controlOf(
                new DynamicButtonGroup(row_.unit, row_.name, row_.options, this, row_.widgetType == 2010));
            break;
        case 2100:
        case 2110:
            made = controlOf(new DynamicRadioButton(row_.name, row_.options, this));
            break;
        case 3000:
        case 3010: {
            const auto captions = switchCaptions(row_.options);
            made = controlOf(new DynamicSwitch(this, row_.name, captions.first, captions.second, true));
            break;
        }
        case 3011: {
            const auto captions = switchCaptions(row_.options);
            made = controlOf(new RobotEnableDynamicSwitch(this, row_.name, captions.first, captions.second));
            break;
        }
        case 4000:
        case 4010:
            made = controlOf(new DynamicSliser(row_.name, this));
            break;
        case 5000:
            // The bound form: it reports to this row.
            made = controlOf(new BaseCheckBox(QString(), this));
            break;
        case 6000:
        case 6001:
        case 6002:
            made = controlOf(new DynamicButton(row_, this));
            // The button shows the row's name itself.
            titleLabel_->hide();
            break;
        default:
            // The other widget types get their controls with their own classes; until then none.
            break;
    }
    controlWidget_ = made.widget;
    control_ = made.base;
    if (controlWidget_ != nullptr) {
        // The control can be destroyed before this row. Clearing both pointers then keeps the null
        // checks in the other methods true and keeps the destructor from deleting it twice.
        connect(controlWidget_, &QObject::destroyed, this, [this] {
            controlWidget_ = nullptr;
            control_ = nullptr;
        });
    }
    if (row_.widgetType == 0 || row_.widgetType == 10) {
        if (!row_.unit.isEmpty()) {
            titleLabel_->setText(withUnit(row_.name, row_.unit));
        }
        // The cast gives null for edits of another kind, which then get no range. The range goes
        // in before the value below, so the edit already knows its limits when the value arrives.
        if (auto* lineEdit = dynamic_cast<DynamicLineEdit*>(control_)) {
            lineEdit->setRange({row_.minValue, row_.maxValue, row_.defaultValue});
        }
    }
    if (control_ != nullptr) {
        // The value goes straight to the control: row_ holds it already, so there is no change to
        // announce.
        control_->setDynamicValue(row_.value);
    }
}

void DynamicWidget::setText(const QString& text) {
    titleLabel_->setText(text);
    LOG_DEBUG("[DynamicWidget::setText] new text = {}", text);
}

// Writes an edited text and passes the result on. The row itself is not changed here on success;
// onResult does that from lastValue_ once the code has come back.
void DynamicWidget::valueChange(const QString& text) {
    LOG_DEBUG("[DynamicWidget::valueChange] title = {}; value = {}", row_.name, text);
    lastValue_ = text;
    // Starting from failure makes a missing robot count as a refused entry.
    int code = ResultCode::Failed;
    if (row_.id == kMotorRowId) {
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        if (robot != nullptr) {
            // Any number but zero switches on, so "5" is sent as 1; a text that is no whole number
            // reads as 0 and switches off.
            code = robot->axis()->setEnableType(text.toInt() != 0 ? 1 : 0);
        }
    } else {
        code = RbParaModel::getInstance()->setOneData(row_.id, lastValue_);
    }
    if (code != ResultCode::Success) {
        // Restoring here, before the result is reported, brings the old value back even when
        // setResultAction has replaced the path to onResult.
        restoreValue();
    }
    if (result_) {
        result_(code);
    }
}

void DynamicWidget::onResult(int code) {
    if (code == ResultCode::Success) {
        setDynamicValue(lastValue_, true);
    } else {
        restoreValue();
    }
}

// The control is updated even when the row already holds the text, because it may still show a
// refused entry. Only a real change of the row goes on to the signal, so setting the same value
// twice is announced once at most.
int DynamicWidget::setDynamicValue(const QString& text, bool notify) {
    if (control_ != nullptr) {
        control_->setDynamicValue(text);
    }
    if (row_.value == text) {
        return ResultCode::Success;
    }
    row_.value = text;
    if (notify) {
        emit RbParaModel::getInstance()->changeRealValue(row_);
    }
    return ResultCode::Success;
}

int DynamicWidget::restoreValue() {
    // The value to return to is read from the control. If it gives "5" after "9" was refused,
    // lastValue_ becomes "5" and the control is set to "5" again. A second call, as from onResult
    // after valueChange, finds both equal and does nothing.
    const QString stored = dynamicValue();
    if (stored != lastValue_) {
        lastValue_ = stored;
        setDynamicValue(stored, true);
    }
    return ResultCode::Success;
}

int DynamicWidget::updateDynamicValue() {
    if (control_ != nullptr) {
        control_->updateDynamicValue();
    }
    return ResultCode::Success;
}

int DynamicWidget::commitControl() {
    if (control_ != nullptr) {
        control_->valueChange();
    }
    return ResultCode::Success;
}

QString DynamicWidget::displayValue() const {
    return control_ != nullptr ? control_->getCurrentValue() : QString();
}

QString DynamicWidget::dynamicValue() const {
    // An empty text can mean an empty value or a row without a control.
    return control_ != nullptr ? control_->getDynamicValue() : QString();
}

void DynamicWidget::setDynamicEnabled(bool enabled, const QString& tip) {
    if (control_ != nullptr) {
        control_->setDynamicEnabled(enabled, tip);
    }
}

// Replaces the row and its title only. The control keeps the kind and range it was built with, and
// a new value reaches it through setDynamicValue.
bool DynamicWidget::setRobotPara(const RobotPara& row) {
    row_ = row;
    // The integer division is 0 for types below 1000, such as 10 or 11, and only these show the
    // unit in the title; 1100 / 1000 is 1 and shows the name alone.
    if (!row_.unit.isEmpty() && row_.widgetType / 1000 == 0) {
        titleLabel_->setText(withUnitAndColon(row_.name, row_.unit));
    } else {
        titleLabel_->setText(withColon(row_.name));
    }
    return true;
}

int DynamicWidget::labelWidth() const {
    return titleLabel_->width();
}

void DynamicWidget::setLabelWidth(int width) {
    titleLabel_->setFixedWidth(width);
}

void DynamicWidget::setDecimals(int count) {
    // Has an effect only on the edit made for float and string rows; for other controls, or none,
    // the cast gives null and the call does nothing.
    if (auto* variant = dynamic_cast<VariantLineEdit*>(control_)) {
        variant->setDecimals(count);
    }
}

// The given action replaces the default one, so onResult is no longer reached from valueChange.
// The action's owner then has to call setDynamicValue for an accepted value to enter the row. An
// empty action is allowed and simply drops the code.
void DynamicWidget::setResultAction(std::function<void(int)> action) {
    result_ = std::move(action);
}
