/*
 * Supplies the common frame of a side panel: title bar, optional search bar, content area and a
 * button group whose clicks it passes on as its own signal. buildPanel puts the parts together
 * through the virtual create methods, so a panel can replace or drop a bar. Typing in the search
 * field goes out as findChangeText; a panel answers with clearFindItems and addFindItem, and a
 * tapped result comes back through itemClicked. The way back is a function stored by
 * setGoBackFunction.
 */
#include "pages/editor/baseorderediteritem.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/settings/findmodel.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/labels/closelabel.h"

BaseOrderEditerItem::BaseOrderEditerItem(QWidget* parent)
    : QWidget(parent),
      mainLayout_(new QVBoxLayout(this)),
      buttonGroup_(new OrderEditerButtonGroup(this)),
      contentWidget_(new QWidget(this)),
      findText_(QCoreApplication::translate("QObject", "find")) {
    mainLayout_->setSpacing(0);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    // Signal to signal: a panel listens to buttonGroupClick and needs no access to the group
    // itself.
    connect(buttonGroup_, &ButtonGroup::buttonGroup, this, &BaseOrderEditerItem::buttonGroupClick);
}

BaseOrderEditerItem::~BaseOrderEditerItem() = default;

// Must be called after construction, not from this constructor: there the calls to the create
// methods would not reach a derived panel's versions. A bar that comes back null is left out of
// the layout.
void BaseOrderEditerItem::buildPanel(const QString& icon, const QString& title) {
    titleBar_ = createTitleBar(icon, title);
    if (titleBar_ != nullptr) {
        mainLayout_->addWidget(titleBar_);
    }
    searchBar_ = createSearchBar();
    if (searchBar_ != nullptr) {
        mainLayout_->addWidget(searchBar_);
    }
    mainLayout_->addWidget(contentWidget_);
}

bool BaseOrderEditerItem::aboutToOpen() {
    return true;
}

QWidget* BaseOrderEditerItem::createTitleBar(const QString& icon, const QString& title) {
    auto* bar = new CloseLabel(this);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(9, 0, 9, 0);
    BaseButton* back = createBaseButton(":/image/svg/code/return.svg", QString(), "TransparentNone", bar);
    back->setFixedSize(35, 35);
    BaseButton* caption = createBaseButton(icon, title, "TransparentNone", bar);
    caption->setFixedHeight(35);
    layout->addWidget(back);
    layout->addWidget(caption);
    layout->addStretch();
    bar->setContentLayout(layout);
    // goBack is virtual, so both buttons follow a panel's own steps back before the panel is left.
    connect(back, &QPushButton::clicked, this, [this] { goBack(); });
    connect(caption, &QPushButton::clicked, this, [this] { goBack(); });
    return bar;
}

QWidget* BaseOrderEditerItem::createSearchBar() {
    auto* bar = new QWidget(this);
    if (findListView_ == nullptr) {
        // Made in the bar it stays in, not moved there.
        findListView_ = new QListView(bar);
        findListView_->setObjectName("findListView");
        findListView_->setFixedHeight(200);
        findListView_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        findModel_ = new FindModel(this);
        findListView_->setModel(findModel_);
        // The result row carries nothing but its text, so itemClicked has to find the matching
        // entry by that text.
        connect(findListView_, &QListView::clicked, this,
                [this](const QModelIndex& index) { itemClicked(index.data(Qt::DisplayRole).toString()); });
    }
    findListView_->hide();
    auto* layout = new QVBoxLayout(bar);
    auto* edit = new FindLineEdit(findText_, bar);
    layout->addWidget(edit);
    layout->addWidget(findListView_);
    connect(edit, &FindLineEdit::changeText, this, &BaseOrderEditerItem::findChangeText);
    // clearText lets a panel empty the field without holding a pointer to it; the edit is known
    // only inside this method.
    connect(this, &BaseOrderEditerItem::clearText, edit, &FindLineEdit::reset);
    return bar;
}

void BaseOrderEditerItem::itemClicked(const QString& /*text*/) {}

// Without a stored function the call does nothing, so a panel can be built before its way back is
// set.
void BaseOrderEditerItem::goBack() {
    if (goBackFunc_) {
        goBackFunc_();
    }
}

void BaseOrderEditerItem::clearInput() {}

void BaseOrderEditerItem::setCodeeditorWidget(QObject* page) {
    editorPage_ = qobject_cast<CodeeditorWidget*>(page);
}

void BaseOrderEditerItem::setGoBackFunction(const std::function<void()>& goBack) {
    goBackFunc_ = goBack;
}

void BaseOrderEditerItem::setTitleBarVisible(bool visible) {
    if (titleBar_ != nullptr) {
        titleBar_->setVisible(visible);
    }
}

void BaseOrderEditerItem::setSearchBarHidden(bool hidden) {
    if (searchBar_ != nullptr) {
        searchBar_->setHidden(hidden);
    }
}

void BaseOrderEditerItem::addFindItem(const QString& text) {
    // Without a search bar there is no model, and both result methods then do nothing.
    if (findModel_ == nullptr) {
        return;
    }
    const int row = findModel_->rowCount();
    findModel_->insertRows(row, 1);
    findModel_->setData(findModel_->index(row), text);
    // The list takes up room only while it has results: each added row shows it and clearFindItems
    // hides it.
    findListView_->show();
}

void BaseOrderEditerItem::clearFindItems() {
    if (findModel_ == nullptr) {
        return;
    }
    findModel_->removeRows(0, findModel_->rowCount());
    findListView_->hide();
}

void BaseOrderEditerItem::setButtonEnabled(int index, bool enabled) {
    buttonGroup_->setButtonEnabled(index, enabled);
}

void BaseOrderEditerItem::setTitle(const std::function<void()>& back, const QString& text) {
    if (editorPage_ == nullptr) {
        return;
    }
    // The back function goes in together with the text, so the module button does not show a
    // nested view's title while still leading elsewhere.
    editorPage_->setBackFunc(back);
    editorPage_->updateModuleButton(text);
}
