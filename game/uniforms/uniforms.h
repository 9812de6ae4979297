#pragma once

#include "engine/resources/resource_address.h"
#include "engine/utility/integer_types.h"

#include <string>
#include <vector>

namespace velk
{
    class gui_resource_registry;
    class localized_text_factory;
    struct resolve_references_params;
    class resource_system;
    class serializer;
    class uniforms_validation_params;

    // One named group of the game's global constants, read from its
    // ".uniforms" file. A patchable group starts from its defaults and merges
    // the game's file and then every enabled mod's file of the same name; any
    // other group reads only the last provider's file, so a mod's file
    // replaces the game's whole.
    //
    // The virtual operations are declared in their fixed slot order.
    class uniforms
    {
      public:
        // 0
        virtual ~uniforms();
        // 1: whether the group's values take part in the simulation, so that
        // a mod bringing a file for it changes the simulation.
        virtual bool affects_simulation() const = 0;
        // 2
        virtual bool should_load_with_patches() const;
        // 3: merges one file into the group; only patchable groups have it.
        virtual void serialize_patch(serializer& s);
        // 4: every value back to its default before the files are merged;
        // only patchable groups have it.
        virtual void reset_for_patches();
        // 5
        virtual void refresh_resources();
        // 6
        virtual void resolve_localized_texts(localized_text_factory& factory);
        // 7: names into indices across groups, one error text per failure.
        virtual void resolve_references(resolve_references_params& params);
        // 8: every group has been validated.
        virtual void on_all_validated();
        // 9: the group's part of the uniforms checksum; 0 for groups outside it.
        virtual void make_checksum(u32& checksum) const = 0;
        // 10: reads the whole group from its one file; patchable groups never do.
        virtual void serialize(serializer& s);
        // 11
        virtual void validate(uniforms_validation_params& params);
        // 12: removes (false) or adds (true) the named GUI definitions the group carries.
        virtual void register_gui_definitions(gui_resource_registry& registry, bool is_registering);
        // 13: _source_files has just been set by a load.
        virtual void on_source_files_set();

        // Resets the group and merges every file in order (the game's first,
        // then each enabled mod's). A file that cannot be opened is skipped.
        void load_with_patches(resource_system& resources, const std::vector<resource_address>& addresses);
        // Reads the one file; an empty address leaves the group as it is.
        void load_without_patches(resource_system& resources, const resource_address& address);

        // "[path, path]": the files the group was last loaded from, for messages.
        std::string get_source_files_text() const;
        const std::vector<resource_address>& get_source_files() const { return _source_files; }

      protected:
        uniforms() = default;
        uniforms(const uniforms&) = default;
        uniforms& operator=(const uniforms&) = default;

        std::vector<resource_address> _source_files;
    };
} // namespace velk
