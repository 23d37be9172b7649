#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

#include "pages/settings/mutualsettingview.h"
#include "robotlink/resultcode.h"

// One table of the hand wheel's inputs: the axis selector (kind 0), the magnification selector
// (kind 1) or the pulse channels (kind 2). Its choices are the project's DI names; an input
// chosen in any hand-wheel table is offered by no other. The assignment lives in the
// controller as one input code per row: 0 none, else 1 + bit + 64 x module.
class CodeWheelSettingView : public MutualSettingView {
    Q_OBJECT
public:
    enum WheelKind { AxisKind, MagnificationKind, PulseChannelKind };

    CodeWheelSettingView(int wheelKind, const QStringList& texts, QWidget* parent);
    ~CodeWheelSettingView() override;

    int wheelKind() const { return wheelKind_; }
    // "X" + octal bit on the controller, "X" + module + "_" + octal bit on an extension module.
    // False without an "X"; bit digits that are not octal read as 0.
    static bool getNameInfo(const QString& name, int& extendNum, int& bit);
    static std::vector<std::uint16_t> toInputCodes(const QStringList& names);
    // The name of an input code; "" for 0.
    static QString inputName(std::uint16_t code);
    // Every hand-wheel table alive, in the order they were made.
    static const std::vector<CodeWheelSettingView*>& allViews();
    // What the last writeSelections got from the link: 50001 when its command was queued.
    int lastWriteResult() const { return lastWriteResult_; }

public slots:
    void reset() override;
    void writeSelections() override;
    void readSelections() override;
    QStringList availableOptions(DynamicComboBox* combo) override;
    void buildRows(const QStringList& texts) override;

private:
    int wheelKind_;
    int lastWriteResult_ = ResultCode::Success;
};
