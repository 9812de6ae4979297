#pragma once

#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "engine/utility/integer_types.h"

#include <string>
#include <vector>

namespace velk
{
    class game_uniforms;
    class localized_text_factory;
    class resource_system;
    class uniforms;

    struct uniforms_registry_entry
    {
        // The group's name, which is also the name of its file.
        std::string name;
        uniforms* group = nullptr;
    };

    // Knows every uniforms group by name: finds each group's file in the
    // resource providers ("uniforms/<name>.uniforms"), loads it with or
    // without the enabled mods' patches, reports each group's reference and
    // validation errors once as a heading and "- " lines, and keeps the
    // uniforms checksum that the simulation framework carries.
    class uniforms_registry
    {
      public:
        // The localized text factory may be absent. When given, every group
        // resolves its localized texts again after each load of the texts,
        // so the registry must outlive the factory's loads.
        uniforms_registry(game_uniforms& owner, resource_system& resources, localized_text_factory* localized_texts);

        uniforms_registry(const uniforms_registry&) = delete;
        uniforms_registry& operator=(const uniforms_registry&) = delete;

        void add(std::string name, uniforms& group);

        // Loads one group from every provider that has its file, then resolves
        // its localized texts and resources.
        void setup(const uniforms_registry_entry& entry);

        // "Found errors for {files}\n\n- ...\n" for each group whose
        // references do not resolve, in entry order.
        void report_errors();

        // "Found validation errors for {name} : {files}\n\n- ...\n" when the
        // group's validation finds anything.
        void report_validation_errors(const uniforms_registry_entry& entry);

        // setup for every entry in order, report_errors, then the checksum.
        void load_all();

        const std::vector<uniforms_registry_entry>& get_entries() const { return _entries; }

        // The wrapping sum of every group's checksum in entry order; 0 until
        // the first load.
        u32 get_checksum() const { return _checksum; }

      private:
        game_uniforms& _game_uniforms;
        resource_system& _resource_system;
        localized_text_factory* _localized_text_factory;
        bool _refresh_resources = true;
        file_change_watcher_hook _file_change_watcher_hook;
        std::vector<uniforms_registry_entry> _entries;
        u32 _checksum = 0;
    };
} // namespace velk
