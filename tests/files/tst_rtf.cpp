// The RTF reader of the help pages: what it makes of small documents, of
// what word processors save, and of damaged or hostile input.

#include "windows/help/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <memory>

using namespace zv;

namespace {

// Returns a document the caller owns, or null when readRtf refuses the input. The tests wrap the
// result in a unique_ptr and check it before use.
QTextDocument* read(const QByteArray& rtf) {
    auto* document = new QTextDocument;
    if (!readRtf(rtf, *document)) {
        delete document;
        return nullptr;
    }
    return document;
}

// The formatting of a run in a few letters: b, i, u, s (struck), the size
// when it is not 12 points, the colour, sup/sub.
QString flags(const QTextCharFormat& f) {
    // The order of the checks fixes the order inside the angle brackets, so an expected string has
    // to list bold, italic, underline and strike-out first, then size, colour and background, as
    // in "<b 16pt>".
    QStringList out;
    if (f.fontWeight() >= QFont::Bold) out << QStringLiteral("b");
    if (f.fontItalic()) out << QStringLiteral("i");
    if (f.fontUnderline()) out << QStringLiteral("u");
    if (f.fontStrikeOut()) out << QStringLiteral("s");
    // An unset point size reads as 0 and would show as "0pt", so a run counts as plain here only
    // if the reader gave it 12 points explicitly.
    if (f.fontPointSize() != 12) out << QString::number(f.fontPointSize()) + QStringLiteral("pt");
    // The test is whether a brush is present, not which colour it has: text set explicitly to
    // black would show "#000000", while text in the automatic colour must carry no brush.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) out << f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        out << QStringLiteral("bg") + f.background().color().name();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) out << QStringLiteral("sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) out << QStringLiteral("sub");
    return out.join(QLatin1Char(' '));
}

// Every run of the document: "<b i>text" for a formatted run, the bare
// text for a plain one; runs joined by "|", paragraphs by "¶", a line break
// inside a paragraph shown as "↵".
QString runs(const QTextDocument& document) {
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList parts;
        // Qt keeps neighbouring text of equal format in one fragment, so a run ends where the
        // format changes, not where the RTF has a control word. An empty paragraph has no
        // fragments and adds an empty string, which gives "a¶¶b".
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QStringLiteral("↵"));
            const QString f = flags(fragment.charFormat());
            parts << (f.isEmpty() ? text : QLatin1Char('<') + f + QLatin1Char('>') + text);
        }
        blocks << parts.join(QLatin1Char('|'));
    }
    return blocks.join(QStringLiteral("¶"));
}

// The outer group counts too, so the deepest level is depth + 1: nested(MaxGroupDepth - 1) just
// reaches the limit and nested(MaxGroupDepth) passes it by one. The \b stands in the innermost
// group, so the closing "b" must come out plain.
QByteArray nested(int depth) {
    return "{\\rtf1 a" + QByteArray(depth, '{') + "\\b deep" + QByteArray(depth, '}') + "b}";
}

} // namespace

// Qt Test runs the private slots and feeds each slot that has a partner named with the suffix
// _data from that partner's table, one call per row. The names of the pairs must therefore stay in
// step.
class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void paragraphFormats();
    void listItemsHang();
    void wordProcessors_data();
    void wordProcessors();
    void refusesWhatIsNotRtf_data();
    void refusesWhatIsNotRtf();
    void fileMustBeAnOrdinaryFile();
    void paragraphsAreBounded();
    void hostileCorpusReads();
};

