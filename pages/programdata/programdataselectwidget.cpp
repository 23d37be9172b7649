/*
 * Shows either a list of variable types or the variables of one type, as m_varMode decides at
 * construction, and turns clicks on the list into signals for the surrounding page. A view button
 * picks the set: updateVarTypeData reads it from ProgramDataModel, shapes it into text rows, sorts
 * them and hands them to the scroll area. In variable mode every row comes from makeVarRow,
 * whether for a full load, one changed variable or a refresh of actual values. m_varType decides
 * which variables are read and how their values are worded, so setVarType stores it before
 * reloading. Changes announced by the model are patched in row by row, without a reload.
 */
#include "pages/programdata/programdataselectwidget.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantList>
#include <QVariantMap>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "pages/programdata/vartypekinds.h"
#include "program/model/programdatamodel.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/programdataselectvartypescrollareawidget.h"

namespace {

constexpr int kFirstPage = 10;
constexpr int kPageStep = 5;

// The first element of an "Attribute" list as the hold flag; -1 without one.
int holdOf(const QVariantMap& record) {
    const QVariantList attribute = record.value(QStringLiteral("Attribute")).toList();
    return attribute.isEmpty() ? -1 : attribute.first().toInt();
}

// The three "Dim" texts; three null texts (no array) when the list does not hold three.
bool dimsOf(const QVariantMap& record, QStringList& dims) {
    // Filled before the size check, so callers get three entries even on failure. A null text
    // converts to 0, which makes makeVarRow treat such a record as no array.
    dims = QStringList{QString(), QString(), QString()};
    const QVariantList list = record.value(QStringLiteral("Dim")).toList();
    if (list.size() != 3) {
        return false;
    }
    dims = QStringList{list.at(0).toString(), list.at(1).toString(), list.at(2).toString()};
    return true;
}

// Reverses the wording of makeVarRow: "HOLD" gives 1, "NOHOLD" gives 0, and other text, "NONE"
// included, gives -1. The two must change together, because updateActualValue reads the flag back
// from the displayed text.
int holdOfKind(const QString& kind) {
    if (kind == QLatin1String("HOLD")) {
        return 1;
    }
    if (kind == QLatin1String("NOHOLD")) {
        return 0;
    }
    return -1;
}

}  // namespace

// Members are initialised in the order the class declares them, so m_topBar has to stay declared
// ahead of m_viewGroup and m_findEdit, which take it as their parent. initWidget runs before
// connectSignals because the latter connects m_applyButton and m_cancelButton, which initWidget
// creates.
ProgramDataSelectWidget::ProgramDataSelectWidget(bool varMode, bool hasButtonBar, QWidget* parent)
    : QWidget(parent),
      m_layout(new QVBoxLayout(this)),
      m_topBar(new QWidget(this)),
      m_viewGroup(new ButtonGroup_H(m_topBar)),
      m_findEdit(new FindLineEdit(qtr("find"), m_topBar)),
      m_itemArea(new ProgramDataSelectVarTypeScrollAreaWidget(kFirstPage, kPageStep, varMode, this)),
      m_bottomBar(new QWidget(this)),
      m_hasButtonBar(hasButtonBar),
      m_varMode(varMode) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("SecondWidgetMain"));
    initWidget();
    connectSignals();
}

ProgramDataSelectWidget::~ProgramDataSelectWidget() = default;

ButtonGroup* ProgramDataSelectWidget::itemGroup() const {
    return m_itemArea->containerWidget();
}

