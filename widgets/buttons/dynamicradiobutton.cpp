/*
 * Lays out one radio button per option and gives them on and off pictures where the catalogue has
 * a set for the name. A click only hands the position to the parent row; the group's current_ and
 * the selected looks move in setDynamicValue.
 */
#include "widgets/buttons/dynamicradiobutton.h"

#include <QGridLayout>

#include "app/core/log.h"
#include "catalog/iconcatalog.h"
#include "robotlink/resultcode.h"
#include "widgets/dynamicwidget.h"

namespace {
// A value with no button behind it.
constexpr int kNoSuchChoice = 51002;
}  // namespace

DynamicRadioButton::DynamicRadioButton(const QString& name, const QStringList& options, QWidget* owner)
    : QWidget(owner), layout_(new QGridLayout(this)), options_(options) {
    layout_->setSpacing(20);
    for (int i = 0; i < options_.size(); ++i) {
        auto* button = new BaseRadioButton(QStringLiteral("DynamicRadio"), options_.at(i), this);
        connect(button, &QAbstractButton::clicked, this, [this, button] { onClicked(button); });
        widgets_.push_back(button);
        // Fills row by row: with four columns, option 5 lands in row 1, column 1.
        layout_->addWidget(button, i / columnCount_, i % columnCount_, 1, 1, Qt::AlignLeft);
    }
    QStringList onIcons;
    QStringList offIcons;
    if (controlPanelIcons(name, onIcons, offIcons) == ResultCode::Success) {
        // Limited by the shortest of the two picture lists and the buttons, so surplus pictures
        // are ignored and surplus buttons stay without one.
        const int count = qMin(qMin(onIcons.size(), offIcons.size()), managedCount());
        for (int i = 0; i < count; ++i) {
            widgets_[static_cast<std::size_t>(i)]->setIcons(onIcons.at(i), offIcons.at(i));
        }
    }
}

void DynamicRadioButton::onClicked(BaseRadioButton* button) {
    const int position = managedIndex(button);
    auto* row = qobject_cast<DynamicWidget*>(parent());
    // Without a DynamicWidget as parent a click is neither written nor announced.
    if (position < 0 || row == nullptr) {
        return;
    }
    row->valueChange(QString::number(position));
    emit clickedIndex(position);
}

int DynamicRadioButton::setDynamicValue(const QString& text) {
    // A text that is no unsigned integer ("-1", "", letters) reads as 0.
    const uint index = text.toUInt();
    // Also refuses everything when there are no buttons, so the lookup below gets a valid
    // position. With 4 buttons, "3" passes and "4" does not.
    if (index >= static_cast<uint>(managedCount())) {
        LOG_WARN("[DynamicRadioButton::setDynamicValue] Data error, or repeated Settings; index = {}", index);
        return kNoSuchChoice;
    }
    BaseRadioButton* chosen = managedAt(static_cast<int>(index));
    // The previous button is deselected explicitly so that its picture and style property change
    // too, not just its checked state.
    if (current_ != nullptr && current_ != chosen) {
        current_->setSelected(false);
    }
    chosen->setSelected(true);
    current_ = chosen;
    return DynamicBase::setDynamicValue(text);
}

void DynamicRadioButton::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}
