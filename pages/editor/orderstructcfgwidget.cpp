#include "pages/editor/orderstructcfgwidget.h"

OrderStructCfgWidget::OrderStructCfgWidget(QWidget* parent) : QWidget(parent) {}

OrderStructCfgWidget::~OrderStructCfgWidget() = default;

void OrderStructCfgWidget::loadStruct(const QString& orderName, const QStringList& branchTexts) {
    orderName_ = orderName;
    branchTexts_ = branchTexts;
}
