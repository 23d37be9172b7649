// The yardsticks of the start-up benchmark: only what the pendant's start-up sequence must do
// before its main window can show, on a window in place of the main window.
//   - the translation beside the program is loaded and installed;
//   - the shipped font is added and made the default font;
//   - the boot splash is shown: the picture, the progress bar with its style, a first paint;
//   - the application style sheet is set;
//   - the progress steps of the page build: each one waits 10 ms, and a step whose text or value
//     changed repaints the bar and the text line, as the pendant's splash does;
//   - a window of the pendant's size is shown and the splash closed.
// As start_floor the window is empty. As home_floor (TOLVANE_HOME_FLOOR) its first screen is like
// the pendant's home screen: a tool row, a grid of menu tiles with their pictures and names, a
// bottom bar with the home button, a tab strip and the clock, and a column of keys, as many
// visible widgets, push buttons, labels and SVG pictures as the home screen shows (the benchmark
// compares the two censuses), drawn with the shipped style sheet.
// It is measured the way the bare window and the pendant measure themselves.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResource>
#include <QScrollArea>
#include <QSplashScreen>
#include <QThread>
#include <QTranslator>
#include <QVBoxLayout>
#include <vector>

#include "app/main/screencensus.h"
#include "shownreport.h"

namespace {

struct PageStep {
    int value;
    const char* text;
    int times;  // the factory's row once, and once more for each page it makes at start
};

// The page build's progress steps as the pendant shows them, 20 % to 90 %.
const std::vector<PageStep>& pageSteps() {
    static const std::vector<PageStep> steps = {
        {20, QT_TRANSLATE_NOOP("QObject", "Loading CodeFactory files..."), 3},
        {30, QT_TRANSLATE_NOOP("QObject", "Loading ProgramDataFactory files..."), 4},
        {40, QT_TRANSLATE_NOOP("QObject", "Loading SettingFactory files..."), 11},
        {50, QT_TRANSLATE_NOOP("QObject", "Loading IOFactory files..."), 2},
        {60, QT_TRANSLATE_NOOP("QObject", "Loading DemarcateFactory files..."), 5},
        {70, QT_TRANSLATE_NOOP("QObject", "Loading UserManagementFactory files..."), 2},
        {80, QT_TRANSLATE_NOOP("QObject", "Loading ProductionFactory files..."), 5},
        {90, QT_TRANSLATE_NOOP("QObject", "Loading MonitorFactory files..."), 3}};
    return steps;
}

#ifdef TOLVANE_HOME_FLOOR
// The home screen's census as its start-up probe counts it (TOLVANE_SCREEN): the floor builds as
// many of each.
constexpr int kVisible = HOME_VISIBLE;
constexpr int kPushButtons = HOME_BUTTONS;
constexpr int kLabels = HOME_LABELS;
constexpr int kPictures = HOME_PICTURES;

// SVG pictures of the pendant's own, in the order the floor puts them on.
const char* const kSvgs[] = {":/image/svg/tool/Shell_OperatorMessages_gray_24.svg",
                             ":/image/svg/tool/log.svg",
                             ":/image/svg/tool/manual.svg",
                             ":/image/svg/tool/enabled_off.svg",
                             ":/image/svg/tool/run_off.svg",
                             ":/image/svg/tool/speed.svg",
                             ":/image/svg/tool/tool.svg",
                             ":/image/svg/tool/workpiece.svg",
                             ":/image/svg/tool/home.svg",
                             ":/image/svg/tool/robot.svg",
                             ":/image/svg/tool/J1.svg",
                             ":/image/svg/tool/J2.svg",
                             ":/image/svg/tool/J3.svg",
                             ":/image/svg/tool/J4.svg",
                             ":/image/svg/tool/J5.svg",
                             ":/image/svg/tool/J6.svg",
                             ":/image/svg/tool/move_x.svg",
                             ":/image/svg/tool/move_y.svg",
                             ":/image/svg/tool/move_z.svg",
                             ":/image/svg/tool/worldcoordinates.svg",
                             ":/image/svg/tool/basecoordinates.svg",
                             ":/image/svg/tool/descartes.svg",
                             ":/image/svg/tool/joint_coordinate.svg",
                             ":/image/svg/tool/auto.svg"};
constexpr int kSvgCount = static_cast<int>(sizeof(kSvgs) / sizeof(kSvgs[0]));

// The window's first screen, laid out as the home screen's parts are, with the counts above.
void buildHomeLikeScreen(QWidget* window) {
    int buttons = 0, labels = 0, pictures = 0;
    auto button = [&](QWidget* parent, const QString& text, bool picture) {
        auto* b = new QPushButton(text, parent);
        ++buttons;
        if (picture && pictures < kPictures) {
            b->setIcon(QIcon(QString::fromLatin1(kSvgs[pictures % kSvgCount])));
            b->setIconSize(QSize(24, 24));
            ++pictures;
        }
        return b;
    };
    auto label = [&](QWidget* parent, const QString& text) {
        auto* l = new QLabel(text, parent);
        ++labels;
        return l;
    };
    auto frame = [&](QWidget* parent, const char* name) {
        auto* w = new QWidget(parent);
        w->setObjectName(QLatin1String(name));
        w->setAttribute(Qt::WA_StyledBackground);
        return w;
    };
    // A bar across the screen (the tool row, the bottom bar): a frame of a fixed height, one row.
    auto bar = [&](int height, int rightMargin) {
        QWidget* w = frame(window, "widgetTopBG");
        w->setFixedHeight(height);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, rightMargin, 0);
        row->setSpacing(0);
        return row;
    };

    auto* columns = new QHBoxLayout(window);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(2);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    columns->addLayout(left, 800);
    QWidget* keys = frame(window, "simulationWidget");
    columns->addWidget(keys, 251);

