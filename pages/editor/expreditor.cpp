/*
 * Edits an expression by whole elements: a cursor move or tap makes splitLine find the element
 * there, onBlockClicked remembers and highlights it, and the add, replace and delete methods work
 * on that memory. Placeholders in the text stand for operands still to be chosen, and m_exprType
 * holds one type for each, in text order. That list is found by position in the current text, so a
 * type is added after its placeholder is inserted and dropped before it is removed. Edits run with
 * the widget's signals blocked; the cursor move that follows announces the new choice.
 */
#include "pages/editor/expreditor.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <algorithm>

#include "app/core/log.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/exprtypes.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"
#include "widgets/labels/captiontext.h"
#include "widgets/tipwindow.h"

namespace {

using exprtypes::kFloat;
using exprtypes::kInt;
using exprtypes::kString;
const QColor kHighlight(135, 206, 250, 51);
// The same colour with alpha 0: merging it over a range makes an earlier highlight invisible.
const QColor kNoHighlight(135, 206, 250, 0);

// Read from the order model on the first call and kept from then on.
const QString& placeholder() {
    static const QString mark = OrderModel::getInstance()->expMark();
    return mark;
}

// Start positions of the placeholders of a text, in order.
QVector<int> placeholderPositions(const QString& text) {
    QVector<int> positions;
    const QString& mark = placeholder();
    // The search goes on behind the mark just found, so matches never overlap.
    for (int at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + mark.size())) {
        positions << at;
    }
    return positions;
}

bool startsWithOffset(const QString& text) {
    return text.startsWith(QLatin1String("OffsetC(")) || text.startsWith(QLatin1String("OffsetJ("));
}

// True when the text stops right at the bracket, which makes whatever follows the first argument
// of the call.
bool endsWithOffset(const QString& text) {
    return text.endsWith(QLatin1String("OffsetC(")) || text.endsWith(QLatin1String("OffsetJ("));
}

// Whether the cursor lies inside a bracket pair: the nearest "[" at or before it and the nearest
// "]" at or after it enclose it with no other bracket between them and the cursor.
bool cursorInBrackets(const QString& line, int cursor) {
    // In "a[1] + b[2]" a cursor at 3 is inside the first pair. At 5 the nearest "[" is at 1 and
    // the nearest "]" at 10, but the "]" at 3 lies between, so the answer is false.
    const int n = line.size();
    int open = -1;
    for (int k = std::min(cursor, n - 1); k >= 0; --k) {
        if (line.at(k) == QLatin1Char('[')) {
            open = k;
            break;
        }
    }
    const int close = line.indexOf(QLatin1Char(']'), std::max(cursor, 0));
    if (open < 0 || close < 0) {
        return false;
    }
    for (int k = open + 1; k < cursor; ++k) {
        if (line.at(k) == QLatin1Char(']')) {
            return false;
        }
    }
    for (int k = std::max(cursor, 0); k < close; ++k) {
        // With the cursor right before a "[", that bracket is itself the opening one and must not
        // count as a second.
        if (k != open && line.at(k) == QLatin1Char('[')) {
            return false;
        }
    }
    return true;
}

}  // namespace

ExprEditor::ExprEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      m_arithmeticOps{"+", "-", "*", "/"},
      m_relationalOps{"==", "<", "<=", ">", ">=", "!="},
      m_operatorChars{"+", "-", "*", "/", "=", "<", ">", "!"},
      m_clickedRange{-1, -1},
      m_selectedText(QStringLiteral("ExprEditor::m_selectedText"), QString(), this),
      m_defaultType(kInt) {
    // Connected here, before outsiders can connect, so the element is already chosen when their
    // directly connected slots hear blockClicked.
    connect(this, &ExprEditor::blockClicked, this, &ExprEditor::onBlockClicked);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ExprEditor::cursorMoved);
}

ExprEditor::~ExprEditor() = default;

// The cursor is stored even while the signal is held back, so the place compared in
// mousePressEvent stays current.
void ExprEditor::cursorMoved() {
    m_cursor = textCursor();
    if (m_cursor.block().isValid() && !m_blockCursorSignal) {
        emit blockClicked();
    }
}

