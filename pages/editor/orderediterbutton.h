#pragma once

#include <QString>

#include "widgets/buttons/basebutton.h"

class QHBoxLayout;

// One entry of the side panel's tool list and of the list pages of the order panels: a picture
// and a caption on the left, an arrow on the right, and on demand a "Compile" and a "Remove"
// button between them, reported as buttonSubGroup(0) and buttonSubGroup(1).
class OrderEditerButton : public UnderlineButton {
    Q_OBJECT
public:
    OrderEditerButton(const QString& name, const QString& icon, const QString& text,
                      QWidget* parent = nullptr);
    ~OrderEditerButton() override = default;

    QString getText() override;
    int setButtonText(const QString& text) override;

    // Once; later calls keep the buttons there are.
    void addSubButtons();
    void setSubButtonsEnabled(bool enabled);

    BaseButton* innerButton() const { return innerButton_; }
    BaseButton* compileButton() const { return compileButton_; }
    BaseButton* removeButton() const { return removeButton_; }

private:
    QHBoxLayout* layout_;
    BaseButton* innerButton_;
    BaseButton* compileButton_ = nullptr;
    BaseButton* removeButton_ = nullptr;
};
