// The pieces of the compile driver: the error text, the call-nesting check and the variable
// records a compile reads.

#include <QVariantMap>
#include <set>
#include <utility>

#include "app/core/log.h"
#include "catalog/orders/alarmlookup.h"
#include "program/model/programdatamodel.h"

namespace {

constexpr int kNestingTooDeep = 52018;

}  // namespace

QString ProgramDataModel::errorHeader(const QString& first, const QString& second, const QString& third) {
    // Only non-empty names are joined, so a thread-level header does not end in "-".
    QStringList names;
    for (const QString& name : {first, second, third}) {
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names.join(QLatin1Char('-'));
}

QString ProgramDataModel::errorLine(int number, const QString& message, int line, int location) {
    QString entry = QStringLiteral("\t") + tr("Error") + QString::number(number) + QStringLiteral(": ");
    if (line < 0) {
        return entry + message + QLatin1Char('\n');
    }
    return entry + tr("line number:%1; location:%2; %3\n").arg(line).arg(location).arg(message);
}

void ProgramDataModel::appendErrorText(const QString& message, int& errorNumber, QString& errorText,
                                       const QString& first, const QString& second, const QString& third,
                                       int line, int location) {
    const QString header = errorHeader(first, second, third);
    if (!header.isEmpty()) {
        errorText += header + QStringLiteral(":\n");
    }
    errorText += errorLine(++errorNumber, message, line, location);
}

void ProgramDataModel::appendAlarmError(int code, int& errorNumber, QString& errorText, const QString& first,
                                        const QString& second, const QString& third, int line, int location) {
    appendErrorText(alarmMessage(code, QString(), true), errorNumber, errorText, first, second, third, line,
                    location);
}

QSet<QStringList> ProgramDataModel::expandCallChains(const QSet<QStringList>& chains,
                                                     const QSet<QStringList>& records) {
    QSet<QStringList> next;
    for (const QStringList& chain : chains) {
        if (chain.size() <= 3) {
            continue;
        }
        for (const QStringList& record : records) {
            if (record.size() > 3 && record.at(2) == chain.last()) {
                next.insert(QStringList(chain) << record.at(3));
            }
        }
    }
    return next;
}

void ProgramDataModel::checkCallNesting(const QSet<QStringList>& records, int& errorNumber,
                                        QString& errorText, const QString& projectName,
                                        const QString& threadName) {
    QSet<QStringList> chains = records;
    for (int round = 0; round < m_expandRounds; ++round) {
        chains = expandCallChains(chains, records);
    }
    // One report per call site, in module and row order, so the numbering is the same every time.
    std::set<std::pair<QString, int>> sites;
    for (const QStringList& chain : chains) {
        if (chain.size() > 1) {
            sites.emplace(chain.at(0), chain.at(1).toInt());
        }
    }
    for (const auto& site : sites) {
        appendAlarmError(kNestingTooDeep, errorNumber, errorText, projectName, threadName, site.first,
                         site.second + 1, 2);
    }
}

VarInfo ProgramDataModel::makeVarRecord(const QString& name, const QString& type) {
    VarInfo info;
    info.type = type;
    info.name = name;
    if (!name.isEmpty()) {
        const QString baseName = name.section(QLatin1Char('['), 0, 0);
        readVarAttributes(getVarValue(baseName, type).toMap(), info);
    }
    return info;
}

void ProgramDataModel::readVarAttributes(const QVariantMap& entry, VarInfo& info) {
    info.attribute = 0;
    info.dims.clear();
    info.value = QVariant();
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        if (it.key() == QLatin1String("Attribute")) {
            const QVariantList list = it.value().toList();
            if (!list.isEmpty()) {
                info.attribute = list.first().toInt();
            }
        } else if (it.key() == QLatin1String("Dim")) {
            info.dims = it.value().toStringList();
        } else if (it.key() == QLatin1String("Value")) {
            info.value = it.value();
        }
    }
}

void ProgramDataModel::clearProjectVariable(int level) {
    m_varUseTypeModel.clearUsedVarType();
    globalNames_.clear();
    typeVarNames_.clear();
    varInfos_.clear();
    varUses_.clear();
    if ((level & 1) != 0) {
        m_runPointer.clear();
        m_syncedRunPointer.clear();
        setCodeChange(true);
        if (!syncVarDigest(0)) {
            setVarIsSynced(0);
        }
    }
}