// The first pass is silent and brings text and type list into step. The second announces the text,
// and a listener that asks for an element's type then finds the list ready.
void ExprEditor::setExprText(const QString& text, const QString& type) {
    {
        const QSignalBlocker blocker(this);
        setPlainText(text);
        anlysisEXP(text, type);
    }
    setPlainText(text);
}

QString ExprEditor::exprText() const {
    return toPlainText();
}

void ExprEditor::setDefaultType(const QString& type) {
    m_defaultType = type;
}

// Holds back the choice made by cursor moves. A mouse press emits blockClicked by itself and is
// not affected.
void ExprEditor::setCursorSignalBlocked(bool blocked) {
    m_blockCursorSignal = blocked;
}

int ExprEditor::cursorColumn() const {
    return textCursor().positionInBlock();
}

void ExprEditor::selectCurrentElement() {
    if (m_elementRange.size() != 2) {
        return;
    }
    const int length = toPlainText().size();
    QTextCursor cursor = textCursor();
    // The remembered range may come from a longer text, and a position beyond the end would be
    // refused by the cursor; hence the clamping. Signals are blocked below so that selecting does
    // not choose again.
    cursor.setPosition(std::clamp(m_elementRange.at(0), 0, length));
    cursor.setPosition(std::clamp(m_elementRange.at(1), 0, length), QTextCursor::KeepAnchor);
    const QSignalBlocker blocker(this);
    setTextCursor(cursor);
}

// Refreshes the type and m_elementRange, but not the chosen text or m_clickedRange, and emits
// nothing. After it, replaceText works on the element under the cursor, while addText and delText
// still go by the last click.
QString ExprEditor::updateSelectedTextInBlocked() {
    const QTextCursor cursor = textCursor();
    const Element element = splitLine(cursor.block().text(), cursor.positionInBlock());
    m_selectedType = element.type;
    m_elementRange = {element.first, element.last + 1};
    LOG_DEBUG("[ExprEditor::updateSelectedTextInBlocked] update selected str={}", element.text);
    return element.text;
}

// The variant without side effects. Here last is the position of the last character, whereas the
// stored ranges end one behind it.
QString ExprEditor::findBlockAtCursor(int& first, int& last, QString& type) const {
    const QTextCursor cursor = textCursor();
    const Element element = splitLine(cursor.block().text(), cursor.positionInBlock());
    first = element.first;
    last = element.last;
    type = element.type;
    return element.text;
}

void ExprEditor::onBlockClicked() {
    const Element element = splitLine(m_cursor.block().text(), m_cursor.positionInBlock());
    m_selectedText.set(element.text);
    m_selectedType = element.type;
    m_elementRange = {element.first, element.last + 1};
    // The old highlight is cleared over the whole text, because edits may have moved it since it
    // was set.
    highlightRange(0, toPlainText().size(), false);
    m_clickedRange = m_elementRange;
    highlightRange(m_elementRange.at(0), m_elementRange.at(1), true);
    emit textSelected(m_selectedText.value(), m_cursor.positionInBlock(), element.first, element.type);
}

void ExprEditor::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A tap on the place of the cursor moves nothing, yet chooses again.
    const QTextCursor cursor = cursorForPosition(event->pos());
    if (cursor.block().isValid() && cursor.positionInBlock() == m_cursor.positionInBlock()) {
        m_cursor = cursor;
        emit blockClicked();
    }
}

void ExprEditor::keyPressEvent(QKeyEvent* event) {
    if (m_keyInputEnabled) {
        const QString before = toPlainText();
        QPlainTextEdit::keyPressEvent(event);
        keepTypesThroughTyping(before, toPlainText());
    } else {
        event->ignore();
    }
}

