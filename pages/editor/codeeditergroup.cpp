/*
 * Joins a module's text widget to its surroundings: the line-number column, the pointer column,
 * the tool buttons, the side panel of edit pages and the row of group operations. A tap or cursor
 * change ends in updateCodeRow, which brings the columns in line, lets updateCursorState sort the
 * touched row into one of a few cursor states and selects rows accordingly; buttons and pages are
 * then enabled from that state, the run state and the operating mode. Text changes come back
 * through the editor's save request and are written to the open module's path. Run and motion
 * pointers are polled from the robot while a program runs and otherwise taken from the program
 * model. The side panel is built late, so whatever it is told before then is stored and applied as
 * each page is made.
 */
#include "pages/editor/codeeditergroup.h"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "catalog/orders/alarmlookup.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codepointer.h"
#include "pages/editor/coderow.h"
#include "pages/editor/debuggingprogramwidget.h"
#include "pages/editor/editprogramwidget.h"
#include "pages/editor/funcmanagementwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/procedurestatementwidget.h"
#include "params/rbparamodel.h"
#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/linkclock.h"
#include "robotlink/resultcode.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

const char* const kFontFamily = "Microsoft YaHei";
// The most an imported project holds in all: a module file beyond it is no module of a project.
constexpr qint64 kLargestShownModule = 10485760;

// The title is translated here, while the text is shown as it comes. Callers therefore pass a
// title that is only marked for translation, and a text that has already been through qtr or was
// composed by the program model.
void notice(int kind, const char* title, const QString& text) {
    TipWindow::getInstance()->addDialogItem(kind, qtr(title), text, {}, QString(), qtr("affirm"));
}

// Both fields are plain literals, so the table needs no translator when the program starts;
// addToolButtons translates the tip as it makes the button.
struct ToolButtonInfo {
    const char* tip;
    const char* icon;
};

// Buttons are added in this order and addressed by index afterwards, in toolButtonClicked and in
// each setButtonEnabled call. An entry put in the middle shifts the ones behind it, so the button
// constants have to move with the table.
const ToolButtonInfo kToolButtons[] = {
    {QT_TRANSLATE_NOOP("QObject", "Pointer Pos"), ":/image/svg/code/codeEditer_location1.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Previous Page"), ":/image/svg/code/codeEditer_pageup1.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Amplify"), ":/image/svg/code/codeEditer_amplification.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Reduce"), ":/image/svg/code/codeEditer_reduce.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Next Page"), ":/image/svg/code/codeEditer_pagedown1.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Location Record"), ":/image/svg/code/order_locationupdate1.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Compile"), ":/image/svg/code/order_check1.svg"},
};

// Rows with these keywords frame a routine. updateCursorState selects nothing on them and gives
// them cursor state 1, in which neither the run pointer nor a position record is allowed.
bool isRoutineKeyword(const QString& keyword) {
    return keyword == QLatin1String("Func") || keyword == QLatin1String("Endfunc") ||
           keyword == QLatin1String("Errorfunc");
}

}  // namespace

// Kinds 0 and 2 register with the Controller and get a tool column and a layout; for another kind
// the children are made and connected but not laid out. Only kind 0 feeds the pages of the side
// panel, and even there the pages are left to buildSidePanel, which runs when the group is first
// shown or a page is asked for.
CodeEditerGroup::CodeEditerGroup(QWidget* parent, int kind)
    : MurakBackLoadWidget(parent), kind_(kind), font_(QString::fromLatin1(kFontFamily), 14) {
    mainLayout_ = new QHBoxLayout;
    editorArea_ = new QWidget(this);
    codeRow_ = new CodeRow(editorArea_);
    codePointer_ = new CodePointer(editorArea_);
    editor_ = new CodeEditer(editorArea_, kind);
    // Widgets are made inside the widget they stay in: one moved after it was made is styled once
    // more, all of its children with it.
    QWidget* toolHolder = this;
    if (kind == 0 || kind == 2) {
        toolColumn_ = createVScrollArea(QList<QWidget*>{}, editorArea_);
        toolHolder = toolColumn_->contentFrame();
    }
    toolGroup_ = new OrderEditerButtonGroup(toolHolder);
    toggle_ =
        new BaseButton(QStringLiteral("general"), QStringLiteral(":/image/svg/code/enter_into1.svg"),
                       QStringLiteral(":/image/svg/code/codeEditer_unfold1.svg"), QString(), toolHolder);
    orderEditer_ = new OrderEditer(this);

    addToolButtons();
    toolGroup_->getLayout()->setSpacing(5);
    toolGroup_->getLayout()->setContentsMargins(0, 10, 0, 10);
    toggle_->setFixedSize(40, 40);
    // Selected stands for "side panel open". toggleSidePanel decides by this flag alone, so it has
    // to agree with the panel being visible at the start.
    toggle_->setSelected(true);

    if (kind == 0) {
        Controller::getInstance()->setCodeEditerGroup(this);
    } else if (kind == 2) {
        Controller::getInstance()->setSecondCodeEditerGroup(this);
    }
    connect(toolGroup_, &ButtonGroup::buttonGroup, this, &CodeEditerGroup::toolButtonClicked);
    connect(toggle_, &QPushButton::clicked, this, &CodeEditerGroup::toggleSidePanel);
    connectSignals();
    if (kind == 0 || kind == 2) {
        // buildLayout uses toolColumn_ without a test, and that column was made above for exactly
        // these two kinds. The two conditions must stay the same.
        buildLayout();
    }
    if (kind == 0) {
        connectEditorToPanels();
    }
}

CodeEditerGroup::~CodeEditerGroup() = default;

void CodeEditerGroup::addToolButtons() {
    for (const ToolButtonInfo& info : kToolButtons) {
        BaseButton* button =
            toolGroup_->addButton(QStringLiteral("general"), QString::fromLatin1(info.icon), QString());
        button->setObjectName(QStringLiteral("general"));
        button->setToolTip(qtr(info.tip));
    }
}

// Arranges the columns from left to right as pointers, line numbers, text and tools, with the side
// panel beside them. The font comes last, because setFontSize measures the editor's row height and
// hands it to the pointer column.
void CodeEditerGroup::buildLayout() {
    setLayout(mainLayout_);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(10);
    editorArea_->setObjectName(QStringLiteral("SecondWidgetMain"));
    editorArea_->setAttribute(Qt::WA_StyledBackground);
    auto* areaLayout = new QHBoxLayout(editorArea_);
    areaLayout->setObjectName(QStringLiteral("SecondWidgetMain"));
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);

    codeRow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    codeRow_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    codeRow_->setObjectName(QStringLiteral("SecondWidgetMain"));
    codeRow_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    codeRow_->viewport()->setCursor(Qt::ArrowCursor);
    codeRow_->setCursorWidth(0);
    // A new text document already counts one block, so updateLineNumbers would begin appending at
    // 2. The number of the first line has to be put in here, or it would stay blank.
    codeRow_->setPlainText(QStringLiteral("1"));

    editor_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    editor_->viewport()->setCursor(Qt::ArrowCursor);
    editor_->setCursorWidth(3);
    // Without wrapping, one block is one visible line. The line numbers, the pointer rows and the
    // page size worked out in pageRows all rely on that.
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // The cast holds only while the scroll area's content layout is a box layout. Inserting at 0
    // and 1 puts the tools ahead of whatever the layout already holds.
    auto* column = static_cast<QBoxLayout*>(toolColumn_->contentLayout());
    column->insertWidget(0, toolGroup_);
    column->insertWidget(1, toggle_);
    toolColumn_->setObjectName(QStringLiteral("SecondWidgetMain"));
    toolColumn_->setFixedWidth(40);

    areaLayout->addWidget(codePointer_);
    areaLayout->addWidget(codeRow_);
    areaLayout->addWidget(editor_);
    areaLayout->addWidget(toolColumn_);
    mainLayout_->addWidget(editorArea_);
    mainLayout_->addWidget(orderEditer_);

    if (kind_ == 0) {
        toggle_->setToolTip(qtr(QT_TRANSLATE_NOOP("QObject", "Expand Contract")));
    } else {
        // The read-only view: nothing but the text and its tools.
        toolGroup_->getLayout()->setSpacing(12);
        orderEditer_->hide();
        toggle_->hide();
        editor_->setReadOnly(true);
    }
    setFontSize(fontSize_);
}

