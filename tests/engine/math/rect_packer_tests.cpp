#include "engine/math/rect_packer.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(rect_packer, first_placement_splits_along_the_smaller_leftover)
    {
        rect_packer_node root{nullptr, nullptr, {0, 0, 16, 16}};
        rect_packer_node* placed = rect_packer::insert(root, int2{10, 4});
        ASSERT_EQ(placed, &root);
        EXPECT_EQ(root.rect, (rect_packer_rect{0, 0, 10, 4}));
        ASSERT_NE(root.left, nullptr);
        ASSERT_NE(root.right, nullptr);
        // dw 6 is not greater than dh 12: the strip right of it, then everything below.
        EXPECT_EQ(root.left->rect, (rect_packer_rect{10, 0, 6, 4}));
        EXPECT_EQ(root.right->rect, (rect_packer_rect{0, 4, 16, 12}));
    }

    TEST(rect_packer, search_is_depth_first_and_takes_the_first_fit)
    {
        rect_packer_node root{nullptr, nullptr, {0, 0, 16, 16}};
        ASSERT_NE(rect_packer::insert(root, int2{10, 4}), nullptr);

        // An exact fit into the first free leaf leaves two empty leaves.
        rect_packer_node* exact = rect_packer::insert(root, int2{6, 4});
        ASSERT_EQ(exact, root.left.get());
        EXPECT_EQ(exact->left->rect, (rect_packer_rect{16, 0, 0, 4}));
        EXPECT_EQ(exact->right->rect, (rect_packer_rect{10, 4, 6, 0}));

        // Too wide for any leaf.
        EXPECT_EQ(rect_packer::insert(root, int2{17, 1}), nullptr);

        // Skips the empty leaves and goes on in the root's right child, where
        // dw 12 is greater than dh 2: the strip below it, then everything right.
        rect_packer_node* tall = rect_packer::insert(root, int2{4, 10});
        ASSERT_EQ(tall, root.right.get());
        EXPECT_EQ(tall->rect, (rect_packer_rect{0, 4, 4, 10}));
        EXPECT_EQ(tall->left->rect, (rect_packer_rect{0, 14, 4, 2}));
        EXPECT_EQ(tall->right->rect, (rect_packer_rect{4, 4, 12, 12}));
    }
} // namespace velk
