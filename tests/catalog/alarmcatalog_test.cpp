/*
 * Compares the alarm catalogue with reference lists kept as Markdown fixtures, then tests how
 * placeholders are filled and codes looked up. Three parsers turn the fixture lines into maps
 * keyed by alarm code, and the first test holds alarmTable() against them. The table is shared
 * state: buildAlarmTable() must run before it is read, which the AlarmCatalog fixture does ahead
 * of each of its tests. The expected totals, such as 611 messages, are written out in the tests,
 * so a change to the catalogue has to be made in the fixtures and in these numbers too.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"

namespace {

// Every code of the reference list with its message. A line reads
// `- Group (N codes): 2 "Message"; 10109 to 10110 "Message"; ...`, or, for one group, a list of
// codes and ranges followed by `, all "Message"`.
QMap<int, QString> referenceMessages() {
    // For `10109 to 10110 "Message"` the captures are 10109, 10110 and Message. A single code
    // leaves the second capture empty, and the loops below then take the first as the end of the
    // range as well.
    static const QRegularExpression entry(QStringLiteral("(\\d+)(?: to (\\d+))? \"([^\"]*)\""));
    static const QRegularExpression code(QStringLiteral("^(\\d+)(?: to (\\d+))?$"));
    static const QRegularExpression count(QStringLiteral("\\((\\d+) codes?\\): "));
    QMap<int, QString> messages;
    for (const QString& line : fixtureLines(QStringLiteral("alarm_messages.md"))) {
        const auto head = count.match(line);
        // Cuts off the head with its count, so that the N of "(N codes)" is not taken for an alarm
        // code.
        const QString body = line.mid(head.capturedEnd());
        const int before = messages.size();
        const int all = body.indexOf(QStringLiteral(", all \""));
        if (all >= 0) {
            const QString message = quotedTexts(body.mid(all)).first();
            // With the shared message already read, the part before it is split at commas and
            // "and": `5, 7 to 9 and 12` becomes 5, "7 to 9" and 12, which inserts 5, 7, 8, 9 and
            // 12.
            for (const QString& item : body.left(all).split(QRegularExpression(QStringLiteral(", | and ")))) {
                const auto m = code.match(item);
                for (int c = m.captured(1).toInt();
                     c <= (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toInt(); ++c) {
                    messages.insert(c, message);
                }
            }
        } else {
            auto it = entry.globalMatch(body);
            while (it.hasNext()) {
                const auto m = it.next();
                const int last = (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toInt();
                for (int c = m.captured(1).toInt(); c <= last; ++c) {
                    messages.insert(c, m.captured(3));
                }
            }
        }
        // Compares the growth of the map with the count the line states. A code listed twice
        // overwrites its entry and adds nothing, so duplicates show up here just as entries the
        // patterns missed do.
        EXPECT_EQ(messages.size() - before, head.captured(1).toInt()) << line.left(60).toStdString();
    }
    return messages;
}

// Cause and remedy of the codes the reference table lists: `| 2 | "Cause" | "Remedy" |`, where
// `empty` stands for the empty text and \n for a line break.
QMap<int, QPair<QString, QString>> referenceCauses() {
    QMap<int, QPair<QString, QString>> causes;
    for (const QString& line : fixtureLines(QStringLiteral("alarm_causes.md"))) {
        const QStringList cells = tableCells(line);
        bool isCode = false;
        // The heading and the rule under it have no number in their first cell and are skipped.
        // value(0) gives an empty text for a line without cells, where an index would be out of
        // range.
        const int code = cells.value(0).toInt(&isCode);
        if (!isCode) {
            continue;
        }
        // The fixture writes a line break as a backslash and an n, two characters, which become
        // one real line break here.
        auto text = [](const QString& cell) {
            return cell == QLatin1String("empty")
                       ? QString()
                       : quotedTexts(cell).first().replace(QStringLiteral("\\n"), "\n");
        };
        causes.insert(code, {text(cells[1]), text(cells[2])});
    }
    return causes;
}

// Codes whose three texts are one and the same, from the reference notes on particular texts:
// `1 and 2 agree in all three texts ("Text")`.
QMap<int, QString> referenceAgreements() {
    static const QRegularExpression agree(
        QStringLiteral("(\\d+) and (\\d+) agree in all three texts \\(\"([^\"]*)\"\\)"));
    QMap<int, QString> texts;
    for (const QString& line : fixtureLines(QStringLiteral("alarm_particulars.md"))) {
        auto it = agree.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            // One sentence yields two entries, one for either code, so the two agreements the test
            // expects are a single pair.
            texts.insert(m.captured(1).toInt(), m.captured(3));
            texts.insert(m.captured(2).toInt(), m.captured(3));
        }
    }
    return texts;
}

class AlarmCatalog : public ::testing::Test {
protected:
    void SetUp() override { buildAlarmTable(); }
};

}  // namespace

TEST_F(AlarmCatalog, MatchesTheReferenceTexts) {
    buildAlarmTable();  // a second build replaces, never duplicates
    const QMap<int, QString> messages = referenceMessages();
    QMap<int, QPair<QString, QString>> causes = referenceCauses();
    ASSERT_EQ(messages.size(), 611);
    ASSERT_EQ(causes.size(), 51);
    const QMap<int, QString> agreements = referenceAgreements();
    ASSERT_EQ(agreements.size(), 2);
    // The messages of the agreeing codes are compared at once; their shared text then joins the
    // expected causes as both cause and remedy, and the loop over the table checks those with the
    // rest.
    for (auto it = agreements.cbegin(); it != agreements.cend(); ++it) {
        EXPECT_EQ(messages.value(it.key()), it.value()) << it.key();
        causes.insert(it.key(), {it.value(), it.value()});
    }
    // Compares the complete key lists, so a code missing from the table fails as much as one the
    // reference lacks.
    EXPECT_EQ(alarmTable().keys(), messages.keys());

    int withPlaceholder = 0;
    for (const AlarmText& alarm : alarmTable()) {
        const auto c = alarm.code;
        EXPECT_EQ(alarm.info, messages.value(c)) << c;
        // The reference comes first, so a listed code is held to its exact texts whatever its
        // number. For the others the number decides: from 50001 up both texts must be empty, below
        // that neither may be blank.
        if (causes.contains(c)) {
            EXPECT_EQ(alarm.cause, causes.value(c).first) << c;
            EXPECT_EQ(alarm.method, causes.value(c).second) << c;
        } else if (c >= 50001) {
            // The pendant's own result codes and the compiler's have message only.
            EXPECT_TRUE(alarm.cause.isEmpty() && alarm.method.isEmpty()) << c;
        } else {
            EXPECT_FALSE(alarm.cause.trimmed().isEmpty()) << c;
            EXPECT_FALSE(alarm.method.trimmed().isEmpty()) << c;
        }
        // Counts alarms, not placeholders: one with %1 in several of its texts adds one.
        if ((alarm.info + alarm.cause + alarm.method).contains(QStringLiteral("%1"))) {
            ++withPlaceholder;
        }
    }
    EXPECT_EQ(withPlaceholder, 33);
    // The last four characters are the full-width semicolon, written as its three UTF-8 bytes,
    // then %1 and a blank. The trailing blank belongs to the text and must not be trimmed.
    EXPECT_EQ(alarmTable().value(1008).cause.right(4), QString::fromUtf8("\xef\xbc\x9b%1 "));
}

// Codes that share one message still tell their causes apart where the controller does; the broad
// groups share one honest pair.
TEST_F(AlarmCatalog, CausesOfSharedMessages) {
    const AlarmText lines1 = alarmTable().value(10655);
    const AlarmText bytes1 = alarmTable().value(10660);
    QSet<QString> capacityCauses;
    for (int thread = 1; thread <= 5; ++thread) {
        // Thread 1 to 5 maps to 10655 to 10659 for lines and to 10660 to 10664 for bytes. The set
        // merges equal texts, so a size of 10 afterwards means that no two causes are the same.
        const QString lines = alarmTable().value(10654 + thread).cause;
        const QString bytes = alarmTable().value(10659 + thread).cause;
        EXPECT_TRUE(lines.contains(QStringLiteral("thread %1 ").arg(thread))) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("lines"))) << lines.toStdString();
        EXPECT_TRUE(bytes.contains(QStringLiteral("thread %1 ").arg(thread))) << bytes.toStdString();
        EXPECT_TRUE(bytes.contains(QStringLiteral("bytes"))) << bytes.toStdString();
        capacityCauses << lines << bytes;
    }
    EXPECT_EQ(capacityCauses.size(), 10);
    EXPECT_EQ(lines1.info, bytes1.info);

    // The words of the causes of 2001 to 2013 are separated by no-break spaces only.
    for (int c = 2001; c <= 2013; ++c) {
        const QString cause = alarmTable().value(c).cause;
        EXPECT_TRUE(cause.contains(QChar(0x00a0))) << c;
        EXPECT_FALSE(cause.contains(QLatin1Char(' '))) << c;
    }

    // Sets merge equal texts, so a size of 1 shows that the whole group shares one cause and one
    // remedy. It also shows that the group is not empty, which first() further down relies on. The
    // three codes left out below are not held to that pair.
    QSet<QString> systemCauses;
    QSet<QString> systemRemedies;
    for (const AlarmText& alarm : alarmTable()) {
        if (alarm.info == QLatin1String("Socket Communication Error")) {
            EXPECT_EQ(alarm.cause, alarm.method) << alarm.code;
        }
        if (alarm.info == QLatin1String("System error") && alarm.code != 2100 && alarm.code != 2135 &&
            alarm.code != 2298) {
            systemCauses << alarm.cause;
            systemRemedies << alarm.method;
        }
    }
    ASSERT_EQ(systemCauses.size(), 1);
    ASSERT_EQ(systemRemedies.size(), 1);
    EXPECT_TRUE(systemCauses.values().first().contains(QStringLiteral("internal error")));
    EXPECT_TRUE(systemRemedies.values().first().contains(QStringLiteral("restart the controller")));
}

TEST(FillAlarmArg, FillsEveryPlaceholder) {
    struct Case {
        const char* name;
        QString text;
        QString argument;
        QString expected;
    };
    // QString::arg would not meet these cases: it replaces the lowest-numbered marker, so "%2 and
    // %10" with x would become "x and %10". Here %1 alone counts, and %10 is %1 followed by a 0.
    // With an empty argument, one blank goes too when the placeholder stood between two: "Axis %1
    // maximum" becomes "Axis maximum", while "(%1-1)" loses nothing more.
    const Case cases[] = {
        {"user name", "Login:User %1 succeeded", "admin", "Login:User admin succeeded"},
        {"no placeholder", "Servo error", "admin", "Servo error"},
        {"no placeholder, empty argument", "Servo error", "", "Servo error"},
        {"twice", "Axis %1 to axis %1", "3", "Axis 3 to axis 3"},
        {"argument taken as it is", "Speed %1 of %1", "50%2", "Speed 50%2 of 50%2"},
        {"placeholder only, empty", "%1", "", ""},
        {"between words, empty", "Axis %1 maximum soft limit overreach", "",
         "Axis maximum soft limit overreach"},
        {"inside a formula, empty", "SFD3001+60*( %1 -1)", "", "SFD3001+60*( -1)"},
        {"at the end, empty", "value\xef\xbc\x9b%1 ", "", "value\xef\xbc\x9b "},
        {"glued to words, empty", "(%1-1)", "", "(-1)"},
        {"other digits are no placeholder", "%2 and %10", "x", "%2 and x0"},
        {"empty text", "", "x", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillAlarmArg(c.text, c.argument), c.expected) << c.name;
    }
}

TEST_F(AlarmCatalog, EmptyArgumentsLeaveNoPlaceholderAndNoBlankPair) {
    const QString pair = QStringLiteral("  ");
    for (const AlarmText& alarm : alarmTable()) {
        for (const QString& text : {alarm.info, alarm.cause, alarm.method}) {
            const QString filled = fillAlarmArg(text, QString());
            EXPECT_FALSE(filled.contains(QStringLiteral("%1"))) << alarm.code;
            EXPECT_FALSE(filled.contains(pair)) << alarm.code << ": " << filled.toStdString();
        }
    }
    // The remedy of 20035 holds the formula twice, and both places must receive the argument.
    const QString remedy = fillAlarmArg(alarmTable().value(20035).method, QStringLiteral("2"));
    EXPECT_EQ(remedy.count(QStringLiteral("SFD3001+60*( 2 -1)")), 2);
}

TEST_F(AlarmCatalog, LookupsFillTheirArgumentsOrReportUnknownCodes) {
    // The three arguments belong to message, cause and remedy in that order. This code has no
    // cause, so the x given for it must not turn up.
    const AlarmText login =
        alarmText(50400, QStringLiteral("admin"), QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(login.code, 50400);
    EXPECT_EQ(login.info, QStringLiteral("Login:User admin succeeded"));
    EXPECT_EQ(login.cause, QString());

    // Different arguments show which text receives which: 3 goes to the cause and 4 to the remedy,
    // while i is dropped because this message has no placeholder.
    const AlarmText axis = alarmText(20005, QStringLiteral("i"), QStringLiteral("3"), QStringLiteral("4"));
    EXPECT_EQ(axis.info, QStringLiteral("Overspeed alarm"));
    EXPECT_EQ(axis.cause, QStringLiteral("Axle 3 overspeed, slow down to stop"));
    EXPECT_EQ(axis.method, QStringLiteral("Reduce axis 4 instruction target speed"));

    EXPECT_EQ(alarmMessage(2269), QStringLiteral("Emergency stop triggered"));
    EXPECT_EQ(alarmMessage(50402, QStringLiteral("bob")), QStringLiteral("Login:User bob does not exist"));

    // Codes the system returns without a catalogue entry.
    QVector<int> unknown = {50700, 50701, 61000, 61001, 61002, 0, -1};
    for (int c = 60001; c <= 60012; ++c) {
        unknown.append(c);
    }
    for (int c : unknown) {
        // An unknown code comes back in the result, so a caller can still show the number beside
        // the general message. The arguments must leave no trace.
        const AlarmText text = alarmText(c, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        EXPECT_EQ(text.code, c);
        EXPECT_EQ(text.info, QStringLiteral("Unknown message.")) << c;
        EXPECT_TRUE(text.cause.isEmpty() && text.method.isEmpty()) << c;
        EXPECT_EQ(alarmMessage(c, QStringLiteral("a"), true), QStringLiteral("Unknown message.")) << c;
    }
    // A lookup through QMap's operator[] would insert an empty entry for a missing code; the
    // unchanged size shows that the lookups above added none.
    EXPECT_EQ(alarmTable().size(), 611);
}

TEST_F(AlarmCatalog, AnUncheckedMessageOfAnUnknownCodeIsEmptyAndLeavesTheTableAlone) {
    // The last argument decides what an unknown code gives: false an empty text, which a caller
    // can test for, true the general message.
    EXPECT_EQ(alarmMessage(70000, QStringLiteral("a"), false), QString());
    EXPECT_FALSE(alarmTable().contains(70000));
    EXPECT_EQ(alarmTable().size(), 611);
    EXPECT_EQ(alarmMessage(70000, QString(), true), QStringLiteral("Unknown message."));
}
