#include "windows/help/rtf_reader.h"

#include "engine/cp1250.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv {
namespace {

// Lengths in RTF are twips; the document lays out in pixels at 96 dpi.
constexpr double TwipsPerPixel = 15.0;
// Indents, tab stops and spacing beyond 22 inches are nobody's intent.
constexpr int MaxTwips = 31680;
constexpr int MaxTabStops = 64;
constexpr int MaxColours = 1024;
constexpr int MaxSymbolFonts = 256;
constexpr int MaxFallbackSkip = 16;
// A control word is at most 32 letters; its number is cut to this many.
constexpr int MaxWordLength = 32;
constexpr long long MaxParameter = 2'000'000'000;

double pixels(int twips) {
    return twips / TwipsPerPixel;
}

int clampTwips(int value, int low = -MaxTwips) {
    return std::clamp(value, low, MaxTwips);
}

// The character formatting of a group, as RTF keeps it.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int halfPoints = 24; // \fs: RTF's default is 12 point
    int colour = 0;      // \cf: index into the colour table, 0 for automatic
    int background = 0;  // \highlight, \cb
    int vertical = 0;    // -1 subscript, 1 superscript
    int font = 0;        // \f: only used to recognise symbol fonts
    bool operator==(const CharState&) const = default;
};

// The paragraph formatting in effect, applied to a paragraph when it ends.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // \sl: 0 automatic
    bool lineMultiple = false;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    QList<QTextOption::Tab> tabs;
};

enum class Destination { Text, FontTable, ColourTable };

struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int fallbackLength = 1; // \uc
};

// What a control word does.
enum class Word {
    // Not known, or a group to leave out; the two tables.
    Unknown,
    SkipGroup,
    FontTable,
    ColourTable,
    // Breaks and paragraph formatting.
    Par,
    Line,
    Tab,
    Cell,
    Page,
    Pard,
    AlignLeft,
    AlignCentre,
    AlignRight,
    Justify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    TabStop,
    TabRight,
    TabCentre,
    DefaultTab,
    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    FontSize,
    Colour,
    Highlight,
    Super,
    Sub,
    NoSuperSub,
    Font,
    // Inside the font and colour tables.
    FontCharset,
    Red,
    Green,
    Blue,
    // Characters: Unicode with its fallback, binary data, named ones (\emdash).
    Unicode,
    FallbackLength,
    Binary,
    Character
};

struct WordInfo {
    Word word;
    char16_t character = 0;
};

