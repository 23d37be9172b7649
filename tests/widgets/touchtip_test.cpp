// The touch tip: a press held still on a cut text shows the whole of it in a tip above the finger
// until the finger lifts; a short press is a tap and shows nothing; a held button still hears its
// release.
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/basetableview.h"
#include "widgets/elidedheaderview.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/touchtip.h"

namespace {

const QString kMessage = QStringLiteral(
    "The communication status changes: the controller closed the link while the program was being "
    "downloaded");

class TouchTipTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        tip_ = TouchTip::install();
        ASSERT_NE(tip_, nullptr);
    }
    void TearDown() override {
        tip_->close();
        WidgetTest::TearDown();
    }

    // Holds a finger on the point until the tip shows, reads it and lifts; empty when no tip came.
    QString holdAndRead(QWidget* widget, const QPoint& at) {
        // A cut text reads whole also on a disabled control: the finger need only reach it.
        testsupport::finger::pressAt(widget, at, false);
        const bool shown = waitFor([this] { return tip_->isShown(); }, 5000);
        const QString text = tip_->shownText();
        testsupport::finger::liftAt(widget, at);
        EXPECT_FALSE(tip_->isShown()) << "the tip closes when the finger lifts";
        return shown ? text : QString();
    }

    // A short press: down and up at once.
    void tap(QWidget* widget, const QPoint& at) { testsupport::tapAt(widget, at); }

    TouchTip* tip_ = nullptr;
};

// A table of two narrow columns whose second cell and second title are too long for their place.
BaseTableView* narrowTable(QWidget* parent) {
    auto* table = new BaseTableView(parent);
    // Evenly stretched columns, which cut what is too wide for them.
    table->setColumnsFitTexts(false);
    table->setHeaderLabels({QStringLiteral("point"), QStringLiteral("calibration point status in words")}, 0);
    table->insertRowTexts(0, {QStringLiteral("1"), kMessage});
    table->setFixedSize(200, 120);
    return table;
}

TEST_F(TouchTipTest, AHoldOnACutLabelCellOrTitleShowsItWhole) {
    auto* layout = new QVBoxLayout(window());
    // Room above the label for the tip.
    layout->addSpacing(200);
    auto* label = new ElidedLabel(kMessage, window(), ElidedLabel::FreeText);
    label->setFixedWidth(160);
    layout->addWidget(label);
    BaseTableView* table = narrowTable(window());
    layout->addWidget(table);
    window()->show();
    ASSERT_TRUE(waitFor([label] { return label->isElided(); }));

    const QModelIndex cell = table->model()->index(0, 1);
    QHeaderView* header = table->horizontalHeader();
    const int section = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    struct Case {
        const char* name;
        QWidget* widget;
        QPoint at;
        QString whole;
    };
    const Case cases[] = {
        {"a cut label", label, label->rect().center(), kMessage},
        {"a cut cell", table->viewport(), table->visualRect(cell).center(), kMessage},
        {"a cut title", header->viewport(), QPoint(section, header->height() / 2),
         QStringLiteral("calibration point status in words")},
    };
    QSignalSpy clicked(table, &QAbstractItemView::clicked);
    for (const Case& c : cases) {
        EXPECT_EQ(holdAndRead(c.widget, c.at), c.whole) << c.name;
    }
    EXPECT_EQ(clicked.count(), 0) << "reading a cell does not tap it";

    // A text from outside may be long beyond any screen: the tip shows what a screen holds.
    label->setText(QString(50000, QLatin1Char('x')));
    ASSERT_TRUE(waitFor([label] { return label->isElided(); }));
    const QString longest = holdAndRead(label, label->rect().center());
    EXPECT_TRUE(longest.startsWith(QStringLiteral("xxxx")));
    EXPECT_LT(longest.size(), 5000);
    label->setText(kMessage);

    // The tip stands above the finger, inside the screen, in a face read at arm's length.
    testsupport::finger::pressAt(label, label->rect().center());
    ASSERT_TRUE(waitFor([this] { return tip_->isShown(); }, 5000));
    const QRect frame = tip_->tipWindow()->frameGeometry();
    EXPECT_LT(frame.bottom(), label->mapToGlobal(label->rect().center()).y());
    EXPECT_GE(tip_->tipWindow()->fontInfo().pixelSize(), 20);
    EXPECT_TRUE(tip_->tipWindow()->wordWrap());
    testsupport::finger::liftAt(label, label->rect().center());
}

