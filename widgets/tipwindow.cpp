/*
 * Keeps open messages in vecDialog_, oldest first, and shows the last one; when it goes, the one
 * beneath comes back. showMessage adds an entry, and answer, eraseAt or clearDialogItems take
 * entries out and emit tipClosed with the id, which ask waits for. Display changes run through
 * showDialogItem and the tipWidgetChange signal to updateView. Openers reach their message by id
 * through the shared board. A notice without buttons gets a close button once its patience runs
 * out, and a timer then keeps its progress figure current.
 */
#include "widgets/tipwindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"

namespace {
struct TypeLook {
    int type;
    const char* picture;
    QColor color;
};

// Picture and top-rule colour per message type; types not listed look like type 1.
const TypeLook kTypeLooks[] = {
    {1, "", QColor(0, 0, 0)},
    {2, "", QColor(0, 0, 0)},
    {3, ":/image/svg/info.svg", QColor(51, 102, 255)},
    {4, ":/image/svg/warning.svg", QColor(255, 115, 0)},
    {5, ":/image/svg/error.svg", QColor(240, 48, 64)},
};

const TypeLook& lookOf(int type) {
    for (const TypeLook& look : kTypeLooks) {
        if (look.type == type) {
            return look;
        }
    }
    // The fallback is the first row, so the entry for type 1 must stay there.
    return kTypeLooks[0];
}

}  // namespace

TipWindow::TipWindow()
    : BaseDialog(nullptr, true),
      board_(std::make_shared<TipHandle::Board>()),
      mainLayout_(new QVBoxLayout(this)),
      pictureButton_(new QPushButton(this)),
      titleLabel_(new QLabel(this)),
      textView_(new QTextEdit(this)),
      cancelButton_(new QPushButton(QCoreApplication::translate("QObject", "cancel"), this)),
      affirmButton_(new QPushButton(QCoreApplication::translate("QObject", "affirm"), this)),
      grid_(new QGridLayout),
      progressTimer_(new QTimer(this)) {
    QDialog::setFixedSize(480, 244);
    setWindowFlags(Qt::SplashScreen);
    pictureButton_->setObjectName("TransparentNone");
    pictureButton_->setFlat(true);
    pictureButton_->setFixedSize(32, 32);
    pictureButton_->setIconSize(QSize(32, 32));
    titleLabel_->setObjectName("MyCommonLabelF18Bold");
    textView_->setObjectName("MyCommonLabelF16");
    textView_->setReadOnly(true);
    textView_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textView_->setTextInteractionFlags(Qt::NoTextInteraction);
    cancelButton_->setObjectName("AffirmButtonOFF");
    cancelButton_->setFixedSize(125, 40);
    affirmButton_->setObjectName("AffirmButton");
    affirmButton_->setFixedSize(125, 40);

    grid_->setContentsMargins(20, 20, 20, 20);
    grid_->setSpacing(20);
    grid_->addWidget(pictureButton_, 0, 0);
    grid_->addWidget(titleLabel_, 0, 1);
    grid_->addWidget(textView_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 20);
    buttons->setSpacing(20);
    buttons->addStretch();
    buttons->addWidget(cancelButton_, 0, Qt::AlignRight);
    buttons->addWidget(affirmButton_, 0, Qt::AlignRight);
    mainLayout_->addLayout(grid_);
    mainLayout_->addStretch();
    mainLayout_->addLayout(buttons);

    // Handles share the board and call the box through these functions. They look the message up
    // by id, since its position shifts as others come and go, and return false once it has gone.
    board_->close = [this](std::uint64_t id) {
        for (std::size_t i = 0; i < vecDialog_.size(); ++i) {
            if (vecDialog_[i].id == id) {
                return eraseAt(i, "[TipWindow::closeMessage]") == ResultCode::Success;
            }
        }
        return false;
    };
    board_->watchProgress = [this](std::uint64_t id, std::function<int()> percent) {
        for (const TipDialogItem& item : vecDialog_) {
            if (item.id == id) {
                // A later source replaces an earlier one for the same message. Nothing is polled
                // yet: the timer starts only when the notice is overdue.
                progress_[id] = std::move(percent);
                return true;
            }
        }
        return false;
    };
    progressTimer_->setInterval(1000);
    connect(progressTimer_, &QTimer::timeout, this, &TipWindow::refreshProgress);
    board_->isOpen = [this](std::uint64_t id) {
        for (const TipDialogItem& item : vecDialog_) {
            if (item.id == id) {
                return true;
            }
        }
        return false;
    };
    // The servo key acts under the box: a question asks about the work, not about the servo, so it
    // stays for its answer when the motor goes on or off.
    disconnect(RbParaModel::getInstance(), &RbParaModel::changeRobotMotorSate, this, nullptr);
    // A direct connection, so the view is already up to date when showDialogItem returns.
    connect(this, &TipWindow::tipWidgetChange, this, &TipWindow::updateView, Qt::DirectConnection);
    connect(
        cancelButton_, &QPushButton::clicked, this, [this] { answer(false); }, Qt::DirectConnection);
    connect(
        affirmButton_, &QPushButton::clicked, this, [this] { answer(true); }, Qt::DirectConnection);
}

