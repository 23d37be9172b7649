/*
 * Turns a constant table of member descriptions into a lookup from a type name to the ordered list
 * of its fields, with the labels translated. The build step walks the rows once, collects
 * neighbouring rows of the same type and then replaces the shared map in one assignment; the two
 * readers at the end only query that map. They return empty results until the first build has run.
 * Labels are fixed at build time, so a change of language shows only after another build. Nothing
 * here locks the map, so building and reading must not run at the same time on different threads.
 */
#include "catalog/datatypecatalog.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// Holds plain literals so that the table below can be written as constant data and converted to
// QString only when the catalogue is built. The rows are initialised by position, so a field added
// or moved here has to be added or moved in each row as well.
struct DataTypeRow {
    // Becomes the key in the map and is repeated on each row of the type. Rows of one type must
    // stand together, because the build detects a new type by a change of this text.
    const char* type;
    // Copied as written, neither computed nor checked; it has to agree with the row's place within
    // its type, since the build appends fields in row order and does not sort by it.
    int index;
    // The untranslated name, which stays the same in any language. It can differ from the label's
    // source text: member "Zone" has the label "Zone_S", and "Dwell_Left" has "WeaveLeft".
    const char* member;
    const char* label;  // source text of the translation
    // Taken over without translation, and empty where the member has no unit to show.
    const char* unit;
    // Kept apart from the default because the two can differ: the Seamdata rows have an empty
    // value with default "0", and outType has value "0" with default "1".
    const char* value;
    const char* defaultValue;
    // Limits are texts, so either end can be left empty on its own: VL has minimum "0" and an
    // empty maximum, while the Points members have neither. Code that converts them to numbers
    // must handle the empty text first.
    const char* minimum;
    const char* maximum;
    const char* elementType;
};

