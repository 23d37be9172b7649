#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

// The servo command the operator gave and the controller has not shown yet. A tap of the servo
// key queues the command; the screen says "Motor on…" or "Motor off…" from the tap until the
// controller's servo word shows it, or the command is refused or dropped (then the confirmed
// state again, and the refusal's message). Without it an operator who sees nothing change on a
// slow link taps again and sends the opposite command.
class ServoIntent : public QObject {
    Q_OBJECT
public:
    static constexpr int kNone = -1;
    // Once the controller's mailbox took the command, how long it has to act on it: a status block
    // read whole after that which still shows the old servo word says it did not.
    static constexpr std::uint64_t kActBoundMs = 1000;

    static ServoIntent* getInstance();

    // The link's servo-enable write (1 on, 0 off); its result code. The link's own by default and
    // for an empty one.
    using Sender = std::function<int(std::uint16_t type)>;
    void setSender(Sender sender);
    // Where the controller's servo word is read; the parameter model's status by default and for
    // an empty one.
    using ServoWord = std::function<bool()>;
    void setServoWord(ServoWord word);

    // kNone, else the state asked for (0 off, 1 on) that the controller has not shown yet.
    int pending() const { return pending_; }
    // What the operator sees: the state asked for while it is on its way, else the controller's.
    bool shownOn() const;
    // The servo key: switches what the operator sees. A second tap while a command is on its way
    // acts on the state shown ("Motor on…" goes to off), not on the controller's older word: the
    // operator decides on what the screen says, and an off is never swallowed.
    int toggle();
    // Asks for the state; the result of the queueing (50001 queued).
    int request(bool on);

    // The status strip's motor button while a command is on its way: "On..." or "Off..." beside
    // its motor picture ("电机开…" in Chinese), translated.
    static QString pendingText(bool on);
    // The servo key's words meanwhile: "Motor on..." or "Motor off...", translated.
    static QString keyText(bool on);
    // "Motor on" or "Motor off", translated, as the status strip says them.
    static QString stateText(bool on);

signals:
    // The state asked for changed: kNone once settled (confirmed, refused or not acted on).
    void pendingChanged(int pending);
    // For the operator: why the command did not change the servo.
    void refused(const QString& text);

public slots:
    // The controller's servo word as the status strip reads it.
    void onServoWord(bool on);

private:
    explicit ServoIntent(QObject* parent = nullptr);
    void settle();
    // While taken and not confirmed: a status block read whole after the bound settles it.
    void checkActed();
    void onWatchDone(std::uint64_t generation, bool on, int sendResult, int notWrittenResult, bool linkLost,
                     bool notWritten);

    Sender sender_;
    ServoWord servoWord_;
    int pending_ = kNone;
    // Counts the requests, so that the outcome of a command a newer one replaced is not taken
    // for the newer one's.
    std::uint64_t generation_ = 0;
    // Steady-clock ms at which the controller's mailbox took the pending command; 0 not yet.
    std::uint64_t takenAt_ = 0;
    // Steady-clock ms at which the first mailbox cycle seen ending past the bound ended; 0 none.
    std::uint64_t firstCycleEnd_ = 0;
    QTimer actCheck_;
};
