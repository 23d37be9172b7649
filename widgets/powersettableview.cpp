/*
 * Shows permission masks as a table of check boxes and turns the ticks back into masks. loadWidget
 * unpacks each mask into a column and drops the excluded bit; takeMasks puts that bit back as 0
 * before packing. cellTexts_ keeps the remembered text of each cell and cellEditors_ its box, both
 * under the same index, so resetEditors can restore the one from the other.
 */
#include "widgets/powersettableview.h"

#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "widgets/buttons/basecheckbox.h"

namespace {

QList<quint16> unpack(std::uint64_t mask) {
    QList<quint16> bits;
    for (int i = 0; i < PowerSetTableView::kMaskBits; ++i) {
        bits << static_cast<quint16>((mask >> i) & 1U);
    }
    return bits;
}

// Entry i becomes bit i; entries beyond the 64th fall off the top.
std::uint64_t pack(const QList<quint16>& bits) {
    std::uint64_t mask = 0;
    // Running from the last entry down leaves entry 0 in the lowest bit: the entries 1, 0, 1 take
    // the mask through 1 and 2 to 5.
    for (int i = bits.size() - 1; i >= 0; --i) {
        mask = (mask << 1) | (bits[i] != 0 ? 1U : 0U);
    }
    return mask;
}

}  // namespace

PowerSetTableView::PowerSetTableView(QWidget* parent, quint16 excludedBit)
    : BaseTableView(new QStandardItemModel(parent), parent), excludedBit_(excludedBit) {}

void PowerSetTableView::loadWidget(const QStringList& rowLabels, const QStringList& columnLabels,
                                   const std::vector<std::uint64_t>& masks) {
    if (rowLabels.isEmpty() || columnLabels.isEmpty()) {
        LOG_ERROR("PowerSetTableView::loadWidget Failed");
        return;
    }
    setHeaderLabels(columnLabels, 0);
    setHeaderLabels(rowLabels, 1);
    QList<QList<quint16>> lists;
    for (const std::uint64_t mask : masks) {
        QList<quint16> bits = unpack(mask);
        if (excludedBit_ < kMaskBits) {
            // Removing the entry moves the later ones up: with bit 3 excluded, row 2 is still bit
            // 2 but row 3 is bit 4.
            bits.removeAt(excludedBit_);
        }
        lists << bits;
    }
    const int rows = model_->rowCount();
    const int cells = model_->columnCount() * rows;
    const int labels = rowLabels.size();
    // The cells are walked down each column in turn: with 10 rows and 10 labels, p = 13 is row 3
    // of column 1 and takes entry 3 of the second mask.
    for (int p = 0; p < cells; ++p) {
        const QModelIndex cell = model_->index(p % rows, p / rows);
        const int list = p / labels;
        const int entry = p % labels;
        // A cell beyond the masks' bits (more columns than masks, more rows than bits) is not granted.
        const quint16 value = list < lists.size() && entry < lists[list].size() ? lists[list][entry] : 0;
        const QString text = QString::number(value);
        cellTexts_[cell] = text;
        model_->setData(cell, text, Qt::DisplayRole);
    }
    for (auto it = cellTexts_.constBegin(); it != cellTexts_.constEnd(); ++it) {
        auto* box = new BaseCheckBox(QString(), static_cast<QWidget*>(this));
        box->setDynamicValue(it.value());
        setCellWidget(it.key(), box, 0, 0, 0, 0);
        cellEditors_[it.key()] = box;
        // Each tick is handed back to the box as its dynamic value, which is what takeMasks reads.
        connect(box, &BaseCheckBox::stateChangedBaseCheckBox, box,
                [box](const QString& value) { box->setDynamicValue(value); });
    }
}

std::vector<std::uint64_t> PowerSetTableView::takeMasks() {
    QList<quint16> operatorBits;
    QList<quint16> engineerBits;
    // QMap iterates in key order and model indexes sort by row first, so each list receives its
    // bits from the top row down.
    for (auto it = cellEditors_.constBegin(); it != cellEditors_.constEnd(); ++it) {
        const QString stored = it.value()->getDynamicValue();
        const auto value = static_cast<quint16>(stored.toUInt());
        if (it.key().column() == 0) {
            operatorBits << value;
        } else if (it.key().column() == 1) {
            engineerBits << value;
        }
        cellTexts_[it.key()] = stored;
    }
    for (QList<quint16>* bits : {&operatorBits, &engineerBits}) {
        // Undoes the removal made on loading: with bit 3 excluded, the value of row 3 moves back
        // to entry 4. The minimum keeps the insert position valid when there are fewer rows than
        // the excluded bit's number.
        bits->insert(std::min<int>(excludedBit_, bits->size()), 0);
    }
    return {pack(operatorBits), pack(engineerBits)};
}

int PowerSetTableView::applyValues() {
    const std::vector<std::uint64_t> masks = takeMasks();
    // The cast keeps the bits, so a mask with bit 63 set is passed on as a negative number.
    return Controller::getInstance()->setPower(
        {static_cast<std::int64_t>(masks[0]), static_cast<std::int64_t>(masks[1])});
}

void PowerSetTableView::resetEditors() {
    for (auto it = cellTexts_.constBegin(); it != cellTexts_.constEnd(); ++it) {
        // A remembered cell without a box is skipped.
        if (DynamicBase* box = cellEditors_.value(it.key(), nullptr)) {
            box->setDynamicValue(it.value());
        }
    }
}

void PowerSetTableView::setRowEnabled(int row, bool enabled) {
    for (auto it = cellEditors_.constBegin(); it != cellEditors_.constEnd(); ++it) {
        if (it.key().row() == row) {
            it.value()->setDynamicEnabled(enabled, QString());
        }
    }
}
