/*
 * Checks the candidate list of pinyin input on a small dictionary written to disk for each
 * Candidates test, so the expected words and their order are known exactly. Loading files (pinyin,
 * word) pairs under the first letter; searchPinyin then fills the list with the typed text
 * followed by the words that match it, and clicking an item sends its characters out through
 * pressedChanged. The CandidateList tests build their own list instead, to cover the settings, a
 * missing file and the shipped dictionary.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fixture.h"
#include "keyboard/chinesewidget.h"

namespace {

using Murak::ChineseWidget;

// A small word list in the shipped list's format: one-character words first, then longer ones.
// Twelve one-character and ten two-character words start with n: 32 pairs for "n".
const QStringList kDictionary = {
    "你 100.0 0 ni",
    "年 99.0 0 nian",
    "那 98.0 0 na",
    "能 97.0 0 neng",
    "内 96.0 0 nei",
    "男 95.0 0 nan",
    "女 94.0 0 nv",
    "农 93.0 0 nong",
    "难 92.0 0 nan",
    "牛 91.0 0 niu",
    "鸟 90.0 0 niao",
    "南 89.0 0 nan",
    "中 88.0 1 zhong",
    "在 87.0 0 zai",
    "not a line of the list",
    "你们 50.0 0 ni men",
    "年轻 49.0 0 nian qing",
    "能够 48.0 0 neng gou",
    "内容 47.0 0 nei rong",
    "南宁 46.0 0 nan ning",
    "农民 45.0 0 nong min",
    "女儿 44.0 0 nv er",
    "难过 43.0 0 nan guo",
    "牛奶 42.0 0 niu nai",
    "年年 41.0 0 nian nian",
    "中国 40.0 0 zhong guo",
    "祖国 39.0 0 zu guo",
    "重工 38.0 0 zhong gong",
    "中国人 10.0 0 zhong guo ren",
};

// Reads the items row by row, so comparing the result checks order and duplicates as well as
// content.
QStringList texts(const ChineseWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.item(i)->text();
    }
    return out;
}

// Cuts at each single blank, so an expected text that itself holds a blank cannot be written this
// way: "n " would become "n" and an empty string. Such cases spell out their list.
QStringList split(const char* utf8) {
    return QString::fromUtf8(utf8).split(' ');
}

// Every test gets a new directory and a freshly loaded list, so a search or a choice in one test
// leaves nothing behind for the next. A failed assertion in SetUp keeps the test body from
// running.
class Candidates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(list_.loadDictionary(kbtest::writeDictionary(dir_.path(), kDictionary)));
    }
    // Removes the directory and the dictionary in it when the test object is destroyed.
    QTemporaryDir dir_;
    ChineseWidget list_;
};

// The ten pairs under "z" are one each for 中 and 在 and two each for the four longer words,
// initials first. That puts 中国 at 2 and 3 and 中国人 at 8 and 9. The malformed line adds no key of
// its own.
TEST_F(Candidates, IndexByFirstLetterInitialsBeforeFullPinyin) {
    EXPECT_EQ(list_.dictionary().keys(), QStringList({"n", "z"}));
    const ChineseWidget::Bucket& z = list_.dictionary().value("z");
    ASSERT_EQ(z.size(), 10);
    EXPECT_EQ(z.at(0), qMakePair(QString("zhong"), QString::fromUtf8("中")));
    EXPECT_EQ(z.at(2), qMakePair(QString("zg"), QString::fromUtf8("中国")));
    EXPECT_EQ(z.at(3), qMakePair(QString("zhongguo"), QString::fromUtf8("中国")));
    EXPECT_EQ(z.at(8), qMakePair(QString("zgr"), QString::fromUtf8("中国人")));
}

// The typed text is always item 0, and the words follow when one of their keys begins with it.
// "zg" finds 中国, 祖国 and 重工 by their full initials and 中国人 because "zgr" starts with "zg";
// "zhongguo" leaves out 重工, whose key is "zhonggong".
TEST_F(Candidates, SearchTable) {
    struct Case {
        const char* typed;
        QStringList expected;
    };
    const Case cases[] = {
        {"zg", split("zg 中国 祖国 重工 中国人")},
        {"zhong", split("zhong 中 中国 重工 中国人")},
        {"zhongguo", split("zhongguo 中国 中国人")},
        {"nn", split("nn 南宁 牛奶 年年")},
        // Letters that start no pinyin, upper case, a blank or a digit: only the typed text.
        {"i", {"i"}},
        {"N", {"N"}},
        {"n ", {"n "}},
        {"n1", {"n1"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        list_.searchPinyin(c.typed);
        EXPECT_EQ(texts(list_), c.expected) << c.typed << ": " << texts(list_).join(' ').toStdString();
    }
}

// Twelve single characters and nine longer words counted twice make 12 + 18 = 30 words; the typed
// "n" in front is not part of that limit, hence 31 items.
TEST_F(Candidates, ThirtyWordsAtMostInFileOrderWithDuplicates) {
    list_.searchPinyin("n");
    // One-character words first; each longer word twice (initials and full pinyin both match);
    // the 31st and 32nd matching pairs (年年 twice) are cut off.
    const QStringList expected = split(
        "n 你 年 那 能 内 男 女 农 难 牛 鸟 南 你们 你们 年轻 年轻 能够 能够 内容 内容 南宁 南宁 农民 农民 "
        "女儿 "
        "女儿 难过 难过 牛奶 牛奶");
    EXPECT_EQ(texts(list_), expected);
    EXPECT_EQ(list_.count(), 31);
}

// The expected widths start from 16 for an empty text, and a Chinese character adds 24: 16 + 2 *
// 24 = 64 and 16 + 3 * 24 = 88. Latin letters are narrower and do not add up in whole tens: "n"
// adds 10, but the five letters of "zhong" add 53.
TEST_F(Candidates, ItemFontAndWidths) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {{"中国", 64}, {"zhong", 69}, {"", 16}, {"n", 26}, {"中国人", 88}};
    for (const Case& c : cases) {
        list_.clear();
        list_.addCandidate(QString::fromUtf8(c.text));
        QListWidgetItem* item = list_.item(0);
        EXPECT_EQ(item->sizeHint(), QSize(c.width, 50)) << c.text;
        EXPECT_EQ(item->font().pointSize(), 16);
        EXPECT_EQ(item->font().weight(), 40);
        EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter));
    }
}

// Item 4 for "zg" is 中国人, after the typed text and three two-character words. The list is shown
// 600 wide so that this item lies inside the viewport and can be tapped.
TEST_F(Candidates, ChoiceTypesEachCharacterThenLeavesOneEmptyItem) {
    list_.applyListSettings();
    list_.resize(600, 50);
    list_.show();
    list_.searchPinyin("zg");
    QSignalSpy typed(&list_, &ChineseWidget::pressedChanged);
    testsupport::finger::tapAt(list_.viewport(), list_.visualItemRect(list_.item(4)).center());
    // The signals need not have arrived when the tap returns, so the test runs the event loop
    // until there are three, one per character. The code -1 marks text that belongs to no key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed.count() == 3; }, 10000)) << typed.count();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(typed.at(i).at(0).toInt(), -1);
        EXPECT_EQ(typed.at(i).at(1).toString(), QString::fromUtf8("中国人").mid(i, 1));
    }
    EXPECT_EQ(texts(list_), QStringList({""}));
    // The empty item types nothing.
    list_.onItemClicked(list_.item(0));
    EXPECT_EQ(typed.count(), 3);
    EXPECT_EQ(texts(list_), QStringList({""}));
}

// The settings are checked on a list that has loaded no dictionary, so they must not depend on
// one.
TEST(CandidateList, SettingsAfterLoad) {
    ChineseWidget list;
    list.applyListSettings();
    EXPECT_EQ(list.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(list.flow(), QListView::LeftToRight);
    EXPECT_FALSE(list.isWrapping());
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    EXPECT_TRUE(list.styleSheet().startsWith("QListWidget { outline: none;"));
}

// A failed load is reported by the return value, and searching afterwards still offers the typed
// text.
TEST(CandidateList, MissingFileLeavesItEmpty) {
    ChineseWidget list;
    EXPECT_FALSE(list.loadDictionary("/nonexistent/dict.txt"));
    EXPECT_TRUE(list.dictionary().isEmpty());
    list.searchPinyin("zhong");
    EXPECT_EQ(texts(list), QStringList({"zhong"}));
}

// Checks only what holds however the shipped list is ordered: the typed text first, 中国 somewhere
// after it, and at most 30 words.
TEST(CandidateList, ShippedListFindsZhongguo) {
    ChineseWidget list;
    ASSERT_TRUE(list.loadDictionary());
    list.searchPinyin("zhongguo");
    EXPECT_EQ(list.item(0)->text(), "zhongguo");
    EXPECT_TRUE(texts(list).contains(QString::fromUtf8("中国")));
    EXPECT_LE(list.count(), 31);
}

}  // namespace
