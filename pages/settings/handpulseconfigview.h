#pragma once

#include <QStringList>

#include "robotlink/resultcode.h"
#include "widgets/basetableview.h"

class HandPulseConfigModel;

// The hand wheel's pulse filter and its travel per pulse at X1, X10 and X100: a title row over
// four named values. The values come from the controller until a write of them succeeded; from
// then on the table shows what it wrote, so that a refresh before the controller took it does
// not bring the old values back.
class HandPulseConfigView : public BaseTableView {
    Q_OBJECT
public:
    static constexpr int kPrecision = 2;
    static constexpr int kWidth = 400;
    static constexpr int kValueCount = 4;

    HandPulseConfigView(const QStringList& texts, QWidget* parent);

    QStringList pulseValues() const;
    static QStringList defaultPulseValues();
    // The filter first, the steps only after it was taken: 50001, the link's refusal, or 50002
    // for fewer than four values or a filter that is no unsigned 16-bit integer.
    int writePulseValues(const QStringList& values);
    // The values of rows 1 to 4 as shown.
    QStringList shownValues() const;
    // Shows the stored values in the normal colour.
    void showStoredValues();
    // Whether the operator changed a shown value since the stored values were last shown.
    bool isChanged() const;
    // What an affirm writes: the changed values as shown, the others as the controller (or the
    // last write) holds them, in full precision rather than as the cells round them.
    QStringList valuesToWrite() const;
    // Forgets the values of a write the controller did not take: the table shows its own again.
    void forgetCache() { cache_.clear(); }
    const QStringList& valueCache() const { return cache_; }
    // What the last writePulseValues returned.
    int lastWriteResult() const { return lastWriteResult_; }
    HandPulseConfigModel* configModel() const;

public slots:
    // Restores the defaults and writes them. A reset of the item model is the view's own.
    void reset() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The cache, or the controller's filter and its steps: to six digits as shown, or `exact`
    // to a float's every digit, for the untouched rows of a write.
    QStringList storedValues(bool exact) const;

    QStringList cache_;
    // The cells' texts when the stored values were last shown.
    QStringList shownStored_;
    int lastWriteResult_ = ResultCode::Success;
    bool built_ = false;
};
