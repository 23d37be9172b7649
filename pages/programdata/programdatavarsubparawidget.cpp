/*
 * Shows the members of one element of a variable as labelled fields and, in online mode, refreshes
 * them from the controller every second while visible. loadSubPara stores the element and then
 * sets m_type: a new type rebuilds the view through setViewWidget, the same type only gets new
 * texts through updateViewWidget. fields_ follows the member order, so reading, clearing and
 * refreshing all go by position. The online mode has to be set before the show, since showEvent is
 * what connects the timer.
 */
#include "pages/programdata/programdatavarsubparawidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPair>
#include <QVBoxLayout>
#include <vector>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "catalog/datatypecatalog.h"
#include "pages/programdata/vartypekinds.h"
#include "params/decimaltext.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/labels/captiontext.h"
#include "widgets/scrollareawidget.h"

namespace {

// The number of member values a plain or signal record must hold for its view to be built.
int plainValueCount(const QString& type) {
    static const QList<QPair<QString, int>> counts{{"Zone", 3},     {"Speed", 7},     {"Tool", 6},
                                                   {"User", 6},     {"Arch", 3},      {"Seamdata", 10},
                                                   {"Welddata", 4}, {"Weavedata", 9}, {"SignalGo", 8},
                                                   {"SignalGi", 8}, {"String", 1},    {"ProcessOut", 6}};
    for (const auto& count : counts) {
        if (count.first == type) {
            return count.second;
        }
    }
    // A type not listed gets no fields from this count. Points is left out because
    // setTargetPosWidget checks it against kPointValues.
    return -1;
}

// The groups below have to cover the indexes 0 to 17 in order and without a gap: the fields are
// created group by group, and later found by member index.
constexpr int kPointValues = 18;

// The groups of a point: title and the first and last member index.
struct PointGroup {
    const char* title;
    int first;
    int last;
    // Whether the field texts are rounded when the view is built; the group's summary label shows
    // them unrounded.
    bool rounded;
};
const PointGroup kPointGroups[] = {
    {QT_TRANSLATE_NOOP("QObject", "Pos"), 0, 2, false},
    {QT_TRANSLATE_NOOP("QObject", "Euler"), 3, 5, false},
    {QT_TRANSLATE_NOOP("QObject", "ThetaType"), 6, 9, false},
    {QT_TRANSLATE_NOOP("QObject", "CoordSys"), 10, 12, true},
    {QT_TRANSLATE_NOOP("QObject", "extAxis"), 13, 17, true},
};

QString groupText(const QStringList& values, const PointGroup& group) {
    // The last index is inclusive, hence the + 1: "Euler", 3 to 5, takes three texts and gives,
    // for instance, "[0,90,0]".
    return QStringLiteral("[") +
           values.mid(group.first, group.last - group.first + 1).join(QLatin1Char(',')) + QStringLiteral("]");
}

}  // namespace

ProgramDataVarSubParaWidget::ProgramDataVarSubParaWidget(QWidget* parent)
    : ProgramDataVarBaseWidget(parent),
      layout_(new QHBoxLayout(this)),
      m_name(QStringLiteral("ProgramDataVarSubParaWidget::m_name"), QString(), this),
      m_type(QStringLiteral("ProgramDataVarSubParaWidget::m_type"), QString(), this) {
    layout_->setContentsMargins(0, 10, 0, 0);
    layout_->setSpacing(0);
    // m_type starts empty, so the first type set by loadSubPara builds the first view.
    connect(&m_type, &ObserverString::changeData, this, &ProgramDataVarSubParaWidget::setViewWidget);
    // The choices of a signal view follow the module list; the values shown stay.
    connect(RbParaModel::getInstance(), &RbParaModel::changeExtendedIO, this, [this] {
        if (!vartypekinds::isSignalType(curType_)) {
            return;
        }
        // curType_ names the type the present fields were built for, and SignalGo is the one that
        // offers outputs.
        const QStringList choices = signalChoices(curType_ == QLatin1String("SignalGo"));
        for (DimensionLineedit* field : fields_) {
            field->setChoices(choices);
        }
    });
}

