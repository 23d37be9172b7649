#pragma once

#include <QString>
#include <QStringList>

#include "pages/editor/ordercfgwidget.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/tipwindow.h"

// Small helpers the editor's tests share.
namespace editortests {

// The program editor's index among the main menus, as InterfaceFactory::createInterface takes it.
constexpr int kCodeMenu = 0;

// The editor's side panel entries, as its button group numbers them.
constexpr int kStatementEntry = 0;
constexpr int kAddEntry = 2;
constexpr int kChangeEntry = 3;

// "1\n2\n…\ncount": a text of `count` numbered rows.
inline QString numbers(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << QString::number(i);
    }
    return lines.join('\n');
}

// The texts of the order form's shown rows, top to bottom.
inline QStringList rowTexts(const OrderCfgWidget* form) {
    QStringList texts;
    for (CodeComboBox* row : form->visibleCombos()) {
        texts << row->getCurrentText();
    }
    return texts;
}

// Closes every message box and lets the full-screen veil go.
inline void resetDialogs() {
    TipWindow::getInstance()->clearDialogItems();
    TipWindow::getInstance()->hide();
    FullscreenDialog::getInstance()->release();
}

}  // namespace editortests
