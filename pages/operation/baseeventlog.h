#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QPushButton;

// What the event-log pages share: a record's level and code, its position in the list, the
// level's picture and the flat picture buttons.
class BaseEventLog : public QWidget {
    Q_OBJECT
public:
    BaseEventLog(int level, const QString& value, QWidget* parent = nullptr);
    ~BaseEventLog() override = default;

    // 1 warning, 2 error, any other level information.
    static QString levelIconPath(int level);
    static QPushButton* createIconButton(QWidget* parent, const QString& iconPath, int width, int height);

protected:
    std::int32_t level_;
    QString value_;
    std::int32_t position_ = -1;
};
