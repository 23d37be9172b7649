// The second yardstick of the start-up benchmark: only what the pendant's start-up sequence must
// do before its main window can show, on a bare window in place of the main window.
//   - the translation beside the program is loaded and installed;
//   - the shipped font is added and made the default font;
//   - the boot splash is shown: the picture, the progress bar with its style, a first paint;
//   - the application style sheet is set;
//   - the progress steps of the page build: each one waits 10 ms, and a step whose text or value
//     changed repaints the bar and the text line, as the pendant's splash does;
//   - a bare window of the pendant's size is shown and the splash closed.
// It is measured the way the bare window and the pendant measure themselves.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QProgressBar>
#include <QResource>
#include <QSplashScreen>
#include <QThread>
#include <QTranslator>
#include <vector>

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
    window.show();
    splash->finish(&window);
    delete splash;

    shownreport::reportShownAndQuit(&app);
    return app.exec();
}
