#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

class QPushButton;

// The virtual pendant's membrane keys, in a column beside the screen. Each press and release
// reports the key code the real pendant's key matrix would send; every other pendant code stays
// reachable through the application's key source. Like the real keys they act whatever is open:
// a pop-up (a drop-down's list, a menu) that takes the pointer gives a press on a key to the key
// and closes, and a key's release reaches it wherever the pointer's release went. No pop-up opens
// over them: one that would is moved onto the screen beside them.
class SimulationWidget : public QWidget {
    Q_OBJECT
public:
    struct Key {
        int row;
        int column;
        int columnSpan;
        const char* objectName;
        std::uint16_t code;
    };

    explicit SimulationWidget(QWidget* parent = nullptr);

    // The servo key's code.
    static constexpr std::uint16_t kServoKey = 19;

    // The 19 keys, in grid order.
    static const std::vector<Key>& keys();
    QPushButton* button(std::uint16_t code) const;

public slots:
    // The servo key's text: the servo command on its way ("Motor on…"), or none.
    void showServoIntent(int pending);

signals:
    void VirtulKeyPressed(std::uint16_t index, bool isPressed);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown, enabled key under the global point; null for none.
    QPushButton* keyAt(const QPoint& global) const;
    // Moves the pop-up window onto the screen beside the keys if it covers any of them or crosses
    // the screen's edge toward them.
    void keepOffKeys(QWidget* popup) const;
    // Sends the key a press or release in its middle, as its own finger would.
    static void touchKey(QPushButton* key, bool press);

    // A key pressed through a pop-up: its release is the key's whoever gets it.
    QPushButton* takenKey_ = nullptr;
};
