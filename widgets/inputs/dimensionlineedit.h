#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class DynamicComboBox;
class DynamicLineEdit;
class QLabel;
class QPushButton;

// The field of one value of a variable on the program-data pages: one array element or one
// member of a structured type. Either a drop-down over fixed choices, or a line edit typed by
// the member's element type with an edit button that, in button mode, stands in for the line
// edit and shows the value elided. Ranges come from the data-type catalogue.
class DimensionLineedit : public QWidget {
    Q_OBJECT
public:
    // Combo mode over the choices.
    DimensionLineedit(const QStringList& choices, QWidget* parent);
    // Line-edit mode typed by the member of the data type.
    DimensionLineedit(bool buttonMode, const QString& typeName, int member, QWidget* parent);
    // Line-edit mode with a float or text field.
    DimensionLineedit(bool buttonMode, QWidget* parent);

    // The lowest or highest value of an element type as text; an unknown name gives the float limits.
    static QString typeLimitText(const QString& elementType, bool isMax);
    // The element type of the member, and its minimum, maximum and default into ranges; past the
    // members the limits of the type name itself with the float element type.
    static QString dataTypeMemberRange(const QString& typeName, int member, QStringList& ranges);

    void setValueRange(const QString& typeName, int member);
    // actual: the value comes from the controller (else it is the declared initial value).
    void setShowValue(const QString& text, bool actual);
    void setButtonMode(bool on);
    bool buttonMode() const { return buttonMode_; }
    void setText(const QString& text);
    QString getText() const;
    // Selects the text and keeps it as the stored value. A text the choices do not offer (a
    // signal point of a module not reported now) stays, shown as an extra entry marked as such.
    void setComboValue(const QString& text);
    // New choices for a drop-down field; the stored and the selected value stay.
    void setChoices(const QStringList& choices);
    // The text of the extra entry that shows a stored value the choices do not offer.
    static QString notOfferedText(const QString& text);
    void updateDynamicValue();
    void valueChange();
    void setEditEnabled(bool enabled);
    QVariant getValues() const;
    // The value as it was last given to the field (getValues' form), before any edit of it.
    QVariant shownValues() const;
    QVariant getValue() const { return variantValue_; }
    void setValue(const QVariant& value) { variantValue_ = value; }
    void setLabelText(const QString& text);
    QString getLabelText() const;
    bool isInUse() const { return inUse_; }
    void setInUse(bool inUse) { inUse_ = inUse; }
    void setTypeName(const QString& text) { typeName_ = text; }
    QString typeName() const { return typeName_; }

    DynamicLineEdit* lineEdit() const { return lineEdit_; }
    DynamicComboBox* comboBox() const { return comboBox_; }
    QPushButton* editButton() const { return editButton_; }
    QLabel* label() const { return label_; }
    static constexpr int kElideWidth = 150;

signals:
    void clickedButton(DimensionLineedit* lineEdit, bool isEditable);

private:
    // Selects the text's entry (or the extra entry for a text not offered); its index.
    int selectComboText(const QString& text);
    QString comboItemText(int index) const;
    void createLineEdit(bool variant, const QString& typeName, int member);
    void connectButton();

    bool buttonMode_ = false;
    QVariant variantValue_;
    bool isEditable_ = true;
    bool inUse_ = true;
    QLabel* label_ = nullptr;
    DynamicLineEdit* lineEdit_ = nullptr;
    DynamicComboBox* comboBox_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QString typeName_;
};
