#include "widgets/tipwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

TipWindow::TipWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(this)),
      text_(new QLabel(this)),
      cancel_(new QPushButton(this)),
      affirm_(new QPushButton(this)) {
    setObjectName("TipWindow");
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(420, 220);
    title_->setObjectName("TipTitle");
    text_->setObjectName("TipText");
    text_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(affirm_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    connect(affirm_, &QPushButton::clicked, this, &TipWindow::affirmCurrent);
    connect(cancel_, &QPushButton::clicked, this, &TipWindow::cancelCurrent);
}

int TipWindow::addDialogItem(int kind, const QString& title, const QString& text,
                             std::function<void()> affirm, const QString& cancelText,
                             const QString& affirmText) {
    items_.push_back(Item{kind, title, text, std::move(affirm), cancelText, affirmText});
    showTop();
    return 50001;
}

QString TipWindow::currentTitle() const {
    return items_.empty() ? QString() : items_.back().title;
}

QString TipWindow::currentText() const {
    return items_.empty() ? QString() : items_.back().text;
}

void TipWindow::affirmCurrent() {
    if (items_.empty()) {
        return;
    }
    // The action may push a new message, so the answered one leaves the stack first.
    std::function<void()> action = std::move(items_.back().affirm);
    popTop();
    if (action) {
        action();
    }
}

void TipWindow::cancelCurrent() {
    if (!items_.empty()) {
        popTop();
    }
}

void TipWindow::showTop() {
    const Item& item = items_.back();
    setProperty("kind", item.kind);
    title_->setText(item.title);
    text_->setText(item.text);
    cancel_->setText(item.cancelText);
    cancel_->setVisible(!item.cancelText.isEmpty());
    affirm_->setText(item.affirmText.isEmpty() ? tr("affirm") : item.affirmText);
    if (isHidden()) {
        show();
    }
    raise();
}

void TipWindow::popTop() {
    items_.pop_back();
    if (items_.empty()) {
        hide();
    } else {
        showTop();
    }
}
