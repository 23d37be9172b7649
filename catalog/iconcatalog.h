#pragma once

#include <QMap>
#include <QStringList>

#include "catalog/iconlistpair.h"

// The picture tables of the state controls. Their keys are translated texts, so the tables are
// rebuilt after every language change and answer only to keys in the language of the moment.
// GUI thread only.

using IconPairTable = QMap<QString, IconListPair>;
using IconListTable = QMap<QString, QStringList>;

// Replaces all five tables, keys translated now.
void buildIconTables();

// The lookups return 50001 and copy the stored lists into the arguments when the key is held
// (exact, case-sensitive), or 50701 and leave the arguments as they were.
int directionIcons(const QString& key, QStringList& onIcons, QStringList& offIcons);
int controlPanelIcons(const QString& key, QStringList& onIcons, QStringList& offIcons);
int motorIcons(const QString& key, QStringList& icons);
int toolBarIcons(const QString& key, QStringList& icons);
int menuIcons(const QString& key, QStringList& icons);

// The tables as built, for the readers that walk them.
const IconPairTable& axisDirectionIconTable();
const IconPairTable& controlPanelIconTable();
const IconListTable& motorIconTable();
const IconListTable& toolBarIconTable();
const IconListTable& menuIconTable();
