/*
 * Arranges child rectangles in lines. Lines groups and measures the children, SizeOf adds the
 * lines up, and PlaceChildren sets local positions from both. Indexing by Along and Across lets
 * the same code serve rows and columns.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/UiRect.h"

namespace pelto {

void Layout::Describe(Fields& fields) {
    fields("direction", direction);
    fields("spacing", spacing);
    fields("perLine", perLine);
    fields("align", align);
    fields("padding", padding);
    fields("fit", fit);
}

std::vector<Layout::Line> Layout::Lines() const {
    std::vector<Line> lines;
    for (const SceneObject* child : Object().Children()) {
        UiRect* rect = child->Get<UiRect>();
        if (!rect || !child->IsActiveSelf()) {
            continue;
        }
        // A line gets its first child as soon as it is made, so its count is at least 1 and a
        // perLine of 0 never matches: everything stays in one line.
        if (lines.empty() || std::ssize(lines.back().children) == perLine) {
            lines.emplace_back();
        }
        Line& line = lines.back();
        const Vec2 size = rect->Size();
        line.size[Along()] += size[Along()] + (line.children.empty() ? 0 : spacing[Along()]);
        line.size[Across()] = std::max(line.size[Across()], size[Across()]);
        line.children.push_back(rect);
    }
    return lines;
}

Vec2 Layout::SizeOf(const std::vector<Line>& lines) const {
    Vec2 size(0);
    for (const Line& line : lines) {
        size[Along()] = std::max(size[Along()], line.size[Along()]);
        size[Across()] += line.size[Across()] + (&line == &lines.front() ? 0 : spacing[Across()]);
    }
    return size;
}

void Layout::PlaceChildren(const Rect& rect) const {
    const std::vector<Line> lines = Lines();
    const Vec2 room = rect.Size() - padding * 2.0f;
    // The cursor runs right and down from the top left.
    const Vec2 share(align.share.x, 1 - align.share.y);
    Vec2 cursor = padding + (room - SizeOf(lines)) * share;
    for (const Line& line : lines) {
        // Each line is aligned by its own length, so a short last row can sit centred under a full
        // one.
        cursor[Along()] = (padding + (room - line.size) * share)[Along()];
        for (UiRect* child : line.children) {
            const Rect own = child->LocalRect();
            Vec2 corner = cursor;
            corner[Across()] += ((line.size - own.Size()) * share)[Across()];
            // Turns the downward corner into an upward position and allows for where the child's
            // origin lies in its rectangle. With rect.max.y 50, corner.y 10 and own.max.y 20, y is
            // 20 and the child's top is at 40, 10 below the edge.
            child->Object().SetLocalPosition({rect.min.x + corner.x - own.min.x, rect.max.y - corner.y - own.max.y, 0});
            cursor[Along()] += (own.Size() + spacing)[Along()];
        }
        cursor[Across()] += (line.size + spacing)[Across()];
    }
}

}  // namespace pelto
