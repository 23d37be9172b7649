/*
 * Runs the word list generator as a separate process on a small dictionary and compares its output
 * file byte for byte with the expected list. Input and output live in a temporary directory that
 * is removed with the test. A second test checks only that a missing input gives a non-zero exit
 * code.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Puts the FF FE byte order mark first, then copies the string's 16-bit units as they lie in
// memory, two bytes each. That gives little-endian text only on a little-endian host.
QByteArray utf16le(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Returns the output, or a short message when a step fails, so the failure shows up in the
// caller's comparison.
QByteArray runGenerator(const QTemporaryDir& dir, const QByteArray& input) {
    QFile in(dir.filePath("in.dict.yaml"));
    if (!in.open(QIODevice::WriteOnly) || in.write(input) != input.size()) {
        return "cannot write the input";
    }
    // Closing flushes QFile's buffer; otherwise the generator could read an incomplete file.
    in.close();
    QProcess generator;
    generator.start(TOLVANE_MAKEPINYIN, {in.fileName(), dir.filePath("out.txt")});
    // The wait also returns false when the program could not be started, not only after 60
    // seconds.
    if (!generator.waitForFinished(60000) || generator.exitCode() != 0) {
        return "generator failed: " + generator.readAllStandardError();
    }
    QFile out(dir.filePath("out.txt"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray("no output");
}

TEST(WordListGenerator, FiltersOrdersAndWritesUtf16) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray input = QString::fromUtf8(
                                 "# Rime dictionary\n"
                                 "中\tzhong\t1\n"  // before the "..." line: header, not an entry
                                 "---\nname: pinyin_simp\n...\n\n"
                                 "中国\tzhong guo\t500\n"
                                 "的\tde\t900\n"
                                 "我们\two men\t500\n"  // same weight: kept after 中国
                                 "中华人民共和\tzhong hua ren min gong he\t99\n"  // too long
                                 "ab\tab\t5\n"                                    // not ideographs
                                 "㐀\tqiu\t5\n"                                   // outside the range
                                 "中心\tzhongxin\t5\n"  // one syllable, two characters
                                 "绿\tlü\t5\n"          // not a-z
                                 "女\tNv\t5\n"          // upper case
                                 "一\tyi\n"             // no weight
                                 "人\tren\t7\n"
                                 "中国人\tzhong guo ren\t3\n"
                                 "\n")
                                 .toUtf8();
    // Sorted by falling weight: 900, 500, 500, 7, 3. The two entries of weight 500 keep their
    // input order, and weights gain one decimal.
    const QString expected = QString::fromUtf8(
        "的 900.0 0 de\n"
        "人 7.0 0 ren\n"
        "中国 500.0 0 zhong guo\n"
        "我们 500.0 0 wo men\n"
        "中国人 3.0 0 zhong guo ren\n");
    const QByteArray first = runGenerator(dir, input);
    EXPECT_EQ(first, utf16le(expected));
    // Same input, same bytes.
    EXPECT_EQ(runGenerator(dir, input), first);
}

TEST(WordListGenerator, UnreadableInputFails) {
    QProcess generator;
    generator.start(TOLVANE_MAKEPINYIN, {"/nonexistent/in.yaml", "/nonexistent/out.txt"});
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_NE(generator.exitCode(), 0);
}

}  // namespace
