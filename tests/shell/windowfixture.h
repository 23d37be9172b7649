#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/mainwindow.h"
#include "shell/tabbarmodel.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

// A shown main window over the linked test application; closed and deleted after each test.
class ShownWindowTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        window_ = new MainWindow(testApp());
        window_->show();
        ASSERT_TRUE(waitFor([this] { return window_->isVisible(); }));
    }
    void TearDown() override {
        // The commands still queued go now, so that their outcomes ("not sent to the controller")
        // come to this test's window; a box a test's taps raised and left open (the start key's
        // question) goes with it too. Either would stand over the next test's window.
        for (int i = 0; i < 2 * MurakRobot::CmdMgr::kSendAttempts; ++i) {
            robot_->cmdMgr()->pump();
        }
        QCoreApplication::processEvents();
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        FullscreenDialog::getInstance()->release();
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        LinkedTest::TearDown();
    }
    TabBarModel* tabs() const { return Controller::getInstance()->tabBarModel(); }

    MainWindow* window_ = nullptr;
};
