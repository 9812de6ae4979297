#pragma once

#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <exception>
#include <optional>
#include <vector>

namespace velk
{
    template <typename T> struct weight_item
    {
        T item;
        f32 weight = 0.f;
    };

    // Items picked at random in proportion to their weights. The owner fills
    // _weight_items, then sets _total_weight once to the sum of the weights
    // taken in item order, starting from 0 and adding in single precision.
    template <typename T> struct weight_vector
    {
        std::vector<weight_item<T>> _weight_items;
        std::optional<f32> _total_weight;

        // One draw r in [0, total]; the first item whose running sum of
        // weights is strictly greater than r, or the last item.
        const T& pick_random(random_stream& stream) const
        {
            VELK_ASSERT(!_weight_items.empty());
            VELK_ASSERT(_total_weight.has_value());
            VELK_ASSERT(_total_weight > 0.f);
            if (!_total_weight.has_value())
            {
                std::terminate(); // an unset total is never read as zero
            }
            return stream
                .pick_weighted(_weight_items, *_total_weight, [](const weight_item<T>& entry) { return entry.weight; })
                .item;
        }

        // As pick_random, except that no items give no item, without a draw
        // or an assertion.
        const T* try_pick_random(random_stream& stream) const
        {
            if (_weight_items.empty())
            {
                return nullptr;
            }
            return &pick_random(stream);
        }
    };
} // namespace velk
