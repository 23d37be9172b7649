
/*
 * Brings the predefined extended DI and DO names, and the variables behind them, in line with a
 * list of modules. The names the list calls for are gathered first, predefined names of that form
 * outside the set are dropped, and then each listed point is entered. Variables are deleted only
 * while the link runs, but names are dropped and points entered in either state.
 */
namespace {

const QString kDIType = QStringLiteral("DI");
const QString kDOType = QStringLiteral("DO");
// Whole names of extended points only: an operator's "Xin_1" is no module's point.
const QRegularExpression kExtDIName(QStringLiteral("^X[0-9]+_[0-7]+$"));
const QRegularExpression kExtDOName(QStringLiteral("^Y[0-9]+_[0-7]+$"));

// Points are numbered in octal, as the patterns above expect: input 8 of module 1 is "X1_10".
QString extIOName(QChar letter, int module, int point) {
    return letter + QString::number(module) + QLatin1Char('_') + QString::number(point, 8);
}

}  // namespace

void ProgramDataModel::changeExtendedIO(const QList<ExternIOData>& modules) {
    registerExtendedIONames();
    QSet<QString> expected;
    for (const ExternIOData& module : modules) {
        for (int i = 0; i < module.inputs; ++i) {
            expected.insert(extIOName(QLatin1Char('X'), module.module, i));
        }
        for (int i = 0; i < module.outputs; ++i) {
            expected.insert(extIOName(QLatin1Char('Y'), module.module, i));
        }
    }
    QMap<QString, QString>& predefined = m_varUseTypeModel.predefVars();
    QVector<QPair<QString, QString>> stale;  // {type, name} in name order
    // Stale names are only collected here, since removing them from the map would invalidate the
    // iterator in use.
    for (auto it = predefined.constBegin(); it != predefined.constEnd(); ++it) {
        if (expected.contains(it.key())) {
            continue;
        }
        if ((it.value() == kDIType && kExtDIName.match(it.key()).hasMatch()) ||
            (it.value() == kDOType && kExtDOName.match(it.key()).hasMatch())) {
            stale.append({it.value(), it.key()});
        }
    }
    for (const auto& entry : stale) {
        predefined.remove(entry.second);
    }
    if (linkState_ == TCPState_Run) {
        for (const auto& entry : stale) {
            delVariable(entry.first, entry.second, true);
        }
        LOG_DEBUG("[ProgramDataModel::changeExtendedIO] delData size = {}", stale.size());
    } else {
        // The variables stay until an update with a running link finds them again.
        LOG_WARN("[ProgramDataModel::changeExtendedIO] TCPState False; delData size = {}", stale.size());
    }
    LOG_DEBUG("[ProgramDataModel::changeExtendedIO] delData size = {}", stale.size());

    const QStringList dims{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    auto create = [&](const QString& type, const QString& name, const QStringList& row) {
        // The name is entered whether or not checkName() accepts it; only an accepted name gets a
        // variable.
        predefined.insert(name, type);
        if (checkName(name, false) == ResultCode::Success) {
            insertVariable(type, name, 0, dims, QVariantList{QVariant(row)}, true);
        }
    };
    for (const ExternIOData& module : modules) {
        for (int i = 0; i < module.outputs; ++i) {
            create(kDOType, extIOName(QLatin1Char('Y'), module.module, i), {"0", "", "0"});
        }
        // A DI row has four fields and a DO row three.
        for (int i = 0; i < module.inputs; ++i) {
            create(kDIType, extIOName(QLatin1Char('X'), module.module, i), {"0", "", "0", "0"});
        }
    }
}
