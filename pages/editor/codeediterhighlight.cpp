/*
 * Colours program text row by row for a QTextDocument. By mode, highlightBlock either paints a
 * number-column row black or grey, or calls highlightCode, which lays one pattern after another
 * over the row so that a later colour replaces an earlier one. The word patterns come from the
 * order catalogue and are shared by all highlighters. setCodeText starts a pass over the rows,
 * which rehighlightStep carries on at each timer tick until no rows are left.
 */
#include "pages/editor/codeediterhighlight.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "app/core/globaltimermodel.h"
#include "app/core/mainwidgetstate.h"
#include "catalog/orders/ordermodel.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kOrange(255, 165, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);

// Rows coloured per step; a step reaches one row further, where the next step starts.
constexpr int kStepRows = 50;

// The two word patterns follow the catalogue: they are built again after each catalogue build.
struct WordPatterns {
    int build = -1;
    QRegularExpression orders;
    QRegularExpression blockWords;
};

const WordPatterns& wordPatterns() {
    static WordPatterns patterns;
    OrderModel* catalogue = OrderModel::getInstance();
    if (patterns.build != catalogue->buildCount()) {
        patterns.build = catalogue->buildCount();
        patterns.orders.setPattern(
            CodeEditerHighlight::buildWordPattern(catalogue->allOrders() + catalogue->optionalParameters()));
        patterns.blockWords.setPattern(CodeEditerHighlight::buildWordPattern(
            catalogue->midWords() + catalogue->endWords() + catalogue->beginWords()));
        patterns.orders.optimize();
        patterns.blockWords.optimize();
    }
    return patterns;
}

const QRegularExpression& numberPattern() {
    // The lookbehind wants a comma, an opening bracket, a blank or the row start before the
    // number, so the 12 in P12 is left alone while the -3.5 in "(-3.5" matches with its sign.
    static const QRegularExpression pattern(QStringLiteral(R"((?<=,|^|\[|\(|\s)(\-?\d+(\.\d+)?)\b)"));
    return pattern;
}

const QRegularExpression& addressPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(\b(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})\b)"));
    return pattern;
}

const QRegularExpression& commentPattern() {
    static const QRegularExpression pattern(QStringLiteral("#([^#]*)|//([^\\n]*)"));
    return pattern;
}

const QRegularExpression& stringPattern() {
    static const QRegularExpression pattern(QStringLiteral("\"(.*)\""));
    return pattern;
}

}  // namespace

CodeEditerHighlight::CodeEditerHighlight(QTextDocument* document) : QSyntaxHighlighter(document) {}

QString CodeEditerHighlight::buildWordPattern(const QStringList& words) {
    QString alternatives;
    for (const QString& word : words) {
        alternatives += word + QLatin1Char('|');
    }
    // The empty last alternative can match with zero length at a word boundary; highlightCode
    // drops such matches. Words go in unescaped, so each must be valid inside a regular
    // expression.
    return QStringLiteral("\\b(%1)\\b").arg(alternatives);
}

void CodeEditerHighlight::highlightBlock(const QString& text) {
    ++highlightedBlocks_;
    if (mode_ == 0) {
        setFormat(0, currentBlock().length(), currentBlock().blockNumber() == curRow_ ? kBlack : kGrey);
        return;
    }
    if (!MainWidgetState::loadMainWidget) {
        return;
    }
    highlightCode(text);
}

void CodeEditerHighlight::highlightCode(const QString& text) {
    const auto colour = [this, &text](const QRegularExpression& pattern, const QColor& color) {
        QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (match.capturedLength() > 0) {
                setFormat(match.capturedStart(), match.capturedLength(), color);
            }
        }
    };
    const WordPatterns& words = wordPatterns();
    colour(words.orders, kPurple);
    colour(numberPattern(), kOrange);
    colour(addressPattern(), kGreen);
    colour(words.blockWords, kBlue);
    const QString trimmed = text.trimmed();
    const bool comment = trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1String("//"));
    if (comment) {
        colour(commentPattern(), kGreen);
    } else {
        // Runs last so that order names and numbers inside quotes turn black again.
        colour(stringPattern(), kBlack);
    }
}

void CodeEditerHighlight::setCodeText(const QString& text) {
    doneRows_.clear();
    nextRow_ = 0;
    curRow_ = -1;
    lines_ = text.split(QLatin1Char('\n'));
    // Without this, a second text set during a pass would leave two connections and each tick
    // would run two steps.
    disconnect(stepConnection_);
    stepConnection_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals, this,
                              &CodeEditerHighlight::rehighlightStep, Qt::QueuedConnection);
}

void CodeEditerHighlight::rehighlightStep() {
    // For 120 rows the limit goes 50, 100, 120 and 120 again; the fourth tick makes no progress
    // and ends the pass. Row 50 is coloured in the first step and skipped through doneRows_ in the
    // second.
    const int limit = std::min(static_cast<int>(lines_.size()), nextRow_ + kStepRows);
    QTextDocument* doc = document();
    for (int row = nextRow_; row <= limit && doc != nullptr; ++row) {
        if (doneRows_.contains(row)) {
            continue;
        }
        const QTextBlock block = doc->findBlockByNumber(row);
        // The limit row can lie one past the last block, as row 120 does in a document of 120
        // rows.
        if (block.isValid()) {
            rehighlightBlock(block);
        }
        doneRows_.insert(row);
    }
    if (limit != nextRow_) {
        nextRow_ = limit;
        return;
    }
    disconnect(stepConnection_);
    stepConnection_ = {};
}
