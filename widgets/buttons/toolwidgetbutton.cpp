/*
 * Maps a status value to a position in a list of text and icon pairs built once in the
 * constructor, then draws the text fitted to the button's width. setDynamicValue is the way in: it
 * asks choicePosition for the position, sets text and icon, and stores the value in row_. Model
 * signals feed the current value through it again, since the same value can mean another choice
 * once the mechanical unit or coordinate system has changed, or another text while a servo command
 * is pending. Painting, tool tip and text getters go through shownFit, so they agree on what is
 * visible.
 */
#include "widgets/buttons/toolwidgetbutton.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>

#include "app/core/log.h"
#include "catalog/iconcatalog.h"
#include "params/rbparamodel.h"
#include "params/servointent.h"
#include "robotlink/resultcode.h"
#include "widgets/embeddedicon.h"
#include "widgets/toolrows.h"

namespace {
using toolrows::kMechanicalRowId;
using toolrows::kRunModeRowId;
constexpr qint16 kSliderType = 4000;
constexpr int kJointCoordinate = 5;
// Choice positions of the jog-axis row: "external axis", then X..RX, J1..J6, EJ1..EJ4 follow.
constexpr int kExternalAxisChoice = 5;
// Added to an axis number that starts at 1: axis 1 lands on 5 + 1 = 6 for X, 11 + 1 = 12 for J1
// and 17 + 1 = 18 for EJ1.
constexpr int kCartesianBefore = 5;
constexpr int kJointBefore = 11;
constexpr int kExternalBefore = 17;
}  // namespace

ToolWidgetButton::ToolWidgetButton(const RobotPara& row, QWidget* parent) : QPushButton(parent) {
    if (row.id == kAxisRowId) {
        // base, world, tool, joint, workpiece
        coordIndex_ = {{0, 0}, {1, 1}, {4, 2}, {5, 3}, {6, 4}};
        RbParaModel* model = RbParaModel::getInstance();
        auto again = [this] { setDynamicValue(getDynamicValue()); };
        mechanicalConnection_ = connect(model, &RbParaModel::changeRobotMechanical, this, again);
        coordinateConnection_ = connect(model, &RbParaModel::changeRobotCoordinate, this, again);
    }
    // Must be set before isServoRow is asked, which reads row_.key.
    row_ = row;
    if (isServoRow()) {
        // A servo command on its way shows as "Motor on…" until the controller shows it.
        servoConnection_ = connect(ServoIntent::getInstance(), &ServoIntent::pendingChanged, this,
                                   [this](int) { setDynamicValue(row_.value); });
    }
    setObjectName(row.id == kRunModeRowId || row.id == kMechanicalRowId ? QStringLiteral("ToolWidgetline")
                                                                        : QStringLiteral("ToolWidgetButton"));
    QStringList icons;
    toolBarIcons(row.name, icons);
    // An option without an icon gets no entry, so its position later counts as outside the
    // choices.
    const int pairs = std::min(row.options.size(), icons.size());
    for (int i = 0; i < pairs; ++i) {
        items_.append({row.options.at(i), icons.at(i)});
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);
    // setDynamicValue leaves the icon of a slider row alone, so it is set once here.
    if (row.widgetType == kSliderType && !items_.isEmpty()) {
        setIcon(embeddedIcon(items_.last().second));
    }
}

ToolWidgetButton::~ToolWidgetButton() {
    // For a row that made no such connection the handle is empty and disconnect does nothing.
    disconnect(mechanicalConnection_);
    disconnect(coordinateConnection_);
    disconnect(servoConnection_);
}

bool ToolWidgetButton::isServoRow() const {
    return row_.key == QLatin1String("enableStatus");
}

