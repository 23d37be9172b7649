#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "app/core/singleton.h"

// The kind number of an order word; 0 is no order word.
using OrderType = int;

// The instruction catalogue of the robot language: its groups of instructions and the parameter
// names of each, translated with the installed translation. One process-wide instance, made on
// first use and kept until the process ends.
class OrderModel : public QObject, public Singleton<OrderModel> {
    Q_OBJECT
    friend struct SingletonFactory<OrderModel>;

public:
    // Rebuilds the translated catalogue; the language loading calls it after the other catalogues.
    void buildOrders();

    // The kind of `word` (exact, case-sensitive). The block-closing and clause words report
    // theirs only with `withEnds`; any other word is 0.
    static OrderType orderType(const QString& word, bool withEnds);

    QStringList beginWords() const { return beginWords_; }
    QStringList midWords() const { return midWords_; }
    QStringList endWords() const { return endWords_; }
    QString smtMark() const { return smtMark_; }
    QString expMark() const { return expMark_; }
    QString varMark() const { return varMark_; }
    // Every order of every group, then the middle words, the end words and "Func".
    QStringList allWords() const { return allWords_; }
    // Every order name of every group, group by group.
    QStringList allOrders() const;

signals:
    // The favourite mark of the instruction `orderName` is now `collection`.
    void senderCollectionOrder(const QString& orderName, bool collection);

private:
    OrderModel();

    QStringList beginWords_;
    QStringList midWords_;
    QStringList endWords_;
    QString smtMark_;
    QString expMark_;
    QString varMark_;
    QStringList allWords_;
};
