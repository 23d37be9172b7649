/*
 * Shows the controller's messages and questions as bubbles in a list and sends back the chosen
 * answer. A timer tick runs readMessage(), which hands a message straight to addMessage() and a
 * question to DealAskMsg(), which also offers the answer buttons. Until initWidget() has built the
 * list, bubbles and answers wait in the pending members and are replayed there in order. A click
 * reaches sendFuncIndex() only between showEvent() and hideEvent(), which connect and disconnect
 * the button group. The list's items and widgets_ run in the same order, oldest first, and
 * placeBubble() trims both together.
 */
#include "widgets/messagewidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <array>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "params/rbparamodel.h"
#include "params/robotpara.h"
#include "program/image/program.h"
#include "robotlink/programmgr.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/funcbutton.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/labels/closelabel.h"

namespace {

// Null while there is no robot, so callers test the result before each use.
MurakRobot::ProgramMgr* programMgr() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->programMgr() : nullptr;
}

}  // namespace

ChatMessage::ChatMessage(QWidget* parent, uint16_t thread)
    : QWidget(parent), thread_(thread), label_(new QLabel(this)) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label_->setFont(QFont(QStringLiteral("Microsoft YaHei"), 12));
    label_->setMaximumWidth(800);
    label_->setTextFormat(Qt::RichText);
    setMaximumWidth(800);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget { background-color: #FFFFFF; border-radius: 10px;  "
                       "border: 2px solid #EAEAEA ; padding: 0px; }"));
    label_->setStyleSheet(QStringLiteral("QLabel { padding: 0px; margin: 0px; }"));
}

QString ChatMessage::threadColour(uint16_t thread) {
    static const std::array<unsigned, 5> colours{0x0000CD, 0x4169E1, 0x63B8FF, 0x87CEFF, 0x00F5FF};
    // Threads share colours modulo five: thread 7 takes entry 2, "#63B8FF". The zero padding to
    // six digits keeps 0x0000CD from becoming "#CD".
    return QStringLiteral("#%1").arg(colours[thread % colours.size()], 6, 16, QLatin1Char('0')).toUpper();
}

QSize ChatMessage::setMessage(const QString& sender, const QString& text) {
    sender_ = sender;
    text_ = text;
    if (label_.isNull()) {
        return size();
    }
    // The callers' leading "_" counts too: 44 characters of controller text still stay on one
    // line, 45 wrap.
    label_->setWordWrap(text.size() > kWrapLength);
    const QString head = QStringLiteral("<span style='color:%1;'>").arg(threadColour(thread_)).toUpper();
    // Both texts come from the controller: escaped, they cannot bring markup or pictures along.
    label_->setText(head + sender.toHtmlEscaped() + QStringLiteral("</span>") +
                    QStringLiteral("<span style='color:black;'>") + text.toHtmlEscaped() +
                    QStringLiteral("</span>"));
    label_->adjustSize();
    label_->updateGeometry();
    updateGeometry();
    // The fixed height is the label's hint plus 10 pixels, so a hint of 20 gives 30; placeBubble()
    // uses the returned size as the row's size hint.
    setFixedHeight(label_->sizeHint().height() + 10);
    return QSize(width(), height());
}

void ChatMessage::remove() {
    // Deleting a QListWidgetItem also takes it out of its list. After setItem(nullptr) this does
    // nothing, and only the bubble itself goes.
    delete item_;
    item_ = nullptr;
    deleteLater();
}

// The button group exists from the start because hideAllButtons() may run before the content is
// built; it is then simply empty.
MessageWidget::MessageWidget(QWidget* parent) : QWidget(parent), answerGroup_(new QButtonGroup(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer100_signals, this,
            &MessageWidget::readMessage, Qt::QueuedConnection);
}

MessageWidget::~MessageWidget() {
    // Done before the base class deletes the children, while the list that the items leave still
    // exists.
    DeleteAllMsg();
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
}

