// Views handing themselves to the Controller: main window and login page replace each other,
// the event-log page can be forgotten, and clicks outside the on-screen keyboards hide them.
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "app/main/splashscreen.h"
#include "main_fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/operation/eventlogwidget.h"
#include "shell/errorcodewidget.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "store/eventlogmodel.h"
#include "widgets/dynamicpopup.h"

namespace {

bool deleted(const QPointer<QWidget>& widget) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return widget.isNull();
}

// The splash shows our picture at 800 x 460 with its proportions; each step repaints only the bar
// and the text line, and what is on screen is what a fresh splash on that step shows.
TEST(Splash, EachStepShowsWhatAFreshPaintShows) {
    const QSize picture = QImage(":/image/jpg/ScreenSaver.jpg").size();
    ASSERT_FALSE(picture.isEmpty());
    auto shown = [](SplashScreen& splash) {
        return splash.windowHandle()->screen()->grabWindow(splash.winId()).toImage();
    };
    SplashScreen splash;
    EXPECT_EQ(splash.pixmap().size(), picture.scaled(800, 460, Qt::KeepAspectRatio));
    EXPECT_EQ(splash.pixmap().size(), QSize(800, 460));
    splash.showProgressMessage(0, QString::fromUtf8("Loading boot screen files... 正在加载"));
    splash.showProgressMessage(
        40, QString::fromUtf8("A much longer step text than the one before it, 加载配置文件"));
    splash.showProgressMessage(50, "short");
    SplashScreen fresh;
    fresh.showProgressMessage(50, "short");
    const QImage now = shown(splash);
    ASSERT_FALSE(now.isNull());
    EXPECT_EQ(now, shown(fresh)) << "nothing of an earlier step is left";
}

TEST(ControllerViews, MainWindowAndLoginPageReplaceEachOther) {
    Controller* c = Controller::getInstance();
    c->closeMainWindow();

    QPointer<QWidget> first = new MainWindow(testApp());
    EXPECT_EQ(c->getMainWindow(), first.data());
    QPointer<QWidget> second = new MainWindow(testApp());
    // The older window goes before the new one is wired.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(c->getMainWindow(), second.data());
    second->show();

    QPointer<QWidget> login = new LoginWidget(nullptr);
    EXPECT_EQ(c->getLoginWidget(), login.data());
    // The frame sits in the main window's screen; the window and its drawn keys stay shown.
    EXPECT_FALSE(second->isHidden());
    EXPECT_EQ(login->parentWidget(), second.data());
    EXPECT_NE(c->operationLogPrefix(), QString::fromUtf8("登录模块: ")) << "not shown yet";
    login->show();
    EXPECT_EQ(c->operationLogPrefix(), QString::fromUtf8("登录模块: "));

    QPointer<QWidget> third = new MainWindow(testApp());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(c->getLoginWidget(), nullptr);
    EXPECT_TRUE(deleted(login));

    new LoginWidget(nullptr);
    QPointer<QWidget> lastLogin = c->getLoginWidget();
    c->closeMainWindow();
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(c->getMainWindow(), nullptr);
    EXPECT_TRUE(deleted(lastLogin));
    MyApplication::loadMainWidget = false;
}

TEST(ControllerViews, EventLogPageRegistersAndIsForgotten) {
    Controller* c = Controller::getInstance();
    auto page = std::make_unique<EventLogWidget>();
    EXPECT_EQ(c->getEventLogWidget(), page.get());
    c->setEventLogWidget(nullptr);
    EXPECT_EQ(c->getEventLogWidget(), nullptr);
    c->setEventLogWidget(page.get());
    page.reset();
    EXPECT_EQ(c->getEventLogWidget(), nullptr);
}

TEST(ControllerViews, EventLogRowsReachThePageOnlyWhileItIsShown) {
    auto page = std::make_unique<EventLogWidget>();
    EventLogModel* log = EventLogModel::getInstance();
    const int before = page->rowCount();
    ASSERT_EQ(log->addLog(LOGLEVEL_ERROR, 7001), 50001);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->rowCount(), before) << "a page never shown gets no row";

    // Showing the page reads its module again from the store, so what came while it was hidden
    // appears then; from there on each new record adds its row.
    page->show();
    EXPECT_FALSE(page->isPageHidden());
    const int shown = page->rowCount();
    ASSERT_EQ(log->addLog(LOGLEVEL_ERROR, 7002), 50001);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->rowCount(), shown + 1);

    page->hide();
    ASSERT_EQ(log->addLog(LOGLEVEL_ERROR, 7003), 50001);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->rowCount(), shown + 1) << "nor does a hidden one";
}