TEST_F(TouchTipTest, AShortPressIsATapAndShowsNothing) {
    auto* layout = new QVBoxLayout(window());
    auto* label = new ElidedLabel(kMessage, window(), ElidedLabel::FreeText);
    label->setFixedWidth(160);
    layout->addWidget(label);
    BaseTableView* table = narrowTable(window());
    layout->addWidget(table);
    auto* button = new QPushButton(QStringLiteral("record Point"), window());
    layout->addWidget(button);
    window()->show();
    ASSERT_TRUE(waitFor([label] { return label->isElided(); }));

    QSignalSpy cellClicked(table, &QAbstractItemView::clicked);
    QSignalSpy buttonClicked(button, &QPushButton::clicked);
    tap(label, label->rect().center());
    tap(table->viewport(), table->visualRect(table->model()->index(0, 1)).center());
    tap(button, button->rect().center());
    EXPECT_FALSE(tip_->isHolding()) << "a press that let go waits for no tip";
    EXPECT_FALSE(tip_->isShown());
    EXPECT_EQ(cellClicked.count(), 1);
    EXPECT_EQ(buttonClicked.count(), 1);

    // A finger that slides (a scroll) is no hold.
    const QPoint from = label->rect().center();
    testsupport::finger::pressAt(label, from);
    QMouseEvent slide(QEvent::MouseMove, QPointF(from + QPoint(0, 40)),
                      label->mapToGlobal(from + QPoint(0, 40)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &slide);
    EXPECT_FALSE(tip_->isHolding());
    testsupport::finger::liftAt(label, from);
}

TEST_F(TouchTipTest, AButtonReadByAHoldIsNotTappedAndHearsItsRelease) {
    auto* layout = new QVBoxLayout(window());
    // A row of the event log: its message, cut, lets presses through to the row.
    auto* row = new QPushButton(window());
    auto* rowLayout = new QVBoxLayout(row);
    auto* message = new ElidedLabel(kMessage, row, ElidedLabel::FreeText);
    message->setAttribute(Qt::WA_TransparentForMouseEvents);
    rowLayout->addWidget(message);
    row->setFixedSize(200, 60);
    layout->addWidget(row);
    auto* held = new QPushButton(QStringLiteral("toZero"), window());
    held->setToolTip(QStringLiteral("moves while held"));
    layout->addWidget(held);
    window()->show();
    ASSERT_TRUE(waitFor([message] { return message->isElided(); }));

    QSignalSpy rowClicked(row, &QPushButton::clicked);
    EXPECT_EQ(holdAndRead(row, row->rect().center()), kMessage);
    EXPECT_EQ(rowClicked.count(), 0) << "reading the row does not open it";
    EXPECT_FALSE(row->isDown());
    tap(row, row->rect().center());
    EXPECT_EQ(rowClicked.count(), 1);

    // A button that acts while held, as a jog or the rows of a button group do.
    QSignalSpy pressed(held, &QPushButton::pressed);
    QSignalSpy released(held, &QPushButton::released);
    QSignalSpy heldClicked(held, &QPushButton::clicked);
    EXPECT_EQ(holdAndRead(held, held->rect().center()), QStringLiteral("moves while held"));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1) << "the finger lifting stops what the press started";
    EXPECT_EQ(heldClicked.count(), 0);
    EXPECT_FALSE(held->isDown());
}

}  // namespace
