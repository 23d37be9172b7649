/*
 * Sets up and takes down the surroundings widget tests run in: a captured log, a host window, a
 * pendant link to a simulated controller, a temporary project folder, and the program's language,
 * font and style sheet. LinkedTest builds on WidgetTest, running the base SetUp first and the base
 * TearDown last. Commands and status cross the link when a helper pumps the robot's cmdMgr, so
 * tests advance it step by step. Much of the state lives in process-wide singletons, so the order
 * of steps matters, and several helpers save a setting first and put it back afterwards.
 */
#include "fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTranslator>
#include <algorithm>

#include <spdlog/sinks/ostream_sink.h>

#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/core/logmanager.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/syssettingmodel.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/iconcatalog.h"
#include "catalog/orders/ordermodel.h"
#include "keyboard/keyboard.h"
#include "keyboard/numberkeyboard.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "shell/interfacefactory.h"
#include "sim/controllersim.h"
#include "store/eventlogmodel.h"
#include "tests/support/linkedstandin.h"
#include "widgets/fullscreendialog.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/tipwindow.h"

void WidgetTest::SetUp() {
    LogManager* const logs = LogManager::getInstance();
    logs->setLevel(0);
    // A new stream per test is what limits logLines() to the current test.
    log_ = std::make_shared<std::ostringstream>();
    // The sink keeps a reference to the stream, not a share of it, so TearDown has to take the
    // sink out before log_ goes.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(*log_);
    // Only the message text is written, without time or level, so that countLines can compare
    // whole lines.
    sink->set_pattern("%v");
    logs->logger()->sinks().clear();
    logs->logger()->sinks().push_back(sink);
    window_ = std::make_unique<QWidget>();
    window_->resize(800, 600);
    // A link state not read yet, or left by the test before, is announced at the next 200 ms
    // poll, and that change closes every open message box: settle it before the test opens one.
    if (Controller::hasInstance()) {
        Controller::getInstance()->watchNetwork();
    }
}

void WidgetTest::TearDown() {
    // A box a test left open would stand over the next test's widgets.
    if (TipWindow::hasInstance()) {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
    }
    // The hasInstance() checks keep the teardown from creating a singleton just to close it.
    if (FullscreenDialog::hasInstance()) {
        FullscreenDialog::getInstance()->release();
    }
    // The window takes its child widgets with it. Objects that were given to deleteLater() go in
    // the next step, while the log sink is still in place for anything they write.
    window_.reset();
    // Deferred deletions normally wait for a running event loop, so they are sent by hand here.
    // Otherwise such objects would live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LogManager::getInstance()->logger()->sinks().clear();
}

// Splits the whole stream again at each call, so the result is a snapshot. A message that itself
// holds a line break gives several entries.
std::vector<std::string> WidgetTest::logLines() const {
    std::vector<std::string> lines;
    std::istringstream in(log_->str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Counts exact matches of a whole line, not parts of one: "stopped" does not count a line "robot
// stopped".
int WidgetTest::countLines(const std::string& text) const {
    const std::vector<std::string> lines = logLines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line == text; }));
}

// The number is stored as decimal text in the process-wide configuration, so a test that depends
// on rights should set its own value.
void WidgetTest::setRights(unsigned long long rights) {
    GlobalConfig::getInstance()->setValue({"cur_user", "power"}, QString::number(rights));
}

void LinkedTest::SetUp() {
    WidgetTest::SetUp();
    sim_ = testsupport::startStandIn();
    ASSERT_NE(sim_, nullptr);
    link_ = testsupport::pointPendantLink(*sim_);
    ASSERT_NE(link_, nullptr);
    robot_ = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    // This test's stand-in is fresh: no array element an earlier test wrote is waiting to show.
    RbParaModel::getInstance()->forgetAllWritten();
    // The link has to be up before the queue is pumped below; state 1 connects it with the
    // controller stopped.
    setLinkState(1);
    // Commands an earlier test queued and did not see delivered go out first, before this test's.
    robot_->cmdMgr()->pump();
    // The bound keeps a queue that does not drain from hanging the setup: after 100 more cycles it
    // goes on regardless.
    for (int i = 0; i < 100 && robot_->cmdMgr()->queue()->size() > 0; ++i) {
        robot_->cmdMgr()->pump();
    }
    // deliver() and commandsAfterIdleCycles() count from this clear, so leftovers do not count as
    // the test's own commands.
    sim_->clearCommands();
}

