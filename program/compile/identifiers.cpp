// ProgramDataModel: the identifier rule of names in the robot language.

#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

namespace {
constexpr int kMaxIdentifier = 19;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
}  // namespace

// True only when the whole text is one identifier of at most 19 bytes. On false, the output still
// holds the first run found: "9ab c" yields "ab", and text without a letter or underscore, empty
// text included, yields "<VAR>".
bool ProgramDataModel::extractIdentifier(const QString& text, QString& identifier) {
    const QByteArray bytes = text.toLocal8Bit();
    identifier.clear();
    int start = 0;
    while (start < bytes.size() && !isLetter(bytes.at(start))) {
        ++start;
    }
    if (start < bytes.size()) {
        int end = start;
        while (end < bytes.size() && (isLetter(bytes.at(end)) || codewords::isDigit(bytes.at(end)))) {
            ++end;
        }
        const int length = end - start;
        if (length <= kMaxIdentifier) {
            identifier = QString::fromLatin1(bytes.mid(start, length));
            // Latin-1 gives one character per byte, so equal sizes mean that nothing was skipped
            // before the run or left after it.
            if (identifier.size() == bytes.size()) {
                return true;
            }
        } else {
            // A longer run is cut to its first 19 bytes and still returns false.
            identifier = QString::fromLatin1(bytes.mid(start, kMaxIdentifier));
        }
    }
    if (identifier.isEmpty()) {
        identifier = QStringLiteral("<VAR>");
    }
    return false;
}

bool ProgramDataModel::isIdentifier(const QString& text) {
    QString scratch;
    return extractIdentifier(text, scratch);
}
