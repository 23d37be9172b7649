#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

// The program's configuration file (config/config.json beside the program) held in memory as
// one JSON object. Values are read by a key path with the caller's default and changed in
// memory; callers decide when to save. The *In operations walk any JSON object the same way.
class GlobalConfig {
public:
    using MenuList = std::vector<std::pair<QString, QStringList>>;
    using TypeNameSource = std::function<QStringList()>;

    static GlobalConfig* getInstance();
    // Shut-down: drops the instance without saving; the next getInstance starts empty.
    static void destroyInstance();

    bool load(const QString& path);
    static QJsonObject loadJson(const QString& path);
    // Writes the object as indented JSON through a temporary file and an atomic rename; on
    // failure false, and the file at path stays as it was.
    static bool save(const QString& path, const QJsonObject& object);
    bool saveFile();

    QVariant getValue(const QStringList& keys, const QVariant& defaultValue = QVariant()) const;
    static QVariant getValueIn(const QJsonObject& object, const QStringList& keys,
                               const QVariant& defaultValue = QVariant());
    // The member as a QJsonValue inside the variant; the caller converts it (toMap, toString...).
    QVariant getTopValue(const QString& key, const QVariant& defaultValue = QVariant()) const;

    bool setValue(const QStringList& keys, const QVariant& value);
    static bool setValueIn(QJsonObject& object, const QStringList& keys, const QVariant& value);
    void insertValue(const QString& key, const QVariant& value);
    bool setValues(const QStringList& keys, const QStringList& names, const QVariantList& values);
    // Replaces the object at the path by one holding exactly names/values. A path through a
    // member that does not exist yet stores them one level higher than the path names.
    static bool setValuesIn(QJsonObject& object, const QStringList& keys, const QStringList& names,
                            const QVariantList& values);

    // Whether the logged-in user's rights (cur_user/power, a decimal 64-bit mask) share a bit
    // with mask. Anything but a plain decimal number that fits 64 bits has no rights; a signed
    // text stands for the bits of that signed value ("-1": every bit).
    bool hasPower(std::uint64_t mask) const;
    static bool parseRights(const QVariant& power, std::uint64_t* rights);

    void setMenuList(const MenuList& menuList);
    MenuList menuList() const;

    QString filePath() const;

    // The variable type names of the program-data model; setValuesIn descends into a missing
    // member named after one of them. Set by the program-data model, empty until then.
    static void setTypeNameSource(TypeNameSource source);

private:
    GlobalConfig() = default;

    // Held because the update thread reads the current user while the GUI thread may change it.
    mutable QMutex mutex_;
    QString filePath_;
    QJsonObject root_;
    MenuList menuList_;
};