// Wires the parts that exist from the start. One tap travels as blockClicked to updateCodeRow,
// then doneUpdateCodeRow, then the changeCursorstate slot, which sets the tool buttons.
// Connections to the side pages are made elsewhere, once those pages exist.
void CodeEditerGroup::connectSignals() {
    auto fontStep = [this](int step) {
        setFontSize(fontSize_ + step);
        // The markers go until the next pointer update places them for the new row height.
        setMotionRow(0);
        setRunRow(0);
    };
    connect(editor_, &CodeEditer::increaseFontSize, this, [fontStep] { fontStep(1); });
    connect(editor_, &CodeEditer::decreaseFontSize, this, [fontStep] { fontStep(-1); });
    connect(editor_, &CodeEditer::blockClicked, this, &CodeEditerGroup::updateCodeRow);
    // A change of text can alter the scroll range while the bar's value stays put, in which case
    // the bar reports no new value. Sending the present value again makes scrollCoupling pass on
    // the new maximum too.
    connect(editor_, &QPlainTextEdit::textChanged, this,
            [this] { emit editor_->vscrollValueChanged(editor_->getVScrollValue()); });
    connect(editor_, &CodeEditer::vscrollValueChanged, this, &CodeEditerGroup::scrollCoupling);
    connect(orderEditer_, &OrderEditer::showEditerWidget, this, &CodeEditerGroup::showEditorArea);
    connect(editor_, &CodeEditer::saveFile, this, &CodeEditerGroup::saveText);
    // The name is overloaded: the form with an int is the signal setCodeCursor emits, the form
    // without arguments is the slot that enables buttons. QOverload picks one of them here and the
    // other further down; a plain member pointer would be ambiguous.
    connect(
        this, QOverload<int>::of(&CodeEditerGroup::changeCursorstate), this,
        [this](int codeCursor) {
            LOG_DEBUG("[CodeEditerGroup::changeCursorstate] codeCursor = {},codeCursor_ = {};", codeCursor,
                      codeCursor_);
        },
        Qt::DirectConnection);
    // A step of the program moves both pointers, shown or not.
    connect(RbParaModel::getInstance(), &RbParaModel::updatedRunPointerWhenStepRun, this, [this] {
        readRunPointer();
        updateMotionPointer();
    });
    connect(this, &CodeEditerGroup::doneUpdateCodeRow, this,
            QOverload<>::of(&CodeEditerGroup::changeCursorstate));
    connect(editor_, &CodeEditer::mouseDoubleClickSignals, this, &CodeEditerGroup::doubleClicked);
}

// The page buttons move by one row less than a page, so one row stays in view as a landmark. With
// pageRows() at 20 and the bar at 40, Next Page goes to 59 and Previous Page to 21; the scroll bar
// itself cuts off values outside its range.
void CodeEditerGroup::toolButtonClicked(int index) {
    QScrollBar* bar = editor_->verticalScrollBar();
    switch (index) {
        case PointerPos:
            runPointerToCursor();
            break;
        case PreviousPage:
            bar->setValue(bar->value() - pageRows() + 1);
            break;
        case Amplify:
        case Reduce:
            setFontSize(fontSize_ + (index == Amplify ? 1 : -1));
            setMotionRow(0);
            setRunRow(0);
            break;
        case NextPage:
            bar->setValue(bar->value() + pageRows() - 1);
            break;
        case LocationRecord:
            positionRecorder();
            break;
        case Compile:
            compile();
            break;
        default:
            break;
    }
}

// Takes the height of the first block as the height of each row and rounds up, so a row cut off at
// the bottom counts: a viewport of 390 with rows of 20 gives 19.5 and thus 20. A height of zero
// gives 1, which also avoids dividing by it.
int CodeEditerGroup::pageRows() const {
    QTextDocument* document = editor_->document();
    const float rowHeight =
        static_cast<float>(document->documentLayout()->blockBoundingRect(document->firstBlock()).height());
    if (rowHeight <= 0.0F) {
        return 1;
    }
    return static_cast<int>(std::ceil(static_cast<float>(editor_->viewport()->height()) / rowHeight));
}

void CodeEditerGroup::compile() {
    LOG_INFO("[CodeEditerGroup::compile].......................................start");
    if (ProgramDataModel::getInstance()->compileCode(ProgramDataModel::CompileShowErrors |
                                                     ProgramDataModel::CompileAsync |
                                                     ProgramDataModel::CompileShowSuccess)) {
        LOG_INFO(
            "[CodeEditerGroup::compile] Compile all files done, no errors, download project to controller");
    } else {
        LOG_ERROR("[CodeEditerGroup::compile] Compile all files done, have errors");
    }
}

// The number column moves first and its answer decides: only when it accepts the value does the
// pointer column follow. The pointer column is given the number column's resulting maximum rather
// than the editor's, and gets it ahead of the value.
void CodeEditerGroup::scrollCoupling(int value) {
    if (codeRow_->setScrollValue(value, editor_->verticalScrollBar()->maximum())) {
        codePointer_->setScrollMaximum(codeRow_->scrollMaxValue().value());
        codePointer_->setScrollValue(value);
    }
}

// Receiver of the editor's save request. The text goes to modulePath_, which setFilePath changes
// only after the new module has been read, so a request always concerns the module that is open.
void CodeEditerGroup::saveText(const QString& text) {
    if (modulePath_.isEmpty()) {
        // No module open: a text shown without a file is nothing to save.
        LOG_DEBUG("[CodeEditerGroup::saveText] no module open, nothing saved");
        return;
    }
    // Must be read before the save, which replaces the file. The size before and the size after
    // are both needed to tell whether this particular save crossed a limit.
    const qint64 bytesBefore = QFileInfo(modulePath_).size();
    // The result code is the return value of a signal, so the receiver has to be connected
    // directly; a queued receiver could not answer in time.
    const int ret = emit saveModuleFile(modulePath_, text);
    if (ret == ResultCode::Success) {
        const QString crossed =
            ProgramDataModel::crossedLimitText(moduleName_, bytesBefore, QFileInfo(modulePath_).size());
        if (!crossed.isEmpty()) {
            LOG_WARN("[CodeEditerGroup::saveText] filePath = {}: {}", modulePath_, crossed);
            notice(4, QT_TRANSLATE_NOOP("QObject", "Save module file"), crossed);
        }
    } else {
        LOG_ERROR("[CodeEditerGroup::connectSignals] Save Module File Fail. filePath={}, ErrorCode={}",
                  modulePath_, ret);
        // The file keeps its earlier text whole; the next change saves the whole text again.
        notice(5, QT_TRANSLATE_NOOP("QObject", "Save module file"),
               qtr(QT_TRANSLATE_NOOP("QObject", "Save module file fail; the change is not on file.")));
    }
}

// Walks up the parents at each call instead of keeping a pointer, so the answer stays right when
// the group is put into another parent. Outside an editor page the result is null, and callers
// that use the page themselves test for it.
CodeeditorWidget* CodeEditerGroup::ownerPage() const {
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* page = qobject_cast<CodeeditorWidget*>(widget)) {
            return page;
        }
    }
    return nullptr;
}

void CodeEditerGroup::tellModuleName() {
    if (CodeeditorWidget* page = ownerPage()) {
        page->setModuleName(moduleName_);
    }
}

// Opens a module in three stages: check the names and the file, read the text, then switch over.
// Each failure returns before the switch, leaving names, path and text of the open module as they
// were. The choice in the side panel is dropped first, so that happens even when the opening
// fails.
void CodeEditerGroup::setFilePath(const QString& project, const QString& thread, const QString& module) {
    orderEditer_->selectItem(-1);
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString path = store->getModulePath(project, thread, module);
    // A name is one folder entry: one that climbs out of the project opens nothing.
    auto oneEntry = [](const QString& name) {
        // Refuses an empty name, ".." and a name with either kind of slash, for instance "a/b".
        // The condition below is evaluated from left to right, so the disk is asked about the path
        // only after all three names have passed.
        return !name.isEmpty() && name != QLatin1String("..") && !name.contains(QLatin1Char('/')) &&
               !name.contains(QLatin1Char('\\'));
    };
    if (!oneEntry(project) || !oneEntry(thread) || !oneEntry(module) || !QFileInfo(path).isFile()) {
        notice(5, QT_TRANSLATE_NOOP("QObject", "Open module file"),
               qtr(QT_TRANSLATE_NOOP(
                   "QObject", "Open module file fail;The module does not exist,or no module is selected.")));
        LOG_ERROR(
            "[CodeEditerGroup::setFilePath] Open module file fail;The module does not exist,or no module is "
            "selected;filePath = {}",
            path);
        return;
    }
    // Read first: a module that cannot be read leaves the open one in place, its names and path
    // with it, so that the next save cannot write the old text into the new file. A file larger
    // than a whole project may be is not read at all.
    QString text;
    // The size is taken before reading, so an oversized file never reaches memory. A file of
    // exactly 10485760 bytes is still read, one of 10485761 is refused with the general failure
    // code. The text comes back through the signal's argument, which again needs a direct
    // connection.
    const qint64 bytes = QFileInfo(path).size();
    const int ret = bytes > kLargestShownModule ? ResultCode::Failed : emit laodModuleFile(path, text);
    if (bytes > kLargestShownModule) {
        LOG_ERROR(
            "[CodeEditerGroup::setFilePath] module file of {} bytes exceeds {}; not read, filePath = {}",
            bytes, kLargestShownModule, path);
    }
    if (ret != ResultCode::Success) {
        LOG_ERROR("[CodeEditerGroup::setfilePath] Failed to load file contents\uFF0Cret = {}", ret);
        notice(5, QT_TRANSLATE_NOOP("QObject", "Open module file"),
               qtr(QT_TRANSLATE_NOOP("QObject", "Load module file fail.")));
        return;
    }
    // From here on the new module counts as open. The four values belong together: saveText writes
    // to the path, while the pointer methods compare the thread and module names to decide whether
    // a marker belongs in this view.
    projectName_ = project;
    threadName_ = thread;
    moduleName_ = module;
    modulePath_ = path;
    motionThread_ = store->isMotionThread(thread);
    // The page for adding orders may not exist yet, in which case this does nothing. The value
    // stays in motionThread_, and panelMade calls the method again once the page is there.
    setAddOrderMotionThread();
    tellModuleName();
    GlobalConfig::getInstance()->setValue({"global", "compileFile"}, module);

    // A module that is no UTF-8 text could only be damaged here: shown, never saved over. One too
    // large for its thread stays editable, so that the operator can trim it.
    const QString untouchable = ProgramDataModel::untouchableModuleText(module, path);
    // The order of these three calls matters. setModuleInfo makes the module editable and empties
    // the records of edits, so the read-only mark has to come after it; the text comes last, when
    // the editor already knows whether it may be changed.
    editor_->setModuleInfo(thread, module, path);
    editor_->setReadOnlyModule(!untouchable.isEmpty());
    editor_->loadCodeText(text);
    // The limit is compared in UTF-8 bytes, not characters: 1000 Chinese characters of three bytes
    // each count as 3000. A module that must not be touched skips this test, so the operator gets
    // one notice at most.
    const QString oversize = untouchable.isEmpty()
                                 ? ProgramDataModel::oversizeModuleText(module, text.toUtf8().size())
                                 : QString();
    if (!untouchable.isEmpty()) {
        LOG_WARN("[CodeEditerGroup::setFilePath] module opened read-only, filePath = {}: {}", path,
                 untouchable);
        notice(4, QT_TRANSLATE_NOOP("QObject", "Open module file"),
               untouchable + QLatin1Char('\n') +
                   qtr(QT_TRANSLATE_NOOP("QObject", "The module is shown read-only and is not saved.")));
    } else if (!oversize.isEmpty()) {
        LOG_WARN("[CodeEditerGroup::setFilePath] filePath = {}: {}", path, oversize);
        notice(4, QT_TRANSLATE_NOOP("QObject", "Open module file"), oversize);
    }
    // While the page is hidden, the run state and the polling are left alone; showEvent reads them
    // afresh when it appears.
    if (!isPageHidden()) {
        threadRunning_ = ProgramDataModel::getInstance()->checkThreadIsRunning(thread);
        updateEditState();
        refreshPointerTimer();
    }
}

