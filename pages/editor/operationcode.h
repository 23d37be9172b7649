#pragma once

#include <QString>
#include <vector>

// One edit of a module as the code editor records it for revoke and recovery.
struct OperationCode {
    // The row the edit refers to.
    int row = 0;
    // 0 inserted above row, 1 replaced, 2 inserted below row, 3 deleted, 4 commented out,
    // 5 commented in.
    int type = 0;
    // The inserted or new text.
    QString text;
    // The rows the edit covers.
    std::vector<int> rows;
    // The replaced or deleted text.
    QString oldText;
    // A deletion that took every row of the module: its text comes back as the whole text, not
    // above the empty row the deletion left.
    bool wholeText = false;
};
