/*
 * Shows the elements of one variable as a grid of edit fields, either its initial or its online
 * value, and reads them back as one list. The widgets are made late, by buildContents; until then
 * setVarInfo, setNumberInput and setEditEnabled only keep what they are given, and the build
 * replays it. setVarInfo leads to loadValues, which lays the elements out in order over a pool of
 * reusable fields and grows the pool when needed. fields_ holds every field ever made, usedFields_
 * those of the current variable in element order. A click on a field's button records it as the
 * current one before the signal goes out, so that updateCurrentField can later refresh just that
 * field.
 */
#include "pages/programdata/programdatavarvaluewidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/core/log.h"
#include "pages/programdata/varcaption.h"
#include "pages/programdata/vartypekinds.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/labels/captiontext.h"
#include "widgets/scrollareawidget.h"

namespace {

using varpages::caption;

// "[1, 2]" of the 1-based indices in use.
QString elementLabel(const QList<int>& indices) {
    QStringList parts;
    for (int index : indices) {
        parts << QString::number(index);
    }
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

}  // namespace

// Makes no child widgets, so the labels, the grid and the fields must not be touched until
// buildContents has run.
ProgramDataVarValueWidget::ProgramDataVarValueWidget(QWidget* parent, bool isActual)
    : QWidget(parent), isActual_(isActual) {}

void ProgramDataVarValueWidget::buildContents() {
    if (built_) {
        return;
    }
    // Set before the work starts, because loadValues below defers itself while this is false and
    // loadDimValueWidgetSub calls back into buildContents, which must then return at once.
    built_ = true;
    buildView();
    for (int k = 0; k < kPooledFields; ++k) {
        DimensionLineedit* field = newField(k, {}, QString());
        grid_->addWidget(field, 2 + k / 2, k % 2 == 0 ? 1 : 3);
        fields_.append(field);
        // The whole pool counts as used at first, so the first loadValues sees it as the old count
        // and hides the fields the variable does not need.
        usedFields_.append(field);
    }
    typeLabel_->setText(varType_);
    nameLabel_->setText(varName_);
    if (numberInputSet_) {
        setNumberInput(numberInput_);
    }
    if (loadPending_) {
        loadPending_ = false;
        const QList<QVariant> values = std::move(pendingValues_);
        // A moved-from list has no specified content, so it is emptied explicitly. The dimensions
        // need no such copy: the deferred call already left them in dims_.
        pendingValues_.clear();
        loadValues(dims_, values);
    }
    // Comes after the load, so that fields the load adds beyond the pool get the edit state too.
    if (editSet_) {
        setEditEnabled(editEnabled_);
    }
}

void ProgramDataVarValueWidget::setVisible(bool visible) {
    // Building before the base call has the contents in place when the widget appears; hiding
    // never triggers a build.
    if (visible) {
        buildContents();
    }
    QWidget::setVisible(visible);
}

void ProgramDataVarValueWidget::showEvent(QShowEvent* event) {
    // Covers the case where Qt shows this widget along with its parent, which does not pass
    // through setVisible.
    buildContents();
    QWidget::showEvent(event);
}

QLabel* ProgramDataVarValueWidget::typeLabel() {
    buildContents();
    return typeLabel_;
}

QLabel* ProgramDataVarValueWidget::nameLabel() {
    buildContents();
    return nameLabel_;
}

QGridLayout* ProgramDataVarValueWidget::grid() {
    buildContents();
    return grid_;
}

const QVector<DimensionLineedit*>& ProgramDataVarValueWidget::fields() {
    buildContents();
    return fields_;
}

const QVector<DimensionLineedit*>& ProgramDataVarValueWidget::usedFields() {
    buildContents();
    return usedFields_;
}

void ProgramDataVarValueWidget::setNumberInput(bool on) {
    // Remembered as well as applied: before the build fields_ is empty and the loop does nothing,
    // so buildContents calls this again with the kept value.
    numberInputSet_ = true;
    numberInput_ = on;
    for (DimensionLineedit* field : fields_) {
        if (DynamicLineEdit* edit = field->lineEdit()) {
            edit->setNumberInput(on);
        }
    }
}

void ProgramDataVarValueWidget::buildView() {
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    auto* area = new ScrollAreaWidget(this, true, QStringLiteral("ScrollArea"));
    own->addWidget(area);
    auto* content = new QVBoxLayout;
    area->setContentLayout(content, 0, 0, 0, 0);
    content->setContentsMargins(0, 0, 0, 0);
    auto* container = new QWidget(area->contentFrame());
    content->addWidget(container);
    grid_ = new QGridLayout(container);
    grid_->setVerticalSpacing(20);

    typeLabel_ = new QLabel(container);
    nameLabel_ = new QLabel(container);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The macro only marks the text for the translation tools; caption receives the untranslated
    // literal.
    grid_->addWidget(caption(QT_TRANSLATE_NOOP("QObject", "Data Type"), container), 0, 0, right);
    grid_->addWidget(typeLabel_, 0, 1, left);
    grid_->addWidget(caption(QT_TRANSLATE_NOOP("QObject", "Name"), container), 1, 0, right);
    grid_->addWidget(nameLabel_, 1, 1, left);
    grid_->addWidget(caption(isActual_ ? QT_TRANSLATE_NOOP("QObject", "ActualValue")
                                       : QT_TRANSLATE_NOOP("QObject", "InitValue"),
                             container),
                     2, 0, right);

    // Column 2 lies between the two field columns, 1 and 3; the stretch inside the filler lets it
    // take up spare width.
    sideFiller_ = new QWidget(container);
    auto* sideLayout = new QHBoxLayout(sideFiller_);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addStretch();
    grid_->addWidget(sideFiller_, 0, 2);
    bottomFiller_ = new QWidget(container);
    auto* bottomLayout = new QVBoxLayout(bottomFiller_);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addStretch();
    // Field k sits on row 2 + k / 2, so 200 fields end on row 101 and this stretch stays below
    // them, pushing the rows to the top.
    grid_->addWidget(bottomFiller_, 102, 0);
}

DimensionLineedit* ProgramDataVarValueWidget::newField(int position, const QStringList& indices,
                                                       const QString& typeName) {
    // Made in the frame of the grid that holds it: moved there later, it would be styled again.
    auto* field = new DimensionLineedit(false, typeName, 0, grid_->parentWidget());
    // The position and indices are captured by value because the connection outlives this call.
    // They stay those given when the field was made.
    connect(field, &DimensionLineedit::clickedButton, this,
            [this, position, indices](DimensionLineedit* lineEdit, bool isEditable) {
                currentField_ = lineEdit;
                currentIndex_ = position;
                emit openSubParaEditWidget(position, indices, lineEdit, isEditable);
            });
    return field;
}

void ProgramDataVarValueWidget::setVarInfo(const QString& type, const QString& name, const QStringList& dims,
                                           const QList<QVariant>& values) {
    varType_ = type;
    varName_ = name;
    if (built_) {
        typeLabel_->setText(type);
        nameLabel_->setText(name);
    }
    // For these two types the passed values are ignored and the frame is read from the parameter
    // model instead.
    if (type == QLatin1String("User") || type == QLatin1String("Tool")) {
        QStringList frame;
        // An unreadable frame shows as one empty element.
        RbParaModel::getInstance()->getToolUserData(type, name, frame);
        QVariantList texts;
        for (const QString& text : frame) {
            texts << text;
        }
        // The texts are wrapped in one QVariant, so that the whole frame is a single element;
        // passed as a plain list, each text would count as an element of its own.
        loadValues(dims, {QVariant(texts)});
        return;
    }
    loadValues(dims, values);
}

void ProgramDataVarValueWidget::loadValues(const QStringList& dims, const QList<QVariant>& values) {
    dims_ = dims;
    if (!built_) {
        // Only the latest load is kept: a second call before the build replaces the first.
        loadPending_ = true;
        pendingValues_ = values;
        return;
    }
    // A size of 0 means the dimension is not used. Reading stops at the first entry that is not a
    // positive number, so "3", "2", "0" gives 3 x 2 and "3", "0", "2" gives just 3.
    int sizes[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < dims.size(); ++i) {
        const int size = dims.at(i).toInt();
        if (size < 1) {
            break;
        }
        sizes[i] = size;
    }
    QVariant fallback;
    // The type's default is looked up only when no values came at all, and signal types need it in
    // display form. If some values came but fewer than there are elements, the remaining elements
    // get an invalid QVariant.
    if (values.isEmpty()) {
        ProgramDataModel* model = ProgramDataModel::getInstance();
        fallback = model->getDefaultInitValue(varType_);
        if (vartypekinds::isSignalType(varType_)) {
            fallback = ProgramDataModel::getSignalDisplayValue(varType_, fallback);
        }
    }
    const int oldCount = usedFields_.size();
    usedFields_.clear();

    const QString zero = QStringLiteral("0");
    int k = 0;
    // Takes the next value in order, with the last index running fastest: in a 2 x 3 array element
    // [2, 1] is k = 3. The label shows only the indices in use, while the index list is padded
    // with "0" to three entries.
    const auto place = [&](const QList<int>& used, const QStringList& indices) {
        const QVariant value = k < values.size() ? values.at(k) : fallback;
        usedFields_.append(loadDimValueWidgetSub(elementLabel(used), value, k, indices));
        ++k;
    };
    // A damaged file may declare more elements than an array can hold: one field per element
    // would freeze the pendant, so the elements past the limit get none.
    const double elements = static_cast<double>(sizes[0]) * std::max(sizes[1], 1) * std::max(sizes[2], 1);
    if (elements > kMaxElements) {
        LOG_ERROR("[ProgramDataVarValueWidget::loadValues] var = {}; more than {} elements, dims = {}",
                  varName_, kMaxElements, dims.join(QStringLiteral(",")));
    }
    // Each loop level tests the limit itself, since leaving an inner loop would otherwise let the
    // outer ones go on placing elements.
    for (int a = 1; a <= sizes[0] && k < kMaxElements; ++a) {
        if (sizes[1] == 0) {
            place({a}, {QString::number(a), zero, zero});
            continue;
        }
        for (int b = 1; b <= sizes[1] && k < kMaxElements; ++b) {
            if (sizes[2] == 0) {
                place({a, b}, {QString::number(a), QString::number(b), zero});
                continue;
            }
            for (int c = 1; c <= sizes[2] && k < kMaxElements; ++c) {
                place({a, b, c}, {QString::number(a), QString::number(b), QString::number(c)});
            }
        }
    }
    // A variable without dimensions still gets one field, with no label and all indices "0".
    if (sizes[0] == 0) {
        usedFields_.append(loadDimValueWidgetSub(QString(), values.isEmpty() ? fallback : values.first(), 0,
                                                 {zero, zero, zero}));
    }

    // Retires the fields the previous variable used beyond the new count, from the end: going from
    // 5 elements to 2 hides fields 4, 3 and 2. They stay in fields_ for reuse. An index past
    // fields_ can occur because usedFields_ also holds null entries for fields that could not be
    // made.
    for (int j = oldCount - 1; j >= usedFields_.size(); --j) {
        if (j >= fields_.size()) {
            continue;
        }
        DimensionLineedit* field = fields_.at(j);
        if (!field->isInUse()) {
            break;
        }
        field->hide();
        field->setInUse(false);
    }
}

DimensionLineedit* ProgramDataVarValueWidget::loadDimValueWidgetSub(const QString& label,
                                                                    const QVariant& value, int index,
                                                                    const QStringList& indices) {
    buildContents();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const bool recordMode = model->varUseTypeModel().getTypeList().contains(varType_);
    DimensionLineedit* field = nullptr;
    if (index < fields_.size()) {
        field = fields_.at(index);
    } else {
        if (fields_.isEmpty()) {
            LOG_ERROR("[ProgramDataVarValueWidget::loadDimValueWidgetSub] lastWidget not find.");
            return nullptr;
        }
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        // A new field is placed relative to the last one, whose cell is asked from the grid: after
        // column 1 comes column 3 of the same row, after column 3 comes column 1 of the next row.
        const int at = grid_->indexOf(fields_.last());
        if (at >= 0) {
            grid_->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        }
        if (row < 0 || column < 0) {
            LOG_ERROR("[ProgramDataVarValueWidget::loadDimValueWidgetSub] getItemPosition error.");
            return nullptr;
        }
        field = newField(fields_.size(), indices, varType_);
        if (column == 1) {
            grid_->addWidget(field, row, 3);
        } else {
            grid_->addWidget(field, row + 1, 1);
        }
        fields_.append(field);
    }
    field->show();
    field->setValueRange(varType_, 0);
    field->setButtonMode(recordMode);
    field->setLabelText(label);
    field->setInUse(true);

    QString text = model->getValueTextFromQVariant(varType_, value);
    if (varType_ == QLatin1String("DI") || varType_ == QLatin1String("DO") ||
        varType_ == QLatin1String("TPDI")) {
        // An I/O value shows its state alone, not its remark and function.
        text.remove(QLatin1Char('['));
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            text = text.left(comma);
        }
    }
    field->setShowValue(text, isActual_);
    field->setValue(value);
    return field;
}