// Carries the placeholder types over a key press by comparing the text before and after. Typing 2
// behind the 1 of "1 + M", with M for the placeholder, gives head 1 and shift 1: M moves from 4 to
// 5 and keeps its type. A placeholder the key touched or created gets the default type.
void ExprEditor::keepTypesThroughTyping(const QString& before, const QString& after) {
    const QVector<int> old = placeholderPositions(before);
    // If list and text disagree in number, no type can be matched to a placeholder, and the list
    // stays as it is.
    if (before == after || static_cast<std::size_t>(old.size()) != m_exprType.size()) {
        return;
    }
    // A key changes one stretch of the line: what lies before and after it keeps its types.
    const int shorter = std::min(before.size(), after.size());
    int head = 0;
    while (head < shorter && before.at(head) == after.at(head)) {
        ++head;
    }
    int tail = 0;
    // The tail may not run into the head. From "aa" to "aaa" the head takes both characters, and
    // without the limit the tail would count them again.
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) {
        ++tail;
    }
    const int shift = after.size() - before.size();
    QMap<int, QString> kept;
    for (int k = 0; k < old.size(); ++k) {
        const int at = old.at(k);
        if (at + placeholder().size() <= head) {
            kept.insert(at, m_exprType[static_cast<std::size_t>(k)]);
        } else if (at >= before.size() - tail) {
            kept.insert(at + shift, m_exprType[static_cast<std::size_t>(k)]);
        }
    }
    std::vector<QString> types;
    for (const int at : placeholderPositions(after)) {
        types.push_back(kept.value(at, m_defaultType));
    }
    m_exprType = std::move(types);
}

void ExprEditor::focusOutEvent(QFocusEvent*) {
    emit focusOut();
}

void ExprEditor::inputMethodEvent(QInputMethodEvent* event) {
    // Elements are chosen and built by touch; no composed text reaches the field.
    event->ignore();
}

// Works with a cursor of its own, so the user's cursor and selection stay. A format change also
// counts as a change of the document; blocking the signals keeps listeners from taking a highlight
// for an edit.
void ExprEditor::highlightRange(int start, int end, bool on) {
    const int length = toPlainText().size();
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    const QSignalBlocker blocker(this);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(on ? kHighlight : kNoHighlight);
    cursor.mergeCharFormat(format);
    cursor.clearSelection();
}

// Blanks are not among them, so blanks separate operands from operators: "a + b" is three
// elements, "a+b" is one.
bool ExprEditor::isTokenChar(QChar c) const {
    static const QString marks = QStringLiteral("(),.<>[]_");
    return c.isLetterOrNumber() || marks.contains(c) || m_operatorChars.contains(QString(c));
}

