/*
 * These line edits take a parameter value, check what is typed and remember the last text that
 * passed. An edit enters through the virtual editingDynamic(): a subclass tests the text, puts
 * lastText_ back on a refusal, and otherwise calls the base version, which marks and announces a
 * new text through showAccepted(). Values from the model come in through setDynamicValue() without
 * a test and also become lastText_, so a later refusal falls back to them. Handing a value to the
 * row is a separate step, valueChange().
 */
#include "widgets/inputs/dynamiclineedit.h"

#include <QIcon>
#include <QRegularExpression>
#include <QToolButton>
#include <limits>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "params/decimaltext.h"
#include "widgets/dynamicwidget.h"
#include "widgets/inputs/mylineedit.h"

namespace {

// The colour of an accepted (red) or a model's value (black). Setting a sheet styles the edit
// again, even the same sheet: only a change is set.
void setTextColour(QLineEdit* edit, const QString& sheet) {
    if (edit->styleSheet() != sheet) {
        edit->setStyleSheet(sheet);
    }
}

}  // namespace

DynamicLineEdit::DynamicLineEdit(QWidget* parent) : BaseLineEdit(parent) {
    initStyle();
}

void DynamicLineEdit::initStyle() {
    initDynamicStyle();
}

void DynamicLineEdit::setNumberInput(bool on) {
    if (numberInput_ != on) {
        numberInput_ = on;
    }
}

// The plain field has no range, so these four do nothing; a caller can set bounds through a
// DynamicLineEdit pointer without knowing the subclass.
void DynamicLineEdit::setValue(const QString&) {}
void DynamicLineEdit::setRange(const QStringList&) {}
void DynamicLineEdit::setMin(const QString&) {}
void DynamicLineEdit::setMax(const QString&) {}

// Comparing with lastText_ keeps the announcement to real changes: after the model has set "5",
// entering "5" again stays black and emits nothing, while "6" turns red and is emitted once.
void DynamicLineEdit::showAccepted(const QString& text) {
    if (text == lastText_) {
        return;
    }
    lastText_ = text;
    setTextColour(lineEdit_, QStringLiteral("color: red"));
    emit changeEditingDynamic(lastText_);
}

void DynamicLineEdit::editingDynamic() {
    showAccepted(lineEdit_->text());
}

void DynamicLineEdit::reset() {
    lineEdit_->setText("0");
    dynamicValue_ = QStringLiteral("0");
    // Virtual call: a subclass that keeps this reset() has the zero run through its own check
    // first.
    editingDynamic();
}

int DynamicLineEdit::setDynamicValue(const QString& text) {
    lineEdit_->setText(text);
    // Stored so that a refused entry returns to this value and entering the same text again does
    // not count as a change.
    lastText_ = text;
    setTextColour(lineEdit_, QStringLiteral("color: black"));
    return DynamicBase::setDynamicValue(text);
}

QString DynamicLineEdit::getCurrentValue() {
    return lineEdit_->text();
}

void DynamicLineEdit::setDynamicEnabled(bool enabled, const QString&) {
    setEditEnabled(enabled);
}

// Needs a DynamicWidget as the direct parent, looked up at each call. A text equal to
// dynamicValue_ is not handed on, so leaving the field unchanged causes no commit.
void DynamicLineEdit::valueChange() {
    auto* owner = qobject_cast<DynamicWidget*>(parent());
    const QString text = getText();
    if (text == dynamicValue_) {
        return;
    }
    if (owner != nullptr) {
        owner->valueChange(text);
    } else {
        LOG_ERROR("[DynamicLineEdit::valueChange] Not controller data, invalid use;");
    }
}

IPLineEdit::IPLineEdit(QWidget* parent) : DynamicLineEdit(parent) {}

QString IPLineEdit::defaultAddress() {
    return GlobalConfig::getInstance()->getValue({"tcp", "ipaddr"}, QStringLiteral("0.0.0.0")).toString();
}

void IPLineEdit::editingDynamic() {
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern("((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}"
                                            "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])"));
    const QString typed = lineEdit_->text();
    if (address.match(typed).hasMatch()) {
        DynamicLineEdit::editingDynamic();
        return;
    }
    lineEdit_->setText(lastText_.isEmpty() ? defaultAddress() : lastText_);
    LOG_WARN("[IPLineEdit::editingDynamic] Input is not IPaddr IP = {}", typed);
}

