#pragma once

#include <QWidget>

// The main window's quick-settings page, opened by the right tool bar's "..." toggle. Its
// settings come with the operation pages' own work; for now it shows its title.
class ControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit ControlPanel(QWidget* parent = nullptr);

signals:
    // Asks for the login page (the teacher is changed).
    int rerevelationTeacher();
};