// The result is a list even for a type with one member, and an empty list when no view was built.
QVariant ProgramDataVarSubParaWidget::getValue() {
    QVariantList texts;
    for (DimensionLineedit* field : fields_) {
        texts << field->getText();
    }
    return texts;
}

void ProgramDataVarSubParaWidget::cancelChange() {
    for (DimensionLineedit* field : fields_) {
        field->updateDynamicValue();
    }
}

void ProgramDataVarSubParaWidget::loadVarInfo(const QString&, const QString&, const int&, const int&,
                                              const QStringList&, const QList<QVariant>& values) {
    // values holds every element of the variable and this part takes its own. If the list is too
    // short, the element it had is shown again.
    if (index_ < values.size()) {
        value_ = values.at(index_);
    }
    updateViewWidget();
}

// Name and sizes arrive with loadSubPara; later announcements change nothing here.
void ProgramDataVarSubParaWidget::setDims(const QStringList&) {}

void ProgramDataVarSubParaWidget::setVarName(const QString&) {}

QString ProgramDataVarSubParaWidget::getVarName() {
    return QString();
}

void ProgramDataVarSubParaWidget::setEditable(const bool& editable) {
    // Only the fields that exist now are reached. Rebuilt ones start with their own state until
    // the next call, which showEvent makes through updateEditable.
    for (DimensionLineedit* field : fields_) {
        field->setEnabled(editable);
        field->setEditEnabled(editable);
    }
}

void ProgramDataVarSubParaWidget::clear() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QVariant value = model->getDefaultInitValue(curType_);
    // The choice fields hold point names, not signal numbers, so the default is converted first.
    if (vartypekinds::isSignalType(curType_)) {
        value = ProgramDataModel::getSignalDisplayValue(curType_, value);
    }
    // A default that is no list (the "0" of a type without one) changes nothing.
    const QVariantList list = value.type() == QVariant::List || value.type() == QVariant::StringList
                                  ? value.toList()
                                  : QVariantList();
    // The shorter of the two lists sets the end; fields without a default keep their text. value_
    // is not touched, so the loaded element can still be shown again.
    for (int i = 0; i < list.size() && i < static_cast<int>(fields_.size()); ++i) {
        fields_[static_cast<std::size_t>(i)]->setShowValue(list.at(i).toString(), false);
    }
}

void ProgramDataVarSubParaWidget::loadSubPara(int index, const QStringList& dims, const QString& type,
                                              const QString& title, const QVariant& value, bool) {
    index_ = index;
    value_ = value;
    dims_ = dims;
    // Index, value and name have to be in place before m_type is set: a changed type runs
    // setViewWidget during that call, and it reads value_ and m_name.
    m_name.set(title);
    // Without a rebuild the existing fields still show the previous element and need the new
    // texts.
    if (!m_type.set(type)) {
        updateViewWidget();
    }
}

void ProgramDataVarSubParaWidget::setOnlineMode(const bool& online) {
    // Returning here keeps unsaved edits when the mode does not change; a real change drops them
    // below.
    if (online == onlineMode_) {
        return;
    }
    onlineMode_ = online;
    cancelChange();
}

void ProgramDataVarSubParaWidget::setRecordValues(const QStringList& values) {
    // Surplus texts are ignored, and fields beyond the list keep what they show. value_ stays as
    // loaded.
    for (int i = 0; i < values.size() && i < static_cast<int>(fields_.size()); ++i) {
        fields_[static_cast<std::size_t>(i)]->setText(values.at(i));
    }
}

QStringList ProgramDataVarSubParaWidget::signalChoices(bool isOutput) {
    QStringList choices{QStringLiteral("<EXP>")};
    const QString letter = isOutput ? QStringLiteral("Y") : QStringLiteral("X");
    for (const ExternIOData& module : RbParaModel::getInstance()->readExtendedIO()) {
        const int count = isOutput ? module.outputs : module.inputs;
        for (int point = 0; point < count; ++point) {
            // Points are numbered in octal. Module 1 with 10 outputs gives 1_Y0 to 1_Y7, then
            // 1_Y10 and 1_Y11.
            choices << QString::number(module.module) + QLatin1Char('_') + letter + QString::number(point, 8);
        }
    }
    return choices;
}

