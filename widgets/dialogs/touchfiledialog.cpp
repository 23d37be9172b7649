#include "widgets/dialogs/touchfiledialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWindow>
#include <algorithm>

#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "widgets/fullscreendialog.h"

namespace {
constexpr int kScreenWidth = 1053;
constexpr int kScreenHeight = 600;
}  // namespace

TouchFileDialog::TouchFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                 bool foldersOnly, const QString& filter)
    : QFileDialog(parent, caption, folder) {
    setObjectName(QStringLiteral("TouchFileDialog"));
    // The platform's dialog could neither be sized nor reach the on-screen keyboard.
    setOption(QFileDialog::DontUseNativeDialog, true);
    if (foldersOnly) {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        setFileMode(QFileDialog::ExistingFile);
        if (!filter.isEmpty()) {
            setNameFilter(filter);
        }
    }
    setViewMode(QFileDialog::List);
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        // The style sheet's row height applies to this delegate; the views' own ignore it.
        view->setItemDelegate(new QStyledItemDelegate(view));
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
        if (QCompleter* completer = edit->completer()) {
            // A pop-up list would take the pointer from the on-screen keyboard (the key held
            // would never see its release) and swallow the next key's tap: the list floats
            // beside the field instead, and the keys go on typing while it shows.
            QAbstractItemView* list = completer->popup();
            list->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
            list->setAttribute(Qt::WA_ShowWithoutActivating);
            list->installEventFilter(this);
        }
    }
}

void TouchFileDialog::fitToPendant() {
    QWidget* window = Controller::getInstance()->operatorWindow();
    if (window != nullptr && !window->isHidden()) {
        // The screen only, its own frame included: the drawn pendant keys beside it stay uncovered.
        const QRect screen = FullscreenDialog::screenGeometry();
        const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        setFixedSize(screen.size().shrunkBy(frame));
        move(screen.topLeft());
    } else {
        setFixedSize(kScreenWidth, kScreenHeight);
    }
}

void TouchFileDialog::showEvent(QShowEvent* event) {
    fitToPendant();
    QFileDialog::showEvent(event);
}

void TouchFileDialog::hideEvent(QHideEvent* event) {
    // A window of its own: it would outlive the dialog on screen.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        hideCompletions(edit);
    }
    QFileDialog::hideEvent(event);
}

void TouchFileDialog::hideCompletions(QLineEdit* edit) {
    if (QCompleter* completer = edit->completer(); completer != nullptr && completer->popup()->isVisible()) {
        completer->popup()->hide();
    }
}

void TouchFileDialog::keepCompletionsOffKeyboard(QLineEdit* edit) {
    QAbstractItemView* list = edit->completer()->popup();
    QWidget* keyboard = KeyboardModel::hasInstance()
                            ? KeyboardModel::getInstance()->getKeyboard(KeyboardModel::kFullKeyboard)
                            : nullptr;
    if (keyboard == nullptr || !keyboard->isVisible() || !list->isVisible()) {
        return;
    }
    const QRect keys = keyboard->frameGeometry();
    const QRect at = list->frameGeometry();
    if (!at.intersects(keys)) {
        return;
    }
    // The room beside the field that the keyboard leaves, above it and below it on the screen.
    QRect screen = FullscreenDialog::screenGeometry();
    if (screen.isEmpty()) {
        screen = geometry();
    }
    const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    int aboveTop = screen.top();
    int belowBottom = screen.bottom();
    if (keys.bottom() < field.top()) {
        aboveTop = std::max(aboveTop, keys.bottom() + 1);
    } else if (keys.top() > field.bottom()) {
        belowBottom = std::min(belowBottom, keys.top() - 1);
    }
    const int above = field.top() - aboveTop;
    const int below = belowBottom - field.bottom();
    const int row = list->sizeHintForRow(0) + 2 * list->frameWidth();
    if (std::max(above, below) < row) {
        // No room for a row: the keyboard stays on top and types on.
        keyboard->raise();
        return;
    }
    QRect place = at;
    if (below >= above) {
        place.setTop(field.bottom() + 1);
        place.setHeight(std::min(at.height(), below));
    } else {
        place.setHeight(std::min(at.height(), above));
        place.moveBottom(field.top() - 1);
    }
    list->setGeometry(place);
}

bool TouchFileDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
        // The completions come where they leave the on-screen keyboard's keys free.
        for (QLineEdit* edit : findChildren<QLineEdit*>()) {
            if (edit->completer() != nullptr && edit->completer()->popup() == watched) {
                keepCompletionsOffKeyboard(edit);
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && edit->isEnabled()) {
            KeyboardModel::getInstance()->showKeyboard(KeyboardModel::kFullKeyboard, edit);
        }
    } else if (event->type() == QEvent::Hide && qobject_cast<QLineEdit*>(watched) != nullptr) {
        hideCompletions(static_cast<QLineEdit*>(watched));
        if (KeyboardModel::hasInstance()) {
            KeyboardModel::getInstance()->hideKeyboard();
        }
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched) != nullptr) {
        // Another control taken: its list goes, as a pop-up's would. A window's activation
        // moving away (to the keyboard) leaves it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            hideCompletions(static_cast<QLineEdit*>(watched));
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

QString TouchFileDialog::choose() {
    FullscreenDialog* veil = FullscreenDialog::getInstance();
    // The veil would make the dialog a splash without its caption; it keeps its own frame.
    const Qt::WindowFlags flags = windowFlags();
    veil->showBehind(this);
    setWindowFlags(flags);
    setWindowModality(Qt::NonModal);
    show();
    // The frame is known once the window is on screen.
    fitToPendant();
    raise();
    activateWindow();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
    veil->hideBackdrop();
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    if (result() != QDialog::Accepted) {
        return QString();
    }
    return selectedFiles().value(0);
}

QString TouchFileDialog::existingDirectory(QWidget* parent, const QString& caption, const QString& folder) {
    TouchFileDialog dialog(parent, caption, folder, true);
    return dialog.choose();
}

QString TouchFileDialog::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter) {
    TouchFileDialog dialog(parent, caption, folder, false, filter);
    return dialog.choose();
}
