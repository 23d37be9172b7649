/*
 * Checks the two orders that work with names: Label, which defines a jump target, and Call, which
 * refers to a function. Both look the name up in the shared ProgramDataModel, and checkLabel also
 * adds to it, so its result depends on the labels and functions recorded before the line is
 * checked.
 */
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

using namespace codewords;

int CodeParser::checkLabel(const CodeLine& line, int& location) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    location = 0;
    if (!isWord(line, 0, "Label")) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() <= 1) {
        return ResultCode::VarsInvalid;
    }
    const QString& label = line[1].text;
    if (!model->isIdentifier(label)) {
        return ResultCode::VarsInvalid;
    }
    if (model->isLabelDefined(label)) {
        return ResultCode::LabelRedefined;
    }
    // The label is filed under the last function the model lists for this module; with none
    // listed, it stands outside any function.
    const QStringList routines = model->getModuleFuncNames(moduleName_);
    if (routines.isEmpty()) {
        return ResultCode::OutsideFunction;
    }
    QString routine = routines.last();
    // Labels are stored under the bare function name, so "main()" becomes "main".
    if (routine.contains(QLatin1String("()"))) {
        routine = routine.left(routine.indexOf(QLatin1String("()")));
    }
    // The label is passed to the model before the ";" is looked for, so NoTerminator can be
    // returned after addLabel has succeeded.
    const int code = model->addLabel(label, routine);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

int CodeParser::checkCall(const QString& threadName, const CodeLine& line, int& location) {
    location = 0;
    if (!isWord(line, 0, "Call")) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() < 2) {
        return ResultCode::FunctionInvalid;
    }
    const QString& called = line[1].text;
    // Name and brackets form one token, and calls take no arguments: "run()" is looked up as "run"
    // among the functions of `threadName`, while "run(1)" is a SyntaxError.
    if (!called.endsWith(QLatin1String("()"))) {
        return ResultCode::SyntaxError;
    }
    const QString name = called.left(called.indexOf(QLatin1Char('(')));
    if (!ProgramDataModel::getInstance()->getThreadFuncNames(threadName).contains(name)) {
        return ResultCode::FunctionInvalid;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}