const std::unordered_map<std::string_view, WordInfo>& words() {
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t{
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColourTable}},
            {"par", {Word::Par}},
            {"line", {Word::Line}},
            {"tab", {Word::Tab}},
            {"cell", {Word::Cell}},
            {"nestcell", {Word::Cell}},
            {"row", {Word::Par}},
            {"nestrow", {Word::Par}},
            {"page", {Word::Page}},
            {"pard", {Word::Pard}},
            {"plain", {Word::Plain}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ul", {Word::Underline}},
            {"uld", {Word::Underline}},
            {"uldb", {Word::Underline}},
            {"uldash", {Word::Underline}},
            {"uldashd", {Word::Underline}},
            {"uldashdd", {Word::Underline}},
            {"ulhwave", {Word::Underline}},
            {"ulth", {Word::Underline}},
            {"ulw", {Word::Underline}},
            {"ulwave", {Word::Underline}},
            {"ululdbwave", {Word::Underline}},
            {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::Strike}},
            {"striked", {Word::Strike}},
            {"v", {Word::Hidden}},
            {"fs", {Word::FontSize}},
            {"cf", {Word::Colour}},
            {"highlight", {Word::Highlight}},
            {"cb", {Word::Highlight}},
            {"chcbpat", {Word::Highlight}},
            {"super", {Word::Super}},
            {"sub", {Word::Sub}},
            {"nosupersub", {Word::NoSuperSub}},
            {"f", {Word::Font}},
            {"fcharset", {Word::FontCharset}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"ql", {Word::AlignLeft}},
            {"qc", {Word::AlignCentre}},
            {"qr", {Word::AlignRight}},
            {"qj", {Word::Justify}},
            {"li", {Word::LeftIndent}},
            {"ri", {Word::RightIndent}},
            {"fi", {Word::FirstIndent}},
            {"sb", {Word::SpaceBefore}},
            {"sa", {Word::SpaceAfter}},
            {"sl", {Word::LineSpacing}},
            {"slmult", {Word::LineMultiple}},
            {"tx", {Word::TabStop}},
            {"tqr", {Word::TabRight}},
            {"tqdec", {Word::TabRight}},
            {"tqc", {Word::TabCentre}},
            {"deftab", {Word::DefaultTab}},
            {"u", {Word::Unicode}},
            {"uc", {Word::FallbackLength}},
            {"bin", {Word::Binary}},
            {"emdash", {Word::Character, u'\u2014'}},
            {"endash", {Word::Character, u'\u2013'}},
            {"bullet", {Word::Character, u'\u2022'}},
            {"lquote", {Word::Character, u'\u2018'}},
            {"rquote", {Word::Character, u'\u2019'}},
            {"ldblquote", {Word::Character, u'\u201C'}},
            {"rdblquote", {Word::Character, u'\u201D'}},
            {"emspace", {Word::Character, u'\u2003'}},
            {"enspace", {Word::Character, u'\u2002'}},
            {"qmspace", {Word::Character, u'\u2005'}},
            {"zwj", {Word::Character, u'\u200D'}},
            {"zwnj", {Word::Character, u'\u200C'}},
        };
        // Groups whose text is not part of the page: tables of styles and
        // lists, document information, pictures, objects, headers and
        // footers, notes, the instructions of fields (their result shows).
        constexpr std::string_view skipped =
            "stylesheet info pict object objdata header headerl headerr headerf footer footerl "
            "footerr footerf footnote annotation atnid atnauthor filetbl revtbl listtable "
            "listoverridetable pn pntxta pntxtb fldinst xe tc txe rxe themedata "
            "colorschememapping datastore latentstyles nonshppict shp shpinst sp template "
            "generator rsidtbl xmlnstbl mmathPr pgdsctbl listpicture bkmkstart bkmkend userprops "
            "docvar ftnsep ftnsepc ftncn aftnsep aftnsepc aftncn comment nextfile background do "
            "wgrffmtfilter passwordhash";
        for (std::size_t at = 0; at < skipped.size();) {
            const std::size_t space = std::min(skipped.find(' ', at), skipped.size());
            t.emplace(skipped.substr(at, space - at), WordInfo{Word::SkipGroup});
            at = space + 1;
        }
        return t;
    }();
    return table;
}

// Code page 1250 for the bytes of \'xx escapes (and stray 8-bit text).
const std::array<char16_t, 256>& codePage() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray bytes(128, '\0');
        for (int b = 0; b < 128; ++b) {
            t[static_cast<std::size_t>(b)] = static_cast<char16_t>(b);
            bytes[b] = static_cast<char>(b + 128);
        }
        // The one byte code page converts byte for byte; a byte it leaves
        // undefined comes back as '?'.
        const QString text = fromCp1250(bytes);
        for (int b = 0; b < 128; ++b)
            t[static_cast<std::size_t>(b + 128)] = b < text.size() ? text[b].unicode() : u'?';
        return t;
    }();
    return table;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One pass over the bytes: every byte is looked at once, groups are kept on
// a stack of bounded depth, and text goes into the document run by run.
class Reader {
public:
    Reader(const QByteArray& rtf, QTextDocument& document)
        : m_p(rtf.constData()), m_end(rtf.constData() + rtf.size()), m_document(document),
          m_cursor(&document) {}

    void run();

private:
    void openGroup();
    bool closeGroup();
    void controlWord();
    void controlSymbol(char c);
    void apply(const WordInfo& info, bool hasParameter, int parameter);
    void text(char16_t c);
    void byte(unsigned char b);
    void destinationText(char16_t c);
    bool consumeFallback();
    void skipGroup();

    void flush();
    void startParagraphIfPending();
    void endParagraph();
    void finish();
    QTextCharFormat charFormat(const CharState& chars) const;
    QTextBlockFormat blockFormat(const ParaState& para) const;
    QColor colour(int index) const;