    // The tool row: message and log buttons, the state buttons with their pictures.
    QHBoxLayout* toolRow = bar(60, 0);
    QWidget* tools = toolRow->parentWidget();
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = button(tools, QObject::tr("Manual"), true);
        b->setObjectName("ToolWidgetline");
        toolRow->addWidget(b);
    }
    left->addWidget(tools);

    // The menu: a backdrop label, the tiles with a picture and a name each, the caption.
    QWidget* menu = frame(window, "MenuWidget");
    auto* menuColumn = new QVBoxLayout(menu);
    menuColumn->addWidget(label(menu, QString()), 0, Qt::AlignLeft);
    auto* grid = new QGridLayout;
    menuColumn->addLayout(grid, 1);
    for (int i = 0; i < 12; ++i) {
        QPushButton* tile = button(menu, QObject::tr("Manual"), true);
        tile->setObjectName("MainMenuButton");
        tile->setIconSize(QSize(40, 40));
        tile->setFixedSize(180, 90);
        grid->addWidget(tile, i / 4, i % 4);
    }
    menuColumn->addWidget(label(menu, QObject::tr("Virtual Contorller / Controller1")), 0, Qt::AlignCenter);
    left->addWidget(menu, 1);

    // The bottom bar: home, the tab strip in its scroll area, the clock.
    QHBoxLayout* bottomRow = bar(40, 1);
    QWidget* bottom = bottomRow->parentWidget();
    QPushButton* home = button(bottom, QObject::tr("Home"), true);
    home->setObjectName("homeButton");
    bottomRow->addWidget(home);
    auto* strip = new QScrollArea(bottom);
    strip->setFrameShape(QFrame::NoFrame);
    bottomRow->addWidget(strip, 1);
    QPushButton* clock = button(bottom, QStringLiteral("00:00:00"), false);
    clock->setObjectName("ToolWidgetline");
    clock->setFlat(true);
    bottomRow->addWidget(clock);
    left->addWidget(bottom);

    // The column of keys: the rest of the push buttons, pictures and labels, in rows of two.
    auto* keyGrid = new QGridLayout(keys);
    keyGrid->setContentsMargins(4, 4, 4, 4);
    int row = 0;
    while (buttons < kPushButtons || labels < kLabels) {
        if (labels < kLabels) {
            keyGrid->addWidget(label(keys, QObject::tr("Speed")), row, 0);
        }
        if (buttons < kPushButtons) {
            keyGrid->addWidget(button(keys, QStringLiteral("J%1").arg(row + 1), true), row, 1);
        }
        ++row;
    }
    // What the home screen shows besides: frames of its own.
    while (screenCensus(window).visible < kVisible) {
        keyGrid->addWidget(frame(keys, "simulationFrame"), row++, 0, 1, 2);
    }
}
#endif

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator translator;
    translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Tolvane_zh_CN.qm"));
    QCoreApplication::installTranslator(&translator);

    {
        const QFontDatabase filled;
        const QResource font(QStringLiteral(":/font/Arial.ttf"));
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(font.data()), static_cast<int>(font.size())));
        QFont programFont(QFontDatabase::applicationFontFamilies(id).value(0), 18);
        programFont.setHintingPreference(QFont::PreferNoHinting);
        QApplication::setFont(programFont);
    }

    auto* splash = new QSplashScreen();
    const QPixmap picture = QPixmap(QStringLiteral(":/image/jpg/ScreenSaver.jpg"))
                                .scaled(800, 460, Qt::KeepAspectRatio, Qt::FastTransformation);
    splash->setPixmap(picture);
    auto* bar = new QProgressBar(splash);
    bar->setRange(0, 100);
    bar->setGeometry(static_cast<int>(0.018 * picture.width()), picture.height() - 60,
                     static_cast<int>(0.966 * picture.width()), 20);
    bar->setStyleSheet(
        "QProgressBar {border: 2px solid grey;border-radius: 75px;background-color: #FFFFFF;}"
        "QProgressBar::chunk {background-color: #37C8AB;width: 20px;margin: 0.5px;}");
    QWidget* splashWidget = splash;
    auto step = [&](int value, const QString& text, bool changed) {
        bar->setValue(value);
        QThread::msleep(10);
        if (!splashWidget->isVisible()) {
            splash->showMessage(text, Qt::AlignHCenter | Qt::AlignBottom, Qt::white);
            splash->show();
            splashWidget->repaint();
            QCoreApplication::processEvents();
        } else if (changed) {
            splash->showMessage(text, Qt::AlignHCenter | Qt::AlignBottom, Qt::white);
            const int lineHeight = splash->fontMetrics().lineSpacing() + 6;
            splashWidget->repaint(QRegion(bar->geometry()) +
                                  QRect(0, splash->height() - 8 - lineHeight, splash->width(), lineHeight));
        }
    };
    step(0, QObject::tr("Loading boot screen files..."), true);

    QFile sheet(QStringLiteral(":/qss/demo.qss"));
    if (sheet.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    step(10, QObject::tr("Loading config files..."), true);
    for (const PageStep& page : pageSteps()) {
        const QString text = QObject::tr(page.text);
        for (int i = 0; i < page.times; ++i) {
            step(page.value, text, i == 0);
        }
    }
    step(100, QObject::tr("Start..."), true);

    QWidget window;
    window.resize(1053, 600);
#ifdef TOLVANE_HOME_FLOOR
    buildHomeLikeScreen(&window);
#endif
    window.show();
    printScreenCensus(&window);
    splash->finish(&window);
    delete splash;

    shownreport::reportShownAndQuit(&app);
    return app.exec();
}
