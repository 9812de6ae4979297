#pragma once

#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "engine/resources/resource_address.h"
#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_id.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk
{
    class bool_setting;
    class localized_text;
    class resource_system;

    // The character that starts an id whose text is not looked up: the rest
    // of the id is the text itself.
    inline constexpr char not_localized_identifier = ':';

    // Serves every text the player reads. Loads the localized text files of
    // one language from every provider (the game's data, then the mods) and
    // merges them, a later provider's text replacing an earlier one's; then
    // resolves ids to texts for every resource_ptr<localized_text>. An id
    // that has no text gives "???" and is reported once per load (alerted in
    // English, logged in other languages). Any thread may resolve texts.
    class localized_text_factory final : public resource_factory
    {
      public:
        explicit localized_text_factory(resource_system& resources);
        ~localized_text_factory() override;

        u32 get_version() const override { return _version.load(std::memory_order_acquire); }
        // Never null: points to a localized_text.
        void* get(const resource_id& id, const void* opaque_params) override;
        // Texts are not files to browse: asserts and gives none.
        std::unique_ptr<resource_factory_file_browser> create_file_browser() override;
        std::vector<resource_id> get_all_ids() override { return {}; }
        bool check_id(const resource_id&, const std::function<void(std::string_view)>&) override { return false; }
        // Texts are dropped only by unload.
        void unload_all() override {}

        // Loads and merges the files of the language ("en" when empty; the
        // English files when the language has none), then calls the load
        // callbacks.
        void load(std::string_view language);
        void unload();

        // Called after every load, in the order added, while the factory's
        // lock is held (they may resolve texts).
        void add_file_change_hook(std::function<void()> callback);

        // The indices of every text whose id begins with the prefix, in the
        // merged table's order.
        std::vector<u64> find_text_indices_by_prefix(std::string_view prefix) const;
        // The text at a position of the merged table; the empty text past its end.
        const localized_text& get_text_by_index(u64 index) const;

        // The text of the id (the resource_ptr path, typed).
        const localized_text& get_text(const resource_id& id);

        // "debug.localized_text_factory.force_text_to_be_ids": shows every id
        // in place of its text. Registered with the setting repository by the
        // application.
        const std::shared_ptr<bool_setting>& get_force_text_to_be_ids_setting() const { return _force_text_to_be_ids; }

        const std::string& get_language() const { return _language; }
        file_change_watcher_hook& get_file_change_watcher_hook() { return _file_change_watcher_hook; }

      private:
        using shared_text = std::shared_ptr<const localized_text>;

        struct file_entry
        {
            resource_id id;
            shared_text text;
        };

        struct file_info
        {
            resource_address address;
            std::vector<file_entry> localized_texts;
        };

        struct merged_text
        {
            std::string id_text;
            u64 hash = 0;
            std::string id_source;
            shared_text text;
        };

        void read_file(file_info& file_info);
        void merge_files();
        const localized_text& find_text(const resource_id& id);
        const localized_text& get_not_localized_text(const resource_id& id, bool strip_identifier);

        resource_system& _resource_system;
        file_change_watcher_hook _file_change_watcher_hook;
        std::vector<std::function<void()>> _load_callbacks;
        std::shared_ptr<bool_setting> _force_text_to_be_ids;
        std::string _language;
        mutable std::recursive_mutex _mutex;
        std::atomic<u32> _version = 0;
        std::vector<file_info> _file_infos;
        std::vector<merged_text> _localized_texts_from_file_vector;
        std::unordered_map<std::string, shared_text> _id_map;
        std::unordered_map<std::string, shared_text> _not_localized_map;
        const shared_text _empty_text;
    };
} // namespace velk
