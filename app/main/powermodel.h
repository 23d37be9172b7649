#pragma once

#include <QObject>
#include <QString>

// Screen and power requests. This is the virtual pendant: every hardware operation is refused
// with a warning line and answers 50002, so the page can say it was not performed.
class PowerModel : public QObject {
    Q_OBJECT
public:
    explicit PowerModel(QObject* parent = nullptr);

public slots:
    int sysreboot();
    int screensleep();
    int screenCalibration();
    int brighttime(QString text);
    int screenLuminance(QString value);
};
