/*
 * Keeps the configuration as one JSON tree: load reads the file into root_, getters and setters
 * work on that tree under mutex_, and saveFile writes a copy back. Changes stay in memory until it
 * runs. The locking methods take the mutex once and then call static helpers that take none,
 * because a QMutex is not recursive by default and a second lock on the same thread would
 * deadlock. The type name source lives outside the instance, so it outlasts destroyInstance.
 */
#include "app/core/globalconfig.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutexLocker>

#include "app/core/checkedfile.h"
#include "app/core/log.h"

namespace {
GlobalConfig* g_instance = nullptr;

GlobalConfig::TypeNameSource& typeNameSource() {
    static GlobalConfig::TypeNameSource source;
    return source;
}

bool replaceMembers(QJsonObject& object, const QStringList& keys, const QStringList& names,
                    const QVariantList& values, const QStringList& types);

QStringList typeNames() {
    const GlobalConfig::TypeNameSource& source = typeNameSource();
    return source ? source() : QStringList();
}
}  // namespace

GlobalConfig* GlobalConfig::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new GlobalConfig();
    }
    return g_instance;
}

// Pointers from an earlier getInstance dangle after this, so callers must have stopped using them.
void GlobalConfig::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool GlobalConfig::load(const QString& path) {
    // Read before the mutex is taken, so that other threads wait only for the swap and not for the
    // disk.
    QJsonObject root = loadJson(path);
    QMutexLocker lock(&mutex_);
    root_ = std::move(root);
    filePath_ = path;
    return true;
}

QJsonObject GlobalConfig::loadJson(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return QJsonObject();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QJsonObject();
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << "[GlobalConfig::loadJson] path = " + path + "; err = " + error.errorString();
    }
    // After a parse error the document is null and object() is empty, as it also is for a file
    // whose top level is an array.
    return doc.object();
}

bool GlobalConfig::save(const QString& path, const QJsonObject& object) {
    const QJsonDocument doc(object);
    const QByteArray text = doc.toJson(QJsonDocument::Indented);
    if (doc.isNull() || doc.isEmpty() || text.isEmpty()) {
        LOG_ERROR("[GlobalConfig::save] save File Error; Path:{};text.size:{}", path, text.size());
        return false;
    }
    // Whole or not at all: a power cut or a full disk leaves the old file.
    return CheckedFile::write(path, text);
}

bool GlobalConfig::saveFile() {
    QString path;
    QJsonObject root;
    {
        // Copy under the lock, write outside it: Qt shares the data until one side changes, so the
        // copy is cheap and slow disk work blocks no reader.
        QMutexLocker lock(&mutex_);
        path = filePath_;
        root = root_;
    }
    return save(path, root);
}

QVariant GlobalConfig::getValue(const QStringList& keys, const QVariant& defaultValue) const {
    if (keys.isEmpty()) {
        return defaultValue;
    }
    QMutexLocker lock(&mutex_);
    return getValueIn(root_, keys, defaultValue);
}

QVariant GlobalConfig::getValueIn(const QJsonObject& object, const QStringList& keys,
                                  const QVariant& defaultValue) {
    QJsonValue current(object);
    for (const QString& key : keys) {
        if (!current.isObject()) {
            return defaultValue;
        }
        // level must outlive the iterator, which points into it.
        const QJsonObject level = current.toObject();
        const auto it = level.constFind(key);
        if (it == level.constEnd()) {
            return defaultValue;
        }
        current = it.value();
    }
    return current.toVariant();
}

QVariant GlobalConfig::getTopValue(const QString& key, const QVariant& defaultValue) const {
    QMutexLocker lock(&mutex_);
    const auto it = root_.constFind(key);
    if (it == root_.constEnd()) {
        return defaultValue;
    }
    return QVariant::fromValue(it.value());
}

bool GlobalConfig::setValue(const QStringList& keys, const QVariant& value) {
    QMutexLocker lock(&mutex_);
    return setValueIn(root_, keys, value);
}