bool ProgramDataVarSubParaWidget::getFieldLabels(const QString& type, QStringList& labels,
                                                 QStringList& units) {
    labels.clear();
    units.clear();
    // labels and units grow together, one entry per member, so one index serves both. A type
    // without members leaves both empty and gives false.
    const QVector<DataTypeField> members = dataTypeFields(type);
    for (const DataTypeField& member : members) {
        QString label = member.label;
        if (!member.unit.isEmpty()) {
            label = withUnit(label, member.unit);
        }
        labels << label;
        units << member.unit;
    }
    return !members.isEmpty();
}

QStringList ProgramDataVarSubParaWidget::getValueList() {
    QStringList texts;
    for (const QVariant& item : value_.toList()) {
        texts << item.toString();
    }
    if (texts.isEmpty() && value_.type() == QVariant::StringList) {
        texts = value_.toStringList();
    }
    // A value that is no list, such as the lone text "5", ends up here too. Callers compare the
    // number of texts with what they need and leave the view alone if it differs.
    if (texts.isEmpty()) {
        LOG_ERROR("[ProgramDataVarSubParaWidget::updateTargetPosWidget] Var = {} SourceValue Invalid",
                  m_name.value());
    }
    return texts;
}

void ProgramDataVarSubParaWidget::setViewWidget(const QString& type) {
    // takeAt only detaches the item, so the widget and the item each have to be deleted.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    viewHolder_ = nullptr;
    // The fields and labels were children of the deleted view, so their pointers must not outlive
    // it.
    fields_.clear();
    labels_.clear();

    if (type == QLatin1String("Points")) {
        setTargetPosWidget();
    } else {
        const int count = plainValueCount(type);
        if (count > 0) {
            const QStringList values = getValueList();
            // An incomplete record, say a Speed with 6 values instead of 7, builds no view at all
            // rather than one with members in the wrong fields.
            if (values.size() == count) {
                QStringList labels;
                QStringList units;
                getFieldLabels(type, labels, units);
                if (vartypekinds::isSignalType(type)) {
                    setSignalWidget(type == QLatin1String("SignalGo"), labels, values);
                } else {
                    setSmothWidget(labels, values);
                }
            }
        }
    }
    // This is 0 when no view was built, and updateSmothWidget then turns away every list that is
    // not empty.
    fieldCount_ = static_cast<int>(fields_.size());
    curType_ = type;
}

QGridLayout* ProgramDataVarSubParaWidget::beginView() {
    auto* area = new ScrollAreaWidget(this, true, QStringLiteral("ScrollArea"));
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    area->setContentLayout(content, 0, 9, 9, 5);
    auto* inner = new QWidget(area->contentFrame());
    content->addWidget(inner);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    viewHolder_ = area;
    layout_->addWidget(area);

    auto* nameLabel = new QLabel(m_name.value(), inner);
    addRow(grid, 0, QCoreApplication::translate("QObject", "Name"), nameLabel);
    // The name label has to be the first entry: both update methods write the name to the front of
    // labels_. It takes row 0, so members start at row 1.
    labels_.push_back(nameLabel);
    return grid;
}

