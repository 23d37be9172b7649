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
    QString currentMessage() const { return step_; }
    // The colour of the step text: light on the dark picture.
    static QColor messageColor();
    // Each step text also goes to the standard output as "TOLVANE_SPLASH <text>" (for scripts
    // that read what the operator saw).
    static void setEcho(bool on);

public slots:
    void showProgressMessage(int total, const QString& msg);
    void updateProgress(int num);
    void closeSplash();

protected:
    // Touches and clicks must not close the splash before start-up is done.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The current step text at the bottom centre of the picture.
    void drawContents(QPainter* painter) override;

private:
    QRect textRect() const;
    // The part of the picture a step text covers.
    QRect stepArea(const QString& text) const;

    QProgressBar* progressBar_;
    QString step_;
};
