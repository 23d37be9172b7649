// The yardstick of the start-up benchmark: a bare Qt window of the pendant's size, shown, measured
// the way the pendant measures itself, then closed.
#include <QApplication>
#include <QWidget>

#include "shownreport.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1053, 600);
    window.show();
    shownreport::reportShownAndQuit(&app);
    return app.exec();
}
