#include "game/simulations/entities/entity_definition_factories.h"

#include "engine/io/filesystem_helpers.h"
#include "engine/io/path_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/settings/string_setting.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

extern char** environ;

namespace velk
{
    namespace
    {
        constexpr std::string_view beautify_script_name = "./scripts/run-beautify.py";

        entity_definition_factory_params make_params(std::string type_name, std::string_view entity_type_name)
        {
            const std::string text_extension = fmt::format(".{}", entity_type_name);
            entity_definition_factory_params params = make_entity_definition_factory_params(
                std::move(type_name), fmt::format("{}_bin", text_extension), text_extension);
            params.entity_type_name = std::string(entity_type_name);
            return params;
        }

        template <typename EntityDefinitionT>
        void install_resource_ptr_factory(entity_definition_factory<EntityDefinitionT>* factory)
        {
            resource_factory*& s_factory = resource_ptr<EntityDefinitionT>::s_factory;
            if (factory != nullptr)
            {
                VELK_ASSERT(s_factory == nullptr);
                s_factory = factory;
            }
            else
            {
                VELK_ASSERT(s_factory != nullptr);
                s_factory = nullptr;
            }
        }
    } // namespace

    entity_definition_factory_params make_entity_definition_factory_params(std::string type_name,
                                                                           std::string binary_extension,
                                                                           std::string text_extension)
    {
        entity_definition_factory_params params;
        params.folder = "entities";
        params.builder.name = type_name;
        params.builder.binary_extension = binary_extension;
        params.builder.text_extension = text_extension;
        params.builder.version = 0;
        params.type_name = std::move(type_name);
        params.manifest_type_name = "entity_manifest";
        params.manifest_extensions = {".entity_manifest"};
        return params;
    }

