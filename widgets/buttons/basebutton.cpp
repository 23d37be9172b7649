/*
 * Every constructor delegates to the longest one, and initButton then puts the button into its
 * normal look. setSelected swaps picture and text, publishes the state as a dynamic property and
 * repolishes, so style sheet rules on that property take effect. Drawing asks shownFit whether the
 * text needs a smaller face or a cut; painting and resizing both refresh the tool tip that carries
 * a cut text. Clicks go to recordClick, which logs them while operation logging is on. Free
 * helpers at the end build named buttons, translate tool tips and filter string lists.
 */
#include "widgets/buttons/basebutton.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "widgets/embeddedicon.h"

BaseButton::BaseButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                       const QString& text, const QString& selectedText, QWidget* parent)
    : QPushButton(parent),
      name_(name),
      selectedIcon_(selectedIcon),
      normalIcon_(normalIcon),
      text_(text),
      selectedText_(selectedText) {
    initButton();
}

BaseButton::BaseButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                       const QString& text, QWidget* parent)
    : BaseButton(name, normalIcon, selectedIcon, text, QString(), parent) {}

BaseButton::BaseButton(const QString& name, const QString& normalIcon, const QString& text, QWidget* parent)
    : BaseButton(name, normalIcon, QString(), text, QString(), parent) {}

BaseButton::BaseButton(const QString& name, const QString& text, QWidget* parent)
    : BaseButton(name, QString(), QString(), text, QString(), parent) {}

BaseButton::~BaseButton() {
    setIcon(QIcon());
}

// Runs inside the constructor, so the virtual setSelected resolves to BaseButton's own version
// here, even if a subclass overrides it.
void BaseButton::initButton() {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setText(text_);
    setSelected(false);
    connect(this, &QPushButton::clicked, this, &BaseButton::recordClick);
}

// Connected in the constructor, so it runs before slots connected to clicked later and logs the
// text from before they change it. getText is virtual, so a subclass decides what is logged; an
// empty text leaves no entry.
void BaseButton::recordClick() {
    const QString text = getText();
    auto* app = qobject_cast<MyApplication*>(QCoreApplication::instance());
    if (!text.isEmpty() && app != nullptr && app->isOperationLogOn()) {
        Controller::getInstance()->addOperationLog(text);
    }
}

QString BaseButton::getText() {
    return text();
}

int BaseButton::setButtonText(const QString& text) {
    setText(text);
    // With a selected text set, the new text lasts only until the next setSelected, which puts
    // text_ or selectedText_ back.
    if (selectedText_.isEmpty()) {
        text_ = text;
    }
    return 0;
}

void BaseButton::setTextList(const QStringList& texts) {
    if (!texts.isEmpty()) {
        setButtonText(texts.first());
    }
}

QStringList BaseButton::getTextList() {
    return {getText()};
}

void BaseButton::showIcon(const QString& path) {
    if (path.isEmpty()) {
        setIcon(QIcon());
    } else {
        setIcon(embeddedIcon(path));
    }
}

void BaseButton::repolish() {
    // A button not styled yet takes its look from its properties when it is first polished; the
    // page rows select their first button long before that.
    if (testAttribute(Qt::WA_WState_Polished)) {
        // The style sheet does not look at a changed property again by itself; unpolishing and
        // polishing forces its rules to be matched anew.
        style()->unpolish(this);
        style()->polish(this);
    }
    update();
}

// An empty picture or text means "leave what is shown": with normal text "Run" and no selected
// text, selecting keeps "Run". There is no early return for an unchanged state, because
// setSelected(false) on an unselected button is also how a "temporary" mark is wiped.
void BaseButton::setSelected(bool selected) {
    if (selected) {
        if (!selectedIcon_.isEmpty()) {
            showIcon(selectedIcon_);
        }
        if (!selectedText_.isEmpty()) {
            setText(selectedText_);
        }
    } else {
        if (!normalIcon_.isEmpty()) {
            showIcon(normalIcon_);
        }
        if (!text_.isEmpty()) {
            setText(text_);
        }
    }
    if (!name_.isEmpty()) {
        setProperty(name_.toUtf8().constData(), selected);
    }
    repolish();
    selected_ = selected;
}

