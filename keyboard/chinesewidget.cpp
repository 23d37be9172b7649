#include "keyboard/chinesewidget.h"

#include <QFile>
#include <QRegExp>
#include <QScroller>
#include <QTextStream>

namespace Murak {

namespace {

constexpr int kMaxItems = 30;
constexpr int kItemHeight = 50;

bool startsWithIdeograph(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const ushort c = text.at(0).unicode();
    return c >= 0x4E00 && c <= 0x9FA5;
}

}  // namespace

ChineseWidget::ChineseWidget(QWidget* parent) : QListWidget(parent) {}

QString ChineseWidget::defaultDictionaryPath() {
    return QStringLiteral(":/GoogleChineseLib/rawdict_utf16_65105_freq_sort.txt");
}

bool ChineseWidget::loadDictionary(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-16");
    const QStringList lines = stream.readAll().split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // Word, frequency, flag and the syllables; only the first and the last are used.
    QRegExp entry(QStringLiteral("(\\S+).((?:-?\\d+)(?:\\.\\d+)).((?:-?\\d+)(?:\\.\\d+)?).(.*)"),
                  Qt::CaseSensitive, QRegExp::RegExp);
    for (const QString& line : lines) {
        int pos = 0;
        while ((pos = entry.indexIn(line, pos)) != -1) {
            const QString word = entry.cap(1);
            const QString pinyin = entry.cap(4);
            const QStringList syllables = pinyin.split(QLatin1Char(' '), Qt::KeepEmptyParts);
            QString initials;
            for (const QString& syllable : syllables) {
                initials += syllable.left(1);
            }
            Bucket& bucket = dictionary_[pinyin.left(1)];
            if (syllables.size() >= 2) {
                bucket.append(qMakePair(initials, word));
            }
            bucket.append(qMakePair(QString(pinyin).remove(QLatin1Char(' ')), word));
            const int length = entry.matchedLength();
            if (length <= 0) {
                break;
            }
            pos += length;
        }
    }
    file.close();
    return true;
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
    auto* item = new QListWidgetItem(text, this);
    QFont font;
    font.setPointSize(16);
    font.setWeight(40);
    item->setFont(font);
    item->setTextAlignment(Qt::AlignCenter);
    const int p = font.pointSize();
    const int n = text.size();
    const int width = startsWithIdeograph(text) ? p + int(n * p * 1.5) : p + (2 * n * p) / 3;
    item->setSizeHint(QSize(width, kItemHeight));
}

void ChineseWidget::onItemClicked(QListWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    const QString text = item->text();
    searchPinyin(QString());
    for (const QChar c : text) {
        emit pressedChanged(-1, QString(c));
    }
}

}  // namespace Murak