// Each row is checked twice: "plain" against toPlainText(), "runs" against the notation of runs().
// The two differ where Qt's plain text loses something: a line break becomes "\n" like a paragraph
// end, and a no-break space becomes an ordinary space.
void TestRtf::reads_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("runs");

    QTest::newRow("plain text") << QByteArray("{\\rtf1\\ansi Hello world}") << "Hello world"
                                << "Hello world";
    // Line ends in the source are not text. The space in the result is the one that follows the CR
    // LF.
    QTest::newRow("text split over source lines")
        << QByteArray("{\\rtf1 Hello\r\n world}") << "Hello world"
        << "Hello world";
    QTest::newRow("bold, italic, underline runs")
        << QByteArray("{\\rtf1 a {\\b b} {\\i c} \\ul d\\ulnone  e\\strike f}") << "a b c d ef"
        << "a |<b>b| |<i>c| |<u>d| e|<s>f";
    QTest::newRow("switched off by 0")
        << QByteArray("{\\rtf1\\b bold\\b0  plain \\i it\\i0  \\ul u\\ul0  x}")
        << "bold plain it u x"
        << "<b>bold| plain |<i>it| |<u>u| x";
    QTest::newRow("par and line") << QByteArray("{\\rtf1 one\\par two\\line three}")
                                  << "one\ntwo\nthree"
                                  << "one¶two↵three";
    QTest::newRow("the last par leaves no empty paragraph") << QByteArray("{\\rtf1 a\\par}") << "a"
                                                            << "a";
    QTest::newRow("an empty paragraph in between")
        << QByteArray("{\\rtf1 a\\par\\par b}") << "a\n\nb"
        << "a¶¶b";
    // \fs36 is 36 / 2 = 18 points. Without a number \fs goes back to the default of 12, so
    // "normal" is a plain run.
    QTest::newRow("font sizes in half points")
        << QByteArray("{\\rtf1 \\fs36 big\\fs20 small\\fs normal}") << "bigsmallnormal"
        << "<18pt>big|<10pt>small|normal";
    // The bare semicolon at the start of the table is entry 0, the automatic colour, which makes
    // red 1 and navy 2. Index 9 lies outside the table and also gives no colour, so "auto" and
    // "unknown" share one format and merge into one run.
    QTest::newRow("colour table")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                      "\\cf1 red\\cf2 navy\\cf0 auto\\cf9 unknown}")
        << "rednavyautounknown"
        << "<#ff0000>red|<#000080>navy|autounknown";
    QTest::newRow("highlight from the colour table")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}\\highlight1 mark\\highlight0 "
                      "x}")
        << "markx"
        << "<bg#ffff00>mark|x";
    // The input names no code page, yet the bytes are read as 1250: FB is ű and F5 is ő, where
    // 1252 would give û and õ.
    QTest::newRow("code page 1250 escapes")
        << QByteArray("{\\rtf1 t\\'fbz\\'f5 \\'c1rv\\'edzt\\'fbr\\'f5 \\'d5\\'db}")
        << "tűző Árvíztűrő ŐŰ"
        << "tűző Árvíztűrő ŐŰ";
    QTest::newRow("escape in capitals") << QByteArray("{\\rtf1 \\'F5\\'FB}") << "őű"
                                        << "őű";
    QTest::newRow("unicode with its fallback")
        << QByteArray("{\\rtf1 \\u337?sz \\u8364\\'80 \\u-3913?}") << "ősz € \uF0B7"
        << "ősz € \uF0B7";
    QTest::newRow("uc2 drops two fallback characters")
        << QByteArray("{\\rtf1\\uc2 \\u337??x\\uc0 \\u369 y}") << "őxűy"
        << "őxűy";
    QTest::newRow("fallback count restored after a group")
        << QByteArray("{\\rtf1{\\uc3 \\u337abc}\\u369?d}") << "őűd"
        << "őűd";
    // Four fallback characters are due but the group closes first. The count left over must not
    // carry on and eat the "x".
    QTest::newRow("fallback ends at a brace") << QByteArray("{\\rtf1\\uc4 {\\u337}x}") << "őx"
                                              << "őx";
    // The halves are -10179 + 65536 = D83D and -8704 + 65536 = DE00, together U+1F600. The "?"
    // between them is fallback and must not break the pair.
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("\xF0\x9F\x98\x80")
        << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("surrogate without its partner")
        << QByteArray("{\\rtf1 \\u-10179?x}") << "\uFFFDx"
        << "\uFFFDx";
    // Fonts, styles, document info, pictures and headers are skipped by name, without needing \*.
    // An unknown word is skipped with its group only when \* precedes it; the next row shows the
    // other case.
    QTest::newRow("ignorable destinations skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\stylesheet{\\s0 Normal;}}"
                      "{\\info{\\title C\\'edm}}{\\*\\generator X}{\\*\\unknownthing junk}"
                      "{\\pict\\wmetafile8 0102ab}{\\header head}text}")
        << "text"
        << "text";
    QTest::newRow("unknown group that is not ignorable shows its text")
        << QByteArray("{\\rtf1 a{\\somethingnew b}c}") << "abc"
        << "abc";
    QTest::newRow("nested groups restore the formatting")
        << QByteArray("{\\rtf1 a{\\b b{\\i c}d}e}") << "abcde"
        << "a|<b>b|<b i>c|<b>d|e";
    QTest::newRow("plain resets the characters")
        << QByteArray("{\\rtf1\\b\\i\\fs30 x\\plain y}") << "xy"
        << "<b i 15pt>x|y";
    QTest::newRow("superscript and subscript")
        << QByteArray("{\\rtf1 m{\\super 2}H{\\sub 2}O}") << "m2H2O"
        << "m|<sup>2|H|<sub>2|O";
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v hidden}b}") << "ab"
                                 << "ab";
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt here}}}")
        << "see here"
        << "see here";
    // \- is an optional hyphen and leaves nothing, while \_ becomes the non-breaking hyphen
    // U+2011. \~ is U+00A0, seen as such only in the runs column.
    QTest::newRow("control symbols")
        << QByteArray("{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\e}") << "a bc\u2011d{}\\e"
        << "a\u00A0bc\u2011d{}\\e";
    QTest::newRow("named characters")
        << QByteArray("{\\rtf1 \\ldblquote a\\rdblquote\\endash b\\emdash\\bullet}")
        << "\u201Ca\u201D\u2013b\u2014\u2022"
        << "\u201Ca\u201D\u2013b\u2014\u2022";
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << "a\tb"
                         << "a\tb";
    // A cell ends with a tab, the last one of a row too, and \row ends the paragraph, hence the
    // tab just before "¶".
    QTest::newRow("table cells and rows")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row c}") << "a\tb\t\nc"
        << "a\tb\t¶c";
    // The same byte B7 is a bullet under the symbol font and a middle dot outside it. The \f1 is
    // confined to its group, so the second B7 is read in code page 1250 again.
    QTest::newRow("bullet in a symbol font")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
                      "{\\pntext\\f1\\'b7\\tab}item \\'b7}")
        << "\u2022\titem \u00B7"
        << "\u2022\titem \u00B7";
    QTest::newRow("bullet in a font named Symbol")
        << QByteArray("{\\rtf1{\\fonttbl\\f3\\froman Symbol;}{\\listtext\\f3\\'b7\\tab}x}")
        << "\u2022\tx"
        << "\u2022\tx";
    // The space after \bin4 ends the word, and the four bytes "}{}}" are data. The next brace
    // closes the picture, so "b" is text of the outer group.
    QTest::newRow("binary data skipped, braces and all")
        << QByteArray("{\\rtf1 a{\\pict\\bin4 }{}}}b}") << "ab"
        << "ab";
    QTest::newRow("white space before the document") << QByteArray("\r\n {\\rtf1 x}") << "x"
                                                     << "x";
    QTest::newRow("text after the document's last brace") << QByteArray("{\\rtf1 a}b}}") << "a"
                                                          << "a";
    QTest::newRow("braces left open") << QByteArray("{\\rtf1 a{\\b b") << "ab"
                                      << "a|<b>b";
    QTest::newRow("cut off in an escape") << QByteArray("{\\rtf1 k\\'f") << "k"
                                          << "k";
    QTest::newRow("cut off after a backslash") << QByteArray("{\\rtf1 x\\") << "x"
                                               << "x";
    QTest::newRow("cut off in a control word") << QByteArray("{\\rtf1 x\\b") << "x"
                                               << "x";
    // A broken escape loses its backslash and quote but not the characters after them, so both
    // letters "z" remain.
    QTest::newRow("escape with a bad digit") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb"
                                             << "azzb";
    QTest::newRow("nesting up to the limit") << nested(RtfLimits::MaxGroupDepth - 1) << "adeepb"
                                             << "a|<b>deep|b";
    // The text beyond the limit is dropped, but its braces still have to be paired off, or the "b"
    // after them would be lost or would land in the wrong group.
    QTest::newRow("nesting beyond the limit is skipped") << nested(RtfLimits::MaxGroupDepth) << "ab"
                                                         << "ab";
    // A reader that called itself once per brace could run out of stack at this depth.
    QTest::newRow("nesting far beyond the limit") << nested(100000) << "ab"
                                                  << "ab";
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1\\fs99999999999999999 a\\u99999999999?b\\cf4294967297 "
                      "c\\u-99999999?d}")
        << "a\uFFFDbc\uFFFDd"
        << "<200pt>a\uFFFDbc\uFFFDd";
    // The long word must neither act as \b nor spill its letters into the text.
    QTest::newRow("overlong control word")
        << QByteArray("{\\rtf1 \\" + QByteArray(5000, 'b') + " x}") << "x"
        << "x";
}