// Cuts the line into elements in one pass, noting calls and arrays with their brackets, and then
// picks the one at the cursor. A name or the place right behind its closing bracket stands for the
// whole call or array; a place between the brackets stands for the single argument or index. In
// "f(x,1)" columns 0, 1 and 6 give the whole call and column 3 gives x.
ExprEditor::Element ExprEditor::splitLine(const QString& line, int cursor) const {
    Element found;
    const int n = line.size();
    if (n == 0) {
        return found;
    }
    // Text between quotes is one element, whatever it holds.
    if (line.contains(QLatin1Char('"'))) {
        found.type = kString;
        found.first = 1;
        if (n > 2) {
            // For "abc" in quotes n is 5 and last is 3; without the closing quote n is 4 and last
            // is again 3. Two bare quotes give last 0, so the stored range is 1 to 1, the empty
            // place between them.
            found.last = line.endsWith(QLatin1Char('"')) ? n - 2 : n - 1;
            found.text = line.mid(1, found.last);
        } else {
            found.last = 0;
        }
        return found;
    }

    struct Range {
        int first;
        int last;
    };
    // start is the first character of the name; close stays -1 until the matching bracket is met,
    // and a group without one is never chosen.
    struct Group {
        int start;
        int open;
        int close;
    };
    QVector<Range> elements;
    QVector<Group> calls;
    QVector<Group> arrays;
    // Stacks of indexes into calls and arrays: a closing bracket belongs to the group opened last,
    // which is what makes nesting work.
    QVector<int> openCalls;
    QVector<int> openArrays;
    // Decides how arrays are cut. With the cursor outside, "a[1]" stays one element; with the
    // cursor inside, name and index become separate ones.
    const bool inside = cursorInBrackets(line, cursor);
    int tokenStart = -1;
    const auto record = [&](int first, int last) {
        // Drops empty stretches, such as the one between the brackets of "f()".
        if (first >= 0 && last >= first) {
            elements.push_back({first, last});
        }
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (!isTokenChar(c)) {
            if (tokenStart >= 0) {
                record(tokenStart, i - 1);
                tokenStart = -1;
            }
            continue;
        }
        if (tokenStart < 0) {
            tokenStart = i;
        }
        const QStringRef soFar = line.midRef(tokenStart, i - tokenStart);
        const bool hasOpen = soFar.contains(QLatin1Char('['));
        if (c == QLatin1Char('(')) {
            record(tokenStart, i - 1);
            calls.push_back({tokenStart, i, -1});
            openCalls.push_back(calls.size() - 1);
            tokenStart = -1;
        } else if (c == QLatin1Char(')')) {
            if (!openCalls.isEmpty()) {
                calls[openCalls.takeLast()].close = i;
            }
            record(tokenStart, i - 1);
            tokenStart = -1;
        } else if (c == QLatin1Char(',')) {
            // A comma inside an open index belongs to it (a two-dimensional index).
            if (!(hasOpen && !soFar.contains(QLatin1Char(']')))) {
                record(tokenStart, i - 1);
                tokenStart = -1;
            }
        } else if (c == QLatin1Char('[')) {
            if (inside) {
                record(tokenStart, i - 1);
                arrays.push_back({tokenStart, i, -1});
                openArrays.push_back(arrays.size() - 1);
                tokenStart = -1;
            }
        } else if (c == QLatin1Char(']')) {
            const bool blankNext = i + 1 < n && line.at(i + 1) == QLatin1Char(' ');
            // An array kept whole ends here only before a blank. In "a[1].b" or before a closing
            // round bracket the element goes on, and at the end of the line the code after the
            // loop records it.
            if (blankNext || !hasOpen) {
                if (!openArrays.isEmpty()) {
                    arrays[openArrays.takeLast()].close = i;
                }
                record(tokenStart, inside ? i - 1 : i);
                tokenStart = -1;
            }
        }
    }
    if (tokenStart >= 0) {
        record(tokenStart, n - 1);
    }

    const auto take = [&](int first, int last, bool arrayOrCall) {
        found.first = first;
        // elementType reads the position and text of found, so they are set first.
        found.last = last;
        found.text = line.mid(first, last - first + 1);
        found.type = elementType(line, found, arrayOrCall);
    };
    for (const Group& group : arrays) {
        if (group.close >= 0 &&
            ((cursor >= group.start && cursor <= group.open) || cursor == group.close + 1)) {
            take(group.start, group.close, true);
            return found;
        }
    }
    for (const Group& call : calls) {
        if (call.close >= 0 && ((cursor >= call.start && cursor <= call.open) || cursor == call.close + 1)) {
            take(call.start, call.close, true);
            return found;
        }
    }
    for (const Range& range : elements) {
        // The place right behind the last character still belongs to the element, so a cursor at
        // the end of a word chooses the word.
        if (range.first <= cursor && range.last + 1 >= cursor) {
            take(range.first, range.last, false);
            return found;
        }
    }
    return found;
}

