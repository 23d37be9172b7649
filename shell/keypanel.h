#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QPushButton;

// The virtual pendant's membrane keys drawn beside the screen. Pressing and releasing a key
// reports its key code; a real pendant sends the same codes from its key matrix.
class KeyPanel : public QWidget {
    Q_OBJECT
public:
    struct Key {
        int code;
        const char* label;
        const char* objectName;
    };

    explicit KeyPanel(QWidget* parent = nullptr);

    // Every key of the panel, in the order drawn.
    static const std::vector<Key>& keys();
    QPushButton* button(int code) const;

signals:
    void virtualKey(int key, bool pressed);
};