void BaseButton::setIcons(const QString& normalIcon, const QString& selectedIcon) {
    normalIcon_ = normalIcon;
    selectedIcon_ = selectedIcon;
    showIcon(selected_ ? selectedIcon_ : normalIcon_);
}

void BaseButton::setStateProperty(const QString& value) {
    if (selected_ || name_.isEmpty()) {
        return;
    }
    // Overwrites the same property that setSelected fills with a bool; selected_ stays false, so
    // the button still counts as unselected.
    setProperty(name_.toUtf8().constData(), value);
    repolish();
}

int BaseButton::textRoom() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A picture takes its width plus 4 pixels: contents 100 wide with a 24 pixel icon leave 72 for
    // the text.
    const int picture = icon().isNull() ? 0 : iconSize().width() + 4;
    return std::max(0, contents.width() - picture);
}

TextFit BaseButton::shownFit() const {
    const QString whole = text();
    // Empty and multi-line texts bypass fitting, so they are neither shrunk nor cut.
    if (whole.isEmpty() || whole.contains(QLatin1Char('\n'))) {
        return {whole, 1.0, facePixels(font())};
    }
    return fitText(whole, font(), textRoom());
}

QString BaseButton::shownText() const {
    return shownFit().text;
}

qreal BaseButton::shownScale() const {
    return shownFit().scale;
}

// ownTip_ remembers which tip came from here. A cut text may replace an empty tip or its own
// earlier one, but not a tip set by someone else. Once the text fits again, the tip is removed
// only if it still equals ownTip_.
void BaseButton::updateElidedTip() {
    const QString shown = shownText();
    const QString tip = toolTip();
    if (shown != text()) {
        if (tip.isEmpty() || tip == ownTip_) {
            ownTip_ = text();
            // This runs on each paint, so an unchanged tip is not set again.
            if (tip != ownTip_) {
                setToolTip(ownTip_);
            }
        }
    } else if (!ownTip_.isEmpty()) {
        if (tip == ownTip_) {
            setToolTip(QString());
        }
        ownTip_.clear();
    }
}

void BaseButton::paintEvent(QPaintEvent* event) {
    const TextFit fit = shownFit();
    if (fit.text == text() && !fit.shrunk()) {
        QPushButton::paintEvent(event);
    } else {
        QStyleOptionButton option;
        initStyleOption(&option);
        paintFittedButton(this, option, fit);
    }
    // A new text repaints the button without a resize, so the tip has to be refreshed here too.
    updateElidedTip();
}

void BaseButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    updateElidedTip();
}

UnderlineButton::UnderlineButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                                 const QString& text, QWidget* parent)
    : BaseButton(name, normalIcon, selectedIcon, text, parent) {}

void UnderlineButton::paintEvent(QPaintEvent* event) {
    BaseButton::paintEvent(event);
    // Opened only after the base class has finished painting, so the line lies on top of the
    // button.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 220, 220), 1, Qt::SolidLine));
    painter.drawLine(8, height() - 1, width() - 8, height() - 1);
}

BaseButton* createBaseButton(const QString& normalIcon, const QString& selectedIcon, const QString& text,
                             const QString& selectedText, const QString& name, QWidget* parent) {
    auto* button = new BaseButton(name, normalIcon, selectedIcon, text, selectedText, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

BaseButton* createBaseButton(const QString& normalIcon, const QString& text, const QString& name,
                             QWidget* parent) {
    auto* button = new BaseButton(name, normalIcon, text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void setTranslatedToolTip(QWidget* widget, const QString& text) {
    if (widget != nullptr) {
        // The text is looked up in the "QObject" context at the time of the call; a later language
        // change does not update the tip.
        widget->setToolTip(QCoreApplication::translate("QObject", text.toUtf8().constData()));
    }
}

void removeAllStrings(QStringList& list, const QStringList& toRemove) {
    for (const QString& text : toRemove) {
        list.removeAll(text);
    }
}
