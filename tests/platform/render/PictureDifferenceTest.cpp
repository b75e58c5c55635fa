/*
 * Plants known changes in a small picture and checks which of them PictureDifference calls a fault
 * against an untouched one. Both pictures start from Fresh, so that whatever differs is what the
 * test put there. The shape and extent of a difference decide as well as its strength.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/PictureDifference.h"

namespace pelto {
namespace {

using Pixel = Bitmap::Pixel;

constexpr Pixel Meadow{98, 184, 58, 255};
constexpr Pixel Wall{51, 32, 15, 255};
constexpr int Width = 60;
constexpr int Height = 40;

/// A meadow with a dark wall standing in it, from x 20 to 30 and y 10 to 30.
Bitmap Fresh() {
    Bitmap picture(Width, Height, Meadow);
    for (int y = 10; y < 30; ++y) {
        for (int x = 20; x < 30; ++x) {
            picture.At(x, y) = Wall;
        }
    }
    return picture;
}

// Covers the columns from left to left + width - 1, and rows likewise. It does no clipping, so the
// area must lie within the picture.
void Fill(Bitmap& picture, int left, int top, int width, int height, Pixel colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            picture.At(x, y) = colour;
        }
    }
}

// The sums are not clamped. The shades used here stay between 15 + 1 = 16 and 184 + 12 = 196.
Pixel Shaded(Pixel pixel, int by) {
    return {pixel.r + by, pixel.g + by, pixel.b + by, 255};
}

TEST(PictureDifferenceTest, AStaleBandIsAFaultHoweverThinAndEdgesAndShadesAreNot) {
    struct Case {
        const char* what;
        std::function<void(Bitmap&)> plant;
        bool fault;
    };
    // Strength alone does not decide: 64 pixels that are 6 steps off are a fault as a patch, while
    // a line of 20 pixels that are 12 steps off is not.
    const std::vector<Case> cases{
        {"nothing differs", [](Bitmap&) {}, false},
        // An area drawn anew a pixel too small leaves what stood there before along its side.
        {"a band a pixel wide", [](Bitmap& laid) { Fill(laid, 40, 5, 1, 20, Wall); }, true},
        {"a band two pixels wide", [](Bitmap& laid) { Fill(laid, 40, 5, 2, 20, Wall); }, true},
        {"a band four pixels wide", [](Bitmap& laid) { Fill(laid, 40, 5, 4, 20, Wall); }, true},
        {"a short band along the wall's top, a pixel clear of it", [](Bitmap& laid) { Fill(laid, 20, 7, 10, 1, Wall); },
         true},
        {"a patch of shades", [](Bitmap& laid) { Fill(laid, 40, 5, 8, 8, Shaded(Meadow, 6)); }, true},
        // Where something moves past a still edge, a picture with samples keeps one colour a pixel.
        {"the wall's edge a pixel out", [](Bitmap& laid) { Fill(laid, 30, 10, 1, 20, Wall); }, false},
        {"the pixels either side of the wall's edge",
         [](Bitmap& laid) {
             // Column 19 is the last of the meadow and column 20 the first of the wall, so each
             // takes on nearly the colour of its neighbour.
             Fill(laid, 19, 10, 1, 20, Shaded(Wall, 40));
             Fill(laid, 20, 10, 1, 20, Shaded(Meadow, -40));
         },
         false},
        {"a line a shade apart", [](Bitmap& laid) { Fill(laid, 40, 5, 1, 20, Shaded(Meadow, 12)); }, false},
        {"dots along a line where something passes behind",
         [](Bitmap& laid) {
             for (int y = 5; y < 25; y += 2) {
                 // Rows 5, 9, 13 and so on get their dot at x 41, rows 7, 11, 15 and so on at x
                 // 40. The row between stays untouched, so no two dots touch.
                 laid.At(40 + (y % 4 == 1), y) = Wall;
             }
         },
         false},
    };
    for (const Case& test : cases) {
        Bitmap laid = Fresh();
        test.plant(laid);
        const PictureDifference difference = PictureDifference::Between(laid, Fresh(), false);
        EXPECT_EQ(difference.IsFault(), test.fault)
            << test.what << ": " << difference.stale << " stale, " << difference.patched << " in patches";
    }
}

TEST(PictureDifferenceTest, OverABackdropRoundingIsNoDifference) {
    Bitmap laid = Fresh();
    for (Pixel& pixel : laid.pixels) {
        // All 2400 pixels end up one step off in red, green and blue. Over a backdrop none of them
        // counts; otherwise all do, and they make a fault.
        pixel = Shaded(pixel, 1);
    }
    const PictureDifference over = PictureDifference::Between(laid, Fresh(), true);
    EXPECT_EQ(over.pixels, 0);
    EXPECT_FALSE(over.IsFault());
    const PictureDifference elsewhere = PictureDifference::Between(laid, Fresh(), false);
    EXPECT_EQ(elsewhere.pixels, Width * Height);
    EXPECT_TRUE(elsewhere.IsFault());
}

}  // namespace
}  // namespace pelto
