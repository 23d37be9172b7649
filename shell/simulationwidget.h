#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

class QPushButton;

// The virtual pendant's membrane keys, in a column beside the screen. Each press and release
// reports the key code the real pendant's key matrix would send; every other pendant code stays
// reachable through the application's key source.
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

    // The 19 keys, in grid order.
    static const std::vector<Key>& keys();
    QPushButton* button(std::uint16_t code) const;

signals:
    void VirtulKeyPressed(std::uint16_t index, bool isPressed);

protected:
    void paintEvent(QPaintEvent* event) override;
};
