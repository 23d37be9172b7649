#pragma once

#include <QString>
#include <QTabWidget>

// A tab widget whose pages are built as they are inserted.
class TabParameterWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TabParameterWidget(QWidget* parent = nullptr);

    // Index -1 inserts after the current tab. Returns the new tab's index.
    int insertTab(QWidget* page, const QString& label, int index);
    // A parameter group page is built now, and counts as built, so its first show builds nothing.
    void loadWidget(QWidget* page);
};
