#include "widgets/inputs/dynamiccombobox.h"

#include <QFontMetricsF>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "app/core/globalconfig.h"
#include "widgets/dynamicwidget.h"

DynamicComboBox::DynamicComboBox(const QStringList& options, QWidget* parent, bool notifyParent)
    : QComboBox(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    addItems(options);
    setOpenEdit(false);
    if (notifyParent) {
        connect(this, &QComboBox::currentTextChanged, this, [this] {
            if (auto* owner = qobject_cast<DynamicWidget*>(QObject::parent())) {
                owner->valueChange(QString::number(getCurrentIndex()));
            }
        });
    }
}

DynamicComboBox::DynamicComboBox(const QStringList& options, QWidget* parent)
    : DynamicComboBox(options, parent, false) {}

int DynamicComboBox::getCurrentIndex() {
    return currentIndex();
}

void DynamicComboBox::selectSilently(int index) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

void DynamicComboBox::setIndex(int index, bool withSignals) {
    if (!dynamicEnabled_) {
        return;
    }
    if (withSignals) {
        setCurrentIndex(index);
    } else {
        selectSilently(index);
    }
}

void DynamicComboBox::setCurrentTextSilently(const QString& text) {
    if (!dynamicEnabled_) {
        return;
    }
    const QSignalBlocker blocker(this);
    setCurrentText(text);
}

void DynamicComboBox::setComboText(const QString& text, bool isItem) {
    if (isItem) {
        const QSignalBlocker blocker(this);
        setCurrentText(text);
        return;
    }
    makeEditable();
    setEditText(text);
}

void DynamicComboBox::setItems(const QStringList& list, const QString& text) {
    const QSignalBlocker blocker(this);
    clear();
    addItems(list);
    // Without the text the box shows none of the entries: it never names one that is not so.
    setCurrentIndex(!text.isEmpty() ? list.indexOf(text) : -1);
}

void DynamicComboBox::setOnlyItem(const QString& text) {
    clear();
    addItem(text);
}

void DynamicComboBox::resetItems(const QStringList& list) {
    const QSignalBlocker blocker(this);
    const QString current = currentText();
    clear();
    addItems(list);
    const int index = findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        setCurrentIndex(index);
    }
}

void DynamicComboBox::makeEditable() {
    if (lineEdit() != nullptr) {
        return;
    }
    setEditable(true);
    lineEdit()->setObjectName("DynamicLineEditEdit");
    lineEdit()->installEventFilter(this);
    lineEdit()->setReadOnly(!openEdit_);
}

void DynamicComboBox::repolish() {
    style()->unpolish(this);
    style()->polish(this);
}

void DynamicComboBox::setOpenEdit(bool on) {
    openEdit_ = on;
    QLineEdit* edit = lineEdit();
    if (edit == nullptr) {
        return;
    }
    setProperty("openEdite", on);
    repolish();
    if (on) {
        savedEditText_ = edit->text();
    } else {
        const int index = findText(edit->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            setCurrentIndex(index);
        } else {
            setEditText(savedEditText_);
        }
        savedEditText_.clear();
    }
    edit->setReadOnly(!openEdit_);
}

bool DynamicComboBox::textFits() const {
    return fontMetrics().horizontalAdvance(currentText()) <= width();
}

void DynamicComboBox::showPopup() {
    if (openEdit_) {
        if (lineEdit() != nullptr) {
            lineEdit()->clear();
        }
        return;
    }
    emit showPopupDynamicComboBox();
    openList();
}

void DynamicComboBox::openList() {
    // The list and its popup frame are made when the list first opens: most boxes of a page are
    // never opened, and each frame costs as much as the box itself.
    if (!listViewMade_) {
        listViewMade_ = true;
        setView(new QListView(this));
        // The style sheet's row rule sizes the rows for a finger; the menu-like delegate ignores it.
        setItemDelegate(new QStyledItemDelegate(this));
    }
    QComboBox::showPopup();
    keepListInPage();
}

