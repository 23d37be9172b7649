/*
 * Turns one slot call with a pressed flag into separate press and release signals.
 */
#include "app/main/linuxmatrixkey.h"

LinuxMatrixKey::LinuxMatrixKey(QObject* parent) : QObject(parent) {}

void LinuxMatrixKey::VirtualKeyPressed(int key, bool isPressed) {
    if (isPressed) {
        emit MykeyPress(key);
    } else {
        emit MykeyRelease(key);
    }
}
