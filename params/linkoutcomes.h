#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct WatchTickets;

// Brings what became of the pendant's commands from the link thread to the GUI thread: a
// command refused while the link is down, dropped when it was lost, expired in the queue or
// refused by the controller. The shell shows each one to the operator.
class LinkOutcomes : public QObject {
    Q_OBJECT
public:
    static LinkOutcomes* getInstance();
    ~LinkOutcomes() override;

    // Hooks the pendant's command manager; later calls change nothing.
    void install();

    // One command of a watched write that did not reach the controller: its variables and why.
    struct NotWritten {
        QString names;
        int result = 0;
        // The exchange broke off with the link, rather than the controller refusing it.
        bool linkLost = false;
    };
    using WatchDone = std::function<void(const QVector<NotWritten>& notWritten)>;

    // Follows the commands the GUI thread queues while it lives. Once the controller's mailbox
    // took each of them or each was given up (refused, dropped, expired), done runs on the GUI
    // thread with what was not written, as long as context lives; with nothing queued, done runs
    // at once. What it follows is not announced by commandNotSent: its caller shows it.
    class Watch {
    public:
        Watch(QObject* context, WatchDone done);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        QPointer<QObject> context_;
        WatchDone done_;
        std::unique_ptr<WatchTickets> tickets_;
    };

    // "<what> was not written: <reason>", translated; what names the variables.
    static QString notSentText(const QString& names, int result);
    // The same text for what the caller names itself.
    static QString notWrittenText(const QString& what, int result, bool linkLost = false);
    static QString reasonText(int result, bool linkLost = false);
    // Whether a command's result means the link went, given whether the link is up right after.
    static bool isLinkLoss(int result, bool connected);
    // The operator's name of a command's variables ("servo", "jog", or the variable names).
    static QString describe(const QString& names);

signals:
    // On the GUI thread; result is the ResultCode of why it was not sent.
    void commandNotSent(int group, const QString& names, int result);

private:
    explicit LinkOutcomes(QObject* parent = nullptr);
    // On the GUI thread.
    void onOutcome(int group, const QString& names, int result, std::uint64_t ticket, bool linkLost);
    void onTaken(std::uint64_t ticket);
    void follow(std::vector<std::uint64_t> tickets, QPointer<QObject> context, WatchDone done);
    // Finishes the watch of the ticket; false when no watch follows it.
    bool settle(std::uint64_t ticket, const NotWritten* notWritten);

    struct Pending {
        std::vector<std::uint64_t> open;
        QVector<NotWritten> notWritten;
        QPointer<QObject> context;
        WatchDone done;
    };
    std::vector<Pending> pending_;
    bool installed_ = false;
};
