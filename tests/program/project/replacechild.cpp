// The program the folder-replace tests run and kill: it copies a project into a folder as the
// export (a folder of a USB disk) or the import (the root) does, answering the overwrite question
// with yes, and kills itself with SIGKILL when the replace reaches the step named.
//   program_replace_child PROGRAM_FOLDER DESTINATION_PARENT NAME SOURCE STEP EXCHANGE
// STEP is one of staged, exchanged, aside, renamed; EXCHANGE 1 or 0.
#include <QCoreApplication>
#include <QString>
#include <csignal>
#include <cstdio>

#include "app/core/globalconfig.h"
#include "program/project/robotraskmodel.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER DESTINATION_PARENT NAME SOURCE STEP EXCHANGE\n",
                     argv[0]);
        return 2;
    }
    const QString step = args.at(5);
    using Step = RobotRaskModel::ReplaceStep;
    const Step killAt = step == QLatin1String("exchanged") ? Step::Exchanged
                        : step == QLatin1String("aside")   ? Step::MovedAside
                        : step == QLatin1String("renamed") ? Step::RenamedIn
                                                           : Step::Staged;
    GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
    RobotRaskModel::setDefaultProgramFolder(args.at(1));
    RobotRaskModel::setFolderExchange(args.at(6) == QLatin1String("1"));
    RobotRaskModel::setQuestionSink(
        [](int, const QString&, const QString&, const QString&, const QString&) { return true; });
    RobotRaskModel::setReplaceStepHook([killAt, &step](Step reached) {
        if (reached == killAt) {
            std::printf("killed at %s\n", qPrintable(step));
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
    });
    const int ret = RobotRaskModel::getInstance()->copyDirectoryProJect(args.at(2), args.at(3), args.at(4));
    std::printf("not killed; ret = %d\n", ret);
    return 0;
}
