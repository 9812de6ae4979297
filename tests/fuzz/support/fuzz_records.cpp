#include "tests/fuzz/support/fuzz_records.h"

#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"
#include "game/uniforms/game_uniforms.h"

namespace velk::fuzzing
{
    void serialize(serializer& s, fuzz_records& records)
    {
        serialize(s, "options", records.options);
        serialize(s, "layout", records.layout);
        serialize(s, "range", records.range);
        serialize_optional_float_range(s, "optional_range", records.optional_range);
        begin_object(s, "pattern");
        records.pattern.serialize(s);
        end_object(s);
    }

    namespace
    {
        // The project's own definitions, loaded at the first use.
        struct fuzz_definitions
        {
            fuzz_definitions()
            {
                resources.set_providers(
                    {resource_provider(VELK_PROJECT_DIR "/data", resource_provider_type::base_folder)});
                texts.load("en");
                uniforms.create_registry(resources, &texts);
                uniforms.load_all();
                factories.load_all();
            }

            resource_system resources{nullptr};
            localized_text_factory texts{resources};
            game_uniforms uniforms;
            entity_definition_factories factories{resources, &texts, &uniforms};
        };

        fuzz_definitions& get_fuzz_definitions()
        {
            // Never destroyed: the process ends with it.
            static fuzz_definitions* definitions = new fuzz_definitions();
            return *definitions;
        }

        template <typename EntityT> void destroy_all_fuzz_entities(entity_registry<EntityT>& registry)
        {
            while (!registry.empty())
            {
                EntityT* entity = registry.get_entities().back();
                entity->set_released();
                registry.destroy_entity(entity);
            }
        }
    } // namespace

    struct fuzz_simulation_state::registries
    {
        entity_pools pools{false};
        entity_registry<player> players{"players", pools};
        entity_registry<unit> units{"units", pools};
        entity_registry<weapon> weapons{"weapons", pools};
        entity_registry<formation> formations{"formations", pools};
        entity_registry<buff> buffs{"buffs", pools};
        entity_registry<ability> abilities{"abilities", pools};
        entity_registry<research_subject> research_subjects{"research_subjects", pools};
        entity_registry<unit_item> unit_items{"unit_items", pools};

        ~registries()
        {
            destroy_all_fuzz_entities(unit_items);
            destroy_all_fuzz_entities(research_subjects);
            destroy_all_fuzz_entities(abilities);
            destroy_all_fuzz_entities(buffs);
            destroy_all_fuzz_entities(formations);
            destroy_all_fuzz_entities(weapons);
            destroy_all_fuzz_entities(units);
            destroy_all_fuzz_entities(players);
        }

        void serialize(serializer& s)
        {
            const auto one = [&s](std::string_view key, auto& registry) {
                begin_object(s, key);
                serialize_entity_registry(s, registry);
                end_object(s);
            };
            one("players", players);
            one("units", units);
            one("weapons", weapons);
            one("formations", formations);
            one("buffs", buffs);
            one("abilities", abilities);
            one("research_subjects", research_subjects);
            one("unit_items", unit_items);
        }
    };

    fuzz_simulation_state::fuzz_simulation_state() : _registries(std::make_unique<registries>()) {}

    fuzz_simulation_state::~fuzz_simulation_state() = default;

    bool fuzz_simulation_state::serialize(serializer& s)
    {
        fuzz_definitions& definitions = get_fuzz_definitions();
        const bool is_reading = s.is_reading();
        simulation_serializer_params params(&definitions.factories, nullptr, is_reading);
        s.set_params(&params);
        bool is_accepted = true;
        _registries->serialize(s);
        simulation_serializer_params::remove(s);
        if (is_reading)
        {
            registries& r = *_registries;
            // Pointers are fixed up only in data that read without errors.
            is_accepted = s.get_reader().get_error_count() == 0 &&
                          params.entity_ptr_serialization_fixup_table->resolve(r.units, r.players, r.weapons,
                                                                               r.formations, r.buffs, r.abilities,
                                                                               r.research_subjects, r.unit_items);
        }
        return is_accepted;
    }

    void fuzz_simulation_state::fill()
    {
        fuzz_definitions& definitions = get_fuzz_definitions();
        registries& r = *_registries;
        const unit_definition& scout = definitions.factories.unit.get_definition(resource_id("unit_scout"));
        const player_definition& player = definitions.factories.player.get_definition(resource_id("player_default"));
        for (int i = 0; i < 2; ++i)
        {
            r.players.try_create_entity(&player, r.players.allocate_entity_id());
        }
        for (int i = 0; i < 3; ++i)
        {
            r.units.try_create_entity(&scout, r.units.allocate_entity_id());
        }
    }
} // namespace velk::fuzzing