// Judges an element mostly by what stands before it. The order of the tests matters: a
// placeholder's recorded type comes first, then the places that demand a fixed type, then
// constants, and the program model is asked last.
QString ExprEditor::elementType(const QString& line, const Element& element, bool arrayOrCall) const {
    // A placeholder carries the type recorded for it.
    if (element.text == placeholder()) {
        const int index = placeholderPositions(line).indexOf(element.first);
        if (index >= 0 && static_cast<std::size_t>(index) < m_exprType.size()) {
            return m_exprType[static_cast<std::size_t>(index)];
        }
    }
    const QString prefix = line.left(element.first);
    const bool wholeLine = element.first == 0 && element.last == line.size() - 1;
    if (wholeLine || endsWithOffset(prefix)) {
        return m_defaultType;
    }
    if (prefix.endsWith(QLatin1String("Pallet("))) {
        return kInt;
    }
    // A whole array or call skips these place rules and goes on to the tests below.
    if (!arrayOrCall) {
        if (startsWithOffset(prefix)) {
            const int brackets = prefix.count(QLatin1Char('[')) - prefix.count(QLatin1Char(']'));
            if (brackets != 0) {
                return kInt;
            }
            // Counts the calls still open before the element. After "OffsetC(p1, " one is open and
            // the argument is a float; after "OffsetC(Pallet(a, " two are open and it is an int.
            const int depth = prefix.count(QLatin1Char('(')) - prefix.count(QLatin1Char(')'));
            return depth == 0 ? QStringLiteral("Points") : depth == 1 ? kFloat : kInt;
        }
        if (prefix.startsWith(QLatin1String("Pallet("))) {
            return kInt;
        }
        if (prefix.contains(QLatin1Char('[')) &&
            (prefix.endsWith(QLatin1Char(',')) || prefix.endsWith(QLatin1Char('[')))) {
            return kInt;
        }
    }
    // Constants are typed as the program model types them.
    if (codewords::readsAsInt(element.text)) {
        return kInt;
    }
    if (codewords::readsAsFloat(element.text)) {
        return kFloat;
    }
    return ProgramDataModel::getInstance()->getVarType(element.text, arrayOrCall, false);
}

// ---- The placeholder type list ----

int ExprEditor::expIndexAt(int position) const {
    // The place right behind a placeholder counts as on it. The result serves as index into
    // m_exprType too, because both follow the text order.
    const QVector<int> positions = placeholderPositions(toPlainText());
    for (int k = 0; k < positions.size(); ++k) {
        if (position >= positions.at(k) && position <= positions.at(k) + placeholder().size()) {
            return k;
        }
    }
    return -1;
}

void ExprEditor::addEXPType(int pos, const QString& type) {
    const int index = expIndexAt(pos);
    if (index < 0) {
        LOG_ERROR("[ExprEditor::addEXPType] Index={} Not Exist In m_exprType", index);
        return;
    }
    // The new placeholder must already be in the text. Put between two others it has index 1, and
    // the second one's type moves to 2; an index past the end of the list appends.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(index), m_exprType.size());
    m_exprType.insert(m_exprType.begin() + static_cast<std::ptrdiff_t>(at), type);
    LOG_DEBUG("[ExprEditor::addEXPType] m_exprType Size={}", m_exprType.size());
}

void ExprEditor::delEXPType(int pos) {
    LOG_DEBUG("[ExprEditor::delEXPType] EXP Pos={}", pos);
    // The placeholder must still be in the text, since its index is found there.
    const int index = expIndexAt(pos);
    if (index < 0 || static_cast<std::size_t>(index) >= m_exprType.size()) {
        LOG_ERROR("[ExprEditor::delEXPType] Index={} Not Exist In m_exprType", index);
        return;
    }
    m_exprType.erase(m_exprType.begin() + index);
    LOG_DEBUG("[ExprEditor::delEXPType] m_exprType Size={}", m_exprType.size());
}

void ExprEditor::setEXPType(int pos, const QString& type) {
    const int index = expIndexAt(pos);
    if (index < 0 || static_cast<std::size_t>(index) >= m_exprType.size()) {
        LOG_ERROR("[ExprEditor::setEXPType] Index={} Not Exist In m_exprType", index);
        return;
    }
    m_exprType[static_cast<std::size_t>(index)] = type;
}

void ExprEditor::anlysisEXP(const QString& text, const QString& type) {
    // Rebuilds the list from the text passed in, not from the field, so the caller must see that
    // both are the same.
    m_exprType.clear();
    const int count = placeholderPositions(text).size();
    for (int index = 0; index < count; ++index) {
        m_exprType.push_back(type);
        LOG_DEBUG("[ExprEditor::anlysisEXP] Add EXP, index={}, type={}", index, type);
    }
}

// ---- Editing ----

bool ExprEditor::hasElement() const {
    // The range has two entries from the start, both -1, so before a first choice it is the empty
    // text that says no. An empty quoted string gives the same answer.
    return !m_selectedText.value().isEmpty() && m_clickedRange.size() == 2;
}