bool GlobalConfig::setValueIn(QJsonObject& object, const QStringList& keys, const QVariant& value) {
    if (keys.isEmpty()) {
        return false;
    }
    const QString& first = keys.first();
    if (keys.size() == 1) {
        object.insert(first, QJsonValue::fromVariant(value));
        return true;
    }
    // toObject gives a separate child, empty when the member is missing or no object, so it has to
    // be inserted again below. Setting a/b to 2 in {"a":1} gives {"a":{"b":2}}; the 1 is replaced.
    QJsonObject child = object.value(first).toObject();
    if (!setValueIn(child, keys.mid(1), value)) {
        return false;
    }
    object.insert(first, child);
    return true;
}

void GlobalConfig::insertValue(const QString& key, const QVariant& value) {
    QMutexLocker lock(&mutex_);
    root_.insert(key, QJsonValue::fromVariant(value));
}

bool GlobalConfig::setValues(const QStringList& keys, const QStringList& names, const QVariantList& values) {
    // Asked before locking: the source is another model, which may read the configuration.
    const QStringList types = typeNames();
    QMutexLocker lock(&mutex_);
    return replaceMembers(root_, keys, names, values, types);
}

bool GlobalConfig::setValuesIn(QJsonObject& object, const QStringList& keys, const QStringList& names,
                               const QVariantList& values) {
    return replaceMembers(object, keys, names, values, typeNames());
}

namespace {
bool replaceMembers(QJsonObject& object, const QStringList& keys, const QStringList& names,
                    const QVariantList& values, const QStringList& types) {
    // Either check can fail only in the outermost call, since the recursion passes on at least one
    // key and the same lists. A refusal therefore leaves the object unchanged.
    if (keys.isEmpty() || names.size() != values.size()) {
        return false;
    }
    const QString& first = keys.first();
    const QJsonValue member = object.value(first);
    // With keys a, b, c and b missing under a, the walk enters a, stops at b and stores the new
    // object there; c is dropped. Were b a listed type name, the walk would go on and create b/c.
    if (keys.size() > 1 && (member.isObject() || types.contains(first))) {
        QJsonObject child = member.toObject();
        if (!replaceMembers(child, keys.mid(1), names, values, types)) {
            return false;
        }
        object.insert(first, child);
        return true;
    }
    QJsonObject replacement;
    for (int i = 0; i < names.size(); ++i) {
        replacement.insert(names.at(i), QJsonValue::fromVariant(values.at(i)));
    }
    object.insert(first, replacement);
    return true;
}
}  // namespace

// Writes rights on success only. A missing value has empty text and is refused, as is a lone minus
// sign.
bool GlobalConfig::parseRights(const QVariant& power, std::uint64_t* rights) {
    QString text = power.toString();
    // The login writes the signed text of the stored mask: "-1" is the factory user's every bit.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative) {
        text.remove(0, 1);
    }
    if (text.isEmpty()) {
        return false;
    }
    std::uint64_t result = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
        const auto digit = static_cast<std::uint64_t>(c.unicode() - '0');
        // Refuses the digit before it can overflow: after 1844674407370955161 a 5 just reaches the
        // 64-bit maximum, while a 6 lowers the limit to 1844674407370955160 and fails.
        if (result > (UINT64_MAX - digit) / 10u) {
            return false;
        }
        result = result * 10u + digit;
    }
    if (negative) {
        // 2^63 is the largest magnitude a negative signed 64-bit value can have. The unsigned
        // subtraction below wraps to its bit pattern, so 1 becomes all ones.
        if (result > (1ull << 63)) {
            return false;
        }
        result = 0u - result;
    }
    *rights = result;
    return true;
}

// One shared bit is enough: power 6 passes mask 2 and fails mask 1. A mask of 0 is never granted.
bool GlobalConfig::hasPower(std::uint64_t mask) const {
    std::uint64_t rights = 0;
    if (!parseRights(getValue({"cur_user", "power"}), &rights)) {
        return false;
    }
    return (rights & mask) != 0;
}

void GlobalConfig::setMenuList(const MenuList& menuList) {
    QMutexLocker lock(&mutex_);
    menuList_ = menuList;
}

GlobalConfig::MenuList GlobalConfig::menuList() const {
    QMutexLocker lock(&mutex_);
    return menuList_;
}

QString GlobalConfig::filePath() const {
    QMutexLocker lock(&mutex_);
    return filePath_;
}

void GlobalConfig::setTypeNameSource(TypeNameSource source) {
    typeNameSource() = std::move(source);
}
