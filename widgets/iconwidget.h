#pragma once

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QLabel;

// The orange banner that tells the operator the controller link is down, not powered or
// still connecting.
class IconWidget : public QFrame {
    Q_OBJECT
public:
    // An empty text starts with "disconnected controller".
    IconWidget(const QString& iconPath, const QString& text, QWidget* parent = nullptr);

    QString text() const;

public slots:
    // 0, 1 and 3 (connecting) show the banner with their text, 2 hides it; other values change
    // nothing.
    void setLinkState(int state);

private:
    QHBoxLayout* layout_;
    QString disconnectedText_;
    QString notPoweredText_;
    QString connectingText_;
    QLabel* textLabel_;
};
