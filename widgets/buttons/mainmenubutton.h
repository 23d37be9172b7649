#pragma once

#include <QColor>
#include <QPushButton>
#include <QRectF>
#include <QString>

// A tile of the home menu: its picture inside a thin blue ring.
class MainMenuButton : public QPushButton {
    Q_OBJECT
public:
    MainMenuButton(int radius, const QString& iconPath, QWidget* parent = nullptr);
    ~MainMenuButton() override = default;

    // The ring's box, centred in the button.
    QRectF ringRect() const;
    QColor ringColor() const { return ringColor_; }
    QString iconPath() const { return iconPath_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int radius_;
    QString iconPath_;
    QColor ringColor_{0, 140, 214, 255};
};