bool MessageWidget::initWidget() {
    if (built_) {
        return false;
    }
    // Set before the work: offerAnswers() below reaches the buttons through built(), which calls
    // initWidget() again and must return at once.
    built_ = true;
    layout_ = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    toolGroup_ = new ButtonGroup_H(this);
    list_->setStyleSheet(QStringLiteral(
        "QListWidget { background-color: rgb(247, 247, 247); border: 1px solid rgb(247, 247, 247); "
        "color: rgb(51, 51, 51); outline: 0px; } "
        "QListWidget::item:hover { background-color: rgb(247, 247, 247); } "
        "QListWidget::item:selected { background-color: rgb(247, 247, 247); color: black; } "
        "QListWidget::item:selected:!active { background-color: rgb(247, 247, 247); "
        "color: rgb(51, 51, 51); }"));
    list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    CloseLabel* title =
        createTitleBar(qtr("Meg") + qtr(QT_TRANSLATE_NOOP("QObject", "Dialog")), QStringLiteral("CloseLabel"),
                       this, [this] { emit messWidgetclose(false); });

    answerRow_ = new QWidget(this);
    auto* answerLayout = new QHBoxLayout(answerRow_);
    for (int id = 0; id < kAnswerButtons; ++id) {
        auto* button = new FuncButton(QStringLiteral("Btn %1").arg(id), answerRow_);
        answerLayout->addWidget(button);
        // The id, 0 to 4, is both the answer's position in offerAnswers() and the index that
        // sendFuncIndex() receives.
        answerGroup_->addButton(button, id);
    }

    auto* toolRow = new CloseLabel(this);
    auto* toolLayout = new QHBoxLayout;
    toolLayout->addStretch();
    hideSwitch_ = new DynamicWidget_General(
        0,
        RobotPara(qtr(QT_TRANSLATE_NOOP("QObject", "Hide")) + qtr("Meg"), 3000, QStringLiteral("uint16"),
                  QStringLiteral("0"), QStringList(), QString()),
        this);
    hideSwitch_->setFixedSize(200, 36);
    connect(hideSwitch_, &DynamicWidget_General::setValue, this, &MessageWidget::ShowHideItem);
    toolLayout->addWidget(hideSwitch_);
    toolGroup_->getLayout()->setSpacing(20);
    toolGroup_->setRepetition(true);
    toolGroup_->addButton(QStringLiteral("LoseButton"), QStringLiteral(":/image/svg/common/clear.svg"),
                          qtr(QT_TRANSLATE_NOOP("QObject", "Clear")) + qtr("Meg"));
    connect(toolGroup_, &ButtonGroup::buttonGroup, this, &MessageWidget::toolGroupClick);
    toolLayout->addWidget(toolGroup_);
    toolRow->setContentLayout(toolLayout);

    layout_->addWidget(title);
    layout_->addWidget(toolRow);
    layout_->addWidget(list_);
    layout_->addWidget(answerRow_);
    list_->setSpacing(2);

    // What came before the build, in its order.
    const std::vector<PendingBubble> bubbles = std::move(pendingBubbles_);
    pendingBubbles_.clear();
    for (const PendingBubble& bubble : bubbles) {
        placeBubble(bubble.sender, bubble.text, bubble.thread);
    }
    // Taken out before hideAllButtons(), which clears pendingAnswers_; in the other order the
    // waiting question would lose its answers.
    const QStringList answers = std::move(pendingAnswers_);
    pendingAnswers_.clear();
    hideAllButtons();
    offerAnswers(answers);
    return true;
}

MessageWidget* MessageWidget::built() const {
    auto* self = const_cast<MessageWidget*>(this);
    self->initWidget();
    return self;
}

QListWidget* MessageWidget::list() const {
    return built()->list_;
}

// Null for an index outside 0 to kAnswerButtons - 1.
FuncButton* MessageWidget::answerButton(int index) const {
    return qobject_cast<FuncButton*>(built()->answerGroup_->button(index));
}

DynamicWidget_General* MessageWidget::hideSwitch() const {
    return built()->hideSwitch_;
}

ButtonGroup_H* MessageWidget::toolGroup() const {
    return built()->toolGroup_;
}

