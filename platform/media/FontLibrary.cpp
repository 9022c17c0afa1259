/*
 * Opens the font once per pixel size and draws glyphs on demand, keeping both. Lookups go through
 * GetFace, which finds or opens the face of the clamped size; GetGlyph then fills that face's
 * glyph map. Changing the path drops all faces, so glyph pointers handed out earlier dangle.
 */
#include "platform/media/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/engine/EngineLog.h"

namespace Platform {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (!TTF_WasInit()) TTF_Init();
}

FontLibrary::~FontLibrary() { Clear(); }

void FontLibrary::Clear() {
    // A Face holds a raw font handle and does not close it itself, so the handles are closed
    // before the map is emptied.
    for (auto& [size, face] : faces_)
        if (face->font) TTF_CloseFont(face->font);
    faces_.clear();
}

void FontLibrary::SetFontPath(std::string path) {
    Clear();
    path_ = std::move(path);
    warned_ = false;
}

bool FontLibrary::Available() { return GetFace(16) != nullptr; }

FontLibrary::Face* FontLibrary::GetFace(int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share a face, as do 512 and 900.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second->font ? it->second.get() : nullptr;
    auto face = std::make_unique<Face>();
    face->font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (face->font) {
        face->ascent = TTF_FontAscent(face->font);
        face->lineHeight = TTF_FontLineSkip(face->font);
    } else if (!warned_) {
        warned_ = true;
        EngineLog::Warning("Font '" + path_ + "' does not open: " + TTF_GetError());
    }
    Face* raw = face.get();
    // A failed open is stored too, with a null font: later calls for this size return null without
    // trying the file again until SetFontPath.
    faces_.emplace(pixelSize, std::move(face));
    return raw->font ? raw : nullptr;
}

const Glyph* FontLibrary::GetGlyph(uint32_t codePoint, int pixelSize) {
    Face* face = GetFace(pixelSize);
    if (!face) return nullptr;
    auto it = face->glyphs.find(codePoint);
    if (it != face->glyphs.end()) return it->second.get();
    auto glyph = std::make_unique<Glyph>();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        glyph->advance = advance;
        glyph->minX = minx;
        glyph->maxY = maxy;
        // Space and the control characters below it keep their advance but get no image.
        if (codePoint > 0x20) {
            SDL_Surface* s = TTF_RenderGlyph32_Blended(face->font, codePoint, SDL_Color{255, 255, 255, 255});
            // The rendered glyph spans the whole line box: its top is the font's ascent.
            if (s) {
                glyph->image = std::make_shared<Texture>("glyph", s);
                glyph->maxY = face->ascent;
                glyph->minX = 0;
            }
        }
    }
    const Glyph* raw = glyph.get();
    // Stored even when metrics or drawing failed, so the attempt is not repeated; without metrics
    // the advance stays 0.
    face->glyphs.emplace(codePoint, std::move(glyph));
    return raw;
}

int FontLibrary::Ascent(int pixelSize) {
    Face* face = GetFace(pixelSize);
    // Without a face the requested size stands in, unclamped.
    return face ? face->ascent : pixelSize;
}

int FontLibrary::LineHeight(int pixelSize) {
    Face* face = GetFace(pixelSize);
    return face ? face->lineHeight : pixelSize;
}

}  // namespace Platform