void ExprEditor::insertPlain(int pos, const QString& text) {
    const QSignalBlocker blocker(this);
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(pos, 0, toPlainText().size()));
    QTextCharFormat format;
    // An explicit format, because text inserted beside the chosen element would otherwise take
    // over its highlight.
    format.setBackground(kNoHighlight);
    cursor.insertText(text, format);
}

void ExprEditor::addTypesIn(int from, int to, const QString& type) {
    for (const int at : placeholderPositions(toPlainText())) {
        if (at >= from && at + placeholder().size() <= to) {
            addEXPType(at, type);
        }
    }
}

// Removes the characters from start up to but not including end, with the types of the
// placeholders they touch, even in part. An empty or reversed range changes nothing.
void ExprEditor::removeRange(int start, int end) {
    const QString text = toPlainText();
    start = std::clamp(start, 0, text.size());
    end = std::clamp(end, 0, text.size());
    if (start >= end) {
        return;
    }
    const QVector<int> positions = placeholderPositions(text);
    // From the last to the first: the text stands still during the loop while the list shrinks.
    // Dropping entry 1 of three first would leave index 2 pointing past the end.
    for (int k = positions.size() - 1; k >= 0; --k) {
        if (positions.at(k) < end && positions.at(k) + placeholder().size() > start) {
            delEXPType(positions.at(k));
        }
    }
    const QSignalBlocker blocker(this);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ExprEditor::moveCursorTo(int pos) {
    QTextCursor cursor = textCursor();
    const int before = cursor.position();
    cursor.setPosition(std::clamp(pos, 0, toPlainText().size()));
    setTextCursor(cursor);
    if (cursor.position() == before) {
        // The widget announces only a moved cursor; the element under it is chosen all the same.
        cursorMoved();
    }
}

void ExprEditor::selectRange(int start, int end) {
    const int length = toPlainText().size();
    QTextCursor cursor = textCursor();
    const int before = cursor.position();
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // The cursor rests at the end of the selection, so an unchanged end sends no signal even when
    // the start differs; the choice is then made by hand.
    if (cursor.position() == before) {
        cursorMoved();
    }
}

void ExprEditor::addText(const QString& text) {
    if (!hasElement()) {
        return;
    }
    const int at = m_clickedRange.at(1);
    insertPlain(at, text);
    // Three columns on passes a blank, a one-character operator and a blank: after adding " + 1"
    // the cursor stands before the 1.
    moveCursorTo(at + 3);
    LOG_DEBUG("[ExprEditor::addText] index={}, text={}", cursorColumn(), text);
    addTypesIn(at, at + text.size(), m_defaultType);
    LOG_ERROR("[ExprEditor::addText] Add Text={}", text);
}

void ExprEditor::insertText(int pos, const QString& text, const QString& type) {
    LOG_DEBUG("[ExprEditor::insertText] index={}, text={}", pos, text);
    insertPlain(pos, text);
    moveCursorTo(pos);
    addTypesIn(pos, pos + text.size(), type);
    LOG_ERROR("[ExprEditor::insertText] Insert Text={}", text);
}

void ExprEditor::replaceText(const QString& text) {
    if (!hasElement() || m_elementRange.size() != 2) {
        return;
    }
    // Goes by m_elementRange, which updateSelectedTextInBlocked can renew without a click. The old
    // element goes first and takes its types along, then the new text brings its own.
    const int first = std::clamp(m_elementRange.at(0), 0, toPlainText().size());
    removeRange(first, m_elementRange.at(1));
    insertPlain(first, text);
    moveCursorTo(first);
    addTypesIn(first, first + text.size(), m_defaultType);
    LOG_ERROR("[ExprEditor::replaceText] Replace Text={}", text);
}

// Removes the chosen element so that the expression keeps its shape. In "a + b" deleting b or the
// plus leaves "a", and deleting a leaves "b". In "a == b" a deleted side is replaced by a
// placeholder, since a comparison needs both. For a string only the text between the quotes goes.
// The three branches set the range to remove, n as the place for a new placeholder, and joined
// when an arithmetic operator went along.
void ExprEditor::delText(const QString& kind) {
    if (!hasElement()) {
        return;
    }
    const QString line = toPlainText();
    const QString chosen = m_selectedText.value();
    const int f = m_clickedRange.at(0);
    const int e = m_clickedRange.at(1);
    const QString blank = QStringLiteral(" ");

    // The next element after `from` across blanks: its first position and its end.
    const auto nextToken = [&](int from, bool allMarks, int& start, int& end) {
        start = from;
        while (start < line.size() && line.at(start) == QLatin1Char(' ')) {
            ++start;
        }
        end = start;
        while (end < line.size() && line.at(end) != QLatin1Char(' ') &&
               (allMarks ? isTokenChar(line.at(end))
                         : (line.at(end).isLetterOrNumber() || line.at(end) == QLatin1Char('_') ||
                            m_operatorChars.contains(QString(line.at(end)))))) {
            ++end;
        }
        return line.mid(start, end - start);
    };
    // The operator before `to` across blanks: its first position, or -1.
    const auto operatorBefore = [&](int to) {
        int end = to;
        while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) {
            --end;
        }
        int start = end;
        while (start > 0 &&
               (line.at(start - 1).isLetterOrNumber() || line.at(start - 1) == QLatin1Char('_') ||
                m_operatorChars.contains(QString(line.at(start - 1))))) {
            --start;
        }
        return isArithmetic(line.mid(start, end - start)) ? start : -1;
    };

    int start = f;
    int end = e;
    int n = f;
    bool joined = false;
    // The text of a string is one element, never an operator.
    if (kind != kString && (isArithmetic(chosen) || isRelational(chosen))) {
        // One column before the operator, so the blank in front of it goes too.
        start = f - 1;
        int operandStart = 0;
        int operandEnd = 0;
        // The whole operand that follows goes with its operator, an index or a call included.
        const QString operand = nextToken(e, true, operandStart, operandEnd);
        // If another operator follows instead of an operand, only the chosen one is removed.
        if (!operand.isEmpty() && !isArithmetic(operand) && !isRelational(operand)) {
            end = operandEnd;
        }
        n = f - 1;
        joined = isArithmetic(chosen);
    } else if (const int o = kind == kString ? -1 : operatorBefore(f); o >= 0) {
        start = o - 1;
        n = o - 1;
        joined = true;
    } else if (kind != kString) {
        int opStart = 0;
        int opEnd = 0;
        const QString op = nextToken(e, false, opStart, opEnd);
        if (isArithmetic(op)) {
            start = f;
            // Takes the blank behind the operator as well, so the rest does not begin with a blank
            // and get a placeholder it does not need.
            end = opEnd < line.size() && line.at(opEnd) == QLatin1Char(' ') ? opEnd + 1 : opEnd;
            n = f - 1;
            joined = true;
        }
    }
    removeRange(start, end);

    if (kind != kString) {
        const QString now = toPlainText();
        // A blank at either end shows that an operator has lost its operand there.
        if (now.startsWith(blank)) {
            LOG_DEBUG("[ExprEditor::delText] No Text At RelationalOP Forword, Add <EXP> Auto");
            insertText(0, placeholder(), m_defaultType);
        } else if (now.endsWith(blank)) {
            LOG_DEBUG("[ExprEditor::delText] No Text At RelationalOP Backword, Add <EXP> Auto");
            insertText(now.size(), placeholder(), m_defaultType);
        } else if (now.isEmpty()) {
            {
                const QSignalBlocker blocker(this);
                setPlainText(placeholder());
                anlysisEXP(placeholder(), m_defaultType);
            }
            setPlainText(placeholder());
            LOG_DEBUG("[ExprEditor::delText] No Text In ExprEditor, Add <EXP> Auto");
        } else if (!m_selectedType.isEmpty() && n >= 0 && n < now.size() && !joined) {
            LOG_DEBUG("[ExprEditor::delText] Delete A Element, Add <EXP> Of Type={} Auto", m_selectedType);
            insertText(n, placeholder(), m_selectedType);
        }
    }
    moveCursorTo(n - 1 > 0 ? std::min(n - 1, toPlainText().size()) : 1);
}

