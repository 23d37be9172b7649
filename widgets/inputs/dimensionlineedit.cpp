/*
 * Shows and edits one variable value through one of two widgets fixed at construction: a
 * drop-down, or a line edit paired with a button. Whichever of comboBox_ and lineEdit_ is null
 * tells the methods which form they serve, so most of them branch on those pointers. Shown values
 * come in through setShowValue, which protects what the operator is entering. For the drop-down
 * the stored value is an entry index kept as text, while the selected entry may differ from it
 * until confirmed. Type limits and member data from the catalogue decide the kind of line edit and
 * its range.
 */
#include "widgets/inputs/dimensionlineedit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstdint>
#include <limits>

#include "catalog/datatypecatalog.h"
#include "params/rbparamodel.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/templatelineedit.h"

namespace {

template <typename T>
DynamicLineEdit* makeTemplate(QWidget* parent) {
    return new TemplateLineEdit<T>(parent);
}

}  // namespace

// The drop-down form leaves label_ and lineEdit_ null and buttonMode_ false. The edit button still
// exists, hidden and unconnected, so code that reaches for it finds a widget.
DimensionLineedit::DimensionLineedit(const QStringList& choices, QWidget* parent)
    : QWidget(parent),
      comboBox_(new DynamicComboBox(choices, this, false)),
      editButton_(new QPushButton(this)) {
    editButton_->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(comboBox_, 0, Qt::AlignLeft);
}

DimensionLineedit::DimensionLineedit(bool buttonMode, const QString& typeName, int member, QWidget* parent)
    : QWidget(parent),
      buttonMode_(buttonMode),
      label_(new QLabel(this)),
      editButton_(new QPushButton(this)),
      typeName_(typeName) {
    // Needs label_ and editButton_ from the initialiser list, because it places both in the layout
    // and then applies buttonMode_ to them.
    createLineEdit(false, typeName, member);
    connectButton();
}

DimensionLineedit::DimensionLineedit(bool buttonMode, QWidget* parent)
    : QWidget(parent), buttonMode_(buttonMode), label_(new QLabel(this)), editButton_(new QPushButton(this)) {
    createLineEdit(true, QString(), 0);
    connectButton();
}

QString DimensionLineedit::typeLimitText(const QString& elementType, bool isMax) {
    if (elementType == QLatin1String("uint16")) {
        return QString::number(isMax ? std::numeric_limits<uint16_t>::max() : 0);
    }
    if (elementType == QLatin1String("int16")) {
        return QString::number(isMax ? std::numeric_limits<int16_t>::max()
                                     : std::numeric_limits<int16_t>::min());
    }
    if (elementType == QLatin1String("uint32")) {
        return QString::number(isMax ? std::numeric_limits<uint32_t>::max() : 0u);
    }
    if (elementType == QLatin1String("int32") || elementType == QLatin1String("Int")) {
        return QString::number(isMax ? std::numeric_limits<int32_t>::max()
                                     : std::numeric_limits<int32_t>::min());
    }
    if (elementType == QLatin1String("bool")) {
        return isMax ? QStringLiteral("1") : QStringLiteral("0");
    }
    const double limit = static_cast<double>(std::numeric_limits<float>::max());
    // The lower float limit is the negated maximum, since numeric_limits<float>::min() would be
    // the smallest positive normal value. Format 'f' writes all digits out instead of an exponent.
    return QString::number(isMax ? limit : -limit, 'f', 6);
}

QString DimensionLineedit::dataTypeMemberRange(const QString& typeName, int member, QStringList& ranges) {
    const QVector<DataTypeField> members = dataTypeFields(typeName);
    ranges.clear();
    if (member >= 0 && member < members.size()) {
        const DataTypeField& m = members.at(member);
        // The order in ranges is minimum, maximum, default. A bound the catalogue leaves empty
        // falls back to the limit of the element type: an int16 member with only a maximum of 100
        // gives -32768, 100 and, without a default, 0.
        ranges << (m.minimum.isEmpty() ? typeLimitText(m.elementType, false) : m.minimum)
               << (m.maximum.isEmpty() ? typeLimitText(m.elementType, true) : m.maximum)
               << (m.defaultValue.isEmpty() ? QStringLiteral("0") : m.defaultValue);
        return m.elementType;
    }
    ranges << typeLimitText(typeName, false) << typeLimitText(typeName, true) << QStringLiteral("0");
    return QStringLiteral("float");
}

