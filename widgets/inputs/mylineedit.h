#pragma once

#include <QLineEdit>

// The touch line edit: takes the focus only by a tap, opens the on-screen keyboard when focused
// (the keypad inside a number field), selects its whole text shortly afterwards and on a double
// tap, hides the keyboard when it loses the focus or an edit ends, and cuts an entry to 63 bytes
// of UTF-8 on a whole character.
class MyLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxBytes = 63;

    explicit MyLineEdit(QWidget* parent = nullptr);

    bool isFocused() const { return focused_; }
    // A number shown whole: a field holding a number is never narrower than the number (the
    // layout cuts its neighbours first), so its leading digits never scroll out of sight.
    QSize minimumSizeHint() const override;
    void checkEditingFinisheds(int maxBytes);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool focused_ = false;
};

// Whether the line edit's whole text fits its width plus offset.
bool textFitsLineEdit(const QLineEdit* lineEdit, int offset);