TipWindow::~TipWindow() {
    // Comes first, while the board's functions and the child widgets still exist, because the
    // cancel actions run in here may use them.
    clearDialogItems();
    // Handles kept by openers outlive the box: they reach nothing any more.
    board_->close = nullptr;
    board_->isOpen = nullptr;
    board_->watchProgress = nullptr;
}

TipHandle TipWindow::showMessage(int type, const QString& title, const QString& text,
                                 std::function<void()> affirmFunc, const QString& cancelText,
                                 const QString& affirmText) {
    return showMessage(type, title, text, {}, std::move(affirmFunc), cancelText, affirmText);
}

TipHandle TipWindow::showMessage(int type, const QString& title, const QString& text,
                                 std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                                 const QString& cancelText, const QString& affirmText, OnClear onClear) {
    // Ids only count up, so a late timer or an old handle cannot hit a newer message by mistake.
    const std::uint64_t id = ++lastId_;
    vecDialog_.push_back(TipDialogItem{type, title, text, cancelText, affirmText, std::move(cancelFunc),
                                       std::move(affirmFunc), onClear == OnClear::RunCancel, id});
    // The view is filled before the box is shown, so it does not open with the former message's
    // content.
    showDialogItem(vecDialog_.back());
    if (isHidden()) {
        showDialog();
    }
    // Without either caption there is no button to tap, and only the opener could end the notice.
    // The timer gives the user a way out; with the box as its context it does not fire after the
    // box is destroyed.
    if (cancelText.isEmpty() && affirmText.isEmpty()) {
        QTimer::singleShot(noticePatienceMs_, this, [this, id] { noticeOverdue(id); });
    }
    return TipHandle(board_, id);
}

// Runs once for each notice when its patience ends. If the message has gone by then, no id matches
// and nothing happens.
void TipWindow::noticeOverdue(std::uint64_t id) {
    for (std::size_t i = 0; i < vecDialog_.size(); ++i) {
        TipDialogItem& item = vecDialog_[i];
        if (item.id != id) {
            continue;
        }
        if (!item.cancelText.isEmpty() || !item.affirmText.isEmpty()) {
            return;
        }
        // Rounds up to whole seconds: 1500 ms gives 2, and 2000 ms stays 2.
        const int seconds = (noticePatienceMs_ + 999) / 1000;
        LOG_WARN(
            "[TipWindow::noticeOverdue] work not ended after {} s, the notice gets a close button; title = "
            "{}",
            seconds, item.title);
        item.type = Warning;
        // Kept apart from the extended text, because refreshProgress rebuilds the whole message
        // from the two pieces each time.
        const QString ownText = item.text;
        const QString overdue =
            QCoreApplication::translate("QObject",
                                        "Not finished after %1 s. Close this notice to go on; a result that "
                                        "still comes is shown then.")
                .arg(seconds);
        item.text += QLatin1Char('\n') + overdue;
        item.affirmText = QCoreApplication::translate("QObject", "close");
        // A covered notice is only changed in the list; it appears with its button when it comes
        // to the top.
        if (i + 1 == vecDialog_.size()) {
            showDialogItem(TipDialogItem(item));
        }
        // This check is made once, so a progress source has to be registered before the patience
        // ends. The direct call puts the first figure up without waiting for the next tick.
        if (progress_.count(id) != 0) {
            overdueText_[id] = {ownText, overdue};
            if (!progressTimer_->isActive()) {
                progressTimer_->start();
            }
            refreshProgress();
        }
        return;
    }
}

