#pragma once

#include <QMetaObject>
#include <QString>
#include <cstdint>

#include "widgets/middlewidgetbase.h"

class DynamicComboBox;
class QPushButton;
class QVBoxLayout;

// The first-level page of the calibration menu: the four wizards in a stack under a top bar with
// the wizard choice, the revise toggle that opens the wizard's parameter table for editing,
// "affirm change" that writes the edits and "demarcate" that starts a calibration. The bar shows
// only while the wizard stands on its parameter page; the automatic wizard has no buttons.
class DemarcateMain : public MiddleWidgetBase {
    Q_OBJECT
public:
    explicit DemarcateMain(std::int32_t firstMenuID, QWidget* parent = nullptr);

    void loadSecondWidgets() override;
    // Brings the buttons and the current wizard's table in line with the revise state; false
    // while no wizard is current or it is not operable.
    bool checkDemarcateMain();

    // Each builds the top bar first.
    DynamicComboBox* caliKindBox() const;
    QWidget* topBar() const;
    QWidget* buttonBox() const;
    QPushButton* reviseButton() const;
    QPushButton* affirmChangeButton() const;
    QPushButton* demarcateButton() const;
    bool reviseOpen() const { return reviseOpen_; }

public slots:
    void currentTextChanged(const QString& text);
    void reviseClicked();
    void dynamicAffirm();
    void demarcate();

protected:
    // The top bar, built when the page first shows.
    void buildFrame() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* createTopBar();

    QVBoxLayout* menuLayout_;
    DynamicComboBox* caliKindBox_ = nullptr;
    QWidget* topBar_ = nullptr;
    QWidget* buttonBox_ = nullptr;
    QPushButton* reviseButton_ = nullptr;
    QPushButton* affirmChangeButton_ = nullptr;
    QPushButton* demarcateButton_ = nullptr;
    bool reviseOpen_ = false;
    QString openReviseText_;
    QString closeReviseText_;
    QMetaObject::Connection linkConnection_;
};
