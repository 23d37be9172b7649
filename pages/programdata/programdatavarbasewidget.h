#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

// One variable as the create and edit page and its editor parts pass it: the data type, the name,
// the attribute (1 for a HOLD variable), the dimension count 0 to 3, exactly three dimension size
// texts ("0" for a dimension not in use) and one entry per element, each the list of the
// element's field texts.
struct ProgramDataVarRecord {
    QString type;
    QString name;
    int attribute = 0;
    int dimCount = 0;
    QStringList dims{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QList<QVariant> values;

    // The declaration as the declaration part hands it over: type, name, attribute, dimension
    // count and the three size texts, in this order.
    QVariantList declaration() const;
    // Takes type, name, attribute, count and sizes from such a declaration, keeping the values;
    // false, with the record untouched, for a list of another shape.
    bool setDeclaration(const QVariant& declaration);
};

// The base of the editor parts of a variable (declaration, initial value, online value, one
// element's members). The page talks to a part only through these operations.
class ProgramDataVarBaseWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProgramDataVarBaseWidget(QWidget* parent);

    // The part's current value, with the operator's edits.
    virtual QVariant getValue() = 0;
    // Shows the last stored record again, dropping unsaved edits.
    virtual void cancelChange() = 0;
    // Takes an applied record as the new stored record.
    virtual void loadVarInfo(const QString& type, const QString& name, const int& attribute,
                             const int& dimCount, const QStringList& dims, const QList<QVariant>& values) = 0;
    // New array sizes, as the declaration part announces them.
    virtual void setDims(const QStringList& dims) = 0;
    // A new variable name, as the declaration part announces it.
    virtual void setVarName(const QString& name) = 0;
    // The name the part shows (the prefix of an element page's title).
    virtual QString getVarName() = 0;
    virtual void setEditable(const bool& editable) = 0;
    // Puts the part's value back to its default.
    virtual void clear() = 0;
};
