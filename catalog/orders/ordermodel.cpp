/*
 * Holds the orders of the robot language by group, with their translated titles and parameter
 * labels, and answers questions about order words and program lines. buildOrders fills the groups
 * and labels from the static order table; the name, position and label lookups read that result,
 * while orderType searches the static table directly. The favourites are not held here but read
 * from the global configuration at each request, as numbers that combine group and position.
 */
#include "catalog/orders/ordermodel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "catalog/orders/operandtyping.h"
#include "catalog/orders/ordertable.h"
#include "catalog/translationmemo.h"

namespace {
const QStringList kCollectionKey = {QStringLiteral("code"), QStringLiteral("collectionOrder")};

// A catalogue text: its pieces joined, each translated unless marked to stand as written. A text
// of one piece (most of them) is translated once per build however many rows share it.
QString composedText(const char* source, TranslationMemo& once) {
    // The bar separates pieces and a leading "!" keeps a piece untranslated: "Point|!1" gives the
    // translation of "Point" followed by "1". Only texts without a bar go through the memo.
    if (std::strchr(source, '|') == nullptr) {
        return source[0] == '!' ? QString::fromLatin1(source + 1) : once(source);
    }
    QString text;
    for (const QString& piece : QString::fromLatin1(source).split(QLatin1Char('|'))) {
        text += piece.startsWith(QLatin1Char('!')) ? piece.mid(1)
                                                   : QCoreApplication::translate("QObject", piece.toLatin1());
    }
    return text;
}

// The pointer leads into the static table, so it outlives a rebuild; null means that no row has
// exactly this name.
const ordertable::OrderRow* findRow(const QString& name) {
    const auto it =
        std::find_if(ordertable::kOrders.begin(), ordertable::kOrders.end(),
                     [&](const ordertable::OrderRow& row) { return name == QLatin1String(row.name); });
    return it == ordertable::kOrders.end() ? nullptr : &*it;
}
}  // namespace

OrderModel::OrderModel()
    : QObject(nullptr),
      beginWords_{"If", "While", "For", "Func"},
      midWords_{"Errorfunc", "Else", "Elseif", "Then", "Do", "From", "To", "Step", "and", "or"},
      endWords_{"Endif", "Endwhile", "Endfor", "Endfunc"},
      smtMark_(QStringLiteral("<SMT>")),
      expMark_(QStringLiteral("<EXP>")),
      varMark_(QStringLiteral("<VAR>")),
      ifWords_{"If", "Then", "Elseif", "Else", "Endif", "and", "or"},
      whileWords_{"While", "Do", "Endwhile"},
      forWords_{"For", "From", "To", "Do", "Endfor"},
      calcOperators_{"+", "-", "*", "/"},
      compareOperators_{"==", "<", "<=", ">", ">=", "!="},
      // Shown translated in the editor's combo boxes; untranslateOrder turns them back.
      optionalParameters_{
          QT_TRANSLATE_NOOP("QObject", "Till"),       QT_TRANSLATE_NOOP("QObject", "Sense"),
          QT_TRANSLATE_NOOP("QObject", "Find"),       QT_TRANSLATE_NOOP("QObject", "Singular"),
          QT_TRANSLATE_NOOP("QObject", "TimeMax"),    QT_TRANSLATE_NOOP("QObject", "PointNumber4"),
          QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "User"),
          QT_TRANSLATE_NOOP("QObject", "Weave"),      QT_TRANSLATE_NOOP("QObject", "ConstTime")} {
    // Must run before the next line, which gathers the names from the groups filled here. Order
    // names are not translated, so allWords_ needs no renewal when buildOrders runs again.
    buildOrders();
    allWords_ = allOrders() + midWords_ + endWords_ + QStringList{QStringLiteral("Func")};
}

