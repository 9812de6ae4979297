#pragma once

#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/entities/entity_definition_factory.h"
#include "game/simulations/entities/entity_type.h"
#include "game/simulations/exotics/exotic_definition.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/weapons/weapon_definition.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velk
{
    class string_setting;

    // The definition factory of one definition class: it adds only how a new
    // definition is made.
    template <typename EntityDefinitionT>
    class concrete_entity_definition_factory final : public entity_definition_factory<EntityDefinitionT>
    {
      public:
        using entity_definition_factory<EntityDefinitionT>::entity_definition_factory;

        std::unique_ptr<EntityDefinitionT> create_definition(const resource_id& id,
                                                             const resource_address& address) override
        {
            return std::make_unique<EntityDefinitionT>(id, address);
        }
    };

    using unit_definition_factory = concrete_entity_definition_factory<unit_definition>;
    using unit_item_definition_factory = concrete_entity_definition_factory<unit_item_definition>;
    using unit_skin_definition_factory = concrete_entity_definition_factory<unit_skin_definition>;
    using player_definition_factory = concrete_entity_definition_factory<player_definition>;
    using research_subject_definition_factory = concrete_entity_definition_factory<research_subject_definition>;
    using ability_definition_factory = concrete_entity_definition_factory<ability_definition>;
    using action_data_source_definition_factory = concrete_entity_definition_factory<action_data_source_definition>;
    using buff_definition_factory = concrete_entity_definition_factory<buff_definition>;
    using exotic_definition_factory = concrete_entity_definition_factory<exotic_definition>;
    using flight_pattern_definition_factory = concrete_entity_definition_factory<flight_pattern_definition>;
    using formation_definition_factory = concrete_entity_definition_factory<formation_definition>;
    using npc_reward_definition_factory = concrete_entity_definition_factory<npc_reward_definition>;
    using weapon_definition_factory = concrete_entity_definition_factory<weapon_definition>;

    // The params of one factory: the "entities" folder, the class name, the
    // two extensions and the manifest; the caller sets the entity type name.
    entity_definition_factory_params make_entity_definition_factory_params(std::string type_name,
                                                                           std::string binary_extension,
                                                                           std::string text_extension);

    // "{id}.{entity type name}".
    std::string get_entity_definition_file_name(std::string_view id_text, entity_type type);

    // The thirteen definition factories of the game, loaded together,
    // installed as the factories of the thirteen resource_ptr types and torn
    // down together, with the developer save of an edited definition.
    class entity_definition_factories
    {
      public:
        entity_definition_factories(resource_system& resources, localized_text_factory* localized_texts,
                                    const game_uniforms* uniforms);
        // Every factory must have been unloaded.
        ~entity_definition_factories();

        entity_definition_factories(const entity_definition_factories&) = delete;
        entity_definition_factories& operator=(const entity_definition_factories&) = delete;

        // Every factory's load_all, then every factory's post-load passes, so
        // that any check may look up a definition of any type.
        void load_all();
        void unload_all();
        void set_file_watching_enabled(bool is_enabled);
        void process_file_changes();

        // None for an invalid type (the count value asserts first).
        base_entity_definition_factory* get_factory(entity_type type);
        const std::array<base_entity_definition_factory*, 13>& get_factories() const { return _factories; }

        // The wrapping sum of the factories' checksums in list order.
        u32 get_checksum() const;

        // Sets (with factories) or clears (with none) the resource_ptr
        // factories of the thirteen definition classes.
        static void install_resource_ptr_factories(entity_definition_factories* factories);

        // Writes the definition over its file in the data source folder and
        // starts the folder's tidy-up script on it.
        void save_definition(entity_definition& definition);

        string_setting& get_data_source_path_setting() { return *_data_source_path; }

        unit_definition_factory unit;
        unit_item_definition_factory unit_item;
        unit_skin_definition_factory unit_skin;
        player_definition_factory player;
        research_subject_definition_factory research_subject;
        ability_definition_factory ability;
        action_data_source_definition_factory action_data_source;
        buff_definition_factory buff;
        exotic_definition_factory exotic;
        flight_pattern_definition_factory flight_pattern;
        formation_definition_factory formation;
        npc_reward_definition_factory npc_reward;
        weapon_definition_factory weapon;

      private:
        std::array<base_entity_definition_factory*, 13> _factories;
        std::shared_ptr<string_setting> _data_source_path;
    };

    // Starts the data source folder's tidy-up script on a saved file, not
    // waiting for it. The script must be a regular file.
    void run_beautify_script(const std::filesystem::path& data_source_path, const std::filesystem::path& saved_path);
} // namespace velk