// One row per member, types in building order, members in index order. The labels are the
// translation file's source texts: keep them exactly as they are.
const DataTypeRow kDataTypeRows[] = {
    {"Points", 0, "X_J1", QT_TRANSLATE_NOOP("QObject", "X/J1"), "", "0", "0", "", "", "float"},
    {"Points", 1, "Y_J2", QT_TRANSLATE_NOOP("QObject", "Y/J2"), "", "0", "0", "", "", "float"},
    {"Points", 2, "Z_J3", QT_TRANSLATE_NOOP("QObject", "Z/J3"), "", "0", "0", "", "", "float"},
    {"Points", 3, "RZ_J4", QT_TRANSLATE_NOOP("QObject", "RZ/J4"), "", "0", "0", "", "", "float"},
    {"Points", 4, "RY_J5", QT_TRANSLATE_NOOP("QObject", "RY/J5"), "", "0", "0", "", "", "float"},
    {"Points", 5, "RX_J6", QT_TRANSLATE_NOOP("QObject", "RX/J6"), "", "0", "0", "", "", "float"},
    {"Points", 6, "Cf1", QT_TRANSLATE_NOOP("QObject", "Cf1"), "", "0", "0", "", "", "int16"},
    {"Points", 7, "Cf4", QT_TRANSLATE_NOOP("QObject", "Cf4"), "", "0", "0", "", "", "int16"},
    {"Points", 8, "Cf6", QT_TRANSLATE_NOOP("QObject", "Cf6"), "", "0", "0", "", "", "int16"},
    {"Points", 9, "Hand", QT_TRANSLATE_NOOP("QObject", "Hand"), "", "0", "0", "", "", "uint16"},
    {"Points", 10, "Coord", QT_TRANSLATE_NOOP("QObject", "Coord"), "", "0", "0", "", "", "uint16"},
    {"Points", 11, "User", QT_TRANSLATE_NOOP("QObject", "User"), "", "0", "0", "", "", "uint16"},
    {"Points", 12, "Tool", QT_TRANSLATE_NOOP("QObject", "Tool"), "", "0", "0", "", "", "uint16"},
    {"Points", 13, "Ext_J1", QT_TRANSLATE_NOOP("QObject", "Ext_J1"), "°", "0", "0", "", "", "float"},
    {"Points", 14, "Ext_J2", QT_TRANSLATE_NOOP("QObject", "Ext_J2"), "°", "0", "0", "", "", "float"},
    {"Points", 15, "Ext_J3", QT_TRANSLATE_NOOP("QObject", "Ext_J3"), "°", "0", "0", "", "", "float"},
    {"Points", 16, "Ext_J4", QT_TRANSLATE_NOOP("QObject", "Ext_J4"), "°", "0", "0", "", "", "float"},
    {"Points", 17, "Ext_J5", QT_TRANSLATE_NOOP("QObject", "Ext_J5"), "°", "0", "0", "", "", "float"},
    {"Speed", 0, "VL", QT_TRANSLATE_NOOP("QObject", "VL"), "mm/s", "0", "0", "0", "", "float"},
    {"Speed", 1, "VJ", QT_TRANSLATE_NOOP("QObject", "VJ"), "%", "0", "0", "0", "100", "float"},
    {"Speed", 2, "Acc", QT_TRANSLATE_NOOP("QObject", "Acc"), "%", "0", "0", "0", "100", "float"},
    {"Speed", 3, "Dec", QT_TRANSLATE_NOOP("QObject", "Dec"), "%", "0", "0", "0", "100", "float"},
    {"Speed", 4, "Ext_V", QT_TRANSLATE_NOOP("QObject", "Ext_V"), "%", "0", "0", "0", "100", "float"},
    {"Speed", 5, "Ext_Acc", QT_TRANSLATE_NOOP("QObject", "Ext_Acc"), "%", "0", "0", "0", "100", "float"},
    {"Speed", 6, "Ext_Dec", QT_TRANSLATE_NOOP("QObject", "Ext_Dec"), "%", "0", "0", "0", "100", "float"},
    {"Tool", 0, "X", QT_TRANSLATE_NOOP("QObject", "X"), "", "0", "0", "", "", "float"},
    {"Tool", 1, "Y", QT_TRANSLATE_NOOP("QObject", "Y"), "", "0", "0", "", "", "float"},
    {"Tool", 2, "Z", QT_TRANSLATE_NOOP("QObject", "Z"), "", "0", "0", "", "", "float"},
    {"Tool", 3, "RZ", QT_TRANSLATE_NOOP("QObject", "RZ"), "", "0", "0", "", "", "float"},
    {"Tool", 4, "RY", QT_TRANSLATE_NOOP("QObject", "RY"), "", "0", "0", "", "", "float"},
    {"Tool", 5, "RX", QT_TRANSLATE_NOOP("QObject", "RX"), "", "0", "0", "", "", "float"},
    {"User", 0, "X", QT_TRANSLATE_NOOP("QObject", "X"), "", "0", "0", "0", "", "float"},
    {"User", 1, "Y", QT_TRANSLATE_NOOP("QObject", "Y"), "", "0", "0", "0", "", "float"},
    {"User", 2, "Z", QT_TRANSLATE_NOOP("QObject", "Z"), "", "0", "0", "0", "", "float"},
    {"User", 3, "RZ", QT_TRANSLATE_NOOP("QObject", "RZ"), "", "0", "0", "0", "", "float"},
    {"User", 4, "RY", QT_TRANSLATE_NOOP("QObject", "RY"), "", "0", "0", "0", "", "float"},
    {"User", 5, "RX", QT_TRANSLATE_NOOP("QObject", "RX"), "", "0", "0", "0", "", "float"},
    {"Zone", 0, "CP", QT_TRANSLATE_NOOP("QObject", "CP"), "%", "0", "0", "0", "100", "uint16"},
    {"Zone", 1, "Zone", QT_TRANSLATE_NOOP("QObject", "Zone_S"), "mm", "0", "0", "0", "100", "float"},
    {"Zone", 2, "Ext_Z", QT_TRANSLATE_NOOP("QObject", "Ext_Z"), "%", "0", "0", "0", "100", "uint16"},
    {"Arch", 0, "LimZ", QT_TRANSLATE_NOOP("QObject", "LimZ"), "mm", "0", "0", "", "", "float"},
    {"Arch", 1, "ArchS", QT_TRANSLATE_NOOP("QObject", "ArchS"), "mm", "0", "0", "", "", "float"},
    {"Arch", 2, "ArchE", QT_TRANSLATE_NOOP("QObject", "ArchE"), "mm", "0", "0", "", "", "float"},
    {"Seamdata", 0, "Preflow_time", QT_TRANSLATE_NOOP("QObject", "PreflowTime"), "s", "", "0", "0", "5",
     "float"},
    {"Seamdata", 1, "Postflow_time", QT_TRANSLATE_NOOP("QObject", "PostflowTime"), "s", "", "0", "0", "5",
     "float"},
    {"Seamdata", 2, "IngArc_wirefeed", QT_TRANSLATE_NOOP("QObject", "IngArcWirefeed"), "A", "", "0", "0",
     "1000", "float"},
    {"Seamdata", 3, "IngArc_voltage", QT_TRANSLATE_NOOP("QObject", "IngArcVoltage"), "V", "", "0", "-5", "5",
     "float"},
    {"Seamdata", 4, "IngArc_time", QT_TRANSLATE_NOOP("QObject", "IngArcTime"), "s", "", "0", "0", "5",
     "float"},
    {"Seamdata", 5, "FilArc_wirefeed", QT_TRANSLATE_NOOP("QObject", "FilArcWirefeed"), "A", "", "0", "0",
     "1000", "float"},
    {"Seamdata", 6, "FilArc_voltage", QT_TRANSLATE_NOOP("QObject", "FilArcVoltage"), "V", "", "0", "-5", "5",
     "float"},
    {"Seamdata", 7, "FilArc_time", QT_TRANSLATE_NOOP("QObject", "FilArcTime"), "s", "", "0", "0", "5",
     "float"},
    {"Seamdata", 8, "Scrape_Start", QT_TRANSLATE_NOOP("QObject", "ScrapeStart"), "", "", "0", "0", "100",
     "uint32"},
    {"Seamdata", 9, "Postprocessing_time", QT_TRANSLATE_NOOP("QObject", "PostprocessingTime"), "s", "", "0",
     "0", "5", "float"},
    {"Welddata", 0, "Weld_Speed", QT_TRANSLATE_NOOP("QObject", "WeldSpeed"), "mm/s", "0", "0", "0", "20",
     "float"},
    {"Welddata", 1, "Weld_wirefeed", QT_TRANSLATE_NOOP("QObject", "WeldWirefeed"), "A", "0", "0", "0", "1000",
     "float"},
    {"Welddata", 2, "Weld_voltage", QT_TRANSLATE_NOOP("QObject", "WeldVoltage"), "V", "0", "0", "-5", "5",
     "float"},
    {"Welddata", 3, "Weld_Mode", QT_TRANSLATE_NOOP("QObject", "WeldMode"), "", "0", "0", "0", "4",
     "uint16_t"},
    {"Weavedata", 0, "Weave_Shape", QT_TRANSLATE_NOOP("QObject", "WeaveShape"), "", "0", "0", "0", "5",
     "uint16"},
    {"Weavedata", 1, "Weave_Ori", QT_TRANSLATE_NOOP("QObject", "WeaveOri"), "", "0", "0", "0", "1", "uint16"},
    {"Weavedata", 2, "Weave_Length", QT_TRANSLATE_NOOP("QObject", "WeaveLength"), "mm", "0", "0", "0", "20",
     "float"},
    {"Weavedata", 3, "Weave_Width", QT_TRANSLATE_NOOP("QObject", "WeaveWidth"), "mm", "0", "0", "0", "20",
     "float"},
    {"Weavedata", 4, "Weave_Height", QT_TRANSLATE_NOOP("QObject", "WeaveHeight"), "mm", "0", "0", "0", "20",
     "float"},
    {"Weavedata", 5, "Dwell_Left", QT_TRANSLATE_NOOP("QObject", "WeaveLeft"), "mm", "0", "0", "0", "20",
     "float"},
    {"Weavedata", 6, "Dwell_Center", QT_TRANSLATE_NOOP("QObject", "WeaveCenter"), "mm", "0", "0", "0", "20",
     "float"},
    {"Weavedata", 7, "Dwell_Right", QT_TRANSLATE_NOOP("QObject", "WeaveRight"), "mm", "0", "0", "0", "20",
     "float"},
    {"Weavedata", 8, "Weave_AmgleZ", QT_TRANSLATE_NOOP("QObject", "WeaveAmgleZ"), "°", "0", "0", "0", "360",
     "uint16"},
    {"DI", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "0", "0", "0", "1", "bool"},
    {"DO", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "0", "0", "0", "1", "bool"},
    {"TPDI", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "0", "0", "0", "1", "bool"},
    {"Bool", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "0", "0", "0", "1", "bool"},
    {"Int", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "0", "0", "", "", "int32"},
    {"SignalGo", 0, "Y_Bit0", QT_TRANSLATE_NOOP("QObject", "Y_Bit0"), "", "0", "10000", "0", "20", "uint16"},
    {"SignalGo", 1, "Y_Bit1", QT_TRANSLATE_NOOP("QObject", "Y_Bit1"), "", "0", "10001", "0", "20", "uint16"},
    {"SignalGo", 2, "Y_Bit2", QT_TRANSLATE_NOOP("QObject", "Y_Bit2"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGo", 3, "Y_Bit3", QT_TRANSLATE_NOOP("QObject", "Y_Bit3"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGo", 4, "Y_Bit4", QT_TRANSLATE_NOOP("QObject", "Y_Bit4"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGo", 5, "Y_Bit5", QT_TRANSLATE_NOOP("QObject", "Y_Bit5"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGo", 6, "Y_Bit6", QT_TRANSLATE_NOOP("QObject", "Y_Bit6"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGo", 7, "Y_Bit7", QT_TRANSLATE_NOOP("QObject", "Y_Bit7"), "", "0", "0", "0", "20", "uint16"},
    {"Float", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "0", "0", "-999999", "999999", "float"},
    {"SignalGi", 0, "X_Bit0", QT_TRANSLATE_NOOP("QObject", "X_Bit0"), "", "0", "10000", "0", "20", "uint16"},
    {"SignalGi", 1, "X_Bit1", QT_TRANSLATE_NOOP("QObject", "X_Bit1"), "", "0", "10001", "0", "20", "uint16"},
    {"SignalGi", 2, "X_Bit2", QT_TRANSLATE_NOOP("QObject", "X_Bit2"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGi", 3, "X_Bit3", QT_TRANSLATE_NOOP("QObject", "X_Bit3"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGi", 4, "X_Bit4", QT_TRANSLATE_NOOP("QObject", "X_Bit4"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGi", 5, "X_Bit5", QT_TRANSLATE_NOOP("QObject", "X_Bit5"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGi", 6, "X_Bit6", QT_TRANSLATE_NOOP("QObject", "X_Bit6"), "", "0", "0", "0", "20", "uint16"},
    {"SignalGi", 7, "X_Bit7", QT_TRANSLATE_NOOP("QObject", "X_Bit7"), "", "0", "0", "0", "20", "uint16"},
    {"ProcessOut", 0, "conditionType", QT_TRANSLATE_NOOP("QObject", "conditionType"), "", "0", "1", "1", "6",
     "uint16"},
    {"ProcessOut", 1, "delayTime", QT_TRANSLATE_NOOP("QObject", "delayTime"), "ms", "0", "0", "0", "65535",
     "uint16"},
    {"ProcessOut", 2, "outValue", QT_TRANSLATE_NOOP("QObject", "outValue"), "mm/%/ms", "0", "0", "0", "",
     "float"},
    {"ProcessOut", 3, "outIndex", QT_TRANSLATE_NOOP("QObject", "outIndex"), "", "0", "0", "0", "100000",
     "uint32"},
    {"ProcessOut", 4, "signal", QT_TRANSLATE_NOOP("QObject", "signal"), "", "0", "0", "0", "2", "uint16"},
    {"ProcessOut", 5, "outType", QT_TRANSLATE_NOOP("QObject", "outType"), "M/Y", "0", "1", "0", "1",
     "uint16"},
    {"String", 0, "value", QT_TRANSLATE_NOOP("QObject", "value"), "", "", "", "0", "64", "string"},
};

// The one catalogue that the build writes and the readers query. Being a local static, it is
// constructed on first use, so a call during another file's static initialisation still finds a
// valid, empty map. The reference is mutable for the sake of the build.
QMap<QString, QVector<DataTypeField>>& dataTypeTable() {
    static QMap<QString, QVector<DataTypeField>> table;
    return table;
}

}  // namespace

// Collects into a local map and publishes it at the end, so a repeated call starts from nothing
// and leaves no entries of the previous build. Translators must be installed before the call, as
// the labels are looked up here and stored as finished text.
void buildDataTypeTable() {
    QMap<QString, QVector<DataTypeField>> table;
    QString currentType;
    QVector<DataTypeField> fields;
    for (const DataTypeRow& row : kDataTypeRows) {
        const QString type = QString::fromUtf8(row.type);
        // True on the first row, where currentType is still empty, and on each later change of
        // type. With the rows as they stand, the 18 Points fields gather until the first Speed row
        // arrives, which stores them and starts a new list.
        if (type != currentType) {
            // On the very first row there is no finished type yet; without this test an empty list
            // would be stored under an empty name and turn up in dataTypeNames().
            if (!currentType.isEmpty()) {
                // An insert replaces whatever the key already holds. If the rows of a type were
                // split into two runs, the second run would overwrite the first: Points rows 0 to
                // 12, then Speed, then Points 13 to 17 would leave Points with five fields.
                table.insert(currentType, fields);
            }
            currentType = type;
            // The map keeps its own copy of the vector, so clearing this one does not touch the
            // fields just stored.
            fields.clear();
        }
        DataTypeField field;
        field.index = row.index;
        field.member = QString::fromUtf8(row.member);
        // The context must be the same "QObject" that the QT_TRANSLATE_NOOP marks use, or the
        // lookup finds nothing. Without a matching translation the source text itself comes back,
        // for example "Zone_S".
        field.label = QCoreApplication::translate("QObject", row.label);
        // Decoding as UTF-8 matters for units such as "°", which takes two bytes in that encoding;
        // a Latin-1 conversion would show two characters instead of one.
        field.unit = QString::fromUtf8(row.unit);
        field.value = QString::fromUtf8(row.value);
        field.defaultValue = QString::fromUtf8(row.defaultValue);
        field.minimum = QString::fromUtf8(row.minimum);
        field.maximum = QString::fromUtf8(row.maximum);
        field.elementType = QString::fromUtf8(row.elementType);
        fields.append(field);
    }
    // Inside the loop a type is stored only when the next one begins, so the last one has to be
    // stored here; without this line String would be missing from the catalogue.
    table.insert(currentType, fields);
    // Replaces the whole catalogue at once. Field lists handed out earlier are separate copies, so
    // they stay valid but keep the labels of the previous build.
    dataTypeTable() = table;
}

// QMap sorts its keys, so the names come in ascending string order and not in the order of the
// rows: Arch is first although the table starts with Points. The comparison is by character code,
// which puts TPDI before Tool.
QStringList dataTypeNames() {
    return dataTypeTable().keys();
}

QVector<DataTypeField> dataTypeFields(const QString& typeName) {
    // value() gives an empty vector for an unknown name and, unlike operator[] on a mutable map,
    // adds no entry. The match is case-sensitive, so "points" finds nothing. The caller gets a
    // copy and can edit it without changing the catalogue.
    return dataTypeTable().value(typeName);
}
