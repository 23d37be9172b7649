#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "pages/programdata/programdatavarbasewidget.h"

class DynamicComboBox;
class QLabel;
class VarStateLineEdit;
template <typename T>
class TemplateLineEdit;

// The declaration part of a variable: its data type, and the name, attribute, dimension count
// and dimension sizes the operator sets. Arrays hold at most three dimensions of 0 to 200 and
// 200 elements in all. The page forwards changedDimInfo and changedName to the value parts.
class ProgramDataVarStatementWidget : public ProgramDataVarBaseWidget {
    Q_OBJECT
public:
    explicit ProgramDataVarStatementWidget(QWidget* parent);

    // Type, name, attribute (1 for HOLD), dimension count and the three size texts as shown.
    QVariant getValue() override;
    void cancelChange() override;
    void loadVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                     const QStringList& dims, const QList<QVariant>& values) override;
    void setDims(const QStringList& dims) override;
    void setVarName(const QString& name) override;
    QString getVarName() override;
    void setEditable(const bool& editable) override;
    // The dimension count back to "0".
    void clear() override;

    // The variable the page loads or prepares; createMode plays no part here.
    void setVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                    const QStringList& dims, bool createMode);
    // The name as last loaded, before the operator's edit.
    QString varName() const { return varName_; }

    // The size fields in use get the minimum 1 (a field taken into use shows "1"), the others
    // show "0" and are disabled; then the shown sizes are collected.
    void applyDimCount(const QString& text);
    // The product of the sizes (an empty or "0" size counting as 1) may not pass 200: the size
    // that first passes it is replaced by the largest that still fits, and nothing is announced.
    void checkDimSize();
    void collectDimTexts();

    QLabel* typeLabel() const { return typeLabel_; }
    VarStateLineEdit* nameEdit() const { return nameEdit_; }
    DynamicComboBox* attributeBox() const { return attributeBox_; }
    DynamicComboBox* dimCountBox() const { return dimCountBox_; }
    TemplateLineEdit<unsigned short>* dimEdit(int index) const { return dimEdits_.value(index); }
    QStringList dimTexts() const { return dimTexts_; }

signals:
    void changedDimInfo(QStringList dim);
    void changedName(QString name);

private:
    void buildView();
    void connectSignals();
    bool isSignalType() const;

    QString varType_;
    QString varName_;
    int dimCount_ = 0;
    QStringList dims_;
    QStringList dimTexts_;
    const int maxElementCount_ = 200;
    QLabel* typeLabel_ = nullptr;
    VarStateLineEdit* nameEdit_ = nullptr;
    DynamicComboBox* attributeBox_ = nullptr;
    DynamicComboBox* dimCountBox_ = nullptr;
    QMap<int, TemplateLineEdit<unsigned short>*> dimEdits_;
};
