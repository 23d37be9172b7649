#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

using namespace codewords;

int CodeParser::checkLabel(const CodeLine& line, int& location) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    location = 0;
    if (!isWord(line, 0, "Label")) {
        return 52005;
    }
    location = 1;
    if (line.size() <= 1) {
        return 52006;
    }
    const QString& label = line[1].text;
    if (!model->isIdentifier(label)) {
        return 52006;
    }
    if (model->isLabelDefined(label)) {
        return 52023;
    }
    const QStringList routines = model->getModuleFuncNames(moduleName_);
    if (routines.isEmpty()) {
        return 52024;
    }
    QString routine = routines.last();
    if (routine.contains(QLatin1String("()"))) {
        routine = routine.left(routine.indexOf(QLatin1String("()")));
    }
    const int code = model->addLabel(label, routine);
    if (code != kSuccess) {
        return code;
    }
    location = 2;
    return isWord(line, 2, ";") ? kSuccess : 52000;
}

int CodeParser::checkCall(const QString& threadName, const CodeLine& line, int& location) {
    location = 0;
    if (!isWord(line, 0, "Call")) {
        return 52005;
    }
    location = 1;
    if (line.size() < 2) {
        return 52008;
    }
    const QString& called = line[1].text;
    if (!called.endsWith(QLatin1String("()"))) {
        return 52011;
    }
    const QString name = called.left(called.indexOf(QLatin1Char('(')));
    if (!ProgramDataModel::getInstance()->getThreadFuncNames(threadName).contains(name)) {
        return 52008;
    }
    location = 2;
    return isWord(line, 2, ";") ? kSuccess : 52000;
}
