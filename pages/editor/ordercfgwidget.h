#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "catalog/orders/ordergroup.h"
#include "widgets/widgetmgr.h"

class CodeComboBox;
class QVBoxLayout;

// The parameter form of one order: one drop-down per parameter, in order, kept in the managed
// list; the visible ones always form its front. The form announces its confirmation and the
// rows' menu actions; the panel around it does the work.
class OrderCfgWidget : public QWidget, public WidgetMgr<CodeComboBox> {
    Q_OBJECT
public:
    OrderCfgWidget(QWidget* parent, const bool& addMode);
    ~OrderCfgWidget() override;

    bool addMode() const { return addMode_; }
    // The order inserted without filling the form: its kind, every row disconnected and hidden.
    OrderType setOrderName(const QString& name);
    // Row `index` for the parameter: reused when there is one (shown again), else made (true).
    bool addComboBox(const QString& paramName, int index, bool createNew);
    // The order text made from the name and the shown rows.
    QString getOrderText() const;
    // Forgets the loaded order: no row, empty line text and name.
    void clearLoaded();
    // Reads the order under the editor's cursor into the form; false (the order forgotten) when
    // the form cannot read it.
    bool loadChangeWidget();
    // Reads the If block's conditions and branches again from its text.
    void reparseIf(const QString& text);
    void applyDataType(const QString& type);
    // After a variable was made: the current row's choices again, its text kept.
    void refreshCurrentCombo();

    OrderType orderType() const { return orderType_; }
    QString orderName() const { return orderName_; }
    QString orderText() const { return orderText_; }
    int loadedRow() const { return loadedRow_; }
    QString dataType() const { return dataType_; }
    // Rows from the first up to the first hidden one.
    int visibleComboCount() const;
    std::vector<CodeComboBox*> visibleCombos() const;
    // The parameter name of the current row; empty when no row is current.
    QString currentParaName() const;
    QMap<int, QString> ifConditions() const { return ifConditions_; }
    QStringList ifSegments() const { return ifSegments_; }
    QMap<int, QString> forFields() const { return forFields_; }
    QMap<int, QString> whileFields() const { return whileFields_; }
    QString labelText() const { return labelText_; }

signals:
    void buttonClick(int index);
    void buttonClickSub(CodeComboBox* comboBox, int index);

private:
    bool addMode_;
    int loadedRow_ = -1;
    QString orderText_;
    QString orderName_;
    OrderType orderType_ = 0;
    QVBoxLayout* contentLayout_;
    QMap<int, QString> ifConditions_;
    QStringList ifSegments_;
    QMap<int, QString> forFields_;
    QMap<int, QString> whileFields_;
    QString labelText_;
    QString dataType_;
};
