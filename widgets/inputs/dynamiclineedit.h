#pragma once

#include <QStringList>
#include <QVariant>

#include "widgets/dynamicbase.h"
#include "widgets/inputs/baselineedit.h"

// The line edit of one parameter value. An accepted entry that differs from the last accepted
// text turns red and is announced; a value from the model shows in black, untested. A commit
// goes to the DynamicWidget that is the field's parent.
class DynamicLineEdit : public BaseLineEdit, public DynamicBase {
    Q_OBJECT
public:
    explicit DynamicLineEdit(QWidget* parent = nullptr);

    void reset() override;
    void editingDynamic() override;

    virtual void setValue(const QString& text);
    virtual void setRange(const QStringList& list);
    virtual void setMin(const QString& text);
    virtual void setMax(const QString& text);

    int setDynamicValue(const QString& text) override;
    QString getCurrentValue() override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;
    void valueChange() override;

    bool numberInput() const { return numberInput_; }
    void setNumberInput(bool on);

signals:
    void changeEditingDynamic(QString value);

protected:
    void initStyle();
    void showAccepted(const QString& text);

    bool numberInput_ = true;
};

// A dotted IPv4 address; a refused entry brings the last one back, or the configured controller
// address while there is none.
class IPLineEdit : public DynamicLineEdit {
    Q_OBJECT
public:
    explicit IPLineEdit(QWidget* parent = nullptr);

    void reset() override;
    void editingDynamic() override;

    static QString defaultAddress();
};

// A float value within an inclusive range (number mode) or a text whose length lies in a range
// (text mode), as the number-input flag says at each call.
class VariantLineEdit : public DynamicLineEdit {
public:
    explicit VariantLineEdit(QWidget* parent = nullptr);

    void reset() override;
    void editingDynamic() override;
    void setValue(const QString& text) override;
    void setRange(const QStringList& list) override;
    void setMin(const QString& text) override;
    void setMax(const QString& text) override;

    QVariant toVariant(const QString& text) const;
    void setDecimals(int decimals) { decimals_ = decimals; }
    int decimals() const { return decimals_; }
    QVariant minimum() const { return value_min_; }
    QVariant maximum() const { return value_max_; }

private:
    int decimals_ = 2;
    QVariant value_min_;
    QVariant value_max_;
    QVariant value_;
};
