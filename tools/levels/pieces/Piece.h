#pragma once

#include <string>
#include <vector>

#include "tools/levels/plan/Box.h"
#include "tools/levels/plan/Style.h"
#include "tools/levels/source/Statement.h"

namespace pelto::maker {

/// A level patch to build on.
struct Site {
    Vec3 foot;  ///< Its centre.
    float width = 7;
    float depth = 5;

    static Site On(const Box& box) { return {box.Crown(), box.Size().x, box.Size().z}; }
    static Site In(const Box& box) { return {box.Foot(), box.Size().x, box.Size().z}; }

    Box Rise(float height) const { return Box::Standing(foot, {width, height, depth}); }
};

/// What one line has built, as later lines see it.
struct Piece {
    Box outline;               ///< Of a tower, that of its lowest layer.
    Site top;                  ///< Where the next layer goes.
    Site floor;                ///< Where what is listed under it goes.
    std::vector<Site> stages;  ///< The patches over which those are spread, from left to right; by default, `floor`.
    bool pointed = false;      ///< Nothing can stand on it unless it is welded on.
    int firstId = 0;           ///< Its parts run from this id up to `endId`.
    int endId = 0;

    static Piece Solid(const Box& box) { return {box, Site::On(box), Site::On(box)}; }
};

/// One go at building one line. A line that is repeated or mirrored has several.
struct Job {
    const Statement* line = nullptr;
    Site site;
    Style style;
    float flip = 1;                  ///< -1 in a mirror image.
    std::string suffix;              ///< Sets the names in a copy apart from those in the original.
    const Piece* host = nullptr;     ///< What it stands on or in.
    const Piece* leftEnd = nullptr;  ///< What it lies between.
    const Piece* rightEnd = nullptr;
};

}  // namespace pelto::maker
