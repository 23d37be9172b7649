/*
 * Lets the operator set a variable's name, attribute and array shape, and holds the shape within
 * its limits. A new dimension count runs applyDimCount, which opens or zeroes the size fields; a
 * finished size edit runs checkDimSize, which caps the number of elements. After either one,
 * changedDimInfo announces the three texts in dimTexts_. varName_, dimCount_ and dims_ hold the
 * last loaded declaration, while getValue reads what the fields show.
 */
#include "pages/programdata/programdatavarstatementwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/programdata/varcaption.h"
#include "pages/programdata/vartypekinds.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/templatelineedit.h"
#include "widgets/inputs/varstatelineedit.h"
#include "widgets/labels/captiontext.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

// This text is both the entry of the attribute box and what getValue compares with, so the two
// cannot drift apart.
const QString kHold = QStringLiteral("HOLD");

using varpages::caption;

}  // namespace

ProgramDataVarStatementWidget::ProgramDataVarStatementWidget(QWidget* parent)
    : ProgramDataVarBaseWidget(parent) {
    buildView();
    connectSignals();
    nameEdit_->updateDynamicValue();
    dimCountBox_->setCurrentTextSilently(QString::number(dimCount_));
    // applyDimCount itself emits nothing; changedDimInfo comes from the handler connected to the
    // box and from checkDimSize.
    applyDimCount(dimCountBox_->currentText());
    for (int i = 0; i < dims_.size() && i < 3; ++i) {
        dimEdits_[i]->updateDynamicValue();
    }
}

void ProgramDataVarStatementWidget::buildView() {
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    auto* area = new ScrollAreaWidget(this, true, QStringLiteral("ScrollArea"));
    own->addWidget(area);
    auto* content = new QVBoxLayout;
    area->setContentLayout(content, 0, 15, 100, 0);
    content->setContentsMargins(15, 0, 100, 0);
    auto* container = new QWidget(area->contentFrame());
    content->addWidget(container);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(20);

    typeLabel_ = new QLabel(container);
    nameEdit_ = new VarStateLineEdit(container);
    attributeBox_ = new DynamicComboBox({kHold}, container);
    dimCountBox_ = new DynamicComboBox(
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, container);
    nameEdit_->setFixedWidth(240);
    attributeBox_->setFixedWidth(240);
    dimCountBox_->setFixedWidth(240);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    grid->addWidget(caption(QT_TRANSLATE_NOOP("QObject", "Data Type"), container), 0, 0, right);
    grid->addWidget(typeLabel_, 0, 1, left);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("QObject", "Name"), container), 1, 0, right);
    grid->addWidget(nameEdit_, 1, 1, left);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("QObject", "Attribute"), container), 2, 0, right);
    grid->addWidget(attributeBox_, 2, 1, left);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("QObject", "Dimension"), container), 3, 0, right);
    grid->addWidget(dimCountBox_, 3, 1, left);
    const char* const sizeCaptions[] = {QT_TRANSLATE_NOOP("QObject", "One-Dim"),
                                        QT_TRANSLATE_NOOP("QObject", "Two-Dim"),
                                        QT_TRANSLATE_NOOP("QObject", "Three-Dim")};
    for (int i = 0; i < 3; ++i) {
        auto* field = new TemplateLineEdit<unsigned short>(container);
        // This is the widest range; applyDimCount raises the minimum to 1 for a dimension in use.
        field->setRange({QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("0")});
        field->setFixedWidth(160);
        dimEdits_.insert(i, field);
        // The sizes stand in rows 1 to 3, beside the name, attribute and dimension count.
        grid->addWidget(caption(sizeCaptions[i], container), i + 1, 3, right);
        grid->addWidget(field, i + 1, 4, left);
    }

    // Two empty widgets with a stretch fill column 2, between the two blocks of fields, and row 4
    // below them.
    auto* side = new QWidget(container);
    auto* sideLayout = new QHBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addStretch();
    grid->addWidget(side, 0, 2);
    auto* bottom = new QWidget(container);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addStretch();
    grid->addWidget(bottom, 4, 0);
}

