/*
 * Finds the format and pixel size of a picture from its raw bytes without decoding it. Read picks
 * a parser by the name's ending for SVG and by the leading bytes for the rest, then applies the
 * same size checks to whatever the parser returns. Each parser checks the length before it reads a
 * field, and tells truncated data (nothing) apart from a header that gives no usable size (zeros).
 * The SVG parser also fills in the frame that lets a part of the art be drawn alone.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace engine {

namespace {

using Bytes = const uint8_t*;

// These readers build numbers byte by byte, so neither alignment nor the host's byte order
// matters. They check no bounds; the caller must have done so.
uint32_t Be16(Bytes p) { return uint32_t{p[0]} << 8 | p[1]; }
uint32_t Be32(Bytes p) { return Be16(p) << 16 | Be16(p + 2); }
uint32_t Le16(Bytes p) { return uint32_t{p[1]} << 8 | p[0]; }
uint32_t Le24(Bytes p) { return Le16(p) | uint32_t{p[2]} << 16; }
uint32_t Le32(Bytes p) { return Le16(p) | Le16(p + 2) << 16; }

// The length is compared first, so data shorter than the magic simply does not match and memcmp
// stays inside the buffer.
bool Starts(Bytes p, size_t n, std::string_view magic) {
    return n >= magic.size() && std::memcmp(p, magic.data(), magic.size()) == 0;
}

bool EndsWithSvg(std::string_view name) {
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".svg";
}

// 64 bits hold any unsigned 32-bit field of a file without wrapping. Zeros lead Read to report
// that there is no size, and Svg uses -1 for text without an svg element.
struct Size {
    int64_t width = 0, height = 0;
};
using Result = std::optional<Size>;  // nothing: truncated

Result Png(Bytes p, size_t n) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (n < 24) return std::nullopt;
    if (std::memcmp(p + 12, "IHDR", 4) != 0) return Size{};
    return Size{Be32(p + 16), Be32(p + 20)};
}

// Walks the segments from marker to marker until a frame header turns up, starting after the two
// bytes of the start-of-image marker.
Result Jpeg(Bytes p, size_t n) {
    size_t i = 2;
    for (;;) {
        while (i < n && p[i] != 0xFF) ++i;  // bytes between segments are skipped, as decoders do
        while (i < n && p[i] == 0xFF) ++i;  // fill bytes
        if (i >= n) return std::nullopt;
        const uint8_t marker = p[i++];
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return Size{};  // the image data began before any frame header
        if (i + 2 > n) return std::nullopt;
        const uint32_t length = Be16(p + i);
        if (length < 2) return Size{};
        // C4, C8 and CC lie in the range of the frame markers but are not frames: Huffman tables,
        // a reserved code and arithmetic coding conditions.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 7 > n) return std::nullopt;
            // After the marker come the length (2 bytes), the precision (1), the height (2) and
            // then the width (2), hence offset 5 for the width and 3 for the height.
            return Size{Be16(p + i + 5), Be16(p + i + 3)};
        }
        // The length counts its own two bytes, so this lands on the next marker. A length that
        // runs past the data is caught by the bounds check of the next round.
        i += length;
    }
}

Result Bmp(Bytes p, size_t n) {
    if (n < 18) return std::nullopt;
    const uint32_t info = Le32(p + 14);
    if (info == 12) {  // the old OS/2 header: 16-bit sizes
        if (n < 26) return std::nullopt;
        return Size{Le16(p + 18), Le16(p + 20)};
    }
    if (n < 26) return std::nullopt;
    const auto h = static_cast<int32_t>(Le32(p + 22));  // negative: rows from the top
    // The height loses its sign, but a negative width is kept and is refused by Read as no size.
    return Size{static_cast<int32_t>(Le32(p + 18)), h == INT32_MIN ? int64_t{1} << 31 : std::abs(int64_t{h})};
}

Result Gif(Bytes p, size_t n) {
    if (n < 10) return std::nullopt;
    return Size{Le16(p + 6), Le16(p + 8)};
}

Result WebP(Bytes p, size_t n) {
    if (n < 30) return std::nullopt;
    if (Starts(p + 12, n - 12, "VP8 ")) {
        if (p[23] != 0x9D || p[24] != 0x01 || p[25] != 0x2A) return Size{};
        // The low 14 bits are the size; the upper two bits of each field hold a scaling hint and
        // are masked off.
        return Size{Le16(p + 26) & 0x3FFF, Le16(p + 28) & 0x3FFF};
    }
    if (Starts(p + 12, n - 12, "VP8L")) {
        if (p[20] != 0x2F) return Size{};
        const uint32_t bits = Le32(p + 21);
        // Lossless WebP packs both sizes, each less one, into 14 bits apiece: a stored 99 means
        // 100 pixels.
        return Size{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (Starts(p + 12, n - 12, "VP8X")) return Size{int64_t{Le24(p + 24)} + 1, int64_t{Le24(p + 27)} + 1};
    return Size{};
}

Result Qoi(Bytes p, size_t n) {
    if (n < 14) return std::nullopt;
    return Size{Be32(p + 4), Be32(p + 8)};
}

// ---- SVG ----

// The value of an attribute of the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so that looking for "width" does not stop at
        // "stroke-width".
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        // The search position moves on before any check can fail, so each continue resumes behind
        // this occurrence and the loop ends.
        at = i;
        if (!startsWord) continue;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i++];
        const size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i, end - i);
    }
    return std::nullopt;
}

// A length in pixels (0 when absent, relative or not a number).
double Length(std::optional<std::string_view> value) {
    if (!value) return 0;
    std::string text(*value);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v) || v <= 0) return 0;
    std::string unit(end);
    // White space around the unit is dropped, so "10 mm" reads like "10mm", which gives 10 * 96 /
    // 25.4, about 37.8 pixels.
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }), unit.end());
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96 / 72;
    if (unit == "pc") return v * 96 / 6;
    if (unit == "mm") return v * 96 / 25.4;
    if (unit == "cm") return v * 96 / 2.54;
    if (unit == "in") return v * 96;
    return 0;  // %, em, ex: relative to what is not known here
}

Result Svg(Bytes p, size_t n, std::optional<ImageHeader::SvgFrame>& frame) {
    const std::string_view text(reinterpret_cast<const char*>(p), n);
    size_t at = 0;
    for (;;) {
        at = text.find("<svg", at);
        if (at == std::string_view::npos) return Size{-1, -1};  // not vector art
        const char next = at + 4 < text.size() ? text[at + 4] : '\0';
        // The element name has to end here; a longer name that merely begins with "svg" is passed
        // over.
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
        at += 4;
    }
    const size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(at + 4, close - at - 4);
    double w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    double box[4] = {0, 0, 0, 0};
    bool boxed = false;
    if (auto viewBox = Attribute(tag, "viewBox")) {
        std::string numbers(*viewBox);
        // viewBox numbers may be separated by commas or white space; strtod skips only the latter.
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        const char* c = numbers.c_str();
        int read = 0;
        for (double& b : box) {
            char* end = nullptr;
            b = std::strtod(c, &end);
            if (end == c) break;
            c = end;
            ++read;
        }
        boxed = read == 4 && box[2] > 0 && box[3] > 0 && std::isfinite(box[0] + box[1] + box[2] + box[3]);
    }
    // Each missing side is taken from the viewBox on its own; without a viewBox it stays 0 and the
    // size is refused below.
    if (w <= 0) w = box[2];
    if (h <= 0) h = box[3];
    const size_t last = tag.find_last_not_of(" \t\r\n");
    const bool selfClosing = last != std::string_view::npos && tag[last] == '/';
    // A self-closing root has no content to show through another frame, so svgFrame stays empty.
    if (w > 0 && h > 0 && !selfClosing) {
        if (!boxed)
            frame = ImageHeader::SvgFrame{close, 0, 0, w, h};
        else if (std::abs(box[2] / box[3] - w / h) <= 1e-3 * (w / h))
            frame = ImageHeader::SvgFrame{close, box[0], box[1], box[2], box[3]};
    }
    // Written as !(w > 0) because a NaN from the viewBox fails every comparison and would slip
    // past w <= 0. The upper bound keeps the casts below within range.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || w > 1e9 || h > 1e9) return Size{};
    // Part of a pixel counts as a whole one: 10.2 becomes 11.
    return Size{static_cast<int64_t>(std::ceil(w)), static_cast<int64_t>(std::ceil(h))};
}

}  // namespace

const char* ImageHeader::typeName() const {
    switch (format) {
        case Format::Png: return "PNG";
        case Format::Jpeg: return "JPG";
        case Format::Bmp: return "BMP";
        case Format::Gif: return "GIF";
        case Format::WebP: return "WEBP";
        case Format::Qoi: return "QOI";
        case Format::Svg: return "SVG";
        case Format::Unknown: break;
    }
    return "";
}

// On refusal, width and height stay 0 and problem is set, while format, and for SVG possibly
// svgFrame, may already be filled in.
ImageHeader ImageHeader::Read(const void* data, size_t size, std::string_view nameHint) {
    ImageHeader h;
    const auto* p = static_cast<const uint8_t*>(data);
    // Null data is treated as empty, so no parser dereferences it.
    if (!p) size = 0;
    Result sized;
    // The name decides before the bytes do: a bitmap named ".svg" is refused as not vector art and
    // never reaches the checks below.
    if (EndsWithSvg(nameHint)) {
        h.format = Format::Svg;
        sized = Svg(p, size, h.svgFrame);
        if (sized && sized->width < 0) {
            h.problem = "is not vector art";
            return h;
        }
    } else if (Starts(p, size, "\x89PNG\r\n\x1a\n")) {
        h.format = Format::Png;
        sized = Png(p, size);
    } else if (Starts(p, size, "\xFF\xD8\xFF")) {
        h.format = Format::Jpeg;
        sized = Jpeg(p, size);
    } else if (Starts(p, size, "BM")) {
        h.format = Format::Bmp;
        sized = Bmp(p, size);
    } else if (Starts(p, size, "GIF87a") || Starts(p, size, "GIF89a")) {
        h.format = Format::Gif;
        sized = Gif(p, size);
    } else if (Starts(p, size, "RIFF") && size >= 12 && std::memcmp(p + 8, "WEBP", 4) == 0) {
        h.format = Format::WebP;
        sized = WebP(p, size);
    } else if (Starts(p, size, "qoif")) {
        h.format = Format::Qoi;
        sized = Qoi(p, size);
    } else {
        h.problem = "is not a picture the game reads";
        return h;
    }
    if (!sized) {
        h.problem = fmt::format("is cut short ({} bytes)", size);
        return h;
    }
    if (sized->width <= 0 || sized->height <= 0) {
        h.problem = "has no size";
        return h;
    }
    // Each side is checked before the product. Two 32-bit sides could overflow the multiplication,
    // while two sides of at most 2^24 give at most 2^48.
    if (sized->width > kMaxPixels || sized->height > kMaxPixels || sized->width * sized->height > kMaxPixels) {
        h.problem =
            fmt::format("is {}x{} pixels, more than the {} the game decodes", sized->width, sized->height, kMaxPixels);
        return h;
    }
    h.width = static_cast<int>(sized->width);
    h.height = static_cast<int>(sized->height);
    return h;
}

}  // namespace engine
