#include "engine/math/rect_packer.h"

namespace velk
{
    rect_packer_node* rect_packer::insert(rect_packer_node& node, const int2& size)
    {
        if (node.left != nullptr)
        {
            if (rect_packer_node* placed = insert(*node.left, size))
            {
                return placed;
            }
            return node.right != nullptr ? insert(*node.right, size) : nullptr;
        }
        if (node.right != nullptr)
        {
            return insert(*node.right, size);
        }

        const rect_packer_rect area = node.rect;
        if (area.width < size.x || area.height < size.y)
        {
            return nullptr;
        }
        const i32 dw = area.width - size.x;
        const i32 dh = area.height - size.y;
        if (dw > dh)
        {
            node.left = std::make_unique<rect_packer_node>(
                rect_packer_node{nullptr, nullptr, {area.x, area.y + size.y, size.x, dh}});
            node.right = std::make_unique<rect_packer_node>(
                rect_packer_node{nullptr, nullptr, {area.x + size.x, area.y, dw, area.height}});
        }
        else
        {
            node.left = std::make_unique<rect_packer_node>(
                rect_packer_node{nullptr, nullptr, {area.x + size.x, area.y, dw, size.y}});
            node.right = std::make_unique<rect_packer_node>(
                rect_packer_node{nullptr, nullptr, {area.x, area.y + size.y, area.width, dh}});
        }
        node.rect = {area.x, area.y, size.x, size.y};
        return &node;
    }
} // namespace velk
