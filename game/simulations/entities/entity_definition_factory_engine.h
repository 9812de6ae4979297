#pragma once

#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "game/simulations/entities/entity_definition_factory_params.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace velk
{
    class entity_definition;
    class entity_definition_reloaded_handler;
    class entity_definition_storage;
    class game_uniforms;
    class localized_text_factory;
    class resource_system;
    class stream;

    // Everything a definition factory does that does not depend on its
    // definition class: reading the manifests of every provider, loading the
    // listed files (the binary twin before the text), the passes after
    // loading, lookups with the fallback definition, reloads in place,
    // detached copies, saving and the definitions checksum.
    class entity_definition_factory_engine
    {
      public:
        // The localized text factory and the uniforms may be absent (tools
        // and tests that load definitions without them).
        entity_definition_factory_engine(entity_definition_storage& storage, resource_system& resources,
                                         localized_text_factory* localized_texts, const game_uniforms* uniforms,
                                         entity_definition_factory_params params);
        // Every reloaded handler must have been removed.
        virtual ~entity_definition_factory_engine();

        entity_definition_factory_engine(const entity_definition_factory_engine&) = delete;
        entity_definition_factory_engine& operator=(const entity_definition_factory_engine&) = delete;

        // Reads every manifest, then every listed definition, then computes
        // the checksum. The storage must be empty.
        void load_all();
        // Reference errors, localized texts, validation errors: each pass over
        // every stored definition in id order before the next.
        void run_post_load_passes();
        void resolve_all_references();
        void unload_all();
        // Reloads in place every definition whose file changed.
        void process_file_changes();

        // The definition of the id; a missing or empty id is alerted and
        // gives the fallback definition, so callers keep running.
        entity_definition& get(const resource_id& id, const void* opaque_params);
        // Whether the id names a stored definition; when not, the reason goes
        // to add_error.
        bool check_id(const resource_id& id, const std::function<void(std::string_view)>& add_error);

        std::vector<resource_id> get_all_ids();
        std::unique_ptr<entity_definition> load_detached_definition(std::string_view id_text);
        std::unique_ptr<entity_definition> load_detached_definition_from_file(const std::filesystem::path& path);
        // Writes the definition to the path in the format its extension
        // names; a failure is alerted and leaves the file as it was.
        bool save_to_file(entity_definition& definition, const std::filesystem::path& path);

        // May be set once.
        void set_file_watching_enabled(bool is_enabled);
        file_change_watcher_hook& get_file_change_watcher_hook() { return _file_change_watcher_hook; }
        // The definitions folder of every provider, for the file watcher.
        std::vector<std::filesystem::path> get_watched_folders() const;

        u32 get_checksum() const { return _checksum; }
        u32 get_version() const { return _version.load(std::memory_order_acquire); }
        const entity_definition_factory_params& get_params() const { return _params; }
        const std::string& get_type_name() const { return _params.type_name; }

        void add_entity_definition_reloaded_handler(entity_definition_reloaded_handler& handler);
        void remove_entity_definition_reloaded_handler(entity_definition_reloaded_handler& handler);

      private:
        void setup();
        void read_manifest(const resource_address& address, std::vector<resource_id>& ids);
        void load_listed_definition(const resource_id& id);
        resource_address find_definition_address(const resource_id& id) const;
        void read_definition(stream& input, entity_definition& definition, const std::filesystem::path& path);
        void resolve_all_localized_texts();
        void report_definition_errors(entity_definition& definition);
        void report_validation_errors(entity_definition& definition);
        void reload_changed_file(const std::filesystem::path& changed_path);
        void load_in_place(const resource_address& address, entity_definition& definition);

        entity_definition_storage* _storage;
        resource_system& _resource_system;
        localized_text_factory* _localized_text_factory;
        const game_uniforms* _uniforms;
        entity_definition_factory_params _params;
        std::atomic<u32> _version = 0;
        u32 _checksum = 0;
        std::vector<entity_definition_reloaded_handler*> _entity_definition_reloaded_handlers;
        file_change_watcher_hook _file_change_watcher_hook;
        std::unique_ptr<entity_definition> _fallback_definition;
        // Expires with the engine; the localized text factory's hook holds
        // it weakly.
        std::shared_ptr<entity_definition_factory_engine*> _alive =
            std::make_shared<entity_definition_factory_engine*>(this);
    };
} // namespace velk
