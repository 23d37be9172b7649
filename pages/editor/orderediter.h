#pragma once

#include <QFrame>
#include <QMap>
#include <QString>
#include <functional>

class BaseOrderEditerItem;
class OrderEditerButtonGroup;
class QStackedWidget;
class QVBoxLayout;

// The side panel of the program editor: page 0 lists the editor's tools, and each entry opens its
// panel in the same place; the panel's back action returns to the list.
class OrderEditer : public QFrame {
    Q_OBJECT
public:
    explicit OrderEditer(QWidget* parent = nullptr);
    ~OrderEditer() override;

    // Adopts the panel under a tool name of the icon table; false (nothing added) for no panel or
    // an unknown name. Make the panel inside stackedWidget(), where it stays: a panel made
    // elsewhere is moved there and styled once more, every widget of it.
    bool addItem(const QString& name, BaseOrderEditerItem* panel);
    // Lists the tool at once and makes its panel, through make, when it is first opened or asked
    // for (item): until then an empty place holds its index in the stack. make builds the panel
    // inside stackedWidget(); made, when given, runs once the panel is registered as addItem
    // registers one. False for an unknown name.
    bool addLazyItem(const QString& name, std::function<BaseOrderEditerItem*()> make,
                     std::function<void(BaseOrderEditerItem*)> made = {});
    // The panel of list entry index, made now if it was not yet; none for no such entry.
    BaseOrderEditerItem* item(int index);
    // Whether the panel of list entry index is made.
    bool isItemMade(int index) const;
    // Opens the panel of list entry `index` unless the panel declines.
    void buttonGroup(int index);
    // A tap on entry `index`; a negative index shows the list and gives false.
    bool selectItem(int index);
    void showAllMainPages();
    bool setCurrentPage(int index);

    QStackedWidget* stackedWidget() const { return stackedWidget_; }
    OrderEditerButtonGroup* buttonGroupWidget() const { return buttonGroup_; }
    QMap<QString, QString> itemIcons() const { return itemIcons_; }

signals:
    void showEditerWidget();

private:
    QVBoxLayout* layout_;
    QStackedWidget* stackedWidget_;
    OrderEditerButtonGroup* buttonGroup_ = nullptr;
    QMap<QString, QString> itemIcons_;
    // The panels still to be made, by list entry, with their tool names.
    struct LazyItem {
        QString name;
        std::function<BaseOrderEditerItem*()> make;
        std::function<void(BaseOrderEditerItem*)> made;
    };
    QMap<int, LazyItem> lazyItems_;
};
