#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

// Connects the controller link to the address and port the operator types and keeps them in
// the configuration ("tcp"/"ipaddr", "tcp"/"port").
class CommuModel : public QObject {
    Q_OBJECT
public:
    explicit CommuModel(QObject* parent = nullptr);

    void setcontroller_json(const QString& address, std::uint16_t port);

    // Port text as a decimal number kept to its low 16 bits; not a number gives 0.
    static std::uint16_t portFromText(const QString& text);

public slots:
    int connectcontroller(QString IP, QString port);
    int disconnectcontroller();
};
