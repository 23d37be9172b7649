#pragma once

#include <QTimer>
#include <QWidget>

// The tool bar's status grid. For now only its refresh: every 500 ms it reads the status rows and
// hands them to the parameter model's status block, which drives the tool bars, the pendant keys
// and the dialogs.
class GridWidget_Tool : public QWidget {
    Q_OBJECT
public:
    explicit GridWidget_Tool(QWidget* parent = nullptr);

    // One pass over the status rows; a row whose read fails keeps its stored value.
    void refreshStatus();

    static constexpr int kRefreshMs = 500;
    static constexpr int kDecimals = 6;

private:
    QTimer refresh_;
};