void ProgramDataVarStatementWidget::connectSignals() {
    // Qt emits this signal for changes made by code too, and clear and setVarInfo rely on that to
    // get the size fields adjusted.
    connect(dimCountBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        applyDimCount(text);
        emit changedDimInfo(dimTexts_);
    });
    for (int i = 0; i < 3; ++i) {
        // editingFinished comes with Return or the loss of focus, so the "1" of a half-typed "15"
        // is not checked. A setText from code does not emit it, so the correction in checkDimSize
        // does not call itself again.
        connect(dimEdits_[i]->lineEdit(), &QLineEdit::editingFinished, this,
                &ProgramDataVarStatementWidget::checkDimSize);
    }
    connect(nameEdit_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { emit changedName(nameEdit_->getText()); });
}

bool ProgramDataVarStatementWidget::isSignalType() const {
    return vartypekinds::isSignalType(varType_);
}

QVariant ProgramDataVarStatementWidget::getValue() {
    QStringList sizes;
    for (int i = 0; i < 3; ++i) {
        sizes << dimEdits_[i]->getText();
    }
    // The order and the three sizes are what ProgramDataVarRecord::setDeclaration demands. A
    // two-dimensional HOLD array ends in 1, 2, {"3", "4", "0"}.
    return QVariantList{varType_, nameEdit_->getText(), attributeBox_->currentText() == kHold ? 1 : 0,
                        dimCountBox_->currentText().toInt(), sizes};
}

void ProgramDataVarStatementWidget::cancelChange() {
    nameEdit_->updateDynamicValue();
    // The count comes before the sizes, because applyDimCount may write "0" or "1" into the size
    // fields.
    dimCountBox_->setCurrentTextSilently(QString::number(dimCount_));
    applyDimCount(dimCountBox_->currentText());
    for (int i = 0; i < dims_.size() && i < 3; ++i) {
        dimEdits_[i]->updateDynamicValue();
    }
    // applyDimCount collected the texts before the loop above put the sizes back, so they are
    // collected once more.
    collectDimTexts();
}

void ProgramDataVarStatementWidget::loadVarInfo(const QString& type, const QString& name, const int&,
                                                const int& dimCount, const QStringList& dims,
                                                const QList<QVariant>&) {
    nameEdit_->setDynamicValue(name);
    varType_ = type;
    varName_ = name;
    // The box is not set here; the applied count takes effect there at the next cancelChange.
    dimCount_ = dimCount;
    dims_ = dims;
    // The applied sizes become the ones a later cancel shows, as the applied name does.
    for (int i = 0; i < dims.size() && i < 3; ++i) {
        dimEdits_[i]->setDynamicValue(dims.at(i));
    }
}

// Sizes and name originate in this part and go out as signals, so the same announcements coming in
// change nothing.
void ProgramDataVarStatementWidget::setDims(const QStringList&) {}

void ProgramDataVarStatementWidget::setVarName(const QString&) {}

QString ProgramDataVarStatementWidget::getVarName() {
    return QString();
}

void ProgramDataVarStatementWidget::setEditable(const bool& editable) {
    nameEdit_->setEditEnabled(editable);
    attributeBox_->setEnabled(editable);
    // The dimension count of a signal type stays locked even while the rest can be edited.
    dimCountBox_->setEnabled(editable && !isSignalType());
    // applyDimCount enables the fields in use whatever editable says, so the loop after it has to
    // take the lock into account. With a count of 2 and editable false, it opens the first two
    // fields and the loop closes them again; with editable true, the third stays closed.
    applyDimCount(dimCountBox_->currentText());
    for (TemplateLineEdit<unsigned short>* field : dimEdits_) {
        field->setEditEnabled(field->editEnabled() && editable);
    }
}

void ProgramDataVarStatementWidget::clear() {
    // A changed text runs the connected handler, which zeroes the size fields and announces the
    // new shape. A box already at "0" emits nothing.
    dimCountBox_->setCurrentText(QStringLiteral("0"));
}

