#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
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

// Fills the shown dialog's rows (an empty text keeps a row) and confirms it.
inline void confirmShownDialog(const QStringList& values) {
    CreateDialogs* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < values.size(); ++i) {
        if (!values.at(i).isEmpty()) {
            dialog->managedAt(i)->valueChange(values.at(i));
        }
    }
    dialog->save();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace editortests
