#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

#include "app/core/singleton.h"
#include "widgets/dialogs/basedialog.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// One pending message of the box. An empty button text hides that button; the cancel action
// also runs when the program clears the message, unless the message says its cancel is an
// answer of its own that only the operator's tap may give (it changes a program, a file or the
// controller).
struct TipDialogItem {
    int type = 1;
    QString title;
    QString text;
    QString cancelText;
    QString affirmText;
    std::function<void()> cancelFunc;
    std::function<void()> affirmFunc;
    bool cancelOnClear = true;
};

// The one pop-up message box. Messages wait on a stack; the newest is shown, and answering it
// (either button) takes it away, shows the one below or hides the box, and then runs the pressed
// button's action. A drop of the link or a change of the robot's state clears the box.
class TipWindow : public BaseDialog, public Singleton<TipWindow> {
    Q_OBJECT
public:
    // Types pick the picture and the colour of the top rule; any other value behaves like Notice.
    enum Type { Notice = 1, Question = 2, Information = 3, Warning = 4, Error = 5 };
    // What a clear of the box does with a message's cancel action: run it (it undoes what the
    // question showed), or drop it (it is an answer that writes).
    enum class OnClear { RunCancel, DropCancel };

    TipWindow();
    ~TipWindow() override;

    int addDialogItem(int type, const QString& title, const QString& text, std::function<void()> affirmFunc,
                      const QString& cancelText, const QString& affirmText);
    int addDialogItem(int type, const QString& title, const QString& text, std::function<void()> cancelFunc,
                      std::function<void()> affirmFunc, const QString& cancelText, const QString& affirmText,
                      OnClear onClear = OnClear::RunCancel);
    // Drops the newest message; 50002 when none is pending.
    int removeDialogItem();
    // Drops the message at index counted from the oldest, running no action; 50002 outside.
    int closeDialog(int index);
    using BaseDialog::closeDialog;
    // Runs the cancel action of every message pending now, oldest first (except the ones added
    // with OnClear::DropCancel), drops all, hides.
    void clearDialogItems();
    int dialogCount() const { return static_cast<int>(vecDialog_.size()); }
    int showDialogItem(const TipDialogItem& item);

signals:
    void tipWidgetChange(const TipDialogItem& item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateView(const TipDialogItem& item);
    void answer(bool affirm);
    // Hides the box; the veil only when the box was on screen, so it is hidden once per showing.
    void hideBox();

    QVBoxLayout* mainLayout_;
    QColor color{0, 0, 0};
    std::vector<TipDialogItem> vecDialog_;
    QPushButton* pictureButton_;
    QLabel* titleLabel_;
    QTextEdit* textView_;
    QPushButton* cancelButton_;
    QPushButton* affirmButton_;
    QGridLayout* grid_;
};
