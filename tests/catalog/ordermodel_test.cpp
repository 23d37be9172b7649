#include <gtest/gtest.h>

#include "catalog/orders/ordermodel.h"

TEST(OrderModel, OrderTypes) {
    struct Case {
        const char* word;
        bool withEnds;
        OrderType kind;
    };
    const Case cases[] = {
        {"Endif", false, 0}, {"Endif", true, 1000},      {"Func", false, 200},    {"Func", true, 200},
        {"endif", true, 0},  {"MoveJ", false, 10},       {"ArcCEnd", false, 85},  {"=", false, 50},
        {"//", false, 60},   {"SOpenClient", false, 21}, {"TryNext", false, 202}, {"Errorfunc", true, 1102},
        {"Else", false, 0},  {"Else", true, 1101},       {"Then", true, 0},       {"", true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrderModel::orderType(QString::fromLatin1(c.word), c.withEnds), c.kind)
            << c.word << " withEnds " << c.withEnds;
    }
}

TEST(OrderModel, AllWords) {
    const QStringList words = OrderModel::getInstance()->allWords();
    // 39 orders of the groups, 10 middle words, 4 end words and "Func".
    ASSERT_EQ(words.size(), 39 + 10 + 4 + 1);
    EXPECT_EQ(words.first(), QStringLiteral("MoveJ"));
    EXPECT_EQ(words[38], QStringLiteral("TryNext"));
    EXPECT_EQ(words.last(), QStringLiteral("Func"));
    EXPECT_FALSE(words.contains(QStringLiteral("SOpenServer")));
    EXPECT_TRUE(words.contains(QStringLiteral("Errorfunc")));
}
