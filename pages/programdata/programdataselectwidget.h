#pragma once

#include <QString>
#include <QWidget>

// The chooser of a data type (or, in variable mode, of a variable of one type), with an optional
// "Cancel"/"Apply" bar for hosts that wait for the answer.
class ProgramDataSelectWidget : public QWidget {
    Q_OBJECT
public:
    ProgramDataSelectWidget(bool varMode, bool hasButtonBar, QWidget* parent);
    ~ProgramDataSelectWidget() override;

signals:
    void cancel();
    void apply(const QString& varType);

private:
    bool m_hasButtonBar;
    bool m_varMode;
};
