// ProgramDataModel: the variables handed to the controller's program image and read back from it.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <algorithm>
#include <vector>

#include "app/core/log.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"

using MurakRobot::Program;
using MurakRobot::VarHeader;

namespace {
// The texts of a JSON entry; a number or anything else that is no text reads as "".
QString entryText(const QJsonValue& value) {
    // QJsonValue::toString does not convert: the text "5" reads as "5", but the number 5 reads as
    // "", which toInt then turns into 0.
    return value.toString();
}

// A bare entry becomes a list of one text, so the encoder sees the same shape for "7" and for
// ["7"]. An empty array gives an empty list.
QStringList elementFields(const QJsonValue& entry) {
    if (!entry.isArray()) {
        return {entryText(entry)};
    }
    QStringList fields;
    for (const QJsonValue& field : entry.toArray()) {
        fields << entryText(field);
    }
    return fields;
}

// Bytes of an element the encoder refused: zeros of the element's size keep the record's counts
// and its bytes in step (an empty image would shift every later element).
int refusedElementBytes(int code, const QStringList& fields) {
    // For codes up to 2 the size is that of one number and is multiplied by the field count: three
    // fields take three times elementSize, and an empty list still takes one. For higher codes
    // elementSize already covers the whole element.
    const int size = Program::elementSize(code);
    return code <= 2 ? size * std::max(1, static_cast<int>(fields.size())) : size;
}
}  // namespace

QStringList ProgramDataModel::elementFieldTexts(const QJsonValue& entry) {
    return elementFields(entry);
}

// An entry that is no object is logged and passed over, and the remaining ones are still handed
// on. The return value does not tell whether that happened.
int ProgramDataModel::SaveVarType(const QJsonObject& vars, int code) {
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it) {
        if (it.value().isObject()) {
            SetOneVarInfo(it.value().toObject(), it.key(), code);
        } else {
            LOG_ERROR("[ProgramDataModel::SaveVarType] not found name:{}", it.key());
        }
    }
    return ResultCode::Success;
}

// The bound of kNameBytes - 1 keeps one byte of the name field free even for the longest name.
QByteArray ProgramDataModel::imageVarName(const QString& name) {
    return MurakRobot::cutUtf8(
        name.toUtf8(), std::min(static_cast<int>(name.size()), MurakRobot::ProgramArea::kNameBytes - 1));
}

// Builds the header and the element images from one JSON entry and hands both to the program image
// together. Each key fills header fields of its own, so the order in which the keys come does not
// matter, and a missing key leaves its fields at their defaults.
int ProgramDataModel::SetOneVarInfo(const QJsonObject& var, const QString& name, int code) {
    VarHeader header;
    header.name = imageVarName(name);
    header.typeCode = static_cast<std::uint16_t>(code);
    std::vector<QByteArray> images;
    for (auto it = var.constBegin(); it != var.constEnd(); ++it) {
        const QString& key = it.key();
        if (key == QLatin1String("Attribute")) {
            if (!it.value().isArray()) {
                continue;
            }
            const QJsonArray attribute = it.value().toArray();
            if (attribute.isEmpty()) {
                LOG_ERROR("[ProgramDataModel::SetOneVarInfo] Attribute is empty");
            } else {
                header.attribute = static_cast<std::uint16_t>(entryText(attribute.first()).toInt());
            }
        } else if (key == QLatin1String("Dim")) {
            if (!it.value().isArray()) {
                continue;
            }
            const QJsonArray dims = it.value().toArray();
            // Counts the leading dimensions only: ["3","4","0"] gives 2 and ["0","0","0"], a plain
            // variable, gives 0. Counting stops at the first text below 1.
            std::uint16_t count = 0;
            while (count < dims.size() && entryText(dims.at(count)).toInt() >= 1) {
                ++count;
            }
            header.dimCount = count;
            // The three slots are written whatever the list's length; one the list does not reach
            // becomes 0.
            for (int i = 0; i < 3; ++i) {
                header.dim[static_cast<std::size_t>(i)] = i < dims.size() ? entryText(dims.at(i)).toInt() : 0;
            }
        } else if (key == QLatin1String("Value")) {
            if (!it.value().isArray()) {
                LOG_ERROR("[ProgramDataModel::SetOneVarInfo] DimNum is not array");
                continue;
            }
            const QJsonArray value = it.value().toArray();
            header.elementCount = static_cast<std::uint16_t>(value.size());
            // The record size starts with the header's own bytes and grows by each image: two
            // elements of 40 bytes give kBytes + 80.
            header.recordSize = VarHeader::kBytes;
            for (const QJsonValue& entry : value) {
                const QStringList fields = elementFields(entry);
                QByteArray image;
                if (Program::encodeValue(code, fields, image) != ResultCode::Success) {
                    image = QByteArray(refusedElementBytes(code, fields), '\0');
                }
                header.recordSize += image.size();
                // Overwritten for each element, so the header ends up with the last one's size.
                // decodeVarImage cuts the image by this single width, which fits only when the
                // elements are equally long.
                header.elementSize = static_cast<std::uint16_t>(image.size());
                images.push_back(image);
            }
        }
    }
    Program::getInstance()->setVarRecord(header, images);
    return 0;
}

