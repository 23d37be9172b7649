#pragma once

#include <QDate>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <cstdint>
#include <functional>

#include "pages/settings/basesetwidget.h"
#include "widgets/inputs/templatelineedit.h"

class ButtonGroup_V;
class CreateDialogs;
class DynamicSwitch;
class QLabel;
class QPushButton;

// The time and language page. "time and date": the pendant's clock, refreshed every second while
// shown, the automatic-time switch and a dialog that sets the controller's clock by hand (the
// computer's own clock is never touched). "language": Chinese or English; a different choice is
// stored after a question and the user interface starts again at the login page in it.
class TimeAndLanguage : public BaseSetWidget {
    Q_OBJECT
public:
    TimeAndLanguage(std::int32_t firstID, std::int32_t secondID, QWidget* parent);
    ~TimeAndLanguage() override;

    // Both build the page first when it is not built.
    QPushButton* changeTimeButton();
    DynamicSwitch* autoTimeSwitch();
    // Null before the first show.
    QLabel* clockLabel() const { return clockLabel_; }
    ButtonGroup_V* languageGroup() const { return languageGroup_; }
    QPushButton* useButton() const { return useButton_; }
    // The editors and dialog of the date and time dialog opened last; null once it is gone.
    TemplateLineEdit<quint16>* hourEdit() const { return hourEdit_; }
    TemplateLineEdit<quint16>* minuteEdit() const { return minuteEdit_; }
    CreateDialogs* timeDialog() const;
    QDate selectedDate() const { return selectedDate_; }
    QTime selectedTime() const { return selectedTime_; }
    // How often the clock was written since the page was built.
    int clockRefreshes() const { return clockRefreshes_; }

public slots:
    void updateEnabled() override;
    void creationChangeTimeWidget();
    std::int64_t convertToTimestamp(int year, int month, int day, int hour, int minute);

protected:
    void initLayout() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initConnections();
    void createTimePage(QWidget* tab);
    QLayout* createCurrentTimeLayout(QWidget* tab);
    QWidget* createTimeEditWidget(QWidget* dialogContent);
    void createLanguagePage(QWidget* tab);
    void setSelectedDate(const QDate& date);
    void onAutoTimeChanged(bool on);
    void applyChangedTime();
    void askLanguageSwitch();
    void switchLanguage();
    void refreshUseButton();

    QPushButton* changeTimeButton_ = nullptr;
    DynamicSwitch* autoTimeSwitch_ = nullptr;
    QPointer<TemplateLineEdit<quint16>> hourEdit_;
    QPointer<TemplateLineEdit<quint16>> minuteEdit_;
    QPointer<CreateDialogs> timeDialog_;
    QDate selectedDate_;
    QTime selectedTime_;
    std::function<void()> refreshClock_;
    QLabel* clockLabel_ = nullptr;
    ButtonGroup_V* languageGroup_ = nullptr;
    QPushButton* useButton_ = nullptr;
    int clockRefreshes_ = 0;
};