// Clamps the size to the allowed range and applies it to text and numbers alike, since the two
// columns line up only with equal row heights. It does its work for an unchanged size as well, and
// updateEditState calls it that way.
void CodeEditerGroup::setFontSize(int size) {
    size = size < minFontSize_ ? minFontSize_ : std::min(size, maxFontSize_);
    fontSize_ = size;
    font_.setFamily(QString::fromLatin1(kFontFamily));
    font_.setPointSize(size);
    codeRow_->setFont(font_);
    editor_->setFont(font_);
    QTextOption option = codeRow_->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    codeRow_->document()->setDefaultTextOption(option);
    setLineNumberWidth();
    // Has to follow the editor's setFont, because the height is measured with the new font. The
    // run marker is then set to the row it already had, so that it is placed for the new height.
    codePointer_->setRowHeight(editor_->getRowHeight());
    setRunRow(codePointer_->runRow().value());
}

void CodeEditerGroup::setLineNumberWidth() {
    codeRow_->fitDigits(digits_);
}

// Brings the number column to the editor's row count by writing only the difference. From 9 to 12
// rows it appends 10, 11 and 12; from 5 to 3 it replaces everything from the third line on with
// "3". With equal counts the column's text is not touched.
void CodeEditerGroup::updateLineNumbers() {
    const int n = editor_->blockCount();
    QTextDocument* numbers = codeRow_->document();
    const int m = numbers->blockCount();
    if (n > m) {
        QString added;
        for (int i = m + 1; i <= n; ++i) {
            added += QLatin1Char('\n') + QString::number(i);
        }
        QTextCursor cursor(numbers);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(added);
    } else if (n < m) {
        // Everything behind line n goes; line n keeps its number.
        QTextCursor cursor(numbers->findBlockByNumber(std::max(n - 1, 0)));
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(std::max(n, 1)));
    }
    // The logarithm gives the number of digits: 9 rows need 1, 10 need 2, 100 need 3. The column
    // is fitted again only when this changes, for example on going from 99 rows to 100.
    const int digits = n <= 0 ? 1 : static_cast<int>(std::floor(std::log10(n))) + 1;
    if (digits != digits_) {
        digits_ = digits;
        setLineNumberWidth();
    }
}

// The common refresh after a tap, a cursor jump or a change of rows. Numbers come first so that
// the cursor's row exists in the number column before it is marked there. The closing signal must
// follow updateCursorState, because its receiver enables buttons by the cursor state settled
// there.
void CodeEditerGroup::updateCodeRow() {
    KeyboardModel::getInstance()->hideKeyboard();
    updateLineNumbers();
    emit editor_->vscrollValueChanged(editor_->getVScrollValue());
    codeRow_->setSelectRow(editor_->getCurRow());
    codePointer_->setRowHeight(editor_->getRowHeight());
    setRunRow(codePointer_->runRow().value());
    updateCursorState();
    emit doneUpdateCodeRow();
}

// Rows count from 0. For a row outside the text the editor still takes the focus, but the cursor
// stays and no refresh runs.
void CodeEditerGroup::moveCursorToRow(int row) {
    const QTextBlock block = editor_->document()->findBlockByNumber(row);
    editor_->setFocus(Qt::OtherFocusReason);
    if (!block.isValid()) {
        return;
    }
    editor_->setTextCursor(QTextCursor(block));
    updateCodeRow();
}

// Steps add up, positive ones downwards and negative ones upwards, until updateLineNumberSwitching
// turns the sum into a single cursor move.
void CodeEditerGroup::addOffsetNum(int n) {
    offsetNum_ += n;
}

// Applies the collected steps and wraps around at both ends. With 10 rows and the cursor on row 8,
// an offset of 5 leads to row 3. An offset of -12 gives a remainder of -4, which the correction
// turns into row 6. The count is at least 1, so the remainder is always defined.
void CodeEditerGroup::updateLineNumberSwitching() {
    if (offsetNum_ == 0) {
        return;
    }
    LOG_DEBUG("[CodeEditerGroup::updateLineNumberSwitching] offsetNum_ = {}", offsetNum_);
    const int count = std::max(editor_->blockCount(), 1);
    int row = (editor_->getCurRow() + offsetNum_) % count;
    if (row < 0) {
        row += count;
    }
    moveCursorToRow(row);
    offsetNum_ = 0;
}

// ---- Cursor state and edit permissions ----

void CodeEditerGroup::setCodeCursor(int state) {
    // The states, as the cursor evaluation sets them: 1 is a routine row or no word, 2 a single
    // statement, 3 a variable, 4 a block, 5 a selected range; 0 means nothing chosen yet. Only a
    // change is announced, and the field is written first so that receivers already read the new
    // state.
    if (state == codeCursor_) {
        return;
    }
    codeCursor_ = state;
    emit changeCursorstate(state);
}

// Sorts the touched word. A block keyword yields the rows of its block in first and last;
// otherwise both stay -1. For "#If" the lookup uses "If", while the search gets the word with its
// mark and so pairs commented rows. A word outside the order words, not commented out, counts as a
// variable.
void CodeEditerGroup::wordTest(const QString& word, int row, bool& variable, int& first, int& last) const {
    OrderModel* orders = OrderModel::getInstance();
    first = -1;
    last = -1;
    const bool commented = word.startsWith(QLatin1Char('#'));
    const QString bare = commented ? word.mid(1) : word;
    bool commentOnly = true;
    if (orders->ifWords().contains(bare)) {
        editor_->matchIf(word, row, first, last, commented, commentOnly);
    } else if (orders->whileWords().contains(bare)) {
        editor_->matchWhile(word, row, first, last, commented, commentOnly);
    } else if (orders->forWords().contains(bare)) {
        editor_->matchFor(word, row, first, last, commented, commentOnly);
    } else if (!commented) {
        // Returns at once because the assignment at the end would overwrite the result. That last
        // line serves the block keywords and commented words such as "#MoveJ", which count as
        // statements and never as variables.
        variable = !orders->allWords().contains(word) && !word.trimmed().startsWith(QLatin1String("//"));
        return;
    }
    variable = false;
}