void MessageWidget::readMessage() {
    quint16 kind = 0;
    quint16 thread = 0;
    const QString text = RbParaModel::getInstance()->readControllerMessage(kind, thread);
    // Overwritten by every poll, even an empty one, which is why a question keeps its own copy in
    // askThread_.
    msgThread_ = thread;
    if (text.isEmpty()) {
        return;
    }
    MurakRobot::Program::getInstance()->getThreadName(msgThread_, sender_);
    // Leaves without acknowledging, so a message whose thread has no name yet can be read again on
    // a later tick.
    if (sender_.isEmpty()) {
        return;
    }
    if (kind == 1) {
        addMessage(sender_, QStringLiteral("_") + text, msgThread_);
    } else if (kind == 2) {
        // Kept apart from sender_ and msgThread_, since other messages may arrive before the
        // operator answers; sendFuncIndex() needs the asking thread.
        askSender_ = sender_;
        askThread_ = msgThread_;
        DealAskMsg(text);
    }
}

void MessageWidget::DealAskMsg(const QString& text) {
    // The parts are NUL-terminated: "Go on?", "Yes" and "No", each followed by a NUL, split into
    // four with an empty last one. Removing it leaves the question and two answers. A text without
    // any NUL ends up with no parts and is rejected below.
    QStringList parts = text.split(QChar(0));
    parts.removeLast();  // what follows the last NUL, empty when the text ends with one
    // At most six parts, the question and one answer for each button, so offerAnswers() never asks
    // for a button that does not exist.
    if (parts.isEmpty() || parts.size() > kAnswerButtons + 1 || parts.first().isEmpty()) {
        // Left unacknowledged, the same question comes back every tick: one line for it.
        if (text != loggedMalformed_) {
            loggedMalformed_ = text;
            LOG_ERROR("[MessageWidget::DealAskMsg] Msg = {}", text);
        }
        return;
    }
    loggedMalformed_.clear();
    question_ = parts.first();
    // Acknowledges the question as well, through addMessage().
    addMessage(sender_, QStringLiteral("_") + question_, askThread_);
    const QStringList answers = parts.mid(1);
    if (!built_) {
        pendingAnswers_ = answers;
        return;
    }
    offerAnswers(answers);
}

void MessageWidget::offerAnswers(const QStringList& answers) {
    for (int k = 0; k < answers.size(); ++k) {
        FuncButton* button = answerButton(k);
        button->label()->clear();
        button->setLabelText(answers.at(k));
    }
    // Shown in a second pass, when every offered button already has its new text.
    for (int k = 0; k < answers.size(); ++k) {
        answerButton(k)->show();
    }
}

void MessageWidget::addMessage(const QString& sender, const QString& text, uint16_t thread) {
    // An empty text is not acknowledged either; the "_" that callers in this class put in front
    // keeps theirs from being empty.
    if (text.isEmpty()) {
        return;
    }
    if (built_) {
        placeBubble(sender, text, thread);
    } else {
        pendingBubbles_.push_back({sender, text, thread});
        // The 50th waiting bubble pushes out the first, the same limit that placeBubble() keeps
        // for the list.
        if (pendingBubbles_.size() > static_cast<std::size_t>(kMaxBubbles)) {
            pendingBubbles_.erase(pendingBubbles_.begin());
        }
    }
    RbParaModel::getInstance()->acknowledgeControllerMessage();
}

void MessageWidget::placeBubble(const QString& sender, const QString& text, uint16_t thread) {
    auto* bubble = new ChatMessage(list_, thread);
    auto* item = new QListWidgetItem(list_);
    item->setSizeHint(bubble->setMessage(sender, text));
    bubble->update();
    list_->setItemWidget(item, bubble);
    if (!isManaged(bubble)) {
        widgets_.push_back(bubble);
    }
    bubble->setItem(item);
    // A bubble that arrives while the rows are hidden is hidden too.
    item->setHidden(rowsHidden_);
    while (list_->count() > kMaxBubbles) {
        // takeItem() hands the item over to the caller, so it has to be deleted here.
        delete list_->takeItem(0);
        if (!widgets_.empty()) {
            ChatMessage* oldest = widgets_.front();
            if (current_ == oldest) {
                current_ = nullptr;
            }
            // The item is already gone, but the bubble lives until the event loop runs.
            // DeleteAllMsg() could still find it before then, and remove() would delete the item a
            // second time.
            oldest->setItem(nullptr);
            oldest->deleteLater();
            widgets_.erase(widgets_.begin());
        }
    }
    list_->setCurrentRow(list_->count() - 1);
}

