#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "app/core/observerstring.h"
#include "pages/programdata/programdatavarbasewidget.h"

class DimensionLineedit;
class QGridLayout;
class QHBoxLayout;
class QLabel;

// The members of one element of a record-typed variable (a point, a speed, a weld record...), one
// row each, under the element's title. Points are grouped under five summary rows; SignalGo and
// SignalGi members choose among the points of the extended I/O modules; the other record types
// get one plain row per member. The view is built anew only when the type changes; every other
// load refreshes the texts of the fields in place. Opened from the online value, the element is
// re-read once a second and editable only while the project is synchronised.
class ProgramDataVarSubParaWidget : public ProgramDataVarBaseWidget {
    Q_OBJECT
public:
    explicit ProgramDataVarSubParaWidget(QWidget* parent);

    // One text per field, in member order.
    QVariant getValue() override;
    void cancelChange() override;
    // Only the values count: the element at the open index, when the list has it.
    void loadVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                     const QStringList& dims, const QList<QVariant>& values) override;
    void setDims(const QStringList& dims) override;
    void setVarName(const QString& name) override;
    QString getVarName() override;
    void setEditable(const bool& editable) override;
    // The type's default into the fields (as many as both have).
    void clear() override;

    // Opens an element: its index within the variable, its indices, the variable's type, the
    // title shown in the name row and the element's value.
    void loadSubPara(int index, const QStringList& dims, const QString& type, const QString& title,
                     const QVariant& value, bool isEditable);
    // Opened from the online value (true) or the initial value (false); a change drops edits.
    void setOnlineMode(const bool& online);
    int subParaIndex() const { return index_; }
    // Texts typed into the fields in order, as the operator would; surplus texts are ignored.
    void setRecordValues(const QStringList& values);

    // The element's current value from the program-data model, while synchronised.
    void updateOnlineValue();
    void updateEditable();

    // The choices of a signal member: "<EXP>", then every point of every extended I/O module
    // ("2_Y10": module 2, output 8), outputs for SignalGo, inputs for SignalGi.
    static QStringList signalChoices(bool isOutput);

    const std::vector<DimensionLineedit*>& fields() const { return fields_; }
    const std::vector<QLabel*>& labels() const { return labels_; }
    QString curType() const { return curType_; }
    int fieldCount() const { return fieldCount_; }
    bool onlineMode() const { return onlineMode_; }
    bool isRefreshing() const { return static_cast<bool>(timerConnection_); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setViewWidget(const QString& type);
    void setTargetPosWidget();
    void setSmothWidget(const QStringList& labels, const QStringList& values);
    void setSignalWidget(bool isOutput, const QStringList& labels, const QStringList& values);
    static bool getFieldLabels(const QString& type, QStringList& labels, QStringList& units);
    void updateViewWidget();
    void updateTargetPosWidget();
    void updateSmothWidget();
    QStringList getValueList();
    void showFieldValues(const QStringList& values);

    // The frame every view shares: a scroll area with a grid whose row 0 is the name row.
    QGridLayout* beginView();
    void endView(QGridLayout* grid, int rows);
    void addRow(QGridLayout* grid, int row, const QString& label, QWidget* value);

    QHBoxLayout* layout_;
    std::vector<DimensionLineedit*> fields_;
    std::vector<QLabel*> labels_;
    QVariant value_;
    ObserverString m_name;
    ObserverString m_type;
    QStringList dims_;
    QString curType_;
    int fieldCount_ = 0;
    int index_ = 0;
    bool onlineMode_ = false;
    QWidget* viewHolder_ = nullptr;
    QMetaObject::Connection timerConnection_;
    QMetaObject::Connection synchConnection_;
};