void LinkedTest::TearDown() {
    link_->Release();
    sim_->stop();
    WidgetTest::TearDown();
}

void LinkedTest::setLinkState(int state) {
    if (state == 0) {
        link_->Release();
    } else {
        if (!link_->IsConnected()) {
            ASSERT_EQ(link_->Init(), 50001);
            ASSERT_EQ(link_->Connect(), 50001);
        }
        sim_->setPowered(state == 2);
    }
    ASSERT_EQ(MurakRobot::RobotLinkHolder::getInstance().getTcpState(), state);
    // The screen takes the new state now, not at whichever later watch tick the test's events reach:
    // a page shown meanwhile would see the change in the middle of the test (a grid reloads its rows
    // when the controller comes to run).
    Controller::getInstance()->update_network();
}

// The count is cumulative since the last clear: after deliver(1), waiting for one more command
// takes deliver(2). It gives up after 20 cycles, or at once when a cycle returns anything but
// 50001. With enough commands already taken it pumps nothing and returns true.
bool LinkedTest::deliver(std::size_t count) {
    for (int i = 0; i < 20 && sim_->commands().size() < count; ++i) {
        if (robot_->cmdMgr()->pump() != 50001) {
            return false;
        }
    }
    return sim_->commands().size() >= count;
}

// Meant for showing that nothing was sent: three cycles give a stray command the chance to arrive.
// The result is the total since the last clear, not just what these cycles brought.
std::size_t LinkedTest::commandsAfterIdleCycles() {
    for (int i = 0; i < 3; ++i) {
        robot_->cmdMgr()->pump();
    }
    return sim_->commands().size();
}

// Returns null when the factory makes nothing or makes a widget that is not a MiddleWidgetBase, so
// callers should check. The second argument -1 asks for the first-level page itself, not one of
// its sub-pages.
MiddleWidgetBase* showMenuPage(int firstMenu, QWidget* host) {
    MiddleWidgetBase::clearMenuCache();
    auto* menu = qobject_cast<MiddleWidgetBase*>(
        InterfaceFactory::getInstance()->createInterface(firstMenu, -1, host));
    if (menu != nullptr) {
        menu->resize(realPageSize());
        menu->show();
    }
    return menu;
}

int LinkedTest::cycle() {
    return robot_->cmdMgr()->pump();
}

// The condition is tested before the clock, so one that already holds costs no cycle, and the last
// cycle is still followed by a test. The loop itself runs no Qt events; a condition that waits for
// a timer or a queued signal needs waitFor instead.
bool LinkedTest::cycleUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > testsupport::kDeadlineMs) {
            return false;
        }
        cycle();
        QThread::msleep(5);
    }
    return true;
}

bool LinkedTest::linkShowsMessage(const std::string& text) {
    const QString wanted = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // Capturing by reference is enough, as cycleUntil finishes with the condition before it
    // returns. The kind and thread are read only because the call fills them in; the text alone
    // decides.
    return cycleUntil([&wanted] {
        quint16 kind = 0;
        quint16 thread = 0;
        return RbParaModel::getInstance()->readControllerMessage(kind, thread) == wanted;
    });
}

// The mailbox cycle comes first so that the tick handlers see fresh status values. Each signal
// goes out once, whatever its period, and the events posted by the handlers run at the end. There
// is no second cycle here, so commands queued by a handler need a later pump.
void LinkedTest::tickAll() {
    robot_->cmdMgr()->pump();
    GlobalTimerModel* timer = GlobalTimerModel::getInstance();
    emit timer->timer100_signals();
    emit timer->timer200_signals();
    emit timer->timer500_signals();
    emit timer->timer1000_signals();
    emit timer->timer2000_signals();
    QCoreApplication::processEvents();
}

RobotPara paramRow(int id) {
    if (paramTable().empty()) {
        buildParamTable(6);
    }
    RobotPara row;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the test goes on with the row as it then stands.
    EXPECT_EQ(RbParaModel::getInstance()->copyRow(id, row), 50001) << id;
    return row;
}