// Turns the cursor's place into a selection, a cursor state and a set of enabled edit buttons.
// Normally the touched word decides. After openSelectRange the same refresh instead closes a range
// that runs from the earlier selection to the cursor.
void CodeEditerGroup::updateCursorState() {
    // The buttons set for a range stay until the next refresh and are put back here, before the
    // new row sets its own.
    if (rangeEnded_) {
        editPageResetRange();
        rangeEnded_ = false;
    }
    const int row = editor_->getCurRow();
    if (!rangeSelect_) {
        int start = 0;
        int end = 0;
        const QString word = editor_->getCursorWord(start, end);
        bool variable = false;
        int first = -1;
        int last = -1;
        wordTest(word, row, variable, first, last);
        const QString keyword = editor_->getRowKeyword(row);
        // Nothing may stay selected on a routine row or where no word is touched, otherwise a cut
        // or delete would act on the selection made before.
        if (word.isEmpty() || isRoutineKeyword(keyword)) {
            editor_->setSelectVariable(-1, 0, 0);
            editor_->setSelectRow(-1, false, false);
            setCodeCursor(1);
            editPageState(EditRoutineRow);
        } else if (!variable) {
            statementSelection(row, first, last);
        } else {
            setCodeCursor(3);
            // Announced only when the name differs from the last one, so tapping the same variable
            // again sends nothing.
            if (word != selectVariable_) {
                selectVariable_ = word;
                emit changeCenterVariant(word);
            }
            editor_->setSelectVariable(row, start, end);
            editor_->setSelectRow(row, false, false);
            // On the placeholder row pasting stays possible, since the pasted order takes its
            // place; on another variable the row operations are locked.
            editPageState(word == OrderModel::getInstance()->smtMark() ? EditPlaceholder : EditRoutineRow);
        }
        return;
    }
    setCodeCursor(5);
    // Gathers everything selected so far and the cursor's row; the first entry of the selected
    // word is its row. With row 5 selected and row 9 tapped, the search starts from 5 and 9. If
    // row 9 lies in a block that closes at 12 and opens at 8, the range becomes 5 to 12.
    std::vector<int> rows = editor_->getSelectRows();
    rows.push_back(row);
    const QList<int> selectedWord = editor_->getSelectVariable();
    if (!selectedWord.isEmpty()) {
        rows.push_back(selectedWord.front());
    }
    int first = -1;
    int last = -1;
    bool commentOnly = false;
    editor_->getBlockRange(rows, first, last, commentOnly);
    editor_->setSelectVariable(-1, 0, 0);
    if (first == -1 && last == -1) {
        editor_->addSelectRow(row);
    } else {
        editor_->setSelectRows({first, last}, true);
    }
    editPageState(EditRange);
    // Both flags must be set before the routine test below. That test can call updateCodeRow,
    // which comes back into this method; with rangeSelect_ still set it would build the range
    // again instead of treating the cursor as a plain one.
    rangeSelect_ = false;
    rangeEnded_ = true;
    // A range must not take a routine's head or end with it: evaluated again as a plain cursor.
    static const QRegularExpression routineRows(QStringLiteral("Func\\s|Errorfunc|Endfunc"));
    if (editor_->getSelectText().contains(routineRows)) {
        updateCodeRow();
    }
}

// Without block rows the single row is selected as state 2, with them the whole block as state 4.
// The selected word is dropped first because getSelectText prefers a word to rows, and the test
// below needs the row's text. Changing the order is offered only when that text begins with MoveJ
// or MoveL, so not for a commented move.
void CodeEditerGroup::statementSelection(int row, int first, int last) {
    editor_->setSelectVariable(-1, 0, 0);
    if (first == -1 && last == -1) {
        setCodeCursor(2);
        editor_->setSelectRow(row, true, false);
    } else {
        setCodeCursor(4);
        editor_->setSelectRows({first, last}, false);
    }
    const QString selected = editor_->getSelectText().trimmed();
    editPageState(EditStatement,
                  selected.startsWith(QLatin1String("MoveJ")) || selected.startsWith(QLatin1String("MoveL")));
}

QString CodeEditerGroup::cursorRowText() const {
    const int row = editor_->getCurRow();
    const QTextBlock block = editor_->document()->findBlockByNumber(row);
    if (!block.isValid()) {
        LOG_WARN("TextBlock Of Selected Row = {} In CodeEditer Is InValid", row);
        return QString();
    }
    return block.text();
}

// Translates the cursor state into what may be done there: set the run pointer, record a position,
// and the same two for the debugging page. A position needs a point move in the row or a variable
// of type Points. False means an unknown state, not "nothing allowed": state 1 returns true with
// all four flags off.
bool CodeEditerGroup::cursorAllows(bool& pointer, bool& record, bool& debugCursor, bool& debugRecord) const {
    pointer = false;
    record = false;
    debugCursor = false;
    debugRecord = false;
    switch (codeCursor_) {
        case 0:  // no row chosen yet: none the pointer may take
        case 1:
            break;
        case 2:
        case 4: {
            QString order;
            QString point;
            pointer = true;
            record = OrderModel::getInstance()->isPointMoveLine(cursorRowText(), order, point, true);
            debugCursor = true;
            debugRecord = record;
            break;
        }
        case 3:
            pointer = true;
            record = ProgramDataModel::getInstance()->getVarType(selectVariable_, true, false) ==
                     QLatin1String("Points");
            debugCursor = true;
            debugRecord = record;
            break;
        case 5:
            pointer = true;
            debugCursor = true;
            break;
        default:
            return false;
    }
    return true;
}

// Slot behind doneUpdateCodeRow. It waits until six buttons exist, because Location Record is the
// sixth entry of the tool table.
void CodeEditerGroup::changeCursorstate() {
    if (toolGroup_->managedCount() < 6) {
        return;
    }
    bool pointer = false;
    bool record = false;
    bool debugCursor = false;
    bool debugRecord = false;
    if (!cursorAllows(pointer, record, debugCursor, debugRecord)) {
        LOG_WARN("[CodeEditerGroup::changeCursorstate] debuggingProgram update state error; codeCursor = {}",
                 codeCursor_);
        return;
    }
    // The cursor never gives back what the run state or the operating mode took.
    toolGroup_->setButtonEnabled(PointerPos, pointer && toolsAllowed_);
    toolGroup_->setButtonEnabled(LocationRecord, record && toolsAllowed_);
    debugPageButtons(debugCursor, debugRecord);
}

// Repeats the cursor's limit on the two row tools after a method has switched buttons on as a
// group. Without this last step, the end of a run would enable the run pointer on a routine's
// head.
void CodeEditerGroup::cursorLimitsTools() {
    bool pointer = false;
    bool record = false;
    bool debugCursor = false;
    bool debugRecord = false;
    if (toolGroup_->managedCount() < 6 || !cursorAllows(pointer, record, debugCursor, debugRecord)) {
        return;
    }
    // What the run state or the mode allows, the cursor still limits: the run pointer goes only
    // onto a row it may take, never onto a routine's head or a row nobody chose.
    toolGroup_->setButtonEnabled(PointerPos, pointer && toolsAllowed_);
    toolGroup_->setButtonEnabled(LocationRecord, record && toolsAllowed_);
}

// Decides what may be edited, in order of precedence: a running program locks nearly everything,
// then Auto mode or a read-only module stops edits but leaves the cursor free, and otherwise all
// is open. It has to run after each change of run state, mode or module.
void CodeEditerGroup::updateEditState() {
    // The user page's view stays read-only whatever the run state.
    const bool textEditable = kind_ != 2;
    if (m_programRunState || threadRunning_) {
        lockForRun(true);
    } else if (m_robotMode == RobotModeAuto || editor_->isReadOnlyModule()) {
        // A read-only module is read as in Auto: the cursor moves, nothing edits.
        // What a run took comes back first; Auto then takes the row tools.
        for (int i = 0; i < toolGroup_->managedCount(); ++i) {
            toolGroup_->setButtonEnabled(i, true);
        }
        orderEditer_->setEnabled(true);
        setEditable(false, true);
        editor_->setEditable(textEditable, true);
    } else {
        editor_->setEditable(textEditable, true);
        for (int i = 0; i < toolGroup_->managedCount(); ++i) {
            toolGroup_->setButtonEnabled(i, true);
        }
        // Reset is off, so a page the operator has open in the side panel stays open.
        setEditable(true, false);
    }
    cursorLimitsTools();
    setFontSize(fontSize_);
}

// Switches the text, the three program tools, the side panel and the group operations together,
// and takes the panel back to its first page, so that no half-finished page is left open on a
// locked panel.
void CodeEditerGroup::lockForRun(bool running) {
    editor_->setEditable(!running && kind_ != 2, true);
    // Set before anything else refreshes the cursor: updateCodeRow leads to changeCursorstate,
    // which combines this flag with the cursor state.
    toolsAllowed_ = !running;
    // Applies only to a release, and only in the view of the thread that was run: its cursor goes
    // back to the first row.
    if (ProgramDataModel::getInstance()->getRunThreadName() == threadName_ && !running) {
        editor_->setCursorRow(0);
        updateCodeRow();
        for (int i = 0; i < toolGroup_->managedCount(); ++i) {
            toolGroup_->setButtonEnabled(i, true);
        }
    }
    for (int index : {PointerPos, LocationRecord, Compile}) {
        toolGroup_->setButtonEnabled(index, !running);
    }
    orderEditer_->setEnabled(!running);
    if (groupOperation_ != nullptr) {
        groupOperation_->setEnabled(!running);
    }
    cursorLimitsTools();
    tellModuleName();
    showEditorArea();
    orderEditer_->setCurrentPage(0);
    orderEditer_->showAllMainPages();
}

// Allows or stops edits without locking the view. The side panel itself stays enabled; only its
// entries 2, 3 and 4 are switched, which are adding an order, changing an order and the edit page.
// With reset, a panel standing on page 3, 4 or 5 goes back to page 0.
void CodeEditerGroup::setEditable(bool enabled, bool reset) {
    toolsAllowed_ = enabled;
    toolGroup_->setButtonEnabled(PointerPos, enabled);
    toolGroup_->setButtonEnabled(LocationRecord, enabled);
    if (groupOperation_ != nullptr) {
        groupOperation_->setEnabled(enabled);
    }
    for (int entry : {2, 3, 4}) {
        orderEditer_->buttonGroupWidget()->setButtonEnabled(entry, enabled);
    }
    orderEditer_->setEnabled(true);
    const int page = orderEditer_->stackedWidget()->currentIndex();
    if (reset && (page == 3 || page == 4 || page == 5)) {
        tellModuleName();
        showEditorArea();
        orderEditer_->setCurrentPage(0);
        orderEditer_->showAllMainPages();
    }
    panelsEditable(enabled, reset);
    cursorLimitsTools();
}

