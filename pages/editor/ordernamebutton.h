#pragma once

#include <QString>
#include <QStringList>

#include "app/core/observerbool.h"
#include "widgets/buttons/basebutton.h"

class QShowEvent;

// An order of the catalogue with its favourite star at the right edge. The star follows the
// catalogue's favourites wherever they change; a tap on it asks the owner to make the order a
// favourite (buttonSubGroup(1)) or to drop it (buttonSubGroup(0)).
class OrderNameButton : public UnderlineButton {
    Q_OBJECT
public:
    OrderNameButton(const QString& name, const QString& icon, const QString& text, bool collected,
                    QWidget* parent = nullptr);
    ~OrderNameButton() override = default;

    int setButtonText(const QString& text) override;
    // The order name and its favourite mark as a decimal number; fewer than two entries change
    // nothing.
    void setTextList(const QStringList& texts) override;

    void updateCollection(const QString& orderName, bool collection);
    bool isCollection() const { return isCollection_.value(); }
    BaseButton* starButton() const { return starButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    BaseButton* starButton_;
    ObserverBool isCollection_;
};
