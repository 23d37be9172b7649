#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/core/singleton.h"
#include "app/core/tiphandle.h"
#include "widgets/dialogs/basedialog.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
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
    // What the message's handle names; 0 only for an item built outside the box.
    std::uint64_t id = 0;
};

// The one pop-up message box. Messages wait on a stack; the newest is shown, and answering it
// (either button) takes it away, shows the one below or hides the box, and then runs the pressed
// button's action. A drop of the link or a change of the robot's state clears the box. Whoever
// shows a message that the program takes away later (a notice without buttons, a question whose
// work is over) keeps the handle showMessage returned and closes it through that handle, never by
// a position among the pending messages.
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

    // Shows a message and returns its handle; the forms are those of addDialogItem.
    TipHandle showMessage(int type, const QString& title, const QString& text,
                          std::function<void()> affirmFunc, const QString& cancelText,
                          const QString& affirmText);
    TipHandle showMessage(int type, const QString& title, const QString& text,
                          std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                          const QString& cancelText, const QString& affirmText,
                          OnClear onClear = OnClear::RunCancel);
    // A notice without buttons: the operator cannot answer it, so its opener closes it through the
    // handle when its work ends or fails. Work that hangs would leave it standing for good: a
    // notice (any message without buttons) still pending after the patience time says so and gets
    // a close button; its handle still closes it should the work end later.
    TipHandle showNotice(int type, const QString& title, const QString& text);
    static constexpr int kNoticePatienceMs = 30000;
    void setNoticePatience(int ms) { noticePatienceMs_ = ms; }
    int noticePatience() const { return noticePatienceMs_; }
    // Asks a question and waits for the answer without blocking the rest of the pendant (the veil
    // keeps the page from taps, the drawn pendant keys stay live); true when affirmed, false when
    // cancelled or cleared.
    bool ask(int type, const QString& title, const QString& text, const QString& cancelText,
             const QString& affirmText);
    // Takes the message the handle names away, running no action: 50001, or 50002 when it is no
    // longer pending. The same as TipHandle::close.
    int closeMessage(const TipHandle& handle);
    // The pending messages, oldest first; the last is the one shown.
    const std::vector<TipDialogItem>& pendingItems() const { return vecDialog_; }

    // The forms callers use for a message they never take away themselves: 50001.
    int addDialogItem(int type, const QString& title, const QString& text, std::function<void()> affirmFunc,
                      const QString& cancelText, const QString& affirmText);
    int addDialogItem(int type, const QString& title, const QString& text, std::function<void()> cancelFunc,
                      std::function<void()> affirmFunc, const QString& cancelText, const QString& affirmText,
                      OnClear onClear = OnClear::RunCancel);
    // Hides the box and the veil, pending messages and all (BaseDialog's automatic closing).
    using BaseDialog::closeDialog;
    // Runs the cancel action of every message pending now, oldest first (except the ones added
    // with OnClear::DropCancel), drops all, hides.
    void clearDialogItems();
    int dialogCount() const { return static_cast<int>(vecDialog_.size()); }
    int showDialogItem(const TipDialogItem& item);

signals:
    void tipWidgetChange(const TipDialogItem& item);
    // A message left the box: answered, closed by its handle, or cleared.
    void tipClosed(std::uint64_t id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateView(const TipDialogItem& item);
    // The newest message goes (an answer took it); the one beneath is shown, or the box hides.
    void dropNewest();
    // A notice whose work has not ended in the patience time gets its way out.
    void noticeOverdue(std::uint64_t id);
    // The overdue notices that know their progress show it anew.
    void refreshProgress();
    void answer(bool affirm);
    // Hides the box; the veil only when the box was on screen, so it is hidden once per showing.
    void hideBox();
    // Removes the pending message at index; shows the newest left (announced again when it
    // replaces the one removed) or hides the box.
    int eraseAt(std::size_t index, const char* logTag);

    std::shared_ptr<TipHandle::Board> board_;
    std::uint64_t lastId_ = 0;
    int noticePatienceMs_ = kNoticePatienceMs;
    QVBoxLayout* mainLayout_;
    QColor color{0, 0, 0};
    std::vector<TipDialogItem> vecDialog_;
    // How far a notice's work has come, by message; and, once overdue, its own text and the
    // overdue line the figure goes between.
    std::map<std::uint64_t, std::function<int()>> progress_;
    std::map<std::uint64_t, std::pair<QString, QString>> overdueText_;
    QPushButton* pictureButton_;
    QLabel* titleLabel_;
    QTextEdit* textView_;
    QPushButton* cancelButton_;
    QPushButton* affirmButton_;
    QGridLayout* grid_;
    QTimer* progressTimer_;
};
