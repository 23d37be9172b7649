#pragma once

#include <QCoreApplication>
#include <QLabel>

#include "widgets/labels/captiontext.h"

namespace varpages {

// A caption of the variable pages' grids: the text translated, with the screen's colon.
inline QLabel* caption(const char* source, QWidget* parent) {
    return new QLabel(withColon(QCoreApplication::translate("QObject", source)), parent);
}

}  // namespace varpages