void TestRtf::reads() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, plain);
    QFETCH(QString, runs);
    std::unique_ptr<QTextDocument> document(read(rtf));
    QVERIFY(document);
    QCOMPARE(document->toPlainText(), plain);
    // The variable fetched above hides the function of the same name, so the call needs the
    // leading "::".
    QCOMPARE(::runs(*document), runs);
}

void TestRtf::paragraphFormats() {
    std::unique_ptr<QTextDocument> document(
        read("{\\rtf1\\pard\\qc centred\\par"
             "\\pard\\li720\\ri300\\fi-360\\sb120\\sa240 hanging\\par"
             "\\pard\\qr right\\par"
             "\\pard\\qj\\sl360\\slmult1 justified\\par"
             "{\\pard\\qc inner\\par}after\\par "
             "end\\qc\\par}"));
    QVERIFY(document);
    // There are seven \par words, one of them inside the inner group, and the last opens no eighth
    // paragraph.
    QCOMPARE(document->blockCount(), 7);
    auto block = [&](int n) { return document->findBlockByNumber(n).blockFormat(); };
    QCOMPARE(block(0).alignment(), Qt::AlignHCenter);
    QCOMPARE(block(1).alignment(), Qt::AlignLeft);
    // Twips become pixels at 96 dpi: 15 twips a pixel.
    QCOMPARE(block(1).leftMargin(), 48.0);
    QCOMPARE(block(1).rightMargin(), 20.0);
    QCOMPARE(block(1).textIndent(), -24.0);
    QCOMPARE(block(1).topMargin(), 8.0);
    QCOMPARE(block(1).bottomMargin(), 16.0);
    QCOMPARE(block(2).alignment(), Qt::AlignRight);
    // The second paragraph set \li720; \pard has to clear it, or 48 would show here.
    QCOMPARE(block(2).leftMargin(), 0.0);
    QCOMPARE(block(3).alignment(), Qt::AlignJustify);
    QCOMPARE(block(3).lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    // With \slmult1 the value counts in 240ths of a line: 360 / 240 = 150 per cent.
    QCOMPARE(block(3).lineHeight(), 150.0);
    // A group's paragraph formatting ends with the group.
    QCOMPARE(block(4).alignment(), Qt::AlignHCenter);
    // "after" stands outside the inner group and so gets back the \qj that was in force before it,
    // not the group's \qc.
    QCOMPARE(block(5).alignment(), Qt::AlignJustify);
    // The formatting in effect at the \par is the paragraph's.
    QCOMPARE(block(6).alignment(), Qt::AlignHCenter);
}

void TestRtf::listItemsHang() {
    // A bullet hangs left of the indent and its tab reaches the indent; tab
    // stops are measured from the page's edge, right-aligned ones end there.
    std::unique_ptr<QTextDocument> document(
        read("{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\pard\\fi-300\\li660"
             "{\\pntext\\f1\\'b7\\tab}item\\par"
             "\\pard\\tqr\\tx6000\\tx1500 a\\tab b\\tab c\\par"
             "\\pard\\li720\\tx1500 a\\tab b\\par"
             "\\pard\\li100\\fi-900 x\\par}"));
    QVERIFY(document);
    // Without a margin, x = 0 is the page's edge, so the positions below can be compared directly
    // with twips divided by 15.
    document->setDocumentMargin(0);
    document->setTextWidth(600);
    (void)document->documentLayout()->documentSize();
    // The x at which character `at` of block `n` begins, in pixels.
    auto x = [&](int n, int at) {
        const QTextBlock block = document->findBlockByNumber(n);
        return block.layout()->lineAt(0).cursorToX(at);
    };
    const QTextBlockFormat item = document->findBlockByNumber(0).blockFormat();
    // 660 / 15 = 44 and -300 / 15 = -20, so the bullet starts at 44 - 20 = 24 and its tab carries
    // "item" to 44.
    QCOMPARE(item.leftMargin(), 44.0);
    QCOMPARE(item.textIndent(), -20.0);
    QCOMPARE(x(0, 0), 24.0);  // the bullet
    QCOMPARE(x(0, 2), 44.0);  // "item", at the indent
    // The stops are given out of order, 6000 before 1500, yet the first tab must go to the nearer
    // one. \tqr applies to the \tx that follows it and not to the next, so the stop at 1500 is a
    // left one.
    QCOMPARE(x(1, 2), 100.0); // "b" at the left tab of 1500 twips
    // In "a, tab, b, tab, c" the "c" is character 4, so position 5 is its right edge.
    QCOMPARE(x(1, 5), 400.0); // "c" ends at the right tab of 6000 twips
    // The margin is 720 / 15 = 48. Measured from the indent, the tab would land at 148 instead of
    // 100.
    QCOMPARE(x(2, 2), 100.0); // an indented paragraph's tab: still from the edge
    // A first line never starts left of the page.
    const QTextBlockFormat over = document->findBlockByNumber(3).blockFormat();
    // \li100 with \fi-900 would start the line at about 6.7 - 60 pixels, so the negative indent
    // has to be cut back to the size of the margin.
    QCOMPARE(over.leftMargin() + over.textIndent(), 0.0);
}

// "someRuns" names runs that must occur, not the full list, and "listBlock" is the number of the
// first list item, counted from 0.
void TestRtf::wordProcessors_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("someRuns");
    QTest::addColumn<int>("listBlock");

    QTest::newRow("WordPad") << "wordpad.rtf"
                             << "Bevásárlólista\nMa a piacon ezeket kell megvenni:\n"
                                "•\tkörösi alma\n•\ttűző paprika\nÖsszesen: 2000 Ft\nkészpénzben"
                             << QStringList{"<b 16pt>Bevásárlólista", "<i 11pt #c00000>piacon",
                                            "<u 11pt>Összesen:"}
                             << 2;
    // The colour ends before the last word, so the coloured run keeps its trailing space and
    // "pirosan" is expected as a plain run of its own.
    QTest::newRow("LibreOffice")
        << "libreoffice.rtf"
        << "Használati útmutató\nA játék őszi díja külön is.\n•\tElső pont\n•\tMásodik pont\n"
           "Középen, pirosan"
        << QStringList{"<b 18pt>Használati útmutató", "<b>díja", "<i>külön",
                       "<#c9211e>Középen, "
                       "pirosan"}
        << 2;
    QTest::newRow("Word") << "word.rtf"
                          << "Szabályok\nHa a két kocka egyforma, újra dobsz.\n•\tElső pont\n"
                             "•\tMásodik pont, hivatkozással"
                          << QStringList{"<b 14pt #000080>Szabályok", "<b 11pt>újra",
                                         "<u 11pt #0000ff>hivatkozással"}
                          << 2;
}

