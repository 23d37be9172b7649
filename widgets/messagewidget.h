#pragma once

#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "program/project/widgetmgr.h"

class ButtonGroup_H;
class DynamicWidget_General;
class FuncButton;
class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;

// One bubble of the message panel: the sending thread's name in that thread's colour, then the
// text. Both are shown as plain text inside the bubble's rich text.
class ChatMessage : public QWidget {
    Q_OBJECT
public:
    ChatMessage(QWidget* parent, uint16_t thread);

    // Fills the label and returns the bubble's size.
    QSize setMessage(const QString& sender, const QString& text);
    // Deletes its list item (taking it out of the list) and schedules its own deletion.
    void remove();

    void setItem(QListWidgetItem* item) { item_ = item; }
    QListWidgetItem* item() const { return item_; }
    uint16_t thread() const { return thread_; }
    QString text() const { return text_; }
    QString sender() const { return sender_; }
    QLabel* label() const { return label_; }
    // The head colour of a thread, as "#RRGGBB".
    static QString threadColour(uint16_t thread);
    // Texts longer than this wrap in the bubble.
    static constexpr int kWrapLength = 45;

private:
    QListWidgetItem* item_ = nullptr;
    uint16_t thread_;
    QString text_;
    QString sender_;
    QPointer<QLabel> label_;
};

// The page of the controller's messages and questions. It polls the controller's message block
// on every 100 ms tick from construction to destruction, shown or not, puts each message and
// question into the list as a bubble (acknowledging it) and offers a question's answers as
// buttons; the chosen answer goes back to the controller as its number. Its contents are built on
// the first show, or by the accessors below when code reaches them before; what arrives before
// that (the last kMaxBubbles bubbles and an open question's answers) is kept and shown with it.
class MessageWidget : public QWidget, public WidgetMgr<ChatMessage> {
    Q_OBJECT
public:
    explicit MessageWidget(QWidget* parent = nullptr);
    ~MessageWidget() override;

    // Builds the content when not yet built; false when it already is.
    bool initWidget();
    bool isBuilt() const { return built_; }
    void DealAskMsg(const QString& text);
    void DeleteAllMsg();
    void addMessage(const QString& sender, const QString& text, uint16_t thread);
    void hideAllButtons();

    // These build the content first.
    QListWidget* list() const;
    FuncButton* answerButton(int index) const;
    DynamicWidget_General* hideSwitch() const;
    ButtonGroup_H* toolGroup() const;
    bool rowsHidden() const { return rowsHidden_; }
    static constexpr int kMaxBubbles = 49;
    static constexpr int kAnswerButtons = 5;

signals:
    void messWidgetclose(bool state);
    void messWidgetclose();

public slots:
    void readMessage();
    void sendFuncIndex(int index);
    void toolGroupClick(int index);
    void ShowHideItem(int index, QString value);

protected:
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A bubble that arrived before the content was built.
    struct PendingBubble {
        QString sender;
        QString text;
        uint16_t thread;
    };

    MessageWidget* built() const;
    // Adds the bubble to the list, dropping the oldest beyond kMaxBubbles.
    void placeBubble(const QString& sender, const QString& text, uint16_t thread);
    void offerAnswers(const QStringList& answers);

    QVBoxLayout* layout_ = nullptr;
    QListWidget* list_ = nullptr;
    ButtonGroup_H* toolGroup_ = nullptr;
    QButtonGroup* answerGroup_ = nullptr;
    QWidget* answerRow_ = nullptr;
    DynamicWidget_General* hideSwitch_ = nullptr;
    QString question_;
    QString askSender_;
    uint16_t askThread_ = 0;
    QString sender_;
    uint16_t msgThread_ = 0;
    bool rowsHidden_ = false;
    bool built_ = false;
    std::vector<PendingBubble> pendingBubbles_;
    // The answers of the question open when the content is built.
    QStringList pendingAnswers_;
    // The last malformed question logged; the controller keeps offering it until replaced.
    QString loggedMalformed_;
};