QVariant ProgramDataVarValueWidget::getValue() {
    return fieldValues(&DimensionLineedit::getValues);
}

QVariant ProgramDataVarValueWidget::fieldValues(QVariant (DimensionLineedit::*read)() const) {
    // Building first also replays a pending load, so values set before the page was ever shown are
    // read back correctly.
    buildContents();
    QVariantList values;
    for (DimensionLineedit* field : usedFields_) {
        if (field != nullptr) {
            // The result is a list even for a variable without dimensions, which gives one entry.
            // Null slots add no entry.
            values << (field->*read)();
        }
    }
    return values;
}

QVariant ProgramDataVarValueWidget::shownValue() {
    return fieldValues(&DimensionLineedit::shownValues);
}

void ProgramDataVarValueWidget::updateView() {
    if (!built_) {
        // The build shows the values and labels as they stand.
        return;
    }
    for (DimensionLineedit* field : usedFields_) {
        if (field != nullptr) {
            field->updateDynamicValue();
        }
    }
    typeLabel_->setText(varType_);
    nameLabel_->setText(varName_);
}

void ProgramDataVarValueWidget::updateFields(const QList<QVariant>& values) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // Stops at the shorter of the two lists, so surplus values are dropped and fields without a
    // new value keep theirs. The layout does not change; new dimensions need loadValues.
    for (int i = 0; i < usedFields_.size() && i < values.size(); ++i) {
        DimensionLineedit* field = usedFields_.at(i);
        if (field == nullptr) {
            continue;
        }
        field->setShowValue(model->getValueTextFromQVariant(varType_, values.at(i)), false);
        field->setValue(values.at(i));
    }
}

void ProgramDataVarValueWidget::updateCurrentField(const QList<QVariant>& values) {
    // Takes the values of the whole variable and picks the clicked element by its flat position.
    // Nothing happens before a first click or when the list is too short.
    if (currentField_ == nullptr || currentIndex_ >= values.size()) {
        return;
    }
    const QVariant& value = values.at(currentIndex_);
    currentField_->setShowValue(ProgramDataModel::getInstance()->getValueTextFromQVariant(varType_, value),
                                false);
    currentField_->setValue(value);
}

void ProgramDataVarValueWidget::setEditEnabled(bool editable) {
    editSet_ = true;
    editEnabled_ = editable;
    // Goes over fields_ rather than usedFields_, so that hidden fields already have the right
    // state when a later load brings them back.
    for (DimensionLineedit* field : fields_) {
        field->setEditEnabled(editable);
    }
}

void ProgramDataVarValueWidget::setShownName(const QString& name) {
    // Changes the name alone and loads no values; before the build it is only kept, and
    // buildContents puts it on the label.
    varName_ = name;
    if (built_) {
        nameLabel_->setText(name);
    }
}
