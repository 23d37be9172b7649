#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "widgets/hboxlayoutwidget.h"

class DynamicComboBox;

// The user-name field of the login page: a user icon, a thin line and the stored user names,
// shown translated. The names are asked for once, at construction; only the operator's own
// choice is reported.
class LoginComboBox : public HBoxLayoutWidget {
    Q_OBJECT
public:
    explicit LoginComboBox(const QString& defaultName, QWidget* parent = nullptr);

    // The name as shown (translated); empty without a selection.
    QString getCurrentText() const;
    DynamicComboBox* comboBox() const { return comboBox_; }
    QString defaultName() const { return defaultName_; }

signals:
    // Whoever is connected fills the list during the emission.
    int getUserName(QStringList& user_vec);
    void sendLoginIndex(uint16_t index);

private:
    DynamicComboBox* comboBox_;
    QString defaultName_;
};