// Only arms the selection. The next refresh of the cursor state, normally caused by the next tap,
// takes the range and clears the flag.
void CodeEditerGroup::openSelectRange() {
    rangeSelect_ = true;
}

void CodeEditerGroup::runStateChanged() {
    updateEditState();
    refreshPointerTimer();
}

void CodeEditerGroup::doubleClicked() {
    // While the open thread runs the side panel is locked: a change page opened there could not be
    // left by its own buttons.
    if (!m_programRunState && !threadRunning_ && m_robotMode != RobotModeAuto &&
        !editor_->isReadOnlyModule()) {
        // The list must exist before an entry can be chosen; entry 3 is the page for changing the
        // order.
        buildSidePanel();
        orderEditer_->selectItem(3);
        return;
    }
    LOG_DEBUG(
        "[CodeEditer::mouseDoubleClickSignals] m_programRunState = {}; threadRunning_ = {}; m_robotMode = {}",
        m_programRunState, threadRunning_, m_robotMode);
}

// Finds the point to overwrite and asks before doing so. A selected variable gives its base point;
// a selected move gives the point named in its row. A move with a middle point names more than
// one, so it is refused and the operator has to touch the point itself. The name stays empty in
// the other cases, which ends in a notice.
void CodeEditerGroup::positionRecorder() {
    QString name;
    if (codeCursor_ == 3) {
        QString base;
        if (ProgramDataModel::getInstance()->getBasePointName(selectVariable_, base, true) ==
            QLatin1String("Points")) {
            name = base;
        }
    } else if (codeCursor_ == 2) {
        QString order;
        QString point;
        OrderModel* orders = OrderModel::getInstance();
        orders->isPointMoveLine(cursorRowText(), order, point, true);
        if (orders->isMidPointOrder(order)) {
            notice(4, QT_TRANSLATE_NOOP("QObject", "position recorder"),
                   qtr(QT_TRANSLATE_NOOP(
                       "QObject",
                       "There are multiple points, cannot be updated, need to select the actual point!")));
            return;
        }
        name = point;
    }
    LOG_DEBUG("[CodeEditerGroup::positionRecorder] recorder varName={}", name);
    if (name.isEmpty()) {
        notice(5, QT_TRANSLATE_NOOP("QObject", "Record Pos"),
               qtr(QT_TRANSLATE_NOOP("QObject", "Not select a valid pos variable")));
        return;
    }
    TipWindow::getInstance()->addDialogItem(
        3, qtr("Record Pos"), qtr(QT_TRANSLATE_NOOP("QObject", "Make sure to record pos:%1?")).arg(name), {},
        [this, name] { recordPosition(name); }, qtr("cancel"), qtr("affirm"));
}

// Runs after the operator has affirmed. The callback keeps a copy of the name and nothing of the
// group, so a late answer does not depend on this widget. Only a failure is reported.
void CodeEditerGroup::recordPosition(const QString& name) {
    // Where the robot is when the operator affirms: a status read that begins after this tap.
    ProgramDataModel::getInstance()->recordFreshPointPos(name, MurakRobot::steadyMs(), [name](int ret) {
        if (ret != ResultCode::Success) {
            LOG_ERROR("[CodeEditerGroup::positionRecorder] update point={} fail, ret={}", name, ret);
            notice(5, QT_TRANSLATE_NOOP("QObject", "Record Pos"), alarmMessage(ret));
        }
    });
}

// ---- Run and motion pointers ----

int CodeEditerGroup::runRow() const {
    return codePointer_->runRow().value();
}

int CodeEditerGroup::motionRow() const {
    return codePointer_->motionRow().value();
}

// Row 0 takes the marker away, which is how the other methods clear it when the pointer belongs to
// another module or is unknown.
void CodeEditerGroup::setRunRow(int row) {
    codePointer_->setRunRow(row, editor_, codeRow_);
}

void CodeEditerGroup::setMotionRow(int row) {
    codePointer_->setMotionRow(row, editor_, codeRow_);
}

// Shows the pointer if it lies in the open module and clears the marker if not. With write, the
// program model is given the new pointer too; readRunPointer passes false because its row has just
// been read from the robot. When following is switched on, the cursor goes along.
void CodeEditerGroup::showRunPointer(const QString& thread, const QString& module, int row, bool write) {
    if (module != moduleName_) {
        setRunRow(0);
        return;
    }
    setRunRow(row);
    if (write) {
        ProgramDataModel::getInstance()->setRunPointer(thread, module, row);
    }
    if (RbParaModel::getInstance()->pointerFollow()) {
        editor_->setCursorRow(row);
        updateCodeRow();
    }
}

// Uses the pointer the model holds and reads nothing from the robot. If the model has none for
// this thread, the marker stays where it is.
void CodeEditerGroup::runRowFromModel() {
    QString module;
    int row = 0;
    if (ProgramDataModel::getInstance()->getThreadRunPointer(threadName_, module, row)) {
        setRunRow(module == moduleName_ ? row : 0);
    }
}

void CodeEditerGroup::updateRunPointer() {
    runRowFromModel();
    motionPointerFromModel();
}

// The controller counts rows through its whole program; the model turns such a row into a module
// and a row within it. The result is 0 when that fails or the row lies in a module other than the
// open one.
int CodeEditerGroup::motionRowOf(int controllerRow) const {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QString thread;
    QString module;
    int row = 0;
    if (!model->getRunPointer(model->getThreadIndex(threadName_), controllerRow, thread, module, row)) {
        return 0;
    }
    return module == moduleName_ ? row : 0;
}

// Shows the motion row last stored in the model. Only the thread being run has one, so another
// thread's view clears its marker; a stored row below 1 counts as none.
void CodeEditerGroup::motionPointerFromModel() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (model->getRunThreadName() != threadName_) {
        setMotionRow(0);
        return;
    }
    const int controllerRow = model->getMotionRow();
    setMotionRow(controllerRow < 1 ? 0 : motionRowOf(controllerRow));
}

// Reads the motion row from the robot and stores it in the model, where motionPointerFromModel can
// find it later without another read.
void CodeEditerGroup::updateMotionPointer() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (model->getRunThreadName() != threadName_) {
        setMotionRow(0);
        return;
    }
    const int controllerRow = RbParaModel::getInstance()->readSportRow();
    model->setMotionRow(controllerRow);
    setMotionRow(motionRowOf(controllerRow));
}

// The robot delivers one program pointer per thread, found by the thread's index. An unknown
// thread, a list too short for the index or a row that belongs to no module clears the marker.
void CodeEditerGroup::readRunPointer() {
    const QVector<int> rows = RbParaModel::getInstance()->readProgramPointers();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int index = model->getThreadIndex(threadName_);
    if (index < 0 || index >= rows.size()) {
        setRunRow(0);
        return;
    }
    QString thread;
    QString module;
    int row = 0;
    if (!model->getRunPointer(index, rows[index], thread, module, row)) {
        setRunRow(0);
        return;
    }
    showRunPointer(threadName_, module, row, false);
}

// Starts or stops the polling of both pointers and may be called repeatedly with the same value.
// The flag keeps a second start from connecting the slots twice, which would double the reads on
// each tick.
void CodeEditerGroup::changeTimerSignals(bool on) {
    GlobalTimerModel* timer = GlobalTimerModel::getInstance();
    if (on) {
        if (m_pointerRealTime) {
            return;
        }
        LOG_DEBUG(
            "[CodeEditerGroup::changeTimerSignals] connect pointerRealTime = {}; m_pointerRealTime = {}", on,
            m_pointerRealTime);
        m_pointerRealTime = true;
        motionTickConnection_ =
            connect(timer, &GlobalTimerModel::timer100_signals, this, &CodeEditerGroup::updateMotionPointer);
        runTickConnection_ =
            connect(timer, &GlobalTimerModel::timer100_signals, this, &CodeEditerGroup::readRunPointer);
        return;
    }
    if (m_pointerRealTime) {
        LOG_DEBUG(
            "[CodeEditerGroup::changeTimerSignals] disconnect pointerRealTime = {}; m_pointerRealTime = {}",
            on, m_pointerRealTime);
        m_pointerRealTime = false;
        disconnect(motionTickConnection_);
        disconnect(runTickConnection_);
        // One last read after the polling has stopped, so that the place where the program came to
        // rest is not missed. The model's values are then shown, and they are all that is used if
        // no polling was active.
        updateMotionPointer();
        readRunPointer();
    }
    runRowFromModel();
    motionPointerFromModel();
}

void CodeEditerGroup::refreshPointerTimer() {
    changeTimerSignals(m_programRunState || threadRunning_);
}

void CodeEditerGroup::debuggingProgramFunc(int index) {
    LOG_DEBUG("[CodeEditerGroup::debuggingProgramFunc] Debugging Function index = {}", index);
    if (index == 0) {
        runPointerToMain();
    } else if (index == 1) {
        runPointerToCursor();
    }
}

// Checks the cursor state itself, because it is also reached from the debugging page and from
// runPointerToFunction, where no tool button has done so.
void CodeEditerGroup::runPointerToCursor() {
    bool pointer = false;
    bool record = false;
    bool debugCursor = false;
    bool debugRecord = false;
    if (!cursorAllows(pointer, record, debugCursor, debugRecord) || !pointer) {
        LOG_WARN("[CodeEditerGroup::runPointerToCursor] no row the run pointer may take; codeCursor = {}",
                 codeCursor_);
        return;
    }
    int row = editor_->getCurRow();
    // For a block the pointer goes to its first row whichever keyword was touched: with a block
    // from row 4 to 9 and the cursor on 9, row becomes 4.
    if (codeCursor_ == 4) {
        int last = -1;
        editor_->getSelectRange(row, last);
    }
    showRunPointer(threadName_, moduleName_, row, true);
    updateCodeRow();
}

