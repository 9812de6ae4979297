#pragma once

#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "engine/io/path_text.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_system.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk
{
    namespace detail
    {
        // Hashes resource keys with the resource ids' own hash.
        struct resource_key_hash
        {
            using is_transparent = void;
            std::size_t operator()(std::string_view key) const { return hash_resource_id_text(key); }
        };

        // The key of a loaded resource: the id's last part without its
        // extension (as the standard path stem), so that "unit", "unit.png"
        // and "folder\unit" are one. A view into the id's text.
        std::string_view make_resource_key(const resource_id& id);

        // What every basic_resource_factory shares, whatever its type.
        class basic_resource_factory_base : public resource_factory
        {
          public:
            std::unique_ptr<resource_factory_file_browser> create_file_browser() override;
            std::vector<resource_id> get_all_ids() override;
            bool check_id(const resource_id& id, const std::function<void(std::string_view)>& on_error) override;
            u32 get_version() const override { return _version.load(std::memory_order_acquire); }

            // The type's folder in every provider, for the file watcher.
            std::vector<std::filesystem::path> get_watched_folders() const;
            file_change_watcher_hook& get_file_change_watcher_hook() { return _file_change_watcher_hook; }

            const std::string& get_type_name() const { return _type_name; }
            const std::filesystem::path& get_folder() const { return _folder; }
            const std::vector<std::filesystem::path>& get_extensions() const { return _extensions; }

          protected:
            basic_resource_factory_base(resource_system& resources, std::string type_name, std::filesystem::path folder,
                                        std::vector<std::filesystem::path> extensions);

            resource_address find_resource_address(const resource_id& id, bool report_missing) const;
            [[noreturn]] static void abort_unresolved();

            resource_system& _resource_system;
            std::string _type_name;
            std::filesystem::path _folder;
            std::vector<std::filesystem::path> _extensions;
            file_change_watcher_hook _file_change_watcher_hook;
            std::atomic<u32> _version = 0;
            mutable std::recursive_mutex _mutex;
        };
    } // namespace detail

    // The factory of one resource type T (T derives from resource): loads each
    // resource once, on its first get, keeps it by key and hands the same
    // object to every reference until unload_all, which bumps the version so
    // that every resource_ptr<T> re-resolves. Derived factories implement load
    // and reload. Every resource must be unloaded before the factory goes.
    template <typename T> class basic_resource_factory : public detail::basic_resource_factory_base
    {
      public:
        basic_resource_factory(resource_system& resources, std::string type_name, std::filesystem::path folder,
                               std::vector<std::filesystem::path> extensions)
            : basic_resource_factory_base(resources, std::move(type_name), std::move(folder), std::move(extensions))
        {
        }

        ~basic_resource_factory() override { VELK_ASSERT(_resource_map.empty()); }

        void* get(const resource_id& id, const void* opaque_params) override { return get_resource(id, opaque_params); }

        // The resource of the id, loaded on first request (a missing file is
        // reported once, and load decides what to make of it). Never null.
        T* get_resource(const resource_id& id, const void* opaque_params)
        {
            std::lock_guard lock(_mutex);
            std::string_view key = detail::make_resource_key(id);
            std::string key_with_params;
            if (std::string params_key = get_params_key(opaque_params); !params_key.empty())
            {
                key_with_params = std::string(key) + params_key;
                key = key_with_params;
            }
            struct
            {
                T* ptr_;
            } data_{nullptr};
            const auto found = _resource_map.find(key);
            if (found != _resource_map.end())
            {
                data_.ptr_ = found->second.loaded.get();
                if (opaque_params != nullptr && !id.empty() && !are_params_equal(*data_.ptr_, opaque_params))
                {
                    VELK_ALERT("Inconsistent params for {}", id.get_text());
                }
            }
            else
            {
                bool report_missing = true;
                const resource_address address = get_resource_address(id, opaque_params, report_missing);
                std::unique_ptr<T> loaded = load(id, address, opaque_params);
                data_.ptr_ = loaded.get();
                if (loaded != nullptr)
                {
                    add_dependencies(*loaded);
                    entry& stored = _resource_map[std::string(key)];
                    if (stored.loaded != nullptr)
                    {
                        // Stored meanwhile by a nested load of the same key.
                        remove_dependencies(*stored.loaded);
                    }
                    stored = entry{std::move(loaded), address.path.string()};
                }
            }
            if (!VELK_CHECK(data_.ptr_ != nullptr))
            {
                abort_unresolved();
            }
            return data_.ptr_;
        }

        void unload_all() override
        {
            std::lock_guard lock(_mutex);
            _version.fetch_add(1, std::memory_order_acq_rel);
            for (auto& [key, stored] : _resource_map)
            {
                remove_dependencies(*stored.loaded);
                on_resource_unloaded(*stored.loaded);
            }
            _resource_map.clear();
        }

        // Unloads everything, caches of a derived factory included.
        virtual void release_all() { unload_all(); }

        // Where the id's file is; an empty id gives an empty address without
        // a report.
        virtual resource_address get_resource_address(const resource_id& id, const void* opaque_params,
                                                      bool& report_missing)
        {
            (void)opaque_params;
            return find_resource_address(id, report_missing);
        }

        // Factories that load one resource per distinct set of parameters
        // name the set here; it is appended to the id's key. Empty (one
        // resource per id) by default and for absent parameters.
        virtual std::string get_params_key(const void* opaque_params) const
        {
            (void)opaque_params;
            return {};
        }

        // Answered true by factories of resources that are loaded with
        // parameters shared by several pointers (brush textures).
        virtual bool is_loaded_with_params() const { return false; }

        // Reloads, in place, every loaded resource built from a file that
        // changed on disk (its own file or one of its dependencies), then
        // tells the resource system's file-changed handlers.
        void process_file_changes()
        {
            _file_change_watcher_hook.for_each_watched_path([this](const std::filesystem::path& changed_path) {
                std::lock_guard lock(_mutex);
                const std::string path_text = changed_path.string();
                std::vector<T*> reloaded;
                for (auto& [key, stored] : _resource_map)
                {
                    if (stored.file_path == path_text)
                    {
                        reloaded.push_back(stored.loaded.get());
                    }
                }
                if (const auto found = _dependency_map.find(path_text); found != _dependency_map.end())
                {
                    for (T* dependent : found->second)
                    {
                        if (std::find(reloaded.begin(), reloaded.end(), dependent) == reloaded.end())
                        {
                            reloaded.push_back(dependent);
                        }
                    }
                }
                for (T* changed : reloaded)
                {
                    VELK_LOG("Reloading {} : {}", _type_name, path_text);
                    reload(*changed);
                }
                _resource_system.call_resource_file_changed_handlers(changed_path);
            });
        }

      protected:
        virtual void on_resource_unloaded(T& unloaded) { (void)unloaded; }
        // Makes the resource of the id; the address is empty when no file
        // was found (already reported).
        virtual std::unique_ptr<T> load(const resource_id& id, const resource_address& address,
                                        const void* opaque_params) = 0;
        // Whether a loaded resource was made with the given parameters.
        virtual bool are_params_equal(const T& loaded, const void* opaque_params)
        {
            (void)loaded;
            (void)opaque_params;
            VELK_ASSERT(false);
            return false;
        }
        // Re-reads the resource in place, so that pointers to it stay valid.
        virtual void reload(T& loaded) = 0;

      private:
        struct entry
        {
            std::unique_ptr<T> loaded;
            // The file it was loaded from (empty when none was found).
            std::string file_path;
        };

        void add_dependencies(T& loaded)
        {
            if (const std::vector<resource_address>* dependencies = loaded.get_dependencies())
            {
                for (const resource_address& dependency : *dependencies)
                {
                    _dependency_map[dependency.path.string()].push_back(&loaded);
                }
            }
        }

        void remove_dependencies(T& loaded)
        {
            if (const std::vector<resource_address>* dependencies = loaded.get_dependencies())
            {
                for (const resource_address& dependency : *dependencies)
                {
                    std::vector<T*>& dst = _dependency_map[dependency.path.string()];
                    const auto iter = std::find(std::begin(dst), std::end(dst), &loaded);
                    VELK_ASSERT(iter != std::end(dst));
                    if (iter != std::end(dst))
                    {
                        dst.erase(iter);
                    }
                    if (dst.empty())
                    {
                        _dependency_map.erase(dependency.path.string());
                    }
                }
            }
        }

        std::unordered_map<std::string, entry, detail::resource_key_hash, std::equal_to<>> _resource_map;
        std::unordered_map<std::string, std::vector<T*>> _dependency_map;
    };
} // namespace velk