// The result points into the command, so the command must outlive it. Null means the member is
// absent, which differs from a member with an empty value; of two members with one name the first
// is found.
const std::string* commandMember(const sim::AppliedCommand& command, const std::string& name) {
    for (const auto& m : command.members) {
        if (m.first == name) {
            return &m.second;
        }
    }
    return nullptr;
}

GallerySheet::GallerySheet(const QString& title) : title_(title) {}

// The old settings are read before anything changes, and the old models are dropped before the new
// folder is set, so the next getInstance() starts from that folder. The module setting is not
// changed here, but it is saved because a test may change it.
ProjectFolder::ProjectFolder() {
    GlobalConfig* config = GlobalConfig::getInstance();
    savedProject_ = config->getValue({"global", "project"}).toString();
    savedModule_ = config->getValue({"global", "compileFile"}).toString();
    resetModels();
    config->setValue({"global", "project"}, QStringLiteral("project1"));
    RobotRaskModel::setDefaultProgramFolder(dir_.path());
    QDir().mkpath(projectPath());
}

// The models go first, while their files still exist: dir_ is a member, so the temporary folder is
// removed only after this body has run.
ProjectFolder::~ProjectFolder() {
    resetModels();
    RobotRaskModel::setDefaultProgramFolder(QString());
    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue({"global", "project"}, savedProject_);
    config->setValue({"global", "compileFile"}, savedModule_);
}

// Pointers to either model taken before this call dangle afterwards; fetch them again through
// getInstance().
void ProjectFolder::resetModels() {
    if (ProgramDataModel::hasInstance()) {
        delete ProgramDataModel::getInstance();
        ProgramDataModel::resetInstance();
    }
    if (RobotRaskModel::hasInstance()) {
        delete RobotRaskModel::getInstance();
        RobotRaskModel::resetInstance();
    }
}

// The last part must match the project name the constructor writes to the configuration. For a
// temporary folder /tmp/x this gives /tmp/x/project/project1.
QString ProjectFolder::projectPath() const {
    return dir_.path() + QStringLiteral("/project/project1");
}

