#pragma once

#include <QDialog>

// The base of the pendant's own dialogs: shown and hidden together with the full-screen veil,
// deaf to every key, and, when asked, closed by a drop of the controller link or a change of the
// robot's mode, motor state or move thread.
class BaseDialog : public QDialog {
    Q_OBJECT
public:
    BaseDialog(QWidget* parent, bool closeOnStateChange);
    ~BaseDialog() override;

    // The veil first, then the dialog, centred on the pendant's screen.
    void showDialog();
    // The dialog first, then the veil.
    void hideDialog();
    // Hides the veil once and closes the dialog; the message box clears its messages instead.
    void closeDialog();

signals:
    // From the destructor, for an owner that keeps a pointer to a dialog that deletes itself.
    void baseDialogDel(BaseDialog* dialog);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