    std::string get_entity_definition_file_name(std::string_view id_text, entity_type type)
    {
        return fmt::format("{}.{}", id_text, entity_type_to_string(type));
    }

#define VELK_ENTITY_DEFINITION_FACTORY_ARGS(entity_type_name)                                                          \
    resources, localized_texts, uniforms,                                                                              \
        make_params(#entity_type_name "_definition", entity_type_to_string(entity_type::entity_type_name))

    entity_definition_factories::entity_definition_factories(resource_system& resources,
                                                             localized_text_factory* localized_texts,
                                                             const game_uniforms* uniforms)
        : unit(VELK_ENTITY_DEFINITION_FACTORY_ARGS(unit)), unit_item(VELK_ENTITY_DEFINITION_FACTORY_ARGS(unit_item)),
          unit_skin(VELK_ENTITY_DEFINITION_FACTORY_ARGS(unit_skin)),
          player(VELK_ENTITY_DEFINITION_FACTORY_ARGS(player)),
          research_subject(VELK_ENTITY_DEFINITION_FACTORY_ARGS(research_subject)),
          ability(VELK_ENTITY_DEFINITION_FACTORY_ARGS(ability)),
          action_data_source(VELK_ENTITY_DEFINITION_FACTORY_ARGS(action_data_source)),
          buff(VELK_ENTITY_DEFINITION_FACTORY_ARGS(buff)), exotic(VELK_ENTITY_DEFINITION_FACTORY_ARGS(exotic)),
          flight_pattern(VELK_ENTITY_DEFINITION_FACTORY_ARGS(flight_pattern)),
          formation(VELK_ENTITY_DEFINITION_FACTORY_ARGS(formation)),
          npc_reward(VELK_ENTITY_DEFINITION_FACTORY_ARGS(npc_reward)),
          weapon(VELK_ENTITY_DEFINITION_FACTORY_ARGS(weapon)),
          _factories{&unit, &unit_item, &unit_skin,      &player,    &research_subject, &ability, &action_data_source,
                     &buff, &exotic,    &flight_pattern, &formation, &npc_reward,       &weapon},
          _data_source_path(make_shared_string_setting("entity_definitions.data_source_path", ""))
    {
    }

#undef VELK_ENTITY_DEFINITION_FACTORY_ARGS

    entity_definition_factories::~entity_definition_factories() = default;

    void entity_definition_factories::load_all()
    {
        for (base_entity_definition_factory* factory : _factories)
        {
            factory->load_all();
        }
        // The checks look up definitions of every type through resource
        // pointers: while no factories serve them, these do for the passes.
        const bool is_installing = resource_ptr<unit_definition>::s_factory == nullptr;
        if (is_installing)
        {
            install_resource_ptr_factories(this);
        }
        for (base_entity_definition_factory* factory : _factories)
        {
            factory->run_post_load_passes();
        }
        if (is_installing)
        {
            install_resource_ptr_factories(nullptr);
        }
    }

    void entity_definition_factories::unload_all()
    {
        for (base_entity_definition_factory* factory : _factories)
        {
            factory->unload_all();
        }
    }

    void entity_definition_factories::set_file_watching_enabled(bool is_enabled)
    {
        for (base_entity_definition_factory* factory : _factories)
        {
            factory->set_file_watching_enabled(is_enabled);
        }
    }

    void entity_definition_factories::process_file_changes()
    {
        for (base_entity_definition_factory* factory : _factories)
        {
            factory->process_file_changes();
        }
    }

    base_entity_definition_factory* entity_definition_factories::get_factory(entity_type type)
    {
        switch (type)
        {
        case entity_type::player:
            return &player;
        case entity_type::unit:
            return &unit;
        case entity_type::unit_skin:
            return &unit_skin;
        case entity_type::flight_pattern:
            return &flight_pattern;
        case entity_type::action_data_source:
            return &action_data_source;
        case entity_type::buff:
            return &buff;
        case entity_type::ability:
            return &ability;
        case entity_type::weapon:
            return &weapon;
        case entity_type::formation:
            return &formation;
        case entity_type::research_subject:
            return &research_subject;
        case entity_type::unit_item:
            return &unit_item;
        case entity_type::npc_reward:
            return &npc_reward;
        case entity_type::exotic:
            return &exotic;
        case entity_type::count:
            VELK_ASSERT(false);
            return nullptr;
        }
        return nullptr;
    }

    u32 entity_definition_factories::get_checksum() const
    {
        u32 checksum = 0;
        for (const base_entity_definition_factory* factory : _factories)
        {
            checksum += factory->get_checksum();
        }
        return checksum;
    }

    void entity_definition_factories::install_resource_ptr_factories(entity_definition_factories* factories)
    {
        const auto pick = [factories](auto member) { return factories != nullptr ? &(factories->*member) : nullptr; };
        install_resource_ptr_factory<unit_definition>(pick(&entity_definition_factories::unit));
        install_resource_ptr_factory<unit_item_definition>(pick(&entity_definition_factories::unit_item));
        install_resource_ptr_factory<unit_skin_definition>(pick(&entity_definition_factories::unit_skin));
        install_resource_ptr_factory<player_definition>(pick(&entity_definition_factories::player));
        install_resource_ptr_factory<research_subject_definition>(pick(&entity_definition_factories::research_subject));
        install_resource_ptr_factory<ability_definition>(pick(&entity_definition_factories::ability));
        install_resource_ptr_factory<action_data_source_definition>(
            pick(&entity_definition_factories::action_data_source));
        install_resource_ptr_factory<buff_definition>(pick(&entity_definition_factories::buff));
        install_resource_ptr_factory<exotic_definition>(pick(&entity_definition_factories::exotic));
        install_resource_ptr_factory<flight_pattern_definition>(pick(&entity_definition_factories::flight_pattern));
        install_resource_ptr_factory<formation_definition>(pick(&entity_definition_factories::formation));
        install_resource_ptr_factory<npc_reward_definition>(pick(&entity_definition_factories::npc_reward));
        install_resource_ptr_factory<weapon_definition>(pick(&entity_definition_factories::weapon));
    }

    void entity_definition_factories::save_definition(entity_definition& definition)
    {
        const std::string& data_source_path = _data_source_path->current_value;
        if (data_source_path.empty())
        {
            VELK_ALERT("data_source_path is empty. Must be set before attempted to save entity definitions.");
            return;
        }
        const std::string file_name(get_last_path_part(definition.get_address().path.string()));
        const std::filesystem::path found = find_file_recursive(data_source_path, file_name);
        if (found.empty())
        {
            VELK_ALERT("'{}' not found in data_source_path '{}'.", file_name, data_source_path);
            return;
        }
        base_entity_definition_factory* factory = get_factory(definition.get_entity_type());
        if (factory == nullptr)
        {
            return;
        }
        if (factory->save_definition(definition, found))
        {
            run_beautify_script(data_source_path, found);
        }
    }

    void run_beautify_script(const std::filesystem::path& data_source_path, const std::filesystem::path& saved_path)
    {
        const std::filesystem::path script_path = data_source_path / beautify_script_name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(script_path, error))
        {
            VELK_ALERT("{} not found : '{}'", beautify_script_name, script_path.string());
            return;
        }
        // The two paths go to the interpreter as separate arguments of a
        // directly started process: no shell or command line ever parses
        // them, so no character in a path can change what runs.
        std::string interpreter = "python3";
        std::string script = script_path.string();
        std::string saved = saved_path.string();
        char* arguments[] = {interpreter.data(), script.data(), saved.data(), nullptr};
        pid_t child = 0;
        const int result = ::posix_spawnp(&child, interpreter.c_str(), nullptr, nullptr, arguments, environ);
        if (result != 0)
        {
            VELK_ALERT("Failed to start {} : '{}' ({})", interpreter, script, std::generic_category().message(result));
            return;
        }
        // Not waited for; a detached waiter reaps it when it ends.
        std::thread([child] {
            int status = 0;
            ::waitpid(child, &status, 0);
        }).detach();
    }
} // namespace velk