void ProgramDataSelectWidget::initWidget() {
    m_topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* top = new QHBoxLayout(m_topBar);
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_viewGroup);
    top->addStretch();
    top->addWidget(m_findEdit);

    // The macro marks the texts for the translation tools, which could not find them through the
    // variable passed to qtr. The order matters: the position of a button is the index that
    // updateVarTypeData compares with UsedView, SystemView and AllView.
    static const char* const kViews[] = {QT_TRANSLATE_NOOP("QObject", "Used"),
                                         QT_TRANSLATE_NOOP("QObject", "System"),
                                         QT_TRANSLATE_NOOP("QObject", "All")};
    // Variable mode drops the last entry, so it offers "Used" and "System" but no "All".
    const int viewCount = m_varMode ? 2 : 3;
    for (int i = 0; i < viewCount; ++i) {
        auto* view = new BaseButton(QStringLiteral("Panel"), qtr(kViews[i]));
        view->setObjectName(QStringLiteral("Panel"));
        m_viewGroup->addBaseButton(view);
    }
    m_viewGroup->addStretch();

    if (ButtonGroup* items = itemGroup()) {
        items->setRepetition(true);
    }

    m_cancelButton = createBaseButton(QStringLiteral(":/image/svg/dynamicCancel.svg"), qtr("Cancel"),
                                      QStringLiteral("rebooting"), m_bottomBar);
    m_cancelButton->setObjectName(QStringLiteral("dynamicCancel"));
    m_applyButton = createBaseButton(QStringLiteral(":/image/svg/code/use.svg"), qtr("Apply"),
                                     QStringLiteral("rebooting"), m_bottomBar);
    m_applyButton->setObjectName(QStringLiteral("dynamicAffirm"));
    auto* bottom = new QHBoxLayout(m_bottomBar);
    bottom->addStretch();
    bottom->addWidget(m_cancelButton);
    bottom->addWidget(m_applyButton);

    m_layout->addWidget(m_topBar);
    m_layout->addWidget(m_itemArea);
    m_layout->addWidget(m_bottomBar);
    if (!m_hasButtonBar) {
        m_bottomBar->hide();
    }

    m_viewGroup->clickButton(UsedView);
    // The view group is not connected to updateVarTypeData until connectSignals runs, so the first
    // load is called directly.
    updateVarTypeData(UsedView);
}

void ProgramDataSelectWidget::connectSignals() {
    Controller::getInstance()->setProgramDataWidget(this);
    connect(m_findEdit, &FindLineEdit::changeText, m_itemArea, &DynamicScrollAreaWidget::setSearchText);
    connect(m_applyButton, &QPushButton::clicked, this, [this] {
        // Emitted before the reset, since resetChoice clears m_selectedText. With nothing picked
        // the signal carries an empty text.
        emit apply(m_selectedText);
        resetChoice();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        LOG_DEBUG("[ProgramDataSelectWidget::connectSignals] Click Cancel");
        emit cancel();
        resetChoice();
    });
    connect(m_viewGroup, &ButtonGroup::buttonGroup, this, &ProgramDataSelectWidget::updateVarTypeData);
    if (ButtonGroup* items = itemGroup()) {
        connect(items, &ButtonGroup::buttonGroup, this, &ProgramDataSelectWidget::clickButton);
        connect(items, &ButtonGroup::buttonSubGroup, this, &ProgramDataSelectWidget::clickSubButton);
    }
    // Connected in both modes; onVariableOperation itself drops what does not concern a variable
    // list.
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::ProgramVariableOperation, this,
            &ProgramDataSelectWidget::onVariableOperation);
}

void ProgramDataSelectWidget::resetChoice() {
    // The field announces its text after a pause; the list is filtered back at once.
    m_findEdit->reset();
    m_itemArea->setSearchText(QString());
    clearSelectedState();
    m_viewGroup->clickButton(UsedView);
}

int ProgramDataSelectWidget::currentView() const {
    return m_viewGroup->currentIndex();
}

QString ProgramDataSelectWidget::currentViewText() const {
    BaseButton* button = m_viewGroup->managedAt(m_viewGroup->currentIndex());
    // An index without a button gives an empty text instead of a null access.
    return button != nullptr ? button->text() : QString();
}

// Starts a type from a clean state: no search text, no selection, the "Used" view. The explicit
// load comes last because updateVarData reads m_varType, so it must already hold the new type.
void ProgramDataSelectWidget::setVarType(const QString& varType) {
    m_findEdit->reset();
    m_itemArea->setSearchText(QString());
    clearSelectedState();
    m_viewGroup->clickButton(UsedView);
    m_varType = varType;
    updateVarTypeData(UsedView);
}

void ProgramDataSelectWidget::setItemsEnabled(const bool& enabled) {
    m_itemArea->setItemsEnabled(enabled);
}

// Reloads the whole list for one view. Type rows have a single column and variable rows have five,
// but both keep the name in column 0, which the sorting here and the later lookups by key depend
// on. In type mode an index that matches no view leaves the list empty.
void ProgramDataSelectWidget::updateVarTypeData(int index) {
    QList<QStringList> rows;
    bool hideActions = false;
    if (m_varMode) {
        for (QStringList& row : updateVarData(index)) {
            rows << std::move(row);
        }
        // The copy, remove, record and move actions are offered for variables of the "Used" view,
        // not for predefined ones. Type mode leaves the flag false.
        hideActions = index != UsedView;
    } else {
        QStringList types;
        if (index == UsedView) {
            LOG_DEBUG("[ProgramDataSelectWidget::updateVarTypeData] Open Used VarType Widget");
            types = ProgramDataModel::getInstance()->varUseTypeModel().usedVarType().value();
        } else if (index == SystemView) {
            LOG_DEBUG("[ProgramDataSelectWidget::updateVarTypeData] Open System VarType Widget");
            types = ProgramDataModel::getInstance()->varUseTypeModel().getSystemTypeList();
        } else if (index == AllView) {
            LOG_DEBUG("[ProgramDataSelectWidget::updateVarTypeData] Open All VarType Widget");
            types = dataTypeNames();
        }
        for (const QString& type : types) {
            rows << QStringList{type};
        }
    }
    ProgramDataModel::sortRowsByColumn(rows, 0, true);
    m_itemArea->setItems(rows);
    m_itemArea->setSubItemsHidden(hideActions);
}