void OrderModel::buildOrders() {
    ++buildCount_;
    orderGroups_.clear();
    orderParameters_.clear();
    // Local to one build, so that a rebuild after a language change does not reuse the old
    // translations.
    TranslationMemo once;
    // The groups must exist before the rows are read, because each row's group number indexes this
    // list.
    for (const char* title : ordertable::kGroupTitles) {
        orderGroups_.append(OrderGroup{composedText(title, once), {}});
    }
    for (const ordertable::OrderRow& row : ordertable::kOrders) {
        orderGroups_[row.group].orders << QString::fromLatin1(row.name);
        QStringList labels;
        for (const char* label : row.labels) {
            if (label != nullptr) {
                labels << composedText(label, once);
            }
        }
        orderParameters_.insert(QString::fromLatin1(row.name), labels);
    }
}

QStringList OrderModel::allOrders() const {
    QStringList names;
    for (const OrderGroup& group : orderGroups_) {
        names << group.orders;
    }
    return names;
}

// Group -1 stands for the favourites, where `position` counts through the stored list. A stored
// 307 is resolved as group 3, position 7; negative items give an empty name, so the recursion goes
// one level deep at most.
QString OrderModel::orderName(int group, int position) const {
    if (group == -1) {
        const QList<int> stored = storedCollection();
        if (position < 0 || position >= stored.size()) {
            return QString();
        }
        const int item = stored.at(position);
        return item < 0 ? QString() : orderName(item / 100, item % 100);
    }
    if (group < 0 || group >= orderGroups_.size()) {
        return QString();
    }
    return orderGroups_.at(group).orders.value(position);
}

// The first group that holds the name wins. Without a match the outputs keep their values.
bool OrderModel::findOrder(const QString& name, int& group, int& position) const {
    if (name.isEmpty()) {
        return false;
    }
    for (int g = 0; g < orderGroups_.size(); ++g) {
        const int p = orderGroups_.at(g).orders.indexOf(name);
        if (p >= 0) {
            group = g;
            position = p;
            return true;
        }
    }
    return false;
}

// An unknown name and an order without labels both give an empty list.
QStringList OrderModel::orderParameters(const QString& name) const {
    return orderParameters_.value(name);
}

// The order table is searched first, then the ungrouped words; closing and clause words count only
// with `withEnds`, so "Endif" can otherwise come back as OrderNone.
OrderType OrderModel::orderType(const QString& word, bool withEnds) {
    if (const ordertable::OrderRow* row = findRow(word)) {
        return row->kind;
    }
    for (const ordertable::WordKind& entry : ordertable::kUngroupedWords) {
        if (word == QLatin1String(entry.word)) {
            return entry.kind;
        }
    }
    if (withEnds) {
        for (const ordertable::WordKind& entry : ordertable::kEndWords) {
            if (word == QLatin1String(entry.word)) {
                return entry.kind;
            }
        }
    }
    return OrderNone;
}

bool OrderModel::isMidPointOrder(const QString& name) const {
    const OrderType kind = orderType(name, false);
    return kind == OrderMoveC || kind == OrderArcCStart || kind == OrderArcC || kind == OrderArcCEnd;
}

bool OrderModel::isBlockOrder(const QString& name) const {
    const OrderType kind = orderType(name, false);
    return kind == OrderIf || kind == OrderWhile || kind == OrderFor;
}

// Translates each keyword at the time of the call, so `text` must be in the language now
// installed. Gives an empty text when nothing matches.
QString OrderModel::untranslateOrder(const QString& text) const {
    for (const QString& keyword : optionalParameters_) {
        if (QCoreApplication::translate("QObject", keyword.toLatin1()) == text) {
            return keyword;
        }
    }
    return QString();
}

QList<int> OrderModel::storedCollection() const {
    const QVariant value = GlobalConfig::getInstance()->getValue(kCollectionKey, QVariant());
    QList<int> items;
    if (value.type() != QVariant::List) {
        return items;
    }
    for (const QVariant& item : value.toList()) {
        items << item.toInt();
    }
    return items;
}

