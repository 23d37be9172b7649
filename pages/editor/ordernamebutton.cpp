/*
 * Puts a favourite star on an order button and keeps its state in isCollection_, whose changes
 * drive the star's selected look. A tap only emits a request; the state itself changes through
 * setTextList or updateCollection. The constructor hands the button to the Controller once the
 * star is wired up.
 */
#include "pages/editor/ordernamebutton.h"

#include <QShowEvent>

#include "app/main/controller.h"

OrderNameButton::OrderNameButton(const QString& name, const QString& icon, const QString& text,
                                 bool collected, QWidget* parent)
    : UnderlineButton(name, icon, QString(), text, parent),
      starButton_(new BaseButton("rebooting", ":/image/svg/code/collection_off.svg",
                                 ":/image/svg/code/collection_on.svg", QString(), this)),
      isCollection_("OrderNameButton::isCollection_", false) {
    starButton_->setObjectName("rebooting");
    // Connected before the first set, so that a change made there already reaches the star.
    connect(&isCollection_, &ObserverBool::changeData, starButton_, &BaseButton::setSelected);
    isCollection_.set(collected);
    connect(starButton_, &QPushButton::clicked, this,
            [this] { emit buttonSubGroup(isCollection_.value() ? 0 : 1); });
    Controller::getInstance()->setOrderCollectionView(this);
}

int OrderNameButton::setButtonText(const QString& text) {
    return UnderlineButton::setButtonText(text);
}

void OrderNameButton::setTextList(const QStringList& texts) {
    if (texts.size() < 2) {
        return;
    }
    setButtonText(texts.at(0));
    // Text that is not a number converts to 0 and so means no favourite.
    isCollection_.set(texts.at(1).toInt() != 0);
}

void OrderNameButton::updateCollection(const QString& orderName, bool collection) {
    if (orderName == getText()) {
        isCollection_.set(collection);
    }
}

void OrderNameButton::showEvent(QShowEvent* event) {
    UnderlineButton::showEvent(event);
    // Placed on show from the current size: a width of 300 and a star 30 wide give x = 250.
    starButton_->move(width() - starButton_->width() - 20, (height() - starButton_->height()) / 2);
}
