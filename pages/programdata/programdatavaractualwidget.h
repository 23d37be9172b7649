#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "pages/programdata/programdatavarbasewidget.h"

#include "widgets/inputs/dimensionlineedit.h"
class ProgramDataVarValueWidget;

// The online value part of a variable: the value the controller holds now, in a value grid,
// refreshed every 500 ms while shown and the project is synchronised, and editable only then.
// Writing a changed value is the page's work; this part only reads.
class ProgramDataVarActualWidget : public ProgramDataVarBaseWidget {
    Q_OBJECT
public:
    explicit ProgramDataVarActualWidget(QWidget* parent);

    QVariant getValue() override;
    // The value as the controller showed it in the fields, before the operator's edits.
    QVariant shownValue();
    void cancelChange() override;
    // After an apply: the next two refreshes are skipped.
    void loadVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                     const QStringList& dims, const QList<QVariant>& values) override;
    void setDims(const QStringList& dims) override;
    void setVarName(const QString& name) override;
    QString getVarName() override;
    void setEditable(const bool& editable) override;
    // Nothing: the controller's value is not this part's to reset.
    void clear() override;

    // The variable the page loads; attribute and dimCount play no part.
    void setVarInfo(const QString& type, const QString& name, const int& attribute, const int& dimCount,
                    const QStringList& dims, const QList<QVariant>& values);

    // The controller's value of the variable shown now (or a refresh skipped).
    void updateOnlineValue();
    // Editable while synchronised, except the I/O types; otherwise the last loaded value, read-only.
    void updateEditState();

    ProgramDataVarValueWidget* valueWidget() const { return valueWidget_; }
    int skipRefreshCount() const { return skipRefreshCount_; }
    // Whether the 500 ms refresh is connected now.
    bool isRefreshing() const { return static_cast<bool>(refreshConnection_); }

signals:
    void openSubParaEditWidget(int index, QStringList dim, DimensionLineedit* lineEdit, bool isEditable);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startOnlineUpdate();
    // The refresh and the automatic synchronisation follow the synchronised state while shown.
    void synchronisationChanged();
    void startRefresh();
    void stopRefresh();

    QString varType_;
    QString varName_;
    int skipRefreshCount_ = 0;
    QStringList dims_;
    QVariantList values_;
    ProgramDataVarValueWidget* valueWidget_;
    QMetaObject::Connection refreshConnection_;
    QMetaObject::Connection synchConnection_;
};