// Collects the records by variable name, then narrows them to the view. If the model holds a, b
// and p, and p is predefined, "Used" yields a and b while "System" yields p. An index that is
// neither view would keep all the records read for the type.
std::vector<QStringList> ProgramDataSelectWidget::updateVarData(int index) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QVariantMap records = model->getVarsOfType(m_varType).toMap();
    QStringList system = model->varUseTypeModel().getPredefVarNames(m_varType);
    ProgramDataModel::sortNameList(system, true);
    if (index == SystemView) {
        records.clear();
        for (const QString& name : system) {
            const QVariant record = model->getVarValue(name, m_varType);
            // A predefined name without a stored value is left out, so it gets no row.
            if (record.isValid()) {
                records.insert(name, record);
            }
        }
    } else if (index == UsedView) {
        for (const QString& name : system) {
            records.remove(name);
        }
        LOG_DEBUG("[ProgramDataSelectWidget::updateVarData] Open Used Var Widget");
    }
    return getVarsInfo(records);
}

std::vector<QStringList> ProgramDataSelectWidget::getVarsInfo(const QVariant& records) {
    std::vector<QStringList> rows;
    const QVariantMap map = records.toMap();
    rows.reserve(static_cast<std::size_t>(map.size()));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariantMap record = it.value().toMap();
        QStringList dims;
        if (!dimsOf(record, dims)) {
            LOG_ERROR("[ProgramDataSelectWidget::getVarsInfo] Dim size != 3");
        }
        // No values are passed, so after a full load the summary is "Array", "NONE" or empty.
        // updateActualValue fills in the values afterwards.
        rows.push_back(makeVarRow(it.key(), dims, {}, holdOf(record), false));
    }
    return rows;
}

// Builds the row of one variable, including its initial value. Nested lists become bracketed
// texts: a value of [[1,2],3] turns into "[1,2]" and "3". A record without "Value" gives one empty
// text, not an empty list, so the summary still shows the value label with nothing after it.
QStringList ProgramDataSelectWidget::getVarInfo(const QString& varName, const QVariant& record) {
    const QVariantMap map = record.toMap();
    QStringList values;
    const QVariant value = map.value(QStringLiteral("Value"));
    if (value.type() == QVariant::List || value.type() == QVariant::StringList) {
        for (const QVariant& element : value.toList()) {
            if (element.type() == QVariant::List || element.type() == QVariant::StringList) {
                values << "[" + element.toStringList().join(',') + "]";
            } else {
                values << element.toString();
            }
        }
    } else {
        values << value.toString();
    }
    QStringList dims;
    if (!dimsOf(map, dims)) {
        LOG_ERROR("[ProgramDataSelectWidget::getVarInfo] Dim size != 3");
    }
    return makeVarRow(varName, dims, values, holdOf(map), false);
}

// Produces the columns name, summary, two unused texts and hold kind. For a plain variable a with
// dims 0,0,0, values {"5"}, hold 1 and online true, the untranslated row is a, "OnlineValue:5",
// null, null, "HOLD". Only the first value is shown.
QStringList ProgramDataSelectWidget::makeVarRow(const QString& name, const QStringList& dims,
                                                const QStringList& values, int hold, bool online) {
    int used = 0;
    // Counts leading dimensions and stops at the first that is not positive: 3,2,0 counts two and
    // is an array, while 0,5,0 counts none and is treated as a single value.
    for (int i = 0; i < dims.size() && i < 3 && dims.at(i).toInt() > 0; ++i) {
        ++used;
    }
    QString summary;
    if (used > 0) {
        // Being an array takes precedence over the IO check and over any values passed in.
        summary = qtr("Array");
    } else if (vartypekinds::isIOType(m_varType)) {
        summary = QStringLiteral("NONE");
    } else if (!values.isEmpty()) {
        summary = (online ? qtr(QT_TRANSLATE_NOOP("QObject", "OnlineValue:%1"))
                          : qtr(QT_TRANSLATE_NOOP("QObject", "InitValue:%1")))
                      .arg(values.first());
    }
    // A hold of -1, meaning no attribute was found, keeps "NONE", as does any number other than 0
    // and 1.
    QString kind = QStringLiteral("NONE");
    if (hold == 0) {
        kind = QStringLiteral("NOHOLD");
    } else if (hold == 1) {
        kind = QStringLiteral("HOLD");
    }
    return {name, summary, QString(), QString(), kind};
}

