#include "pages/operation/customizekeyconfiguration.h"

#include <QLabel>
#include <QVBoxLayout>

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
    layout_->addLayout(createDynamicButtons(this, [this] { cancel(); }, [this] { affirm(); }, {}));
}

void CustomizeKeyConfiguration::apply() {
    for (CustomizeKeyWidget* key : widgets_) {
        key->apply();
    }
}

void CustomizeKeyConfiguration::affirm() {
    TipWindow::getInstance()->addDialogItem(TipWindow::Information, tr("CustomKey"),
                                            tr("Whether to confirm the function modification of the film buttons?"),
                                            [this] { apply(); }, tr("cancel"), tr("affirm"));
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
}
