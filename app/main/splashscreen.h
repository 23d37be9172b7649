#pragma once

#include <QSplashScreen>

#include "app/core/singleton.h"

class QProgressBar;

// The boot splash: our picture with a progress bar and the current start-up step.
class SplashScreen : public QSplashScreen, public Singleton<SplashScreen> {
    Q_OBJECT
public:
    SplashScreen();

    int progress() const;
    QString currentMessage() const { return message(); }

public slots:
    void showProgressMessage(int total, const QString& msg);
    void updateProgress(int num);
    void closeSplash();

protected:
    // Touches and clicks must not close the splash before start-up is done.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QProgressBar* progressBar_;
};