// Sets the run pointer to the row below the header of the thread's main routine. There must be
// exactly one main module and in it exactly one routine whose name begins with "main"; a module
// with both main and mainLoop is refused.
void CodeEditerGroup::runPointerToMain() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    auto fail = [](const char* text) {
        notice(5, QT_TRANSLATE_NOOP("QObject", "Set run pointer"), qtr(text));
    };
    const QStringList modules = model->findMainModule(threadName_);
    if (modules.size() != 1) {
        fail(QT_TRANSLATE_NOOP("QObject", "Current thread's number of Main-Module != 1."));
        return;
    }
    const QString module = modules.front();
    QStringList mains;
    for (const QString& name : model->getModuleFuncNames(module)) {
        if (name.startsWith(QLatin1String("main"))) {
            mains << name;
        }
    }
    // Of two main routines the pointer could land in either: refused like none.
    if (mains.size() != 1) {
        fail(QT_TRANSLATE_NOOP("QObject", "Current module's number of Main-Func != 1."));
        return;
    }
    // The text comes from the stored project because the main module need not be the open one. The
    // header must match the row completely, so for "main" the row has to read "Func main()" with
    // nothing before or after it.
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QStringList rows =
        store->getModuleText(store->getCurProjectName(), threadName_, module).split(QLatin1Char('\n'));
    const int header = rows.indexOf(QStringLiteral("Func ") + mains.front() + QStringLiteral("()"));
    if (header < 0) {
        fail(QT_TRANSLATE_NOOP("QObject", "Not find Main-Func row."));
        return;
    }
    // The row after the header is the first of the routine's body: a header in row 3 puts the
    // pointer on row 4. For another module only the model is told, and this view's marker is
    // cleared.
    const int row = header + 1;
    if (module != moduleName_) {
        model->setRunPointer(threadName_, module, row);
        setRunRow(0);
    } else {
        model->setRunPointer(threadName_, moduleName_, row);
        setRunRow(row);
    }
}

// Parses the text now in the editor and returns the first row found, or -1. With move, the cursor
// goes one row further: a find in row 7 puts it on row 8 and returns 7. A failed search moves the
// cursor to row 0, so the result is what tells the two apart.
int CodeEditerGroup::cursorToFunction(const QString& text, bool move) {
    const QString fileName = RobotRaskModel::getInstance()->getExistingFileName(modulePath_);
    const CodeParser parser(editor_->toPlainText(), QString(), fileName);
    const QVector<int> rows = parser.findRow(text);
    const int result = rows.isEmpty() ? -1 : rows.front();
    if (move) {
        editor_->setCursorRow(result + 1);
        updateCodeRow();
    }
    return result;
}

// Order matters: the cursor move refreshes the selection state, and runPointerToCursor then judges
// by that state whether the row may take the pointer.
void CodeEditerGroup::runPointerToFunction(const QString& text) {
    cursorToFunction(text, true);
    runPointerToCursor();
    updateCodeRow();
}

// ---- Show and hide ----

void CodeEditerGroup::showEvent(QShowEvent* event) {
    // The panel must be complete before the base class shows the widget. The run state, mode and
    // thread state are read anew afterwards, because their signals are disconnected while the
    // group is hidden.
    buildSidePanel();
    MurakBackLoadWidget::showEvent(event);
    updateCodeRow();
    RbParaModel* params = RbParaModel::getInstance();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    m_programRunState = params->robotMoveThread();
    m_robotMode = params->robotMode();
    threadRunning_ = model->checkThreadIsRunning(threadName_);
    updateEditState();
    refreshPointerTimer();
    // Show events can come more than once without a hide between them. The list doubles as a flag,
    // so the connections are made once for each time hideEvent has cleared it.
    if (shownConnections_.isEmpty()) {
        shownConnections_ << connect(params, &RbParaModel::changeRobotMoveThread, this, [this](bool value) {
            m_programRunState = value;
            runStateChanged();
        });
        shownConnections_ << connect(params, &RbParaModel::changeRobotMode, this, [this](RobotMode mode) {
            m_robotMode = mode;
            runStateChanged();
        });
        shownConnections_ << connect(params, &RbParaModel::threadRunStateChanged, this, [this] {
            threadRunning_ = ProgramDataModel::getInstance()->checkThreadIsRunning(threadName_);
            runStateChanged();
        });
        shownConnections_ << connect(model, &ProgramDataModel::changedMotionPointer, this,
                                     &CodeEditerGroup::motionPointerFromModel);
    }
}

// Applies collected row steps first, while the group is still connected, then gives up the
// connections and the polling. A hidden group thus causes no reads on the timer; showEvent sets
// everything up again.
void CodeEditerGroup::hideEvent(QHideEvent* event) {
    updateLineNumberSwitching();
    for (const QMetaObject::Connection& connection : shownConnections_) {
        disconnect(connection);
    }
    shownConnections_.clear();
    changeTimerSignals(false);
    MurakBackLoadWidget::hideEvent(event);
}

// ---- Side panel and group operations ----

namespace {

struct GroupOperationInfo {
    const char* tip;
    const char* icon;
    const char* selectedIcon;
    int editButton;  // the edit page's button it stands for, -1 none
};

// Positions matter: groupOperationClicked handles 2 (Add), 9 (Load) and 10 (Down) by number, and
// cursorMovedForEditPage takes button 6 as Note. Entries with an edit button get no case of their
// own, since they trigger that button.
const GroupOperationInfo kGroupOperations[] = {
    {QT_TRANSLATE_NOOP("QObject", "Revoke"), "GroupOperation_Revoke.svg", nullptr, EditProgramWidget::Revoke},
    {QT_TRANSLATE_NOOP("QObject", "Recovery"), "GroupOperation_Redo.svg", nullptr,
     EditProgramWidget::Recovery},
    {QT_TRANSLATE_NOOP("QObject", "Add"), "creation.svg", nullptr, -1},
    {QT_TRANSLATE_NOOP("QObject", "Cut"), "GroupOperation_Cut.svg", nullptr, EditProgramWidget::Cut},
    {QT_TRANSLATE_NOOP("QObject", "Copy"), "GroupOperation_Copy.svg", nullptr, EditProgramWidget::Copy},
    {QT_TRANSLATE_NOOP("QObject", "Paste"), "GroupOperation_Paste.svg", nullptr,
     EditProgramWidget::PasteBelow},
    {QT_TRANSLATE_NOOP("QObject", "Note"), "GroupOperation_Note.svg", "GroupOperation_CancelNote.svg",
     EditProgramWidget::Note},
    {QT_TRANSLATE_NOOP("QObject", "Del"), "GroupOperation_Del.svg", nullptr, EditProgramWidget::Delete},
    {QT_TRANSLATE_NOOP("QObject", "Select Range"), "GroupOperation_SelectRange_off.svg", nullptr,
     EditProgramWidget::SelectRange},
    {QT_TRANSLATE_NOOP("QObject", "Load"), "GroupOperation_Load.svg", nullptr, -1},
    {QT_TRANSLATE_NOOP("QObject", "Down"), "GroupOperation_Down.svg", nullptr, -1},
};

QString codeIcon(const char* name) {
    return name == nullptr ? QString() : QStringLiteral(":/image/svg/code/") + QString::fromLatin1(name);
}

}  // namespace

void CodeEditerGroup::setVisible(bool visible) {
    // Before the group shows, so that the side panel shows with its list.
    if (visible) {
        buildSidePanel();
    }
    MurakBackLoadWidget::setVisible(visible);
}

OrderEditer* CodeEditerGroup::sidePanel() {
    buildSidePanel();
    return orderEditer_;
}

EditProgramWidget* CodeEditerGroup::editPage() {
    buildSidePanel();
    return editPage_;
}

AddOrderWidget* CodeEditerGroup::addOrderPage() {
    panelAt(kAddOrderPanel);
    return addOrderPage_;
}

ChangeOrderWidget* CodeEditerGroup::changeOrderPage() {
    panelAt(kChangeOrderPanel);
    return changeOrderPage_;
}

DebuggingProgramWidget* CodeEditerGroup::debugPage() {
    panelAt(kDebugPanel);
    return debugPage_;
}

FuncManagementWidget* CodeEditerGroup::routinePage() {
    panelAt(kRoutinePanel);
    return routinePage_;
}

ProcedureStatementWidget* CodeEditerGroup::statementPage() {
    panelAt(kStatementPanel);
    return statementPage_;
}

// Asking the panel list for an entry is what causes a page to be made on first use. The getters
// above call this only for that effect and then return the member filled in by the make method.
// Kinds other than 0 have no pages.
BaseOrderEditerItem* CodeEditerGroup::panelAt(int entry) {
    buildSidePanel();
    return kind_ == 0 ? orderEditer_->item(entry) : nullptr;
}

