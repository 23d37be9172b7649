// The start-up wiring: init opens and compiles the current project, and the parameter model's
// run state and extended-I/O list and the application's pendant keys reach the model.
#include <QCoreApplication>

#include "app/core/projectwatcher.h"
#include "app/main/linuxmatrixkey.h"
#include "modelfixture.h"
#include "params/rbparamodel.h"
#include "program/project/codetype.h"

namespace {

// project1's T1 is its motion thread, so the project compiles; the application holds its key
// source before init.
class ModelInit : public ModelFixture {
protected:
    ModelInit() { singleton_ = true; }  // the checker looks routines up in the process-wide model
    void beforeInit() override {
        keys_ = new LinuxMatrixKey(QCoreApplication::instance());
        ASSERT_EQ(RobotRaskModel::getInstance()->addThreadToJson(projectPath(), {"T1", "1", "1", "1"}),
                  50001);
    }
    void TearDown() override {
        ModelFixture::TearDown();
        delete keys_;
    }

    LinuxMatrixKey* keys_ = nullptr;
};

TEST_F(ModelInit, OpensAndCompilesTheCurrentProject) {
    EXPECT_FALSE(model_->getCodeChange()) << "compiled without errors";
    ProjectCode* tree = model_->getProjectCode();
    EXPECT_EQ(tree->name(), "project1");
    EXPECT_EQ(tree->getThreadNames(), QStringList{"T1"});
    EXPECT_NE(tree->findComponent("main", CodeType_Function), nullptr) << "routines come from the compile";
    EXPECT_EQ(model_->getRunThreadName(), "T1");
    EXPECT_TRUE(model_->projectWatcher()->watchedFiles().contains(projectPath() + "/T1/M1"));
}

TEST_F(ModelInit, ParameterModelSignalsAndKeysReachTheirReactions) {
    RbParaModel* params = RbParaModel::getInstance();
    const QString module = projectPath() + "/T1/M1";

    emit params->changeRobotMoveThread(true);
    EXPECT_FALSE(model_->projectWatcher()->watcherPaths().contains(module)) << "no watching while running";
    emit params->changeRobotMoveThread(false);
    EXPECT_TRUE(model_->projectWatcher()->watcherPaths().contains(module));

    model_->setCodeSynch(true);
    emit params->changeExtendedIO({}, 0);
    EXPECT_TRUE(model_->getCodeChange());
    EXPECT_FALSE(model_->getProjectSynch());
    EXPECT_EQ(model_->getVarIsSynced(), 0);

    keys_->VirtualKeyPressed(7, true);
    EXPECT_EQ(model_->keyStates(), (QMap<int, bool>{{7, true}}));
    keys_->VirtualKeyPressed(7, false);
    EXPECT_EQ(model_->keyStates(), (QMap<int, bool>{{7, false}}));
}

}  // namespace
