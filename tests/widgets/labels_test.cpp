// The small labels: sizes and pictures of the picture label, the drawn rules, the header bar's
// contents, the version line's fresh value, and how much of a huge text a cutting label measures.
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include "fixture.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/closelabel.h"
#include "widgets/labels/dottedlinelabel.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/labels/versionlabel.h"

namespace {

class LabelsTest : public WidgetTest {};

// White background and no frame, so that a rule is the only thing drawn.
void plain(QWidget* widget) {
    widget->setStyleSheet("background: white; border: none;");
    widget->setAttribute(Qt::WA_StyledBackground);
}

TEST_F(LabelsTest, AnnotationWraps) {
    AnnotationLabel label("only J1 and J2 together", window(), "MyCommonLabelF16");
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(label.objectName(), "MyCommonLabelF16");
    EXPECT_EQ(label.text(), "only J1 and J2 together");
}

TEST_F(LabelsTest, BackdropSizesAndPictures) {
    struct Case {
        const char* name;
        int width;
        int height;
        bool fixed;
        bool expanding;
    };
    const Case cases[] = {
        {"fixed box", 120, 80, true, false},
        {"zero and zero expands", 0, 0, false, true},
        {"a negative width fixes nothing", -1, 50, false, false},
        {"zero width with a height: nothing", 0, 50, false, false},
    };
    for (const Case& c : cases) {
        BackdropLabel label("", c.width, c.height, window());
        EXPECT_EQ(label.minimumSize() == label.maximumSize(), c.fixed) << c.name;
        EXPECT_EQ(label.sizePolicy().horizontalPolicy() == QSizePolicy::Expanding, c.expanding) << c.name;
        EXPECT_EQ(label.sizePolicy().verticalPolicy() == QSizePolicy::Expanding, c.expanding) << c.name;
        EXPECT_TRUE(label.picturePath().isEmpty()) << c.name;
        EXPECT_TRUE(label.pixmap(Qt::ReturnByValue).isNull()) << c.name;
    }

    BackdropLabel label(":/image/svg/Warn.svg", 40, 20, window());
    EXPECT_EQ(label.picturePath(), ":/image/svg/Warn.svg");
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).height(), 20) << "scaled into the box, aspect kept";
    EXPECT_EQ(label.alignment(), Qt::AlignHCenter | Qt::AlignTop);
    label.setLabelPicture("", 60, 30);
    EXPECT_EQ(label.picturePath(), ":/image/svg/Warn.svg") << "an empty path keeps the picture";
    EXPECT_EQ(label.size(), QSize(60, 30));
    label.setLabelPicture(":/image/svg/reject.svg", 0, 0);
    EXPECT_EQ(label.picturePath(), ":/image/svg/reject.svg");
}

TEST_F(LabelsTest, DottedLineCrossesTheMiddle) {
    DottedLineLabel label("", 100, 11, window());
    plain(&label);
    const QImage shot = label.grab().toImage();
    // The first dash starts at x 2 on row 5; the rows around stay white.
    EXPECT_NE(shot.pixelColor(3, 5), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(1, 5), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(3, 4), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(3, 6), QColor(Qt::white));
}

TEST_F(LabelsTest, HeaderBarRuleAndContents) {
    CloseLabel bar(window());
    plain(&bar);
    bar.resize(400, 60);
    const QImage shot = bar.grab().toImage();
    // Antialiased along the last row: grey between the rule's colour and white.
    for (int x : {11, 200, 378}) {
        EXPECT_GE(shot.pixelColor(x, 59).red(), 186) << x;
        EXPECT_LT(shot.pixelColor(x, 59).red(), 240) << x;
    }
    EXPECT_EQ(shot.pixelColor(5, 59), QColor(Qt::white)) << "starts 10 px in";
    EXPECT_EQ(shot.pixelColor(390, 59), QColor(Qt::white)) << "ends 20 px before the edge";
    EXPECT_EQ(shot.pixelColor(200, 50), QColor(Qt::white));

    auto* first = new QHBoxLayout;
    QPointer<QLabel> old = new QLabel("old", &bar);
    first->addWidget(old);
    bar.setContentLayout(first);
    EXPECT_EQ(bar.layout(), first);
    auto* second = new QHBoxLayout;
    bar.setContentLayout(second);
    EXPECT_TRUE(old.isNull()) << "the widgets of the earlier layout are deleted";
    EXPECT_EQ(bar.layout(), second);
}

// A text far longer than any screen (an imported record's, say) is measured only as far as a
// screen could show it, hidden or shown; the label still knows it whole, and its tip reads a
// few screens of it.
TEST_F(LabelsTest, AnElidedLabelMeasuresNoMoreOfATextThanAScreenShows) {
    const QString huge = QString(2000000, QLatin1Char('w'));
    auto* label = new ElidedLabel(huge, window());
    const int screen = QFontMetrics(label->font()).horizontalAdvance(QString(1100, QLatin1Char('w')));
    EXPECT_LE(label->text().size(), 1025) << "hidden, it holds what it can show";
    EXPECT_LE(label->sizeHint().width(), screen);
    EXPECT_EQ(label->fullText().size(), huge.size());

    window()->resize(400, 60);
    label->setGeometry(0, 0, 300, 40);
    window()->show();
    ASSERT_TRUE(label->isVisible());
    EXPECT_TRUE(label->isElided());
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(huge.startsWith(label->text().chopped(1)));
    EXPECT_LE(label->sizeHint().width(), screen);
    EXPECT_GT(label->toolTip().size(), 4096) << "the tip reads more than the label shows";
    EXPECT_LE(label->toolTip().size(), 8193);
}

TEST_F(LabelsTest, VersionValueIsFetchedOnEveryShow) {
    window()->show();
    VersionLabel line("software", "1.0", window());
    const auto* name = line.findChild<QLabel*>("7F7F7F");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "software:");
    line.show();
    EXPECT_EQ(line.valueText(), "1.0") << "without a provider the constructor's value stays";
    int calls = 0;
    line.setValueProvider([&calls] { return QString("v%1").arg(++calls); });
    line.hide();
    line.show();
    EXPECT_EQ(line.valueText(), "v1");
    line.hide();
    line.show();
    EXPECT_EQ(line.valueText(), "v2");
}

}  // namespace
