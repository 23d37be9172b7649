#pragma once

#include <QString>
#include <QStringList>

#include "program/variables/customizekeyinfo.h"
#include "widgets/hboxlayoutwidget.h"

class DynamicComboBox;
class MyLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;

// One user key's row: name, note, type, allowed in Auto, object and function, and "reset". The
// row keeps the last saved assignment; the controls are only saved through the page's affirm.
class CustomizeKeyWidget : public HBoxLayoutWidget {
    Q_OBJECT
public:
    explicit CustomizeKeyWidget(const CustomizeKeyInfo& record, QWidget* parent = nullptr);
    ~CustomizeKeyWidget() override;

    void updateObjectChoices(const QString& typeText);
    void resetControls();
    // Shows the record when restore is set, then saves it; the save's result.
    bool restoreAndSave(const CustomizeKeyInfo& record, bool restore);
    void changeVariableBool(int flags);
    // The assignment the controls show now.
    CustomizeKeyInfo controlsRecord() const;
    // Saves what the controls show; on success it becomes the stored assignment.
    bool apply();

    static void refreshBoolNames();
    // The object box's entry for a stored object that no longer exists.
    static QString missingObjectText(const QString& object);
    static QString runPointerText();

    int number() const { return number_; }
    const CustomizeKeyInfo& storedRecord() const { return record_; }
    QLabel* nameLabel() const { return nameLabel_; }
    MyLineEdit* noteEdit() const { return note_; }
    DynamicComboBox* typeBox() const { return typeBox_; }
    DynamicComboBox* modeBox() const { return modeBox_; }
    DynamicComboBox* funcBox() const { return funcBox_; }
    DynamicComboBox* objectBox() const { return objectBox_; }
    QPushButton* resetButton() const { return reset_; }
    // The row's controls (under the column titles of the first key).
    QGridLayout* grid() const { return grid_; }

private:
    void buildRow();
    // Selects the object, or shows a stored one the choices lack as missing.
    void showObject(const QString& object);
    // The object the box stands for (a missing one's stored name).
    QString currentObject() const;
    // The box at the entry of value; an entry the list lacks shows the first one.
    static void showEntry(DynamicComboBox* box, const QStringList& entries, int value);

    QStringList types_;
    QStringList modes_;
    QStringList funcs_;
    CustomizeKeyInfo record_;
    int number_;
    QLabel* nameLabel_ = nullptr;
    MyLineEdit* note_ = nullptr;
    DynamicComboBox* typeBox_ = nullptr;
    DynamicComboBox* modeBox_ = nullptr;
    DynamicComboBox* funcBox_ = nullptr;
    DynamicComboBox* objectBox_ = nullptr;
    QPushButton* reset_ = nullptr;
    QGridLayout* grid_ = nullptr;

    static QStringList boolNames_;
};
