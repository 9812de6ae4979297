#pragma once

#include "engine/math/int2.h"
#include "engine/utility/integer_types.h"

#include <memory>

namespace velk
{
    struct rect_packer_rect
    {
        i32 x = 0;
        i32 y = 0;
        i32 width = 0;
        i32 height = 0;

        friend bool operator==(const rect_packer_rect&, const rect_packer_rect&) = default;
    };

    // A node of the packing tree. A node without children is a free area; a
    // node with children holds a placed rectangle at its origin and its
    // children split what is left of its area.
    struct rect_packer_node
    {
        std::unique_ptr<rect_packer_node> left;
        std::unique_ptr<rect_packer_node> right;
        rect_packer_rect rect;
    };

    // Packs rectangles into an area by splitting free areas (first fit).
    struct rect_packer
    {
        // Places a rectangle of the size in the first free area under the node
        // that is large enough, depth first, left before right. Returns the
        // node whose rectangle is now the placement, or null when nothing fits.
        static rect_packer_node* insert(rect_packer_node& node, const int2& size);
    };
} // namespace velk
