// The main of every benchmark that needs widgets: a QApplication around Google Benchmark's run.
#include <QApplication>

#include "benchrun.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return benchrun::runBenchmarks(&argc, argv);
}