    const char* m_p;
    const char* m_end;
    QTextDocument& m_document;
    QTextCursor m_cursor;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    int m_skipDepth = 0;         // inside a skipped group: its open braces
    bool m_skipPopsState = true; // the skipped group has its state stacked
    bool m_groupStart = false;   // the last token opened a group
    bool m_ignorable = false;    // "\*" right after the brace
    int m_fallbackLeft = 0;      // fallback characters of \u still to drop
    bool m_done = false;         // nothing more is read
    bool m_finished = false;     // the last paragraph has its formatting

    QString m_run;
    CharState m_runFormat;
    bool m_paragraphPending = false; // a \par whose next paragraph has not begun
    int m_paragraphs = 1;

    std::vector<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;
    std::vector<int> m_symbolFonts;
    int m_fontEntry = 0;
    bool m_fontEntrySymbol = false;
    QString m_fontName;
    int m_defaultTab = 720;
};

void Reader::run() {
    m_document.setUndoRedoEnabled(false);
    m_document.clear();
    while (m_p < m_end && *m_p != '{') // white space before the document
        ++m_p;
    while (m_p < m_end && !m_done) {
        const char c = *m_p++;
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            if (!closeGroup()) m_done = true;
            break;
        case '\\':
            controlWord();
            break;
        case '\r':
        case '\n':
            break;
        default:
            m_groupStart = false;
            if (m_skipDepth > 0 || consumeFallback()) break;
            if (c == '\t')
                text(u'\t');
            else
                byte(static_cast<unsigned char>(c));
        }
    }
    finish(); // a document cut off before its last brace keeps what was read
    QTextOption option = m_document.defaultTextOption();
    option.setTabStopDistance(pixels(std::clamp(m_defaultTab, 60, MaxTwips)));
    m_document.setDefaultTextOption(option);
}

void Reader::openGroup() {
    m_fallbackLeft = 0;
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        return;
    }
    if (static_cast<int>(m_stack.size()) >= RtfLimits::MaxGroupDepth) {
        m_skipDepth = 1;
        m_skipPopsState = false;
        return;
    }
    m_stack.push_back(m_state);
    m_groupStart = true;
    m_ignorable = false;
}

bool Reader::closeGroup() {
    m_fallbackLeft = 0;
    m_groupStart = false;
    if (m_skipDepth > 0) {
        if (--m_skipDepth > 0 || !m_skipPopsState) return true;
    }
    if (m_stack.empty()) return false;
    if (m_state.destination == Destination::FontTable) destinationText(u';');
    if (m_stack.size() == 1) {
        // The document's own group closes: the page is complete.
        finish();
        return false;
    }
    m_state = m_stack.back();
    m_stack.pop_back();
    return true;
}

void Reader::skipGroup() {
    m_skipDepth = 1;
    m_skipPopsState = true;
}

// Drops one character of the plain-text fallback that follows \uN.
bool Reader::consumeFallback() {
    if (m_fallbackLeft <= 0) return false;
    --m_fallbackLeft;
    return true;
}

void Reader::controlWord() {
    if (m_p >= m_end) return;
    if (!isLetter(*m_p)) {
        controlSymbol(*m_p++);
        return;
    }
    const char* start = m_p;
    while (m_p < m_end && isLetter(*m_p))
        ++m_p;
    const auto length = m_p - start;
    bool negative = false;
    if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
        negative = true;
        ++m_p;
    }
    bool hasParameter = false;
    long long value = 0;
    while (m_p < m_end && isDigit(*m_p)) {
        hasParameter = true;
        if (value < MaxParameter) value = value * 10 + (*m_p - '0');
        ++m_p;
    }
    if (m_p < m_end && *m_p == ' ') ++m_p;
    const int parameter = static_cast<int>(std::min(value, MaxParameter)) * (negative ? -1 : 1);

    const std::string_view name(start, static_cast<std::size_t>(length));
    const auto found = length <= MaxWordLength ? words().find(name) : words().end();
    const WordInfo info = found != words().end() ? found->second : WordInfo{Word::Unknown};

    if (info.word == Word::Binary) {
        // Binary data: skipped whatever it holds, braces included.
        const auto n = std::min<long long>(std::max(parameter, 0), m_end - m_p);
        m_p += n;
        m_groupStart = false;
        return;
    }
    const bool groupStart = m_groupStart;
    m_groupStart = false;
    if (m_skipDepth > 0) return;
    if (consumeFallback()) return;
    if (groupStart && m_ignorable && info.word != Word::FontTable &&
        info.word != Word::ColourTable) {
        // "{\*\word": a destination this reader need not know.
        skipGroup();
        return;
    }
    apply(info, hasParameter, parameter);
}

