#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "modelfixture.h"
#include "modelprobe.h"
#include "params/rbparamodel.h"
#include "simlink.h"
#include "tests/support/qtwait.h"

using Order = std::vector<std::string>;

// The clear writes the word back as read: with the answer bit, or alone when none came.
inline const Order kRequestAndClear{"plcRunStop=1", "plcRunStop=2"};
inline const Order kRequestUnanswered{"plcRunStop=1", "plcRunStop=0"};

// Waits for a condition with the event loop running, to the tests' one deadline.
using testsupport::waitFor;

// A fresh parameter model (it remembers the handshake word it last wrote) around each case.
inline void freshParams() {
    if (RbParaModel::hasInstance()) {
        delete RbParaModel::getInstance();
        RbParaModel::resetInstance();
    }
}

// A model of its own against a connected stand-in, the link pumped while it waits, the messages
// recorded.
class Handshake : public ModelFixture {
protected:
    void SetUp() override {
        freshParams();
        ModelFixture::SetUp();
        ASSERT_TRUE(sim_.connected);
        RobotRaskModel::setTipSink([this](int, const QString&, const QString& text, const QString&,
                                          const QString&) { tips_ << text; });
        reset();
    }
    void TearDown() override {
        LinkPump::drain();  // nothing queued here reaches the next case's stand-in
        RobotRaskModel::setTipSink({});
        if (processModel_) {
            ProgramDataModel::resetInstance();  // model_ deletes it
        }
        ModelFixture::TearDown();
        freshParams();
    }
    void reset() {
        sim_.controller.clearCommands();
        sim_.controller.clearRequests();
        tips_.clear();
    }
    // The process-wide model in place of the fixture's own, wired by init: the run-control
    // services and the project store's row ranges reach that one.
    void useProcessModel() {
        model_.reset();
        model_.reset(ProgramDataModel::getInstance());
        processModel_ = true;
        model_->init();
    }
    // Runs after every poll the controller answered without its answer bit, once it is counted.
    void onTick(std::function<void()> hook) {
        QObject::connect(model_.get(), &ProgramDataModel::handshakePolled, std::move(hook));
    }
    Order applied() {
        LinkPump::drain();
        return appliedOrder(sim_.controller);
    }
    std::int64_t plcRunStop() { return sim_.controller.integer("plcRunStop").value_or(-1); }

    SimLink sim_;
    LinkPump pump_;
    QStringList tips_;
    bool processModel_ = false;
};