// The backspace of the field. A selection is removed whole; without one a string loses the
// character before the cursor, while elsewhere only a digit, a point or a minus may go, so names
// and brackets cannot be broken up.
void ExprEditor::lastText(const QString& kind) {
    if (!hasElement()) {
        if (kind == kString) {
            deleteCharacterBeforeCursor();
        }
        return;
    }
    const QTextCursor cursor = textCursor();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (!cursor.hasSelection()) {
        if (kind == kString) {
            deleteCharacterBeforeCursor();
            return;
        }
        const int p = cursor.position();
        start = end = p;
        if (p >= 1) {
            const QChar before = toPlainText().at(p - 1);
            if (!before.isDigit() && before != QLatin1Char('.') && before != QLatin1Char('-')) {
                return;
            }
            start = p - 1;
        }
    }
    removeRange(start, end);
    const int q = start;
    const QString now = toPlainText();
    // Looks at the character now at the cursor, or at the one before it when the cursor is at the
    // end. Deleting the 1 of "a[1]" leaves "a[]" with q at 2; look is 1 and finds "[", so an int
    // placeholder fills the index.
    const int look = q >= now.size() - 1 ? q - 1 : q;
    const QChar at = look >= 0 && look < now.size() ? now.at(look) : QChar();
    if (at.isNull() || at == QLatin1Char(' ')) {
        LOG_DEBUG("[ExprEditor::lastText] BackSpace A ArrayNumber Clear, Add 0 Auto");
        insertText(q, QStringLiteral("0"), m_defaultType);
        // The filler is left selected, so the next typed character replaces it.
        selectRange(q, q + 1);
    } else if (at == QLatin1Char('[') || at == QLatin1Char(',') || at == QLatin1Char(']')) {
        insertText(q, placeholder(), kInt);
        selectRange(q, q + placeholder().size());
    } else {
        moveCursorTo(q);
    }
}

