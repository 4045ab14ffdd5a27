// What a picture file says about itself (format and pixel size), read from its first bytes before any decoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bitmaps: PNG (IHDR), JPEG (the frame header, SOFn), BMP, GIF (the logical screen), WebP (VP8,
// VP8L, VP8X) and QOI. Vector art (nameHint ending ".svg"): the root element's width and height
// (px, pt, pc, mm, cm, in at 96 per inch), else its viewBox. Nothing is decoded or rasterized.
class ImageHeader {
public:
    enum class Format { Unknown, Png, Jpeg, Bmp, Gif, WebP, Qoi, Svg };

    // The largest picture the game decodes, in pixels (a 4096 × 4096 picture is at the limit).
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

    Format format = Format::Unknown;
    int width = 0;
    int height = 0;
    // Why the picture is refused; empty when it may be decoded.
    std::string problem;
    // Vector art whose root element can be given another frame, so that a part of it is drawn
    // alone: the offset of the '>' that ends the root's start tag, and the root's viewBox (its own
    // size when it has none), which has the proportions of the document's size.
    struct SvgFrame {
        size_t rootTagEnd = 0;
        double x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<SvgFrame> svgFrame;

    bool ok() const { return problem.empty(); }
    int64_t pixels() const { return int64_t{width} * height; }
    // The name SDL_image gives the format ("PNG", "JPG", ...), for decoding exactly what was checked.
    const char* typeName() const;

    // Reads the header; problem says why the picture cannot or may not be decoded (not a picture,
    // truncated, an unread format, no size, a size of zero, or more than kMaxPixels).
    static ImageHeader Read(const void* data, size_t size, std::string_view nameHint);
};

}  // namespace engine