void DynamicComboBox::keepListInPage() {
    QWidget* popup = view() != nullptr ? view()->window() : nullptr;
    QWidget* frame = window();
    if (popup == nullptr || popup == frame || !popup->isVisible()) {
        return;
    }
    // The list stays above the window's bars below the box: in the main window the bottom bar
    // with the home button, the tabs and the clock. Elsewhere it opens where Qt puts it.
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    QRect area(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    bool floored = false;
    for (const QWidget* bar : frame->findChildren<QWidget*>(QStringLiteral("widgetTopBG"))) {
        const int top = bar->mapToGlobal(QPoint(0, 0)).y();
        if (bar->isVisible() && top > box.bottom() && top <= area.bottom()) {
            area.setBottom(top - 1);
            floored = true;
        }
    }
    if (!floored) {
        return;
    }
    QRect list = popup->geometry();
    if (list.bottom() > area.bottom()) {
        const int below = area.bottom() - box.bottom();
        const int above = box.top() - area.top();
        if (below >= list.height() || below >= above) {
            list = QRect(list.x(), box.bottom() + 1, list.width(), std::min(list.height(), below));
        } else {
            const int height = std::min(list.height(), above);
            list = QRect(list.x(), box.top() - height, list.width(), height);
        }
    }
    if (list.top() < area.top()) {
        list.setTop(area.top());
    }
    if (list != popup->geometry()) {
        popup->setGeometry(list);
    }
}

void DynamicComboBox::wheelEvent(QWheelEvent* event) {
    emit showPopupDynamicComboBox();
    QComboBox::wheelEvent(event);
}

void DynamicComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // A long entry shows its beginning once the operator leaves the field.
    if (openEdit_ && !textFits() && lineEdit() != nullptr) {
        lineEdit()->setCursorPosition(0);
    }
}

int DynamicComboBox::setDynamicValue(const QString& text) {
    if (dynamicEnabled_) {
        selectSilently(text.toInt());
    }
    return DynamicBase::setDynamicValue(text);
}

QString DynamicComboBox::getShowText() {
    return currentText();
}

void DynamicComboBox::setShowText(const QString& text) {
    const QSignalBlocker blocker(this);
    setCurrentText(text);
    showText_ = text;
}

void DynamicComboBox::setDynamicEnabled(bool enabled, const QString& tip) {
    dynamicEnabled_ = enabled;
    {
        // What the box shows for its state is no choice of the operator's: nothing is sent.
        const QSignalBlocker quiet(this);
        if (enabled) {
            setCurrentIndex(getDynamicValue().toInt());
        }
        if (!tip.isEmpty()) {
            setCurrentText(tip);
        }
    }
    update();
    setEnabled(enabled);
}

QString DynamicComboBox::getCurrentValue() {
    return QString::number(currentIndex());
}

DynamicComboBoxMap::DynamicComboBoxMap(const QStringList& options, const QMap<int, int>& indexToValue,
                                       bool notifyParent, QWidget* parent)
    : DynamicComboBox(options, parent, notifyParent), options_(options), indexToValue_(indexToValue) {}

int DynamicComboBoxMap::valueOfIndex(int index) const {
    return indexToValue_.value(index, index);
}

int DynamicComboBoxMap::indexOfValue(int value) const {
    // QMap walks its keys in ascending order, so the first hit is the smallest index.
    for (auto it = indexToValue_.cbegin(); it != indexToValue_.cend(); ++it) {
        if (it.value() == value) {
            return it.key();
        }
    }
    return value;
}

int DynamicComboBoxMap::getCurrentIndex() {
    return valueOfIndex(currentIndex());
}

int DynamicComboBoxMap::setDynamicValue(const QString& text) {
    if (dynamicEnabled_) {
        selectSilently(indexOfValue(text.toInt()));
    }
    return DynamicBase::setDynamicValue(text);
}

void DynamicComboBoxMap::setDynamicEnabled(bool enabled, const QString& tip) {
    dynamicEnabled_ = enabled;
    setEnabled(enabled);
    // The tip shown in a disabled box, and the stored value shown again, are no choice of the
    // operator's: the edit text they set must not reach the owner as a value to send.
    const QSignalBlocker quiet(this);
    if (enabled) {
        setEditable(false);
        selectSilently(indexOfValue(getDynamicValue().toInt()));
        return;
    }
    if (!tip.isEmpty()) {
        setComboText(tip, false);
    }
    // It asks for the room of the text it shows now.
    updateGeometry();
    repolish();
    update();
    if (lineEdit() != nullptr) {
        lineEdit()->setEnabled(false);
    }
}

