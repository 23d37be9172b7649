#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "shell/mainwindow.h"
#include "shell/tabbarmodel.h"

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
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        LinkedTest::TearDown();
    }
    TabBarModel* tabs() const { return Controller::getInstance()->tabBarModel(); }

    MainWindow* window_ = nullptr;
};
