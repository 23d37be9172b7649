// Renders the foundation controls in their states with the program's style sheet, once in
// English and once with the Chinese translation, into <build>/gallery for a person to look at.
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <memory>

#include "fixture.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/iconwidget.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/closelabel.h"
#include "widgets/labels/dottedlinelabel.h"
#include "widgets/labels/versionlabel.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/scrollareawidget.h"

namespace {

// A bare second-level page that shows just its number, so the sheet needs none of the program's
// real pages.
class GalleryPage : public BaseSecond {
public:
    GalleryPage(int first, int second, QWidget* parent) : BaseSecond(first, second, parent) {}
    void initLayout() override {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(createTitleLabel(QString("page %1").arg(secondID()), this));
        // The stretch takes the free height and keeps the title at the top.
        layout->addStretch();
    }
};

// Makes both levels of a menu: -1 as the second menu asks for the first-level frame, any other
// value for one of its pages.
class GalleryFactory : public AbstractFactory {
public:
    QWidget* create(int firstMenu, int secondMenu, QWidget* parent) override {
        if (secondMenu == -1) {
            auto* page = new MiddleWidgetBase(firstMenu, parent);
            auto* layout = new QHBoxLayout(page);
            layout->addWidget(page->buttonGroup(), 0, Qt::AlignTop);
            // The page stack has the only stretch factor, so it takes the width the button column
            // leaves.
            layout->addWidget(page->pageStack(), 1);
            return page;
        }
        return new GalleryPage(firstMenu, secondMenu, parent);
    }
};

// Builds each control under the window and grabs it at once, so later blocks cannot change an
// earlier shot. The window owns the controls, and they go when the host is deleted.
void renderControlsSheet(QWidget* window, const QString& title, const QString& file) {
    GallerySheet sheet(title);

    auto* buttons = whiteHolder(window, 540, 60);
    auto* buttonRow = new QHBoxLayout(buttons);
    auto* normal = new BaseButton("MiddleWidget", ":/image/svg/Settings_off.svg",
                                  ":/image/svg/Settings_on.svg", "robot", buttons);
    auto* selected = new BaseButton("MiddleWidget", ":/image/svg/Settings_off.svg",
                                    ":/image/svg/Settings_on.svg", "robot", buttons);
    selected->setSelected(true);
    buttonRow->addWidget(normal);
    buttonRow->addWidget(selected);
    sheet.add("BaseButton normal / selected", buttons);

    auto* underline = whiteHolder(window, 200, 60);
    auto* underlineRow = new QVBoxLayout(underline);
    underlineRow->addWidget(new UnderlineButton("MiddleWidget", "", "", "inching Para", underline));
    sheet.add("UnderlineButton", underline);

    auto* row = new ButtonGroup_H(window);
    row->resize(540, 40);
    for (const char* text : {"manual", "auto", "fullspeed"}) {
        row->addButton("MiddleWidget", text);
    }
    row->show();
    // Chosen through a tap and not a setter, so the shot shows what a user's touch leads to.
    // Positions count from 0, so 1 is the second button.
    testsupport::tap(row->managedAt(1));
    sheet.add("ButtonGroup_H, second chosen", row);

    auto* column = new ButtonGroup_V(window);
    column->resize(168, 160);
    // Three buttons of 40 pixels take 120 of the column's 160.
    column->setButtonSize(168, 40);
    for (const char* text : {"robot", "advanced", "backups"}) {
        column->addUnderlineButton("MiddleWidget", ":/image/svg/Settings_off.svg",
                                   ":/image/svg/Settings_on.svg", text);
    }
    column->show();
    testsupport::tap(column->managedAt(0));
    sheet.add("ButtonGroup_V", column);

    auto* bars = whiteHolder(window, 540, 120);
    auto* barsLayout = new QVBoxLayout(bars);
    // The callbacks are empty because only the look of the bar matters here.
    barsLayout->addLayout(createDynamicButtonBar(
        bars, [] {}, [] {}, [] {}));
    barsLayout->addWidget(createTitleLabel("JointJogPara", bars));
    sheet.add("createDynamicButtonBar, createTitleLabel", bars);

    CloseLabel* bar = createTitleBar("Edit parameters", "CloseLabel", window, [] {});
    bar->resize(540, 60);
    sheet.add("createTitleBar (CloseLabel)", bar);

    auto* labels = whiteHolder(window, 540, 170);
    auto* labelsLayout = new QVBoxLayout(labels);
    labelsLayout->addWidget(new AnnotationLabel("J1 and J2 may be chosen together; the others one at a time.",
                                                labels, "MyCommonLabelF16"));
    labelsLayout->addWidget(new DottedLineLabel("", 300, 11, labels));
    labelsLayout->addWidget(new BackdropLabel(":/image/svg/Settings_on.svg", 48, 48, labels));
    auto* version = new VersionLabel("software", "1.0.0", labels);
    labelsLayout->addWidget(version);
    sheet.add("AnnotationLabel, DottedLineLabel, BackdropLabel, VersionLabel", labels);

    auto* banners = whiteHolder(window, 540, 70);
    auto* bannerLayout = new QVBoxLayout(banners);
    auto* down = new IconWidget(":/image/svg/Warn.svg", "", banners);
    auto* stopped = new IconWidget(":/image/svg/Warn.svg", "", banners);
    // Only this banner is given a state; the other shows the one it starts with, so the two can be
    // compared.
    stopped->setLinkState(1);
    bannerLayout->addWidget(down);
    bannerLayout->addWidget(stopped);
    sheet.add("IconWidget, link states 0 and 1", banners);

    auto* area = new ScrollAreaWidget(window, true, "ScrollAreaFFF");
    auto* grid = new QGridLayout;
    area->setContentLayout(grid, 100, 9, 9, 5);
    // Seven cells of 100 pixels need at least 700, more than the area's 540, so they cannot fit in
    // one row.
    for (int i = 0; i < 7; ++i) {
        auto* cell = new BaseButton("language", QString("cell %1").arg(i));
        cell->setFixedSize(100, 40);
        area->addWidget(cell);
    }
    area->resize(540, 160);
    sheet.add("ScrollAreaWidget grid, re-flowed", area);

    GalleryFactory factory;
    // The factory is a local object, so it is registered for this one call only and taken out
    // again before the ASSERT below, which may leave the function early. Otherwise the registry
    // would keep a pointer to a destroyed object.
    InterfaceFactory::getInstance()->registerFactory(2, &factory);
    // Cleared so that the second pass does not reuse menu entries from the first language.
    MiddleWidgetBase::clearMenuCache();
    QWidget* settings = InterfaceFactory::getInstance()->createInterface(2, -1, window);
    InterfaceFactory::getInstance()->registerFactory(2, nullptr);
    ASSERT_NE(settings, nullptr);
    settings->resize(560, 440);
    sheet.add("MiddleWidgetBase \"set\"", settings);

    ASSERT_TRUE(sheet.save(file));
    // The size of a file that does not exist is 0, so this catches a missing file as well as an
    // empty one. The path has to match the one GallerySheet::save builds.
    EXPECT_TRUE(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size() > 0);
}

// The plain widget fixture is enough: the banner's link state is set by hand, so no controller is
// needed.
class GalleryTest : public WidgetTest {};

TEST_F(GalleryTest, WidgetFoundationSheetsInBothLanguages) {
    // The suffix keeps the two passes apart: they write widget-foundation.png and
    // widget-foundation-zh_CN.png. Without it the Chinese sheet would overwrite the English one.
    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        renderControlsSheet(host,
                            QStringLiteral("Widget foundation") + (suffix.isEmpty() ? QString() : " (zh_CN)"),
                            QStringLiteral("widget-foundation") + suffix);
    });
    // Leaves no menu entries from this gallery for the tests that follow.
    MiddleWidgetBase::clearMenuCache();
}

}  // namespace
