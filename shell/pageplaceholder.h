#pragma once

#include <QString>
#include <QStringList>

#include "widgets/basesecond.h"
#include "widgets/middlewidgetbase.h"

// Stand-ins for menu pages whose own classes are not in this version. Each names the class it
// stands for in its property "pageClass" and keeps what the factory passed to that class, so a
// landing page only replaces the call in its factory row.

// A first-level page: the column of its menu entry's second-level names over their pages.
class PlaceholderMain : public MiddleWidgetBase {
    Q_OBJECT
public:
    PlaceholderMain(const char* pageClass, int firstMenu, QWidget* parent);
};

// A second-level page: its entry name and a line saying the page is missing. It is a
// BaseSecond, so it takes its rights bit in the order of construction like the real page would.
class PlaceholderPage : public BaseSecond {
    Q_OBJECT
public:
    PlaceholderPage(const char* pageClass, int firstMenu, int secondMenu, QWidget* parent);
    PlaceholderPage(const char* pageClass, int firstMenu, int secondMenu, const QString& title,
                    QWidget* parent);
    PlaceholderPage(const char* pageClass, int firstMenu, int secondMenu, const QStringList& groups,
                    QWidget* parent);

    void initLayout() override;
    QString entryName() const { return entryName_; }
    QString title() const { return title_; }
    QStringList groups() const { return groups_; }

    // The line every placeholder shows.
    static QString missingText();

private:
    QString entryName_;
    QString title_;
    QStringList groups_;
};
