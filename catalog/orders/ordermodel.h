#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "app/core/singleton.h"
#include "catalog/orders/ordergroup.h"

class OperandTyping;

// The catalogue of the robot language's orders (statements) and reserved words: the groups the
// editor's order pages show with each order's parameter labels, translated with the installed
// translation; the kind of every order word; the word lists of the checker and the tokenizer;
// and the operator's favourite orders, kept in the configuration. One process-wide instance,
// made on first use and kept until the process ends. GUI thread only.
class OrderModel : public QObject, public Singleton<OrderModel> {
    Q_OBJECT
    friend struct SingletonFactory<OrderModel>;

public:
    // Rebuilds the groups and parameter labels; start-up calls it after installing the translation.
    void buildOrders();
    // Counts the builds, so that a reader can keep what it derives from the word lists until the
    // next build.
    int buildCount() const { return buildCount_; }

    QStringList beginWords() const { return beginWords_; }
    QStringList midWords() const { return midWords_; }
    QStringList endWords() const { return endWords_; }
    QString smtMark() const { return smtMark_; }
    QString expMark() const { return expMark_; }
    QString varMark() const { return varMark_; }
    QStringList allWords() const { return allWords_; }
    QStringList ifWords() const { return ifWords_; }
    QStringList whileWords() const { return whileWords_; }
    QStringList forWords() const { return forWords_; }
    QStringList calcOperators() const { return calcOperators_; }
    QStringList compareOperators() const { return compareOperators_; }
    QVector<OrderGroup> orderGroups() const { return orderGroups_; }
    QStringList optionalParameters() const { return optionalParameters_; }

    QStringList allOrders() const;
    // Group -1 reads the favourites at that position.
    QString orderName(int group, int position) const;
    bool findOrder(const QString& name, int& group, int& position) const;
    QStringList orderParameters(const QString& name) const;
    static OrderType orderType(const QString& word, bool withEnds);
    bool isMidPointOrder(const QString& name) const;
    bool isBlockOrder(const QString& name) const;
    // The optional-parameter keyword whose translation is the text; empty when none.
    QString untranslateOrder(const QString& text) const;

    // Favourites, stored under code/collectionOrder as group * 100 + position, newest first.
    bool changeCollectionOrder(int group, int position, bool collect);
    bool isCollected(int group, int position) const;
    bool isCollectionOrder(const QString& name) const;
    // Without all, the motion and welding groups are left out.
    QStringList collectionOrders(bool all) const;

    static bool equalsAny(const QString& text, const QStringList& list);
    static bool endsWithAny(const QString& text, const QStringList& list);
    static bool startsWithAny(const QString& text, const QStringList& list);

    // Row -> keyword of every row that starts with one (and holds a blank), and "" for each
    // non-empty row that follows a marked row.
    QMap<int, QString> rowKeywordMap(const QStringList& lines, const QStringList& keywords) const;
    // True for a motion or welding order line; pointName is its first argument's base variable
    // when that is a Points variable.
    bool isPointMoveLine(const QString& line, QString& orderName, QString& pointName, bool keepIndex) const;
    // The typing service isPointMoveLine asks; not owned. Without one no point name is found.
    void setOperandTyping(OperandTyping* typing) { typing_ = typing; }
    OperandTyping* operandTyping() const { return typing_; }

signals:
    // The favourite mark of the order `orderName` is now `collection`.
    void senderCollectionOrder(const QString& orderName, bool collection);

private:
    OrderModel();
    QList<int> storedCollection() const;

    QStringList beginWords_;
    QStringList midWords_;
    QStringList endWords_;
    QString smtMark_;
    QString expMark_;
    QString varMark_;
    QStringList allWords_;
    QStringList ifWords_;
    QStringList whileWords_;
    QStringList forWords_;
    QStringList calcOperators_;
    QStringList compareOperators_;
    QVector<OrderGroup> orderGroups_;
    QMap<QString, QStringList> orderParameters_;
    QStringList optionalParameters_;
    OperandTyping* typing_ = nullptr;
    int buildCount_ = 0;
};