void DimensionLineedit::createLineEdit(bool variant, const QString& typeName, int member) {
    QStringList ranges;
    const QString elementType = dataTypeMemberRange(typeName, member, ranges);
    // The variant form wins over the element type; the type name then only affects the range.
    if (variant) {
        lineEdit_ = new VariantLineEdit(this);
    } else if (elementType == QLatin1String("bool")) {
        lineEdit_ = makeTemplate<bool>(this);
    } else if (elementType == QLatin1String("uint32")) {
        lineEdit_ = makeTemplate<uint32_t>(this);
    } else if (elementType == QLatin1String("int32")) {
        lineEdit_ = makeTemplate<int32_t>(this);
    } else if (elementType == QLatin1String("uint16")) {
        lineEdit_ = makeTemplate<uint16_t>(this);
    } else if (elementType == QLatin1String("int16")) {
        lineEdit_ = makeTemplate<int16_t>(this);
    } else {
        // float, string and every other name (int64 and uint64 members too) take the float field.
        auto* field = new VariantLineEdit(this);
        if (elementType == QLatin1String("string")) {
            field->setNumberInput(false);
        }
        lineEdit_ = field;
    }
    lineEdit_->setRange(ranges);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    label_->hide();
    layout->addWidget(label_, 0, Qt::AlignRight);
    layout->addWidget(lineEdit_, 0, Qt::AlignLeft);
    layout->addWidget(editButton_, 0, Qt::AlignLeft);
    editButton_->setObjectName(QStringLiteral("VarSubParaButton"));
    // Runs last because it shows one of lineEdit_ and the button and hides the other, so both must
    // exist by now.
    setButtonMode(buttonMode_);
}

void DimensionLineedit::connectButton() {
    // The button itself is not disabled by setEditEnabled; the signal carries isEditable_ at the
    // time of the click so that the receiver can decide.
    connect(editButton_, &QPushButton::clicked, this, [this] { emit clickedButton(this, isEditable_); });
}

void DimensionLineedit::setValueRange(const QString& typeName, int member) {
    QStringList ranges;
    const QString elementType = dataTypeMemberRange(typeName, member, ranges);
    auto* field = dynamic_cast<VariantLineEdit*>(lineEdit_);
    // Only a VariantLineEdit can be retyped. A field made by makeTemplate is bound to its C++ type
    // and keeps the range it was built with.
    if (field == nullptr) {
        return;
    }
    // A pooled field moves between types: a text member takes letters, every other a number.
    field->setNumberInput(elementType != QLatin1String("string"));
    static const QStringList wholeTypes{"bool", "uint16", "int16", "int32", "uint32", "string"};
    if (elementType == QLatin1String("float")) {
        field->setDecimals(2);
    } else if (wholeTypes.contains(elementType)) {
        field->setDecimals(0);
    }
    field->setRange(ranges);
}

void DimensionLineedit::setShowValue(const QString& text, bool actual) {
    if (buttonMode_) {
        // Only the caption changes here, cut to kElideWidth pixels; the value that getValues
        // returns in button mode is the one given to setValue.
        editButton_->setText(editButton_->fontMetrics().elidedText(text, Qt::ElideRight, kElideWidth));
        return;
    }
    if (lineEdit_ != nullptr) {
        const QString cur = lineEdit_->getDynamicValue();
        // A value arriving while the operator edits the field leaves the edit alone.
        if (actual && lineEdit_->lineEdit()->isFocused() && !cur.isEmpty()) {
            return;
        }
        // Compares with the last value given to the field, not with its present text, so the same
        // value arriving again does not overwrite an unfinished edit.
        if (cur != text) {
            lineEdit_->setDynamicValue(text);
        }
        return;
    }
    if (comboBox_ == nullptr) {
        return;
    }
    if (!actual) {
        setComboValue(text);
        return;
    }
    // A value read again leaves the operator's choice alone until the controller's value changes.
    if (comboItemText(comboBox_->getDynamicValue().toInt()) != text) {
        setComboValue(text);
    }
}

void DimensionLineedit::setButtonMode(bool on) {
    // A drop-down field has no button form.
    if (comboBox_ != nullptr) {
        return;
    }
    buttonMode_ = on;
    if (lineEdit_ != nullptr) {
        lineEdit_->setVisible(!on);
    }
    editButton_->setVisible(on);
}

void DimensionLineedit::setText(const QString& text) {
    if (lineEdit_ != nullptr) {
        lineEdit_->setText(text);
        lineEdit_->editingDynamic();
    } else if (comboBox_ != nullptr) {
        comboBox_->setComboText(text, true);
    }
}

QString DimensionLineedit::getText() const {
    if (lineEdit_ != nullptr) {
        return lineEdit_->getText();
    }
    return comboBox_ != nullptr ? comboItemText(comboBox_->currentIndex()) : QString();
}

