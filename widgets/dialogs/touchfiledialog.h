#pragma once

#include <QFileDialog>
#include <QString>

class QLineEdit;

// Qt's own file dialog made for the pendant's touch screen: it covers the pendant's screen (the
// window but the drawn pendant keys beside it, which stay live), its rows and buttons are as tall
// as the pendant's buttons (the style sheet's QFileDialog rules), its text fields bring up the
// on-screen keyboard, and it waits in a local event loop behind no modality, so that the
// keyboard's keys and the pendant keys stay reachable; the veil keeps the window behind it from
// taking touches meanwhile.
class TouchFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // A folder dialog (folders only) or, with a filter, a dialog for one existing file.
    TouchFileDialog(QWidget* parent, const QString& caption, const QString& folder, bool foldersOnly,
                    const QString& filter = QString());

    // Shows the dialog and returns the chosen path; empty when the operator cancelled.
    QString choose();

    static QString existingDirectory(QWidget* parent, const QString& caption, const QString& folder);
    static QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A field's list of completions, which floats in a window of its own beside the field.
    static void hideCompletions(QLineEdit* edit);
    // The field's completions, if they cover the shown on-screen keyboard, moved into the room
    // the keyboard leaves beside the field (fewer rows, scrolled); with no room for a row the
    // keyboard comes over them.
    void keepCompletionsOffKeyboard(QLineEdit* edit);
    // Over the screen of the pendant window the operator sees, or 1053 x 600 without one.
    void fitToPendant();
};