// Favourites are stored as group * 100 + position, so a position must stay below 100 to be decoded
// again. Removing the item before prepending it prevents duplicates and moves an order that is
// marked again to the front.
bool OrderModel::changeCollectionOrder(int group, int position, bool collect) {
    if (group < 0 || position < 0) {
        return false;
    }
    const int item = position + group * 100;
    QList<int> items = storedCollection();
    items.removeAll(item);
    if (collect) {
        items.prepend(item);
    }
    LOG_DEBUG("[OrderModel::changeCollectionOrder] item = {};collection = {};valueList.size = {}", item,
              collect, items.size());
    QVariantList stored;
    for (int value : items) {
        stored << value;
    }
    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue(kCollectionKey, stored);
    // Sent before the file is written, so the return value tells of the saving alone.
    emit senderCollectionOrder(orderName(group, position), collect);
    return config->saveFile();
}

bool OrderModel::isCollected(int group, int position) const {
    return storedCollection().contains(group * 100 + position);
}

bool OrderModel::isCollectionOrder(const QString& name) const {
    int group = 0;
    int position = 0;
    return findOrder(name, group, position) && isCollected(group, position);
}

QStringList OrderModel::collectionOrders(bool all) const {
    QStringList names;
    for (int item : storedCollection()) {
        const QString name = item < 0 ? QString() : orderName(item / 100, item % 100);
        // Without `all`, groups 0 and 1 are left out: 105 is dropped and 205 kept. Items that no
        // longer lead to an order are skipped in either case.
        if (!name.isEmpty() && (all || item / 100 > 1)) {
            names << name;
        }
    }
    return names;
}

bool OrderModel::equalsAny(const QString& text, const QStringList& list) {
    return list.contains(text);
}

bool OrderModel::endsWithAny(const QString& text, const QStringList& list) {
    return std::any_of(list.begin(), list.end(), [&](const QString& item) { return text.endsWith(item); });
}

bool OrderModel::startsWithAny(const QString& text, const QStringList& list) {
    return std::any_of(list.begin(), list.end(), [&](const QString& item) { return text.startsWith(item); });
}

// Maps rows to the keyword they begin with, and the non-empty rows that follow to an empty text.
// With the keyword "If", the lines "If a", "b", "", "c" give row 0 "If" and row 1 an empty text;
// the empty line ends the run, so row 3 is absent.
QMap<int, QString> OrderModel::rowKeywordMap(const QStringList& lines, const QStringList& keywords) const {
    QMap<int, QString> rows;
    for (int r = 0; r < lines.size(); ++r) {
        const QString& line = lines.at(r);
        for (const QString& keyword : keywords) {
            // The first match wins, so a longer keyword must stand before its own beginning:
            // "Else" would also take a line starting with "Elseif".
            if (line.startsWith(keyword) && line.contains(QLatin1Char(' '))) {
                rows.insert(r, keyword);
                break;
            }
            if (rows.contains(r - 1) && !line.isEmpty()) {
                rows.insert(r, QString());
            }
        }
    }
    return rows;
}

// Splits "MoveL p1, v100" into the order "MoveL" and the first argument "p1". A line starting with
// "#" returns before the outputs are touched; otherwise both are written, even when the result is
// false.
bool OrderModel::isPointMoveLine(const QString& line, QString& orderName, QString& pointName,
                                 bool keepIndex) const {
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('#'))) {
        return false;
    }
    const int blank = text.indexOf(QLatin1Char(' '));
    QString argument;
    if (blank < 0) {
        orderName = text;
    } else {
        orderName = text.left(blank);
        const QString rest = text.mid(blank + 1);
        // Without a comma and blank the argument stays empty.
        const int comma = rest.indexOf(QStringLiteral(", "));
        if (comma >= 0) {
            argument = rest.left(comma);
        }
    }
    QString baseName;
    const QString type =
        typing_ != nullptr ? typing_->getBasePointName(argument, baseName, keepIndex) : QString();
    pointName = type == QLatin1String("Points") ? baseName : QString();
    // The result depends on the order's group alone, not on whether a point name was found.
    return orderGroups_.value(0).orders.contains(orderName) ||
           orderGroups_.value(1).orders.contains(orderName);
}