void MessageWidget::sendFuncIndex(int index) {
    FuncButton* button = answerButton(index);
    const QString answer = button != nullptr ? button->labelText() : QString();
    // Logs the choice as its own bubble, for example "_Go on?->Yes". The label is read before
    // hideAllButtons() closes the question.
    addMessage(askSender_, QStringLiteral("_") + question_ + QStringLiteral("->") + answer, askThread_);
    if (MurakRobot::ProgramMgr* mgr = programMgr()) {
        // The controller counts answers from 1: button 0 is sent as 1, button 4 as 5.
        mgr->setButtonIndex(static_cast<uint16_t>(index + 1));
    }
    hideAllButtons();
}

void MessageWidget::hideAllButtons() {
    // Closing a question before the content is built also drops its waiting answers, so
    // initWidget() does not offer them later.
    pendingAnswers_.clear();
    for (QAbstractButton* button : answerGroup_->buttons()) {
        button->hide();
    }
}

void MessageWidget::toolGroupClick(int) {
    DeleteAllMsg();
}

void MessageWidget::DeleteAllMsg() {
    LOG_DEBUG("[MessageWidget::DeleteAllMsg] start Delete;");
    pendingBubbles_.clear();
    // The search goes through all levels, as the bubbles sit inside the list. Each remove() takes
    // its row along; the answer buttons stay, so an open question can still be answered.
    for (ChatMessage* bubble : findChildren<ChatMessage*>()) {
        bubble->remove();
    }
    // The bubbles are only scheduled for deletion, so these pointers must go before the event loop
    // frees them.
    widgets_.clear();
    current_ = nullptr;
    LOG_DEBUG("[MessageWidget::DeleteAllMsg] end Delete;");
}

void MessageWidget::ShowHideItem(int, QString value) {
    bool ok = false;
    // Only "1" hides the rows; any other value, including text that is no number, shows them.
    // Before the build there is no list, and the flag alone is kept for placeBubble().
    rowsHidden_ = value.toUInt(&ok) == 1 && ok;
    for (int row = 0; list_ != nullptr && row < list_->count(); ++row) {
        list_->item(row)->setHidden(rowsHidden_);
    }
}

void MessageWidget::setVisible(bool visible) {
    // Built before the show, so that the content shows with the page.
    if (visible) {
        initWidget();
    }
    QWidget::setVisible(visible);
}

void MessageWidget::showEvent(QShowEvent* event) {
    // Shown with its parent, without a call of its own: the content is made visible now rather
    // than from the event loop.
    if (initWidget()) {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Skips separate windows and children that were explicitly shown or hidden, such as
            // the answer buttons' counterparts at this level, whose state is to be kept.
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
    }
    MurakRobot::ProgramMgr* mgr = programMgr();
    // Comes after initWidget(), which may just have offered waiting answers: they stay only if the
    // program manager still reports an open question.
    if (mgr == nullptr || mgr->getOpenAskQuestion() != 1) {
        hideAllButtons();
    }
    // Unique, so that a repeated show event without a hide between does not make one click send
    // its answer twice.
    connect(answerGroup_, &QButtonGroup::idClicked, this, &MessageWidget::sendFuncIndex,
            Qt::UniqueConnection);
    QWidget::showEvent(event);
}

void MessageWidget::hideEvent(QHideEvent* event) {
    disconnect(answerGroup_, &QButtonGroup::idClicked, this, &MessageWidget::sendFuncIndex);
    QWidget::hideEvent(event);
}
