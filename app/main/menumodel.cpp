/*
 * Loads a JSON menu file into one root object and builds string lists from it on request. Loading
 * runs in the constructor and again on each updateMenu() call, while the getters read only root_,
 * so an edited file has no effect until the next reload. The "sort" array sets the order of both
 * the first-level list and the second-level lookup.
 */
#include "app/main/menumodel.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "robotlink/resultcode.h"

namespace {
// A missing or non-array value gives an empty list. An item that is not a string becomes an empty
// string but keeps its place, so positions still match the file.
QStringList texts(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        list.append(item.toString());
    }
    return list;
}
}  // namespace

MenuModel::MenuModel(QObject* parent) : QObject(parent) {
    updateMenu();
}

void MenuModel::updateMenu() {
    // Each failure is logged and the next step runs on what there is; the root always ends up
    // replaced, so a broken file leaves an empty menu rather than a stale one.
    const QString path = GlobalConfig::getInstance()->getValue({"menu_path"}, QVariant()).toString();
    if (path.isEmpty()) {
        LOG_ERROR("[MenuModel::getMenuModel] The path of the menu configuration file is incorrect;");
    }
    if (!QFileInfo(path).isFile()) {
        LOG_ERROR("[MenuModel::getMenuModel] Failed to load the menu configuration file. Procedure;{}", path);
    }
    QFile file(path);
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR("[MenuModel::getMenuModel] Failed to open the menu configuration file. Procedure;{}", path);
    } else {
        bytes = file.readAll();
        file.close();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        LOG_ERROR("[MenuModel::getMenuModel] Menu configuration file parsing error;{}", path);
    }
    // A null document, or one whose top level is an array, yields an empty object here.
    root_ = document.object();
}

int MenuModel::getMenuListModel(QStringList& list) {
    list = texts(root_.value("sort"));
    return ResultCode::Success;
}

int MenuModel::getMenuIcons(QStringList& list) {
    list = texts(root_.value("icons"));
    return ResultCode::Success;
}

int MenuModel::getMenuModel(QString menuName, MenuList& cur_menu) {
    cur_menu.clear();
    const QJsonObject menu = root_.value(menuName).toObject();
    // Walking "sort" keeps the configured order, which the object's own key order would not. A key
    // the menu lacks still gets an entry, with an empty list.
    for (const QString& key : texts(root_.value("sort"))) {
        cur_menu.emplace_back(key, texts(menu.value(key)));
    }
    return ResultCode::Success;
}
