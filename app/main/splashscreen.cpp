#include "app/main/splashscreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QProgressBar>
#include <QRegion>
#include <QThread>
#include <cstdio>

SplashScreen::SplashScreen() : QSplashScreen(), progressBar_(new QProgressBar(this)) {
    const QPixmap picture = QPixmap(QStringLiteral(":/image/jpg/ScreenSaver.jpg"))
                                .scaled(800, 460, Qt::KeepAspectRatio, Qt::FastTransformation);
    setPixmap(picture);
    setAttribute(Qt::WA_DeleteOnClose);
    const int w = picture.width();
    const int h = picture.height();
    progressBar_->setRange(0, 100);
    progressBar_->setGeometry(static_cast<int>(0.018 * w), h - 60, static_cast<int>(0.966 * w), 20);
    progressBar_->setStyleSheet(
        "QProgressBar {border: 2px solid grey;border-radius: 75px;background-color: #FFFFFF;}"
        "QProgressBar::chunk {background-color: #37C8AB;width: 20px;margin: 0.5px;}");
    installEventFilter(this);
}

namespace {
bool echo_ = false;
}

QColor SplashScreen::messageColor() {
    return QColor(Qt::white);
}

void SplashScreen::setEcho(bool on) {
    echo_ = on;
}

int SplashScreen::progress() const {
    return progressBar_->value();
}

void SplashScreen::showProgressMessage(int total, const QString& msg) {
    const int before = progressBar_->value();
    if (isVisible() && total != before) {
        // The whole screen is painted below: the bar's own paint at once would be a second one.
        progressBar_->setUpdatesEnabled(false);
        progressBar_->setValue(static_cast<std::int16_t>(total));
        progressBar_->setUpdatesEnabled(true);
    } else {
        progressBar_->setValue(static_cast<std::int16_t>(total));
    }
    // Each step stays up a moment, so that the operator can read it; the wait costs no CPU.
    QThread::msleep(10);
    const bool changed = msg != step_ || progressBar_->value() != before;
    const QString previous = step_;
    step_ = msg;
    if (!isVisible()) {
        show();
        // The first step goes through the event loop, so that the window is up and painted.
        QWidget::repaint();
        QCoreApplication::processEvents();
    } else if (changed) {
        // Later steps are painted at once, without running the event loop in the middle of the
        // start-up: that would polish every widget built so far, each again when its page moves
        // into the main window. The same step again (a first-level page repeats its own row for
        // each of its pages) is not painted again. Only the bottom of the picture changes from
        // step to step: the bar and the text line.
        QWidget::repaint(QRegion(stepArea(previous)) + stepArea(msg) + progressBar_->geometry());
    }
    if (echo_) {
        std::printf("TOLVANE_SPLASH %s\n", msg.toUtf8().constData());
        std::fflush(stdout);
    }
}

namespace {
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignBottom;
}

QRect SplashScreen::textRect() const {
    return rect().adjusted(5, 5, -5, -5);
}

QRect SplashScreen::stepArea(const QString& text) const {
    if (text.isEmpty()) {
        return QRect();
    }
    // The whole width of the lines the text takes at the bottom, with a margin for glyphs that
    // reach past their line; measuring the text itself would lay it out once more.
    const QFontMetrics metrics = fontMetrics();
    const int lines = text.count(QLatin1Char('\n')) + 1;
    const int bottom = textRect().bottom() + 3;
    const int height = lines * metrics.lineSpacing() + 6;
    return QRect(0, bottom - height + 1, width(), height) & rect();
}

void SplashScreen::drawContents(QPainter* painter) {
    painter->setPen(messageColor());
    painter->drawText(textRect(), kTextFlags, step_);
}

void SplashScreen::updateProgress(int num) {
    progressBar_->setValue(num);
    QThread::msleep(10);
}

void SplashScreen::closeSplash() {
    finish(this);
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
                return true;
            default:
                break;
        }
    }
    return QSplashScreen::eventFilter(watched, event);
}
