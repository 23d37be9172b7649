#pragma once

#include <QObject>
#include <QString>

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

    // "<what> was not written: <reason>", translated; what names the variables.
    static QString notSentText(const QString& names, int result);
    static QString reasonText(int result);
    // The operator's name of a command's variables ("servo", "jog", or the variable names).
    static QString describe(const QString& names);

signals:
    // On the GUI thread; result is the ResultCode of why it was not sent.
    void commandNotSent(int group, const QString& names, int result);

private:
    explicit LinkOutcomes(QObject* parent = nullptr);
    bool installed_ = false;
};
