#pragma once
// Glyphs of the one font (the CJK font of the system by default), drawn once per code point and
// pixel size and kept: a text is laid out from cached glyphs only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/media/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform {

struct Glyph {
    TexturePtr image;  // white with alpha; null for blanks
    int advance = 0;
    int minX = 0;  // left bearing
    int maxY = 0;  // top above the baseline
};

class FontLibrary {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static FontLibrary& Instance();
    ~FontLibrary();

    // Drops every glyph; later look-ups use the new file.
    void SetFontPath(std::string path);
    const std::string& FontPath() const { return path_; }
    bool Available();

    // Stable for the library's life (until SetFontPath).
    const Glyph* GetGlyph(uint32_t codePoint, int pixelSize);
    int Ascent(int pixelSize);
    int LineHeight(int pixelSize);

private:
    FontLibrary();
    struct Face {
        TTF_Font* font = nullptr;
        int ascent = 0, lineHeight = 0;
        std::unordered_map<uint32_t, std::unique_ptr<Glyph>> glyphs;
    };
    Face* GetFace(int pixelSize);
    void Clear();

    std::string path_ = DefaultFontPath;
    std::unordered_map<int, std::unique_ptr<Face>> faces_;
    bool warned_ = false;
};

}  // namespace Platform
