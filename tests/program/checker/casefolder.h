#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

// A project store over a folder of its own with the motion thread T1 and the thread T2, and a
// program-data model made fresh on it with the module in its code tree: no case sees what
// another declared. With `declared` the variable files are opened and, besides the factory
// inputs X0, X1 and outputs Y0, Y1, these are declared, each holding its type's default value
// (every declaration is a saved write, so only the cases that need them ask for them):
//   Int i, n, A[3,4]; Float f; Bool b; String s; Points P1, P2, P3, Pa[3]; Speed V100;
//   Zone Z10; Arch Arch1; Seamdata seam1; Welddata weld1; Weavedata weave1; SignalGo G1;
//   SignalGi Gi1; DO Y9, assigned the system function 2.
class CaseFolder {
public:
    // `module` is a module file of `thread` in the code tree.
    CaseFolder(const QString& thread, const QString& module, bool declared = false) {
        close();
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel* store = RobotRaskModel::getInstance();
        for (const QString& thread : {QStringLiteral("T1"), QStringLiteral("T2")}) {
            QDir().mkpath(store->getCurProjectPath() + QLatin1Char('/') + thread);
        }
        store->addThreadToJson(store->getCurProjectPath(), {"T1", "1", "0", "0"});
        store->addThreadToJson(store->getCurProjectPath(), {"T2", "0", "0", "0"});
        QFile file(store->getCurProjectPath() + QLatin1Char('/') + thread + QLatin1Char('/') + module);
        file.open(QIODevice::WriteOnly);
        file.close();
        ProgramDataModel* model = ProgramDataModel::getInstance();
        model->buildCodeTree(store->getCurProjectPath());
        model->initVarTypeTable();
        model->initDefaultInitValues();
        loaded_ = !declared ||
                  (model->loadVarFiles() && declareFactoryVariables(model) && declareCaseVariables(model));
    }
    ~CaseFolder() {
        close();
        RobotRaskModel::setDefaultProgramFolder(QString());
    }
    bool valid() const { return dir_.isValid() && loaded_; }

private:
    // The factory inputs and outputs the cases use go into the model's tables as a project load
    // puts them (each write is saved at once, so only these few).
    static bool declareFactoryVariables(ProgramDataModel* model) {
        for (const QStringList& var : {QStringList{"DI", "X0"},
                                       {"DI", "X1"},
                                       {"DO", "Y0"},
                                       {"DO", "Y1"},
                                       {"Tool", "Tool0"},
                                       {"User", "User0"}}) {
            const int file = model->varTypeEntry(var[0]).file;
            const QVariantMap entry = model->getJsonValue(var, file).toMap();
            if (entry.isEmpty() || !model->jsonFileInsertVariable(
                                       var[0], var[1], entry.value("Attribute").toList().value(0).toInt(),
                                       entry.value("Dim").toStringList(), entry.value("Value"), file)) {
                return false;
            }
        }
        return true;
    }
    static bool declareCaseVariables(ProgramDataModel* model) {
        struct Declared {
            const char* type;
            const char* name;
            QStringList dims;
        };
        const QStringList plain{"0", "0", "0"};
        const Declared declared[] = {
            {"Int", "i", plain},           {"Int", "n", plain},
            {"Int", "A", {"3", "4", "0"}}, {"Float", "f", plain},
            {"Bool", "b", plain},          {"String", "s", plain},
            {"Points", "P1", plain},       {"Points", "P2", plain},
            {"Points", "P3", plain},       {"Points", "Pa", {"3", "0", "0"}},
            {"Speed", "V100", plain},      {"Zone", "Z10", plain},
            {"Arch", "Arch1", plain},      {"Seamdata", "seam1", plain},
            {"Welddata", "weld1", plain},  {"Weavedata", "weave1", plain},
            {"SignalGo", "G1", plain},     {"SignalGi", "Gi1", plain},
        };
        for (const Declared& d : declared) {
            int count = 1;
            for (const QString& dim : d.dims) {
                count *= std::max(1, dim.toInt());
            }
            QVariantList value;
            for (int e = 0; e < count; ++e) {
                value << model->typeDefaultInitValue(d.type);
            }
            if (!model->jsonFileInsertVariable(d.type, d.name, 1, d.dims, value,
                                               model->varTypeEntry(d.type).file)) {
                return false;
            }
        }
        const QVariantList systemOutput{QVariant(QStringList{"0", "Y9", "2"})};
        return model->jsonFileInsertVariable("DO", "Y9", 1, plain, systemOutput,
                                             model->varTypeEntry("DO").file);
    }

    static void close() {
        if (ProgramDataModel::hasInstance()) {
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
        GlobalConfig::destroyInstance();
    }
    QTemporaryDir dir_;
    bool loaded_ = false;
};
