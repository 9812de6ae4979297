#include "engine/resources/basic_resource_factory.h"

#include "engine/strings/win32_marshal_string.h"

#include <fmt/format.h>

namespace velk::detail
{
    std::string_view make_resource_key(const resource_id& id)
    {
        const std::string_view name = get_last_path_part(id.get_text());
        const std::size_t dot = name.rfind('.');
        // A name that only starts with a dot, and "..", have no extension.
        if (dot == std::string_view::npos || dot == 0 || name == "..")
        {
            return name;
        }
        return name.substr(0, dot);
    }

    basic_resource_factory_base::basic_resource_factory_base(resource_system& resources, std::string type_name,
                                                             std::filesystem::path folder,
                                                             std::vector<std::filesystem::path> extensions)
        : _resource_system(resources), _type_name(std::move(type_name)), _folder(std::move(folder)),
          _extensions(std::move(extensions))
    {
    }

    void basic_resource_factory_base::abort_unresolved()
    {
        std::abort();
    }

    resource_address basic_resource_factory_base::find_resource_address(const resource_id& id,
                                                                        bool report_missing) const
    {
        if (id.empty())
        {
            return {};
        }
        return _resource_system.find_address(_type_name, _folder, _extensions, id, report_missing);
    }

    std::vector<resource_id> basic_resource_factory_base::get_all_ids()
    {
        return _resource_system.get_resource_ids(_folder, _extensions);
    }

    bool basic_resource_factory_base::check_id(const resource_id& id,
                                               const std::function<void(std::string_view)>& on_error)
    {
        if (find_resource_address(id, false).empty())
        {
            on_error(fmt::format("{} does not exist : {}", _type_name, id.get_text()));
            return false;
        }
        return true;
    }

    std::vector<std::filesystem::path> basic_resource_factory_base::get_watched_folders() const
    {
        std::vector<std::filesystem::path> folders;
        for (const resource_provider& provider : _resource_system.get_providers())
        {
            if (is_resource_provider_filesystem(provider.provider_type) && !provider.path.empty())
            {
                folders.push_back(provider.path / _folder);
            }
        }
        return folders;
    }

    std::unique_ptr<resource_factory_file_browser> basic_resource_factory_base::create_file_browser()
    {
        auto browser = std::make_unique<resource_factory_file_browser>();
        const resource_system* resources = &_resource_system;
        browser->initial_folder = [resources, folder = _folder]() -> std::filesystem::path {
            for (const resource_provider& provider : resources->get_providers())
            {
                if (is_resource_provider_filesystem(provider.provider_type))
                {
                    return provider.path / folder;
                }
            }
            std::error_code error;
            return std::filesystem::current_path(error);
        };
        browser->filters = [type_name = _type_name, extensions = _extensions]() {
            std::string pattern;
            for (const std::filesystem::path& extension : extensions)
            {
                pattern += '*';
                pattern += extension.string();
            }
            return std::vector<file_dialog_filter>{
                {utf8_to_wide_string(fmt::format("{} ({})", type_name, pattern)), utf8_to_wide_string(pattern)}};
        };
        browser->default_extension = [extensions = _extensions]() -> std::string {
            if (!VELK_CHECK(!extensions.empty()) || !VELK_CHECK(!extensions.at(0).empty()))
            {
                return {};
            }
            VELK_ASSERT(extensions.at(0).u8string().at(0) == '.');
            return extensions.at(0).string().substr(1);
        };
        return browser;
    }
} // namespace velk::detail
