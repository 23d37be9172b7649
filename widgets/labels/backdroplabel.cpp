/*
 * Scales a picture once to the label's current size, so any fixed size must be set before
 * showPicture runs; a later resize does not rescale it.
 */
#include "widgets/labels/backdroplabel.h"

#include <QPixmap>

BackdropLabel::BackdropLabel(const QString& picturePath, int width, int height, QWidget* parent)
    : QLabel(parent) {
    // A zero paired with a non-zero value, or a negative one, leaves size and policy alone.
    if (width != 0) {
        if (width > 0 && height > 0) {
            setFixedSize(width, height);
        }
    } else if (height == 0) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    if (!picturePath.isEmpty()) {
        showPicture(picturePath);
    }
}

void BackdropLabel::setLabelPicture(const QString& picturePath, int width, int height) {
    if (width > 0 && height > 0) {
        setFixedSize(width, height);
    }
    if (!picturePath.isEmpty()) {
        showPicture(picturePath);
    }
}

void BackdropLabel::showPicture(const QString& picturePath) {
    picturePath_ = picturePath;
    const QPixmap picture(picturePath);
    // A 200x100 picture in a 100x100 label becomes 100x50, centred at the top.
    setPixmap(picture.scaled(this->width(), this->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}
