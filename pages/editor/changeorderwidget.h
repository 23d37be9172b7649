#pragma once

#include "pages/editor/orderediteritem.h"

// The side-panel page that changes the order of the editor's current row: it opens on the form
// loaded from that row, and the form's confirmation replaces the row.
class ChangeOrderWidget : public OrderEditerItem {
    Q_OBJECT
public:
    explicit ChangeOrderWidget(QWidget* parent = nullptr);
    ~ChangeOrderWidget() override;

    // Loads the form from the cursor's row; the page opens whatever the row holds.
    bool aboutToOpen() override;
    // The page has no search field.
    QWidget* createSearchBar() override;
    void goBack() override;
    void reloadOrder() override;
};