void TestRtf::wordProcessors() {
    QFETCH(QString, file);
    QFETCH(QString, plain);
    QFETCH(QStringList, someRuns);
    QFETCH(int, listBlock);
    const QString path = QFINDTESTDATA(QStringLiteral("../kit/corpus/rtf/") + file);
    QVERIFY(!path.isEmpty());
    QTextDocument document;
    QVERIFY(readRtfFile(path, document));
    QCOMPARE(document.toPlainText(), plain);
    // Splitting at both separators gives the bare runs, and contains() compares whole entries, so
    // text with the wrong flags, or a run cut in two, fails.
    const QStringList all = runs(document).split(QRegularExpression(QStringLiteral("[|¶]")));
    for (const QString& run : someRuns)
        QVERIFY2(all.contains(run), qPrintable(run + QStringLiteral(" in ") + all.join(u'|')));
    const QTextBlockFormat item = document.findBlockByNumber(listBlock).blockFormat();
    // The same hanging indent is expected from all three programs: the bullet at 48 - 24 = 24
    // pixels, the text at 48.
    QCOMPARE(item.leftMargin(), 48.0);
    QCOMPARE(item.textIndent(), -24.0);
}

void TestRtf::refusesWhatIsNotRtf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The header has to come first. White space may precede it, as a row of reads_data() shows,
    // but other text may not.
    QTest::newRow("plain text") << QByteArray("Hello {\\rtf1 x}");
    QTest::newRow("html") << QByteArray("<html><body>x</body></html>");
    QTest::newRow("only the start") << QByteArray("{\\rt");
    // The opening takes 7 bytes and the brace 1, so the input is 8 bytes over the limit although
    // it is otherwise well formed.
    QTest::newRow("too long") << QByteArray("{\\rtf1 ") +
                                     QByteArray(RtfLimits::MaxInputBytes, 'x') + "}";
}

