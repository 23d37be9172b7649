#pragma once

#include <QWidget>

// The main window's import and export page for projects on a USB disk. Its operations come with
// the settings pages' own work; for now it shows its title.
class ImportExportMain : public QWidget {
    Q_OBJECT
public:
    explicit ImportExportMain(QWidget* parent = nullptr);
};