QString DynamicComboBoxMap::getCurrentValue() {
    return QString::number(valueOfIndex(currentIndex()));
}

DynamicComboBoxRobotMap::DynamicComboBoxRobotMap(const QStringList& options,
                                                 const QMap<int, int>& indexToValue, bool notifyParent,
                                                 QWidget* parent)
    : DynamicComboBoxMap(options, indexToValue, notifyParent, parent) {}

int DynamicComboBoxRobotMap::setDynamicValue(const QString& text) {
    constexpr int kScaraCode = 2;
    if (text.toInt() != kScaraCode) {
        return DynamicComboBoxMap::setDynamicValue(text);
    }
    if (dynamicEnabled_) {
        const bool column = GlobalConfig::getInstance()->getValue({"Robot", "scaraExtend"}, 0).toInt() == 1;
        // Options 1 and 2 are "scara" and "ColumnScara".
        selectSilently(column ? 2 : 1);
    }
    return DynamicBase::setDynamicValue(text);
}

void DynamicComboBoxRobotMap::showPopup() {
    openList();
}

TextFit DynamicComboBox::shownFit() const {
    const QString whole = currentText();
    if (isEditable() || whole.isEmpty()) {
        return {whole, 1.0, facePixels(font())};
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int picture = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return fitText(whole, font(), std::max(0, field.width() - picture - 2));
}

QSize DynamicComboBox::minimumSizeHint() const {
    const QSize whole = QComboBox::minimumSizeHint();
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    }
    if (isEditable()) {
        // A locked box shows only the text of its state (the external axes jogged): it asks for
        // that text, whole, and not for the widest entry of a list it cannot open, so that the
        // caption beside it keeps its room.
        if (!dynamicEnabled_ && lineEdit() != nullptr) {
            const qreal shown = metrics.horizontalAdvance(lineEdit()->text());
            if (shown < widest) {
                return {whole.width() - static_cast<int>(std::floor(widest - shown)), whole.height()};
            }
        }
        return whole;
    }
    const qreal floor = std::min<qreal>(1.0, static_cast<qreal>(kSmallestFacePixels) / facePixels(font()));
    return {whole.width() - static_cast<int>(std::floor(widest * (1.0 - floor))), whole.height()};
}

QString DynamicComboBox::shownText() const {
    return shownFit().text;
}

qreal DynamicComboBox::shownScale() const {
    return shownFit().scale;
}

void DynamicComboBox::paintEvent(QPaintEvent* event) {
    const TextFit fit = shownFit();
    const QString shown = fit.text;
    const QString whole = currentText();
    if (shown == whole && !fit.shrunk()) {
        QComboBox::paintEvent(event);
    } else {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = fit.shrunk() ? QString() : shown;
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        if (fit.shrunk()) {
            // Where the style puts the text: the edit field past the picture, a pixel in.
            QRect field =
                style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
            if (!option.currentIcon.isNull()) {
                field.setLeft(field.left() + option.iconSize.width() + 4);
            }
            field.adjust(1, 0, -1, 0);
            painter.scale(fit.scale, fit.scale);
            style()->drawItemText(&painter, unscaledRect(field, fit.scale),
                                  static_cast<int>(QStyle::visualAlignment(layoutDirection(),
                                                                           Qt::AlignLeft | Qt::AlignVCenter)),
                                  palette(), isEnabled(), shown, QPalette::Text);
        }
    }
    const QString tip = toolTip();
    if (shown != whole) {
        if (tip.isEmpty() || tip == elidedTip_) {
            elidedTip_ = whole;
            if (tip != whole) {
                setToolTip(whole);
            }
        }
    } else if (!elidedTip_.isEmpty()) {
        if (tip == elidedTip_) {
            setToolTip(QString());
        }
        elidedTip_.clear();
    }
}
