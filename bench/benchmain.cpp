// The main of the benchmarks that need no application object.
#include "benchrun.h"

int main(int argc, char** argv) {
    return benchrun::runBenchmarks(&argc, argv);
}