void ProgramDataSelectWidget::clickButton(int index) {
    ButtonGroup* items = itemGroup();
    if (items == nullptr) {
        LOG_ERROR("[ProgramDataSelectWidget::clickButton] buttonGroup Is Nullptr");
        return;
    }
    BaseButton* item = items->managedAt(index);
    if (item == nullptr) {
        LOG_ERROR("[ProgramDataSelectWidget::clickButton] Not Find Button, Index={}", index);
        return;
    }
    const QString text = item->getText();
    // Remembered in every mode, because the Apply button sends this text later.
    m_selectedText = text;
    LOG_DEBUG("[ProgramDataSelectWidget::clickButton] Button Text(VarType)={}", text);
    if (!m_varMode) {
        // With a button bar a click on a type merely selects it, and Apply reports the choice.
        // Without the bar the click itself is the choice. Variable mode does not look at the bar
        // and reports at once.
        if (m_hasButtonBar) {
            return;
        }
        LOG_DEBUG("[ProgramDataSelectWidget::clickButton] emit selectVarType({})", text);
        emit clickedVarType(text);
        return;
    }
    LOG_DEBUG("[ProgramDataSelectWidget::clickButton] emit selectVar({})", text);
    emit clickedVar(text);
}

void ProgramDataSelectWidget::clickSubButton(int index, int subIndex) {
    ButtonGroup* items = itemGroup();
    if (items == nullptr) {
        LOG_ERROR("[ProgramDataSelectWidget::clickSubButton] buttonGroup Is Nullptr");
        return;
    }
    BaseButton* item = items->managedAt(index);
    if (item == nullptr) {
        LOG_ERROR("[ProgramDataSelectWidget::clickSubButton] Not Find Button, Index={}", index);
        return;
    }
    const QString name = item->getText();
    LOG_DEBUG("[ProgramDataSelectWidget::clickSubButton] Button Text(varName)={}", name);
    // The sub-index is the position of the action button within the item, so these cases must
    // follow the order in which the item lays out copy, remove, record and move. Other positions
    // are ignored.
    switch (subIndex) {
        case 0:
            LOG_DEBUG("[ProgramDataSelectWidget::clickSubButton] emit selectVarCopy({})", name);
            emit clickedVarCopy(name);
            break;
        case 1:
            LOG_DEBUG("[ProgramDataSelectWidget::clickSubButton] emit selectVarRemove({})", name);
            emit clickedVarRemove(name);
            break;
        case 2:
            LOG_DEBUG("[ProgramDataSelectWidget::clickSubButton] emit clickedVarRecord({})", name);
            emit clickedVarRecord(name);
            break;
        case 3:
            LOG_DEBUG("[ProgramDataSelectWidget::clickSubButton] emit clickedVarMove({})", name);
            emit clickedVarMove(name);
            break;
        default:
            break;
    }
}

void ProgramDataSelectWidget::clearSelectedState() {
    ButtonGroup* items = itemGroup();
    if (items == nullptr) {
        LOG_ERROR("[ProgramDataSelectWidget::clearSelectedState] buttonGroup Is Nullptr");
        return;
    }
    items->clickButton(-1);
    // Cleared together with the highlight, so that a later Apply cannot send a choice that is no
    // longer visible.
    m_selectedText.clear();
}

// Reads the record afresh from the model, so it suits both added and changed variables. The type
// must equal m_varType, which makeVarRow and the signal text use; onVariableOperation has checked
// this before calling.
QStringList ProgramDataSelectWidget::rowOfVariable(const QString& name, const QString& type) {
    QStringList row = getVarInfo(name, ProgramDataModel::getInstance()->getVarValue(name, type));
    if (vartypekinds::isSignalType(type)) {
        // For signal types the summary column is replaced by the model's display text, made from
        // the summary just built.
        row[1] = ProgramDataModel::getSignalDisplayText(m_varType, row.at(1));
    }
    return row;
}

