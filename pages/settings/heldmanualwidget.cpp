/*
 * Builds the page for manual wire feeding and protective gas, with notes set between the rows of
 * two grids. Each grid first builds its own widgets, then takeGridWidgets empties its layout, and
 * createManualPage puts the same widgets back at new cells around the notes. initLayout adds the
 * finished page before it hands over to BaseSetWidget::initLayout.
 */
#include "pages/settings/heldmanualwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "widgets/gridwidget.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/vboxlayout_widget.h"

namespace {

// Every widget of the grid's layout in layout order, each item taken out; none while the grid is
// not built.
QList<QWidget*> takeGridWidgets(GridWidget* grid) {
    QList<QWidget*> widgets;
    QGridLayout* layout = grid->gridLayout();
    if (grid->scrollArea() == nullptr || layout == nullptr) {
        return widgets;
    }
    // takeAt gives the item to the caller and moves the others up, so index 0 is taken until null
    // comes back. Deleting the item frees only the layout's wrapper; the widget lives on and can
    // be added again.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget() != nullptr) {
            widgets << item->widget();
        }
        delete item;
    }
    return widgets;
}

AnnotationLabel* note(const char* text, QWidget* parent) {
    return new AnnotationLabel(qtr(text), parent, QStringLiteral("MyCommonLabelF16"));
}

// Fewer rows than the page lays out: they go back one per line, without the notes.
void putBack(QGridLayout* layout, const QList<QWidget*>& widgets) {
    for (int i = 0; i < widgets.size(); ++i) {
        layout->addWidget(widgets[i], i, 0);
    }
}

}  // namespace

HeldManualWidget::HeldManualWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                                   QWidget* parent)
    : BaseHeldWidget(firstID, secondID, title, parent) {}

void HeldManualWidget::initLayout() {
    addPage(QStringLiteral("Panel"), QString(), createManualPage());
    BaseSetWidget::initLayout();
}

QWidget* HeldManualWidget::createManualPage() {
    auto* page = new Vboxlayout_Widget(this);
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());

    wireGrid_ = new GridWidget_H(qtr(QT_TRANSLATE_NOOP("QObject", "SilkTransport")), page);
    wireGrid_->setColumns(2);
    wireGrid_->build(true);
    const QList<QWidget*> wire = takeGridWidgets(wireGrid_);
    QGridLayout* wireLayout = wireGrid_->gridLayout();
    // The cells below need three widgets: 0 and 1 share row 1 between the notes, and 2 sits under
    // the second note in row 3. With two widgets, putBack places them at rows 0 and 1 instead. An
    // unbuilt grid gives an empty list and possibly a null layout, which the else branch tests
    // for.
    if (wire.size() >= 3) {
        wireLayout->addWidget(
            note(QT_TRANSLATE_NOOP("QObject",
                                   "Press and hold the button to feed or draw the welding wire at a "
                                   "speed of 50 millimeters per second"),
                 wireGrid_),
            0, 0, 1, 3);
        wireLayout->addWidget(wire[0], 1, 0);
        wireLayout->addWidget(wire[1], 1, 1);
        wireLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, 2);
        wireLayout->addWidget(
            note(QT_TRANSLATE_NOOP("QObject", "Click the protruding button to send out a 15mm welding wire"),
                 wireGrid_),
            2, 0, 1, 3);
        wireLayout->addWidget(wire[2], 3, 0);
    } else if (wireLayout != nullptr) {
        putBack(wireLayout, wire);
    }

    gasGrid_ = new GridWidget_H(qtr(QT_TRANSLATE_NOOP("QObject", "ProtectiveGas")), page);
    gasGrid_->build(false);
    const QList<QWidget*> gas = takeGridWidgets(gasGrid_);
    QGridLayout* gasLayout = gasGrid_->gridLayout();
    // A filled list also proves that gasLayout is not null, since takeGridWidgets returns nothing
    // without a layout.
    if (!gas.isEmpty()) {
        gasLayout->addWidget(
            note(QT_TRANSLATE_NOOP("QObject",
                                   "As long as the button is held down, the protective gas will remain on"),
                 gasGrid_),
            0, 0, 1, 2);
        gasLayout->addWidget(gas[0], 1, 0);
        // Rows beyond the first stay below it.
        for (int i = 1; i < gas.size(); ++i) {
            gasLayout->addWidget(gas[i], i + 1, 0);
        }
    }
    layout->addWidget(wireGrid_);
    layout->addWidget(gasGrid_);
    return page;
}
