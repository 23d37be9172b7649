#pragma once

#include <QString>

#include "widgets/labels/backdroplabel.h"

// The picture of the current robot model in a fixed box: kind 1 shows the model's first picture,
// any other kind its second. It follows every change of the robot model.
class RobotModelBackdropLabel : public BackdropLabel {
    Q_OBJECT
public:
    RobotModelBackdropLabel(int kind, int width, int height, QWidget* parent = nullptr);

    int kind() const { return kind_; }
    // Shows the picture of a robot type without changing the current model; the column flag
    // picks the column SCARA's pictures for type 2.
    void showRobotType(int robotType, bool column);
    // The picture of the current model for a kind.
    static QString currentPicture(int kind);

public slots:
    void reloadPicture();

private:
    int kind_;
};
