// Every page the factories make, opened through the chooser the operator taps, with every tab of
// its tab rows (the add page's order classes and the program data's views too), every step of the
// calibration wizards with each of their methods, every panel of the editor's side panel (the add
// and change forms and the pages their fields' menu buttons open), a variable's create and edit page
// with an element of a point, and the event log's detail, opened inside the real main window in both
// languages with the shipped font and the program's style sheet. The window keeps the pendant's
// 1053 x 600, nothing reaches past the page area, no control lies under another, no button is blank,
// and every text shown (table, tree and list cells and header sections too, and what a scroll area
// holds at each of its positions) fits its place: a name, caption, unit, status word, value or date
// is never cut nor shown empty; only a long free text (a message, a comment) may be cut with "…",
// where even the smallest face cannot hold it, and a press held on it shows it whole in the touch
// tip. One sheet per language of all pages goes to <build>/gallery/every-page.png and
// every-page-zh_CN.png. A second test plants each kind of fault in a small widget and shows that the
// checker reports it.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cmath>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "../scenario/operatorhands.h"
#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "fixture.h"
#include "keyboard/ikeyboardfactory.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/orderediteritem.h"
#include "pages/editor/orderexprcfgwidget.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/operation/autocalibrationinterface.h"
#include "pages/operation/autocaliwidget.h"
#include "pages/operation/basedemarcate.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "pages/operation/extaxiscaliwidget.h"
#include "pages/operation/inchingwidget.h"
#include "pages/operation/ioadminwidget.h"
#include "pages/operation/toolcaliwidget.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectwidget.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "pages/settings/basesetwidget.h"
#include "pages/settings/importexportmain.h"
#include "pages/settings/settingmain.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "shell/tabbarmodel.h"
#include "shell/toolsbar.h"
#include "store/eventlogmodel.h"
#include "tests/support/taps.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/buttons/toolwidgetbutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/elidedheaderview.h"
#include "widgets/freetext.h"
#include "widgets/iconwidget.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/messagewidget.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/taskmodulescrollareawidget.h"
#include "widgets/textfit.h"
#include "widgets/tipwindow.h"
#include "widgets/touchtip.h"