void ProjectFolder::addThread(const QString& name, bool motion,
                              const QList<QPair<QString, QString>>& modules) {
    // The folder has to exist before the modules are written, since QFile creates files but no
    // folders.
    ASSERT_TRUE(QDir(projectPath()).mkpath(name));
    RobotRaskModel::getInstance()->addThreadToJson(
        projectPath(),
        {name, motion ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")});
    for (const auto& module : modules) {
        ASSERT_TRUE(writeModule(name, module.first, module.second));
    }
}

// True only when the file opens and every UTF-8 byte is written; the comparison is in bytes, not
// characters. An existing module of that name is replaced.
bool ProjectFolder::writeModule(const QString& thread, const QString& module, const QString& text) const {
    QFile file(projectPath() + QLatin1Char('/') + thread + QLatin1Char('/') + module);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The type table and the default values are filled before initProject works on the project.
// Success is read from the model afterwards: no pending code change, and a run thread with a name.
// Add threads and modules before calling this.
bool ProjectFolder::open() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->initVarTypeTable();
    model->initDefaultInitValues();
    model->initProject(QStringLiteral("project1"), projectPath(), 0);
    return !model->getCodeChange() && !model->getRunThreadName().isEmpty();
}

void GallerySheet::add(const QString& caption, QWidget* widget) {
    widget->show();
    // A page built at its first show shows its children a pass of the event loop later, and lays
    // them out in the pass after: both before the shot.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // The shot is a copy, so the widget may change or be deleted before save().
    shots_.emplace_back(caption, widget->grab().toImage());
}

// Lays the shots out in two columns, left to right and then down, each row as tall as its tallest
// shot plus the caption. The sheet is 16 + 2 * (560 + 16) = 1168 pixels wide.
bool GallerySheet::save(const QString& name) const {
    constexpr int kMargin = 16;
    constexpr int kCaption = 22;
    constexpr int kColumns = 2;
    constexpr int kCell = 560;
    // Rounded up, so a last row with one shot still counts: 3 shots give (3 + 2 - 1) / 2 = 2 rows.
    std::vector<int> rowHeights((shots_.size() + kColumns - 1) / kColumns, 0);
    for (std::size_t i = 0; i < shots_.size(); ++i) {
        // Uses the height before scaling. A shot that is too wide is drawn smaller, so it may
        // leave space below but cannot run into the next row.
        rowHeights[i / kColumns] = std::max(rowHeights[i / kColumns], shots_[i].second.height() + kCaption);
    }
    // The title band, 16 * 2 + 30 = 62 pixels, is also where y starts below; change both together
    // or the last row is cut off.
    int height = kMargin * 2 + 30;
    for (int h : rowHeights) {
        height += h + kMargin;
    }
    QImage sheet(kMargin + kColumns * (kCell + kMargin), height, QImage::Format_ARGB32);
    sheet.fill(QColor("#eef2f5"));
    QPainter painter(&sheet);
    QFont font = QApplication::font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(kMargin, kMargin + 20, title_);
    font.setPixelSize(13);
    font.setBold(false);
    painter.setFont(font);
    int y = kMargin * 2 + 30;
    for (std::size_t i = 0; i < shots_.size(); ++i) {
        const int column = static_cast<int>(i % kColumns);
        // Moves down at the first shot of each row after the first. With a first row of 60-pixel
        // shots, y goes from 62 to 62 + 82 + 16 = 160.
        if (i > 0 && column == 0) {
            y += rowHeights[i / kColumns - 1] + kMargin;
        }
        const int x = kMargin + column * (kCell + kMargin);
        painter.setPen(Qt::black);
        painter.drawText(x, y + 14, shots_[i].first);
        const QImage& shot = shots_[i].second;
        painter.drawImage(x, y + kCaption,
                          shot.width() > kCell ? shot.scaledToWidth(kCell, Qt::SmoothTransformation) : shot);
    }
    painter.end();
    QDir().mkpath(TOLVANE_GALLERY_DIR);
    return sheet.save(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(name));
}

namespace {
// A Qt message handler is a plain function without state of its own, so the result and the handler
// to pass messages on to are kept here.
bool g_styleSheetRefused = false;
QtMessageHandler g_previousHandler = nullptr;

void watchStyleSheet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("Could not parse"))) {
        g_styleSheetRefused = true;
    }
    g_previousHandler(type, context, message);
}
}  // namespace

bool applyProgramStyleSheet() {
    QFile file(":/qss/demo.qss");
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Cleared at each call, or one refused sheet would fail the calls after it.
    g_styleSheetRefused = false;
    g_previousHandler = qInstallMessageHandler(watchStyleSheet);
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    // Qt parses the sheet when it first styles a widget.
    QWidget probe;
    probe.ensurePolished();
    // The previous handler comes back only after the probe is polished, since Qt's complaint
    // appears during polishing.
    qInstallMessageHandler(g_previousHandler);
    return !g_styleSheetRefused;
}