// Builds the list of pages once, for kind 0 only. The flag is set at the start so that a call
// coming back during the build returns at once. Connections and the button mapping come before the
// stored states, so that applying them reaches the group operations as well.
void CodeEditerGroup::buildSidePanel() {
    if (kind_ != 0 || sidePanelBuilt_) {
        return;
    }
    sidePanelBuilt_ = true;
    // The edit page is made with the list: the row of group operations stands for its buttons.
    // Each other panel is made when it is first opened; until then what it is told is kept in
    // panelState_ and given to it as it is made.
    editPage_ = new EditProgramWidget(orderEditer_->stackedWidget());
    editPage_->setCodeeditorWidget(ownerPage());
    // The order gives the entry numbers used elsewhere, 0 for the statements up to 5 for
    // debugging. The entry without a make method is the edit page, which already exists.
    const struct {
        const char* key;
        BaseOrderEditerItem* (CodeEditerGroup::*make)();
    } panels[] = {
        {QT_TRANSLATE_NOOP("QObject", "appStatement"), &CodeEditerGroup::makeStatementPage},
        {QT_TRANSLATE_NOOP("QObject", "funcAdmin"), &CodeEditerGroup::makeRoutinePage},
        {QT_TRANSLATE_NOOP("QObject", "addOrder"), &CodeEditerGroup::makeAddOrderPage},
        {QT_TRANSLATE_NOOP("QObject", "changeOrder"), &CodeEditerGroup::makeChangeOrderPage},
        {QT_TRANSLATE_NOOP("QObject", "compileFunc"), nullptr},
        {QT_TRANSLATE_NOOP("QObject", "debugDunc"), &CodeEditerGroup::makeDebugPage},
    };
    for (const auto& panel : panels) {
        if (panel.make == nullptr) {
            orderEditer_->addItem(qtr(panel.key), editPage_);
        } else {
            // Told what it must show once it is registered, as a panel made with the list was.
            orderEditer_->addLazyItem(
                qtr(panel.key), [this, make = panel.make] { return (this->*make)(); },
                [this](BaseOrderEditerItem* made) { panelMade(made); });
        }
    }
    connectEditPage();
    mapGroupOperations();
    applyPendingPanelState();
}

// Like the other make methods, this stores the page in its member before returning it. panelMade
// recognises a page by comparing it with those members.
BaseOrderEditerItem* CodeEditerGroup::makeStatementPage() {
    statementPage_ = new ProcedureStatementWidget(orderEditer_->stackedWidget());
    statementPage_->setCodeeditorWidget(ownerPage());
    return statementPage_;
}

BaseOrderEditerItem* CodeEditerGroup::makeRoutinePage() {
    routinePage_ = new FuncManagementWidget(orderEditer_->stackedWidget());
    routinePage_->setCodeeditorWidget(ownerPage());
    return routinePage_;
}

BaseOrderEditerItem* CodeEditerGroup::makeAddOrderPage() {
    addOrderPage_ = new AddOrderWidget(orderEditer_->stackedWidget());
    addOrderPage_->setCodeeditorWidget(ownerPage());
    return addOrderPage_;
}

BaseOrderEditerItem* CodeEditerGroup::makeChangeOrderPage() {
    changeOrderPage_ = new ChangeOrderWidget(orderEditer_->stackedWidget());
    changeOrderPage_->setCodeeditorWidget(ownerPage());
    return changeOrderPage_;
}

BaseOrderEditerItem* CodeEditerGroup::makeDebugPage() {
    debugPage_ = new DebuggingProgramWidget(orderEditer_->stackedWidget());
    debugPage_->setCodeeditorWidget(ownerPage());
    return debugPage_;
}

void CodeEditerGroup::connectOrderPage(OrderEditerItem* orders) {
    connect(orders, &OrderEditerItem::addInstruction, editor_, &CodeEditer::addInstruction);
    connect(orders, &OrderEditerItem::hideEditerWidget, this, &CodeEditerGroup::hideEditorArea);
    connect(orders, &OrderEditerItem::showEditerWidget, this, &CodeEditerGroup::showEditorArea);
    // From the event loop, after the refresh that announced it has returned.
    connect(this, &CodeEditerGroup::doneUpdateCodeRow, orders, &OrderEditerItem::reloadOrder,
            Qt::QueuedConnection);
}

void CodeEditerGroup::panelMade(BaseOrderEditerItem* panel) {
    // The panel's signals, then the latest word on what it shows.
    if (panel == statementPage_) {
        connect(statementPage_, &ProcedureStatementWidget::openVarEditWidget, this,
                &CodeEditerGroup::hideEditorArea);
        connect(statementPage_, &ProcedureStatementWidget::closeVarEditWidget, this,
                &CodeEditerGroup::showEditorArea);
        if (panelState_.editable) {
            statementPage_->setEditEnabled(*panelState_.editable);
        }
    } else if (panel == routinePage_) {
        connect(routinePage_, &FuncManagementWidget::cursortoFunctionSignal, this,
                &CodeEditerGroup::cursorToFunction, Qt::DirectConnection);
        if (panelState_.editable) {
            routinePage_->setEditable(*panelState_.editable);
        }
        // The flag is needed only up to this point: once the page exists, a finished compile
        // refreshes its list directly.
        if (panelState_.routinesStale) {
            panelState_.routinesStale = false;
            routinePage_->refreshList();
        }
    } else if (panel == addOrderPage_) {
        connectOrderPage(addOrderPage_);
        setAddOrderMotionThread();
    } else if (panel == changeOrderPage_) {
        connectOrderPage(changeOrderPage_);
    } else if (panel == debugPage_) {
        connect(debugPage_, &BaseOrderEditerItem::buttonGroupClick, this,
                &CodeEditerGroup::debuggingProgramFunc);
        connect(debugPage_, &DebuggingProgramWidget::cursortoFunctionSignal, this,
                &CodeEditerGroup::runPointerToFunction);
        // An entry without a value was never set, and the button then keeps the state the page
        // gave it.
        for (int i = 0; i < static_cast<int>(panelState_.debugButtons.size()); ++i) {
            if (const auto& enabled = panelState_.debugButtons[static_cast<std::size_t>(i)]) {
                debugPage_->buttonGroup()->setButtonEnabled(i, *enabled);
            }
        }
    }
}

// Each handler has two ways: with the edit page built it sets the button and mirrors the group
// row, before that it keeps the latest value in pending_. A finished compile likewise marks the
// list of routines as stale if its page does not exist yet.
void CodeEditerGroup::connectEditorToPanels() {
    // From the start: until the panels are built, what these tell them is kept for their build.
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditerGroup::cursorMovedForEditPage);
    // Revoke and Recovery are usable exactly while the editor has something to undo or redo.
    connect(editor_, &CodeEditer::revokeModifySignals, this, [this](bool state) {
        if (editPage_ != nullptr) {
            editPage_->setButtonEnabled(EditProgramWidget::Revoke, state);
            mirrorGroupStates();
        } else {
            pending_.revoke = state;
        }
    });
    connect(editor_, &CodeEditer::cancelRevokeModifySignals, this, [this](bool state) {
        if (editPage_ != nullptr) {
            editPage_->setButtonEnabled(EditProgramWidget::Recovery, state);
            mirrorGroupStates();
        } else {
            pending_.recovery = state;
        }
    });
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::compileDone, this, [this] {
        if (routinePage_ != nullptr) {
            routinePage_->refreshList();
        } else {
            panelState_.routinesStale = true;
        }
    });
}

// Gives the new edit page what it would have been told, in the order that matters: first the row
// text and the two undo states, then the last full state or reset, and finally the range. The
// range comes last because it changes only some of the buttons the full state sets.
void CodeEditerGroup::applyPendingPanelState() {
    const PendingPanels pending = pending_;
    pending_ = PendingPanels();
    if (pending.rowText) {
        editPage_->setCurRowText(*pending.rowText);
    }
    if (pending.revoke) {
        editPage_->setButtonEnabled(EditProgramWidget::Revoke, *pending.revoke);
    }
    if (pending.recovery) {
        editPage_->setButtonEnabled(EditProgramWidget::Recovery, *pending.recovery);
    }
    if (pending.edit == PendingReset) {
        editPage_->resetButtons();
    } else if (pending.edit == PendingState) {
        editPageState(pending.state, pending.changeOrder);
    }
    if (pending.rangeNote) {
        editPage_->setRowEnabled(*pending.rangeNote);
    }
    // Kept rather than emptied, because the pages made later still need panelState_ when panelMade
    // runs for them.
    if (panelState_.editable) {
        for (int entry : {2, 3, 4}) {
            orderEditer_->buttonGroupWidget()->setButtonEnabled(entry, *panelState_.editable);
        }
    }
}

void CodeEditerGroup::connectEditPage() {
    connect(editPage_->buttonGroup(), &ButtonGroup::buttonGroup, this, &CodeEditerGroup::mirrorGroupStates);
    // The text is copied before the deletion, which changes the selection it is taken from.
    connect(editPage_, &EditProgramWidget::cutSelectedRow, this, [this] {
        editPage_->setPasteValue(editor_->getSelectRowsText());
        editor_->deleteRowsRecorded(editor_->getSelectRows());
    });
    connect(editPage_, &EditProgramWidget::copySelectedRow, this, [this] {
        editPage_->setPasteValue(editor_->getSelectRowsText());
        updateCursorState();
    });
    connect(editPage_, &EditProgramWidget::pasteToSelectedRow, this,
            [this](const QString& value, int type) { editor_->addInstruction(value, type); });
    connect(editPage_, &EditProgramWidget::noteSelectedRow, this,
            [this](bool value) { editor_->noteSelectRows(value); });
    connect(editPage_, &EditProgramWidget::deleteSelectedRow, this,
            [this] { editor_->deleteRowsRecorded(editor_->getSelectRows()); });
    connect(editPage_, &EditProgramWidget::revokeModify, editor_, &CodeEditer::revokeModify);
    connect(editPage_, &EditProgramWidget::cancelRevokeModify, editor_, &CodeEditer::cancelRevokeModify);
    connect(editPage_, &EditProgramWidget::openSelectRange, this, &CodeEditerGroup::openSelectRange);
    connect(editPage_, &EditProgramWidget::changeOrder, editor_, &CodeEditer::changeOrder);
}

