// ProgramDataModel: where the project's modules use a variable, asked before the variable goes.

#include <QRegularExpression>

#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"
#include "program/project/modulecode.h"
#include "program/project/robotraskmodel.h"
#include "program/project/threadcode.h"
#include "robotlink/resultcode.h"

QVector<ProgramDataModel::VariableUse> ProgramDataModel::variableUses(const QString& name, int limit) {
    QVector<VariableUse> uses;
    if (name.isEmpty() || limit <= 0) {
        return uses;
    }
    // The name as a whole word of an operand: alone, indexed ("P1[2]"), with a field ("P1.x") or
    // as an argument of a point function ("OffsetC(P1, …)"); not as the field of another name.
    const QRegularExpression word(
        QStringLiteral("(^|[^A-Za-z0-9_.])%1($|[^A-Za-z0-9_])").arg(QRegularExpression::escape(name)));
    RobotRaskModel* store = RobotRaskModel::getInstance();
    for (ThreadCode* thread : m_projectInfo.children()) {
        for (ModuleCode* module : thread->children()) {
            const QString path = module->getPath();
            QString text;
            if (store->readModuleFile(path, text) != ResultCode::Success ||
                !RobotRaskModel::isUtf8Module(path)) {
                continue;
            }
            int lastRow = -1;
            for (const CodeToken& token : CodeParser::tokenize(text, module->name())) {
                if (token.kind != Name || token.row == lastRow || !token.text.contains(word)) {
                    continue;
                }
                lastRow = token.row;
                uses.push_back({thread->name(), module->name(), token.row});
                if (uses.size() >= limit) {
                    return uses;
                }
            }
        }
    }
    return uses;
}