void ProgramDataVarSubParaWidget::addRow(QGridLayout* grid, int row, const QString& label, QWidget* value) {
    // The grid is installed on the inner widget, which is how addRow and endView find it without a
    // further argument.
    QWidget* inner = grid->parentWidget();
    grid->addWidget(new QLabel(withColon(label), inner), row, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The widget may have been created with another parent or none. From here on it belongs to the
    // view and is deleted with it.
    value->setParent(inner);
    grid->addWidget(value, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
}

void ProgramDataVarSubParaWidget::endView(QGridLayout* grid, int rows) {
    QWidget* inner = grid->parentWidget();
    auto* bottom = new QWidget(inner);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addStretch();
    grid->addWidget(bottom, rows, 0);
    auto* side = new QWidget(inner);
    auto* sideLayout = new QHBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addStretch();
    grid->addWidget(side, 0, 3);
    // rows is the first free row. It and column 3 take all the spare space, which keeps the member
    // rows together at the top left.
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(3, 1);
}

void ProgramDataVarSubParaWidget::setSmothWidget(const QStringList& labels, const QStringList& values) {
    // This is checked before beginView, so a mismatch does not leave a view with only the name in
    // it.
    if (labels.size() != values.size()) {
        return;
    }
    QGridLayout* grid = beginView();
    for (int i = 0; i < labels.size(); ++i) {
        auto* field = new DimensionLineedit(false, m_type.value(), i, this);
        field->lineEdit()->setDynamicValue(values.at(i));
        addRow(grid, i + 1, labels.at(i), field);
        fields_.push_back(field);
    }
    endView(grid, labels.size() + 1);
}

void ProgramDataVarSubParaWidget::setSignalWidget(bool isOutput, const QStringList& labels,
                                                  const QStringList& values) {
    // The choices are read once and shared by all the fields; the changeExtendedIO handler
    // replaces them when the modules change.
    const QStringList choices = signalChoices(isOutput);
    QGridLayout* grid = beginView();
    for (int i = 0; i < labels.size() && i < values.size(); ++i) {
        auto* field = new DimensionLineedit(choices, this);
        field->setTypeName(m_type.value());
        field->setComboValue(values.at(i));
        addRow(grid, i + 1, labels.at(i), field);
        fields_.push_back(field);
    }
    endView(grid, labels.size() + 1);
}

void ProgramDataVarSubParaWidget::setTargetPosWidget() {
    const QStringList values = getValueList();
    QStringList labels;
    QStringList units;
    getFieldLabels(QStringLiteral("Points"), labels, units);
    // Both lists are indexed up to 17 below without a further check, so both sizes are settled
    // here, before anything is built.
    if (values.size() != kPointValues || labels.size() != kPointValues) {
        LOG_ERROR("[ProgramDataVarSubParaWidget::setViewWidget] TargetPos Value size != {}; {} != {} ",
                  kPointValues, values.size(), labels.size());
        return;
    }
    QGridLayout* grid = beginView();
    // Row 0 holds the name. Five summaries and 18 members follow, so row ends at 24, the first
    // free row that endView expects.
    int row = 1;
    for (const PointGroup& group : kPointGroups) {
        auto* summary = new QLabel(groupText(values, group));
        addRow(grid, row++, QCoreApplication::translate("QObject", group.title), summary);
        labels_.push_back(summary);
        for (int member = group.first; member <= group.last; ++member) {
            auto* field = new DimensionLineedit(false, m_type.value(), member, this);
            // roundDecimalText changes its argument, so it works on a copy, not on the constant
            // list.
            QString text = values.at(member);
            if (group.rounded) {
                roundDecimalText(text, 4);
            }
            field->lineEdit()->setDynamicValue(text);
            addRow(grid, row++, labels.at(member), field);
            fields_.push_back(field);
        }
    }
    endView(grid, row);
}

void ProgramDataVarSubParaWidget::updateViewWidget() {
    if (m_type.value() == QLatin1String("Points")) {
        updateTargetPosWidget();
    } else {
        updateSmothWidget();
    }
}

void ProgramDataVarSubParaWidget::updateSmothWidget() {
    const QStringList values = getValueList();
    // On a mismatch the fields keep their last texts. This also happens when a refresh finds no
    // element for the variable.
    if (values.size() != fieldCount_) {
        LOG_ERROR("[ProgramDataVarSubParaWidget::updateSmothWidget] Var={} valueList Size Invalid",
                  m_name.value());
        return;
    }
    // Without a view there is no name label, and an empty list passes the check above because
    // fieldCount_ is 0 as well.
    if (!labels_.empty()) {
        labels_.front()->setText(m_name.value());
    }
    showFieldValues(values);
}

void ProgramDataVarSubParaWidget::updateTargetPosWidget() {
    const QStringList values = getValueList();
    if (values.size() != kPointValues || labels_.empty()) {
        LOG_ERROR("[ProgramDataVarSubParaWidget::updateTargetPosWidget] Var={} valueList Size = {};Invalid",
                  m_name.value(), values.size());
        return;
    }
    // A complete point view has the name label and five summaries, so label g + 1 belongs to group
    // g below.
    if (labels_.size() != 6) {
        return;
    }
    labels_[0]->setText(m_name.value());
    for (std::size_t g = 0; g < 5; ++g) {
        labels_[g + 1]->setText(groupText(values, kPointGroups[g]));
    }
    showFieldValues(values);
}

void ProgramDataVarSubParaWidget::showFieldValues(const QStringList& values) {
    for (int i = 0; i < values.size() && i < static_cast<int>(fields_.size()); ++i) {
        // The flag tells the field whether the text comes in online mode; clear passes false in
        // its place for a default.
        fields_[static_cast<std::size_t>(i)]->setShowValue(values.at(i), onlineMode_);
    }
}

void ProgramDataVarSubParaWidget::updateOnlineValue() {
    const QString type = m_type.value();
    // Neither type has fields in this view, so there is nothing to refresh.
    if (type == QLatin1String("DI") || type == QLatin1String("DO")) {
        return;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // The last texts stay while the project is unsynchronised. The timer can therefore stay
    // connected, and reading resumes at the next tick after a synchronisation.
    if (!model->getProjectSynch()) {
        return;
    }
    const std::vector<QStringList> record = model->getVarRecord(m_name.value(), {}, type);
    QStringList element;
    // An index outside the record leaves element empty. The sign is checked before the cast, which
    // would turn -1 into a huge number.
    if (index_ >= 0 && static_cast<std::size_t>(index_) < record.size()) {
        element = record[static_cast<std::size_t>(index_)];
        // Signal numbers are shown as the point names the choices hold.
        if (vartypekinds::isSignalType(type)) {
            for (QString& text : element) {
                text = ProgramDataModel::signalNameOf(type, text);
            }
        }
    }
    // A missing element becomes an invalid value, for which updateViewWidget logs an error and
    // leaves the shown texts alone.
    value_ = element.isEmpty() ? QVariant() : QVariant(element);
    updateViewWidget();
}

void ProgramDataVarSubParaWidget::updateEditable() {
    // Outside online mode the fields can be edited at any time; in online mode only while the
    // project is synchronised.
    setEditable(ProgramDataModel::getInstance()->getProjectSynch() || !onlineMode_);
}

void ProgramDataVarSubParaWidget::showEvent(QShowEvent* event) {
    ProgramDataVarBaseWidget::showEvent(event);
    for (DimensionLineedit* field : fields_) {
        field->setTypeName(curType_);
    }
    if (onlineMode_) {
        ProgramDataModel* model = ProgramDataModel::getInstance();
        // The first read comes at once; otherwise the fields could show the loaded value for up to
        // a second.
        updateOnlineValue();
        // The two checks keep a repeated show event from connecting the same slot twice.
        if (!timerConnection_) {
            timerConnection_ = connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals,
                                       this, &ProgramDataVarSubParaWidget::updateOnlineValue);
        }
        if (!synchConnection_) {
            synchConnection_ = connect(model, &ProgramDataModel::changeCodeSynch, this,
                                       &ProgramDataVarSubParaWidget::updateEditable);
        }
        model->setAutoSyncVar(true);
    }
    // This applies in both modes and also reaches fields that were built while the part was
    // hidden.
    updateEditable();
}

void ProgramDataVarSubParaWidget::hideEvent(QHideEvent* event) {
    // The flag belongs to the one shared model, and ProgramDataVarActualWidget sets it too: a hide
    // of either part switches it off for both, and the next online show or refresh start switches
    // it on again.
    ProgramDataModel::getInstance()->setAutoSyncVar(false);
    disconnect(timerConnection_);
    timerConnection_ = {};
    disconnect(synchConnection_);
    synchConnection_ = {};
    ProgramDataVarBaseWidget::hideEvent(event);
}
