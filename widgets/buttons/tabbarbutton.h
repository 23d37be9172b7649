#pragma once

#include <QString>

#include "widgets/buttons/basebutton.h"

class QLabel;

// One tab of the main tab bar: the page title and a close button. A click on the close button
// comes out as buttonSubGroup(0) and leaves the selection alone.
class TabBarButton : public BaseButton {
    Q_OBJECT
public:
    TabBarButton(const QString& name, const QString& title, QWidget* parent = nullptr);
    ~TabBarButton() override = default;

    QString getText() override;
    void setSelected(bool selected) override;

    QPushButton* closeButton() const { return closeButton_; }
    QLabel* titleLabel() const { return titleLabel_; }
    // The close picture shown now.
    QString closeIconShown() const { return closeIconShown_; }

private:
    QPushButton* closeButton_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QString closeIcon_ = QStringLiteral(":/image/svg/TabBarButtonColse_1.svg");
    QString closeIconSelected_ = QStringLiteral(":/image/svg/TabBarButtonColse_2.svg");
    QString closeIconShown_;
};
