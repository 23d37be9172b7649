#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "widgets/inputs/templatelineedit.h"

class IPLineEdit;
class QPushButton;
class QVBoxLayout;

// The controller connection tab: the address and port the robot link uses, a connect and a
// disconnect button. The connection itself is the Controller's business; this widget only
// emits. The two edits can be changed only while the link is down, and nothing on the tab can be
// used without the page's right.
class CommuWidget : public QWidget {
    Q_OBJECT
public:
    explicit CommuWidget(QWidget* parent);

    // Whether the current user may use the tab; the edits also need the link down.
    void setOperable(bool operable);
    bool operable() const { return operable_; }

    IPLineEdit* addressEdit() const { return addressEdit_; }
    TemplateLineEdit<std::uint16_t>* portEdit() const { return portEdit_; }
    QPushButton* connectButton() const { return connectButton_; }
    QPushButton* disconnectButton() const { return disconnectButton_; }

public slots:
    // Fills both edits from the robot link; they can be edited when `editable` (and operable).
    void showLinkAddress(bool editable);
    void connectClicked();

signals:
    int connectcontroller(QString address, QString port);
    int discontroller();

private:
    void createLayout();
    QVBoxLayout* createFieldColumn(const QString& label, QWidget* edit);
    void applyEditable();

    IPLineEdit* addressEdit_;
    TemplateLineEdit<std::uint16_t>* portEdit_;
    QPushButton* connectButton_;
    QPushButton* disconnectButton_;
    bool linkDown_ = true;
    bool operable_ = true;
};