void Reader::controlSymbol(char c) {
    const bool groupStart = m_groupStart;
    m_groupStart = false;
    if (c == '\'') {
        // \'xx: one byte of the code page; a cut-off escape gives nothing.
        int b = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0) {
            b = b * 16 + hexValue(*m_p++);
            ++digits;
        }
        if (m_skipDepth > 0 || consumeFallback() || digits < 2) return;
        byte(static_cast<unsigned char>(b));
        return;
    }
    if (m_skipDepth > 0) return;
    if (c == '*') {
        m_ignorable = groupStart;
        m_groupStart = groupStart;
        return;
    }
    if (consumeFallback()) return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        text(static_cast<char16_t>(c));
        break;
    case '~':
        text(u'\u00A0');
        break;
    case '_':
        text(u'\u2011');
        break;
    case '\r':
    case '\n':
        endParagraph();
        break;
    default: // \- (optional hyphen), \| and the like show nothing
        break;
    }
}

void Reader::apply(const WordInfo& info, bool hasParameter, int parameter) {
    GroupState& s = m_state;
    CharState& ch = s.chars;
    ParaState& para = s.para;
    const bool on = !hasParameter || parameter != 0;
    switch (info.word) {
    case Word::Unknown:
    case Word::Binary:
        break;
    case Word::SkipGroup:
        skipGroup();
        break;
    case Word::FontTable:
        s.destination = Destination::FontTable;
        m_fontName.clear();
        m_fontEntrySymbol = false;
        break;
    case Word::ColourTable:
        s.destination = Destination::ColourTable;
        m_colourGiven = false;
        break;
    case Word::Par:
        endParagraph();
        break;
    case Word::Page:
        endParagraph();
        break;
    case Word::Line:
        text(QChar::LineSeparator);
        break;
    case Word::Tab:
    case Word::Cell:
        text(u'\t');
        break;
    case Word::Pard:
        para = ParaState{};
        break;
    case Word::Plain:
        ch = CharState{};
        break;
    case Word::Bold:
        ch.bold = on;
        break;
    case Word::Italic:
        ch.italic = on;
        break;
    case Word::Underline:
        ch.underline = on;
        break;
    case Word::UnderlineNone:
        ch.underline = false;
        break;
    case Word::Strike:
        ch.strike = on;
        break;
    case Word::Hidden:
        ch.hidden = on;
        break;
    case Word::FontSize:
        ch.halfPoints = hasParameter ? std::clamp(parameter, 2, 400) : 24;
        break;
    case Word::Colour:
        ch.colour = std::max(parameter, 0);
        break;
    case Word::Highlight:
        ch.background = std::max(parameter, 0);
        break;
    case Word::Super:
        ch.vertical = on ? 1 : 0;
        break;
    case Word::Sub:
        ch.vertical = on ? -1 : 0;
        break;
    case Word::NoSuperSub:
        ch.vertical = 0;
        break;
    case Word::Font:
        if (s.destination == Destination::FontTable) {
            m_fontEntry = parameter;
            m_fontEntrySymbol = false;
            m_fontName.clear();
        } else {
            ch.font = parameter;
        }
        break;
    case Word::FontCharset:
        if (s.destination == Destination::FontTable && parameter == 2) m_fontEntrySymbol = true;
        break;
    case Word::Red:
        m_red = std::clamp(parameter, 0, 255);
        m_colourGiven = true;
        break;
    case Word::Green:
        m_green = std::clamp(parameter, 0, 255);
        m_colourGiven = true;
        break;
    case Word::Blue:
        m_blue = std::clamp(parameter, 0, 255);
        m_colourGiven = true;
        break;
    case Word::AlignLeft:
        para.align = Qt::AlignLeft;
        break;
    case Word::AlignCentre:
        para.align = Qt::AlignHCenter;
        break;
    case Word::AlignRight:
        para.align = Qt::AlignRight;
        break;
    case Word::Justify:
        para.align = Qt::AlignJustify;
        break;
    case Word::LeftIndent:
        para.leftIndent = clampTwips(parameter);
        break;
    case Word::RightIndent:
        para.rightIndent = clampTwips(parameter);
        break;
    case Word::FirstIndent:
        para.firstIndent = clampTwips(parameter);
        break;
    case Word::SpaceBefore:
        para.spaceBefore = clampTwips(parameter, 0);
        break;
    case Word::SpaceAfter:
        para.spaceAfter = clampTwips(parameter, 0);
        break;
    case Word::LineSpacing:
        para.lineSpacing = clampTwips(parameter);
        break;
    case Word::LineMultiple:
        para.lineMultiple = on;
        break;
    case Word::TabStop:
        if (para.tabs.size() < MaxTabStops)
            para.tabs.append(QTextOption::Tab(pixels(clampTwips(parameter, 0)), para.nextTabType));
        para.nextTabType = QTextOption::LeftTab;
        break;
    case Word::TabRight:
        para.nextTabType = QTextOption::RightTab;
        break;
    case Word::TabCentre:
        para.nextTabType = QTextOption::CenterTab;
        break;
    case Word::DefaultTab:
        m_defaultTab = parameter;
        break;
    case Word::Unicode: {
        // A signed 16-bit number; what lies beyond is no character.
        int code = parameter < 0 ? parameter + 65536 : parameter;
        if (code < 0 || code > 0xFFFF) code = 0xFFFD;
        text(static_cast<char16_t>(code));
        m_fallbackLeft = s.fallbackLength;
        break;
    }
    case Word::FallbackLength:
        s.fallbackLength = std::clamp(parameter, 0, MaxFallbackSkip);
        break;
    case Word::Character:
        text(info.character);
        break;
    }
}

