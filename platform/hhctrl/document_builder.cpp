/*
 * Turns the HTML of a help page into a HelpDocument: a title, a flat list of blocks with styled
 * text runs, link targets and anchors. Build pulls tokens in order; OnTag sends tags to handlers
 * from a table, and OnText passes visible text through Append and AppendRaw into the open block or
 * table cell that Sink chooses. Handlers mostly change counters and flags, which CurrentStyle
 * reads as text is added and Indent as a block opens. CloseBlock and OnTableEnd move finished
 * blocks into the document, so what is open must be closed before the result is handed out.
 */
#include "document_builder.h"

#include "html_tokenizer.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace platform::hhctrl {

namespace {

// The no-break space U+00A0 is not listed, so it is neither merged nor trimmed.
bool IsCollapsibleSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Characters that show nothing on a terminal and could upset it.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsBlank(const std::vector<TextRun>& runs) {
    return std::all_of(runs.begin(), runs.end(), [](const TextRun& run) {
        return std::all_of(run.text.begin(), run.text.end(),
                           [](char32_t c) { return c == ' ' || c == '\n'; });
    });
}

// Works back across runs: "Go " followed by a run of " " loses the second run and ends as "Go".
void TrimTrailingSpace(std::vector<TextRun>& runs) {
    while (!runs.empty()) {
        std::u32string& text = runs.back().text;
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
            text.pop_back();
        }
        if (!text.empty()) {
            return;
        }
        runs.pop_back();
    }
}

