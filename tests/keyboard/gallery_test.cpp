// Renders the keyboards into PNG sheets in the build tree, one per language, for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QTranslator>
#include <QVBoxLayout>

#include "fixture.h"
#include "keyboard/chinesewidget.h"
#include "keyboard/keyboard.h"
#include "keyboard/numberkeyboard.h"

namespace {

struct Panel {
    QString caption;
    QImage image;
};

// Measures first and paints second, so both loops must advance by the same amounts. Panels of 600
// x 200 and 190 x 190 give a sheet 600 + 32 = 632 wide and 16 + (28 + 200 + 16) + (28 + 190 + 16)
// = 494 high.
QImage sheet(const QList<Panel>& panels) {
    const int margin = 16;
    const int captionHeight = 28;
    int width = 0;
    int height = margin;
    for (const Panel& p : panels) {
        width = std::max(width, p.image.width());
        height += captionHeight + p.image.height() + margin;
    }
    QImage out(width + 2 * margin, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the panels do not cover the margins or the space
    // beside a narrower one.
    out.fill(QColor("#eef2f5"));
    QPainter painter(&out);
    QFont font = QApplication::font();
    // A size in pixels keeps the caption within its 28-pixel row whatever the screen's resolution.
    font.setPixelSize(16);
    painter.setFont(font);
    int y = margin;
    for (const Panel& p : panels) {
        painter.drawText(QRect(margin, y, width, captionHeight), Qt::AlignLeft | Qt::AlignVCenter, p.caption);
        y += captionHeight;
        painter.drawImage(margin, y, p.image);
        y += p.image.height() + margin;
    }
    return out;
}

// Takes one keyboard through its states in turn, so the order of the switches matters: each
// picture starts from the state the last one left. The widgets are built anew on each call, after
// the caller has installed the translator, so their texts come out in that language.
QList<Panel> renderPanels(bool chinese) {
    QWidget window;
    window.setGeometry(0, 0, 800, 600);
    auto* edit = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(edit);
    kbtest::activate(&window);

    Murak::Keyboard keyboard(nullptr, 600, 200);
    keyboard.setBoundWidget(&window);
    keyboard.setTargetWidget(edit);
    keyboard.show();
    // Showing the keyboard can take the activation away from the window, so it is made active
    // again before the field gets the focus.
    kbtest::activate(&window);
    edit->setFocus();

    auto caption = [chinese](const char* en, const char* zh) {
        return chinese ? QString::fromUtf8(zh) : QString::fromUtf8(en);
    };
    QList<Panel> panels;
    panels.append({caption("Full keyboard, lower case", "全键盘，小写"), keyboard.grab().toImage()});
    keyboard.switchCapsLock();
    panels.append({caption("Full keyboard, upper case", "全键盘，大写"), keyboard.grab().toImage()});
    // Back to lower case first, so that the later letters are found by their lower-case labels.
    keyboard.switchCapsLock();
    keyboard.switchSpecialChar();
    panels.append(
        {caption("Full keyboard, symbols (?123)", "全键盘，符号 (?123)"), keyboard.grab().toImage()});
    // Leaves the symbol page before pinyin input is switched on, because tapLetters needs the keys
    // to show letters again.
    keyboard.switchSpecialChar();
    keyboard.switchEnOrCh();
    kbtest::tapLetters(&keyboard, "zhong");
    panels.append({caption("Pinyin input: candidates of \"zhong\"", "拼音输入：\"zhong\" 的候选词"),
                   keyboard.grab().toImage()});

    Murak::NumberKeyboard keypad(nullptr, 190, 190);
    keypad.setBoundWidget(&window);
    keypad.show();
    panels.append({caption("Numeric keypad", "数字键盘"), keypad.grab().toImage()});
    return panels;
}

// Font, style sheet and translator belong to the whole application. The font and style are set
// once for both languages and reset at the end, while the translator is changed per language.
TEST(Gallery, KeyboardSheetsInBothLanguages) {
    // Saving a picture does not create its directory, so that has to exist beforehand.
    QDir().mkpath(TOLVANE_GALLERY_DIR);
    const int fontId = QFontDatabase::addApplicationFont(":/font/Arial.ttf");
    const QFont oldFont = QApplication::font();
    // A negative id means the font could not be added; the sheets are then drawn in the
    // application's current font.
    if (fontId >= 0) {
        // Unhinted, as the program draws its font.
        QFont font(QFontDatabase::applicationFontFamilies(fontId).value(0));
        font.setHintingPreference(QFont::PreferNoHinting);
        QApplication::setFont(font);
    }
    QFile qss(":/qss/demo.qss");
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));

    struct Language {
        const char* file;
        const char* translation;  // null: the English source texts
    };
    const Language languages[] = {{"keyboard.png", nullptr}, {"keyboard-zh_CN.png", "Tolvane_zh_CN.qm"}};
    for (const Language& language : languages) {
        QTranslator translator;
        if (language.translation != nullptr) {
            ASSERT_TRUE(translator.load(QString(TOLVANE_PROGRAM_DIR "/") + language.translation));
            QCoreApplication::installTranslator(&translator);
        }
        const QList<Panel> panels = renderPanels(language.translation != nullptr);
        // Removed before the next language is rendered. In the English pass nothing was installed,
        // and the call then has no effect.
        QCoreApplication::removeTranslator(&translator);
        // One panel each for lower case, upper case, symbols, pinyin candidates and the keypad.
        ASSERT_EQ(panels.size(), 5);
        for (const Panel& p : panels) {
            EXPECT_FALSE(p.image.isNull()) << p.caption.toStdString();
        }
        const QString path = QString(TOLVANE_GALLERY_DIR "/") + language.file;
        EXPECT_TRUE(sheet(panels).save(path)) << path.toStdString();
    }
    qApp->setStyleSheet(QString());
    QApplication::setFont(oldFont);
}

}  // namespace
