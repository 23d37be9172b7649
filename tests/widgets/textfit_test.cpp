// Shrink-to-fit of the shared text widgets: a text that fits is drawn as it is; one a little too
// wide is drawn whole in a smaller face, without a tool tip; one too wide even for the smallest face
// is cut with "…" at that face and shows whole as its tool tip; a shorter text or a wider widget
// brings the widget's own face back. A style sheet sets the face, as the program's does.
#include <QImage>
#include <QTest>
#include <functional>

#include "fixture.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/textfit.h"

namespace {

constexpr QChar kEllipsis(0x2026);
constexpr int kFace = 18;
constexpr int kWidth = 120;

// One shared widget as the cases drive it.
struct Kind {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget*, const QString&)> setText;
    std::function<QString(QWidget*)> shown;
    std::function<qreal(QWidget*)> scale;
    // Whether its grab shows the text alone (no arrow or frame drawn in the text's colour).
    bool inkIsText;
};

const Kind kKinds[] = {
    {"ElidedLabel", [](QWidget* parent) { return new ElidedLabel(QString(), parent); },
     [](QWidget* w, const QString& text) { static_cast<ElidedLabel*>(w)->setText(text); },
     [](QWidget* w) { return static_cast<ElidedLabel*>(w)->text(); },
     [](QWidget* w) { return static_cast<ElidedLabel*>(w)->shownScale(); }, true},
    {"BaseButton", [](QWidget* parent) { return new BaseButton(QString(), QString(), parent); },
     [](QWidget* w, const QString& text) { static_cast<BaseButton*>(w)->setButtonText(text); },
     [](QWidget* w) { return static_cast<BaseButton*>(w)->shownText(); },
     [](QWidget* w) { return static_cast<BaseButton*>(w)->shownScale(); }, true},
    {"DynamicComboBox", [](QWidget* parent) { return new DynamicComboBox({}, parent); },
     [](QWidget* w, const QString& text) { static_cast<DynamicComboBox*>(w)->setOnlyItem(text); },
     [](QWidget* w) { return static_cast<DynamicComboBox*>(w)->shownText(); },
     [](QWidget* w) { return static_cast<DynamicComboBox*>(w)->shownScale(); }, false},
};

// Where the grab holds dark ink: the box the text was drawn in.
QRect ink(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class TextFitTest : public WidgetTest {};

TEST_F(TextFitTest, SharedWidgetsShrinkBeforeTheyCut) {
    ShippedFont font;
    ASSERT_TRUE(font.loaded());
    const qreal floor = static_cast<qreal>(kSmallestFacePixels) / kFace;
    struct Step {
        const char* name;
        QString text;
        int width;
        // What is drawn: the whole text at the own face, smaller, or cut at the floor.
        enum { Fits, Shrinks, Cut } drawn;
    };
    const Step steps[] = {
        {"a short text fits", "Auto", kWidth, Step::Fits},
        {"a longer one shrinks", "World coordinates", kWidth, Step::Shrinks},
        {"one too wide at the floor is cut", "World coordinates of the tool frame", kWidth, Step::Cut},
        {"a shorter text takes the own face again", "Manual", kWidth, Step::Fits},
        {"a longer one shrinks again", "World coordinates", kWidth, Step::Shrinks},
        {"a wider widget takes the own face again", "World coordinates", 400, Step::Fits},
    };
    window()->show();
    for (const Kind& kind : kKinds) {
        QWidget* widget = kind.make(window());
        widget->setStyleSheet(
            QStringLiteral("font-size: %1px; color: black; background: white; border: none; padding: 0px;")
                .arg(kFace));
        widget->setFixedHeight(48);
        widget->move(0, 0);
        widget->show();
        for (const Step& step : steps) {
            const std::string at = std::string(kind.name) + ": " + step.name;
            widget->setFixedWidth(step.width);
            kind.setText(widget, step.text);
            QCoreApplication::processEvents();
            widget->repaint();
            const QString shown = kind.shown(widget);
            const qreal scale = kind.scale(widget);
            switch (step.drawn) {
                case Step::Fits:
                    EXPECT_EQ(shown, step.text) << at;
                    EXPECT_DOUBLE_EQ(scale, 1.0) << at;
                    break;
                case Step::Shrinks:
                    EXPECT_EQ(shown, step.text) << at;
                    EXPECT_LT(scale, 1.0) << at;
                    EXPECT_GE(scale, floor) << at;
                    break;
                case Step::Cut:
                    EXPECT_TRUE(shown.endsWith(kEllipsis)) << at << " \"" << shown.toStdString() << "\"";
                    EXPECT_DOUBLE_EQ(scale, floor) << at;
                    break;
            }
            // The tool tip holds the whole text only while it is cut.
            const QString tip = step.drawn == Step::Cut ? step.text : QString();
            EXPECT_TRUE(waitFor([&] { return widget->toolTip() == tip; }))
                << at << ": tool tip \"" << widget->toolTip().toStdString() << "\"";
            if (kind.inkIsText && step.drawn != Step::Fits) {
                // Drawn in the smaller face, whatever face the style sheet gives: its ink as high as
                // the text's at the scale, and as wide.
                const QRect drawn = ink(widget);
                const QRect own = widget->fontMetrics().tightBoundingRect(shown);
                EXPECT_LE(drawn.height(), own.height() * scale + 1.5)
                    << at << ": " << drawn.height() << " px high";
                EXPECT_LE(drawn.width(), own.width() * scale + 2)
                    << at << ": " << drawn.width() << " px wide";
                EXPECT_GT(drawn.width(), own.width() * scale - 4)
                    << at << ": " << drawn.width() << " px wide";
            }
        }
        delete widget;
    }
}

TEST(TextFit, FaceAtTheFloorIsNeverShrunk) {
    QFont small;
    small.setPixelSize(kSmallestFacePixels);
    const QString text = QStringLiteral("World coordinates of the tool frame");
    const TextFit fit = fitText(text, small, 60);
    EXPECT_DOUBLE_EQ(fit.scale, 1.0);
    EXPECT_TRUE(fit.text.endsWith(kEllipsis));
    EXPECT_EQ(fit.pixels, kSmallestFacePixels);
}

}  // namespace
