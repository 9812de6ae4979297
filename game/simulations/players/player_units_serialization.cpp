#include "game/simulations/players/player_units.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace
    {
        struct player_unit_count_entry
        {
            u64 def_index = 0;
            u64 count = 0;
        };

        void serialize(serializer& s, player_unit_count_entry& entry)
        {
            serialize(s, "def_index", entry.def_index);
            serialize(s, "count", entry.count);
        }

        u32 player_units_optional_index_checksum(const std::optional<u64>& index)
        {
            return index.has_value() ? fletcher32_of(*index) + 1 : 0;
        }

        u32 player_units_count_checksum(u64 count)
        {
            return fletcher32_of(count);
        }
    } // namespace

    void serialize(serializer& s, player_units& units)
    {
        serialize_entity_ptr_vector(s, "all_units", units._all_units);
        serialize_entity_ptr_vector(s, "all_units_with_items", units._all_units_with_items);
        serialize_entity_ptr_vector(s, "ships", units._ships);
        serialize_entity_ptr_vector(s, "ships_with_components", units._ships_with_components);
        serialize_entity_ptr_vector(s, "starbases", units._starbases);
        serialize_entity_ptr_vector(s, "planets", units._planets);
        serialize_vector(s, "planet_type_uniform_indices", units._planet_type_uniform_indices);
        serialize_entity_ptr_vector(s, "exotic_factories", units._exotic_factories);
        serialize_entity_ptr_vector(s, "unit_factories", units._unit_factories);
        serialize_entity_ptr_vector(s, "detached_from_planet_passive_income_units",
                                    units._detached_from_planet_passive_income_units);
        serialize_entity_ptr_vector(s, "detached_from_planet_research_providers",
                                    units._detached_from_planet_research_providers);
        serialize_entity_ptr_vector(s, "detached_from_planet_culture_providers",
                                    units._detached_from_planet_culture_providers);
        serialize_entity_ptr_vector(s, "detached_from_planet_unity_providers",
                                    units._detached_from_planet_unity_providers);
        serialize_entity_ptr_vector(s, "detached_from_planet_trade_ports", units._detached_from_planet_trade_ports);
        serialize_entity_ptr_vector(s, "all_trade_ports", units._all_trade_ports);
        serialize_entity_ptr_vector(s, "special_operation_units", units._special_operation_units);
        serialize_entity_ptr_vector(s, "temporary_ruler_ships", units._temporary_ruler_ships);
        serialize_entity_ptr_vector(s, "potential_ruler_ships", units._potential_ruler_ships);
        serialize_entity_ptr_vector(s, "alive_ruler_ships", units._alive_ruler_ships);
        serialize_optional_size(s, "max_supply_level_index", units._max_supply_level_index);
        serialize_optional_size(s, "max_supply_in_future_level_index", units._max_supply_in_future_level_index);
        serialize(s, "external_bonus_max_supply", units.external_bonus_max_supply);
        serialize(s, "used_supply", units._used_supply);
        serialize(s, "used_supply_in_future", units._used_supply_in_future);
        serialize(s, "highest_used_supply", units._highest_used_supply);
        serialize(s, "reserved_supply", units.reserved_supply);
        serialize(s, "built_supply", units.built_supply);
        serialize_finite(s, "used_supply_percentage", units._used_supply_percentage);
        serialize_finite(s, "starting_experience", units._starting_experience);
        serialize_object(s, "unit_limits", units._unit_limits);
        serialize(s, "unit_counts_by_tag", units._unit_counts_by_tag);

        std::vector<player_unit_count_entry> counts_by_def;
        if (!s.is_reading())
        {
            for (const auto& [def_index, count] : units._unit_counts_by_def)
            {
                counts_by_def.push_back({def_index, count});
            }
        }
        serialize_vector(s, "unit_counts_by_def", counts_by_def);
        if (s.is_reading())
        {
            units._unit_counts_by_def.clear();
            for (const player_unit_count_entry& entry : counts_by_def)
            {
                if (entry.count == 0 || !units._unit_counts_by_def.emplace(entry.def_index, entry.count).second)
                {
                    s.get_reader().add_error("unit_counts_by_def holds a zero count or a repeated def_index");
                }
            }
        }
        serialize(s, "unit_counts_by_build_kind", units._unit_counts_by_build_kind);
        serialize_size(s, "total_ship_count", units._total_ship_count);
        serialize_size(s, "total_structure_count", units._total_structure_count);
        if (s.is_reading() && units.reserved_supply < 0)
        {
            s.get_reader().add_error("reserved_supply must be >= 0");
        }
    }

    u32 player_units::make_checksum() const
    {
        u32 checksum = 0;
        for (const std::vector<unit*>* list :
             {&_all_units, &_all_units_with_items, &_ships, &_ships_with_components, &_starbases, &_planets})
        {
            checksum += checksum_entity_ids(*list);
        }
        checksum += make_list_checksum(_planet_type_uniform_indices, &player_units_count_checksum);
        for (const std::vector<unit*>* list :
             {&_exotic_factories, &_unit_factories, &_detached_from_planet_passive_income_units,
              &_detached_from_planet_research_providers, &_detached_from_planet_culture_providers,
              &_detached_from_planet_unity_providers, &_detached_from_planet_trade_ports, &_all_trade_ports,
              &_special_operation_units, &_temporary_ruler_ships, &_potential_ruler_ships, &_alive_ruler_ships})
        {
            checksum += checksum_entity_ids(*list);
        }
        checksum += player_units_optional_index_checksum(_max_supply_level_index);
        checksum += player_units_optional_index_checksum(_max_supply_in_future_level_index);
        checksum += static_cast<u32>(external_bonus_max_supply) + static_cast<u32>(_used_supply) +
                    static_cast<u32>(_used_supply_in_future) + static_cast<u32>(_highest_used_supply) +
                    static_cast<u32>(reserved_supply) + static_cast<u32>(built_supply);
        checksum += fletcher32_of(_used_supply_percentage) + fletcher32_of(_starting_experience);
        checksum += make_checksum_unit_limits(_unit_limits);
        checksum += make_list_checksum(_unit_counts_by_tag, &player_units_count_checksum);
        checksum += make_list_checksum(_unit_counts_by_def, [](const auto& entry) {
            return player_units_count_checksum(entry.first) + player_units_count_checksum(entry.second);
        });
        checksum += make_list_checksum(_unit_counts_by_build_kind, &player_units_count_checksum);
        checksum += fletcher32_of(_total_ship_count) + fletcher32_of(_total_structure_count);
        return checksum;
    }
} // namespace velk