// Sets the edit page's buttons for the kind of row under the cursor. Before the page exists only
// the latest full state is kept, and it discards an earlier range, since it would have overruled
// it.
void CodeEditerGroup::editPageState(EditState state, bool changeOrder) {
    if (kind_ != 0) {
        return;
    }
    if (editPage_ == nullptr) {
        // A range changes part of the buttons; any other state sets them all.
        if (state == EditRange) {
            pending_.rangeNote = editor_->selectRowsSameNote();
        } else {
            pending_.edit = PendingState;
            pending_.state = state;
            pending_.changeOrder = changeOrder;
            pending_.rangeNote.reset();
        }
        return;
    }
    switch (state) {
        case EditRoutineRow:
            editPage_->lockRowEdit(true);
            editPage_->setChangeOrderEnabled(false);
            break;
        case EditPlaceholder:
            editPage_->lockRowEditKeepPaste(true);
            editPage_->setChangeOrderEnabled(false);
            break;
        case EditStatement:
            editPage_->lockRowEdit(false);
            editPage_->setChangeOrderEnabled(changeOrder);
            break;
        case EditRange:
            editPage_->setRowEnabled(editor_->selectRowsSameNote());
            break;
    }
    mirrorGroupStates();
}

// Before the page exists, the reset takes the place of any stored state, just as it would undo the
// buttons on a live page.
void CodeEditerGroup::editPageResetRange() {
    if (kind_ != 0) {
        return;
    }
    if (editPage_ == nullptr) {
        pending_.edit = PendingReset;
        pending_.rangeNote.reset();
        return;
    }
    editPage_->resetButtons();
}

// Buttons 1 and 3 of the debugging page follow the cursor. The values are stored even when the
// page exists, so a page made later starts with the latest ones.
void CodeEditerGroup::debugPageButtons(bool cursor, bool record) {
    if (kind_ != 0) {
        return;
    }
    panelState_.debugButtons[1] = cursor;
    panelState_.debugButtons[3] = record;
    if (debugPage_ != nullptr) {
        debugPage_->buttonGroup()->setButtonEnabled(1, cursor);
        debugPage_->buttonGroup()->setButtonEnabled(3, record);
    }
}

// Passes the edit permission to the pages that exist and remembers it for the others. With reset,
// the statement and debugging pages also return to their main page.
void CodeEditerGroup::panelsEditable(bool enabled, bool reset) {
    if (kind_ != 0) {
        return;
    }
    // Kept for the panels made later; those are at their main pages already.
    panelState_.editable = enabled;
    panelState_.debugButtons[1] = enabled;
    panelState_.debugButtons[2] = enabled;
    if (statementPage_ != nullptr) {
        statementPage_->setEditEnabled(enabled);
        if (reset) {
            statementPage_->showMainPage();
        }
    }
    if (routinePage_ != nullptr) {
        routinePage_->setEditable(enabled);
    }
    if (debugPage_ != nullptr) {
        debugPage_->buttonGroup()->setButtonEnabled(1, enabled);
        debugPage_->buttonGroup()->setButtonEnabled(2, enabled);
        if (reset) {
            debugPage_->showMainPage();
        }
    }
}

void CodeEditerGroup::setAddOrderMotionThread() {
    if (addOrderPage_ != nullptr) {
        addOrderPage_->setMotionThread(motionThread_);
    }
}

// A group button with a partner on the edit page only triggers that partner. An emitted clicked
// reaches its receivers even when the partner is disabled, so the two buttons must be kept in the
// same state, which mirrorGroupStates does. The remaining three entries are handled by number.
void CodeEditerGroup::groupOperationClicked(int index) {
    buildSidePanel();
    BaseButton* button = groupOperation_->managedAt(index);
    if (button != nullptr && buttonMap_.contains(button)) {
        // The edit page runs its own action, so both rows act alike.
        emit buttonMap_.value(button)->clicked(false);
        mirrorGroupStates();
        return;
    }
    switch (index) {
        case 2:
            orderEditer_->selectItem(2);
            break;
        case 9:
            if (CodeeditorWidget* page = ownerPage()) {
                page->runLoadHook();
            }
            ProgramDataModel::getInstance()->askLoadProject();
            break;
        case 10:
            ProgramDataModel::getInstance()->downCurProject();
            break;
        default:
            break;
    }
}

void CodeEditerGroup::mirrorGroupStates() {
    for (auto it = buttonMap_.constBegin(); it != buttonMap_.constEnd(); ++it) {
        it.key()->setEnabled(it.value()->isEnabled());
    }
}

// Hands the cursor row's text to the edit page, whose answer says whether the row can still be
// noted out. That decides which of its two icons button 6 shows. The group row may not exist, in
// which case only the edit page is told.
void CodeEditerGroup::cursorMovedForEditPage() {
    if (editPage_ == nullptr) {
        pending_.rowText = cursorRowText();
        return;
    }
    const bool notable = editPage_->setCurRowText(cursorRowText());
    if (groupOperation_ == nullptr) {
        return;
    }
    // A row noted out shows the button that removes the mark.
    if (BaseButton* note = groupOperation_->managedAt(6)) {
        note->setSelected(!notable);
    }
    mirrorGroupStates();
}

// Makes the row on the first call; later calls return the same row and ignore the parent they are
// given.
ButtonGroup_H* CodeEditerGroup::groupOperationButtons(QWidget* parent) {
    if (groupOperation_ != nullptr) {
        return groupOperation_;
    }
    groupOperation_ = new ButtonGroup_H(parent != nullptr ? parent : this);
    groupOperation_->setRepetition(true);
    for (const GroupOperationInfo& info : kGroupOperations) {
        BaseButton* button =
            info.selectedIcon != nullptr
                ? groupOperation_->addButton(QStringLiteral("GroupOperation"), codeIcon(info.icon),
                                             codeIcon(info.selectedIcon), QString())
                : groupOperation_->addButton(QStringLiteral("GroupOperation"), codeIcon(info.icon),
                                             QString());
        button->setObjectName(QStringLiteral("GroupOperation"));
        button->setToolTip(qtr(info.tip));
    }
    connect(groupOperation_, &ButtonGroup::buttonGroup, this, &CodeEditerGroup::groupOperationClicked);
    mapGroupOperations();
    return groupOperation_;
}

// Called both when the side panel is built and when the row is made, since either can come first.
// The earlier call finds one of them null and returns; the later one fills the map, and a filled
// map is never built again.
void CodeEditerGroup::mapGroupOperations() {
    // The row stands for the edit page's buttons once the side panel is built; the row shows
    // only with the group, which builds the panel first.
    if (groupOperation_ == nullptr || editPage_ == nullptr || !buttonMap_.isEmpty()) {
        return;
    }
    int index = 0;
    for (const GroupOperationInfo& info : kGroupOperations) {
        // The index advances for each entry, including those without an edit button, so it stays
        // in step with the row's buttons.
        BaseButton* button = groupOperation_->managedAt(index++);
        if (button != nullptr && info.editButton >= 0) {
            if (BaseButton* edit = editPage_->buttonGroup()->managedAt(info.editButton)) {
                buttonMap_.insert(button, edit);
            }
        }
    }
    mirrorGroupStates();
}

void CodeEditerGroup::resetSidePanel() {
    showEditorArea();
    orderEditer_->setCurrentPage(0);
    orderEditer_->showAllMainPages();
}

// Gives the whole width to the side panel, up to 800, and locks the module chooser, as the
// module's text is out of sight. The test uses isHidden, which reflects the explicit hide and not
// whether the group around it happens to be visible.
void CodeEditerGroup::hideEditorArea() {
    if (editorArea_->isHidden()) {
        return;
    }
    editorArea_->hide();
    orderEditer_->setMaximumWidth(800);
    if (groupOperation_ != nullptr) {
        groupOperation_->hide();
    }
    if (CodeeditorWidget* page = ownerPage()) {
        page->setModuleChooserEnabled(false);
    }
}

// Counterpart of hideEditorArea. setFixedWidth sets both limits to 300; a later hide raises only
// the maximum, so the panel can then be between 300 and 800 wide.
void CodeEditerGroup::showEditorArea() {
    if (!editorArea_->isHidden()) {
        return;
    }
    editorArea_->show();
    orderEditer_->setFixedWidth(300);
    if (groupOperation_ != nullptr) {
        groupOperation_->show();
    }
    if (CodeeditorWidget* page = ownerPage()) {
        page->setModuleChooserEnabled(true);
    }
}

// The flag still describes the state before the click and is turned over last. Closing also
// returns the panel to page 0, so it opens on its list the next time.
void CodeEditerGroup::toggleSidePanel() {
    if (toggle_->isSelected()) {
        orderEditer_->hide();
        orderEditer_->setCurrentPage(0);
    } else {
        orderEditer_->show();
    }
    toggle_->setSelected(!toggle_->isSelected());
}