void TipWindow::refreshProgress() {
    for (auto it = overdueText_.begin(); it != overdueText_.end();) {
        const std::uint64_t id = it->first;
        std::size_t i = 0;
        while (i < vecDialog_.size() && vecDialog_[i].id != id) {
            ++i;
        }
        const auto source = progress_.find(id);
        // Either the notice was closed or its source is gone. Both entries are dropped, and erase
        // returns the next iterator, so the loop must not advance again.
        if (i == vecDialog_.size() || source == progress_.end()) {
            progress_.erase(id);
            it = overdueText_.erase(it);
            continue;
        }
        // The source must not open or close messages: i was found before the call and is used
        // after it. An empty source or a negative value means that no figure is known, and the
        // line for it is left out.
        const int percent = source->second ? source->second() : -1;
        TipDialogItem& item = vecDialog_[i];
        // The figure right under the notice's own text, where the box shows it without scrolling.
        const QString text =
            percent < 0 ? it->second.first + QLatin1Char('\n') + it->second.second
                        : it->second.first + QLatin1Char('\n') +
                              QCoreApplication::translate("QObject", "Done so far: %1 %").arg(percent) +
                              QLatin1Char('\n') + it->second.second;
        // An unchanged figure causes no redraw. The copy passed on stays valid even if a slot of
        // the signal changes vecDialog_.
        if (text != item.text) {
            item.text = text;
            if (i + 1 == vecDialog_.size()) {
                showDialogItem(TipDialogItem(item));
            }
        }
        ++it;
    }
    // Progress sources of notices gone before their patience ran out.
    for (auto it = progress_.begin(); it != progress_.end();) {
        const bool pending =
            std::any_of(vecDialog_.begin(), vecDialog_.end(),
                        [id = it->first](const TipDialogItem& item) { return item.id == id; });
        it = pending ? std::next(it) : progress_.erase(it);
    }
    if (overdueText_.empty()) {
        // noticeOverdue starts the timer again when the next notice with a source becomes overdue.
        progressTimer_->stop();
    }
}

TipHandle TipWindow::showNotice(int type, const QString& title, const QString& text) {
    return showMessage(type, title, text, {}, {}, QString(), QString());
}

// Waits in a nested event loop, so the rest of the program keeps running meanwhile. Returns true
// only if the affirm action ran; a cancel, a close through the handle or a clearing gives false.
bool TipWindow::ask(int type, const QString& title, const QString& text, const QString& cancelText,
                    const QString& affirmText) {
    // Shared rather than a plain local, because the application's exit can end the wait while the
    // question, and the action that writes here, are still in the list.
    auto affirmed = std::make_shared<bool>(false);
    QEventLoop loop;
    const TipHandle question = showMessage(
        type, title, text, {}, [affirmed] { *affirmed = true; }, cancelText, affirmText);
    // The loop ends once the question left the box; the affirm action runs before control returns
    // to the loop, inside the same tap.
    const QMetaObject::Connection gone =
        connect(this, &TipWindow::tipClosed, &loop, [&loop, id = question.id()](std::uint64_t closed) {
            if (closed == id) {
                loop.quit();
            }
        });
    // If the question has already gone, its tipClosed came before the connection and the loop
    // would have nothing to end it.
    if (question.isOpen()) {
        loop.exec();  // the application's exit ends the wait too
    }
    disconnect(gone);
    return *affirmed;
}

int TipWindow::closeMessage(const TipHandle& handle) {
    return handle.close() ? ResultCode::Success : ResultCode::Failed;
}

int TipWindow::addDialogItem(int type, const QString& title, const QString& text,
                             std::function<void()> affirmFunc, const QString& cancelText,
                             const QString& affirmText) {
    // The handle is dropped, so the opener can neither close nor watch this message. The code
    // returned says nothing about the answer.
    showMessage(type, title, text, {}, std::move(affirmFunc), cancelText, affirmText);
    return ResultCode::Success;
}

int TipWindow::addDialogItem(int type, const QString& title, const QString& text,
                             std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                             const QString& cancelText, const QString& affirmText, OnClear onClear) {
    showMessage(type, title, text, std::move(cancelFunc), std::move(affirmFunc), cancelText, affirmText,
                onClear);
    return ResultCode::Success;
}

int TipWindow::showDialogItem(const TipDialogItem& item) {
    LOG_DEBUG("[TipWindow::removeDialogItem] vecDialog_.size = {}; type = {},title = {}", vecDialog_.size(),
              item.type, item.title);
    // The argument may refer to an element of vecDialog_, as it does from showMessage, so the
    // slots get a copy that outlasts changes to the list.
    const TipDialogItem shown = item;
    emit tipWidgetChange(shown);
    return ResultCode::Success;
}

// Needs at least one message. The id is read before the entry goes, and tipClosed is sent last,
// when the box already shows the next message or is hidden.
void TipWindow::dropNewest() {
    const std::uint64_t id = vecDialog_.back().id;
    vecDialog_.pop_back();
    if (vecDialog_.empty()) {
        hideBox();
        LOG_INFO("[TipWindow::removeDialogItem] vecDialog_.empty,The popover closes completely;");
        emit tipClosed(id);
        return;
    }
    LOG_DEBUG("[TipWindow::removeDialogItem] Currently there are popovers that have not been processed;");
    showDialogItem(TipDialogItem(vecDialog_.back()));
    emit tipClosed(id);
}

