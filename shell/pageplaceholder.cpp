/*
 * Builds simple substitute pages that carry the class name they were given in a property. The
 * first-level page lays out its button group beside its page stack; the second-level page looks up
 * its entry name in the constructor and creates its labels later, in initLayout().
 */
#include "shell/pageplaceholder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "widgets/buttongroup.h"

PlaceholderMain::PlaceholderMain(const char* pageClass, int firstMenu, QWidget* parent)
    : MiddleWidgetBase(firstMenu, parent) {
    setProperty("pageClass", QString::fromLatin1(pageClass));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buttonGroup(), 0, Qt::AlignTop);
    layout->addWidget(pageStack(), 1);
}

PlaceholderPage::PlaceholderPage(const char* pageClass, int firstMenu, int secondMenu, QWidget* parent)
    : BaseSecond(firstMenu, secondMenu, parent) {
    setProperty("pageClass", QString::fromLatin1(pageClass));
    // The factories build second-level pages inside their first-level page.
    if (MiddleWidgetBase* main = MiddleWidgetBase::holderOf(parent)) {
        // Outside a first-level page the name stays empty, and so does the heading made from it.
        entryName_ = main->secondNames().value(secondMenu);
    }
}

// Delegates first, then stores the title. initLayout() shows entryName_, not this title, which can
// be read through title().
PlaceholderPage::PlaceholderPage(const char* pageClass, int firstMenu, int secondMenu, const QString& title,
                                 QWidget* parent)
    : PlaceholderPage(pageClass, firstMenu, secondMenu, parent) {
    title_ = title;
}

// The groups are likewise kept for groups() and not displayed.
PlaceholderPage::PlaceholderPage(const char* pageClass, int firstMenu, int secondMenu,
                                 const QStringList& groups, QWidget* parent)
    : PlaceholderPage(pageClass, firstMenu, secondMenu, parent) {
    groups_ = groups;
}

QString PlaceholderPage::missingText() {
    return QObject::tr("This page is not available in this version.");
}

void PlaceholderPage::initLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(createTitleLabel(entryName_, this));
    auto* text = new QLabel(missingText(), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch();
}
