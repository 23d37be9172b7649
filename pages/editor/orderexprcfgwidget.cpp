#include "pages/editor/orderexprcfgwidget.h"

OrderExprCfgWidget::OrderExprCfgWidget(QWidget* parent) : QWidget(parent) {}

OrderExprCfgWidget::~OrderExprCfgWidget() = default;

void OrderExprCfgWidget::init(const QString& orderName, CodeComboBox* comboBox, int editorType,
                              const QString& exprType) {
    orderName_ = orderName;
    comboBox_ = comboBox;
    editorType_ = editorType;
    exprType_ = exprType;
}

void OrderExprCfgWidget::changeVarType(const QString& type) {
    varType_ = type;
}
