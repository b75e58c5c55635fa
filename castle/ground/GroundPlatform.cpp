/*
 * Keeps the view covered with ground from a limited row of tiles. `Init` must run first: it
 * gathers the tiles into `_list`, ordered from left to right, and until then the late update does
 * nothing. After that each late update checks both ends of the row against the view, moves a tile
 * from the far end where it can be spared, and otherwise copies a whole set.
 */
#include "castle/ground/GroundPlatform.h"

#include "castle/ground/PlatformBounds.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace pelto {

namespace {

/// The sprites of the tiles are drawn behind the game's own, and each tile's over those of its left neighbour.
constexpr int FirstSortingOrder = -500;
constexpr int SortingOrdersPerTile = 3;
/// World units. Narrower tiles would never cover the view.
constexpr float SmallestHalfWidth = 1;

void MoveToX(SceneObject* object, float x) {
    if (object) {
        object->SetPosition({x, object->Position().y, object->Position().z});
    }
}

void ShowAtX(SceneObject* spot, float x) {
    MoveToX(spot, x);
    if (spot) {
        spot->SetActive(true);
    }
}

}  // namespace

void GroundPlatform::Describe(Fields& fields) {
    fields("castleSpot", castleSpot);
    fields("trebuchetSpot", trebuchetSpot);
    fields("groundQuad", groundQuad);
    fields("particles", particles);
}

void GroundPlatform::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    // A position that is not finite could keep the covering loops from ever ending.
    if (_list.empty() || !camera || !IsFinite(camera->Position())) {
        return;
    }
    const float viewWidth = camera->ViewSizeAt(std::abs(camera->Position().z)).x;
    // One tile's width is added to the view: a view of 20 and a half width of 4 give 28, or 14 to
    // each side of the camera.
    CheckGround(camera->Position().x, viewWidth + 2 * _list.front().halfWidth);
}

void GroundPlatform::Init() {
    if (!_list.empty()) {
        return;
    }
    for (const PlatformBounds* bounds : Object().FindAll<PlatformBounds>()) {
        _list.push_back({bounds->Object(), std::max(bounds->halfWidth, SmallestHalfWidth)});
    }
    std::ranges::stable_sort(_list, {}, &Tile::X);
    _originalItemsCount = _list.size();
    int shift = FirstSortingOrder;
    for (const Tile& tile : _list) {
        for (SpriteRenderer* sprite : tile.object->FindAll<SpriteRenderer>()) {
            // Shifted before any copying, so copies take over these orders: -500 is added for the
            // first tile, -497 for the second, -494 for the third.
            sprite->sortingOrder += shift;
        }
        shift += SortingOrdersPerTile;
    }
    // Doubles the row, so that even a single tile makes two, which `CoverLeft` and `CoverRight`
    // need to look at the last but one and the second.
    RecreateFromLeft();
}

void GroundPlatform::AdjustCastleSpot(const Vec3& position) {
    ShowAtX(castleSpot, position.x);
    MoveToX(groundQuad, position.x);
    MoveToX(particles, position.x);
}

void GroundPlatform::AdjustTrebuchetSpot(const Vec3& position) {
    ShowAtX(trebuchetSpot, position.x);
}

void GroundPlatform::CheckGround(float centre, float width) {
    CoverLeft(centre - width / 2, centre + width / 2);
    CoverRight(centre - width / 2, centre + width / 2);
}

void GroundPlatform::CoverLeft(float left, float right) {
    while (_list.front().X() + _list.front().halfWidth > left) {
        // The last tile is spare only if the one before it already lies beyond the right edge;
        // `CoverRight` then has no cause to fetch it back.
        if (right < _list[_list.size() - 2].X()) {
            const Tile spare = _list.back();
            _list.pop_back();
            Prepend(spare);
        } else {
            RecreateFromRight();
        }
    }
}

void GroundPlatform::CoverRight(float left, float right) {
    while (_list.back().X() < right) {
        if (left > _list[1].X()) {
            const Tile spare = _list.front();
            _list.pop_front();
            Append(spare);
        } else {
            RecreateFromLeft();
        }
    }
}

void GroundPlatform::RecreateFromLeft() {
    // Any run of this many neighbours holds each original once, because tiles only move from end
    // to end and copies come in whole sets. Appending leaves these first places as they are.
    for (size_t i = 0; i < _originalItemsCount; ++i) {
        Append(Copy(_list[i]));
    }
}

void GroundPlatform::RecreateFromRight() {
    // Each copy put in front moves the next tile to the left into this place.
    const size_t source = _list.size() - 1;
    for (size_t i = 0; i < _originalItemsCount; ++i) {
        Prepend(Copy(_list[source]));
    }
}

void GroundPlatform::Append(Tile tile) {
    const Tile& last = _list.back();
    // Centres stand apart by the sum of both half widths, 10 for 4 and 6, so that the edges meet.
    tile.object->SetPosition(last.object->Position() + Axis::Right * (last.halfWidth + tile.halfWidth));
    _list.push_back(tile);
}

void GroundPlatform::Prepend(Tile tile) {
    const Tile& first = _list.front();
    tile.object->SetPosition(first.object->Position() - Axis::Right * (first.halfWidth + tile.halfWidth));
    _list.push_front(tile);
}

GroundPlatform::Tile GroundPlatform::Copy(const Tile& tile) {
    SceneObject* copy = Scene::Instantiate(tile.object, &Object());
    // The source may be partly faded when it is copied; the copy starts opaque.
    ResetAlpha(*copy);
    return {copy, tile.halfWidth};
}

void GroundPlatform::ResetAlpha(SceneObject& tile) {
    for (SpriteRenderer* sprite : tile.FindAll<SpriteRenderer>()) {
        sprite->color.a = 1;
    }
}

}  // namespace pelto
