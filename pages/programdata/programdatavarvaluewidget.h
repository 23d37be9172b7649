#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include "widgets/inputs/dimensionlineedit.h"
class QGridLayout;
class QLabel;

// The values of one variable as a grid of fields, one per array element (one for a variable that
// is not an array), under its data type and name: the body of the initial and the online value
// parts. Elements count from 0 with the first index slowest and are labelled "[1, 2]" by their
// 1-based indices. Fields are pooled: twenty are built at once, reused by element index, surplus
// ones only hidden, new ones added after the last only when an array outgrows the pool. The grid
// and its fields are made on the first show or the first call that needs them; the type, name,
// sizes, values and editability set before are shown by that build.
class ProgramDataVarValueWidget : public QWidget {
    Q_OBJECT
public:
    // isActual: the online value part's grid (its values come from the controller).
    ProgramDataVarValueWidget(QWidget* parent, bool isActual);

    // Tool and User variables show the controller's frame of the number in the name, whatever
    // values are given.
    void setVarInfo(const QString& type, const QString& name, const QStringList& dims,
                    const QList<QVariant>& values);
    // Shows one field per element of the sizes; elements past the values show the type's
    // default when no values are given at all.
    void loadValues(const QStringList& dims, const QList<QVariant>& values);
    // Fills the field of one element; null when no field could be placed.
    DimensionLineedit* loadDimValueWidgetSub(const QString& label, const QVariant& value, int index,
                                             const QStringList& indices);
    // One entry per shown field, in element order.
    QVariant getValue();
    // Per element, the value as loaded into its field, before any edit (getValue's form).
    QVariant shownValue();
    // Shows each element's value in its field as the value loaded (its edit dropped).
    void updateFields(const QList<QVariant>& values);
    QStringList getDims() const { return dims_; }
    // The committed values and the labels shown again.
    void updateView();
    // After an apply: the field last clicked shows and takes its element's applied value.
    void updateCurrentField(const QList<QVariant>& values);
    void setEditEnabled(bool editable);
    // The name shown and kept, as the declaration part announces it.
    void setShownName(const QString& name);

    // The number keypad (true) or the full keyboard for the fields.
    void setNumberInput(bool on);
    // Makes the grid and its fields now unless they are made.
    void buildContents();
    bool isBuilt() const { return built_; }
    void setVisible(bool visible) override;

    QString varType() const { return varType_; }
    QString varName() const { return varName_; }
    QLabel* typeLabel();
    QLabel* nameLabel();
    QGridLayout* grid();
    const QVector<DimensionLineedit*>& fields();
    const QVector<DimensionLineedit*>& usedFields();
    DimensionLineedit* currentField() const { return currentField_; }
    int currentIndex() const { return currentIndex_; }
    bool isActual() const { return isActual_; }

    static constexpr int kPooledFields = 20;
    // The most elements an array may have.
    static constexpr int kMaxElements = 200;

signals:
    void openSubParaEditWidget(int index, QStringList dim, DimensionLineedit* lineEdit, bool isEditable);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Per used field, what the read gives.
    QVariant fieldValues(QVariant (DimensionLineedit::*read)() const);
    void buildView();
    // A field of the type's members (the pooled ones are of none), reporting its clicks with
    // the position and indices.
    DimensionLineedit* newField(int position, const QStringList& indices, const QString& typeName);

    QString varType_;
    QString varName_;
    QVector<DimensionLineedit*> fields_;
    QVector<DimensionLineedit*> usedFields_;
    DimensionLineedit* currentField_ = nullptr;
    int currentIndex_ = 0;
    QStringList dims_;
    QLabel* typeLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QWidget* bottomFiller_ = nullptr;
    QWidget* sideFiller_ = nullptr;
    bool isActual_;
    bool built_ = false;
    // Values loaded before the build, shown by it.
    bool loadPending_ = false;
    QList<QVariant> pendingValues_;
    bool editSet_ = false;
    bool editEnabled_ = true;
    bool numberInputSet_ = false;
    bool numberInput_ = true;
};