namespace {

constexpr QChar kEllipsis(0x2026);

// The shots of one language, laid out three to a row at half size.
class PageSheet {
public:
    void add(const QString& caption, const QImage& shot) { shots_.emplace_back(caption, shot); }
    bool save(const QString& name, const QString& title) const {
        constexpr int kColumns = 3;
        constexpr int kCell = 527;
        constexpr int kCaption = 20;
        constexpr int kMargin = 12;
        const int cellHeight = 300 + kCaption;
        const int rows = static_cast<int>((shots_.size() + kColumns - 1) / kColumns);
        QImage sheet(kMargin + kColumns * (kCell + kMargin), kMargin * 2 + 28 + rows * (cellHeight + kMargin),
                     QImage::Format_RGB32);
        sheet.fill(QColor("#eef2f5"));
        QPainter painter(&sheet);
        QFont font = QApplication::font();
        font.setPixelSize(18);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(kMargin, kMargin + 18, title);
        font.setPixelSize(12);
        font.setBold(false);
        painter.setFont(font);
        for (std::size_t i = 0; i < shots_.size(); ++i) {
            const int x = kMargin + static_cast<int>(i % kColumns) * (kCell + kMargin);
            const int y = kMargin * 2 + 28 + static_cast<int>(i / kColumns) * (cellHeight + kMargin);
            painter.setPen(Qt::black);
            painter.drawText(QRect(x, y, kCell, kCaption), Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(shots_[i].first, Qt::ElideRight, kCell));
            painter.drawImage(
                x, y + kCaption,
                shots_[i].second.scaled(kCell, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        painter.end();
        QDir().mkpath(QStringLiteral(TOLVANE_GALLERY_DIR));
        return sheet.save(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(name));
    }

private:
    std::vector<std::pair<QString, QImage>> shots_;
};

QString shortText(const QString& text) {
    QString one = text;
    one.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return one.size() > 60 ? one.left(60) + kEllipsis : one;
}

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// A text cut on purpose: it ends with "…" and the tool tip holds the whole of it.
bool elidedWithTip(const QString& shown, const QString& toolTip) {
    return shown.contains(kEllipsis) && !toolTip.isEmpty() && toolTip != shown;
}

// The width a text needs in the metrics, over its lines; mnemonics left out.
int textWidth(const QFontMetrics& metrics, QString text, bool mnemonic) {
    if (mnemonic) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

int lineCount(const QString& text) {
    return text.count(QLatin1Char('\n')) + 1;
}

// The options a view and its delegate paint a cell with (both make them in protected members).
class ViewOptions : public QAbstractItemView {
public:
    using QAbstractItemView::viewOptions;
};
class DelegateOptions : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};

QStyleOptionViewItem cellOption(QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem option = (view->*(&ViewOptions::viewOptions))();
    option.rect = view->visualRect(index);
    option.widget = view;
    if (auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate(index))) {
        (delegate->*(&DelegateOptions::initStyleOption))(&option, index);
    }
    return option;
}

// Checks the pages shown in the main window (and the windows over it) and shoots each.
class PageChecker {
public:
    PageChecker(MainWindow* window, const char* language) : window_(window), language_(language) {}

    // A fault of the walk on the page named: something of it that could not be checked.
    void report(const QString& page, const QString& what) {
        const std::string line =
            std::string(language_) + " | " + page.toStdString() + " | " + what.toStdString();
        if (seen_.insert(line).second) {
            problems_.push_back(line);
        }
    }

    // Checks a widget of its own, outside the main window: how the check is shown to catch the
    // faults it looks for.
    void checkAlone(QWidget* root, const QString& name) {
        boxOver_ = false;
        held_.clear();
        settle();
        ++pages_;
        name_ = name;
        checkTree(root, root->rect(), root);
    }

    // Every page the check looked at, for the count in the failure of an empty walk.
    int pages() const { return pages_; }
    const std::vector<std::string>& problems() const { return problems_; }
    // The texts cut because even the smallest face cannot hold them, for the log.
    const std::vector<std::string>& cuts() const { return cuts_; }
    PageSheet& sheet() { return sheet_; }

    // Settles the window, checks the current page (and `extra` windows shown over it) and shoots.
    // With `boxOver` the page is looked at under the message box of `extra`, whose veil covers its
    // controls on purpose; otherwise a control under the veil is a page used under an open box.
    void check(const QString& name, const QList<QWidget*>& extra = {}, bool boxOver = false) {
        boxOver_ = boxOver;
        // A frame that takes the window's screen (the login frame) covers the page on purpose.
        overlays_.clear();
        for (QWidget* over : extra) {
            if (over != nullptr && !over->isWindow() && over->window() == window_) {
                overlays_ << over;
            }
        }
        held_.clear();
        settle();
        ++pages_;
        name_ = name;
        if (window_->size() != QSize(1053, 600)) {
            problem(window_,
                    QStringLiteral("the window is %1 x %2").arg(window_->width()).arg(window_->height()));
        }
        // The galleries render pages at this size; the banner of a lost link takes its height.
        if (!window_->banner()->isVisible() && window_->pageAreaRect().size() != realPageSize()) {
            problem(window_, QStringLiteral("the page area is %1, the galleries render pages at %2 x %3")
                                 .arg(rectText(window_->pageAreaRect()))
                                 .arg(realPageSize().width())
                                 .arg(realPageSize().height()));
        }
        QWidget* page = window_->currentPage();
        if (page == nullptr) {
            problem(window_, QStringLiteral("no page shown"));
        } else {
            const QRect area = pageArea();
            const QRect placed(page->mapTo(window_, QPoint(0, 0)), page->size());
            if (!area.contains(placed)) {
                problem(page, QStringLiteral("the page lies at %1 outside its area %2")
                                  .arg(rectText(placed), rectText(area)));
            }
            checkTree(page, area);
        }
        checkTree(window_->rightToolsBar(), window_->rect());
        checkTree(window_->leftToolsBar(), window_->rect());
        // The bottom bar: the tabs of the menus opened (they scroll) and the clock.
        checkTree(window_->tabScrollArea()->parentWidget(), window_->rect());
        QImage shot = window_->grab().toImage();
        for (QWidget* over : extra) {
            if (over == nullptr || !over->isVisible()) {
                continue;
            }
            checkTree(over, QRect(QPoint(0, 0), QSize(1053, 600)), over);
            const QRect frame(over->mapToGlobal(QPoint(0, 0)) - window_->mapToGlobal(QPoint(0, 0)),
                              over->size());
            if (!QRect(0, 0, 1053, 600).contains(frame)) {
                problem(over, QStringLiteral("the window lies at %1 past the screen").arg(rectText(frame)));
            }
            QPainter painter(&shot);
            painter.drawImage(frame.topLeft(), over->grab().toImage());
        }
        if (qEnvironmentVariableIsSet("EVERYPAGE_SHOTS")) {
            QString file = QStringLiteral("%1-%2-%3.png")
                               .arg(QLatin1String(language_))
                               .arg(pages_, 3, 10, QLatin1Char('0'))
                               .arg(QString(name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_"));
            shot.save(qEnvironmentVariable("EVERYPAGE_SHOTS") + "/" + file);
        }
        sheet_.add(name, shot);
    }

    // The on-screen keyboard up for the field lies on the pendant's screen and leaves the field and
    // the buttons that end its input in sight.
    void checkKeyboardSight(const QString& name, QWidget* field, const QList<QWidget*>& buttons) {
        name_ = name;
        QWidget* keyboard = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<Murak::IKeyboardFactory*>(top) != nullptr && top->isVisible()) {
                keyboard = top;
            }
        }
        if (keyboard == nullptr) {
            problem(field, QStringLiteral("a tap on it opened no keyboard"));
            return;
        }
        const QRect at = keyboard->frameGeometry();
        const QRect screen(window_->mapToGlobal(window_->screenArea().topLeft()),
                           window_->screenArea().size());
        if (!screen.contains(at)) {
            problem(keyboard, QStringLiteral("the keyboard lies at %1 past the screen %2")
                                  .arg(rectText(at), rectText(screen)));
        }
        QList<QWidget*> kept = buttons;
        kept.prepend(field);
        for (QWidget* widget : kept) {
            if (widget == nullptr) {
                problem(field, QStringLiteral("a button that ends the input is missing"));
                continue;
            }
            const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            if (at.intersects(place)) {
                problem(widget, QStringLiteral("lies under the on-screen keyboard at %1").arg(rectText(at)));
            }
        }
    }

private:
    static QString rectText(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Between the banner and the bottom bar, left of the simulated keys.
    QRect pageArea() const {
        const QRect area = window_->pageAreaRect();
        const int bottom = window_->homeButton()->mapTo(window_, QPoint(0, 0)).y();
        const int right = window_->simulation()->mapTo(window_, QPoint(0, 0)).x();
        return area.intersected(QRect(0, 0, right, bottom));
    }

    void problem(const QWidget* widget, const QString& what) {
        const std::string line = std::string(language_) + " | " + name_.toStdString() + " | " +
                                 describe(widget).toStdString() + " | " + what.toStdString();
        if (seen_.insert(line).second) {
            problems_.push_back(line);
        }
    }

    // Whether a widget between `widget` and `top` scrolls its contents (they may lie past it).
    static bool insideScrollArea(const QWidget* widget, const QWidget* top) {
        for (const QWidget* w = widget->parentWidget(); w != nullptr && w != top; w = w->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // Whether the widget is shown and not scrolled or clipped out of sight by a scrolling parent.
    bool seen(const QWidget* widget, const QWidget* top) const {
        if (!widget->isVisibleTo(top) || widget->width() <= 0 || widget->height() <= 0) {
            return false;
        }
        // A header is all covered by its own viewport, which paints its sections.
        if (auto* header = qobject_cast<const QHeaderView*>(widget)) {
            return !header->viewport()->visibleRegion().isEmpty();
        }
        const QRect visible = widget->visibleRegion().boundingRect();
        return !visible.isEmpty();
    }

    void checkTree(QWidget* root, const QRect& area, QWidget* top = nullptr) {
        QWidget* origin = top != nullptr ? top : window_;
        for (QWidget* child : root->findChildren<QWidget*>()) {
            checkOne(child, root, area, origin);
        }
        checkScrolledIn(root, area, origin);
    }

    // Lets layouts settle over a few passes of the event loop (a page lays out, then its rows).
    static void settle() {
        for (int i = 0; i < 8; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    // What a scroll area holds out of sight is read once scrolled in: each scroll area is scrolled
    // a page at a time down and across, and what it holds is checked at each position. A table
    // checks the cells and sections it holds out of sight at their laid-out size (checkCells), so
    // it is scrolled only for the widgets in its cells.
    void checkScrolledIn(QWidget* root, const QRect& area, QWidget* origin) {
        for (QAbstractScrollArea* scroller : root->findChildren<QAbstractScrollArea*>()) {
            if (scroller->isWindow() || !scroller->isVisibleTo(origin)) {
                continue;
            }
            if (auto* view = qobject_cast<QAbstractItemView*>(scroller)) {
                bool cellWidgets = false;
                for (QWidget* held : view->viewport()->findChildren<QWidget*>()) {
                    cellWidgets = cellWidgets || held->isVisibleTo(origin);
                }
                if (!cellWidgets) {
                    continue;
                }
            }
            // An area inside another is first scrolled into sight there.
            std::vector<std::pair<QScrollBar*, int>> outer;
            for (QWidget* w = scroller->parentWidget(); w != nullptr && w != root; w = w->parentWidget()) {
                if (auto* around = qobject_cast<QScrollArea*>(w)) {
                    outer.emplace_back(around->verticalScrollBar(), around->verticalScrollBar()->value());
                    outer.emplace_back(around->horizontalScrollBar(), around->horizontalScrollBar()->value());
                    around->ensureWidgetVisible(scroller, 0, 0);
                }
            }
            if (!seen(scroller, origin)) {
                continue;
            }
            for (QScrollBar* bar : {scroller->verticalScrollBar(), scroller->horizontalScrollBar()}) {
                if (bar->maximum() <= bar->minimum()) {
                    continue;
                }
                const int start = bar->value();
                const int step = std::max(1, bar->pageStep());
                for (int value = bar->minimum();; value = std::min(value + step, bar->maximum())) {
                    if (value != start) {
                        bar->setValue(value);
                        settle();
                        checkOne(scroller, root, area, origin);
                        for (QWidget* child : scroller->findChildren<QWidget*>()) {
                            checkOne(child, root, area, origin);
                        }
                    }
                    if (value >= bar->maximum()) {
                        break;
                    }
                }
                bar->setValue(start);
            }
            for (auto it = outer.rbegin(); it != outer.rend(); ++it) {
                it->first->setValue(it->second);
            }
            settle();
        }
    }

    void checkOne(QWidget* child, QWidget* root, const QRect& area, QWidget* origin) {
        if (child->isWindow()) {
            return;
        }
        // Before the test of sight: a widget all covered by another is out of sight.
        checkReachable(child, origin);
        checkShownEmpty(child, origin);
        if (!seen(child, origin)) {
            return;
        }
        // Cut by a parent: a part of it is never drawn. Past a scroll area's viewport that is
        // scrolling; inside what scrolls each part still holds its own.
        {
            const QRect placed(child->mapTo(origin, QPoint(0, 0)), child->size());
            for (QWidget* parent = child->parentWidget(); parent != nullptr && parent != origin;
                 parent = parent->parentWidget()) {
                auto* around = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
                if (around != nullptr && around->viewport() == parent) {
                    break;
                }
                const QRect room(parent->mapTo(origin, QPoint(0, 0)), parent->size());
                if (!room.adjusted(-1, -1, 1, 1).contains(placed)) {
                    problem(child, QStringLiteral("lies at %1 past %2 at %3")
                                       .arg(rectText(placed), describe(parent), rectText(room)));
                    break;
                }
            }
        }
        if (!insideScrollArea(child, root)) {
            const QRect placed(child->mapTo(origin, QPoint(0, 0)), child->size());
            if (!area.contains(placed)) {
                problem(child,
                        QStringLiteral("lies at %1 past the area %2").arg(rectText(placed), rectText(area)));
            }
        }
        checkText(child);
        checkOverlaps(child, origin);
    }

    static bool isControl(const QWidget* widget) {
        return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
               qobject_cast<const QLineEdit*>(widget) != nullptr ||
               qobject_cast<const QComboBox*>(widget) != nullptr ||
               qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
               qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
               qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
    }

    // The part of the widget its parents let show, in the coordinates of origin; empty where a
    // parent lets presses through (a control there is drawn, not touched).
    static QRect shownPart(const QWidget* widget, const QWidget* origin) {
        QRect part(widget->mapTo(origin, QPoint(0, 0)), widget->size());
        for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != origin;
             parent = parent->parentWidget()) {
            if (parent->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                return QRect();
            }
            part &= QRect(parent->mapTo(origin, QPoint(0, 0)), parent->size());
        }
        return part & origin->rect();
    }

    // The middle of the part of the widget its parents let show, in its own coordinates.
    static QPoint shownMiddle(const QWidget* widget) {
        const QWidget* top = widget->window();
        return shownPart(widget, top).center() - widget->mapTo(top, QPoint(0, 0));
    }

    // A control shown is where a finger reaches it and the eye sees it: no other widget lies over
    // its middle.
    void checkReachable(QWidget* control, QWidget* origin) {
        if (!isControl(control) || !control->isVisibleTo(origin) ||
            control->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return;
        }
        const QRect part = shownPart(control, origin);
        if (part.width() < 4 || part.height() < 4) {
            return;
        }
        // The widget drawn last there, one that lets presses through included.
        QPoint at = part.center();
        QWidget* hit = widgetShownAt(origin, at);
        hit = hit == origin ? nullptr : hit;
        if (hit == nullptr || hit == control || control->isAncestorOf(hit) || hit->isAncestorOf(control)) {
            return;
        }
        if (boxOver_ && hit->inherits("FullscreenDialog")) {
            return;
        }
        for (const QPointer<QWidget>& over : overlays_) {
            if (over != nullptr && over != control && !over->isAncestorOf(control) &&
                (over == hit || over->isAncestorOf(hit))) {
                return;
            }
        }
        problem(control,
                QStringLiteral("lies under %1 at %2")
                    .arg(describe(hit), rectText(QRect(hit->mapTo(origin, QPoint(0, 0)), hit->size()))));
    }

    // The text a label or button holds, whole.
    static QString heldText(const QWidget* widget) {
        if (auto* own = qobject_cast<const ElidedLabel*>(widget)) {
            return own->fullText();
        }
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            return label->pixmap(Qt::ReturnByValue).isNull() ? label->text() : QString();
        }
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            return button->text();
        }
        return QString();
    }

    // A label or button that holds a text and is shown shows it: it is not laid out to nothing.
    void checkShownEmpty(QWidget* widget, QWidget* origin) {
        if (!widget->isVisibleTo(origin) || (widget->width() > 2 && widget->height() > 2)) {
            return;
        }
        const QString text = heldText(widget);
        if (!text.trimmed().isEmpty() && !shownPart(widget, origin).isNull()) {
            problem(widget, QStringLiteral("\"%1\" is shown empty: it has %2 x %3 px")
                                .arg(shortText(text))
                                .arg(widget->width())
                                .arg(widget->height()));
        }
    }

    // Holds a finger still on the point as an operator does, until the touch tip shows, and lifts
    // it: the tip shows the whole text, or the check fails for `report`.
    void checkHold(QWidget* widget, const QPoint& at, const QString& whole, const QWidget* report) {
        // Held once a page: a text seen at several scroll positions is the same text.
        if (!held_.insert({report, whole}).second) {
            return;
        }
        TouchTip* tip = TouchTip::instance();
        if (tip == nullptr) {
            problem(report, QStringLiteral("no touch tip reads \"%1\" whole").arg(shortText(whole)));
            return;
        }
        // The finger lands on what is on top there.
        QWidget* top = widget->window();
        const QPoint point = widget->mapTo(top, at);
        QWidget* finger = top->childAt(point);
        if (finger == nullptr) {
            finger = top;
        }
        const QPoint local = finger->mapFrom(top, point);
        QTest::mousePress(finger, Qt::LeftButton, {}, local);
        waitFor([tip] { return tip->isShown(); }, 3000);
        const QString shown = tip->shownText();
        QTest::mouseRelease(finger, Qt::LeftButton, {}, local);
        waitFor([tip] { return !tip->isShown(); }, 3000);
        if (shown != whole) {
            problem(report, QStringLiteral("a press held on \"%1\" shows \"%2\", not its whole text")
                                .arg(shortText(whole), shortText(shown)));
        }
    }

    // A text cut with "…": only a free text may be, only where even the smallest face cannot hold
    // it, and a press held on it shows it whole.
    void checkCut(QWidget* widget, const QString& whole, const QString& shown, bool free, const QFont& font,
                  int room, bool oneLine, QWidget* holdOn, const QPoint& at) {
        if (!free) {
            problem(widget,
                    QStringLiteral("\"%1\" is cut to \"%2\": a name, caption, unit or value is read whole")
                        .arg(shortText(whole), shortText(shown)));
            return;
        }
        if (oneLine) {
            checkCutAtTheFloor(widget, whole, font, room);
        }
        checkHold(holdOn, at, whole, widget);
    }

    // Whether the layout (or one nested in it) places the widget.
    static bool laysOut(QLayout* layout, QWidget* widget) {
        if (layout == nullptr) {
            return false;
        }
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == widget || laysOut(item->layout(), widget)) {
                return true;
            }
        }
        return false;
    }

    // Widgets placed side by side by one layout that cover each other: the layout had less room
    // than they need.
    void checkOverlaps(QWidget* parent, QWidget* origin) {
        QLayout* layout = parent->layout();
        if (layout == nullptr || qobject_cast<QStackedWidget*>(parent) != nullptr) {
            return;
        }
        QList<QWidget*> placed;
        for (QObject* object : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(origin) &&
                widget->width() > 0 && widget->height() > 0 && laysOut(layout, widget)) {
                placed << widget;
            }
        }
        for (int i = 0; i < placed.size(); ++i) {
            for (int j = i + 1; j < placed.size(); ++j) {
                const QRect common = placed[i]->geometry().intersected(placed[j]->geometry());
                if (common.width() > 2 && common.height() > 2) {
                    problem(placed[j], QStringLiteral("covers %1 by %2x%3 px")
                                           .arg(describe(placed[i]))
                                           .arg(common.width())
                                           .arg(common.height()));
                }
            }
        }
    }

    void checkText(QWidget* widget) {
        if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            checkHeader(header);
        } else if (qobject_cast<QTableView*>(widget) != nullptr ||
                   qobject_cast<QTreeView*>(widget) != nullptr ||
                   qobject_cast<QListView*>(widget) != nullptr) {
            checkCells(static_cast<QAbstractItemView*>(widget));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            checkLabel(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            checkButton(button);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            checkLineEdit(edit);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            checkTabs(tabs);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            checkComboBox(box);
        }
    }

    // The Chinese screen writes a caption's colon full-width: an ASCII one after a Chinese word is
    // a colon joined in code instead of through the translation.
    void checkPunctuation(const QWidget* widget, const QString& text) {
        if (QLatin1String(language_) != QLatin1String("zh_CN")) {
            return;
        }
        static const QRegularExpression asciiColon(QStringLiteral("[\\x{4E00}-\\x{9FFF}]\\s*:"));
        if (asciiColon.match(text).hasMatch()) {
            problem(widget,
                    QStringLiteral("\"%1\" joins an ASCII colon to a Chinese word").arg(shortText(text)));
        }
    }

    void checkLabel(QLabel* label) {
        const QString text = label->text();
        const QString whole = heldText(label);
        if (whole.isEmpty()) {
            return;
        }
        checkPunctuation(label, whole);
        if (text.isEmpty() || text == QString(kEllipsis)) {
            problem(label, QStringLiteral("\"%1\" is shown empty").arg(shortText(whole)));
            return;
        }
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        if (label->indent() > 0) {
            room.adjust(label->indent(), 0, 0, 0);
        }
        auto* own = qobject_cast<ElidedLabel*>(label);
        if (own != nullptr ? own->isElided() : elidedWithTip(text, label->toolTip())) {
            const QString cutWhole = own != nullptr ? whole : label->toolTip();
            checkCut(label, cutWhole, text, isFreeText(label), label->font(), room.width(),
                     !label->wordWrap() && !cutWhole.contains(QLatin1Char('\n')), label, shownMiddle(label));
            return;
        }
        // A shared label draws a text too wide for its face in a smaller one.
        const qreal scale = own != nullptr ? own->shownScale() : 1.0;
        const QFontMetrics metrics = label->fontMetrics();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height() + 1) {
                problem(label, QStringLiteral("\"%1\" needs %2 px of height, has %3")
                                   .arg(shortText(text))
                                   .arg(label->heightForWidth(label->width()))
                                   .arg(label->height()));
            }
            return;
        }
        int needWidth = 0;
        int needHeight = 0;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            needWidth = static_cast<int>(std::ceil(document.idealWidth()));
            needHeight = metrics.tightBoundingRect(document.toPlainText()).height();
        } else {
            needWidth = static_cast<int>(std::ceil(scaledAdvance(label->font(), text, scale)));
            if (lineCount(text) > 1) {
                needWidth = textWidth(metrics, text, false);
            }
            // The ink of the text, every line.
            needHeight =
                (lineCount(text) - 1) * metrics.lineSpacing() + metrics.tightBoundingRect(text).height();
        }
        if (needWidth > room.width()) {
            problem(label, QStringLiteral("\"%1\" needs %2 px, has %3")
                               .arg(shortText(text))
                               .arg(needWidth)
                               .arg(room.width()));
        } else if (needHeight > room.height() + 1) {
            problem(label, QStringLiteral("\"%1\" needs %2 px of height, has %3")
                               .arg(shortText(text))
                               .arg(needHeight)
                               .arg(room.height()));
        }
    }

    // A text may be cut with "…" only where even the smallest face cannot hold it whole.
    void checkCutAtTheFloor(QWidget* widget, const QString& whole, const QFont& font, int room) {
        const qreal floor = std::min<qreal>(1.0, static_cast<qreal>(kSmallestFacePixels) / facePixels(font));
        const qreal need = scaledAdvance(font, whole, floor);
        const std::string where = std::string(language_) + " | " + name_.toStdString() + " | " +
                                  describe(widget).toStdString() + " | \"" + whole.toStdString() + "\"";
        if (need > room && seen_.insert(where).second) {
            cuts_.push_back(where);
        }
        if (need <= room) {
            problem(widget, QStringLiteral("\"%1\" is cut with \"…\" though it fits at %2 px (%3 px of %4)")
                                .arg(shortText(whole))
                                .arg(kSmallestFacePixels)
                                .arg(std::ceil(need))
                                .arg(room));
        }
    }

    void checkButton(QAbstractButton* button) {
        const QString text = button->text();
        if (text.isEmpty()) {
            // The editor's pointer column keeps its two markers in place, empty while no pointer
            // stands in the module.
            if (button->objectName() == QLatin1String("CodePointer")) {
                return;
            }
            if (button->icon().isNull() && blank(button)) {
                problem(button, QStringLiteral("a button without picture and text that draws nothing"));
            }
            return;
        }
        checkPunctuation(button, button->toolTip().isEmpty() ? text : button->toolTip());
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        int room = button->contentsRect().width();
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = text;
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        } else if (qobject_cast<QCheckBox*>(button) != nullptr ||
                   qobject_cast<QRadioButton*>(button) != nullptr) {
            const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            room = button->style()
                       ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                        &option, button)
                       .width();
        }
        const bool oneLine = !text.contains(QLatin1Char('\n'));
        if (elidedWithTip(text, button->toolTip())) {
            problem(button, QStringLiteral("\"%1\" is cut: a control's name is read whole")
                                .arg(shortText(button->toolTip())));
            return;
        }
        // These buttons fit their own text as they paint it.
        QString painted;
        qreal scale = 1.0;
        if (auto* strip = qobject_cast<ToolWidgetButton*>(button)) {
            painted = strip->shownText();
            scale = strip->shownScale();
        } else if (auto* own = qobject_cast<BaseButton*>(button)) {
            painted = own->shownText();
            scale = own->shownScale();
        }
        if (!painted.isNull()) {
            if (painted.isEmpty() || painted == QString(kEllipsis)) {
                problem(button, QStringLiteral("\"%1\" is shown empty").arg(shortText(text)));
                return;
            }
            if (painted != text) {
                problem(button, QStringLiteral("\"%1\" is cut to \"%2\": a control's name is read whole")
                                    .arg(shortText(text), shortText(painted)));
                return;
            }
            if (oneLine && scaledAdvance(button->font(), painted, scale) + picture > room + 1) {
                problem(button, QStringLiteral("\"%1\" at %2 px needs %3 px, has %4")
                                    .arg(shortText(painted))
                                    .arg(facePixels(button->font()) * scale)
                                    .arg(std::ceil(scaledAdvance(button->font(), painted, scale)) + picture)
                                    .arg(room));
            }
            return;
        }
        const QFontMetrics metrics = button->fontMetrics();
        const int need = textWidth(metrics, text, true) + picture;
        if (need > room) {
            problem(button,
                    QStringLiteral("\"%1\" needs %2 px, has %3").arg(shortText(text)).arg(need).arg(room));
        }
    }

    // A button that paints one colour over all of it.
    static bool blank(QAbstractButton* button) {
        const QImage image = button->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                colours.insert(image.pixel(x, y));
                if (colours.size() > 2) {
                    return false;
                }
            }
        }
        return true;
    }

    void checkLineEdit(QLineEdit* edit) {
        const QString text = edit->displayText();
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal || edit->toolTip() == edit->text()) {
            return;
        }
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        // Qt keeps two pixels on each side of the text.
        const int room = contents.width() - margins.left() - margins.right() - 4;
        const int need = edit->fontMetrics().horizontalAdvance(text);
        if (need > room) {
            problem(edit,
                    QStringLiteral("\"%1\" needs %2 px, has %3").arg(shortText(text)).arg(need).arg(room));
        }
    }

    void checkTabs(QTabBar* tabs) {
        const QFontMetrics metrics = tabs->fontMetrics();
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = tabs->tabText(i);
            if (text.isEmpty() || !tabs->isTabVisible(i)) {
                continue;
            }
            QStyleOptionTab option;
            option.initFrom(tabs);
            option.rect = tabs->tabRect(i);
            option.text = text;
            const QRect room = tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &option, tabs);
            const int need = textWidth(metrics, text, true);
            if (need > room.width()) {
                problem(tabs, QStringLiteral("tab \"%1\" needs %2 px, has %3")
                                  .arg(shortText(text))
                                  .arg(need)
                                  .arg(room.width()));
            }
        }
    }

    void checkComboBox(QComboBox* box) {
        const QString text = box->currentText();
        if (text.isEmpty() || box->isEditable()) {
            return;
        }
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = text;
        option.editable = false;
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const int picture = box->itemIcon(box->currentIndex()).isNull() ? 0 : box->iconSize().width() + 4;
        const int room = field.width() - picture;
        // These boxes fit their own text as they paint it.
        if (auto* own = qobject_cast<DynamicComboBox*>(box)) {
            const QString shown = own->shownText();
            if (shown != text) {
                checkCut(box, text, shown, isFreeText(box), box->font(), room - 2, true, box,
                         shownMiddle(box));
            }
            return;
        }
        if (elidedWithTip(text, box->toolTip())) {
            checkCut(box, box->toolTip(), text, isFreeText(box), box->font(), room, true, box,
                     shownMiddle(box));
            return;
        }
        const int need = box->fontMetrics().horizontalAdvance(text);
        if (need > room) {
            problem(box, QStringLiteral("\"%1\" needs %2 px, has %3")
                             .arg(shortText(text))
                             .arg(need + picture)
                             .arg(field.width()));
        }
    }

    // A text painted in a cell or header section: it fits its room; only a free text may be cut
    // with "…", and a press held on its place shows it whole.
    void checkCutText(QAbstractItemView* view, const QString& place, const QString& text, int need, int room,
                      bool elides, bool free, const QModelIndex& cell) {
        if (need <= room) {
            return;
        }
        if (!free) {
            problem(view, QStringLiteral(
                              "%1 \"%2\" needs %3 px, has %4: a title, name, unit or value is read whole")
                              .arg(place, shortText(text))
                              .arg(need)
                              .arg(room));
        } else if (!elides) {
            problem(view, QStringLiteral("%1 \"%2\" needs %3 px, has %4, cut without \"…\"")
                              .arg(place, shortText(text))
                              .arg(need)
                              .arg(room));
        } else if (cell.isValid()) {
            // A cell out of sight is scrolled in, as the operator does, and held there.
            const int down = view->verticalScrollBar()->value();
            const int across = view->horizontalScrollBar()->value();
            QWidget* viewport = view->viewport();
            if (!view->visualRect(cell).intersects(viewport->rect())) {
                view->scrollTo(cell);
                settle();
            }
            const QRect visible = view->visualRect(cell) & viewport->rect();
            if (!visible.isEmpty()) {
                checkHold(viewport, visible.center(), text, view);
            } else {
                problem(view, QStringLiteral("%1 \"%2\" cannot be scrolled into sight to be held")
                                  .arg(place, shortText(text)));
            }
            view->verticalScrollBar()->setValue(down);
            view->horizontalScrollBar()->setValue(across);
        }
    }

    // The font a header paints its sections in: the one its own style sheet gives the sections,
    // else its own.
    static QFont sectionFont(const QHeaderView* header) {
        static const QRegularExpression sectionSize(
            QStringLiteral("::section\\s*\\{[^}]*font\\s*:\\s*(\\d+)px"));
        QFont font = header->font();
        const QRegularExpressionMatch match = sectionSize.match(header->styleSheet());
        if (match.hasMatch()) {
            font.setPixelSize(match.captured(1).toInt());
        }
        return font;
    }

    // The sections of a table's header, in sight or scrolled out of it, against their width less
    // the style's margins, in the header's font (or the section's own).
    void checkHeader(QHeaderView* header) {
        QAbstractItemModel* model = header->model();
        if (model == nullptr) {
            return;
        }
        const bool horizontal = header->orientation() == Qt::Horizontal;
        const QRect area = header->viewport()->rect();
        for (int logical = 0; logical < header->count(); ++logical) {
            const QString text =
                model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty() || header->isSectionHidden(logical)) {
                continue;
            }
            const int start = header->sectionViewportPosition(logical);
            const int size = header->sectionSize(logical);
            const QRect section =
                horizontal ? QRect(start, 0, size, area.height()) : QRect(0, start, area.width(), size);
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = section;
            option.section = logical;
            option.orientation = header->orientation();
            option.text = text;
            option.textAlignment = header->defaultAlignment();
            const QVariant font = model->headerData(logical, header->orientation(), Qt::FontRole);
            const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : sectionFont(header));
            QStyle* style = header->style();
            // A header that cuts its texts cuts them to the label's room less twice the header
            // margin; one that does not paints them in the label's room, clipped at its sides.
            const bool elides = header->textElideMode() != Qt::ElideNone;
            const int room = style->subElementRect(QStyle::SE_HeaderLabel, &option, header).width() -
                             (elides ? 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) : 0);
            // A title the header draws in a smaller face needs what it takes at that face.
            const auto* own = qobject_cast<const ElidedHeaderView*>(header);
            const qreal scale = own != nullptr ? own->sectionScale(logical) : 1.0;
            int need = static_cast<int>(std::ceil(textWidth(metrics, text, false) * scale));
            // The header knows best what it cuts: it paints in the face of its own style sheet.
            if (own != nullptr && own->isSectionElided(logical)) {
                need = std::max(need, room + 1);
            }
            checkCutText(header, QStringLiteral("section %1").arg(logical), text, need, room, elides, false,
                         QModelIndex());
        }
    }

    // The cells of a table, tree or list, in sight or scrolled out of it, at their laid-out size;
    // a cell that holds a widget is left to the checks of that widget.
    void checkCells(QAbstractItemView* view) {
        QAbstractItemModel* model = view->model();
        if (model == nullptr) {
            return;
        }
        const int columns = qobject_cast<QListView*>(view) != nullptr
                                ? std::min(1, model->columnCount(view->rootIndex()))
                                : model->columnCount(view->rootIndex());
        std::vector<QModelIndex> cells;
        const auto addRow = [&](int row, const QModelIndex& parent) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column, parent);
                if (index.isValid() && !view->visualRect(index).isEmpty()) {
                    cells.push_back(index);
                }
            }
        };
        if (auto* tree = qobject_cast<QTreeView*>(view)) {
            for (QModelIndex row = model->index(0, 0, tree->rootIndex()); row.isValid();
                 row = tree->indexBelow(row)) {
                addRow(row.row(), row.parent());
            }
        } else if (auto* list = qobject_cast<QListView*>(view)) {
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                if (!list->isRowHidden(row)) {
                    addRow(row, view->rootIndex());
                }
            }
        } else {
            auto* table = static_cast<QTableView*>(view);
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                if (!table->isRowHidden(row)) {
                    addRow(row, view->rootIndex());
                }
            }
        }
        QStyle* style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (const QModelIndex& index : cells) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || view->indexWidget(index) != nullptr) {
                continue;
            }
            const QStyleOptionViewItem option = cellOption(view, index);
            const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            const int room = textRect.width() - 2 * margin;
            int need = textWidth(option.fontMetrics, text, false);
            // A wrapped text that keeps to the cell's height is shown whole.
            // (A word longer than the cell is not wrapped: it is cut.)
            if (need > room && (option.features & QStyleOptionViewItem::WrapText) != 0) {
                const QRect wrapped =
                    option.fontMetrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
                if (wrapped.width() <= room && wrapped.height() <= textRect.height()) {
                    need = room;
                }
            }
            // A table of the program's own knows what its cells cut.
            if (auto* own = qobject_cast<BaseTableView*>(view); own != nullptr && own->isCellElided(index)) {
                need = std::max(need, room + 1);
            }
            checkCutText(view, QStringLiteral("cell %1,%2").arg(index.row()).arg(index.column()), text, need,
                         room, option.textElideMode != Qt::ElideNone, isFreeTextColumn(view, index.column()),
                         index);
        }
    }

    MainWindow* window_;
    const char* language_;
    QString name_;
    bool boxOver_ = false;
    QList<QPointer<QWidget>> overlays_;
    int pages_ = 0;
    std::vector<std::string> problems_;
    std::vector<std::string> cuts_;
    std::set<std::string> seen_;
    // The texts held on the page checked now, with the widget they were held on.
    std::set<std::pair<const QWidget*, QString>> held_;
    PageSheet sheet_;
};

class EveryPageTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        ASSERT_TRUE(applyProgramStyleSheet());
        language_ = GlobalConfig::getInstance()->getValue({"global", "language"}, 1);
        menu_ = GlobalConfig::getInstance()->getValue({"menu_path"}, QString());
        setLinkState(2);
        setRights(~0ULL);
    }
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        usePendantLanguage(false);
        loadChinese(false);
        GlobalConfig::getInstance()->setValue({"global", "language"}, language_);
        GlobalConfig::getInstance()->setValue({"menu_path"}, menu_);
        MiddleWidgetBase::clearMenuCache();
        qApp->setStyleSheet(QString());
        LinkedTest::TearDown();
    }

    // Opens a second-level page the way its menu page offers it, through the chooser the operator
    // taps: the calibration menu's drop-down, the others' column of buttons, which then shows the
    // page chosen.
    static void openSecond(MiddleWidgetBase* page, int second) {
        if (auto* demarcate = qobject_cast<DemarcateMain*>(page)) {
            demarcate->caliKindBox()->setCurrentIndex(second);
            return;
        }
        ButtonGroup_V* column = page->buttonGroup();
        // The program data's pages have no column: its type list opens the list of one type.
        if (column == nullptr || !column->isVisible()) {
            auto* data = qobject_cast<ProgramDataMain*>(page);
            if (data != nullptr && second == 1) {
                data->openSelectVarWidget(QStringLiteral("Int"));
            } else {
                page->openwidget(second);
            }
            return;
        }
        BaseButton* button = column->managedAt(second);
        if (button == nullptr || !button->isVisible() || !button->isEnabled()) {
            ADD_FAILURE() << page->menuName().toStdString() << ": no button to tap for "
                          << page->secondNames().value(second).toStdString();
            page->openwidget(second);
            return;
        }
        if (column->currentIndex() != second) {
            hands::tap(button);
        }
        EXPECT_EQ(column->currentIndex(), second) << page->menuName().toStdString();
        EXPECT_EQ(page->pageStack()->currentWidget(), page->managedAt(second))
            << page->menuName().toStdString();
    }

    // Starts each language's walk where a new pendant starts: the robot jogged (not the external
    // axes) in its first frame, no point recorded in the wizards.
    void resetJogState() {
        ASSERT_TRUE(sim_->setNumber("mechanicalUnit", 0));
        ASSERT_TRUE(sim_->setNumber("coord", 0));
        // Announced as the controller's status poll announces them: the tool bar and the jog page
        // show what the pendant holds.
        constexpr int kCoordinateStatusRow = 8;
        constexpr int kMechanicalStatusRow = 13;
        RbParaModel* model = RbParaModel::getInstance();
        model->updateRobotStatus(kMechanicalStatusRow, QStringLiteral("0"));
        model->updateRobotStatus(kCoordinateStatusRow, QStringLiteral("0"));
        tickAll();
        EXPECT_EQ(model->robotMechanical(), 0);
        EXPECT_EQ(model->robotCoordinate(), 0);
    }

    // The points recorded in each wizard and a workpiece frame computed, so that the point views
    // show their status words and values. The stand-in clears the points when a method is chosen
    // or a wizard left, so this comes after each.
    void recordPoints(bool recorded) {
        // The method chosen reaches the stand-in first: it clears the points when it takes it.
        for (int i = 0; i < 100 && robot_->cmdMgr()->queue()->size() > 0; ++i) {
            robot_->cmdMgr()->pump();
        }
        for (const auto& [variable, value] : kStatus) {
            ASSERT_TRUE(sim_->setNumber(variable, recorded ? value : 0));
        }
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(sim_->setNumber("calcUserCaliPara", recorded ? kFrame[i] : 0, i));
        }
        robot_->cmdMgr()->pump();
        tickAll();
    }

    static constexpr std::pair<const char*, double> kStatus[] = {{"tcpPotStatus", 0b0101},
                                                                 {"userPotStatus", 0b011},
                                                                 {"extPotStatus", 0b0111},
                                                                 {"selfPotStatus", 0b1111111}};
    static constexpr double kFrame[6] = {1528.8046, -312.2517, 528.8046, 179.9871, -0.0312, 90.0021};

    // Opens every page in the window and checks each.
    void walk(MainWindow* window, PageChecker& checker) {
        checker.check(QStringLiteral("home"));
        TabBarModel* tabs = Controller::getInstance()->tabBarModel();
        for (int first = 0; first < 8; ++first) {
            MiddleWidgetBase* page = tabs->managedAt(first);
            if (page == nullptr) {
                continue;
            }
            tabs->tabbarWidget(first);
            for (int second = 0; second < page->managedCount(); ++second) {
                openSecond(page, second);
                const QString name = page->menuName() + " / " + page->secondNames().value(second);
                checker.check(name);
                openTabsOf(page->managedAt(second), name, checker);
                walkTabRows(page->managedAt(second), name, checker);
                walkSidePanel(page->managedAt(second), name, checker);
                walkOrderForms(page->managedAt(second), name, checker);
            }
            if (auto* data = qobject_cast<ProgramDataMain*>(page)) {
                walkVariablePages(data, checker);
            }
            if (auto* demarcate = qobject_cast<DemarcateMain*>(page)) {
                walkWizards(demarcate, checker);
            }
            if (first == 0) {
                walkProjectManager(page, checker);
            }
            if (auto* settings = qobject_cast<SettingMain*>(page); settings != nullptr && first == 2) {
                walkSearch(settings, checker);
            }
            while (!tabs->openTabs().empty()) {
                tabs->tabCloseRequested(0);
            }
        }

        walkLocked(checker);

        ControlPanel* panel = window->controlPanel();
        window->setMiddleWidget(panel);
        for (int tab = 0; tab < panel->tabRow()->managedCount(); ++tab) {
            testsupport::tap(panel->tabRow()->managedAt(tab));
            checker.check(QStringLiteral("control panel / %1").arg(tab));
        }
        // The jog page while the external axes are jogged: the frame choice is locked with its reason.
        for (int tab = 0; tab < panel->pageStack()->count(); ++tab) {
            if (qobject_cast<InchingWidget*>(panel->pageStack()->widget(tab)) != nullptr) {
                testsupport::tap(panel->tabRow()->managedAt(tab));
            }
        }
        ASSERT_TRUE(sim_->setNumber("mechanicalUnit", 1));
        tickAll();
        checker.check(QStringLiteral("control panel / 0 / extAxis"));
        ASSERT_TRUE(sim_->setNumber("mechanicalUnit", 0));
        tickAll();

        // A record, so that the list shows its columns.
        EventLogModel::getInstance()->addLog(LOGLEVEL_ERROR, 1008);
        window->eventLogPage()->loadEventLogWidget();
        window->setMiddleWidget(window->eventLogPage());
        checker.check(QStringLiteral("event log"));
        BaseButton* record = window->eventLogPage()->listPage()->rowButtons()->managedAt(0);
        if (record != nullptr && testsupport::tap(record)) {
            checker.check(QStringLiteral("event log / detail"));
        } else {
            ADD_FAILURE() << "the event log's detail page did not open";
        }
        window->messagePage()->addMessage(QStringLiteral("T1"), QStringLiteral("Check the gripper"), 0);
        window->setMiddleWidget(window->messagePage());
        checker.check(QStringLiteral("message"));
        window->showErrorInfo(alarmTable().value(1008));
        checker.check(QStringLiteral("alarm 1008"));
        window->showCompileError(QStringLiteral("project1-T1:\n\tError1: MainModule's number != 1.\n"));
        checker.check(QStringLiteral("compile message"));
        window->setMiddleWidget(window->importExportPage());
        checker.check(QStringLiteral("import / export"));
        window->openMenuWidget();

        TipWindow* tips = TipWindow::getInstance();
        tips->addDialogItem(TipWindow::Error, qobjectTr("Not sent to the controller"),
                            qobjectTr("Axis %1 %2 overspeed").arg(3).arg(qobjectTr("Negative")), {},
                            QString(), qobjectTr("affirm"));
        ASSERT_TRUE(waitFor([tips] { return tips->isVisible(); }));
        checker.check(QStringLiteral("message box"), {tips}, true);
        tips->clearDialogItems();
        tips->hide();

        auto* login = new LoginWidget(nullptr);
        login->setFixedSize(800, 600);
        login->show();
        for (int page : {LoginWidget::LoginPage, LoginWidget::WaitingPage, LoginWidget::ModifyPage}) {
            login->pages()->setCurrentIndex(page);
            checker.check(QStringLiteral("login frame / %1").arg(page), {login});
        }
        // The password of a user other than the operator, typed on the on-screen keyboard.
        login->pages()->setCurrentIndex(LoginWidget::LoginPage);
        QComboBox* users = login->userChooser()->comboBox();
        users->setFocus();
        QTest::keyClick(users, Qt::Key_Down);
        QApplication::setActiveWindow(window);
        hands::tap(login->passwordField()->lineEdit());
        ASSERT_TRUE(waitFor([] { return !KeyboardModel::getInstance()->isKeyboardHidden(); }));
        checker.checkKeyboardSight(QStringLiteral("login frame / keyboard"),
                                   login->passwordField()->lineEdit(), {login->loginButton()});
        KeyboardModel::getInstance()->hideKeyboard();
        Controller::getInstance()->closeLoginWidget();
        delete login;

        // The name of a new project, asked as the project table asks it.
        bool asked = false;
        hands::whenAsked(
            [] { return hands::newest<InputDialog>() != nullptr; },
            [&] {
                InputDialog* dialog = hands::newest<InputDialog>();
                auto* field = hands::newest<QLineEdit>(dialog);
                ASSERT_NE(field, nullptr);
                hands::tap(field);
                ASSERT_TRUE(waitFor([] { return !KeyboardModel::getInstance()->isKeyboardHidden(); }));
                checker.checkKeyboardSight(
                    QStringLiteral("new project name / keyboard"), field,
                    {hands::button(qobjectTr("affirm"), dialog), hands::button(qobjectTr("cancel"), dialog)});
                asked = true;
                hands::tap(hands::button(qobjectTr("cancel"), dialog));
            });
        auto* dialog = new InputDialog(nullptr, true);
        bool affirmed = false;
        dialog->getText(qobjectTr("Please enter the name of the new project:"), &affirmed,
                        QStringLiteral("project2"), qobjectTr("cancel"), qobjectTr("affirm"));
        EXPECT_TRUE(asked) << "the name dialog was looked at";
        EXPECT_FALSE(affirmed);
    }

    // The settings pages and the calibration wizards of an operator without their rights: each says
    // why it is locked in its foot line, and nothing of the page lies under that line.
    void walkLocked(PageChecker& checker) {
        TabBarModel* tabs = Controller::getInstance()->tabBarModel();
        setRights(0);
        for (int first : {2, 4}) {
            MiddleWidgetBase* page = tabs->managedAt(first);
            if (page == nullptr) {
                continue;
            }
            tabs->tabbarWidget(first);
            for (int second = 0; second < page->managedCount(); ++second) {
                openSecond(page, second);
                checker.check(page->menuName() + " / " + page->secondNames().value(second) + " / locked");
            }
            if (auto* demarcate = qobject_cast<DemarcateMain*>(page)) {
                demarcate->caliKindBox()->setCurrentIndex(0);
            }
            page->openwidget(0);
        }
        setRights(~0ULL);
        while (!tabs->openTabs().empty()) {
            tabs->tabCloseRequested(0);
        }
    }

    // Taps each tab of a row of tab buttons but the current one, as the operator does, checks the
    // page it opens, and goes back to the first. A tab hidden or disabled is reported, not skipped.
    static void walkTabRow(ButtonGroup* row, const QString& name, PageChecker& checker) {
        if (row == nullptr) {
            return;
        }
        // A page of one tab hides its row: the page is that tab.
        if (!row->isVisible()) {
            if (row->managedCount() > 1) {
                checker.report(name, QStringLiteral("its tab row of %1 tabs is hidden: none was opened")
                                         .arg(row->managedCount()));
            }
            return;
        }
        const int first = std::max(0, row->currentIndex());
        for (int tab = 0; tab < row->managedCount(); ++tab) {
            BaseButton* button = row->managedAt(tab);
            if (tab == first || button == nullptr) {
                continue;
            }
            const QString title = button->text().isEmpty() ? QString::number(tab) : button->text();
            if (!button->isVisible() || !button->isEnabled()) {
                checker.report(name, QStringLiteral("tab \"%1\" is %2 and was not opened")
                                         .arg(title, button->isVisible() ? "disabled" : "hidden"));
                continue;
            }
            bringIntoView(button);
            hands::tap(button);
            checker.check(name + " / " + title);
        }
        if (BaseButton* back = row->managedAt(first);
            back != nullptr && back->isVisible() && back->isEnabled()) {
            bringIntoView(back);
            hands::tap(back);
        } else {
            testsupport::tap(row->managedAt(first));
        }
    }

    // The tab rows of the settings, monitor, welding and I/O pages, and the views (used, system,
    // all) of the program data's lists.
    static void walkTabRows(QWidget* page, const QString& name, PageChecker& checker) {
        if (auto* set = qobject_cast<BaseSetWidget*>(page)) {
            walkTabRow(set->tabRow(), name, checker);
        } else if (auto* io = qobject_cast<IOAdminWidget*>(page)) {
            walkTabRow(io->tabRow(), name, checker);
        }
        if (page == nullptr) {
            return;
        }
        for (ProgramDataSelectWidget* list : page->findChildren<ProgramDataSelectWidget*>()) {
            if (list->isVisible()) {
                walkTabRow(list->viewGroup(), name, checker);
            }
        }
    }

    // The program editor's group shown on the page (the page itself for a group); null for none.
    static CodeEditerGroup* editorGroupOf(QWidget* page) {
        if (page == nullptr) {
            return nullptr;
        }
        if (auto* own = qobject_cast<CodeEditerGroup*>(page); own != nullptr && own->kind() == 0) {
            return own;
        }
        CodeEditerGroup* group = nullptr;
        for (CodeEditerGroup* candidate : page->findChildren<CodeEditerGroup*>()) {
            if (candidate->kind() == 0 && candidate->isVisible()) {
                group = candidate;
            }
        }
        return group;
    }

    // Every panel of the program editor's side panel, opened from its list as the operator does.
    static void walkSidePanel(QWidget* page, const QString& name, PageChecker& checker) {
        CodeEditerGroup* group = editorGroupOf(page);
        if (group == nullptr || group->sidePanel() == nullptr) {
            return;
        }
        OrderEditer* side = group->sidePanel();
        QStackedWidget* stack = side->stackedWidget();
        for (int entry = 0; entry < stack->count() - 1; ++entry) {
            side->selectItem(-1);
            if (!side->selectItem(entry) || stack->currentIndex() == 0) {
                continue;
            }
            checker.check(name + QStringLiteral(" / side panel %1").arg(entry));
        }
        side->selectItem(-1);
    }

    // The tabs of a page's tab widgets, each opened in turn.
    static void openTabsOf(QWidget* page, const QString& name, PageChecker& checker) {
        if (page == nullptr) {
            return;
        }
        for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) {
                continue;
            }
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current) {
                    continue;
                }
                tabs->setCurrentIndex(i);
                checker.check(name + " / " + tabs->tabText(i));
            }
            tabs->setCurrentIndex(current);
        }
    }

    // The add page's form of a few orders in the program editor's side panel, the cursor on the
    // module's placeholder row.
    static void walkOrderForms(QWidget* page, const QString& name, PageChecker& checker) {
        CodeEditerGroup* group = editorGroupOf(page);
        if (group == nullptr || group->addOrderPage() == nullptr) {
            return;
        }
        // The motion thread's module, opened as the project manager opens it: the add page offers
        // the motion orders too. Then a routine with its placeholder row, not saved.
        group->setFilePath(RobotRaskModel::getInstance()->getCurProjectName(), QStringLiteral("T1"),
                           QStringLiteral("M1"));
        if (!group->isMotionThread()) {
            ADD_FAILURE() << "the motion thread's module did not open in the editor";
        }
        if (placeholderRow(group->editor()) < 0) {
            group->editor()->loadCodeText(QStringLiteral("Func main()\n    <SMT>\nEndfunc"));
        }
        testsupport::tap(group->groupOperationButtons()->managedAt(2));
        AddOrderWidget* add = group->addOrderPage();
        checker.check(name + " / add");
        walkOrderClasses(add, name + " / add", checker);
        for (const char* order : {"MoveJ", "MoveL", "WaitTime", "=", "Print", "//"}) {
            const int placeholder = placeholderRow(group->editor());
            if (placeholder < 0) {
                ADD_FAILURE() << "no placeholder row in the editor: "
                              << group->editor()->toPlainText().toStdString();
                return;
            }
            group->editor()->setCursorRow(placeholder);
            group->editor()->setSelectRows({placeholder}, false);
            int kind = 0;
            int position = 0;
            if (!OrderModel::getInstance()->findOrder(order, kind, position)) {
                ADD_FAILURE() << "no order " << order;
                continue;
            }
            emit add->insertPackageOrder(kind, position);
            checker.check(name + " / add / " + QLatin1String(order));
            walkRowMenus(add, name + " / add / " + QLatin1String(order), order, checker);
            add->stackedWidget()->setCurrentIndex(0);
        }

        // The change page's form on a MoveJ row.
        group->editor()->loadCodeText(
            QStringLiteral("Func main()\n    MoveJ P1, V5, Zone0, Tool0;\n    <SMT>\nEndfunc"));
        group->editor()->setCursorRow(1);
        group->editor()->setSelectRows({1}, false);
        ChangeOrderWidget* change = group->changeOrderPage();
        group->sidePanel()->stackedWidget()->setCurrentWidget(change);
        if (change->aboutToOpen()) {
            checker.check(name + " / change / MoveJ");
            walkRowMenus(change, name + " / change / MoveJ", "MoveJ", checker);
        } else {
            ADD_FAILURE() << "the change page did not open on a MoveJ row";
        }
    }

    // A control in a scrolled list or row comes into view first, as the operator's finger drags
    // (or steps) the list to it.
    static void bringIntoView(QWidget* widget) {
        for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(widget, 0, 0);
            }
        }
        QCoreApplication::processEvents();
    }

    // The add page's "classify" tab: its list of order classes, and each class's orders, tapped as
    // the operator does; then back to the common orders.
    static void walkOrderClasses(AddOrderWidget* add, const QString& name, PageChecker& checker) {
        ButtonGroup* tabs = add->tabRow();
        BaseButton* classify = tabs->managedAt(1);
        if (classify == nullptr || !classify->isVisible() || !classify->isEnabled()) {
            checker.report(name, QStringLiteral("the classify tab cannot be tapped"));
            return;
        }
        hands::tap(classify);
        const QString title = name + " / " + classify->text();
        checker.check(title);
        ButtonGroup* classes = add->classList();
        for (int i = 0; classes != nullptr && i < classes->managedCount(); ++i) {
            BaseButton* entry = classes->managedAt(i);
            if (entry == nullptr || !entry->isVisible() || !entry->isEnabled()) {
                checker.report(title, QStringLiteral("class %1 cannot be tapped").arg(i));
                continue;
            }
            bringIntoView(entry);
            hands::tap(entry);
            checker.check(title + " / " + entry->text());
            hands::tap(classify);
        }
        hands::tap(tabs->managedAt(0));
    }

    // The pages the menu button beside a parameter field opens, tapped as the operator does: the
    // entries of a few orders' rows (create a variable, edit the value as an expression, type it on
    // the keyboard), each page with its tabs.
    static void walkRowMenus(OrderEditerItem* item, const QString& name, const char* order,
                             PageChecker& checker) {
        enum Entry { CreateVar, EditExpr, Keyboard };
        struct Case {
            const char* order;
            int row;
            Entry entry;
        };
        static const Case kCases[] = {
            {"MoveJ", 0, CreateVar},   {"MoveJ", 0, EditExpr},    {"WaitTime", 0, CreateVar},
            {"WaitTime", 0, EditExpr}, {"WaitTime", 0, Keyboard}, {"=", 1, EditExpr},
        };
        for (const Case& c : kCases) {
            if (qstrcmp(c.order, order) != 0) {
                continue;
            }
            CodeComboBox* row = nullptr;
            const std::vector<CodeComboBox*> rows = item->orderCfg()->visibleCombos();
            if (c.row < static_cast<int>(rows.size())) {
                row = rows[static_cast<std::size_t>(c.row)];
            }
            if (row == nullptr || !row->menuButton()->isVisible()) {
                ADD_FAILURE() << "no menu button on row " << c.row << " of " << order;
                continue;
            }
            const QString entry = c.entry == CreateVar  ? qobjectTr("Create Var")
                                  : c.entry == EditExpr ? qobjectTr("Edit Expr")
                                                        : CodeComboBox::keyboardText();
            const QString page = name + QStringLiteral(" / row %1 / ").arg(c.row) + entry;
            // The first tap of a form also shoots the menu it opens.
            const bool shootMenu = c.entry == CreateVar || qstrcmp(order, "=") == 0;
            if (!chooseMenuEntry(row->menuButton(), entry, shootMenu ? &checker : nullptr, page)) {
                ADD_FAILURE() << "the entry " << entry.toStdString() << " of " << order << " did not open";
                continue;
            }
            switch (c.entry) {
                case CreateVar: {
                    ProgramDataVarSubWidget* sub = item->varSubWidget();
                    if (!sub->isVisible()) {
                        ADD_FAILURE() << "the create page of " << order << " did not open";
                        break;
                    }
                    for (int tab = 0; tab < 2; ++tab) {
                        testsupport::tap(sub->tabGroup()->managedAt(tab));
                        checker.check(page + QStringLiteral(" / tab %1").arg(tab),
                                      {TipWindow::getInstance()});
                    }
                    item->setBaseCurrentIndex(0);
                    break;
                }
                case EditExpr: {
                    OrderExprCfgWidget* expr = item->exprCfg();
                    if (!expr->isVisible()) {
                        ADD_FAILURE() << "the expression page of " << order << " did not open";
                        break;
                    }
                    for (int panel = 0; panel < expr->panelStack()->count(); ++panel) {
                        testsupport::tap(expr->panelGroup()->managedAt(panel));
                        checker.check(page + QStringLiteral(" / panel %1").arg(panel));
                    }
                    testsupport::tap(expr->panelGroup()->managedAt(0));
                    if (expr->changeTypeButton()->isEnabled()) {
                        testsupport::tap(expr->changeTypeButton());
                        if (item->dataSelect()->isVisible()) {
                            checker.check(page + QStringLiteral(" / type"));
                        } else {
                            ADD_FAILURE() << "the type page of " << order << " did not open";
                        }
                    }
                    item->setBaseCurrentIndex(0);
                    break;
                }
                case Keyboard: {
                    QList<QWidget*> keyboards;
                    for (QWidget* window : QApplication::allWidgets()) {
                        if (window->isWindow() && window->isVisible() &&
                            qobject_cast<Murak::IKeyboardFactory*>(window) != nullptr) {
                            keyboards << window;
                        }
                    }
                    if (keyboards.isEmpty()) {
                        ADD_FAILURE() << "no keyboard came up for " << order;
                    }
                    checker.check(page, keyboards);
                    // Back to the list of values.
                    chooseMenuEntry(row->menuButton(), CodeComboBox::closeKeyboardText(), nullptr, page);
                    break;
                }
            }
        }
    }

    // Taps the menu button where the operator's finger is and, once its menu is up, the entry with
    // the text; false when the menu holds no such entry or never opened. The menu runs a loop of its
    // own until an entry is chosen, so the tap goes in from a timer inside that loop.
    static bool chooseMenuEntry(MenuButton* button, const QString& text, PageChecker* checker,
                                const QString& name) {
        QMenu* menu = button->menu();
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->text() == text) {
                entry = action;
            }
        }
        if (entry == nullptr) {
            return false;
        }
        bool tapped = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, menu, [&] {
            if (!menu->isVisible() || menu->actionGeometry(entry).isEmpty()) {
                return;
            }
            poll.stop();
            if (checker != nullptr) {
                checker->check(name + QStringLiteral(" / menu"), {menu});
            }
            testsupport::tapAt(menu, menu->actionGeometry(entry).center());
            tapped = true;
        });
        poll.start();
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        testsupport::tap(button);
        poll.stop();
        if (menu->isVisible()) {
            menu->close();
        }
        QCoreApplication::processEvents();
        return tapped;
    }

    static int placeholderRow(CodeEditer* editor) {
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().trimmed() == QLatin1String("<SMT>")) {
                return block.blockNumber();
            }
        }
        return -1;
    }

    // The create and edit page of a variable: its tabs, and one element of a record value.
    static void walkVariablePages(ProgramDataMain* menu, PageChecker& checker) {
        struct Case {
            const char* type;
            const char* name;
            bool create;
        };
        for (const Case& c :
             {Case{"Points", "", true}, Case{"Int", "n23", false}, Case{"Points", "p1", false}}) {
            menu->openVarWidget(c.type, c.name, c.create);
            ProgramDataVarSubWidget* sub = nullptr;
            for (ProgramDataVarSubWidget* candidate : menu->findChildren<ProgramDataVarSubWidget*>()) {
                if (candidate->isVisible()) {
                    sub = candidate;
                }
            }
            if (sub == nullptr) {
                ADD_FAILURE() << "the variable page of " << c.type << " did not open";
                continue;
            }
            const QString name = QStringLiteral("program data / %1 %2").arg(c.type, c.name);
            answerNotices(name, checker);
            for (int tab = 0; tab < 3; ++tab) {
                if (c.create && tab == 2) {
                    continue;
                }
                testsupport::tap(sub->tabGroup()->managedAt(tab));
                answerNotices(name + QStringLiteral(" / tab %1").arg(tab), checker);
                checker.check(name + QStringLiteral(" / tab %1").arg(tab), {TipWindow::getInstance()});
            }
            testsupport::tap(sub->tabGroup()->managedAt(1));
            DimensionLineedit* field = sub->initialPart()->valueWidget()->usedFields().value(0);
            if (field != nullptr && QString(c.type) == QLatin1String("Points")) {
                emit field->editButton()->clicked(false);
                checker.check(name + QStringLiteral(" / element"), {TipWindow::getInstance()});
            }
            TipWindow::getInstance()->clearDialogItems();
            TipWindow::getInstance()->hide();
        }
    }

    // A message box a page opened is looked at and answered as the operator answers it: its own
    // "affirm", tapped once the box stands.
    static void answerNotices(const QString& name, PageChecker& checker) {
        TipWindow* tips = TipWindow::getInstance();
        // The page opens its box once it has laid itself out.
        for (int i = 0; i < 8; ++i) {
            QCoreApplication::processEvents();
        }
        for (int guard = 0; guard < 5 && tips->dialogCount() > 0; ++guard) {
            if (!waitFor([tips] { return tips->isVisible(); })) {
                ADD_FAILURE() << "a message box of " << name.toStdString() << " never showed";
                return;
            }
            checker.check(name + QStringLiteral(" / notice"), {tips}, true);
            auto* affirm = tips->findChild<QPushButton*>(QStringLiteral("AffirmButton"));
            if (affirm == nullptr || !affirm->isVisible()) {
                ADD_FAILURE() << "the message box of " << name.toStdString() << " has no affirm button";
                return;
            }
            const int before = tips->dialogCount();
            testsupport::tap(affirm);
            waitFor([tips, before] { return tips->dialogCount() < before; });
        }
    }

    // The settings search with a text that many tab titles hold: every match in reach.
    static void walkSearch(SettingMain* settings, PageChecker& checker) {
        settings->searchBox()->lineEdit()->setText(QStringLiteral("PARA"));
        if (!waitFor([settings] { return settings->resultList()->isVisible(); })) {
            ADD_FAILURE() << "the search found nothing";
            return;
        }
        checker.check(settings->menuName() + QStringLiteral(" / search PARA"));
        settings->searchBox()->lineEdit()->clear();
        waitFor([settings] { return settings->resultList()->isHidden(); });
    }

    // The project manager: a thread's module list, and the table of the projects that the project
    // drop-down's last entry opens.
    static void walkProjectManager(MiddleWidgetBase* code, PageChecker& checker) {
        code->openwidget(0);
        auto* manager = qobject_cast<RobotRaskListWidget*>(code->managedAt(0));
        if (manager == nullptr) {
            ADD_FAILURE() << "no project manager";
            return;
        }
        const QString name = code->menuName() + " / " + code->secondNames().value(0);
        ButtonGroup* threads = manager->taskListWidget()->containerWidget();
        if (threads != nullptr && threads->managedCount() > 0) {
            testsupport::tap(threads->managedAt(0));
            checker.check(name + " / T1");
            testsupport::tap(manager->backButton());
        }
        // A new thread beside the motion thread: the motion type cannot be chosen.
        manager->operationClicked(0);
        if (CreateDialogs* dialog = shownDialog(manager->window())) {
            checker.check(name + " / new thread", {dialog}, true);
            dialog->closeDialog();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            ADD_FAILURE() << "the new thread dialog did not open";
        }
        manager->projectComboBox()->setCurrentText(ProJectsComboBox::kMoreEntry);
        CreateDialogs* dialog = shownDialog(manager->window());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the project table did not open";
            return;
        }
        checker.check(name + " / project table", {dialog}, true);
        dialog->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The dialog shown now: a child of the window, or one of its own without a parent.
    static CreateDialogs* shownDialog(QWidget* window) {
        QList<CreateDialogs*> candidates = window->findChildren<CreateDialogs*>();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* own = qobject_cast<CreateDialogs*>(top)) {
                candidates << own;
            }
        }
        CreateDialogs* dialog = nullptr;
        for (CreateDialogs* candidate : candidates) {
            if (candidate->isVisible()) {
                dialog = candidate;
            }
        }
        return dialog;
    }

    // The method chooser of a wizard whose methods change its point view: the tool wizard's point
    // count, the external-axis wizard's positioners (two of them ask for the rotation angles too).
    static DynamicComboBox* methodChooser(BaseDemarcate* wizard) {
        if (auto* tool = qobject_cast<ToolCaliWidget*>(wizard)) {
            return tool->methodBox();
        }
        if (auto* ext = qobject_cast<ExtAxisCaliWidget*>(wizard)) {
            return ext->methodBox();
        }
        return nullptr;
    }

    // Each calibration wizard from its parameter page through its later steps, with each of its
    // methods.
    void walkWizards(DemarcateMain* menu, PageChecker& checker) {
        for (int kind = 0; kind < menu->pageStack()->count(); ++kind) {
            menu->caliKindBox()->setCurrentIndex(kind);
            auto* wizard = qobject_cast<BaseDemarcate*>(menu->pageStack()->widget(kind));
            if (wizard == nullptr) {
                continue;
            }
            menu->demarcate();
            QCoreApplication::processEvents();
            if (wizard->stepStack() == nullptr) {
                continue;
            }
            DynamicComboBox* methods = methodChooser(wizard);
            const int methodCount = methods != nullptr ? methods->count() : 1;
            for (int method = 0; method < methodCount; ++method) {
                if (methods != nullptr) {
                    methods->setCurrentIndex(method);
                    QCoreApplication::processEvents();
                }
                // After the method: choosing one clears the points recorded.
                recordPoints(true);
                for (int step = 1; step < wizard->stepStack()->count(); ++step) {
                    wizard->selectStepButton(step);
                    tickAll();
                    QString name = QStringLiteral("%1 wizard / step %2")
                                       .arg(menu->caliKindBox()->itemText(kind))
                                       .arg(step);
                    if (methods != nullptr) {
                        name += QStringLiteral(" / %1").arg(methods->itemText(method));
                    }
                    checker.check(name);
                    // The automatic wizard's point view: its three groups of points.
                    if (auto* points =
                            qobject_cast<AutoCalibrationInterface*>(wizard->stepStack()->currentWidget())) {
                        walkTabRow(points->groupButtons(), name, checker);
                    }
                }
                wizard->selectStepButton(1);
            }
            wizard->changeCurWidget(0, true);
            TipWindow::getInstance()->clearDialogItems();
        }
        menu->caliKindBox()->setCurrentIndex(0);
        recordPoints(true);
    }

    QVariant language_;
    QVariant menu_;
};

