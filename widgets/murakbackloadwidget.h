#pragma once

#include <QWidget>
#include <functional>

class QLayout;

// A page that is created empty and filled on its first show: loadWidgetComplete announces that
// show once, before the page is first drawn, so the owner (or a subclass) builds the content in
// its handler. The hidden mark tells the owner whether the page is on screen.
class MurakBackLoadWidget : public QWidget {
    Q_OBJECT
public:
    // Either function may be empty; the layout factory runs on the first show only, the show hook
    // after every show.
    explicit MurakBackLoadWidget(QWidget* parent = nullptr, std::function<QLayout*()> layoutFactory = {},
                                 std::function<void()> showHook = {});
    ~MurakBackLoadWidget() override;

    // True from construction and from every hide until the end of the next show.
    bool isPageHidden() const { return hidden_; }
    bool isLoaded() const { return loaded_; }

signals:
    void loadWidgetComplete(QWidget* widget);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool loaded_ = false;
    bool hidden_ = true;
    std::function<QLayout*()> layoutFactory_;
    std::function<void()> showHook_;
};