std::u32string CollapseSpace(std::u32string_view text) {
    std::u32string out;
    for (const char32_t c : text) {
        // Tabs and newlines are also controls, so they are tested here first; otherwise they would
        // vanish and join the words around them. "  Save \n as " becomes "Save as".
        if (IsCollapsibleSpace(c)) {
            if (!out.empty() && out.back() != ' ') {
                out.push_back(' ');
            }
        } else if (!IsControl(c)) {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// depth is 1 for the outermost list, so bullets go "* ", "- ", "* " as lists nest; an ordered item
// 3 gets "3. ".
std::u32string ListMarker(bool ordered, int number, std::size_t depth) {
    if (ordered) {
        const std::string digits = std::to_string(number);
        std::u32string marker(digits.begin(), digits.end());
        return marker + U". ";
    }
    return depth % 2 == 1 ? U"* " : U"- ";
}

// Good for one page: Build moves doc_ out and does not reset the counters.
class DocumentBuilder {
public:
    HelpDocument Build(std::u32string_view html);

private:
    using TagHandler = void (DocumentBuilder::*)(const HtmlToken&);
    // OnTag calls either member unchecked, so both have to be set; OnNothing fills the side that
    // has no work.
    struct TagHandlers {
        TagHandler start;
        TagHandler end;
    };
    struct ListFrame {
        bool ordered;
        int next;
    };

    static const std::unordered_map<std::string, TagHandlers>& Handlers();

    void OnTag(const HtmlToken& token);
    void OnText(std::u32string_view text);

    // Block structure.
    void OnHeading(const HtmlToken& token);
    void OnParagraphBreak(const HtmlToken& token);
    void OnLineBreak(const HtmlToken& token);
    void OnListStart(const HtmlToken& token);
    void OnListEnd(const HtmlToken& token);
    void OnListItem(const HtmlToken& token);
    void OnTerm(const HtmlToken& token);
    void OnDefinition(const HtmlToken& token);
    void OnDefinitionEnd(const HtmlToken& token);
    void OnQuoteStart(const HtmlToken& token);
    void OnQuoteEnd(const HtmlToken& token);
    void OnPreStart(const HtmlToken& token);
    void OnPreEnd(const HtmlToken& token);
    void OnRule(const HtmlToken& token);
    void OnTableStart(const HtmlToken& token);
    void OnTableEnd(const HtmlToken& token);
    void OnRow(const HtmlToken& token);
    void OnCell(const HtmlToken& token);
    // Inline.
    void OnStrongStart(const HtmlToken&) { ++strong_; }
    // Clamped at 0, so a stray end tag cannot cancel a later start tag. The counts let the same
    // style nest.
    void OnStrongEnd(const HtmlToken&) { strong_ = std::max(0, strong_ - 1); }
    void OnEmphasisStart(const HtmlToken&) { ++emphasis_; }
    void OnEmphasisEnd(const HtmlToken&) { emphasis_ = std::max(0, emphasis_ - 1); }
    void OnCodeStart(const HtmlToken&) { ++code_; }
    void OnCodeEnd(const HtmlToken&) { code_ = std::max(0, code_ - 1); }
    void OnAnchorStart(const HtmlToken& token);
    void OnAnchorEnd(const HtmlToken&) { link_ = -1; }
    void OnImage(const HtmlToken& token);
    void OnTitleStart(const HtmlToken&) { inTitle_ = true; }
    void OnHiddenStart(const HtmlToken&) { hidden_ = true; }
    void OnNothing(const HtmlToken&) {}

    void OpenBlock(Block::Kind kind, int level = 0, std::u32string marker = {});
    void CloseBlock();
    void CloseCell();
    void AddAnchor(const std::u32string& name);
    std::vector<TextRun>& Sink();
    void Append(std::u32string_view text);
    void AppendRaw(std::u32string text);
    bool AtLineStart();
    std::uint8_t CurrentStyle() const;
    int Indent() const;

    HelpDocument doc_;
    Block current_;
    bool open_ = false;
    // Anchor names that wait for the next block or table to open.
    std::vector<std::u32string> pendingAnchors_;
    std::vector<ListFrame> lists_;
    int quoteDepth_ = 0;
    bool inDefinition_ = false;
    bool inTerm_ = false;
    int pre_ = 0;
    bool preFirstLine_ = false;
    int strong_ = 0;
    int emphasis_ = 0;
    int code_ = 0;
    // Index into doc_.links of the link around the current text, or -1 for none.
    int link_ = -1;
    bool inTitle_ = false;
    bool hidden_ = false;
    // Tables: only the outermost one keeps its grid; a nested one flows into its cell.
    int tableDepth_ = 0;
    Block table_;
    TableCell cell_;
    bool cellOpen_ = false;
};

const std::unordered_map<std::string, DocumentBuilder::TagHandlers>& DocumentBuilder::Handlers() {
    using B = DocumentBuilder;
    // Built once, on the first call, and shared by all builders. A tag missing from it has no
    // effect on layout, while its text still flows on.
    static const std::unordered_map<std::string, TagHandlers> table = [] {
        std::unordered_map<std::string, TagHandlers> map;
        for (const char* heading : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
            map[heading] = {&B::OnHeading, &B::OnParagraphBreak};
        }
        for (const char* block :
             {"p", "div", "center", "address", "section", "article", "header", "footer", "main",
              "nav", "aside", "figure", "figcaption", "form", "fieldset", "body", "caption"}) {
            map[block] = {&B::OnParagraphBreak, &B::OnParagraphBreak};
        }
        for (const char* list : {"ul", "ol", "menu", "dir"}) {
            map[list] = {&B::OnListStart, &B::OnListEnd};
        }
        for (const char* strong : {"b", "strong"}) {
            map[strong] = {&B::OnStrongStart, &B::OnStrongEnd};
        }
        for (const char* emphasis : {"i", "em", "var", "cite", "dfn", "u"}) {
            map[emphasis] = {&B::OnEmphasisStart, &B::OnEmphasisEnd};
        }
        for (const char* code : {"code", "kbd", "samp", "tt"}) {
            map[code] = {&B::OnCodeStart, &B::OnCodeEnd};
        }
        for (const char* pre : {"pre", "listing", "xmp", "plaintext"}) {
            map[pre] = {&B::OnPreStart, &B::OnPreEnd};
        }
        for (const char* hidden : {"script", "style", "textarea"}) {
            map[hidden] = {&B::OnHiddenStart, &B::OnNothing};
        }
        map["br"] = {&B::OnLineBreak, &B::OnLineBreak};
        map["li"] = {&B::OnListItem, &B::OnParagraphBreak};
        map["dl"] = {&B::OnDefinitionEnd, &B::OnDefinitionEnd};
        map["dt"] = {&B::OnTerm, &B::OnDefinitionEnd};
        map["dd"] = {&B::OnDefinition, &B::OnDefinitionEnd};
        map["blockquote"] = {&B::OnQuoteStart, &B::OnQuoteEnd};
        map["hr"] = {&B::OnRule, &B::OnNothing};
        map["table"] = {&B::OnTableStart, &B::OnTableEnd};
        // Rows and cells have no end handler: a cell is closed by the next cell, the next row or
        // the end of the outer table.
        map["tr"] = {&B::OnRow, &B::OnNothing};
        map["td"] = {&B::OnCell, &B::OnNothing};
        map["th"] = {&B::OnCell, &B::OnNothing};
        map["a"] = {&B::OnAnchorStart, &B::OnAnchorEnd};
        map["img"] = {&B::OnImage, &B::OnNothing};
        map["title"] = {&B::OnTitleStart, &B::OnNothing};
        return map;
    }();
    return table;
}

HelpDocument DocumentBuilder::Build(std::u32string_view html) {
    HtmlTokenizer tokenizer(html);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        if (token.kind == HtmlToken::Kind::Text) {
            OnText(token.text);
        } else {
            OnTag(token);
        }
    }
    // A page may end inside tables. Setting the depth to 1 lets one OnTableEnd finish the
    // outermost, however many were open.
    if (tableDepth_ > 0) {
        tableDepth_ = 1;
        OnTableEnd(token);
    }
    CloseBlock();
    return std::move(doc_);
}

void DocumentBuilder::OnTag(const HtmlToken& token) {
    // Raw text ends at the next tag; so do the title and the hidden parts of the head.
    inTitle_ = false;
    hidden_ = false;
    const bool start = token.kind == HtmlToken::Kind::StartTag;
    const auto& handlers = Handlers();
    if (const auto found = handlers.find(token.name); found != handlers.end()) {
        (this->*(start ? found->second.start : found->second.end))(token);
    }
    // After the handler, so that an id names the block its element opens.
    if (const auto* anchor = token.Attribute("id"); anchor != nullptr && start) {
        AddAnchor(*anchor);
    }
}

void DocumentBuilder::OnText(std::u32string_view text) {
    if (inTitle_) {
        doc_.title += CollapseSpace(text);
        return;
    }
    if (hidden_) {
        return;
    }
    Append(text);
}

void DocumentBuilder::OnHeading(const HtmlToken& token) {
    // The table routes just h1 to h6 here, so the second character is the level: "h3" gives 3.
    OpenBlock(Block::Kind::Heading, token.name[1] - '0');
}

// Inside a table there is no block to close, so a break becomes a newline in the cell, left out
// where AtLineStart says none is needed. Elsewhere it ends the block, and the next text opens
// another.
void DocumentBuilder::OnParagraphBreak(const HtmlToken&) {
    if (tableDepth_ > 0) {
        if (!AtLineStart()) {
            AppendRaw(U"\n");
        }
        return;
    }
    CloseBlock();
}

void DocumentBuilder::OnLineBreak(const HtmlToken&) {
    // Goes past Append, which outside preformatted text would turn the newline into a space or
    // drop it.
    AppendRaw(U"\n");
}

void DocumentBuilder::OnListStart(const HtmlToken& token) {
    OnParagraphBreak(token);
    int first = 1;
    if (const auto* start = token.Attribute("start")) {
        const std::string digits(start->begin(),
                                 std::find_if(start->begin(), start->end(),
                                              [](char32_t c) { return c < '0' || c > '9'; }));
        // More than six digits fall back to 1, which keeps std::stoi within range. "7a" starts at
        // 7; "-3" has no leading digit and starts at 1.
        first = digits.empty() || digits.size() > 6 ? 1 : std::stoi(digits);
    }
    lists_.push_back({token.name == "ol", first});
}

void DocumentBuilder::OnListEnd(const HtmlToken& token) {
    OnParagraphBreak(token);
    if (!lists_.empty()) {
        lists_.pop_back();
    }
}

void DocumentBuilder::OnListItem(const HtmlToken& token) {
    if (tableDepth_ > 0) {
        OnParagraphBreak(token);
        return;
    }
    // An item outside any list gets a bulleted frame, so back() is valid and the list count that
    // Indent uses is at least 1.
    if (lists_.empty()) {
        lists_.push_back({false, 1});
    }
    ListFrame& list = lists_.back();
    OpenBlock(Block::Kind::ListItem, 0, ListMarker(list.ordered, list.next++, lists_.size()));
}

void DocumentBuilder::OnTerm(const HtmlToken& token) {
    // OnDefinitionEnd clears both flags, so inTerm_ must be set after it. The block itself opens
    // with the first text and reads the flag then.
    OnDefinitionEnd(token);
    inTerm_ = true;
}

void DocumentBuilder::OnDefinition(const HtmlToken& token) {
    OnDefinitionEnd(token);
    inDefinition_ = true;
}

void DocumentBuilder::OnDefinitionEnd(const HtmlToken& token) {
    OnParagraphBreak(token);
    inDefinition_ = false;
    inTerm_ = false;
}

void DocumentBuilder::OnQuoteStart(const HtmlToken& token) {
    // Blocks take their indent on opening, so the block before must end here for the quoted text
    // to get the deeper one.
    OnParagraphBreak(token);
    ++quoteDepth_;
}

void DocumentBuilder::OnQuoteEnd(const HtmlToken& token) {
    OnParagraphBreak(token);
    quoteDepth_ = std::max(0, quoteDepth_ - 1);
}

void DocumentBuilder::OnPreStart(const HtmlToken& token) {
    if (tableDepth_ == 0) {
        OpenBlock(Block::Kind::Preformatted);
    } else {
        OnParagraphBreak(token);
    }
    ++pre_;
    // The newline directly after the tag is not part of the text; Append drops it.
    preFirstLine_ = true;
}

void DocumentBuilder::OnPreEnd(const HtmlToken& token) {
    pre_ = std::max(0, pre_ - 1);
    OnParagraphBreak(token);
}

void DocumentBuilder::OnRule(const HtmlToken& token) {
    if (tableDepth_ > 0) {
        OnParagraphBreak(token);
        return;
    }
    OpenBlock(Block::Kind::Rule);
    CloseBlock();
}

void DocumentBuilder::OnTableStart(const HtmlToken& token) {
    // Nested tables just raise the depth, so that their end tags are matched without ending the
    // outer grid.
    if (tableDepth_++ > 0) {
        OnParagraphBreak(token);
        return;
    }
    CloseBlock();
    table_ = Block{};
    table_.kind = Block::Kind::Table;
    table_.indent = Indent();
    table_.anchors = std::move(pendingAnchors_);
    pendingAnchors_.clear();
}

void DocumentBuilder::OnTableEnd(const HtmlToken& token) {
    if (tableDepth_ == 0) {
        return;
    }
    if (--tableDepth_ > 0) {
        OnParagraphBreak(token);
        return;
    }
    CloseCell();
    // A table without rows is dropped, and its anchors go on to the next block.
    if (!table_.rows.empty()) {
        doc_.blocks.push_back(std::move(table_));
    } else {
        pendingAnchors_ = std::move(table_.anchors);
    }
    table_ = Block{};
}

void DocumentBuilder::OnRow(const HtmlToken& token) {
    if (tableDepth_ != 1) {
        OnParagraphBreak(token);
        return;
    }
    CloseCell();
    table_.rows.emplace_back();
}

void DocumentBuilder::OnCell(const HtmlToken& token) {
    if (tableDepth_ != 1) {
        if (!AtLineStart()) {
            AppendRaw(U" ");
        }
        return;
    }
    CloseCell();
    if (table_.rows.empty()) {
        table_.rows.emplace_back();
    }
    cell_ = TableCell{};
    cell_.header = token.name == "th";
    cellOpen_ = true;
}

void DocumentBuilder::OnAnchorStart(const HtmlToken& token) {
    if (const auto* name = token.Attribute("name")) {
        AddAnchor(*name);
    }
    // Cleared first, so an anchor without href ends a link left open. The new index is the size
    // before push_back: the third link gets 2.
    link_ = -1;
    if (const auto* href = token.Attribute("href")) {
        link_ = static_cast<int>(doc_.links.size());
        doc_.links.push_back(*href);
    }
}

void DocumentBuilder::OnImage(const HtmlToken& token) {
    const auto* alt = token.Attribute("alt");
    if (alt != nullptr && !CollapseSpace(*alt).empty()) {
        Append(U"[" + CollapseSpace(*alt) + U"]");
    }
}

void DocumentBuilder::OpenBlock(Block::Kind kind, int level, std::u32string marker) {
    if (tableDepth_ > 0) {
        OnParagraphBreak(HtmlToken{});
        return;
    }
    // This comes before the anchors are taken: a blank block gives its anchors back to
    // pendingAnchors_, and the new block then picks them up.
    CloseBlock();
    current_.kind = kind;
    current_.level = level;
    // An item's own list is already counted, hence the -1, which puts the item one level left of a
    // paragraph in the same list. An item in a second-level list inside one quote gets 2 + 1 - 1 =
    // 2.
    current_.indent = Indent() + (kind == Block::Kind::ListItem ? -1 : 0);
    current_.marker = std::move(marker);
    current_.compact = kind == Block::Kind::ListItem || inTerm_ || inDefinition_;
    current_.anchors = std::move(pendingAnchors_);
    pendingAnchors_.clear();
    open_ = true;
}

void DocumentBuilder::CloseBlock() {
    if (!open_) {
        return;
    }
    open_ = false;
    TrimTrailingSpace(current_.runs);
    // A rule has no text by nature, so it is kept although its runs are blank.
    const bool empty = current_.kind != Block::Kind::Rule && IsBlank(current_.runs);
    if (empty) {
        for (auto& anchor : current_.anchors) {
            pendingAnchors_.push_back(std::move(anchor));
        }
    } else {
        doc_.blocks.push_back(std::move(current_));
    }
    current_ = Block{};
}

void DocumentBuilder::CloseCell() {
    if (!cellOpen_) {
        return;
    }
    TrimTrailingSpace(cell_.runs);
    if (table_.rows.empty()) {
        table_.rows.emplace_back();
    }
    // Blank cells are stored too, so later cells of the row keep their column.
    table_.rows.back().cells.push_back(std::move(cell_));
    cell_ = TableCell{};
    cellOpen_ = false;
}

void DocumentBuilder::AddAnchor(const std::u32string& name) {
    if (name.empty()) {
        return;
    }
    // Inside a table an anchor names the whole table, not the row or cell.
    if (tableDepth_ > 0) {
        table_.anchors.push_back(name);
    } else if (open_) {
        current_.anchors.push_back(name);
    } else {
        pendingAnchors_.push_back(name);
    }
}

// Opens a block on demand, which is why handlers can close one and leave the next to the text that
// follows. CloseBlock and CloseCell reset the target, so the reference is for immediate use.
std::vector<TextRun>& DocumentBuilder::Sink() {
    if (tableDepth_ > 0) {
        if (!cellOpen_) {
            OnCell(HtmlToken{});
        }
        return cell_.runs;
    }
    if (!open_) {
        OpenBlock(pre_ > 0 ? Block::Kind::Preformatted : Block::Kind::Paragraph);
    }
    return current_.runs;
}

bool DocumentBuilder::AtLineStart() {
    const std::vector<TextRun>& runs = tableDepth_ > 0 ? cell_.runs : current_.runs;
    if ((tableDepth_ > 0 && !cellOpen_) || (tableDepth_ == 0 && !open_)) {
        return true;
    }
    // Empty runs are passed over. A trailing space counts as a line start too, so that Append does
    // not add a second one.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (!run->text.empty()) {
            return run->text.back() == '\n' || run->text.back() == ' ';
        }
    }
    return true;
}

