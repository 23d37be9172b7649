#pragma once

#include <QObject>

// Source of the pendant's membrane keys. This build opens no key device: the simulated key
// panel of the main window feeds it.
class LinuxMatrixKey : public QObject {
    Q_OBJECT
public:
    explicit LinuxMatrixKey(QObject* parent = nullptr);

signals:
    void MykeyPress(int key);
    void MykeyRelease(int key);

public slots:
    void VirtualKeyPressed(int key, bool isPressed);
};
