#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class BaseButton;
class DynamicComboBox;
class QVBoxLayout;

// The power tab: reboot, screen sleep and touch calibration of the pendant as three buttons, the
// screen's switch-off time and luminance as two boxes preset from the configuration. It only
// emits; the Controller hands the requests to the power model.
class PowerWidget : public QWidget {
    Q_OBJECT
public:
    explicit PowerWidget(QWidget* parent);

    BaseButton* rebootButton() const { return rebootButton_; }
    BaseButton* sleepButton() const { return sleepButton_; }
    BaseButton* calibrationButton() const { return calibrationButton_; }
    DynamicComboBox* screenTimeBox() const { return screenTimeBox_; }
    DynamicComboBox* luminanceBox() const { return luminanceBox_; }

signals:
    // Each answers the power model's result: 50001 when the pendant did it.
    int sysreboot();
    int screensleep();
    int screenCalibration();
    int brighttime(QString text);
    int screenLuminance(QString value);

public:
    // The message of a power operation the pendant did not perform (the virtual pendant has no
    // such hardware).
    static QString refusalText();
    // The choice boxes' names in their messages.
    static QString screenTimeCaption();
    static QString luminanceCaption();

private:
    // Says so when the operation behind a button was not performed.
    void showResult(const QString& operation, int result);
    BaseButton* createPowerButton(const QString& name);
    QWidget* newScreenTime(const QString& label, const QString& unit, int type);
    DynamicComboBox* createScreenTimeBox();
    DynamicComboBox* createLuminanceBox();
    // A choice the pendant did not put in force is taken back and said; one it did is kept.
    void choiceResult(DynamicComboBox* box, const QString& caption, int result);
    QVBoxLayout* createLayout();

    QMap<QString, QStringList> icons_;
    BaseButton* rebootButton_ = nullptr;
    BaseButton* sleepButton_ = nullptr;
    BaseButton* calibrationButton_ = nullptr;
    DynamicComboBox* screenTimeBox_ = nullptr;
    DynamicComboBox* luminanceBox_ = nullptr;
    // Per box, the choice in force.
    QMap<DynamicComboBox*, int> shownChoices_;
};