// Turns the raw bytes back into one text list per element. The header supplies the type code and
// the width; bytes at the end that do not fill an element are ignored.
std::vector<QStringList> ProgramDataModel::decodeVarImage(const VarHeader& header, const QByteArray& image) {
    std::vector<QStringList> elements;
    // Besides meaning that there is nothing to decode, a zero size would divide by zero further
    // down.
    if (header.elementSize == 0) {
        return elements;
    }
    const int code = header.typeCode;
    if (code <= 2) {
        // One number per element, as many as the header counts and the image holds.
        const int width = code == 2 ? 2 : 4;
        // The smaller count wins, so nothing is read past the image: with code 2, a header count
        // of 10 and 16 bytes, 16 / 2 = 8 elements are decoded.
        const int count = std::min(static_cast<int>(header.elementCount), image.size() / width);
        for (int i = 0; i < count; ++i) {
            QStringList texts;
            Program::decodeElement(code, image.mid(i * width, width), texts);
            elements.push_back(texts);
        }
        return elements;
    }
    const int size = header.elementSize;
    // Here the count comes from the bytes alone: 70 bytes at size 20 give 3 elements, and the last
    // 10 bytes are left out.
    const int count = image.size() / size;
    for (int i = 0; i < count; ++i) {
        QStringList texts;
        if (!Program::decodeElement(code, image.mid(i * size, size), texts)) {
            // One element that cannot be decoded drops the whole result. Leaving it out alone
            // would move the later elements to wrong positions.
            return {};
        }
        elements.push_back(texts);
    }
    return elements;
}

// The name comes from the record's header and not from the caller, which lets updateIOVarInfos
// compare it with the name it asked for.
VarInfo ProgramDataModel::makeVarInfo(const QString& type, const VarHeader& header, const QByteArray& image) {
    VarInfo info;
    info.type = type;
    info.name = QString::fromUtf8(MurakRobot::fieldName(header.name.constData(), header.name.size()));
    info.attribute = header.attribute;
    // Zero dimensions are kept as "0", so the list has the same three-text form as the file's
    // "Dim".
    for (std::int32_t dim : header.dim) {
        info.dims << QString::number(dim);
    }
    QVariantList value;
    for (const QStringList& texts : decodeVarImage(header, image)) {
        // Each text list is wrapped in its own variant, so it stays one element and its fields do
        // not merge into the outer list.
        value << QVariant(texts);
    }
    info.value = value;
    return info;
}

