#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    class unit_item_definition;

    enum class unit_loot_type : u32
    {
        derelict = 0,
        wreckage = 1,
        count = 2,
    };

    // What one loot unit gives its collector's owner; a loot unit is made
    // with it.
    struct loot_contents
    {
        unit_loot_type loot_type = unit_loot_type::derelict;
        // An index into the loot uniforms' levels; the largest value is none.
        u32 level = 0xFFFFFFFF;
        asset_values assets;
        exotic_counts exotics;
        f32 experience_given = 0.f;
        resource_ptr<unit_item_definition> artifact;

        friend bool operator==(const loot_contents& a, const loot_contents& b)
        {
            return a.loot_type == b.loot_type && a.level == b.level && a.assets == b.assets && a.exotics == b.exotics &&
                   a.experience_given == b.experience_given && a.artifact.get_id() == b.artifact.get_id();
        }
    };
    // "loot_type" (its number; above 1 a reader error), "level", "assets",
    // "exotics", "experience_given", "artifact".
    void serialize(serializer& s, loot_contents& contents);
    // loot_type + level + the assets' + the exotics' checksums +
    // F(experience_given) + the artifact id's text checksum when set.
    u32 make_checksum(const loot_contents& contents);

    // The component of a loot unit.
    class unit_loot_data
    {
      public:
        explicit unit_loot_data(const loot_contents& params = {}) : _params(params) {}

        // What the loot unit was made with (what a player's view of its
        // well shows).
        const loot_contents& get_params() const { return _params; }

        void update(simulation&, f32) {}

        // The unit collecting the loot now, linked to the loot so that it
        // hears when the loot goes and the loot hears when it goes.
        unit* get_collector() const { return _collector; }
        void set_collector(unit* collector);
        // Records the link removal and forgets the collector.
        void clear_collector();

        // The teardown check: no unit collects the loot; a failure is
        // reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "create_params" (the contents), "collector_unit" (an id); the
        // collection progress comes with the loot collection.
        friend void serialize(serializer& s, unit_loot_data& data);
        friend u32 make_checksum(const unit_loot_data& data);

      private:
        loot_contents _params;
        unit* _collector = nullptr;
    };

    void serialize(serializer& s, unit_loot_data& data);
    // The contents' checksum plus the collector's id (0 without one).
    u32 make_checksum(const unit_loot_data& data);
} // namespace velk
