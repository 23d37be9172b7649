#pragma once

#include <QApplication>
#include <QWidget>

#include "widgets/dialogs/createdialogs.h"

namespace editortests {

// The newest form dialog on screen; null when none is.
inline CreateDialogs* shownDialog() {
    CreateDialogs* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CreateDialogs*>(widget); dialog != nullptr && dialog->isVisible()) {
            found = dialog;
        }
    }
    return found;
}

}  // namespace editortests