// Reads a whole variable or a single element from the program image. An unknown name, a failed
// read and a bad index each give an empty result, so the caller cannot tell them apart.
std::vector<QStringList> ProgramDataModel::getVarRecord(const QString& name, const QStringList& indexTexts,
                                                        const QString& type) {
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    const auto names = typeVarNames_.constFind(type);
    if (names == typeVarNames_.constEnd() || !names->contains(base)) {
        return {};
    }
    const int code = varTypeEntry(type).code;
    const QByteArray key = base.toUtf8();
    VarHeader header;
    QByteArray image;
    Program* program = Program::getInstance();
    // The whole variable is read first even when one element is wanted, because the dimensions
    // needed to check the index are in its header.
    if (program->getVar(code, key, {}, header, image) != ResultCode::Success) {
        return {};
    }
    if (indexTexts.isEmpty()) {
        return decodeVarImage(header, image);
    }
    // Three index texts are expected whatever the number of dimensions; those beyond the real
    // dimensions are ignored below.
    if (indexTexts.size() != 3) {
        return {};
    }
    // The files count an array's elements row by row, the first index slowest: the element is
    // found by that count and handed to the image as the first index alone.
    std::vector<int> dims;
    // Unused dimensions are 0 and are left out, so that dims and indices have equal length, as
    // flatArrayIndex demands.
    for (std::int32_t dim : header.dim) {
        if (dim > 0) {
            dims.push_back(dim);
        }
    }
    std::vector<int> indices;
    for (int i = 0; i < static_cast<int>(dims.size()); ++i) {
        // A text that is no number becomes 0, which flatArrayIndex then refuses as below 1.
        indices.push_back(static_cast<int>(indexTexts.at(i).toUInt()));
    }
    int flat = 0;
    if (flatArrayIndex(flat, indices, dims) != ResultCode::Success) {
        return {};
    }
    // Element [2,3] of a 3 x 4 array has the flat index 1 * 4 + 2 = 6 and is requested as {7, 1,
    // 1}, since the image counts from 1.
    if (program->getVar(code, key, {flat + 1, 1, 1}, header, image) != ResultCode::Success) {
        return {};
    }
    return decodeVarImage(header, image);
}

// An empty type is looked up from the name. A failed read returns a default VarInfo, recognizable
// by its empty name and type.
VarInfo ProgramDataModel::getPlcVarInfo(const QString& name, const QString& type) {
    const QString varType = type.isEmpty() ? getVarType(name, false, false) : type;
    VarHeader header;
    QByteArray image;
    if (Program::getInstance()->readVarFromPLC(varTypeEntry(varType).code, name.toUtf8(), header, image) !=
        ResultCode::Success) {
        return VarInfo();
    }
    return makeVarInfo(varType, header, image);
}

// Works in three steps: collect names and codes, read the values off the GUI thread, then update
// the copies. Only the middle step runs elsewhere, and it touches just the records and the
// program, not the model's containers.
void ProgramDataModel::updateIOVarInfos() {
    struct Record {
        QString name;
        QString type;
        int code = 0;
        VarHeader header;
        QByteArray image;
        // Starts as Failed, so a record the reading step did not reach is skipped when the results
        // are taken over.
        int result = ResultCode::Failed;
    };
    std::vector<Record> records;
    for (const QString& type : {QStringLiteral("DI"), QStringLiteral("DO")}) {
        for (const QString& name : typeVarNames_.value(type)) {
            Record record;
            record.name = name;
            record.type = getVarType(name, false, false);
            record.code = varTypeEntry(record.type).code;
            records.push_back(record);
        }
    }
    // The controller's live values, one record after another, asked off the GUI thread.
    Program* program = Program::getInstance();
    // The lambda borrows records by reference and the loop below reads the results, so this call
    // must not return before the work is done.
    runOffGui([&records, program] {
        for (Record& record : records) {
            record.result =
                program->readVarFromPLC(record.code, record.name.toUtf8(), record.header, record.image);
        }
        return int(ResultCode::Success);
    });
    for (const Record& record : records) {
        if (record.result != ResultCode::Success) {
            continue;
        }
        const VarInfo info = makeVarInfo(record.type, record.header, record.image);
        // Only an entry still present is replaced, so no variable is created here, and an answer
        // that carries another name is dropped.
        const auto found = varInfos_.find(record.name);
        if (found != varInfos_.end() && info.name == record.name) {
            found.value() = info;
        }
    }
}

