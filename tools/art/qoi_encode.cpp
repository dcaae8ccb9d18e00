// Writes a picture as QOI ("Quite OK Image", lossless RGBA), the form the game reads its drawn
// art in: SDL_image decodes it several times faster than PNG. Used by the build after each
// picture is rasterised: qoi_encode IN.png OUT.qoi.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Turns the input picture into RGBA bytes, packs them in memory and writes the result in one go.
// The encoder walks the pixels row by row and tries the shorter forms first: a run, a table slot,
// a small difference, then the full colour. A decoder rebuilds the previous pixel and the table of
// seen colours as it reads, so both must change here in step with the bytes put out.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The decoder uses the same formula, so the factors cannot change. Opaque black gives 2805 % 64 =
// 53.
int slot(const Pixel& p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

// High byte first: 300 becomes 0, 0, 1, 44.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

std::vector<uint8_t> encode(const SDL_Surface* rgba) {
    std::vector<uint8_t> out = {'q', 'o', 'i', 'f'};
    put32(out, static_cast<uint32_t>(rgba->w));
    put32(out, static_cast<uint32_t>(rgba->h));
    out.push_back(4);  // RGBA
    out.push_back(0);  // sRGB with linear alpha
    Pixel seen[64];
    for (Pixel& p : seen) p = Pixel{0, 0, 0, 0};
    // Starts as opaque black, so a picture that opens with that colour opens with a run.
    Pixel previous;
    int run = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be larger than 4 * w.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Pixel p{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
            const bool last = y == rgba->h - 1 && x == rgba->w - 1;
            if (p == previous) {
                // A run is stored less one, and stops at 62 because 63 and 64 would give 0xFE and
                // 0xFF, the full colour tags. The last pixel has no successor to flush its run.
                if (++run == 62 || last) {
                    out.push_back(static_cast<uint8_t>(0xC0 | (run - 1)));
                    run = 0;
                }
                continue;
            }
            if (run > 0) {
                out.push_back(static_cast<uint8_t>(0xC0 | (run - 1)));
                run = 0;
            }
            const int index = slot(p);
            if (seen[index] == p) {
                out.push_back(static_cast<uint8_t>(index));
            } else {
                seen[index] = p;
                if (p.a == previous.a) {
                    // The cast wraps the difference to a signed byte: from 255 to 0 counts as 1.
                    const int dr = static_cast<int8_t>(p.r - previous.r);
                    const int dg = static_cast<int8_t>(p.g - previous.g);
                    const int db = static_cast<int8_t>(p.b - previous.b);
                    const int drg = dr - dg, dbg = db - dg;
                    if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                        // Two bits a channel, offset by 2: 1, 0, -1 gives 0x79.
                        out.push_back(static_cast<uint8_t>(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
                    } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
                        // Red and blue are stored relative to green: differences 12, 10, 7 give
                        // 0xAA, then 0xA5 for 2 and -3.
                        out.push_back(static_cast<uint8_t>(0x80 | (dg + 32)));
                        out.push_back(static_cast<uint8_t>((drg + 8) << 4 | (dbg + 8)));
                    } else {
                        out.insert(out.end(), {0xFE, p.r, p.g, p.b});
                    }
                } else {
                    out.insert(out.end(), {0xFF, p.r, p.g, p.b, p.a});
                }
            }
            previous = p;
        }
    }
    out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qoi_encode IN.png OUT.qoi\n");
        return 2;
    }
    SDL_Surface* decoded = IMG_Load(argv[1]);
    // RGBA32 means the bytes lie as r, g, b, a in memory on either byte order, as encode reads
    // them.
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) {
        std::fprintf(stderr, "qoi_encode: %s cannot be read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const std::vector<uint8_t> bytes = encode(rgba);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(decoded);
    std::FILE* file = std::fopen(argv[2], "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so its failure counts too.
    if (file && std::fclose(file) != 0) return 1;
    if (!written) {
        std::fprintf(stderr, "qoi_encode: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
