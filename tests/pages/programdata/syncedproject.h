#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <memory>
#include <vector>

#include "partsfixture.h"
#include "program/image/program.h"
#include "program/image/programlayout.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "widgets/tipwindow.h"

// project1 with the motion thread T1 and the variables a test declares, downloaded into
// controller-sim through the real link, so that the project is synchronised. The link's commands
// are pumped every millisecond while the download waits for the stand-in's answers.
class SyncedProjectTest : public LinkedTest {
protected:
    using Program = MurakRobot::Program;

    void SetUp() override {
        LinkedTest::SetUp();
        // The pendant's copy of the program area starts empty, as at start-up.
        if (Program::hasInstance()) {
            delete Program::getInstance();
            Program::resetInstance();
        }
        TipWindow::getInstance()->clearDialogItems();
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        prepareTypes();
        model_ = ProgramDataModel::getInstance();
        model_->init();
        ASSERT_FALSE(model_->getRunThreadName().isEmpty());
    }
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        model_->setAutoSyncVar(false);
        project_.reset();
        LinkedTest::TearDown();
    }

    void pumpWhile(const std::function<void()>& work) {
        QTimer pump;
        QObject::connect(&pump, &QTimer::timeout, [this] {
            for (int i = 0; i < 64 && robot_->cmdMgr()->queue()->size() > 0; ++i) {
                if (robot_->cmdMgr()->pump() != 50001) {
                    return;
                }
            }
        });
        pump.start(1);
        work();
        pump.stop();
    }
    // Downloads the project; the model is synchronised afterwards.
    void download() {
        pumpWhile([this] { ASSERT_EQ(model_->downProject(-1, false), 50001); });
        ASSERT_TRUE(model_->getProjectSynch());
    }

    // The elements of a variable written into the controller's program area, as a program run
    // would change them.
    void setAtController(const QString& type, const QString& name, const std::vector<QStringList>& elements) {
        const int code = model_->varTypeEntry(type).code;
        std::uint32_t reg = 0;
        ASSERT_EQ(Program::getInstance()->getVarStartAddr(code, ProgramDataModel::imageVarName(name), reg),
                  50001);
        std::vector<uint16_t> words = encode(code, elements);
        ASSERT_TRUE(sim_->setRegisters(136, reg + MurakRobot::VarHeader::kBytes / 2, words));
    }
    // The variable's elements as the stand-in's program area holds them.
    std::vector<uint16_t> atController(const QString& type, const QString& name, std::size_t words) {
        const int code = model_->varTypeEntry(type).code;
        std::uint32_t reg = 0;
        if (Program::getInstance()->getVarStartAddr(code, ProgramDataModel::imageVarName(name), reg) !=
            50001) {
            return {};
        }
        return sim_->registers(136, reg + MurakRobot::VarHeader::kBytes / 2, static_cast<uint32_t>(words));
    }
    static std::vector<uint16_t> encode(int code, const std::vector<QStringList>& elements) {
        QByteArray bytes;
        for (const QStringList& element : elements) {
            QByteArray one;
            Program::encodeValue(code, element, one);
            bytes += one;
        }
        std::vector<uint16_t> words;
        for (int i = 0; i < bytes.size(); i += 2) {
            const auto low = static_cast<uint8_t>(bytes.at(i));
            const auto high = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes.at(i + 1)) : 0;
            words.push_back(static_cast<uint16_t>(low | (high << 8)));
        }
        return words;
    }
    // One period of the update thread's re-read.
    static void reread() { Program::getInstance()->readVarImage(); }

    // The variable's entry in the project's Data.json as written on disk.
    QJsonObject storedVar(const QString& type, const QString& name) const {
        QFile file(project_->projectPath() + "/Data.json");
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QJsonDocument::fromJson(file.readAll()).object().value(type).toObject().value(name).toObject();
    }

    std::unique_ptr<ProjectFolder> project_;
    ProgramDataModel* model_ = nullptr;
};
