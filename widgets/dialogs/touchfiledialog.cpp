#include "widgets/dialogs/touchfiledialog.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWindow>

#include "app/main/keyboardmodel.h"
#include "widgets/fullscreendialog.h"

namespace {
constexpr int kScreenWidth = 1053;
constexpr int kScreenHeight = 600;
constexpr int kFullKeyboard = 1;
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
    }
}

void TouchFileDialog::fitToPendant() {
    QWidget* window = FullscreenDialog::pendantWindow();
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

bool TouchFileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && edit->isEnabled()) {
            KeyboardModel::getInstance()->showKeyboard(kFullKeyboard, edit);
        }
    } else if (event->type() == QEvent::Hide && qobject_cast<QLineEdit*>(watched) != nullptr) {
        if (KeyboardModel::hasInstance()) {
            KeyboardModel::getInstance()->hideKeyboard();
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