// Replaces the variables of one file's types with those of the program image, keeping three places
// in step: the file's JSON object, varInfos_ and typeVarNames_. A null json ends it before
// anything is touched.
int ProgramDataModel::loadJsonData(int file, Program& program, bool save) {
    int result = ResultCode::Success;
    RobotParaBaseJson* json = varFile(file);
    if (json == nullptr) {
        return ResultCode::Failed;
    }
    for (auto type = varTypeTable_.constBegin(); type != varTypeTable_.constEnd(); ++type) {
        if (type->file != file) {
            continue;
        }
        const MurakRobot::VarMap records = program.getVarMap(type->code);
        // Every type of Data.json is emptied; an I/O type the controller does not hold keeps its entry.
        if (file == 0 || !records.empty()) {
            // The old names leave varInfos_ before the new records come in; otherwise a variable
            // the program no longer has would stay known to the model.
            for (const QString& name : getVarNames(type.key(), 0)) {
                varInfos_.remove(name);
            }
            const auto names = typeVarNames_.find(type.key());
            if (names != typeVarNames_.end()) {
                names->clear();
            }
            // A text is no object, so toObject() further down yields an empty object for it and
            // the old entries do not return.
            json->setValue({type.key()}, QStringLiteral(""), false);
        }
        if (records.empty()) {
            continue;
        }
        // The type's entries are gathered here and put into the file's object once: an entry put
        // into the object in place would copy the type's every entry before it.
        QJsonObject entries = json->root().value(type.key()).toObject();
        QSet<QString>& names = typeVarNames_[type.key()];
        // Most entries share their attribute and their dimensions, and many elements their texts
        // (a zero, a default point): one array each, shared.
        QHash<QStringList, QJsonArray> shared;
        const auto sharedArray = [&shared](const QStringList& texts) {
            auto found = shared.find(texts);
            if (found == shared.end()) {
                found = shared.insert(texts, QJsonArray::fromStringList(texts));
            }
            return found.value();
        };
        for (const auto& record : records) {
            VarHeader header;
            QByteArray image;
            const int ret = program.getVar(type->code, record.first, {}, header, image);
            if (ret != ResultCode::Success) {
                // A record that cannot be read does not stop the others. The last such code is
                // returned at the end, unless saving fails.
                result = ret;
                continue;
            }
            const VarInfo info = makeVarInfo(type.key(), header, image);
            if (info.value.isNull()) {
                LOG_ERROR(
                    "[ProgramDataModel::loadJsonData] jsonFileInsertVariable faid; varType = {};varName = {}",
                    type.key(), info.name);
                return ResultCode::Failed;
            }
            // The file's form of an entry: each element's field texts in an array of their own.
            QJsonArray value;
            for (const QVariant& element : info.value.toList()) {
                value.append(sharedArray(element.toStringList()));
            }
            // The entry is keyed by the name from the record's header, and the same name goes into
            // varInfos_ and names, so the three agree.
            entries.insert(info.name, QJsonObject{{QStringLiteral("Attribute"),
                                                   sharedArray({QString::number(info.attribute)})},
                                                  {QStringLiteral("Dim"), sharedArray(info.dims)},
                                                  {QStringLiteral("Value"), value}});
            varInfos_.insert(info.name, info);
            names.insert(info.name);
        }
        // In memory only: the file is written once, not once per record.
        json->setValue({type.key()}, QVariant(entries), false);
    }
    if (save && !json->save()) {
        return ResultCode::FileOpenForWriteFailed;
    }
    return result;
}
