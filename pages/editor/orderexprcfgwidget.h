#pragma once

#include <QString>
#include <QWidget>

class CodeComboBox;

// The expression page of an order parameter: the host opens it for one parameter field and gets
// the finished expression back with the field (apply).
class OrderExprCfgWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderExprCfgWidget(QWidget* parent);
    ~OrderExprCfgWidget() override;

    // Prepares the page for one parameter field of the order.
    void init(const QString& orderName, CodeComboBox* comboBox, int editorType, const QString& exprType);
    // The data type the page offers after the operator chose one.
    void changeVarType(const QString& type);

    QString orderName() const { return orderName_; }
    CodeComboBox* comboBox() const { return comboBox_; }
    int editorType() const { return editorType_; }
    QString exprType() const { return exprType_; }
    QString varType() const { return varType_; }

signals:
    void cancel();
    void apply(CodeComboBox* comboBox, QString newText, QString varType);
    void openSelectVarTypeWidget(QString varType);

private:
    CodeComboBox* comboBox_ = nullptr;
    QString varType_;
    QString orderName_;
    int editorType_ = 0;
    QString exprType_ = QStringLiteral("Bool");
};
