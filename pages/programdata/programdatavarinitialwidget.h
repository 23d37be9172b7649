#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "pages/programdata/programdatavarbasewidget.h"

#include "widgets/inputs/dimensionlineedit.h"
class ProgramDataVarValueWidget;

// The initial value part of a variable: the stored record shown in a value grid. Only loads
// change the stored record, so cancelChange always returns to it.
class ProgramDataVarInitialWidget : public ProgramDataVarBaseWidget {
    Q_OBJECT
public:
    explicit ProgramDataVarInitialWidget(QWidget* parent);

    QVariant getValue() override;
    void cancelChange() override;
    void loadVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                     const QStringList& dims, const QList<QVariant>& values) override;
    // Fields of the new shape, each with the type's default.
    void setDims(const QStringList& dims) override;
    void setVarName(const QString& name) override;
    QString getVarName() override;
    void setEditable(const bool& editable) override;
    // One element holding the type's default (signal types as point names); not stored.
    void clear() override;

    // The variable the page opens, stored and shown; attribute, count and createMode play no part.
    void setVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                    const QStringList& dims, const QList<QVariant>& values, bool isCreate);

    ProgramDataVarValueWidget* valueWidget() const { return valueWidget_; }

signals:
    void openSubParaEditWidget(int index, QStringList dim, DimensionLineedit* lineEdit, bool isEditable);

private:
    QString varType_;
    QString varName_;
    QStringList dims_;
    QList<QVariant> values_;
    ProgramDataVarValueWidget* valueWidget_;
};
