/*
 * Turns lettering into textures and keeps them under the lettering itself, so that a text which
 * stays on screen is typeset once. On a miss the size is settled first, then the lines are broken
 * and measured with the plain font, and last the page is printed, outline beneath ink. Fonts are
 * opened on demand for each face, size and outline, from file bytes that are kept for as long as
 * the Typesetter lives. image() marks what a frame uses, and trim() relies on those marks when it
 * ends the frame.
 */
#include "platform/sdl/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace reelfront::sdl {
namespace {

// A threshold for clearing out, not a hard limit: a frame that uses 200 texts keeps all 200.
constexpr std::size_t kMostTexts = 160;
constexpr std::size_t kMostFonts = 40;
constexpr float kLineSpacing = 1.22f;

std::string fileOf(Face face) {
    switch (face) {
        case Face::heading: return "fonts/BebasNeue-Bold.otf";
        case Face::bodyBold: return "fonts/Play-Bold.ttf";
        case Face::body: break;
    }
    return "fonts/Play-Regular.ttf";
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// The share of a line's width that lies left of its place.
float leftShare(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5f : 1;
}

}  // namespace

class Typesetter::Font {
public:
    // SDL reads straight from `file` without copying it, so the string must outlive the font. The
    // 1 has SDL_ttf close the reader along with the font.
    Font(const std::string& file, int pixels, int outline)
        : font_(checked(
              TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, pixels),
              "read a font (run ./run build to restore it)")) {
        TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font_.get(), outline);
    }

    int height() const { return TTF_FontHeight(font_.get()); }

    // From the top of a line to the middle of its capitals.
    float middle() const {
        // With an ascent of 30 and capitals 20 high, the middle is 20 below the top of the line.
        int capHeight = 0;
        TTF_GlyphMetrics(font_.get(), 'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
        return static_cast<float>(TTF_FontAscent(font_.get())) - static_cast<float>(capHeight) / 2;
    }

    int widthOf(const std::string& line) const {
        int width = 0;
        TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
        return width;
    }

    // Breaks at newlines, and between words where a line would pass `room` pixels, if that is set.
    std::vector<std::string> breakLines(const std::string& text, int room) const {
        std::vector<std::string> lines;
        std::istringstream paragraphs(text);
        for (std::string paragraph; std::getline(paragraphs, paragraph);) {
            // Added before any word is read, so an empty paragraph still takes up a line. An empty
            // text has no paragraphs and gives no lines.
            lines.emplace_back();
            std::istringstream words(paragraph);
            for (std::string word; words >> word;) {
                std::string& line = lines.back();
                if (line.empty()) {
                    line = word;
                } else if (room == 0 || widthOf(line + ' ' + word) <= room) {
                    line += ' ' + word;
                } else {
                    // A word wider than the room gets a line to itself and is not cut.
                    lines.push_back(word);
                }
            }
        }
        return lines;
    }

    void print(const std::string& line, Color color, SDL_Surface& page, int x, int y) const {
        const SDL_Color ink{color.red, color.green, color.blue, color.alpha};
        const Surface glyphs(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), ink));
        // Blitting takes only the position from this rectangle; the size comes from the glyphs.
        SDL_Rect place{x, y, 0, 0};
        if (glyphs) SDL_BlitSurface(glyphs.get(), nullptr, &page, &place);
    }

private:
    Handle<TTF_Font, TTF_CloseFont> font_;
};

Typesetter::Typesetter(const Assets& assets, SDL_Renderer& renderer, float pixelsPerUnit)
    : assets_(assets), renderer_(renderer), pixelsPerUnit_(pixelsPerUnit) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + SDL_GetError());
}

Typesetter::~Typesetter() {
    // Fonts have to be closed while SDL_ttf is still running, and members would be destroyed only
    // after this body.
    fonts_.clear();
    TTF_Quit();
}

const Image& Typesetter::image(const Lettering& lettering) {
    // Adding to the map does not move its other entries, so images handed out earlier in the frame
    // stay good.
    auto found = entries_.find(lettering);
    if (found == entries_.end())
        found = entries_.emplace(lettering, Entry{{renderer_, typeset(lettering)}}).first;
    found->second.used = true;
    return found->second.image;
}