void DimensionLineedit::setComboValue(const QString& text) {
    if (comboBox_ == nullptr) {
        return;
    }
    const int index = selectComboText(text);
    // The qualified call stores the index without running the drop-down's own override, which
    // would select again. A text of "" without a matching entry stores "-1".
    comboBox_->DynamicBase::setDynamicValue(QString::number(index));
}

QString DimensionLineedit::notOfferedText(const QString& text) {
    return QCoreApplication::translate("QObject", "%1 (not offered)").arg(text);
}

QString DimensionLineedit::comboItemText(int index) const {
    if (comboBox_ == nullptr || index < 0 || index >= comboBox_->count()) {
        return QString();
    }
    const QVariant stored = comboBox_->itemData(index, Qt::UserRole);
    // The extra entry yields its plain text from UserRole, so the "(not offered)" mark never gets
    // into a value that is compared or returned.
    return stored.isValid() ? stored.toString() : comboBox_->itemText(index);
}

// With choices A and B, the text X is appended as entry 2; a following Y rewrites entry 2 instead
// of adding a third; a following B selects entry 1 and removes entry 2. Signals stay blocked
// throughout, so listeners to the drop-down do not take this for an operator's choice.
int DimensionLineedit::selectComboText(const QString& text) {
    const QSignalBlocker quiet(comboBox_);
    // The extra entry, when there is one, is the last and the only one with a stored text.
    const int last = comboBox_->count() - 1;
    const bool hasExtra = last >= 0 && comboBox_->itemData(last, Qt::UserRole).isValid();
    int index = -1;
    for (int i = 0; i < comboBox_->count(); ++i) {
        // Skips the extra entry, so a text that is only there counts as not offered and its entry
        // is refreshed.
        if (!comboBox_->itemData(i, Qt::UserRole).isValid() && comboBox_->itemText(i) == text) {
            index = i;
            break;
        }
    }
    if (index < 0 && !text.isEmpty()) {
        if (!hasExtra) {
            comboBox_->addItem(notOfferedText(text), text);
        } else {
            comboBox_->setItemText(last, notOfferedText(text));
            comboBox_->setItemData(last, text, Qt::UserRole);
        }
        index = comboBox_->count() - 1;
        comboBox_->setItemData(index, notOfferedText(text), Qt::ToolTipRole);
    } else if (hasExtra && index >= 0) {
        // The extra entry is last, so removing it does not shift the index found.
        comboBox_->removeItem(last);
    }
    comboBox_->setCurrentIndex(index);
    return index;
}

void DimensionLineedit::setChoices(const QStringList& choices) {
    if (comboBox_ == nullptr) {
        return;
    }
    // Both values are taken as texts before the list is cleared, since an index means something
    // else in the new list: B is 1 in A, B, C but 0 in B, C.
    const QString stored = comboItemText(comboBox_->getDynamicValue().toInt());
    const QString selected = getText();
    {
        const QSignalBlocker quiet(comboBox_);
        comboBox_->clear();
        comboBox_->addItems(choices);
    }
    setComboValue(stored);
    // An unconfirmed choice stays when it is still offered.
    if (selected != stored && choices.contains(selected)) {
        const QSignalBlocker quiet(comboBox_);
        // An index in choices is also the entry's index, because an extra entry can only follow
        // them. The stored value is left as it is, so the selection remains unconfirmed.
        comboBox_->setCurrentIndex(choices.indexOf(selected));
    }
}

void DimensionLineedit::updateDynamicValue() {
    if (lineEdit_ != nullptr) {
        lineEdit_->updateDynamicValue();
    } else if (comboBox_ != nullptr) {
        comboBox_->updateDynamicValue();
    }
}

void DimensionLineedit::valueChange() {
    if (lineEdit_ != nullptr) {
        lineEdit_->valueChange();
    }
}

void DimensionLineedit::setEditEnabled(bool enabled) {
    if (lineEdit_ != nullptr) {
        lineEdit_->setEditEnabled(enabled);
    }
    isEditable_ = enabled;
}

QVariant DimensionLineedit::getValues() const {
    if (buttonMode_) {
        return variantValue_;
    }
    return QStringList{lineEdit_ != nullptr ? lineEdit_->getText() : QString()};
}

QVariant DimensionLineedit::shownValues() const {
    if (buttonMode_) {
        return variantValue_;
    }
    return QStringList{lineEdit_ != nullptr ? lineEdit_->getDynamicValue() : QString()};
}

void DimensionLineedit::setLabelText(const QString& text) {
    // The drop-down form has no label.
    if (label_ == nullptr) {
        return;
    }
    label_->setText(text);
    label_->setVisible(!text.isEmpty());
}

QString DimensionLineedit::getLabelText() const {
    return label_ != nullptr ? label_->text() : QString();
}
