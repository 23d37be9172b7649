#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class BackdropLabel;
class ElidedLabel;
class BaseTableView;
class ButtonGroup_V;
class QLabel;

// The point-recording step of a calibration wizard. The operator selects a point row, records the
// robot's pose as that point, may hold "press target" to drive back to a recorded point, and asks
// the controller to calibrate once every point is recorded and the motors are on. The view computes
// nothing: it writes five controller variables (point number, record flag, go-to flag, calibrate
// flag; the point-status bitmask is read every 100 ms while shown) whose names each view sets.
class BaseCalibrationInterface : public QWidget {
    Q_OBJECT
public:
    enum Button { RecordButton = 0, TargetButton = 1, AccomplishButton = 2, ExitButton = 3 };

    explicit BaseCalibrationInterface(QWidget* parent = nullptr);
    ~BaseCalibrationInterface() override;

    void setRegisterNames(int minCount, int maxCount, const QString& potStatus, const QString& goTarFlag,
                          const QString& pointNum, const QString& rePotFlag, const QString& enable);
    // Resizes the point table; the count is kept also when the table refused it.
    void setPointCount(int count);
    // Rows "point pos<n>" for a count within the range and other than the current one.
    bool setpaintNumber(BaseTableView* view, int count, int labelOffset);
    void initPointTable();
    void initPointTable(BaseTableView* view);
    void showPointTitle(int index);
    // The low `count` bits of the status are all set.
    static bool allPointsRecorded(std::uint32_t status, int count);

    int paintNumber() const { return paintNumber_; }
    std::int32_t pointStatus() const { return pointStatus_; }
    const QStringList& pointPictures() const { return pointPictures_; }
    BaseTableView* pointTable() const { return pointTable_; }
    ButtonGroup_V* operatingButtons() const { return operatingButtons_; }
    ElidedLabel* pointTitle() const { return pointTitle_; }
    BackdropLabel* pointPicture() const { return pointPicture_; }
    bool targetHeld() const { return targetHeld_; }

public slots:
    virtual void pressTarget(bool held);
    virtual void createOperatingButtons();
    virtual void baseOperatingButtonClick(int index);
    virtual void baseCalibrationInterfaceUpdate();
    virtual bool baseRefreshCalibrationState();
    virtual void recordPoint(int row);
    virtual void accomplishCalibration();

signals:
    void baseCalibrationAccomplish(bool state);
    void baseCalibrationShow(bool state);
    void setBaseCurIndexWidbet(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A held go-to ends when the view can no longer be released by the operator.
    void releaseTarget();

    ElidedLabel* pointTitle_;
    BackdropLabel* pointPicture_;
    BaseTableView* pointTable_;
    ButtonGroup_V* operatingButtons_;
    QStringList pointPictures_;
    std::int32_t paintNumber_ = 0;
    std::int32_t pointStatus_ = 0;
    std::int32_t minPaintNumber_ = 0;
    std::int32_t maxPaintNumber_ = 0;
    QString goTarFlagName_;
    QString pointNumName_;
    QString rePotFlagName_;
    QString enableName_;
    QString potStatusName_;
    QString recordedText_;

private:
    QMetaObject::Connection tick_;
    bool targetHeld_ = false;
};
