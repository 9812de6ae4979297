#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/unit_items/unit_item_definition.h"

#include <optional>

namespace velk
{
    class player;
    class simulation;
    class unit;
    struct random_stream;

    // An item a unit carries: a ship component on a ship, a planet
    // component or a planet bonus on a planet. It is active (its effects
    // apply) while it is known, finished building and in a built slot.
    class unit_item final : public definition_entity<unit_item_definition>
    {
      public:
        static constexpr u8 no_item_level = 255;
        static constexpr i32 no_surveying_level = 0x7fffffff;

        using definition_entity::definition_entity;

        // Fills a new item: its owner and purchase price, the build
        // progress (within [0, 1]), the level its owner's research gives,
        // the consumable stack count of that level, and for a planet bonus
        // the surveying level that reveals it, drawn from the stream when
        // its range is wider than one level. An item revealed at level 1 or
        // later starts unknown.
        void setup(random_stream& stream, unit& owner_unit, const std::optional<asset_values>& purchase_price,
                   f32 build_progress);

        // One build step of an unfinished item over the elapsed seconds:
        // nothing while its slot is unbuilt, its owner's research does not
        // meet its build prerequisites, its owner is under construction or
        // its planet's level is too low; otherwise the progress advances by
        // the elapsed part of the build time (at once without one, or with
        // the owner's instant build). The answer is whether building could
        // go on.
        bool update_building(simulation& simulation, f32 elapsed_seconds);

        // The unit whose item slots hold the item.
        unit* get_carrier() const { return _owner_unit; }
        void set_carrier(unit* carrier) { _owner_unit = carrier; }

        u8 get_item_level() const { return _item_level; }
        void set_item_level(u8 level) { _item_level = level; }
        const std::optional<asset_values>& get_purchase_price() const { return _purchase_price; }
        f32 get_item_build_progress() const { return _item_build_progress; }
        bool is_finished_building() const { return _item_build_progress >= 1.f; }
        bool has_consumed_exotics() const { return _has_consumed_exotics; }
        u64 get_consumable_stack_count() const { return _consumable_stack_count; }
        void set_consumable_stack_count(u64 count) { _consumable_stack_count = count; }
        i32 get_required_surveying_level() const { return _required_surveying_level; }
        bool has_required_surveying_level() const { return _required_surveying_level != no_surveying_level; }

        // Hidden planet bonuses become known by surveying; every other item
        // is known from its creation.
        bool is_known() const { return _is_known; }
        void set_is_known(bool is_known) { _is_known = is_known; }

        // Whether the unit may use the slot the item sits in; an item bought
        // into a future slot waits until the unit's slot count covers it.
        bool is_item_slot_built() const { return _is_item_slot_built; }
        void set_is_item_slot_built(bool is_built) { _is_item_slot_built = is_built; }

        bool is_active() const { return _is_known && is_finished_building() && _is_item_slot_built; }
        // The build prerequisites are met by the owner's research now (true
        // without an owner player or prerequisites).
        bool are_build_prerequisites_met() const;
        // An unfinished planet component whose planet is below its required level.
        bool is_planet_level_too_low() const;

        // "owner_unit", "item_level", "ability", "purchase_price",
        // "item_build_progress", "is_item_slot_built", "has_consumed_exotics",
        // "consumable_stack_count", "required_surveying_level", "is_known".
        // A progress outside [0, 1] is a reader error.
        void serialize(serializer& s) override;
        // The owner's id, the level, the ability's id (none yet), the price,
        // F(progress), the flags, F(stack count), the surveying level.
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

      private:
        unit* _owner_unit = nullptr;
        u8 _item_level = no_item_level;
        std::optional<asset_values> _purchase_price;
        f32 _item_build_progress = 0.f;
        bool _is_item_slot_built = false;
        bool _has_consumed_exotics = false;
        u64 _consumable_stack_count = 0;
        i32 _required_surveying_level = no_surveying_level;
        bool _is_known = true;
    };
} // namespace velk
