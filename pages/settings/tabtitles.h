#pragma once

#include <QString>

#include "app/core/qobjecttr.h"

namespace tabtitles {

// The external axes' tab title of the jog and limit pages: two words joined without a blank.
inline QString extAxisParaTitle() {
    return qtr(QT_TRANSLATE_NOOP("QObject", "extAxis")) + qtr(QT_TRANSLATE_NOOP("QObject", "Para"));
}

}  // namespace tabtitles