void Typesetter::trim() {
    if (entries_.size() > kMostTexts)
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
    // Marks are cleared even when nothing was dropped. A second trim() with no drawing in between
    // would therefore see every text as unused.
    for (auto& [lettering, entry] : entries_) entry.used = false;
    // Clearing them all costs only reopening, as the file bytes stay in fontFiles_.
    if (fonts_.size() > kMostFonts) fonts_.clear();
}

Typesetter::Font& Typesetter::font(Face face, int pixels, int outline) {
    std::unique_ptr<Font>& font = fonts_[{face, pixels, outline}];
    if (!font) {
        // Each font reads from this stored string for as long as it is open, so entries must not
        // be changed or erased under it. If opening throws, the slot in fonts_ stays null and the
        // next call tries again.
        if (!fontFiles_.contains(face)) fontFiles_[face] = assets_.read(fileOf(face));
        font = std::make_unique<Font>(fontFiles_[face], pixels, outline);
    }
    return *font;
}

// Only unwrapped text with a set width shrinks. A text 300 wide at 40 pixels, with room for 240,
// gets 40 * 240 / 300 = 32; dividing first would give 0 in whole numbers.
int Typesetter::sizeToFit(const Lettering& lettering) {
    const TextStyle& style = lettering.style;
    const int pixels = std::max(1, rounded(style.size * pixelsPerUnit_));
    if (style.width == 0 || style.wraps) return pixels;
    const int width = font(style.face, pixels, 0).widthOf(lettering.text);
    const int room = rounded(style.width * pixelsPerUnit_);
    return width <= room ? pixels : std::max(1, pixels * room / width);
}

Raster Typesetter::typeset(const Lettering& lettering) {
    const TextStyle& style = lettering.style;
    const int pixels = sizeToFit(lettering);
    // Stays valid while font() adds the outlined one below, since fonts are held by pointer and
    // cleared only in trim().
    const Font& face = font(style.face, pixels, 0);
    const auto lines =
        face.breakLines(lettering.text, style.wraps ? rounded(style.width * pixelsPerUnit_) : 0);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, face.widthOf(line));
    // Text that is empty or all spaces ends here with null pixels, before lines.size() - 1 could
    // be taken of zero.
    if (width == 0) return {};

    const bool outlined = style.outline.alpha > 0;
    // At 2 pixels per unit, 44-pixel text gets an edge of 2 + 44 / 22 = 4.
    const int edge = outlined ? std::max(1, rounded(pixelsPerUnit_ + static_cast<float>(pixels) / 22)) : 0;
    const int pitch = rounded(static_cast<float>(pixels) * (style.face == Face::heading ? 1 : kLineSpacing));
    const int lastLineTop = pitch * static_cast<int>(lines.size() - 1);
    const float share = leftShare(style.align);

    // The third edge of height is for the shadow, whose drop of edge / 2 + 1 is at most one edge:
    // 3 for an edge of 4.
    Surface page = blankSurface(width + 2 * edge, lastLineTop + face.height() + 3 * edge);
    // Blending takes some of the page's own colour even where it is clear, so that had better be the ink's.
    const Color rim = outlined ? style.outline : style.color;
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, rim.red, rim.green, rim.blue, 0));
    int top = 0;
    for (const std::string& line : lines) {
        // Each line is shifted by its share of the spare width: 120 in 200, centred, starts at 40.
        const int left = rounded(static_cast<float>(width - face.widthOf(line)) * share);
        if (outlined) {
            // Twice, the second time lower, as a shadow.
            for (const int drop : {0, edge / 2 + 1}) {
                font(style.face, pixels, edge).print(line, style.outline, *page, left, top + drop);
            }
        }
        // Outlined glyphs are larger by `edge` on every side, so the ink goes that much further in
        // to sit at their centre. It comes last, or the outline would cover it.
        face.print(line, style.color, *page, left + edge, top + edge);
        top += pitch;
    }
    const Point margin{static_cast<float>(edge), static_cast<float>(edge)};
    const Point anchor{static_cast<float>(width) * share,
                       static_cast<float>(lastLineTop) / 2 + face.middle()};
    return {std::move(page), margin + anchor};
}

}  // namespace reelfront::sdl
