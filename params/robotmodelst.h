#pragma once

#include <QMetaType>
#include <QString>

// The current robot model: type code, axis count and its two pictures.
struct robotModelSt {
    int typeCode = 0;
    int axisCount = 0;
    QString picture;
    QString picture2;
};

Q_DECLARE_METATYPE(robotModelSt)