namespace {
// The one translation the tests install, as the program installs one: replaced or removed here.
bool installTranslationFile(const QString& file) {
    static QTranslator* translator = nullptr;
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (file.isEmpty()) {
        return true;
    }
    translator = new QTranslator;
    if (!translator->load(file)) {
        delete translator;
        translator = nullptr;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
}  // namespace

// Removes whichever translation is installed, including the English file from
// usePendantLanguage(false), because both go through the same translator.
bool loadChinese(bool on) {
    return installTranslationFile(on ? QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_zh_CN.qm") : QString());
}

bool keyboardShown(bool numeric) {
    // Looks through all widgets and not just top-level windows, so a keyboard placed inside
    // another widget is found too. One that exists but is hidden does not count.
    for (QWidget* widget : QApplication::allWidgets()) {
        const bool kind = numeric ? qobject_cast<Murak::NumberKeyboard*>(widget) != nullptr
                                  : qobject_cast<Murak::Keyboard*>(widget) != nullptr;
        if (kind && widget->isVisible()) {
            return true;
        }
    }
    return false;
}

bool usePendantLanguage(bool chinese) {
    // The program's own file of the language: the English one translates the few source texts
    // that are not English.
    const int language = chinese ? 1 : 2;
    // The translation comes first because the catalogues below are built again with it. No
    // separator is added, so the file name has to bring its own slash. On failure the settings
    // stay as they were.
    if (!installTranslationFile(QStringLiteral(TOLVANE_PROGRAM_DIR) + GlobalMgr::translationFile(language))) {
        return false;
    }
    // What the program sets up with its language: the setting, the menu file, the locale and the
    // translated catalogues.
    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue({"global", "language"}, language);
    config->setValue({"menu_path"}, GlobalMgr::menuFile(language));
    // The menu read again from that file, and the first-level pages' names with it.
    emit SyssettingModel::getInstance()->updateMenu();
    MiddleWidgetBase::clearMenuCache();
    QLocale::setDefault(SyssettingModel::languageLocale(language));
    buildIconTables();
    EventLogModel::getInstance()->initModuleNames();
    buildAlarmTable();
    buildDataTypeTable();
    OrderModel::getInstance()->buildOrders();
    return true;
}

ShippedFont::ShippedFont() : saved_(QApplication::font()) {
    // Registered once for the process and shared by later objects. A failed registration, a
    // negative id, is not tried again.
    static int id = QFontDatabase::addApplicationFont(QStringLiteral(":/font/Arial.ttf"));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    loaded_ = !families.isEmpty();
    if (loaded_) {
        // As the program sets it at start.
        QApplication::setFont(programFont(families.first()));
    }
}

ShippedFont::~ShippedFont() {
    // Objects that overlap must go in reverse order, or an older saved font would replace the
    // wrong one.
    QApplication::setFont(saved_);
}

// English is rendered first, then Chinese, and afterwards the language set-up is put back. An
// ASSERT failing inside render leaves only render, so the other language and the restoring steps
// still run.
void renderInBothLanguages(const std::function<void(QWidget* host, const QString& suffix)>& render) {
    ASSERT_TRUE(applyProgramStyleSheet()) << "the program's style sheet does not parse";
    GlobalConfig* config = GlobalConfig::getInstance();
    const QVariant language = config->getValue({"global", "language"}, 1);
    const QVariant menu = config->getValue({"menu_path"}, QString());
    {
        // The sheets show what the screen shows: the program's font and its language set-up.
        ShippedFont font;
        ASSERT_TRUE(font.loaded());
        for (const bool chinese : {false, true}) {
            ASSERT_TRUE(usePendantLanguage(chinese));
            // A new host for each language, so its widgets are built under the translation just
            // installed. It is deleted with its children at the end of each pass.
            std::unique_ptr<QWidget> host(new QWidget);
            host->resize(1000, 800);
            host->show();
            render(host.get(), chinese ? QStringLiteral("-zh_CN") : QString());
        }
    }
    // The translation goes before the tables are built again, so they take the source texts.
    loadChinese(false);
    config->setValue({"global", "language"}, language);
    config->setValue({"menu_path"}, menu);
    emit SyssettingModel::getInstance()->updateMenu();
    MiddleWidgetBase::clearMenuCache();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    buildIconTables();
    buildAlarmTable();
    buildDataTypeTable();
    OrderModel::getInstance()->buildOrders();
    qApp->setStyleSheet(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Hidden widgets and empty texts are not checked, so show the widget first. The text is measured
// as one line, which makes a word-wrapped label fail if its full text is wider than the label. A
// button's icon is added to the width: text of 70 and an icon of 24 need 94 pixels.
void expectTextFits(QWidget* widget) {
    QString text;
    int picture = 0;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
        picture = button->icon().isNull() ? 0 : button->iconSize().width();
    }
    if (text.isEmpty() || !widget->isVisible()) {
        return;
    }
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect room = widget->contentsRect();
    EXPECT_LE(metrics.horizontalAdvance(text) + picture, room.width())
        << widget->metaObject()->className() << " \"" << text.toStdString() << "\"";
    EXPECT_LE(metrics.height(), room.height())
        << widget->metaObject()->className() << " \"" << text.toStdString() << "\"";
}

QWidget* whiteHolder(QWidget* parent, int width, int height) {
    auto* widget = new QWidget(parent);
    widget->setObjectName("backgroundFFF");
    widget->setAttribute(Qt::WA_StyledBackground);
    // The selector names the object so that the white background stays on the panel and is not
    // inherited by the controls placed in it.
    widget->setStyleSheet("QWidget#backgroundFFF { background: #FFF; }");
    widget->resize(width, height);
    return widget;
}
