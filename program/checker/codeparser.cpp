/*
 * Sets up a checker for one text and finds rows by how their trimmed line begins. The constructor
 * fills the word and type lists and asks RobotRaskModel once whether the thread is a motion
 * thread. findRow applies findTextRow to the stored text from the search start row.
 */
#include "program/checker/codeparser.h"

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

CodeParser::CodeParser(const QString& codeText, const QString& threadName, const QString& moduleName,
                       QObject* parent)
    : QObject(parent),
      boolWords_{"true", "false"},
      threadName_(threadName),
      moduleName_(moduleName),
      codeText_(codeText),
      conditionTypes_{"Bool", "DI", "DO", "Int", "Float", "TPDI", "SignalGi"},
      boolOperators_{"!=", "=="},
      expressionTypes_(ProgramDataModel::getInstance()->expressionTypes()) {
    isMotionThread_ = RobotRaskModel::getInstance()->isMotionThread(threadName_);
}

QVector<int> CodeParser::findTextRow(const QString& text, const QString& findText, int startRow, int count) {
    // Lines are visited in place: a module of many routines is searched once per Goto.
    const int n = text.count(QLatin1Char('\n')) + 1;
    // A start row outside the text falls back to row 0.
    const int start = (startRow > 0 && startRow < n) ? startRow : 0;
    // The 64-bit sum cannot overflow. In ten rows, startRow 2 and count 3 give end 5, so rows 2 to
    // 4 are tested.
    const qint64 last = qint64(startRow) + count;
    const int end = (count > 0 && last <= n) ? int(last) : n;
    QVector<int> rows;
    int from = 0;
    for (int r = 0; r < end; ++r) {
        int to = text.indexOf(QLatin1Char('\n'), from);
        if (to < 0) {
            to = text.size();
        }
        // Earlier rows are still walked, since only their line breaks show where the next row
        // begins.
        if (r >= start) {
            const QStringRef line = text.midRef(from, to - from).trimmed();
            if (line.startsWith(findText)) {
                LOG_DEBUG("[CodeParser::findTextRow] row = {},endLine = {} ; linecode = {}; findcode = {}", r,
                          end, line.toString(), findText);
                rows.push_back(r);
            }
        }
        from = to + 1;
    }
    return rows;
}

QVector<int> CodeParser::findRow(const QString& findText) const {
    return findTextRow(codeText_, findText, searchStartRow_, 0);
}
