// The module formatter: a byte scanner of its own that rewrites one module into the canonical
// layout (one statement per line, four blanks per open block, main routines first).

#include <QMap>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

#include "catalog/orders/ordermodel.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

namespace {

using codewords::endsWithPointFunction;
using codewords::isDigit;
using codewords::isWordByte;

const QString kIndentUnit = QStringLiteral("    ");
// The deepest indentation written: a routine's body and the blocks the checker lets nest in it.
// A damaged module with thousands of open blocks costs no more per line than a correct one.
constexpr int kMaxIndentUnits = CodeParser::kMaxNestDepth + 1;

// Bytes a word may run over; anything else ends it.
bool continuesWord(char c) {
    switch (c) {
        case '.':
        case '[':
        case ']':
        case '<':
        case '>':
        case ',':
        case ' ':
        case '\n':
        case '(':
        case ')':
            return true;
        default:
            return isWordByte(c);
    }
}

bool isBlockOpener(const QString& word) {
    return word == QLatin1String("If") || word == QLatin1String("While") || word == QLatin1String("For") ||
           word == QLatin1String("Func");
}

bool isBlockCloser(const QString& word) {
    return word == QLatin1String("Endif") || word == QLatin1String("Endwhile") ||
           word == QLatin1String("Endfor") || word == QLatin1String("Endfunc");
}

QSet<QString> ordersOf(const QStringList& names) {
    return QSet<QString>(names.begin(), names.end());
}

// One scan of one module text.
class ModuleScan {
public:
    explicit ModuleScan(const QByteArray& bytes)
        : bytes_(bytes), orders_(ordersOf(OrderModel::getInstance()->allOrders())) {}

    QString run() {
        const int n = bytes_.size();
        while (pos_ < n) {
            const char c = bytes_[pos_++];
            lineEnded_ = false;
            lenBefore_ = out_.size();
            if (c == '\n') {
                previousWord_.clear();
                ++inputLine_;
                wordsOnLine_ = 0;
                continue;  // a newline leaves the previous-ended flag as it was
            }
            if (c == '#') {
                comment();
            } else if (isWordByte(c) || (pos_ < n && bytes_[pos_] == '[')) {
                word(c);
            } else if (c == '<') {
                angleWord();
            } else if (c == ';' || c == ',' || c == ':' || c == ')') {
                punctuation(c);
            } else if (c == '+' || c == '*') {
                operatorToken(QString(QLatin1Char(c)) + QLatin1Char(' '));
            } else if (c == '/') {
                slash();
            } else if (c == '-') {
                QString text = QStringLiteral("-");
                if (pos_ < n && isDigit(bytes_[pos_])) {
                    while (pos_ < n && (isDigit(bytes_[pos_]) || bytes_[pos_] == '.')) {
                        text += QLatin1Char(bytes_[pos_++]);
                    }
                }
                operatorToken(text + QLatin1Char(' '));
            } else if (c == '>' || c == '!' || c == '=') {
                QString text = QString(QLatin1Char(c));
                if (pos_ < n && bytes_[pos_] == '=') {
                    text += QLatin1Char('=');
                    ++pos_;
                }
                operatorToken(text + QLatin1Char(' '));
            } else if (c == '"') {
                string();
            }
            // Any other byte (blanks, tabs, carriage returns, "(", ".", "]") is dropped.
            previousEnded_ = lineEnded_;
        }
        moveMainRoutines();
        return out_;
    }

private:
    QString indentation(int units) const {
        return units > 0 ? kIndentUnit.repeated(std::min(units, kMaxIndentUnits)) : QString();
    }
    QString indentation() const { return indentation(int(blocks_.size())); }
    // One unit less than the depth; none at depth 0 or 1.
    QString reducedIndentation() const { return indentation(int(blocks_.size()) - 1); }

    // Every token but a string counts on the line, clears the after-Func flag and empties the
    // previous word (words set it again themselves).
    void tokenWritten() {
        ++wordsOnLine_;
        afterFunc_ = false;
    }

    void operatorToken(const QString& text) {
        out_ += text;
        previousWord_.clear();
        tokenWritten();
    }

    // The rest of the input line, without its newline, which is read as the next byte.
    QString restOfLine() {
        const int start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n') {
            ++pos_;
        }
        return QString::fromUtf8(bytes_.constData() + start, pos_ - start);
    }

