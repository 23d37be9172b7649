/*
 * Builds the buttons from direction pictures when the catalogue has them for the name, otherwise
 * from the option texts, and works in one of two modes. In immediate mode a click goes through
 * ButtonGroup, whose buttonGroup signal writes the position to the row. In deferred mode a click
 * only moves pendingIndex_, and valueChange writes it later. setDynamicValue brings the stored
 * value back into the look in both modes.
 */
#include "widgets/buttons/dynamicbuttongroup.h"

#include "app/core/log.h"
#include "catalog/iconcatalog.h"
#include "robotlink/resultcode.h"
#include "widgets/dynamicwidget.h"

DynamicButtonGroup::DynamicButtonGroup(const QString& styleName, const QString& name,
                                       const QStringList& options, QWidget* owner, bool deferredCommit)
    : ButtonGroup_H(owner), deferredCommit_(deferredCommit) {
    setRepetition(true);
    QStringList onIcons;
    QStringList offIcons;
    if (directionIcons(name, onIcons, offIcons) == ResultCode::Success) {
        // Uses only positions that have both pictures; 4 on and 3 off pictures give 3 buttons.
        const int pairs = qMin(onIcons.size(), offIcons.size());
        for (int i = 0; i < pairs; ++i) {
            addButton(styleName, offIcons.at(i), onIcons.at(i), QString());
        }
    } else {
        for (const QString& option : options) {
            addButton(styleName, option);
        }
    }
    if (!deferredCommit_) {
        connect(this, &ButtonGroup::buttonGroup, this, [this] {
            if (auto* row = qobject_cast<DynamicWidget*>(parent())) {
                row->valueChange(QString::number(currentIndex()));
            }
        });
    }
}

void DynamicButtonGroup::buttonclicked(int index) {
    if (!deferredCommit_) {
        ButtonGroup::buttonclicked(index);
        return;
    }
    if (index < 0 || index >= managedCount()) {
        return;
    }
    const int current = currentIndex();
    // The current button keeps its selected look while another is marked. With current 1, clicking
    // 2 marks 2; clicking 3 then clears 2 and marks 3; clicking 1 clears 3 and needs no mark.
    if (pendingIndex_ != current) {
        if (BaseButton* pending = managedAt(pendingIndex_)) {
            pending->setSelected(false);
        }
    }
    pendingIndex_ = index;
    if (index != current) {
        managedAt(index)->setStateProperty(QStringLiteral("temporary"));
    }
}

int DynamicButtonGroup::setDynamicValue(const QString& text) {
    // A text that is no integer reads as 0.
    const int index = text.toInt();
    if (index < 0 || index >= managedCount()) {
        return ResultCode::Failed;
    }
    // A stored value also replaces an unconfirmed mark: with 0 current and 2 marked, an incoming 1
    // deselects both and becomes current and pending.
    if (deferredCommit_) {
        if (current_ != nullptr && currentIndex() != index) {
            current_->setSelected(false);
        }
        if (pendingIndex_ != index) {
            if (BaseButton* pending = managedAt(pendingIndex_)) {
                pending->setSelected(false);
            }
            pendingIndex_ = index;
        }
        current_ = managedAt(index);
        current_->setSelected(true);
    } else {
        const int current = currentIndex();
        // The first value only shows; a later change is announced and handed to the row.
        const bool wasBlocked = current < 0 ? blockSignals(true) : signalsBlocked();
        // Blocked signals keep the constructor's buttonGroup handler from writing a value just
        // loaded back to the row.
        if (index != current) {
            buttonclicked(index);
        }
        // Restores the earlier blocking state instead of simply unblocking, so a caller's own
        // block survives.
        if (current < 0) {
            blockSignals(wasBlocked);
        }
    }
    return DynamicBase::setDynamicValue(text);
}

void DynamicButtonGroup::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}

QString DynamicButtonGroup::getCurrentValue() {
    return QString::number(deferredCommit_ ? pendingIndex_ : currentIndex());
}

void DynamicButtonGroup::valueChange() {
    // Nothing is written before a choice exists, or when the marked one is already stored.
    if (pendingIndex_ < 0 || QString::number(pendingIndex_) == getDynamicValue()) {
        return;
    }
    if (auto* row = qobject_cast<DynamicWidget*>(parent())) {
        row->valueChange(QString::number(pendingIndex_));
    } else {
        LOG_ERROR("[DynamicButtonGroup::valueChange] Not controller data, invalid use;");
    }
}