void DocumentBuilder::Append(std::u32string_view text) {
    const bool keepSpace = pre_ > 0;
    if (!keepSpace && tableDepth_ > 0 && !cellOpen_ &&
        std::all_of(text.begin(), text.end(), IsCollapsibleSpace)) {
        return; // white space between the cells of a table
    }
    std::u32string out;
    // Taken from the text already stored, so spaces collapse across tokens: after "Press ", the
    // text " F1" adds just "F1".
    bool lineStart = AtLineStart();
    for (const char32_t c : text) {
        if (keepSpace && (c == '\n' || c == '\t')) {
            if (!(c == '\n' && preFirstLine_ && out.empty())) {
                out.push_back(c);
            }
            lineStart = c == '\n';
        } else if (!keepSpace && IsCollapsibleSpace(c)) {
            if (!lineStart) {
                out.push_back(' ');
                lineStart = true;
            }
        } else if (!IsControl(c)) {
            out.push_back(c);
            lineStart = false;
        }
        preFirstLine_ = false;
    }
    // White space between blocks leaves out empty; passing it on would make Sink open a block for
    // nothing.
    if (!out.empty()) {
        AppendRaw(std::move(out));
    }
}

void DocumentBuilder::AppendRaw(std::u32string text) {
    std::vector<TextRun>& runs = Sink();
    const std::uint8_t style = CurrentStyle();
    // Text joins the last run if style and link both match; comparing the link keeps two adjacent
    // links apart.
    if (!runs.empty() && runs.back().style == style && runs.back().link == link_) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::move(text), style, link_});
}

std::uint8_t DocumentBuilder::CurrentStyle() const {
    std::uint8_t style = kStylePlain;
    // Terms and header cells are strong without a tag of their own, and the bits add up: a bold
    // link has both strong and link.
    if (strong_ > 0 || inTerm_ || (cellOpen_ && cell_.header)) {
        style |= kStyleStrong;
    }
    if (emphasis_ > 0) {
        style |= kStyleEmphasis;
    }
    if (code_ > 0 || pre_ > 0) {
        style |= kStyleCode;
    }
    if (open_ && current_.kind == Block::Kind::Heading && tableDepth_ == 0) {
        style |= kStyleHeading;
    }
    if (link_ >= 0) {
        style |= kStyleLink;
    }
    return style;
}

// A quote in a definition inside one list gives 1 + 1 + 2 = 4.
int DocumentBuilder::Indent() const {
    return static_cast<int>(lists_.size()) + quoteDepth_ + (inDefinition_ ? 2 : 0);
}

} // namespace

HelpDocument BuildDocument(std::u32string_view html) {
    return DocumentBuilder{}.Build(html);
}

} // namespace platform::hhctrl
