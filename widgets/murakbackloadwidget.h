#pragma once

#include <QWidget>

// Base of the pages that know whether they are on screen: shown from the end of a show event
// until the next hide event.
class MurakBackLoadWidget : public QWidget {
    Q_OBJECT
public:
    explicit MurakBackLoadWidget(QWidget* parent = nullptr);

    bool isShownPage() const { return shown_; }

signals:
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool shown_ = false;
};