void TestRtf::refusesWhatIsNotRtf() {
    QFETCH(QByteArray, bytes);
    QTextDocument document;
    // The old text is there to show that a refusal leaves the document untouched instead of
    // emptying it.
    document.setPlainText(QStringLiteral("what was there"));
    QVERIFY(!readRtf(bytes, document));
    QCOMPARE(document.toPlainText(), QStringLiteral("what was there"));
}

void TestRtf::fileMustBeAnOrdinaryFile() {
    QTemporaryDir dir;
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    QVERIFY(!readRtfFile(dir.filePath(QStringLiteral("missing.rtf")), document));
    QVERIFY(!readRtfFile(dir.path(), document));
    QFile big(dir.filePath(QStringLiteral("big.rtf")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("{\\rtf1 ");
    big.write(QByteArray(RtfLimits::MaxInputBytes, 'x'));
    // Closing writes out what is buffered, so the reader meets the full size on disk, 7 bytes over
    // the limit.
    big.close();
    QVERIFY(!readRtfFile(big.fileName(), document));
    // One check covers the three refusals above: the missing file, the folder and the file that is
    // too big.
    QCOMPARE(document.toPlainText(), QStringLiteral("before"));

    QFile good(dir.filePath(QStringLiteral("good.rtf")));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("{\\rtf1 fine}");
    good.close();
    QVERIFY(readRtfFile(good.fileName(), document));
    // On success the old content is replaced, not added to.
    QCOMPARE(document.toPlainText(), QStringLiteral("fine"));
}

void TestRtf::paragraphsAreBounded() {
    QByteArray rtf = "{\\rtf1 ";
    // 500 paragraphs more than the limit, so that stopping exactly at it can be told from merely
    // slowing down.
    for (int i = 0; i < RtfLimits::MaxParagraphs + 500; ++i)
        rtf += "p\\par ";
    rtf += "}";
    std::unique_ptr<QTextDocument> document(read(rtf));
    QVERIFY(document);
    QCOMPARE(document->blockCount(), RtfLimits::MaxParagraphs);
    // The text past the limit is dropped. If it were appended to the last paragraph, that would
    // hold a row of "p" instead of one.
    QCOMPARE(document->lastBlock().text(), QStringLiteral("p"));
}

void TestRtf::hostileCorpusReads() {
    // Every seed of the fuzzer's corpus reads, or is refused, quickly.
    const QString folder = QFINDTESTDATA("../kit/corpus/rtf");
    QVERIFY(!folder.isEmpty());
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    // With an empty folder the loop would do nothing and the test would pass without reading a
    // file.
    QVERIFY(files.size() >= 10);
    QElapsedTimer timer;
    timer.start();
    for (const QString& name : files) {
        QTextDocument document;
        // The result is ignored on purpose, since a refusal is as good as a success here.
        readRtfFile(dir.filePath(name), document);
        // Setting a width and asking for the size forces a layout, so the time measured includes
        // laying out what was read, not just parsing it.
        document.setTextWidth(400);
        QVERIFY(document.size().height() >= 0);
    }
    QVERIFY2(timer.elapsed() < 60000, "the corpus took over a minute");
}

// Supplies main() with an application object, which fonts and text layout need. The moc file is
// included because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