void ExprEditor::deleteCharacterBeforeCursor() {
    const int p = textCursor().position();
    if (p <= 0) {
        LOG_ERROR("[ExprEditor::deleteCharacterBeforeCursor] deleteCharacterBeforeCursor fail;");
        return;
    }
    const QString text = toPlainText();
    // A character outside the basic plane is two units; it goes whole.
    const int start =
        p >= 2 && text.at(p - 1).isLowSurrogate() && text.at(p - 2).isHighSurrogate() ? p - 2 : p - 1;
    // Goes through removeRange, so a placeholder that loses a character also loses its type entry.
    removeRange(start, p);
    moveCursorTo(start);
}

bool ExprEditor::checkExpression(int checkKind, const QString& exprType, bool showErrors) {
    CodeParser parser(toPlainText(), QString(), QString());
    QMap<int, QString> errors;
    // Each kind runs one check of the parser on the whole text; 2 and 3 differ only in the flag
    // they pass. A kind not listed finds no errors and passes.
    switch (checkKind) {
        case 1:
            errors = parser.checkConditionLines();
            break;
        case 2:
            errors = parser.checkPointExpressions(exprType, true);
            break;
        case 3:
            errors = parser.checkPointExpressions(exprType, false);
            break;
        case 4:
            errors = parser.checkFloatExpressions(exprType);
            break;
        default:
            break;
    }
    if (errors.isEmpty()) {
        return true;
    }
    QString text;
    int number = 1;
    // Errors come in the order of the map's keys but are numbered from 1, so the number shown is
    // not the key.
    for (const QString& error : errors) {
        text +=
            withCaption(QCoreApplication::translate("QObject", "Error") + QString::number(number++), error) +
            QStringLiteral("\n");
    }
    // Kept even when nothing is shown. A later check that passes leaves it in place, so the return
    // value tells whether it is current.
    lastErrorText_ = text;
    if (showErrors) {
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Warning, QCoreApplication::translate("QObject", "compile error"), text, {}, QString(),
            QCoreApplication::translate("QObject", "affirm"));
    }
    return false;
}