void ProgramDataVarStatementWidget::setVarInfo(const QString& type, const QString& name, const int&,
                                               const int& dimCount, const QStringList& dims, bool) {
    varType_ = type;
    varName_ = name;
    dimCount_ = dimCount;
    dims_ = dims;
    typeLabel_->setText(type);
    nameEdit_->setTypeName(type);
    nameEdit_->setDynamicValue(name);
    // A changed count runs applyDimCount at once, which writes into the size fields, so the loaded
    // sizes have to follow.
    dimCountBox_->setCurrentText(QString::number(dimCount));
    for (int i = 0; i < dims.size() && i < 3; ++i) {
        dimEdits_[i]->setDynamicValue(dims.at(i));
    }
    // An unchanged count starts no handler, and a changed one collected the texts too early, so
    // they are collected here in either case.
    collectDimTexts();
}

void ProgramDataVarStatementWidget::applyDimCount(const QString& text) {
    // An empty text gives 0, which takes all three sizes out of use.
    const int count = text.toInt();
    for (int i = 0; i < 3; ++i) {
        TemplateLineEdit<unsigned short>* field = dimEdits_[i];
        if (i < count) {
            // A size already in use keeps its text when editing comes back after a lock; only
            // a dimension taken into use starts at 1.
            const bool wasInUse = field->minimum() >= 1;
            // wasInUse has to be read before this line, which raises the very minimum it looks at.
            field->setMin(QStringLiteral("1"));
            // A field that is already enabled keeps its text: going from one dimension of "5" to
            // two leaves "5" and opens the second field with "1", giving 5, 1, 0.
            if (!field->editEnabled()) {
                field->setEditEnabled(true);
                if (!wasInUse) {
                    field->setText(QStringLiteral("1"));
                    field->editingDynamic();
                }
            }
        } else {
            // The minimum goes down first, so that "0" lies within the range when it is written.
            field->setMin(QStringLiteral("0"));
            field->setText(QStringLiteral("0"));
            field->setEditEnabled(false);
            field->editingDynamic();
        }
    }
    collectDimTexts();
}

void ProgramDataVarStatementWidget::checkDimSize() {
    int product = 1;
    // allowance is what the limit leaves for the remaining sizes, rounded down. With 10, 30, 5 it
    // is 20 after the first size; 10 * 30 passes 200, so 30 becomes 20 and allowance falls to 1;
    // 200 * 5 passes it too, so 5 becomes 1. The result is 10, 20, 1.
    int allowance = maxElementCount_;
    bool cut = false;
    for (int i = 0; i < 3; ++i) {
        int size = dimEdits_[i]->getText().toInt();
        // A dimension not in use counts as 1, which keeps the product from becoming 0 and the
        // division below valid. Its text stays "0".
        if (size <= 0) {
            size = 1;
        }
        // The size that passes the limit becomes the largest that still fits; the value grid is
        // told the shape that is kept, and the operator that it was cut.
        if (product * size > maxElementCount_) {
            size = std::max(allowance, 1);
            dimEdits_[i]->setText(QString::number(size));
            cut = true;
        }
        product *= size;
        allowance /= size;
    }
    collectDimTexts();
    emit changedDimInfo(dimTexts_);
    if (cut) {
        QStringList inUse;
        // Only the dimensions in use are named: a count of 2 gives "10 × 20", without the third
        // size.
        for (int i = 0; i < dimCountBox_->currentText().toInt() && i < 3; ++i) {
            inUse << dimTexts_.at(i);
        }
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Information, QCoreApplication::translate("QObject", "Array size"),
            QCoreApplication::translate("QObject",
                                        "An array holds at most %1 elements: the size is cut to %2.")
                .arg(maxElementCount_)
                .arg(inUse.join(QStringLiteral(" × "))),
            nullptr, QString(), QCoreApplication::translate("QObject", "affirm"));
    }
}

void ProgramDataVarStatementWidget::collectDimTexts() {
    dimTexts_.clear();
    // The list always gets three texts, "0" for an unused dimension included; checkDimSize indexes
    // it on that assumption.
    for (int i = 0; i < 3; ++i) {
        dimTexts_ << dimEdits_[i]->getText();
    }
}
