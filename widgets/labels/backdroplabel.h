#pragma once

#include <QLabel>
#include <QString>

// A picture scaled into a fixed box (robot model, calibration and login pictures).
class BackdropLabel : public QLabel {
    Q_OBJECT
public:
    // Width and height above 0 fix the size; 0 and 0 let it expand both ways.
    BackdropLabel(const QString& picturePath, int width, int height, QWidget* parent = nullptr);
    ~BackdropLabel() override = default;

    // Swaps the picture; an empty path keeps the old one.
    void setLabelPicture(const QString& picturePath, int width, int height);
    QString picturePath() const { return picturePath_; }

private:
    void showPicture(const QString& picturePath);

    QString picturePath_;
};