    void comment() {
        if (wordsOnLine_ != 0 && !out_.endsWith(QLatin1Char('\n'))) {
            out_ += QLatin1Char('\n');
        }
        out_ += indentation() + QLatin1Char('#') + restOfLine() + QLatin1Char('\n');
        previousWord_.clear();
        tokenWritten();
    }

    bool outputLineIsBlank() const {
        for (int i = out_.size() - 1; i >= 0; --i) {
            const QChar ch = out_.at(i);
            if (ch == QLatin1Char('\n')) {
                return true;
            }
            if (ch != QLatin1Char(' ')) {
                return false;
            }
        }
        return true;
    }

    void slash() {
        const bool nextIsSlash = pos_ < bytes_.size() && bytes_[pos_] == '/';
        const bool afterSlash = out_.endsWith(QLatin1Char('/'));
        if (!nextIsSlash && !afterSlash) {
            operatorToken(QStringLiteral("/ "));
            return;
        }
        if (outputLineIsBlank()) {
            if (nextIsSlash) {
                ++pos_;
            }
            out_ += indentation() + QStringLiteral("//") + restOfLine() + QLatin1Char('\n');
        } else {
            out_ += QLatin1Char('/');  // after code; the rest of the line is scanned as code
        }
        previousWord_.clear();
        tokenWritten();
    }

    void punctuation(char c) {
        if (out_.endsWith(QLatin1Char(' ')) || out_.endsWith(QLatin1Char('\n'))) {
            out_.chop(1);
        }
        out_ += QLatin1Char(c);
        if (c == ',') {
            out_ += QLatin1Char(' ');
        } else if (c == ')') {
            out_ += QLatin1Char('\n');
            lineEnded_ = true;
        } else {
            out_ += QLatin1Char('\n');
        }
        previousWord_.clear();
        tokenWritten();
    }

    void angleWord() {
        const int start = pos_;
        QString text = QStringLiteral("<");
        bool closed = false;
        while (pos_ < bytes_.size()) {
            const char b = bytes_[pos_];
            if (isWordByte(b)) {
                text += QLatin1Char(b);
                ++pos_;
            } else {
                if (b == '>' || b == '=') {
                    text += QLatin1Char(b);
                    ++pos_;
                    closed = true;
                }
                break;
            }
        }
        if (text == QLatin1String("<EXP>")) {
            out_ += text + QLatin1Char(' ');
        } else if (text == QLatin1String("<SMT>")) {
            out_ += indentation() + text + QLatin1Char('\n');
        } else if (closed && text == QLatin1String("<=")) {
            out_ += text + QLatin1Char(' ');
        } else {
            out_ += QStringLiteral("< ");
            pos_ = start;  // the collected characters are read again
        }
        previousWord_.clear();
        tokenWritten();
    }

    void string() {
        out_ += QLatin1Char('"') + restOfLine();
        if (pos_ < bytes_.size()) {
            out_ += QLatin1Char('\n');
        }
        tokenWritten();
    }

    QString readWord(char first) {
        QByteArray word(1, first);
        bool inBracket = first == '[';
        int depth = 0;
        bool blankSkipped = false;
        const int n = bytes_.size();
        while (pos_ < n) {
            const char b = bytes_[pos_];
            const bool inPointFunction = depth > 0;
            if (!continuesWord(b) && !(b == '-' && inPointFunction)) {
                break;
            }
            if (b == ',' && !inBracket && !inPointFunction) {
                break;
            }
            if (b == ' ' || b == '\n') {
                ++pos_;
                blankSkipped = true;
                continue;
            }
            if (blankSkipped && b != '[' && !inBracket && !inPointFunction) {
                break;
            }
            blankSkipped = false;
            word += b;
            ++pos_;
            if (b == '[') {
                inBracket = true;
            } else if (b == ']') {
                inBracket = false;
            } else if (b == ')') {
                if (depth > 0 && --depth == 0) {
                    break;  // the point function is complete
                }
            } else if (b == '(' && endsWithPointFunction(word)) {
                ++depth;
            }
        }
        return QString::fromUtf8(word);
    }

