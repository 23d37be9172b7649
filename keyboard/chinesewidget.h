#pragma once

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPair>
#include <QString>

namespace Murak {

// The pinyin candidate row on top of the full keyboard: the typed pinyin first, then the words of
// the embedded word list whose full pinyin or syllable initials start with it, in the list's order.
class ChineseWidget : public QListWidget {
    Q_OBJECT
public:
    // (match key, word) pairs of one first letter, in the order of the word list.
    using Bucket = QList<QPair<QString, QString>>;

    explicit ChineseWidget(QWidget* parent = nullptr);

    static QString defaultDictionaryPath();

    // Reads and indexes the word list; false when it cannot be opened.
    bool loadDictionary(const QString& path = defaultDictionaryPath());
    // The same into `dictionary`, touching no widget (any thread).
    static bool readDictionary(const QString& path, QMap<QString, Bucket>& dictionary);
    // Loads the shipped word list and applies the list settings the first time it is called; the
    // keyboard calls it when it first opens, so that start-up does not pay for the list. True
    // when a list is loaded.
    bool ensureDictionary();
    // The list settings and style of the candidate row; applied only after a successful load.
    void applyListSettings();
    void searchPinyin(const QString& text);
    void addCandidate(const QString& text);

    const QMap<QString, Bucket>& dictionary() const { return dictionary_; }

signals:
    void pressedChanged(int code, QString text);

public slots:
    void onItemClicked(QListWidgetItem* item);

private:
    QMap<QString, Bucket> dictionary_;
    bool dictionaryTried_ = false;
};

}  // namespace Murak
