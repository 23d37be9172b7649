/*
 * Assigns names to table rows through drop-downs that keep each other's choices out of their
 * lists. The constructor builds the rows, and widgets_ holds the drop-downs in row order, which is
 * also the order of the lists that currentSelections() returns and setSelections() takes. Choices
 * are worked out anew when a list opens. Subclasses hook in through the virtual slots, with
 * readSelections() called at each show event.
 */
#include "pages/settings/mutualsettingview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>

#include "program/model/programdatamodel.h"
#include "widgets/inputs/dynamiccombobox.h"

MutualSettingView::MutualSettingView(int kind, const QStringList& texts, const QSet<QString>& names,
                                     QWidget* parent)
    : BaseTableView(parent), kind_(kind), nameSet_(names) {
    // During construction the call reaches this class's buildRows(), even if a subclass overrides
    // it; the same holds for availableOptions() inside it.
    buildRows(texts);
    setSpan(0, 0, 1, 2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

QString MutualSettingView::emptyText() {
    return QCoreApplication::translate("QObject", QT_TRANSLATE_NOOP("QObject", "empty"));
}

void MutualSettingView::buildRows(const QStringList& texts) {
    setColumnTexts(0, texts);
    setColumnTexts(1, texts);
    setColumnEditable(0, false);
    if (QStandardItem* title = model_->item(0, 0)) {
        title->setEnabled(false);
    }
    // Row 0 is the title, so four texts give three drop-downs, and the one in row 1 comes first in
    // widgets_.
    for (int row = 1; row < texts.size(); ++row) {
        auto* combo = new DynamicComboBox(availableOptions(nullptr), this);
        combo->setObjectName(QStringLiteral("CustomizeKeyComboBoxfunc"));
        // Recomputing the list on this signal picks up what the other drop-downs show by then, so
        // a change in one needs no update of the rest.
        connect(combo, &DynamicComboBox::showPopupDynamicComboBox, this,
                [this, combo] { combo->resetItems(availableOptions(combo)); });
        if (setCellWidget(model_->index(row, 1), combo, 0, 0, 0, 0) && !isManaged(combo)) {
            widgets_.push_back(combo);
        }
    }
}

// With the names A, B and C and two drop-downs showing A and B, the first is offered A and C. A
// null combo excludes nothing, so it gets just C.
QStringList MutualSettingView::freeNames(DynamicComboBox* combo) const {
    QSet<QString> names = nameSet_;
    for (DynamicComboBox* other : widgets_) {
        if (other != combo) {
            names.remove(other->currentText());
        }
    }
    // A stored name outside the set stays offered to the drop-down that shows it.
    if (combo != nullptr && combo->currentText() != emptyText() && !combo->currentText().isEmpty()) {
        names.insert(combo->currentText());
    }
    QStringList sorted = names.values();
    ProgramDataModel::sortNameList(sorted, true);
    return sorted;
}

QStringList MutualSettingView::availableOptions(DynamicComboBox* combo) {
    QStringList options = freeNames(combo);
    options.prepend(emptyText());
    return options;
}

QStringList MutualSettingView::currentSelections() const {
    QStringList selections;
    for (DynamicComboBox* combo : widgets_) {
        const QString text = combo->currentText();
        // The shown word is translated; "" stands for it outside the view and keeps the later
        // entries at their positions.
        selections << (text == emptyText() ? QString() : text);
    }
    return selections;
}

void MutualSettingView::setSelections(const QStringList& selections) {
    // Surplus entries are ignored, and drop-downs beyond the end of a short list keep their
    // choice.
    const int count = std::min(static_cast<int>(selections.size()), managedCount());
    for (int i = 0; i < count; ++i) {
        DynamicComboBox* combo = widgets_[static_cast<std::size_t>(i)];
        const QSignalBlocker blocker(combo);
        const QString& name = selections.at(i);
        if (name.isEmpty()) {
            // Where "empty" is no item (the scram input) the earlier choice stays.
            const int index = combo->findText(emptyText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                combo->setCurrentIndex(index);
            }
            continue;
        }
        int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            combo->addItem(name);
            // addItem() appends, so the new name is the last item.
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    }
}

bool MutualSettingView::isModelReset() const {
    // sender() is null when reset() is called directly rather than through a signal.
    return sender() != nullptr && sender() == model();
}

void MutualSettingView::reset() {
    if (isModelReset()) {
        BaseTableView::reset();
    }
}

void MutualSettingView::writeSelections() {
    ProgramDataModel::getInstance()->setIOSettingValue(kind_, currentSelections());
}

void MutualSettingView::readSelections() {}

void MutualSettingView::showEvent(QShowEvent* event) {
    // The base handles the event first; then the assignment is read again, so a subclass can
    // refresh it at each show.
    BaseTableView::showEvent(event);
    readSelections();
}
