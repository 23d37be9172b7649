/*
 * Lays a word-wrapping label over the whole of a push button and passes the text in and out
 * through that label. QPushButton's own text() stays empty, so callers read the answer with
 * labelText.
 */
#include "widgets/buttons/funcbutton.h"

#include <QLabel>
#include <QVBoxLayout>

FuncButton::FuncButton(const QString& text, QWidget* parent)
    : QPushButton(parent), label_(new QLabel(text, this)) {
    setMinimumSize(100, 40);
    label_->setMinimumSize(100, 40);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    // Clicks and hovers on the text go to the button beneath it.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFont(QFont(QStringLiteral("Microsoft YaHei"), 9));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #E0E0E0; border: 1px solid #A0A0A0; border-radius: 20px; "
        "padding: 10px 20px; } QPushButton:hover { background-color: #D0D0D0; } "
        "QPushButton:pressed { background-color: #C0C0C0; }"));
}

QString FuncButton::labelText() const {
    return label_->text();
}

void FuncButton::setLabelText(const QString& text) {
    label_->setText(text);
    label_->adjustSize();
}
