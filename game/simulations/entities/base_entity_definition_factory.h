#pragma once

#include "engine/resources/resource_id.h"
#include "engine/utility/integer_types.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class entity_definition;
    class entity_definition_reloaded_handler;

    // The handle through which the application and the factories set drive
    // a definition factory without knowing its definition class.
    class base_entity_definition_factory
    {
      public:
        virtual ~base_entity_definition_factory() = default;

        virtual void load_all() = 0;
        virtual void run_post_load_passes() = 0;
        virtual void unload_all() = 0;
        virtual void set_file_watching_enabled(bool is_enabled) = 0;
        virtual void process_file_changes() = 0;
        virtual u32 get_checksum() const = 0;
        virtual void add_entity_definition_reloaded_handler(entity_definition_reloaded_handler& handler) = 0;
        virtual void remove_entity_definition_reloaded_handler(entity_definition_reloaded_handler& handler) = 0;
        virtual void resolve_all_references() = 0;
        // In id order.
        virtual std::vector<resource_id> get_all_ids() = 0;
        // The definition class name, "unit_definition" and the like.
        virtual const std::string& get_type_name() const = 0;
        // A fresh copy read from the id's file, neither checked nor stored.
        virtual std::unique_ptr<entity_definition> load_detached_definition(std::string_view id_text) = 0;
        virtual std::unique_ptr<entity_definition> load_detached_definition_from_file(
            const std::filesystem::path& path) = 0;
        // Writes the definition in the format of the path's extension; false
        // (after an alert) when the file could not be written.
        virtual bool save_definition(entity_definition& definition, const std::filesystem::path& path) = 0;
    };
} // namespace velk
