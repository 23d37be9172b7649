#include "widgets/inputs/mylineedit.h"

#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/keyboardmodel.h"
#include "widgets/inputs/dynamiclineedit.h"

namespace {
constexpr int kSelectDelayMs = 100;
// The longest text still taken for a number whose width the field keeps.
constexpr int kMaxNumberLength = 16;

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

MyLineEdit::MyLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // In this order, ahead of every connection a user makes later: the keyboard goes, then the cut.
    connect(this, &QLineEdit::editingFinished, this, [] { KeyboardModel::getInstance()->hideKeyboard(); });
    connect(this, &QLineEdit::editingFinished, this, [this] { checkEditingFinisheds(kMaxBytes); });
    connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

QSize MyLineEdit::minimumSizeHint() const {
    QSize hint = QLineEdit::minimumSizeHint();
    const QString shown = text();
    bool number = false;
    shown.toDouble(&number);
    if (!number || shown.size() > kMaxNumberLength || echoMode() != QLineEdit::Normal) {
        return hint;
    }
    // Qt's own hint holds one widest character besides the frame, the padding and the margins.
    const QFontMetrics metrics = fontMetrics();
    const int around = hint.width() - metrics.maxWidth();
    // Qt keeps two pixels of room on each side of the text and one for the cursor.
    hint.setWidth(std::max(hint.width(), metrics.horizontalAdvance(shown) + around + 5));
    return hint;
}

void MyLineEdit::checkEditingFinisheds(int maxBytes) {
    const QByteArray bytes = text().toUtf8();
    const int byteSize = bytes.size();
    if (byteSize < maxBytes) {
        return;
    }
    // Back to the start of the character the limit falls into, whatever its width.
    int keep = maxBytes;
    while (keep > 0 && keep < byteSize && isContinuationByte(bytes.at(keep))) {
        --keep;
    }
    const QByteArray kept = bytes.left(keep);
    const int cn_num = maxBytes - keep;
    // A password or other hidden entry never reaches the log, not even while its eye shows it.
    const bool secret = echoMode() != QLineEdit::Normal || property("passwordField").toBool();
    const QByteArray shown = secret ? QByteArray("(hidden)") : kept;
    LOG_WARN("[MyLineEdit::checkEditingFinisheds] byteSize = {}; cn_num = {}; byteArray = {};maxlenght = {}",
             byteSize, cn_num, shown, maxBytes);
    setText(QString::fromUtf8(kept));
}

void MyLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    auto* field = qobject_cast<DynamicLineEdit*>(parentWidget());
    const int kind = field != nullptr && field->numberInput() ? KeyboardModel::kNumberKeypad
                                                              : KeyboardModel::kFullKeyboard;
    KeyboardModel::getInstance()->showKeyboard(kind, this);
    QTimer::singleShot(kSelectDelayMs, this, [this] { selectAll(); });
    focused_ = true;
}

void MyLineEdit::focusOutEvent(QFocusEvent* event) {
    KeyboardModel::getInstance()->hideKeyboard();
    QLineEdit::focusOutEvent(event);
    if (!textFitsLineEdit(this, 0)) {
        setCursorPosition(0);
    }
    focused_ = false;
}

void MyLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    selectAll();
}

bool textFitsLineEdit(const QLineEdit* lineEdit, int offset) {
    const QFontMetrics metrics(lineEdit->font());
    return metrics.horizontalAdvance(lineEdit->text()) <= lineEdit->width() + offset;
}