    void word(char first) {
        const QString word = readWord(first);
        if (word == QLatin1String("Then") || word == QLatin1String("Do") ||
            word == QLatin1String("Errorfunc")) {
            out_ += word + QLatin1Char('\n');
            lineEnded_ = true;
        } else if (orders_.contains(word)) {
            out_ += indentation() + word + QLatin1Char(' ');
        } else if (word == QLatin1String("Elseif")) {
            placeholderIfEmpty();
            out_ += reducedIndentation() + word + QLatin1Char(' ');
        } else if (word == QLatin1String("Else") || isBlockCloser(word)) {
            placeholderIfEmpty();
            if (word == QLatin1String("Endfunc")) {
                blocks_.clear();
            } else {
                out_ += reducedIndentation();
            }
            out_ += word + QLatin1Char('\n');
        } else {
            if (word != QLatin1String("Func") && !out_.isEmpty() && out_.endsWith(QLatin1Char('\n'))) {
                out_ += indentation();
            }
            // The routine name ends the header line.
            out_ += word + QLatin1Char(previousWord_ == QLatin1String("Func") ? '\n' : ' ');
        }
        previousWord_ = word;
        ++wordsOnLine_;
        if (isBlockOpener(word)) {
            blocks_.push_back(inputLine_);
        } else if (isBlockCloser(word) && !blocks_.empty()) {
            blocks_.pop_back();
        }
        mainBookkeeping(word);
    }

    // The empty branch before Elseif, Else or a closer gets a placeholder statement.
    void placeholderIfEmpty() {
        if (previousEnded_) {
            out_ += indentation() + QStringLiteral("<SMT>\n");
        }
    }

    void mainBookkeeping(const QString& word) {
        if (word == QLatin1String("Func") || word == QLatin1String("Errorfunc")) {
            afterFunc_ = true;
            return;
        }
        if (mainStarts_.size() > mainEnds_.size() && word == QLatin1String("Endfunc")) {
            mainEnds_.push_back(out_.size());
        } else if (afterFunc_ && word.startsWith(QLatin1String("main"))) {
            mainStarts_.push_back(lenBefore_ - 5);  // the "Func " before the name
            mainNames_.append(word);
            mainIndex_.insert(word, mainNames_.size() - 1);
        }
        afterFunc_ = false;
    }

    // The main routines go to the top in natural order; nothing moves when the bookkeeping is
    // inconsistent (a name twice, a routine without its Endfunc, one routine inside another).
    // Cutting each routine and putting it in front, in descending order, leaves them ascending
    // at the top and the rest in its order: built that way in one pass over the text.
    void moveMainRoutines() {
        if (mainNames_.isEmpty() || mainIndex_.size() != mainNames_.size() ||
            mainEnds_.size() != mainStarts_.size()) {
            return;
        }
        QStringList order = mainNames_;
        ProgramDataModel::sortNameList(order, false);
        std::vector<std::pair<int, int>> spans;  // start and end of each routine that moves
        std::vector<int> moved;                  // routine indexes, first in front
        for (auto name = order.crbegin(); name != order.crend(); ++name) {
            const int k = mainIndex_.value(*name);
            const int start = std::max(mainStarts_[std::size_t(k)], 0);
            if (mainEnds_[std::size_t(k)] - start > 0) {
                moved.push_back(k);
                spans.emplace_back(start, mainEnds_[std::size_t(k)]);
            }
        }
        std::vector<std::pair<int, int>> sorted = spans;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            if (sorted[i].first < sorted[i - 1].second) {
                return;
            }
        }
        QString result;
        result.reserve(out_.size());
        for (const auto& span : spans) {
            result += out_.midRef(span.first, span.second - span.first);
        }
        int at = 0;
        for (const auto& span : sorted) {
            result += out_.midRef(at, span.first - at);
            at = span.second;
        }
        result += out_.midRef(at);
        out_ = result;
    }

    const QByteArray bytes_;
    const QSet<QString> orders_;
    int pos_ = 0;
    QString out_;
    QString previousWord_;
    int wordsOnLine_ = 0;
    bool afterFunc_ = false;
    bool lineEnded_ = false;
    bool previousEnded_ = false;
    std::vector<int> blocks_;
    int inputLine_ = 0;
    int lenBefore_ = 0;
    std::vector<int> mainStarts_;
    std::vector<int> mainEnds_;
    QStringList mainNames_;
    QMap<QString, int> mainIndex_;
};

}  // namespace

QString CodeParser::scanCode() {
    codeText_ = ModuleScan(codeText_.toUtf8()).run();
    return codeText_;
}
