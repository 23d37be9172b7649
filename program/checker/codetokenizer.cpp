/*
 * Cuts the text of one module into a flat list of tokens, walking its UTF-8 bytes once from left
 * to right. The first byte of a token picks the branch, and each branch moves the index past what
 * it consumed. Row, open blocks and routine row are running state that one lambda stamps on every
 * token. A token carries the values of its moment, so it matters whether a branch changes that
 * state before or after it emits.
 */
#include <QByteArray>
#include <QDebug>
#include <QSet>

#include "catalog/orders/ordermodel.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"

using namespace codewords;

namespace {

// The catalogue's words as a set; order words are never translated, so the set is built once.
const QSet<QString>& keywordSet() {
    // Built on the first call and kept from then on; the list is held in a named variable so that
    // begin and end belong to the same object.
    static const QSet<QString> words = [] {
        const QStringList all = OrderModel::getInstance()->allWords();
        return QSet<QString>(all.begin(), all.end());
    }();
    return words;
}

}  // namespace

QVector<CodeToken> CodeParser::tokenize(const QString& text, const QString& module) {
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none of them can pass
    // for a quote, a line end or a word byte.
    const QByteArray bytes = text.toUtf8();
    const int n = bytes.size();
    const QSet<QString>& keywords = keywordSet();

    QVector<CodeToken> tokens;
    int row = 0;
    int funcRow = -1;
    QVector<int> blocks;
    int blockRow = 0;

    auto emitToken = [&](int kind, const QString& tokenText) {
        CodeToken token;
        token.row = row;
        token.blockRow = blockRow;
        token.kind = kind;
        token.text = tokenText;
        token.funcRow = funcRow;
        token.module = module;
        tokens.push_back(token);
    };
    auto restOfLine = [&](int from) {
        int end = from;
        while (end < n && bytes[end] != '\n') {
            ++end;
        }
        return end;
    };

    int i = 0;
    while (i < n) {
        // Taken before the token is read: the Endif on row 5 of an If on row 2 still gets blockRow
        // 2, and the If itself gets the enclosing block's row or, with none open, its own.
        blockRow = blocks.isEmpty() ? row : blocks.last();
        const char c = bytes[i];
        const char next = i + 1 < n ? bytes[i + 1] : '\0';

        if (c == '\n') {
            ++row;
            ++i;
        } else if (c == '#') {
            i = restOfLine(i);
        } else if (c == '/' && next == '/') {
            emitToken(Keyword, QStringLiteral("//"));
            i += 2;
            // An empty comment yields the marker alone; the line end is left for the branch that
            // counts rows.
            if (i < n && bytes[i] == '\n') {
                continue;
            }
            // The byte after the marker is the blank the editor writes.
            const int from = i < n ? i + 1 : n;
            const int end = restOfLine(from);
            emitToken(Text, QString::fromUtf8(bytes.constData() + from, end - from));
            i = end;
        } else if (c == '/' || c == '+' || c == '*') {
            emitToken(ArithOperator, QString(QLatin1Char(c)));
            ++i;
        } else if (c == '-') {
            // A minus directly before a digit belongs to the number: "-2.5" is one Number, "- 2"
            // an operator and a Number.
            if (isDigit(next)) {
                int end = i + 1;
                while (end < n && (isDigit(bytes[end]) || bytes[end] == '.')) {
                    ++end;
                }
                emitToken(Number, QString::fromLatin1(bytes.constData() + i, end - i));
                i = end;
            } else {
                emitToken(ArithOperator, QStringLiteral("-"));
                ++i;
            }
        } else if (c == '!' || c == '=' || c == '>') {
            QString op{QLatin1Char(c)};
            ++i;
            if (i < n && bytes[i] == '=') {
                op += QLatin1Char('=');
                ++i;
            }
            emitToken(RelOperator, op);
        } else if (c == ',' || c == ':' || c == ';') {
            emitToken(Separator, QString(QLatin1Char(c)));
            ++i;
        } else if (c == '"') {
            int end = i + 1;
            // An unclosed text stops at the line end, which stays unread so that the row count
            // holds; the token gets its closing quote either way.
            while (end < n && bytes[end] != '"' && bytes[end] != '\n') {
                ++end;
            }
            emitToken(Text, QLatin1Char('"') + QString::fromUtf8(bytes.constData() + i + 1, end - i - 1) +
                                QLatin1Char('"'));
            i = (end < n && bytes[end] == '"') ? end + 1 : end;
        } else if (c == '<') {
            int end = i + 1;
            while (end < n && isWordByte(bytes[end])) {
                ++end;
            }
            if (end < n && (bytes[end] == '>' || bytes[end] == '=')) {
                ++end;
            }
            const QByteArray word = bytes.mid(i, end - i);
            i = end;
            if (word == "<EXP>") {
                emitToken(ExpressionPlaceholder, QString::fromLatin1(word));
            } else if (word == "<SMT>") {
                emitToken(StatementPlaceholder, QString::fromLatin1(word));
            } else if (word == "<=" || word == "<") {
                emitToken(RelOperator, QString::fromLatin1(word));
            }
        } else if (c == '(') {
            const int count = tokens.size();
            // Serves a routine name parted from its bracket by a blank: in "Func main ()" the last
            // two tokens are Func and main, and main becomes "main()". The ")" then falls to the
            // last branch and is dropped.
            if (count >= 2) {
                const QString& before = tokens[count - 2].text;
                if (before == QLatin1String("Func") || before == QLatin1String("Call")) {
                    tokens[count - 1].text += QStringLiteral("()");
                }
            } else {
                qDebug().noquote() << QStringLiteral("Vector does not have enough elements. = ") +
                                          QString::number(count);
            }
            ++i;
        } else if (isWordByte(c)) {
            QByteArray word(1, c);
            bool bracketOpen = false;
            bool pointFunction = false;
            int depth = 0;
            ++i;
            // Trace of OffsetC(P1,10,-5): the opening name sets pointFunction and depth 1, which
            // lets commas and minus signs into the word, and the ")" brings depth to 0 and ends
            // it. A nested Pallet( raises depth to 2, so its own ")" does not end the outer word.
            while (i < n) {
                const char w = bytes[i];
                const bool take = isWordByte(w) || w == '.' || w == '[' || w == ']' || w == '(' || w == ')' ||
                                  w == '<' || w == '>' || (w == ',' && (bracketOpen || pointFunction)) ||
                                  (w == '-' && pointFunction);
                if (!take) {
                    break;
                }
                word += w;
                ++i;
                if (w == '[') {
                    bracketOpen = true;
                } else if (w == ')') {
                    --depth;
                }
                if (endsWithPointFunction(word)) {
                    pointFunction = true;
                    ++depth;
                }
                if (pointFunction && w == ')' && depth == 0) {
                    break;
                }
                // After "]" a comma separates again: "A[1,2],B" gives "A[1,2]", a Separator and
                // "B".
                if (!pointFunction && w == ']') {
                    bracketOpen = false;
                }
            }
            const QString wordText = QString::fromLatin1(word);
            double number = 0;
            if (isDigit(word[0]) && readNumber(wordText, number)) {
                emitToken(Number, wordText);
            } else if (wordText == QLatin1String("Func")) {
                // Set before the token goes out, so the Func token carries its own row; Endfunc
                // resets it only after its token.
                funcRow = row;
                emitToken(Keyword, wordText);
            } else if (wordText == QLatin1String("If") || wordText == QLatin1String("While") ||
                       wordText == QLatin1String("For")) {
                emitToken(Keyword, wordText);
                blocks.push_back(row);
            } else {
                emitToken(keywords.contains(wordText) ? Keyword : Name, wordText);
            }
            if (wordText == QLatin1String("Endif") || wordText == QLatin1String("Endwhile") ||
                wordText == QLatin1String("Endfor") || wordText == QLatin1String("Endfunc")) {
                if (!blocks.isEmpty()) {
                    blocks.pop_back();
                }
                if (wordText == QLatin1String("Endfunc")) {
                    funcRow = -1;
                }
            }
        } else {
            ++i;
        }
    }
    return tokens;
}
