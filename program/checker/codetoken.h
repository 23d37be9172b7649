#pragma once

#include <QString>
#include <QVector>

// The kind of one token of a robot-language text. The numbers are read by the checker and the
// program editor.
enum TokenKind : int {
    Keyword = 0,
    ArithOperator = 1,
    RelOperator = 2,
    Name = 3,
    Number = 4,
    StatementPlaceholder = 5,
    ExpressionPlaceholder = 6,
    Separator = 7,
    Text = 8,
};

// One token of a robot-language text, with the rows that place it in its block and routine.
struct CodeToken {
    int row = 0;       // line of the token, from 0
    int blockRow = 0;  // row of the innermost open If, While or For; the own row when none is open
    int kind = 0;      // TokenKind
    QString text;
    int funcRow = 0;  // row of the Func line of the routine it stands in; -1 outside every routine
    QString module;   // the module name given to the tokenizer
};

using CodeLine = QVector<CodeToken>;
