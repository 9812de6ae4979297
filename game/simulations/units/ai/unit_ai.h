#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>

namespace velk
{
    class serializer;
    class simulation;

    // How a unit picks its own orders when it has none.
    struct auto_order_mode_state
    {
        u32 mode = 2;
        u32 mode_range = 0;
    };

    // The AI state of a unit. The behaviours come with the unit components.
    class unit_ai
    {
      public:
        // The unit AI's per-run update.
        void update(simulation&) {}
        void set_auto_order_mode(simulation&, u32 mode, std::optional<f32> engagement_range)
        {
            _auto_order_mode_state.mode = mode;
            _engagement_range = engagement_range;
        }

        const auto_order_mode_state& get_auto_order_mode_state() const { return _auto_order_mode_state; }
        std::optional<f32> get_engagement_range() const { return _engagement_range; }

        bool enabled = true;

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, unit_ai& ai);

      private:
        auto_order_mode_state _auto_order_mode_state;
        std::optional<f32> _engagement_range;
    };

    // The fields of the "ai" object: "enabled", then "auto_order_mode_state"
    // (an object with "mode" and "mode_range").
    void serialize(serializer& s, unit_ai& ai);
    // b(enabled) + F(mode range) + the mode.
    u32 make_checksum(const unit_ai& ai);
} // namespace velk