TEST(ApplicationClicks, OutsideTheKeyboardHidesIt) {
    MyApplication::loadMainWidget = true;
    KeyboardModel* keyboards = KeyboardModel::getInstance();
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* other = new QPushButton("other", &window);
    window.show();

    struct Case {
        const char* name;
        QWidget* receiver;
        bool hidden;
    };
    const Case cases[] = {
        {"a key of the keyboard", keyboards->getKeyboard(1), false},
        {"the line edit being typed into", edit, false},
        {"another button", other, true},
    };
    for (const Case& c : cases) {
        keyboards->showKeyboard(1, edit);
        ASSERT_FALSE(keyboards->isKeyboardHidden()) << c.name;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        testApp()->notify(c.receiver, &release);
        EXPECT_EQ(keyboards->isKeyboardHidden(), c.hidden) << c.name;
    }
    keyboards->hideKeyboard();
    MyApplication::loadMainWidget = false;
}

// A tap outside the floating editor closes it a moment later; an editor opened in that moment
// (the tap's own button closed the old one and a second tap opened the next) stays open.
TEST(ApplicationClicks, ATapOutsideClosesOnlyTheEditorItWasOutsideOf) {
    MyApplication::loadMainWidget = true;
    QWidget window;
    auto* other = new QPushButton("other", &window);
    window.show();
    const auto tapOther = [other] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        testApp()->notify(other, &release);
    };

    QPointer<QWidget> first = new QWidget;
    setDynamicPopup(first);
    tapOther();
    EXPECT_EQ(DynamicPopup::current(), first.data()) << "not at once";
    EXPECT_TRUE(waitFor([] { return DynamicPopup::current() == nullptr; }));

    QPointer<QWidget> second = new QWidget;
    setDynamicPopup(second);
    tapOther();
    closeDynamicPopup();
    QPointer<QWidget> third = new QWidget;
    setDynamicPopup(third);
    // Armed after the editor's close, with a longer delay: it fires after that close.
    bool later = false;
    QTimer::singleShot(200, [&later] { later = true; });
    ASSERT_TRUE(waitFor([&later] { return later; }));
    ASSERT_FALSE(third.isNull()) << "the newer editor was closed";
    EXPECT_EQ(DynamicPopup::current(), third.data());
    EXPECT_TRUE(deleted(second));
    closeDynamicPopup();
    EXPECT_TRUE(deleted(third));
    MyApplication::loadMainWidget = false;
}

}  // namespace

namespace {

// The registered editor takes a reloaded text as its unchanged state, without an edit signal,
// and is forgotten when it goes.
TEST(ControllerViews, TheRegisteredEditorReloadsWithoutReportingAnEdit) {
    Controller* c = Controller::getInstance();
    auto* editor = new CodeEditer;
    QPointer<QWidget> watched = editor;
    editor->setFilePath(QStringLiteral("/p/T1/M1"));
    c->setCodeEditer(editor);
    EXPECT_EQ(c->getCodeEditer(), editor);
    QSignalSpy edits(editor, &QPlainTextEdit::textChanged);
    editor->loadCodeText(QStringLiteral("Func main()\nEndfunc\n"));
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Func main()\nEndfunc\n"));
    EXPECT_EQ(editor->lineCount(), 3);
    EXPECT_FALSE(editor->isTextChanged());
    editor->appendPlainText(QStringLiteral("x"));
    EXPECT_TRUE(editor->isTextChanged());
    delete editor;
    EXPECT_EQ(c->getCodeEditer(), nullptr);
}

TEST(ControllerViews, ACompileErrorReachesTheRegisteredMainWindow) {
    Controller* c = Controller::getInstance();
    c->closeMainWindow();
    ProgramDataModel::showCompileError(QStringLiteral("dropped"));  // no window: nothing happens
    auto* window = new MainWindow(testApp());
    window->show();
    const QString text = QStringLiteral("project1-T1:\n\tError1: No module exists.\n");
    ProgramDataModel::showCompileError(text);
    EXPECT_TRUE(window->errorCodePage()->isVisible());
    EXPECT_EQ(window->errorCodePage()->labelText(ErrorCodeWidget::CompileMessage), text);
    c->closeMainWindow();
}

}  // namespace
