#pragma once

#include <QJsonObject>
#include <memory>
#include <string>

#include "../image/fixture.h"
#include "program/image/program.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"
#include "tests/support/linkedstandin.h"
#include "varfixture.h"

// The program-data model over a temporary project whose IOData.json is the factory file: its
// DI, DO and TPDI variables in the model's tables and in the image of a linked stand-in.
class IOFixture : public VarFixture {
protected:
    void SetUp() override {
        VarFixture::SetUp();
        sim_ = testsupport::startLinkedStandIn(link_);
        ASSERT_NE(sim_, nullptr);
        robot_ = MurakRobot::RobotLinkHolder::getInstance().getRobot();

        ASSERT_TRUE(model_->loadVarFiles());
        for (const QString& type : ioTypes()) {
            // One map serves both steps: its entries go singly into the tables, then the whole
            // type goes into the image.
            const QVariantMap vars = model_->getVarsOfType(type).toMap();
            for (auto it = vars.constBegin(); it != vars.constEnd(); ++it) {
                const QVariantMap entry = it.value().toMap();
                ASSERT_TRUE(model_->jsonFileInsertVariable(
                    type, it.key(), entry.value("Attribute").toList().value(0).toInt(),
                    entry.value("Dim").toStringList(), entry.value("Value"), 1));
            }
            model_->SaveVarType(QJsonObject::fromVariantMap(vars), model_->varTypeEntry(type).code);
        }
        download();
    }
    void TearDown() override {
        for (const QString& type : ioTypes() + QStringList{"Bool", "Float"}) {
            // Bool and Float are cleared too, as tests may add such variables, and records left in
            // the singleton would reach the next test.
            program()->clearVarType(model_->varTypeEntry(type).code);
        }
        program()->setAutoSync(false);
        model_->setCodeSynch(false);
        if (link_ != nullptr) {
            link_->Release();
        }
        sim_->stop();
        VarFixture::TearDown();
    }

    static QStringList ioTypes() { return {"DI", "DO", "TPDI"}; }
    static MurakRobot::Program* program() { return MurakRobot::Program::getInstance(); }
    // The program image as it now stands, written to the stand-in.
    void download() {
        // Offsets must be recalculated before sending, or new records would have no valid place.
        ASSERT_TRUE(program()->RecaculateVarOffset());
        program()->syncVarMD5("io", false);
        ASSERT_EQ(program()->syncVarToPLC(), 50001);
        // Drops the setup's own traffic, so a test sees just the requests it causes.
        sim_->clearRequests();
    }
    QVariantMap fileEntry(const QString& type, const QString& name) {
        return model_->getJsonValue({type, name}, 1).toMap();
    }
    QStringList fileRow(const QString& type, const QString& name) {
        return fileEntry(type, name).value("Value").toList().value(0).toStringList();
    }
    // The value word of an I/O variable in the stand-in's image.
    int controllerValue(const QString& type, const QString& name) {
        bool on = false;
        if (program()->GetIOValue(model_->varTypeEntry(type).code, name.toUtf8(), on) != 50001) {
            // Keeps a failed read, -1, apart from a signal that is off, 0.
            return -1;
        }
        return on ? 1 : 0;
    }

    programtest::LogCapture log_;
    std::unique_ptr<sim::ControllerSim> sim_;
    MurakRobot::Robot* robot_ = nullptr;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
};