TEST_F(EveryPageTest, EveryPageFitsTheScreenInBothLanguages) {
    ShippedFont font;
    ASSERT_TRUE(font.loaded());
    buildAlarmTable();
    // The record types' members: the element pages build their rows from it.
    buildDataTypeTable();
    ProjectFolder project;
    project.addThread("T1", true, {{"M1", "Func main()\nEndfunc\nFunc sub1()\nEndfunc\n"}});
    ASSERT_TRUE(project.open());
    {
        ProgramDataModel* model = ProgramDataModel::getInstance();
        QVariantList ints;
        for (int i = 1; i <= 6; ++i) {
            ints << QVariant(QStringList{QString::number(i * 11)});
        }
        ASSERT_TRUE(model->insertVariable("Int", "n23", 1, {"2", "3", "0"}, ints, true));
        QVariantList point;
        for (int i = 0; i < 18; ++i) {
            point << (i < 6 ? QString::number(1234.5 + i * 10) : QStringLiteral("0"));
        }
        ASSERT_TRUE(model->insertVariable("Points", "p1", 1, {"0", "0", "0"}, QVariantList{point}, true));
    }
    // A tool whose calibration is known: the automatic wizard opens its steps.
    ASSERT_TRUE(sim_->setNumber("toolNum", 3));
    ASSERT_TRUE(sim_->setNumber("tcpCaliPara1st", 120, 14));
    for (const bool chinese : {false, true}) {
        const char* language = chinese ? "zh_CN" : "en";
        // Nothing of the English walk leaks into the Chinese one.
        resetJogState();
        recordPoints(true);
        ASSERT_TRUE(usePendantLanguage(chinese));
        // The alarm texts in the language shown, as the program builds them after its translation.
        buildAlarmTable();
        RbParaModel::getInstance()->changeRobotType(6, true);
        auto* window = new MainWindow(testApp());
        window->show();
        ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
        PageChecker checker(window, language);
        walk(window, checker);
        const QString file = chinese ? QStringLiteral("every-page-zh_CN") : QStringLiteral("every-page");
        EXPECT_TRUE(
            checker.sheet().save(file, QStringLiteral("Every page (%1)").arg(QLatin1String(language))));
        EXPECT_GT(checker.pages(), 40) << language;
        for (const std::string& line : checker.problems()) {
            ADD_FAILURE() << line;
        }
        for (const std::string& line : checker.cuts()) {
            std::cout << "cut at the smallest face: " << line << "\n";
        }
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
    }
    ASSERT_TRUE(sim_->setNumber("toolNum", 0));
    ASSERT_TRUE(sim_->setNumber("tcpCaliPara1st", 0, 14));
    recordPoints(false);
}

