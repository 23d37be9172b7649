#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop on SIGINT or SIGTERM, so that Ctrl+C or a kill still runs the shut-down
// sequence. The signal handler only writes one byte to a socket pair; the quit happens on the
// GUI thread when the notifier reads it.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    static void handle(int signalNumber);

    QSocketNotifier* notifier_ = nullptr;
};