int TipWindow::eraseAt(std::size_t index, const char* logTag) {
    const std::uint64_t id = vecDialog_[index].id;
    // Must be worked out before the erase. With three messages, index 2 is the one on screen and
    // its removal brings up index 1, while removing index 0 leaves the screen alone.
    const bool shown = index + 1 == vecDialog_.size();
    vecDialog_.erase(vecDialog_.begin() + static_cast<std::ptrdiff_t>(index));
    int code = ResultCode::Success;
    if (vecDialog_.empty()) {
        hideBox();
        LOG_INFO("{} vecDialog_ is empty, hide dialog;", logTag);
    } else {
        LOG_DEBUG("{} Currently there are popovers that have not been processed;", logTag);
        // The message on screen is left as it is when one beneath it goes.
        if (shown) {
            code = showDialogItem(TipDialogItem(vecDialog_.back()));
        }
    }
    emit tipClosed(id);
    return code;
}

void TipWindow::clearDialogItems() {
    // Copies: a cancel action may push or remove messages while the others wait their turn.
    std::vector<std::function<void()>> cancels;
    std::vector<std::uint64_t> gone;
    for (const TipDialogItem& item : vecDialog_) {
        gone.push_back(item.id);
        // Only messages opened with OnClear::RunCancel have their cancel action run; for the
        // others a dropped action is just logged.
        if (item.cancelOnClear) {
            cancels.push_back(item.cancelFunc);
        } else if (item.cancelFunc) {
            LOG_INFO(
                "[TipWindow::clearDialogItems] question cleared unanswered, its answer not run; title = {}",
                item.title);
        }
    }
    for (const std::function<void()>& cancel : cancels) {
        if (cancel) {
            cancel();
        }
    }
    // Follows the cancel actions, so a message that one of them adds is cleared as well.
    vecDialog_.clear();
    hideBox();
    for (std::uint64_t id : gone) {
        emit tipClosed(id);
    }
}

void TipWindow::hideBox() {
    if (isVisible()) {
        hideDialog();
    } else {
        hide();
    }
}

void TipWindow::answer(bool affirm) {
    if (vecDialog_.empty()) {
        return;
    }
    // Copied out first, because dropNewest destroys the entry that holds it. The message goes
    // before the action runs; in the other order, a message opened by the action would be on top
    // and be dropped in place of the answered one.
    const std::function<void()> action = affirm ? vecDialog_.back().affirmFunc : vecDialog_.back().cancelFunc;
    dropNewest();
    if (action) {
        action();
    }
}

void TipWindow::updateView(const TipDialogItem& item) {
    cancelButton_->setText(item.cancelText);
    // An empty caption hides its button, which is how a notice comes to have none.
    cancelButton_->setVisible(!item.cancelText.isEmpty());
    affirmButton_->setText(item.affirmText);
    affirmButton_->setVisible(!item.affirmText.isEmpty());
    const TypeLook& look = lookOf(item.type);
    // The colour is used only in paintEvent, so a repaint is asked for just when it changes.
    if (look.color != color) {
        color = look.color;
        update();
    }
    // The three widgets change cells with the look, so they leave the grid before being placed
    // again. Without a picture, title and text move to column 0 and start at the left edge; the
    // hidden button takes no room in column 1.
    grid_->removeWidget(pictureButton_);
    grid_->removeWidget(titleLabel_);
    grid_->removeWidget(textView_);
    if (look.picture[0] != '\0') {
        pictureButton_->setIcon(QIcon(QString::fromLatin1(look.picture)));
        pictureButton_->show();
        grid_->addWidget(pictureButton_, 0, 0);
        grid_->addWidget(titleLabel_, 0, 1);
        grid_->addWidget(textView_, 1, 1);
    } else {
        pictureButton_->hide();
        grid_->addWidget(pictureButton_, 0, 1);
        grid_->addWidget(titleLabel_, 0, 0);
        grid_->addWidget(textView_, 1, 0);
    }
    titleLabel_->setText(item.title);
    textView_->setText(item.text);
}

void TipWindow::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the coloured rule lies on top of its background.
    BaseDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A pen 3 wide centred on y = 2 covers 0.5 to 3.5, so the top edge does not cut it.
    painter.drawLine(0, 2, width(), 2);
}