void ProgramDataSelectWidget::removeRows(const QString& name) {
    const auto keyed = [&name](const QStringList& row) { return !row.isEmpty() && row.first() == name; };
    // Counted before the loop because each removal changes the rows being counted. Two rows named
    // a give a count of 2 and two removals by key; a name that is absent gives 0 and leaves the
    // list untouched.
    const auto count = std::count_if(m_itemArea->rows().cbegin(), m_itemArea->rows().cend(), keyed);
    for (int i = 0; i < count; ++i) {
        m_itemArea->removeItemByKey(name, 0);
    }
}

void ProgramDataSelectWidget::onVariableOperation(ProgramVariable operation, const QString& type,
                                                  const QString& name) {
    // The "System" view shows predefined variables and is not patched. An operation on another
    // type is dropped too, since its variable has no place in this list.
    if (!m_varMode || currentView() == SystemView || type != m_varType) {
        return;
    }
    switch (operation) {
        case ProgramVariable_Add: {
            const QStringList row = rowOfVariable(name, type);
            // Any row already carrying the name goes first, so a repeated add replaces the row
            // instead of duplicating it.
            removeRows(name);
            m_itemArea->addItem(row, 0);
            break;
        }
        case ProgramVariable_Delete:
        case ProgramVariable_DeleteQuiet:
            removeRows(name);
            break;
        case ProgramVariable_Change:
            m_itemArea->updateItem(rowOfVariable(name, type), name, 0);
            break;
        default:
            break;
    }
}

void ProgramDataSelectWidget::updateProjectFile() {
    m_viewGroup->clickButton(UsedView);
    // Sent by hand so that the list reloads even if "Used" was already current, as after a change
    // of project. Other listeners of the group's signal are told as well.
    emit m_viewGroup->buttonGroup(UsedView);
}

void ProgramDataSelectWidget::updateUsedVarType(const QStringList& usedList) {
    Q_UNUSED(usedList);
    // The passed list is not used: the reload asks the model again. The other views do not depend
    // on it, and "Used" is read anew whenever it is chosen.
    if (currentView() == UsedView) {
        updateVarTypeData(UsedView);
    }
}

bool ProgramDataSelectWidget::varActualValue(const QString& varName, QStringList& value) {
    return varActualValue(varName, value, QVariant());
}

// Fills value with display texts and tells where they came from: true for texts from the records
// of the model, false when those gave none and variant was used instead. The result picks between
// the "OnlineValue" and "InitValue" labels in makeVarRow. The shorter overload passes an invalid
// variant, so it has no initial value to fall back on.
bool ProgramDataSelectWidget::varActualValue(const QString& varName, QStringList& value,
                                             const QVariant& variant) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const std::vector<QStringList> elements = model->getVarRecord(varName, {}, m_varType);
    QVariantList list;
    list.reserve(static_cast<int>(elements.size()));
    for (const QStringList& element : elements) {
        // Wrapping keeps each record as one nested entry, so the texts of different records do not
        // run together in a flat list.
        list << QVariant(element);
    }
    value = model->getValueTexts(m_varType, list);
    bool online = true;
    if (value.isEmpty()) {
        value = model->getValueTexts(m_varType, variant);
        online = false;
    }
    if (vartypekinds::isSignalType(m_varType)) {
        const quint16 kind = m_varType == QLatin1String("SignalGi") ? 0 : 1;
        // Signal numbers are swapped for their IO names, whichever source the text came from. A
        // text holding the numbers 3 and 5 becomes the two matching names, joined by a comma
        // inside brackets; a text without numbers becomes "[]".
        for (QString& text : value) {
            QStringList names;
            for (quint32 number : ProgramDataModel::extractNumbers(text)) {
                QString name;
                ProgramDataModel::numberToExtIOName(kind, number, name);
                names << name;
            }
            text = "[" + names.join(',') + "]";
        }
    }
    return online;
}

// Refreshes the buttons that the group holds now, writing straight to them and not to the rows
// kept by m_itemArea. A missing group ends it without a log entry.
void ProgramDataSelectWidget::updateActualValue() {
    ButtonGroup* items = itemGroup();
    if (items == nullptr) {
        return;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    for (BaseButton* item : items->managedWidgets()) {
        const QString name = item->getText();
        const QVariant init = model->getVarInitValue(name, QString());
        QStringList values;
        const bool online = varActualValue(name, values, init);
        const QStringList dims = model->getVarDim(name, QString());
        // The hold flag is not among the data fetched here, so it is recovered from the text the
        // button already shows. An item that is not a TaskModuleButton keeps -1 and is labelled
        // "NONE".
        int hold = -1;
        if (auto* task = qobject_cast<TaskModuleButton*>(item)) {
            hold = holdOfKind(task->infoLabel()->text());
        }
        item->setTextList(makeVarRow(name, dims, values, hold, online));
    }
}
