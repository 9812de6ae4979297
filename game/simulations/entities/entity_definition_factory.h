#pragma once

#include "engine/resources/resource_factory.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/entities/base_entity_definition_factory.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/entities/entity_definition_factory_engine.h"
#include "game/simulations/entities/entity_definition_storage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    // The resource factory interface and the definition factory handle both
    // have an unload_all and a get_all_ids, with different meanings: for
    // resource pointers they do nothing and list nothing (definitions are
    // unloaded only through the factories set), for the handle they unload
    // and list the definitions. One override would serve both, so the
    // handle's are passed on under names of their own.
    class entity_definition_factory_handle : public base_entity_definition_factory
    {
      public:
        void unload_all() final { unload_all_definitions(); }
        std::vector<resource_id> get_all_ids() final { return get_all_definition_ids(); }

      protected:
        virtual void unload_all_definitions() = 0;
        virtual std::vector<resource_id> get_all_definition_ids() = 0;
    };

    // Orders ids by their text, byte by byte: the order of every pass over
    // the definitions and of their checksum.
    struct resource_id_text_less
    {
        bool operator()(const resource_id& a, const resource_id& b) const { return a.get_text() < b.get_text(); }
    };

    // The factory of the definitions of one entity type T: it stores them by
    // id (in id order) and by index (in load order), serves resource_ptr<T>
    // and lets its engine do the loading. Concrete factories add only
    // create_definition.
    //
    // Stored definitions take the indices 0, 1, 2, ... in load order.
    // Detached definitions (developer copies and the fallback) count down
    // from the largest index instead, so that an index written for one of
    // them never reads back as a stored definition.
    template <typename EntityDefinitionT>
    class entity_definition_factory : public resource_factory,
                                      public entity_definition_factory_handle,
                                      public entity_definition_storage
    {
      public:
        using T = EntityDefinitionT;
        using entity_definition_factory_handle::get_all_ids;
        using entity_definition_factory_handle::unload_all;

        entity_definition_factory(resource_system& resources, localized_text_factory* localized_texts,
                                  const game_uniforms* uniforms, entity_definition_factory_params params)
            : _engine(*this, resources, localized_texts, uniforms, std::move(params))
        {
        }

        ~entity_definition_factory() override
        {
            VELK_ASSERT(_entity_definition_map.empty());
            VELK_ASSERT(_entity_definition_storage.empty());
        }

        // resource_factory
        u32 get_version() const override { return _engine.get_version(); }
        void* get(const resource_id& id, const void* opaque_params) override
        {
            return static_cast<T*>(&_engine.get(id, opaque_params));
        }
        std::unique_ptr<resource_factory_file_browser> create_file_browser() override
        {
            VELK_ASSERT(false);
            return nullptr;
        }
        bool check_id(const resource_id& id, const std::function<void(std::string_view)>& on_error) override
        {
            return _engine.check_id(id, on_error);
        }
        virtual std::unique_ptr<T> create_definition(const resource_id& id, const resource_address& address) = 0;

        // base_entity_definition_factory
        void load_all() override { _engine.load_all(); }
        void run_post_load_passes() override { _engine.run_post_load_passes(); }
        void set_file_watching_enabled(bool is_enabled) override { _engine.set_file_watching_enabled(is_enabled); }
        void process_file_changes() override { _engine.process_file_changes(); }
        u32 get_checksum() const override { return _engine.get_checksum(); }
        void add_entity_definition_reloaded_handler(entity_definition_reloaded_handler& handler) override
        {
            _engine.add_entity_definition_reloaded_handler(handler);
        }
        void remove_entity_definition_reloaded_handler(entity_definition_reloaded_handler& handler) override
        {
            _engine.remove_entity_definition_reloaded_handler(handler);
        }
        void resolve_all_references() override { _engine.resolve_all_references(); }
        const std::string& get_type_name() const override { return _engine.get_type_name(); }
        std::unique_ptr<entity_definition> load_detached_definition(std::string_view id_text) override
        {
            return _engine.load_detached_definition(id_text);
        }
        std::unique_ptr<entity_definition> load_detached_definition_from_file(
            const std::filesystem::path& path) override
        {
            return _engine.load_detached_definition_from_file(path);
        }
        bool save_definition(entity_definition& definition, const std::filesystem::path& path) override
        {
            const velk::entity_definition* entity_definition = &definition;
            VELK_ASSERT(entity_definition->get_entity_type() == EntityDefinitionT::entity_type);
            return _engine.save_to_file(definition, path);
        }

      protected:
        void unload_all_definitions() override { _engine.unload_all(); }
        std::vector<resource_id> get_all_definition_ids() override { return _engine.get_all_ids(); }

      public:
        // The definition of the id, or the fallback definition after a report.
        T& get_definition(const resource_id& id) { return static_cast<T&>(_engine.get(id, nullptr)); }

        // The stored definition at the index. Indices arrive in commands and
        // saved data, so one that has no value or lies outside the stored
        // range (a detached definition's, say) gives none, silently.
        T* get_definition_by_index(entity_definition_index index) const
        {
            if (!index.has_value() || index.raw_value() >= _entity_definition_storage.size())
            {
                return nullptr;
            }
            return _entity_definition_storage[index.raw_value()].get();
        }

        entity_definition_factory_engine& get_engine() { return _engine; }

        // entity_definition_storage
        entity_definition& add_entity_definition(const resource_id& id, const resource_address& address) override
        {
            std::unique_ptr<T> owned = create_definition(id, address);
            T& definition = *owned;
            _entity_definition_storage.push_back(std::move(owned));
            VELK_ASSERT(_entity_definition_map.find(id) == _entity_definition_map.end());
            _entity_definition_map.insert_or_assign(id, &definition);
            definition.set_index(entity_definition_index(static_cast<u32>(_entity_definition_storage.size() - 1)));
            return definition;
        }

        void clear() override
        {
            _entity_definition_map.clear();
            _entity_definition_storage.clear();
        }

        std::unique_ptr<entity_definition> create_detached_entity_definition(const resource_id& id,
                                                                             const resource_address& address) override
        {
            std::unique_ptr<T> definition = create_definition(id, address);
            if (!_next_detached_index.has_value())
            {
                _next_detached_index = entity_definition_index(entity_definition_index::invalid_value - 1);
            }
            definition->set_index(_next_detached_index);
            _next_detached_index = entity_definition_index(_next_detached_index.raw_value() - 1);
            return definition;
        }

        u64 get_entity_definition_count() const override { return _entity_definition_storage.size(); }

        entity_definition* find_entity_definition(const resource_id& id) override
        {
            const auto found = _entity_definition_map.find(id);
            return found != _entity_definition_map.end() ? found->second : nullptr;
        }

        void for_each_entity_definition(const std::function<void(entity_definition&)>& callable) override
        {
            for (auto& [id, definition] : _entity_definition_map)
            {
                callable(*definition);
            }
        }

        u32 make_checksum() const override
        {
            return make_list_checksum(_entity_definition_map, [](const auto& entry) {
                u32 checksum = 0;
                entry.second->make_checksum(checksum);
                return checksum;
            });
        }

      private:
        entity_definition_factory_engine _engine;
        std::map<resource_id, T*, resource_id_text_less> _entity_definition_map;
        std::vector<std::unique_ptr<T>> _entity_definition_storage;
        entity_definition_index _next_detached_index;
    };
} // namespace velk
