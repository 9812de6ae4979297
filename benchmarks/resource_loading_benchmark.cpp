#include "engine/io/stream.h"
#include "engine/resources/basic_resource_factory.h"
#include "engine/resources/resource.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "tests/engine/io/temp_folder.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace
{
    // A small record of the kind definition files hold.
    struct small_record final : velk::resource
    {
        std::string name;
        velk::f32 speed = 0;
        velk::i32 count = 0;
        std::vector<std::string> tags;
    };

    void serialize(velk::serializer& s, small_record& record)
    {
        velk::serialize(s, "name", record.name);
        velk::serialize(s, "speed", record.speed);
        velk::serialize(s, "count", record.count);
        velk::serialize_vector(s, "tags", record.tags);
    }

    // Reads each record from its JSON file through the resource system.
    class small_record_factory final : public velk::basic_resource_factory<small_record>
    {
      public:
        explicit small_record_factory(velk::resource_system& resources)
            : basic_resource_factory(resources, "small_record", "records", {".record"})
        {
        }

      protected:
        std::unique_ptr<small_record> load(const velk::resource_id&, const velk::resource_address& address,
                                           const void*) override
        {
            auto record = std::make_unique<small_record>();
            read(*record, address);
            return record;
        }
        void reload(small_record& record) override { read(record, velk::resource_address()); }

      private:
        void read(small_record& record, const velk::resource_address& address)
        {
            if (address.empty())
            {
                return;
            }
            const velk::resource_stream_ptr opened = _resource_system.open(address);
            if (opened == nullptr)
            {
                return;
            }
            const bool report_unused_keys = true;
            velk::json_reader reader(*opened, address.path.string(), report_unused_keys);
            velk::serializer s(reader);
            serialize(s, record);
        }
    };

    constexpr int file_count = 1000;

    // Lists the ids of a folder of 1,000 small JSON files, resolves, opens and
    // reads each through its factory, then unloads them all.
    void load_folder_of_json_files(benchmark::State& state)
    {
        const velk::testing::temp_folder folder;
        std::filesystem::create_directories(folder / "records");
        for (int i = 0; i < file_count; ++i)
        {
            velk::testing::write_file_bytes(
                folder / fmt::format("records/record_{:04}.record", i),
                fmt::format("{{\n    \"name\": \"record {}\",\n    \"speed\": {}.5,\n    \"count\": {},\n"
                            "    \"tags\": [\n        \"small\",\n        \"sample\"\n    ]\n}}\n",
                            i, i, i * 3));
        }
        velk::resource_system resources(nullptr);
        resources.set_providers({velk::resource_provider(folder.path(), velk::resource_provider_type::base_folder)});
        small_record_factory factory(resources);

        for (auto _ : state)
        {
            for (const velk::resource_id& id : factory.get_all_ids())
            {
                benchmark::DoNotOptimize(factory.get_resource(id, nullptr));
            }
            factory.unload_all();
        }
        state.SetItemsProcessed(state.iterations() * file_count);
    }
    BENCHMARK(load_folder_of_json_files)->Unit(benchmark::kMillisecond);
} // namespace
