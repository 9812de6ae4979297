#include "engine/resources/resource_system.h"

#include "engine/io/file_stream.h"
#include "engine/io/path_text.h"
#include "engine/strings/join_strings.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

namespace velk
{
    namespace
    {
        bool is_not_found(const std::error_code& error)
        {
            return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        }

        // The files an id can name in one type folder, in the order they are
        // tried: the id's own file name when it has an extension, then the
        // name with each of the type's extensions in its place.
        std::vector<std::filesystem::path> make_candidates(const std::filesystem::path& folder,
                                                           const std::filesystem::path& file_name,
                                                           const std::vector<std::filesystem::path>& extensions)
        {
            std::vector<std::filesystem::path> candidates;
            candidates.reserve(extensions.size() + 1);
            if (file_name.has_extension())
            {
                candidates.push_back(folder / file_name);
            }
            for (const std::filesystem::path& extension : extensions)
            {
                std::filesystem::path name = file_name;
                name.replace_extension(extension);
                candidates.push_back(folder / name);
            }
            return candidates;
        }

        bool is_usable_provider(const resource_provider& provider)
        {
            if (!is_resource_provider_filesystem(provider.provider_type))
            {
                VELK_ASSERT(false);
                return false;
            }
            // A provider whose folder was not valid holds nothing; its empty
            // path must not turn into the working directory.
            return !provider.path.empty();
        }
    } // namespace

    void resource_stream_closer::operator()(stream* opened) const
    {
        system->close_stream(opened);
    }

    resource_system::resource_system(void* owner) : _owner(owner) {}

    resource_system::~resource_system()
    {
        VELK_ASSERT(_resource_file_changed_handlers.empty());
    }

    void resource_system::set_providers(const std::vector<resource_provider>& providers)
    {
        VELK_ASSERT(!providers.empty());
        std::vector<std::string> texts;
        texts.reserve(providers.size());
        for (const resource_provider& provider : providers)
        {
            texts.push_back(provider.to_string());
        }
        VELK_LOG("Set resource providers : {}", join_strings(", ", texts));
        _providers = providers;
    }

    std::vector<resource_address> resource_system::resolve_address(std::string_view type_name,
                                                                   const std::filesystem::path& type_folder,
                                                                   const std::vector<std::filesystem::path>& extensions,
                                                                   const resource_id& id, bool report_missing) const
    {
        VELK_ASSERT(!_providers.empty());
        if (id.empty())
        {
            VELK_ALERT("resource_id is empty. resource_typename='{}' id_source='{}'", type_name, id.get_id_source());
            return {};
        }

        // Ids come from data, and mods come from the internet: an id that
        // could reach outside the provider's folder names nothing.
        const bool is_confined = !can_path_text_leave_folder(id.get_text());
        const std::filesystem::path file_name(get_last_path_part(id.get_text()));

        std::vector<resource_address> addresses;
        std::vector<std::filesystem::path> tried;
        for (const resource_provider& provider : _providers)
        {
            if (!is_confined || !is_usable_provider(provider))
            {
                continue;
            }
            const std::vector<std::filesystem::path> candidates =
                make_candidates(provider.path / type_folder, file_name, extensions);
            tried.insert(tried.end(), candidates.begin(), candidates.end());
            for (const std::filesystem::path& candidate : candidates)
            {
                std::error_code error;
                const bool exists = std::filesystem::exists(candidate, error);
                if (error && !is_not_found(error))
                {
                    VELK_ALERT("Resource file check failed. path='{}' ec={}", candidate.string(), error.message());
                    break;
                }
                if (exists)
                {
                    addresses.emplace_back(provider.provider_type, candidate);
                    break;
                }
            }
        }

        if (addresses.empty() && report_missing)
        {
            std::string message = fmt::format("{} not found : {}", type_name, id.get_text());
            if (!id.get_id_source().empty())
            {
                message += fmt::format("\n\nReferenced by: {}", id.get_id_source());
            }
            message += "\n\nResolved as:\n";
            for (const std::filesystem::path& candidate : tried)
            {
                message += candidate.string();
                message += '\n';
            }
            // The answer does not stop loading: the caller goes on without the file.
            call_alert_handler(VELK_SOURCE_PATH, static_cast<u32>(__LINE__), message.c_str());
        }
        return addresses;
    }

    resource_address resource_system::find_address(std::string_view type_name, const std::filesystem::path& type_folder,
                                                   const std::vector<std::filesystem::path>& extensions,
                                                   const resource_id& id, bool report_missing) const
    {
        std::vector<resource_address> addresses =
            resolve_address(type_name, type_folder, extensions, id, report_missing);
        return addresses.empty() ? resource_address() : std::move(addresses.back());
    }

