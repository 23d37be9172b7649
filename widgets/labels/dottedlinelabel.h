#pragma once

#include "widgets/labels/backdroplabel.h"

// A dashed separator drawn across the middle of a picture label.
class DottedLineLabel : public BackdropLabel {
    Q_OBJECT
public:
    DottedLineLabel(const QString& picturePath, int width, int height, QWidget* parent = nullptr);
    ~DottedLineLabel() override = default;

protected:
    void paintEvent(QPaintEvent* event) override;
};
