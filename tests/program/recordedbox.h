#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/core/tiphandle.h"
#include "program/project/robotraskmodel.h"

// The pop-up message box as the project store's two sinks reach it, for model tests: every
// message shown, in order, with its handle; a handle's close takes its message away, as the box
// does, and an answer runs the message's action after taking it away. Installed while it lives.
class RecordedBox {
public:
    struct Message {
        int kind = 0;
        QString title;
        QString text;
        QString cancelText;
        QString affirmText;
        std::function<void()> cancel;
        std::function<void()> affirm;
        std::uint64_t id = 0;
        bool pending = true;
        bool viaDialogSink = false;
    };

    RecordedBox() : board_(std::make_shared<TipHandle::Board>()) {
        board_->close = [this](std::uint64_t id) {
            Message* message = find(id);
            if (message == nullptr || !message->pending) {
                return false;
            }
            message->pending = false;
            return true;
        };
        board_->isOpen = [this](std::uint64_t id) {
            const Message* message = find(id);
            return message != nullptr && message->pending;
        };
        board_->watchProgress = [this](std::uint64_t id, std::function<int()> percent) {
            Message* message = find(id);
            if (message == nullptr || !message->pending) {
                return false;
            }
            progress_[id] = std::move(percent);
            return true;
        };
        RobotRaskModel::setTipSink([this](int kind, const QString& title, const QString& text,
                                          const QString& cancelText, const QString& affirmText) {
            return add({kind, title, text, cancelText, affirmText, {}, {}});
        });
        RobotRaskModel::setDialogSink([this](int kind, const QString& title, const QString& text,
                                             std::function<void()> cancel, std::function<void()> affirm,
                                             const QString& cancelText, const QString& affirmText) {
            return add({kind, title, text, cancelText, affirmText, std::move(cancel), std::move(affirm), 0,
                        true, true});
        });
    }
    ~RecordedBox() {
        RobotRaskModel::setTipSink({});
        RobotRaskModel::setDialogSink({});
        board_->close = nullptr;
        board_->isOpen = nullptr;
        board_->watchProgress = nullptr;
    }
    RecordedBox(const RecordedBox&) = delete;
    RecordedBox& operator=(const RecordedBox&) = delete;

    // "kind|text" of every message shown, and of those still pending, oldest first.
    QStringList shown() const { return texts(false); }
    QStringList pending() const { return texts(true); }
    const std::vector<Message>& messages() const { return messages_; }
    // The messages that came through one of the two sinks (the one with actions or the other).
    std::vector<Message> fromSink(bool dialogSink) const {
        std::vector<Message> list;
        for (const Message& message : messages_) {
            if (message.viaDialogSink == dialogSink) {
                list.push_back(message);
            }
        }
        return list;
    }
    // Answers the newest pending message as the operator would; false when none is pending.
    bool answer(bool affirm) {
        for (auto it = messages_.rbegin(); it != messages_.rend(); ++it) {
            if (it->pending) {
                it->pending = false;
                const std::function<void()> action = affirm ? it->affirm : it->cancel;
                if (action) {
                    action();
                }
                return true;
            }
        }
        return false;
    }
    void forget() { messages_.clear(); }
    // How far a notice's work has come, as its opener told the box; empty when it did not.
    std::function<int()> progressOf(std::uint64_t id) const {
        const auto found = progress_.find(id);
        return found != progress_.end() ? found->second : std::function<int()>();
    }

private:
    TipHandle add(Message message) {
        message.id = ++lastId_;
        messages_.push_back(std::move(message));
        return TipHandle(board_, lastId_);
    }
    Message* find(std::uint64_t id) {
        for (Message& message : messages_) {
            if (message.id == id) {
                return &message;
            }
        }
        return nullptr;
    }
    const Message* find(std::uint64_t id) const { return const_cast<RecordedBox*>(this)->find(id); }
    QStringList texts(bool pendingOnly) const {
        QStringList list;
        for (const Message& message : messages_) {
            if (!pendingOnly || message.pending) {
                list << QStringLiteral("%1|%2").arg(message.kind).arg(message.text);
            }
        }
        return list;
    }

    std::shared_ptr<TipHandle::Board> board_;
    std::vector<Message> messages_;
    std::map<std::uint64_t, std::function<int()>> progress_;
    std::uint64_t lastId_ = 0;
};
