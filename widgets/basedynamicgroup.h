#pragma once

#include <QStringList>
#include <QVector>
#include <functional>

class QObject;
class QWidget;

#include "app/core/globaltimermodel.h"
#include "app/core/observerbool.h"
#include "app/core/observerint.h"
#include "params/robotpara.h"

// The part every parameter view mixes in beside its widget: the group keys, the rows loaded from
// the parameter model (the table's rows, not owned), four observable settings, the periodic read
// with its skip counter, and the group operations pages drive (cancel, affirm, restore defaults,
// enable, a new robot model, refresh). Not a QObject; views connect periodicUpdate to the tick.
class BaseDynamicGroup {
public:
    // The result of a read that cannot run: no rows, or rows of a previous robot model.
    static constexpr int kNotReady = 50010;
    // Reads skipped after a group write, so that the controller can take it first.
    static constexpr int kSkipAfterWrite = 2;

    using TickSignal = void (GlobalTimerModel::*)();
    // The shared-tick signal of a rate code: 0 100 ms, 1 200 ms, 2 500 ms, 4 2000 ms, any other
    // 1000 ms.
    static TickSignal tickSignal(int rateCode);

    BaseDynamicGroup(const QStringList& keys, int rateCode);
    virtual ~BaseDynamicGroup();

    virtual void setEnableState(bool enabled);
    virtual void notifyLoaded();
    // True when a control shows a value not yet committed.
    virtual bool isModified() = 0;
    // Drops the edits: every control shows its stored value again.
    virtual bool cancel() = 0;
    // Affirm: the views write their rows first, then the next reads are skipped.
    virtual bool valueDynamicChange();
    // Each row's value text becomes its default.
    virtual bool setDynamicDefaultValue();
    // Reloads the rows after a robot-model change; false when none is pending.
    virtual bool updateCurRobotTypeView();
    virtual int refresh() = 0;
    // One periodic read of the rows' values, then refresh.
    virtual int periodicUpdate();
    // Shows what the controller holds now, without the skip after a write: after a write the
    // controller did not take.
    virtual int reloadShown();

    // A view of values the operator watches (positions, monitors, the state strip) greys them
    // while the pendant cannot vouch for them (RobotLinkHolder::valuesStale), checked with every
    // periodic read; no exchange.
    void setMarksStale(bool on) { marksStale_ = on; }
    bool marksStale() const { return marksStale_; }
    bool showsStale() const { return shownStale_; }
    // Checks the link's word now and shows it when it changed.
    void updateStale();
    // For a widget: the dynamic property "stale" on it, and the widget faded while it is set.
    static void markStale(QWidget* widget, bool stale);
    static constexpr double kStaleOpacity = 0.45;

    // Writes the rows the operator changed. A row its limits refuse writes nothing; the operator
    // is told the row, its value and its limits. Once the controller took the rows or did not,
    // the operator is told that too (the outermost ParamConfirm around the write reports).
    // context: the view the rows belong to; the report goes with it.
    static int writeChangedRows(const QVector<RobotPara>& rows, QObject* context = nullptr);
    static QString refusalText(const RobotPara& row);
    // The operator's name of a row: its translated group and name.
    static QString rowLabel(const RobotPara& row);

    // Loads the rows of the groups, in order; empty keys are dropped from the stored keys.
    void setkayNames(const QStringList& keys);

    const QVector<RobotPara*>& rows() const { return rows_; }
    const QStringList& keys() const { return keys_; }
    bool typeChanged() const { return typeChanged_; }
    int skipCount() const { return skipCount_; }
    void setLoadedCallback(std::function<void()> callback) { loadedCallback_ = std::move(callback); }

    ObserverBool& isTitleShow() { return isTitleShow_; }
    ObserverInt& updateRate() { return updateRate_; }
    ObserverInt& valueScale() { return valueScale_; }
    ObserverBool& enableState() { return enableState_; }

protected:
    // How the view greys its values; the default does nothing.
    virtual void showStale(bool stale);
    // A new robot model marks the rows for a reload: at once while the view shows, when it is
    // next shown otherwise.
    void robotTypeChanged(bool changed, const QWidget* view);
    // Has the parameter model's robot-type change reach robotTypeChanged for as long as the view
    // lives.
    void followRobotType(QWidget* view);

    std::function<void()> loadedCallback_;
    QVector<RobotPara*> rows_;
    bool typeChanged_ = false;
    bool firstShow_ = true;
    int skipCount_ = 0;
    ObserverBool isTitleShow_;
    ObserverInt updateRate_;
    ObserverInt valueScale_;
    ObserverBool enableState_;
    QStringList keys_;
    bool marksStale_ = false;
    bool shownStale_ = false;
};