void IPLineEdit::reset() {
    lineEdit_->setText(defaultAddress());
    editingDynamic();
}

namespace {
// lowest() is the most negative float; min() would be the smallest positive one and shut out zero
// and negative values.
constexpr float kLowest = std::numeric_limits<float>::lowest();
constexpr float kHighest = std::numeric_limits<float>::max();

// An empty entry counts as missing, so a caller can leave out the minimum and still give a
// maximum: {"", "10"}. The index must not be negative.
bool present(const QStringList& list, int i) {
    return i < list.size() && !list.at(i).isEmpty();
}
}  // namespace

VariantLineEdit::VariantLineEdit(QWidget* parent) : DynamicLineEdit(parent) {}

QVariant VariantLineEdit::toVariant(const QString& text) const {
    if (numberInput_) {
        return QVariant(text.toFloat());
    }
    return QVariant(text);
}

void VariantLineEdit::setValue(const QString& text) {
    value_ = toVariant(text);
}

// The entries are minimum, maximum and reset value, in that order. In number mode a missing entry
// gets a default: {"", "10"} means no lower limit, at most 10, reset to 0. In text mode a missing
// entry leaves the earlier setting as it was. Set the number-input flag first, since it decides
// how the entries are stored.
void VariantLineEdit::setRange(const QStringList& list) {
    if (numberInput_) {
        value_min_ = present(list, 0) ? QVariant(list.at(0).toFloat()) : QVariant(kLowest);
        value_max_ = present(list, 1) ? QVariant(list.at(1).toFloat()) : QVariant(kHighest);
        value_ = present(list, 2) ? QVariant(list.at(2).toFloat()) : QVariant(0);
        return;
    }
    if (present(list, 0)) {
        value_min_ = list.at(0);
    }
    if (present(list, 1)) {
        value_max_ = list.at(1);
    }
    if (present(list, 2)) {
        value_ = list.at(2);
    }
}

void VariantLineEdit::setMin(const QString& text) {
    value_min_ = text.isEmpty() ? QVariant(kLowest) : toVariant(text);
}

void VariantLineEdit::setMax(const QString& text) {
    value_max_ = text.isEmpty() ? QVariant(kHighest) : toVariant(text);
}

void VariantLineEdit::reset() {
    // Six significant digits hide the float's rounding error: 0.1 held as a float shows as "0.1",
    // not as 0.100000001.
    lineEdit_->setText(numberInput_ ? QString::number(value_.toFloat(), 'g', 6) : value_.toString());
    editingDynamic();
}

void VariantLineEdit::editingDynamic() {
    const QString typed = lineEdit_->text();
    if (numberInput_) {
        const float v = typed.toFloat();
        const float max = value_max_.toFloat();
        const float min = value_min_.toFloat();
        // Both bounds are allowed values. The empty text needs its own test because toFloat()
        // turns it into 0, which may well lie within the range.
        if (v > max || min > v || typed.isEmpty()) {
            LOG_WARN(
                "[VariantLineEdit::editingDynamic] The data modification exceeds the upper limit;t_value = "
                "{}; "
                "value_max_ = {},value_min_ = {}",
                v, max, min);
            lineEdit_->setText(lastText_);
            return;
        }
        QString cut = typed;
        // When the text cannot be cut to decimals_ places, the last accepted one goes back into
        // the field; the base call below then finds no difference and announces nothing.
        lineEdit_->setText(truncateDecimalText(cut, decimals_) ? cut : lastText_);
        LOG_DEBUG("[VariantLineEdit::editingDynamic] t_valut = {}; value_min_ = {},value_max_ = {}", v, min,
                  max);
    } else {
        // In text mode the bounds are lengths: with "1" and "8" a text of 3 characters passes and
        // one of 9 is refused.
        const int length = typed.size();
        if (length > value_max_.toInt() || length < value_min_.toInt()) {
            LOG_WARN(
                "[VariantLineEdit::editingDynamic] The data modification exceeds the upper limit;t_value = "
                "{}; "
                "value_max_ = {},value_min_ = {}",
                typed, value_max_.toString(), value_min_.toString());
            lineEdit_->setText(lastText_);
            return;
        }
        LOG_DEBUG("[VariantLineEdit::editingDynamic] t_valut = {}; value_min_ = {},value_max_ = {}", typed,
                  value_min_.toString(), value_max_.toString());
    }
    DynamicLineEdit::editingDynamic();
}
