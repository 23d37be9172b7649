#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;

// One line "name: value"; the value is fetched again each time the line is shown.
class VersionLabel : public QWidget {
    Q_OBJECT
public:
    VersionLabel(const QString& name, const QString& value, QWidget* parent = nullptr);
    ~VersionLabel() override = default;

    void setValueProvider(std::function<QString()> valueFunc);
    QString valueText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* layout_;
    QLabel* valueLabel_;
    std::function<QString()> valueFunc_;
};
