#include "game/uniforms/uniforms_registry.h"

#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_system.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        // "- error\n" for each error, in order.
        std::string make_error_lines(const std::vector<std::string>& errors)
        {
            std::string lines;
            for (const std::string& error : errors)
            {
                lines += fmt::format("- {}\n", error);
            }
            return lines;
        }
    } // namespace

    uniforms_registry::uniforms_registry(game_uniforms& owner, resource_system& resources,
                                         localized_text_factory* localized_texts)
        : _game_uniforms(owner), _resource_system(resources), _localized_text_factory(localized_texts)
    {
        if (_localized_text_factory == nullptr)
        {
            return;
        }
        // Texts loaded again (a language change, a changed file) are resolved
        // again by every group.
        _localized_text_factory->add_file_change_hook([this]() {
            if (!VELK_CHECK(_localized_text_factory != nullptr))
            {
                return;
            }
            for (const uniforms_registry_entry& entry : _entries)
            {
                entry.group->resolve_localized_texts(*_localized_text_factory);
            }
        });
    }

    void uniforms_registry::add(std::string name, uniforms& group)
    {
        _entries.push_back({std::move(name), &group});
    }

    void uniforms_registry::setup(const uniforms_registry_entry& entry)
    {
        uniforms& group = *entry.group;
        const resource_id id(entry.name, "uniforms_registry::setup");
        const std::vector<resource_address> addresses =
            _resource_system.resolve_address("uniforms", "uniforms", {".uniforms"}, id, true);
        if (group.should_load_with_patches())
        {
            group.load_with_patches(_resource_system, addresses);
        }
        else
        {
            group.load_without_patches(_resource_system, addresses.empty() ? resource_address() : addresses.back());
        }
        if (_localized_text_factory != nullptr)
        {
            group.resolve_localized_texts(*_localized_text_factory);
        }
        if (_refresh_resources)
        {
            group.refresh_resources();
        }
    }

    void uniforms_registry::report_errors()
    {
        for (const uniforms_registry_entry& entry : _entries)
        {
            resolve_references_params params(&_game_uniforms);
            entry.group->resolve_references(params);
            if (!params.errors.empty())
            {
                VELK_ALERT("Found errors for {}\n\n{}", entry.group->get_source_files_text(),
                           make_error_lines(params.errors));
            }
        }
    }

    void uniforms_registry::report_validation_errors(const uniforms_registry_entry& entry)
    {
        uniforms_validation_params params(_game_uniforms);
        entry.group->validate(params);
        if (!params.get_errors().empty())
        {
            VELK_ALERT("Found validation errors for {} : {}\n\n{}", entry.name, entry.group->get_source_files_text(),
                       make_error_lines(params.get_errors()));
        }
    }

    void uniforms_registry::load_all()
    {
        for (const uniforms_registry_entry& entry : _entries)
        {
            setup(entry);
        }
        report_errors();
        u32 checksum = 0;
        for (const uniforms_registry_entry& entry : _entries)
        {
            u32 group_checksum = 0;
            entry.group->make_checksum(group_checksum);
            checksum += group_checksum;
        }
        _checksum = checksum;
    }
} // namespace velk
