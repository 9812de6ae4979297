#include "game/simulations/planets/planet_item_modifiers.h"

#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        // The entry's value at the item's level; 0 for a level past its values.
        f32 planet_item_modifier_value(const unit_item_planet_modifier& modifier, const unit_item& item)
        {
            const u8 level = item.get_item_level();
            return level < modifier.values.values.size() ? modifier.values.values[level] : 0.f;
        }

        void planet_item_add_value(planet_modifier_values_array& table, const unit_item_planet_modifier& modifier,
                                   f32 value)
        {
            const auto index = static_cast<std::size_t>(modifier.modifier_type);
            if (index >= table.size())
            {
                return;
            }
            (modifier.value_behavior == modifier_value_behavior::additive ? table[index].additive
                                                                          : table[index].scalar) += value;
        }
    } // namespace

    bool does_planet_modifier_apply(const planet_data& planet, const unit_item_planet_modifier& modifier)
    {
        if (!modifier.required_planet_type.has_value())
        {
            return true;
        }
        const unit* const carrier = planet.this_unit.get();
        return carrier != nullptr && carrier->get_definition()->planet != nullptr &&
               carrier->get_definition()->planet->planet_type == *modifier.required_planet_type;
    }

    void update_item_modifier_values(planet_data& planet, const unit_items& items)
    {
        planet.item_modifier_values.fill({});
        planet.future_item_modifier_values.fill({});
        for (const unit_item* item : items.get_all_items())
        {
            for (const unit_item_planet_modifier& modifier : item->get_definition()->planet_modifiers)
            {
                if (!does_planet_modifier_apply(planet, modifier))
                {
                    continue;
                }
                const f32 value = planet_item_modifier_value(modifier, *item);
                planet_item_add_value(planet.future_item_modifier_values, modifier, value);
                if (item->is_finished_building())
                {
                    planet_item_add_value(planet.item_modifier_values, modifier, value);
                }
            }
        }
        planet.apply_modifier_value_changes();
    }

    std::optional<structure_slot_type> find_structure_slots_used_by_item(const planet_data& planet,
                                                                         const unit_item& item)
    {
        if (item.get_definition()->item_type != unit_item_type::planet_component || !item.is_finished_building())
        {
            return std::nullopt;
        }
        for (const structure_slot_type type : {structure_slot_type::civilian, structure_slot_type::military})
        {
            const planet_modifier_type slot_modifier = type == structure_slot_type::civilian
                                                           ? planet_modifier_type::max_civilian_structure_slots
                                                           : planet_modifier_type::max_military_structure_slots;
            f32 contribution = 0.f;
            for (const unit_item_planet_modifier& modifier : item.get_definition()->planet_modifiers)
            {
                if (modifier.modifier_type == slot_modifier && does_planet_modifier_apply(planet, modifier))
                {
                    contribution += std::floor(planet_item_modifier_value(modifier, item));
                }
            }
            const i64 used = planet.used_structure_slots[static_cast<std::size_t>(type)];
            const i64 free_slots =
                std::max<i64>(0, static_cast<i64>(planet.get_max_structure_slots(type, false)) - used);
            if (contribution > static_cast<f32>(free_slots))
            {
                return type;
            }
        }
        return std::nullopt;
    }
} // namespace velk