int ToolWidgetButton::choicePosition(const QString& text) {
    if (row_.id != kAxisRowId) {
        // Other rows carry the position itself as text; a text that is no number gives 0, the
        // first choice.
        return text.toInt();
    }
    // The sign is dropped, so both signs of an axis number share a choice: "-2" in joint
    // coordinates gives 2 + 11 = 13, J2.
    const int axis = std::abs(static_cast<int>(text.toShort()));
    const RobotStatus status = RbParaModel::getInstance()->robotStatus();
    if (axis != 0) {
        if (status.mechanicalUnit != 0) {
            return axis + kExternalBefore;
        }
        return axis + (status.coord == kJointCoordinate ? kJointBefore : kCartesianBefore);
    }
    if (status.mechanicalUnit != 0) {
        return kExternalAxisChoice;
    }
    // A coordinate system outside the map shows the first choice from now on.
    if (!coordIndex_.contains(status.coord)) {
        coordIndex_.insert(status.coord, 0);
    }
    return coordIndex_.value(status.coord);
}

int ToolWidgetButton::setDynamicValue(const QString& text) {
    if (row_.widgetType == kSliderType) {
        setText(row_.name + text + QStringLiteral("%"));
    } else {
        const int position = choicePosition(text);
        // Returns before anything is stored, so the button keeps its former text, icon and value.
        if (position < 0 || position >= items_.size()) {
            LOG_WARN("[ToolWidgetButton::setDynamicValue] setvalue out of maximum,i_value = {}; cmd_str = {}",
                     position, row_.key);
            return kOutOfChoices;
        }
        // Only the text follows the pending command; the icon stays that of the value passed in.
        const int pending = isServoRow() ? ServoIntent::getInstance()->pending() : ServoIntent::kNone;
        setText(pending != ServoIntent::kNone ? ServoIntent::pendingText(pending == 1)
                                              : items_.at(position).first);
        setIcon(embeddedIcon(items_.at(position).second));
    }
    row_.value = text;
    updateToolTip();
    return DynamicBase::setDynamicValue(text);
}

int ToolWidgetButton::textRoom() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int picture = icon().isNull() ? 0 : iconSize().width() + 4;
    return std::max(0, contents.width() - picture);
}

TextFit ToolWidgetButton::shownFit() const {
    const QString whole = text();
    TextFit fit = fitText(whole, font(), textRoom());
    // The speed keeps its value: at the smallest face the name is cut first.
    if (fit.text != whole && row_.widgetType == kSliderType && whole.startsWith(row_.name)) {
        const QFontMetrics metrics = fontMetrics();
        const QString value = whole.mid(row_.name.size());
        // The metrics are those of the full-size font, so the room is scaled up first: 60 pixels
        // at scale 0.75 hold 80 pixels of full-size text.
        const int nameRoom = static_cast<int>(textRoom() / fit.scale) - metrics.horizontalAdvance(value);
        if (nameRoom > metrics.horizontalAdvance(QChar(0x2026))) {
            fit.text = metrics.elidedText(row_.name, Qt::ElideRight, nameRoom) + value;
        } else {
            fit.text = QChar(0x2026) + value;
        }
    }
    return fit;
}

QString ToolWidgetButton::shownText() const {
    return shownFit().text;
}

qreal ToolWidgetButton::shownScale() const {
    return shownFit().scale;
}

void ToolWidgetButton::updateToolTip() {
    setToolTip(shownText() != text() ? text() : QString());
}

QSize ToolWidgetButton::minimumSizeHint() const {
    // QPushButton's minimum asks for the size hint, which is this again.
    const QSize full = QPushButton::sizeHint();
    const int picture = icon().isNull() ? 0 : iconSize().width() + 4;
    // The full width caps the result, so a short label does not ask for more room than it needs.
    return {std::min(full.width(), picture + fontMetrics().horizontalAdvance(QStringLiteral("M\u2026")) + 8),
            full.height()};
}

QSize ToolWidgetButton::sizeHint() const {
    return minimumSizeHint();
}

void ToolWidgetButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    paintFittedButton(this, option, shownFit());
}

void ToolWidgetButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    updateToolTip();
}

void ToolWidgetButton::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}