    resource_address resource_system::get_sibling_address(const resource_address& address,
                                                          std::string_view file_name) const
    {
        if (!is_resource_provider_filesystem(address.provider_type))
        {
            VELK_ASSERT(false);
            return {};
        }
        const std::string_view last_part = get_last_path_part(file_name);
        if (last_part.empty() || last_part == "." || last_part == "..")
        {
            return {};
        }
        return resource_address(address.provider_type, address.path.parent_path() / last_part);
    }

    resource_stream_ptr resource_system::open(const resource_address& address)
    {
        if (_log_opens)
        {
            VELK_LOG("open '{}' ({})", address.path.string(), file_mode_to_string(file_mode::open_read));
        }
        if (address.empty())
        {
            VELK_ASSERT(!address.empty());
            return resource_stream_ptr(nullptr, resource_stream_closer{this});
        }
        if (!is_resource_provider_filesystem(address.provider_type))
        {
            VELK_ASSERT(false);
            return resource_stream_ptr(nullptr, resource_stream_closer{this});
        }
        file_stream_ptr file = open_file_stream(address.path, file_mode::open_read, true);
        if (file == nullptr)
        {
            return resource_stream_ptr(nullptr, resource_stream_closer{this});
        }
        std::lock_guard lock(_open_streams_mutex);
        _open_streams.push_back(file.get());
        return resource_stream_ptr(file.release(), resource_stream_closer{this});
    }

    void resource_system::close_stream(stream* opened)
    {
        {
            std::lock_guard lock(_open_streams_mutex);
            const auto found = std::find(_open_streams.begin(), _open_streams.end(), opened);
            if (found == _open_streams.end())
            {
                VELK_ASSERT(false);
                return;
            }
            _open_streams.erase(found);
        }
        // Only file streams enter the list.
        file_stream_closer()(static_cast<file_stream*>(opened));
    }

    u64 resource_system::get_open_stream_count() const
    {
        std::lock_guard lock(_open_streams_mutex);
        return _open_streams.size();
    }

    byte_buffer resource_system::read_all(const resource_address& address)
    {
        const resource_stream_ptr opened = open(address);
        if (opened == nullptr)
        {
            return {};
        }
        byte_buffer buffer;
        buffer.data_size = opened->get_size();
        if (buffer.data_size == 0)
        {
            return {};
        }
        buffer.data = std::make_unique_for_overwrite<u8[]>(buffer.data_size);
        const u64 read_size = opened->read_bytes(buffer.data.get(), buffer.data_size);
        if (read_size != buffer.data_size)
        {
            // Bytes past the count read were never filled: a short read
            // gives no content at all.
            VELK_ALERT("Error reading '{}'. data_size:{} != read_result:{}", address.path.string(), buffer.data_size,
                       read_size);
            return {};
        }
        return buffer;
    }

    void resource_system::add_resource_file_changed_handler(u64 key, resource_file_changed_handler handler)
    {
        VELK_ASSERT(_resource_file_changed_handlers.find(key) == _resource_file_changed_handlers.end());
        _resource_file_changed_handlers[key] = std::move(handler);
    }

    void resource_system::remove_resource_file_changed_handler(u64 key)
    {
        VELK_ASSERT(_resource_file_changed_handlers.find(key) != _resource_file_changed_handlers.end());
        _resource_file_changed_handlers.erase(key);
    }

    void resource_system::call_resource_file_changed_handlers(const std::filesystem::path& changed_path) const
    {
        for (const auto& [key, handler] : _resource_file_changed_handlers)
        {
            handler(changed_path);
        }
    }

    std::vector<resource_id> resource_system::get_resource_ids(
        const std::filesystem::path& type_folder, const std::vector<std::filesystem::path>& extensions) const
    {
        std::vector<resource_id> ids;
        std::unordered_set<std::string> listed;
        for (const resource_provider& provider : _providers)
        {
            if (!is_usable_provider(provider))
            {
                continue;
            }
            const std::filesystem::path folder = provider.path / type_folder;
            std::error_code error;
            const std::filesystem::file_status status = std::filesystem::status(folder, error);
            if (error && !is_not_found(error))
            {
                VELK_ALERT("Resource folder check failed. path='{}' ec={}", folder.string(), error.message());
                continue;
            }
            if (!std::filesystem::is_directory(status))
            {
                continue;
            }

            std::vector<std::filesystem::path> names;
            std::filesystem::directory_iterator entry(folder, error);
            for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
            {
                const std::filesystem::path& path = entry->path();
                if (std::find(extensions.begin(), extensions.end(), path.extension()) != extensions.end())
                {
                    names.push_back(path.filename());
                }
            }
            if (error)
            {
                VELK_ALERT("Resource folder listing failed. path='{}' ec={}", folder.string(), error.message());
                continue;
            }

            // The platform's listing order is not fixed; name order is.
            std::sort(names.begin(), names.end());
            for (const std::filesystem::path& name : names)
            {
                std::string text = name.stem().string();
                if (listed.insert(text).second)
                {
                    ids.emplace_back(std::move(text));
                }
            }
        }
        return ids;
    }
} // namespace velk
