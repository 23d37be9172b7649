#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "program/model/programdatamodel.h"

// The operator's entry into a line edit: the text, then the end of the edit.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->editingFinished();
}

// One-text element values, as the files hold them.
inline QList<QVariant> textValues(const QStringList& texts) {
    QList<QVariant> values;
    for (const QString& text : texts) {
        values << QVariant(QStringList{text});
    }
    return values;
}

// The data-type catalogue and the defaults the process-wide model takes from it.
inline void prepareTypes() {
    buildDataTypeTable();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->initVarTypeTable();
    model->initDefaultInitValues();
}

// The editor parts on the process-wide program-data model with its type tables and defaults.
class PartsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        prepareTypes();
    }
};