void Reader::byte(unsigned char b) {
    const bool symbolFont = std::find(m_symbolFonts.begin(), m_symbolFonts.end(),
                                      m_state.chars.font) != m_symbolFonts.end();
    if (symbolFont && m_state.destination == Destination::Text) {
        // Word processors write a list's bullet in the Symbol or Wingdings
        // font; its code means another character there.
        if (b == 0xB7) return text(u'\u2022');
        if (b == 0xA7) return text(u'\u25AA');
        if (b == 0xD8) return text(u'\u27A2');
    }
    text(codePage()[b]);
}

void Reader::text(char16_t c) {
    if (m_state.destination != Destination::Text) return destinationText(c);
    if (m_state.chars.hidden) return;
    if (c < 0x20 && c != u'\t') return;
    startParagraphIfPending();
    if (m_done) return;
    if (!(m_runFormat == m_state.chars)) {
        flush();
        m_runFormat = m_state.chars;
    }
    m_run.append(QChar(c));
}

// Text inside the font table names the fonts; inside the colour table each
// ";" ends an entry.
void Reader::destinationText(char16_t c) {
    if (m_state.destination == Destination::ColourTable) {
        if (c != u';') return;
        if (static_cast<int>(m_colours.size()) < MaxColours)
            m_colours.push_back(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
        return;
    }
    if (c != u';') {
        if (m_fontName.size() < 64) m_fontName.append(QChar(c));
        return;
    }
    const QString name = m_fontName.trimmed();
    const bool symbol = m_fontEntrySymbol || name.compare(u"Symbol", Qt::CaseInsensitive) == 0 ||
                        name.startsWith(u"Wingdings", Qt::CaseInsensitive);
    if (symbol && static_cast<int>(m_symbolFonts.size()) < MaxSymbolFonts)
        m_symbolFonts.push_back(m_fontEntry);
    m_fontName.clear();
    m_fontEntrySymbol = false;
}

void Reader::flush() {
    if (m_run.isEmpty()) return;
    // A surrogate without its partner is no character.
    for (qsizetype i = 0; i < m_run.size(); ++i) {
        const QChar c = m_run[i];
        if (c.isHighSurrogate() && i + 1 < m_run.size() && m_run[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            m_run[i] = QChar::ReplacementCharacter;
    }
    m_cursor.insertText(m_run, charFormat(m_runFormat));
    m_run.clear();
}

void Reader::startParagraphIfPending() {
    if (!m_paragraphPending) return;
    m_paragraphPending = false;
    if (m_paragraphs >= RtfLimits::MaxParagraphs) {
        m_done = true;
        return;
    }
    ++m_paragraphs;
    m_cursor.insertBlock(blockFormat(m_state.para), charFormat(m_state.chars));
}

// A \par ends its paragraph with the formatting in effect there; the next
// paragraph begins only when something follows, so the \par that ends the
// last paragraph leaves no empty one behind.
void Reader::endParagraph() {
    if (m_state.destination != Destination::Text) return;
    startParagraphIfPending();
    if (m_done) return;
    flush();
    m_cursor.setBlockFormat(blockFormat(m_state.para));
    if (m_cursor.block().length() <= 1) m_cursor.setBlockCharFormat(charFormat(m_state.chars));
    m_paragraphPending = true;
}

void Reader::finish() {
    if (m_finished) return;
    m_finished = true;
    flush();
    if (!m_paragraphPending) m_cursor.setBlockFormat(blockFormat(m_state.para));
    m_paragraphPending = false;
}

QColor Reader::colour(int index) const {
    if (index <= 0 || index >= static_cast<int>(m_colours.size())) return {};
    return m_colours[static_cast<std::size_t>(index)];
}

QTextCharFormat Reader::charFormat(const CharState& chars) const {
    QTextCharFormat f;
    f.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(chars.italic);
    f.setFontUnderline(chars.underline);
    f.setFontStrikeOut(chars.strike);
    f.setFontPointSize(chars.halfPoints / 2.0);
    if (const QColor c = colour(chars.colour); c.isValid()) f.setForeground(c);
    if (const QColor c = colour(chars.background); c.isValid()) f.setBackground(c);
    if (chars.vertical != 0)
        f.setVerticalAlignment(chars.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                  : QTextCharFormat::AlignSubScript);
    return f;
}

QTextBlockFormat Reader::blockFormat(const ParaState& para) const {
    QTextBlockFormat f;
    f.setAlignment(para.align);
    const int left = std::max(para.leftIndent, 0);
    // A hanging first line never starts left of the page.
    const int first = std::max(para.firstIndent, -left);
    f.setLeftMargin(pixels(left));
    f.setRightMargin(pixels(std::max(para.rightIndent, 0)));
    f.setTextIndent(pixels(first));
    f.setTopMargin(pixels(para.spaceBefore));
    f.setBottomMargin(pixels(para.spaceAfter));
    if (para.lineSpacing > 0 && para.lineMultiple)
        f.setLineHeight(std::clamp(para.lineSpacing * 100.0 / 240.0, 50.0, 400.0),
                        QTextBlockFormat::ProportionalHeight);
    else if (para.lineSpacing > 0)
        f.setLineHeight(pixels(para.lineSpacing), QTextBlockFormat::MinimumHeight);
    // RTF measures tab stops from the page's edge, Qt from where the line
    // begins; the first line, where tabs stand in lists and tables, decides.
    const double lineStart = pixels(left + first);
    QList<QTextOption::Tab> tabs;
    for (const QTextOption::Tab& tab : para.tabs)
        if (tab.position > lineStart)
            tabs.append(QTextOption::Tab(tab.position - lineStart, tab.type));
    // A list item's bullet is followed by a tab that reaches the indent.
    if (first < 0) tabs.append(QTextOption::Tab(pixels(-first), QTextOption::LeftTab));
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
        return a.position < b.position;
    });
    if (!tabs.isEmpty()) f.setTabPositions(tabs);
    return f;
}

// The document begins with its group and the word \rtf; some writers put
// white space before it.
bool looksLikeRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && i < 64 &&
           (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

} // namespace

bool readRtf(const QByteArray& rtf, QTextDocument& document) {
    if (rtf.size() > RtfLimits::MaxInputBytes || !looksLikeRtf(rtf)) return false;
    Reader(rtf, document).run();
    return true;
}

bool readRtfFile(const QString& path, QTextDocument& document) {
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(RtfLimits::MaxInputBytes + 1);
    return readRtf(bytes, document);
}

} // namespace zv
