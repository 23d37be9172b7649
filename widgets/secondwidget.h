#pragma once

#include <QString>
#include <vector>

#include "widgets/basesecond.h"

class MyMultiInterface;
class QLayout;
class QVBoxLayout;

// A second-level page of parameter groups: a head part, the groups' grids in the middle and a
// bar with "cancel change", "affirm change" and "restore default", which act on every grid of
// the page. The grids exist from construction, the parts from the first show.
class SecondWidget : public BaseSecond {
    Q_OBJECT
public:
    SecondWidget(const std::vector<QString>& groups, std::int32_t firstID, std::int32_t secondID,
                 QWidget* parent = nullptr);
    ~SecondWidget() override;

    void initLayout() override;

    virtual QLayout* createBottomBar(QWidget* bottom);
    virtual QLayout* createMainWidget(QWidget* main);
    // Nothing by default: the head stays empty.
    virtual QLayout* createHeadWidget(QWidget* head);
    virtual QLayout* createMainLayout(QWidget* main, const std::vector<QString>& groups);

    MyMultiInterface* groupGrid() const { return groupGrid_; }

public slots:
    void secondCancel();
    void secondAffirm();
    void secondDefault();

private:
    // Asks first; secondDefault runs only on "affirm".
    void askRestoreDefault();

    MyMultiInterface* groupGrid_;
    QVBoxLayout* mainLayout_;  // owned by the page
    std::vector<QString> groups_;
};
