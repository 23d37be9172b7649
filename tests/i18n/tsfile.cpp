/*
 * Reads a Qt .ts file in one streaming pass into a list of messages in document order, returning
 * an empty list, with the reason in `error` if given, when the file cannot be opened or its XML is
 * malformed.
 */
#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

QVector<TsMessage> readTsFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return {};
    }
    QVector<TsMessage> messages;
    QString context;
    TsMessage message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
        }
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from empty fields, so a message without a translation element does not
            // inherit the previous one's text or type; the context is the last name read.
            message = TsMessage{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError()) {
        if (error) {
            *error = xml.errorString();
        }
        return {};
    }
    return messages;
}
