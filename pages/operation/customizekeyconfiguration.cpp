#include "pages/operation/customizekeyconfiguration.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/operation/customizekeywidget.h"
#include "program/model/programdatamodel.h"
#include "widgets/basesecond.h"
#include "widgets/tipwindow.h"

CustomizeKeyConfiguration::CustomizeKeyConfiguration(QWidget* parent) : Vboxlayout_Widget(parent) {
    CustomizeKeyWidget::refreshBoolNames();
    layout_->setContentsMargins(20, 20, 0, 0);
    layout_->addWidget(createTitleLabel(tr("CustomKey"), this));
    ProgramDataModel* model = ProgramDataModel::getInstance();
    for (int n = 1; n <= kKeys; ++n) {
        auto* key = new CustomizeKeyWidget(model->getCustomizeKeys(n), this);
        widgets_.push_back(key);
        layout_->addWidget(key);
    }
    layout_->addStretch();
    layout_->addLayout(createDynamicButtons(
        this, [this] { cancel(); }, [this] { affirm(); }, {}));
}

void CustomizeKeyConfiguration::apply() {
    for (CustomizeKeyWidget* key : widgets_) {
        key->apply();
    }
}

void CustomizeKeyConfiguration::affirm() {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, tr("CustomKey"),
        tr("Whether to confirm the function modification of the film buttons?"), [this] { apply(); },
        tr("cancel"), tr("affirm"));
}

void CustomizeKeyConfiguration::cancel() {
    for (CustomizeKeyWidget* key : widgets_) {
        key->restoreAndSave(key->storedRecord(), true);
    }
}

void CustomizeKeyConfiguration::showEvent(QShowEvent* event) {
    Vboxlayout_Widget::showEvent(event);
    // The Bool variables as they are now: one removed meanwhile shows as missing.
    CustomizeKeyWidget::refreshBoolNames();
    cancel();
    alignColumns();
}

void CustomizeKeyConfiguration::alignColumns() {
    // Each key lays out its own row: the columns of all four keep the least width of their widest
    // cell and share the rest alike, so that the controls stand under their titles in both
    // languages.
    int columns = 0;
    for (CustomizeKeyWidget* key : widgets_) {
        columns = std::max(columns, key->grid()->columnCount());
    }
    for (int column = 0; column < columns; ++column) {
        int widest = 0;
        for (CustomizeKeyWidget* key : widgets_) {
            QGridLayout* grid = key->grid();
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (QLayoutItem* item = grid->itemAtPosition(row, column);
                    item != nullptr && item->widget() != nullptr) {
                    widest = std::max(widest, item->widget()->minimumSizeHint().width());
                }
            }
        }
        // The name and "reset" keep their width; the fields share what is left.
        const bool field = column > 0 && column < columns - 1;
        for (CustomizeKeyWidget* key : widgets_) {
            key->grid()->setColumnMinimumWidth(column, widest);
            key->grid()->setColumnStretch(column, field ? 1 : 0);
        }
    }
}