// The check catches each kind of fault it looks for: each is planted once in a small widget, and
// the same widget without it passes.
class EveryPageCheckTest : public WidgetTest {};

TEST_F(EveryPageCheckTest, ItReportsAnAsciiColonOnTheChineseScreenOnly) {
    const struct {
        const char* language;
        const char* text;
        bool reported;
    } cases[] = {
        {"zh_CN", "方法:", true},   {"zh_CN", "编辑变量: 初始值", true},
        {"zh_CN", "方法：", false}, {"zh_CN", "12:30", false},
        {"en", "Method:", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QWidget root;
        root.resize(400, 200);
        auto* caption = new QLabel(QString::fromUtf8(c.text), &root);
        caption->setGeometry(10, 10, 300, 30);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        PageChecker checker(nullptr, c.language);
        checker.checkAlone(&root, QStringLiteral("colon"));
        std::string all;
        for (const std::string& line : checker.problems()) {
            all += line + "\n";
        }
        EXPECT_EQ(all.find("ASCII colon") != std::string::npos, c.reported) << all;
    }
}

TEST_F(EveryPageCheckTest, ItReportsEachKindOfFaultPlantedInAWidget) {
    TouchTip::install();
    const auto table = [](QWidget* root, int width, const QString& title, const QString& cell) {
        auto* view = new QTableView(root);
        auto* model = new QStandardItemModel(1, 1, view);
        model->setVerticalHeaderLabels({title});
        model->setHorizontalHeaderLabels({QStringLiteral("Status")});
        model->setItem(0, 0, new QStandardItem(cell));
        view->setModel(model);
        view->setGeometry(0, 0, 380, 120);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setFixedWidth(width);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->setColumnWidth(0, width);
    };
    struct Case {
        const char* name;
        std::function<void(QWidget* root, bool fault)> plant;
        const char* reported;
    };
    const Case cases[] = {
        {"a cut row title",
         [&](QWidget* root, bool fault) {
             table(root, fault ? 40 : 200, QStringLiteral("HandPulseX100"), QString());
         },
         "section 0 \"HandPulseX100\" needs"},
        {"an empty caption",
         [](QWidget* root, bool fault) {
             auto* caption = new ElidedLabel(QStringLiteral("reductionRatio k1:"), root);
             caption->setGeometry(10, 10, fault ? 10 : 300, 30);
         },
         "\"reductionRatio k1:\" is shown empty"},
        {"a cut status word",
         [&](QWidget* root, bool fault) {
             table(root, fault ? 30 : 200, QStringLiteral("1"), QStringLiteral("recorded"));
         },
         "cell 0,0 \"recorded\" needs"},
        {"a value cut",
         [](QWidget* root, bool fault) {
             auto* value = new QLineEdit(QStringLiteral("528.80463"), root);
             value->setGeometry(10, 10, fault ? 40 : 200, 36);
         },
         "\"528.80463\" needs"},
        {"a control under another",
         [](QWidget* root, bool fault) {
             auto* button = new QPushButton(QStringLiteral("Go"), root);
             button->setGeometry(10, 10, 100, 40);
             auto* label = new QLabel(QStringLiteral("Speed"), root);
             label->setGeometry(fault ? 20 : 150, 10, 80, 40);
         },
         "lies under QLabel"},
        {"a cut text whose hold does not show it",
         [](QWidget* root, bool fault) {
             auto* message = new ElidedLabel(
                 QStringLiteral("Check the gripper and the air pressure before the next cycle starts"), root,
                 ElidedLabel::FreeText);
             message->setGeometry(10, 10, 120, 30);
             if (fault) {
                 // Something drawn over it takes the finger: the hold reaches no tip.
                 auto* cover = new QWidget(root);
                 cover->setGeometry(0, 0, 200, 50);
             }
         },
         "a press held on \"Check the gripper"},
    };
    for (const Case& c : cases) {
        for (const bool fault : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fault ? " (planted)" : " (clean)"));
            QWidget root;
            root.resize(400, 200);
            c.plant(&root, fault);
            root.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
            PageChecker checker(nullptr, "en");
            checker.checkAlone(&root, QString::fromLatin1(c.name));
            std::string all;
            int found = 0;
            for (const std::string& line : checker.problems()) {
                all += line + "\n";
                found += line.find(c.reported) != std::string::npos ? 1 : 0;
            }
            if (fault) {
                EXPECT_EQ(found, 1) << all;
            } else {
                EXPECT_TRUE(checker.problems().empty()) << all;
            }
        }
    }
}

}  // namespace
