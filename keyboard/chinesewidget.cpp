/*
 * Offers Chinese words for typed pinyin as a horizontal list and sends the chosen word on
 * character by character. ensureDictionary must succeed first: it loads the dictionary and then
 * sets up the list, including the click connection. Reading files each word under the first letter
 * of its pinyin, and searchPinyin looks only in the bucket of the typed text's first letter. A
 * click empties the list down to one blank item and emits pressedChanged for the word's
 * characters.
 */
#include "keyboard/chinesewidget.h"

#include <QFile>
#include <QScroller>
#include <QTextStream>

namespace Murak {

namespace {

// Limits the dictionary words shown; the typed text comes on top of it, so the list holds at most
// 31 items.
constexpr int kMaxItems = 30;
constexpr int kItemHeight = 50;

bool startsWithIdeograph(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const ushort c = text.at(0).unicode();
    // Tests one UTF-16 unit, so a character stored as a surrogate pair gives false. U+4E2D gives
    // true.
    return c >= 0x4E00 && c <= 0x9FA5;
}

}  // namespace

ChineseWidget::ChineseWidget(QWidget* parent) : QListWidget(parent) {}

QString ChineseWidget::defaultDictionaryPath() {
    return QStringLiteral(":/GoogleChineseLib/rawdict_utf16_65105_freq_sort.txt");
}

namespace {

// Digits from `at`; the position after them, or -1 when there are none.
int digitsFrom(const QString& line, int at) {
    int i = at;
    // isDigit also accepts digits of other scripts; the second test keeps ASCII ones only.
    while (i < line.size() && line.at(i).isDigit() && line.at(i).unicode() < 0x80) {
        ++i;
    }
    return i > at ? i : -1;
}

// A number "-?d+(.d+)" from `at` (the decimals required or optional); the position after it or -1.
int numberFrom(const QString& line, int at, bool decimalsRequired) {
    int i = at;
    if (i < line.size() && line.at(i) == QLatin1Char('-')) {
        ++i;
    }
    i = digitsFrom(line, i);
    if (i < 0) {
        return -1;
    }
    // A point without digits after it is not consumed: for "3." the result is 1 when decimals are
    // optional and -1 when required.
    if (i < line.size() && line.at(i) == QLatin1Char('.')) {
        const int end = digitsFrom(line, i + 1);
        if (end > 0) {
            return end;
        }
    }
    return decimalsRequired ? -1 : i;
}

// One line "word freq flag syllables" (one separator each); false when it is none.
bool parseEntry(const QString& line, QString& word, QString& pinyin) {
    // For "AB 12.5 0 a b" the word ends at 2, the frequency at 7 and the flag at 9, so pinyin is
    // "a b". The outputs are written only on success.
    int i = 0;
    while (i < line.size() && !line.at(i).isSpace()) {
        ++i;
    }
    if (i == 0 || i >= line.size()) {
        return false;
    }
    const int afterFrequency = numberFrom(line, i + 1, true);
    if (afterFrequency < 0 || afterFrequency >= line.size()) {
        return false;
    }
    const int afterFlag = numberFrom(line, afterFrequency + 1, false);
    if (afterFlag < 0 || afterFlag >= line.size()) {
        return false;
    }
    word = line.left(i);
    pinyin = line.mid(afterFlag + 1);
    return true;
}

}  // namespace

bool ChineseWidget::readDictionary(const QString& path, QMap<QString, Bucket>& dictionary) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-16");
    const QString text = stream.readAll();
    file.close();
    // Word, frequency, flag and the syllables; only the first and the last are used. A line of
    // another shape is skipped.
    QString word;
    QString pinyin;
    int start = 0;
    // With <= a text ending in a newline yields one last empty line, which parseEntry rejects.
    // start moves on before the continue, so skipped lines cannot stall the loop.
    while (start <= text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = text.size();
        }
        const QString line = text.mid(start, end - start);
        start = end + 1;
        if (!parseEntry(line, word, pinyin)) {
            continue;
        }
        const QStringList syllables = pinyin.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        // "ni hao" goes into bucket "n" twice, as "nh" and as "nihao", so both short and full
        // typing find it. A single syllable gets only its full spelling.
        Bucket& bucket = dictionary[pinyin.left(1)];
        if (syllables.size() >= 2) {
            QString initials;
            for (const QString& syllable : syllables) {
                initials += syllable.left(1);
            }
            bucket.append(qMakePair(initials, word));
        }
        bucket.append(qMakePair(QString(pinyin).remove(QLatin1Char(' ')), word));
    }
    return true;
}

bool ChineseWidget::loadDictionary(const QString& path) {
    // Reads into a local map and swaps it in afterwards, so a file that cannot be opened leaves
    // the present dictionary untouched.
    QMap<QString, Bucket> read;
    if (!readDictionary(path, read)) {
        return false;
    }
    dictionary_.swap(read);
    return true;
}

bool ChineseWidget::ensureDictionary() {
    if (!dictionaryTried_) {
        // Set before loading, so a failed load is not repeated on later calls. It also keeps the
        // click from being connected twice here, which would emit each character twice.
        dictionaryTried_ = true;
        if (loadDictionary()) {
            applyListSettings();
        }
    }
    return !dictionary_.isEmpty();
}

void ChineseWidget::applyListSettings() {
    setFocusPolicy(Qt::NoFocus);
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    setStyleSheet(
        QStringLiteral("QListWidget { outline: none; border:1px solid #00000000; color: black; }"
                       "QListWidget::Item { width: 50px; height: 50px; }"
                       "QListWidget::Item:hover { background: #4395ff; color: white; }"
                       "QListWidget::item:selected { background: #4395ff; color: black; }"
                       "QListWidget::item:selected:!active { background: #00000000; color: black; }"));
    connect(this, &QListWidget::itemClicked, this, &ChineseWidget::onItemClicked);
}

void ChineseWidget::searchPinyin(const QString& text) {
    clear();
    // The typed text itself is the first item, so it can be chosen as it stands.
    addCandidate(text);
    if (text.isEmpty()) {
        return;
    }
    const auto found = dictionary_.constFind(text.left(1));
    if (found == dictionary_.constEnd()) {
        return;
    }
    for (const auto& pair : *found) {
        if (pair.first.startsWith(text, Qt::CaseSensitive)) {
            if (count() > kMaxItems) {
                break;
            }
            addCandidate(pair.second);
        }
    }
}

void ChineseWidget::addCandidate(const QString& text) {
    // Passing the list as parent appends the item and gives the list ownership.
    auto* item = new QListWidgetItem(text, this);
    QFont font;
    font.setPointSize(16);
    font.setWeight(40);
    item->setFont(font);
    item->setTextAlignment(Qt::AlignCenter);
    const int p = font.pointSize();
    const int n = text.size();
    // With p = 16, two ideographs give 16 + 48 = 64 and five letters 16 + 160 / 3 = 69, the
    // division being integer.
    const int width = startsWithIdeograph(text) ? p + int(n * p * 1.5) : p + (2 * n * p) / 3;
    item->setSizeHint(QSize(width, kItemHeight));
}

void ChineseWidget::onItemClicked(QListWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    // Copied first, because searchPinyin clears the list and thereby deletes item.
    const QString text = item->text();
    searchPinyin(QString());
    for (const QChar c : text) {
        emit pressedChanged(-1, QString(c));
    }
}

}  // namespace Murak
