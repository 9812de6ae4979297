#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_provider.h"
#include "engine/utility/integer_types.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk
{
    class resource_system;
    class stream;

    // Releases a stream opened by resource_system::open: it leaves the
    // system's list of open streams and is closed.
    struct resource_stream_closer
    {
        resource_system* system = nullptr;
        void operator()(stream* opened) const;
    };

    using resource_stream_ptr = std::unique_ptr<stream, resource_stream_closer>;

    // Called with the path of a resource file that changed on disk.
    using resource_file_changed_handler = std::function<void(const std::filesystem::path& changed_path)>;

    // The one place through which the program finds and opens its data files.
    // Providers are searched in order (the game's data folder, then one folder
    // per enabled mod); where several hold a file, the last one wins. Every
    // resource type has a folder and a list of extensions; an id names a file
    // of that folder by its last part (folder parts of an id are ignored).
    //
    // An id never leads outside its provider's folder: a rooted id or one
    // with a ".." part is refused as not found. File-system errors other than
    // "not found" are alerted with the path and the provider is skipped.
    class resource_system
    {
      public:
        explicit resource_system(void* owner);
        // Every handler must have been removed.
        ~resource_system();

        resource_system(const resource_system&) = delete;
        resource_system& operator=(const resource_system&) = delete;

        // Replaces the providers; reloads nothing itself.
        void set_providers(const std::vector<resource_provider>& providers);
        const std::vector<resource_provider>& get_providers() const { return _providers; }

        // Every file matching the id over all providers, in provider order.
        // An empty id is always alerted; a missing one only when report_missing
        // is set, with every path that was tried.
        std::vector<resource_address> resolve_address(std::string_view type_name,
                                                      const std::filesystem::path& type_folder,
                                                      const std::vector<std::filesystem::path>& extensions,
                                                      const resource_id& id, bool report_missing) const;

        // The last match of resolve_address, or an empty address.
        resource_address find_address(std::string_view type_name, const std::filesystem::path& type_folder,
                                      const std::vector<std::filesystem::path>& extensions, const resource_id& id,
                                      bool report_missing) const;

        // The file named by the last part of file_name in the folder of the
        // address. Empty when the name could leave that folder.
        resource_address get_sibling_address(const resource_address& address, std::string_view file_name) const;

        // Opens the file for reading; none when it cannot be opened (the file
        // stream alerts that). Any thread may open, read and close files.
        resource_stream_ptr open(const resource_address& address);

        // The whole content of the file; empty when it cannot be opened, is
        // empty, or could not be read in full (alerted).
        byte_buffer read_all(const resource_address& address);

        // Keys are chosen by the owners (usually their own address).
        void add_resource_file_changed_handler(u64 key, resource_file_changed_handler handler);
        void remove_resource_file_changed_handler(u64 key);
        // Tells every handler that the file changed.
        void call_resource_file_changed_handlers(const std::filesystem::path& changed_path) const;

        // Every id of a resource type over all providers: the stems of the
        // files of the type's folder whose extension is listed, each id once,
        // at the place of its first provider; each provider's files in name order.
        std::vector<resource_id> get_resource_ids(const std::filesystem::path& type_folder,
                                                  const std::vector<std::filesystem::path>& extensions) const;

        // When set, every open is logged.
        void set_log_opens(bool log_opens) { _log_opens = log_opens; }

        // How many streams opened here are still open.
        u64 get_open_stream_count() const;

      private:
        friend struct resource_stream_closer;

        void close_stream(stream* opened);

        void* _owner;
        std::unordered_map<u64, resource_file_changed_handler> _resource_file_changed_handlers;
        std::vector<resource_provider> _providers;
        mutable std::recursive_mutex _open_streams_mutex;
        std::vector<stream*> _open_streams;
        // Read by every open, also on FMOD's file thread.
        std::atomic<bool> _log_opens = false;
    };
} // namespace velk
