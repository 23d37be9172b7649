#pragma once

#include <QRadioButton>
#include <QString>

// A radio button with an on and an off picture whose state is also published as a dynamic
// property named by its style name, for the style sheet.
class BaseRadioButton : public QRadioButton {
    Q_OBJECT
public:
    BaseRadioButton(const QString& name, const QString& text, QWidget* parent = nullptr);

    // Stores both pictures and shows the off picture.
    void setIcons(const QString& onIcon, const QString& offIcon);
    void setSelected(bool on);

    QString styleName() const { return name_; }
    QString onIcon() const { return onIcon_; }
    QString offIcon() const { return offIcon_; }
    // The picture shown now.
    QString shownIcon() const { return shownIcon_; }

private:
    void showIcon(const QString& path);

    QString name_;
    QString onIcon_;
    QString offIcon_;
    QString shownIcon_;
};
