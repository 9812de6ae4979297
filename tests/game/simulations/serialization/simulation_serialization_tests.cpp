#include "engine/resources/resource_system.h"
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/writers/json_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"
#include "game/uniforms/game_uniforms.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"
#include "tests/game/simulations/checksums/string_stream.h"

#include <gtest/gtest.h>

#include <functional>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // An entity that points at weapons (entities whose own state is
        // still empty) and names definitions, kept in the unit pool (it is
        // smaller than a unit).
        class probe final : public entity
        {
          public:
            static constexpr velk::entity_type entity_type = velk::entity_type::unit;
            using definition_type = unit_definition;

            explicit probe(const unit_definition& definition) : _definition(&definition) {}

            velk::entity_type get_entity_type() const override { return entity_type; }
            const unit_definition* get_definition() const { return _definition; }
            std::string to_string() const override { return fmt::format("<probe[{}]>", get_id()); }

            void serialize(serializer& s) override
            {
                serialize_with_default(s, "charge", charge, 0);
                serialize_entity_ptr(s, "target", target);
                serialize_entity_ptr(s, "escort", escort);
                serialize_definition_ptr(s, "target_definition", target_definition);
                serialize_resource_definition_ptr(s, "pattern", pattern);
            }

            void make_checksum(u32& checksum, checksum_trace*) const override
            {
                checksum += fletcher32_of(charge) + (target != nullptr ? target->get_id().value() * 7 : 0) +
                            (escort != nullptr ? escort->get_id().value() * 11 : 0) +
                            (target_definition != nullptr ? 13 : 0) +
                            (pattern != nullptr ? static_cast<u32>(pattern->segments.size()) * 17 : 0);
            }

            i32 charge = 0;
            weapon* target = nullptr;
            weapon* escort = nullptr;
            const unit_definition* target_definition = nullptr;
            const flight_pattern_definition* pattern = nullptr;

          private:
            const unit_definition* _definition;
        };

        // The registries of one simulation state.
        struct state
        {
            explicit state(entity_pools& pools) : pools(pools) {}

            ~state()
            {
                destroy_all(probes);
                destroy_all(weapons);
                destroy_all(units);
            }

            template <typename EntityT> void destroy_all(entity_registry<EntityT>& registry)
            {
                while (!registry.empty())
                {
                    EntityT* entity = registry.get_entities().back();
                    entity->set_released();
                    registry.destroy_entity(entity);
                }
            }

            // The probes come first, so that their pointers name weapons that
            // are read later.
            void serialize(serializer& s)
            {
                begin_object(s, "probes");
                serialize_entity_registry(s, probes);
                end_object(s);
                begin_object(s, "weapons");
                serialize_entity_registry(s, weapons);
                end_object(s);
            }

            [[nodiscard]] bool resolve(entity_ptr_serialization_fixup_table& table)
            {
                return table.resolve(units, players, weapons, formations, buffs, abilities, research_subjects,
                                     unit_items);
            }

            u32 make_checksum() const
            {
                u32 probes_checksum = 0;
                u32 weapons_checksum = 0;
                probes.make_checksum(probes_checksum, simulation_checksum_quality::full, nullptr);
                weapons.make_checksum(weapons_checksum, simulation_checksum_quality::full, nullptr);
                return probes_checksum + weapons_checksum;
            }

            entity_pools& pools;
            entity_registry<probe> probes{"probes", pools};
            entity_registry<unit> units{"units", pools};
            entity_registry<player> players{"players", pools};
            entity_registry<weapon> weapons{"weapons", pools};
            entity_registry<formation> formations{"formations", pools};
            entity_registry<buff> buffs{"buffs", pools};
            entity_registry<ability> abilities{"abilities", pools};
            entity_registry<research_subject> research_subjects{"research_subjects", pools};
            entity_registry<unit_item> unit_items{"unit_items", pools};
        };

        // The registry's list, reached for the one test that needs an empty
        // slot in it (the registry never makes one itself): an explicit
        // instantiation may name a private member.
        std::vector<probe*>& get_probe_slots(entity_registry<probe>& registry);
        template <std::vector<probe*> entity_registry<probe>::*List> struct probe_slots_access
        {
            friend std::vector<probe*>& get_probe_slots(entity_registry<probe>& registry) { return registry.*List; }
        };
        template struct probe_slots_access<&entity_registry<probe>::_entities>;

        class simulation_serialization_test : public ::testing::Test
        {
          protected:
            simulation_serialization_test()
            {
                resources.set_providers(
                    {resource_provider(VELK_PROJECT_DIR "/data", resource_provider_type::base_folder)});
                uniforms.create_registry(resources, nullptr);
                uniforms.load_all();
                factories.load_all();
            }
            ~simulation_serialization_test() override { factories.unload_all(); }

            const unit_definition& scout() { return factories.unit.get_definition(resource_id("unit_scout")); }
            const weapon_definition& gun() { return factories.weapon.get_definition(resource_id("weapon_default")); }

            // Weapons 0 to 2, then destroys weapon 1 so that the ids have a
            // gap; probe 0 points at weapons 2 and 0, probe 1 twice at weapon
            // 2 and has nothing else, probe 2 points at nothing.
            void fill(state& original)
            {
                for (int i = 0; i < 3; ++i)
                {
                    original.weapons.try_create_entity(&gun(), original.weapons.allocate_entity_id());
                }
                weapon* gone = original.weapons.find_entity(entity_id(1));
                gone->set_released();
                original.weapons.destroy_entity(gone);
                for (int i = 0; i < 3; ++i)
                {
                    original.probes.try_create_entity(&scout(), original.probes.allocate_entity_id());
                }
                probe& first = *original.probes.get_entities()[0];
                first.charge = -5;
                first.target = original.weapons.find_entity(entity_id(2));
                first.escort = original.weapons.find_entity(entity_id(0));
                first.target_definition = &scout();
                first.pattern = &factories.flight_pattern.get_definition(resource_id("flight_pattern_barrel_roll"));
                probe& second = *original.probes.get_entities()[1];
                second.charge = 9;
                second.target = first.target;
                second.escort = first.target;
            }

            // Reads the data with fresh params into the state, then resolves.
            void read(serializer& s, state& loaded)
            {
                simulation_serializer_params params(&factories, nullptr, true);
                s.set_params(&params);
                loaded.serialize(s);
                simulation_serializer_params::remove(s);
                EXPECT_TRUE(loaded.resolve(*params.entity_ptr_serialization_fixup_table));
            }

            void expect_same(const state& original, const state& loaded)
            {
                EXPECT_EQ(loaded.make_checksum(), original.make_checksum());
                ASSERT_EQ(loaded.probes.get_entities().size(), 3u);
                ASSERT_EQ(loaded.weapons.get_entities().size(), 2u);
                EXPECT_EQ(loaded.weapons.get_next_entity_id(), entity_id(3));
                const probe& first = *loaded.probes.get_entities()[0];
                const probe& second = *loaded.probes.get_entities()[1];
                const probe& third = *loaded.probes.get_entities()[2];
                EXPECT_EQ(first.charge, -5);
                EXPECT_EQ(first.target, loaded.weapons.find_entity(entity_id(2)));
                EXPECT_EQ(first.escort, loaded.weapons.find_entity(entity_id(0)));
                EXPECT_EQ(first.target_definition, &scout());
                EXPECT_EQ(first.pattern,
                          &factories.flight_pattern.get_definition(resource_id("flight_pattern_barrel_roll")));
                EXPECT_NE(second.target, nullptr);
                EXPECT_EQ(second.target, first.target);
                EXPECT_EQ(second.escort, first.target);
                EXPECT_EQ(third.target, nullptr);
                EXPECT_EQ(third.target_definition, nullptr);
                EXPECT_EQ(third.pattern, nullptr);
                EXPECT_EQ(loaded.weapons.get_entities()[1]->get_definition(), &gun());
            }

            std::string write_json(state& original)
            {
                velk::testing::string_stream text;
                {
                    json_writer writer(text, "state", simulation_serialization_version);
                    serializer s(writer);
                    simulation_serializer_params params(&factories, nullptr, false);
                    s.set_params(&params);
                    original.serialize(s);
                    simulation_serializer_params::remove(s);
                }
                return text.text;
            }

            // The state in a bit buffer of exactly its size, as a counting
            // pass measures it.
            std::vector<u8> write_bits(state& original)
            {
                const auto write = [&](bitbuffer_writer& writer) {
                    serializer s(writer);
                    simulation_serializer_params params(&factories, nullptr, false);
                    s.set_params(&params);
                    original.serialize(s);
                    simulation_serializer_params::remove(s);
                };
                bitbuffer_writer counter = bitbuffer_writer::make_counting();
                write(counter);
                std::vector<u8> data((counter.get_bit_position() + 7) / 8);
                bitbuffer_writer writer(data, nullptr);
                write(writer);
                EXPECT_EQ(writer.get_bit_position(), counter.get_bit_position());
                return data;
            }

            // Reads the JSON text into a fresh state after the version check;
            // the reader's errors go to the log.
            std::vector<std::string> read_json(const std::string& text, state& loaded)
            {
                json_reader reader(text, "state", false);
                reader.set_log_errors_only(true);
                serializer s(reader);
                simulation_serializer_params params(&factories, nullptr, true);
                s.set_params(&params);
                if (check_simulation_serialization_version(s))
                {
                    loaded.serialize(s);
                }
                simulation_serializer_params::remove(s);
                return reader.get_errors();
            }

            resource_system resources{nullptr};
            game_uniforms uniforms;
            entity_definition_factories factories{resources, nullptr, &uniforms};
            entity_pools pools{false};
        };
    } // namespace

    TEST_F(simulation_serialization_test, a_state_round_trips_through_json_with_its_pointers_fixed_up)
    {
        state original(pools);
        fill(original);
        const std::string text = write_json(original);
        EXPECT_NE(text.find("\"version\": 2"), std::string::npos) << text;

        state loaded(pools);
        json_reader reader(text, "state", true);
        serializer s(reader);
        EXPECT_TRUE(check_simulation_serialization_version(s));
        read(s, loaded);
        EXPECT_EQ(reader.get_error_count(), 0u) << reader.get_errors()[0];
        expect_same(original, loaded);
    }

    TEST_F(simulation_serialization_test, a_state_round_trips_through_a_bit_buffer)
    {
        state original(pools);
        fill(original);
        const std::vector<u8> data = write_bits(original);

        state loaded(pools);
        bitbuffer_reader reader(data);
        serializer s(reader);
        read(s, loaded);
        EXPECT_EQ(reader.get_error_count(), 0u) << reader.get_first_error();
        expect_same(original, loaded);
    }

    TEST_F(simulation_serialization_test, null_pointers_are_written_as_the_invalid_id_and_read_back_as_null)
    {
        state original(pools);
        original.probes.try_create_entity(&scout(), original.probes.allocate_entity_id());
        const std::string text = write_json(original);
        EXPECT_NE(text.find("\"target\": 4294967295"), std::string::npos) << text;
        EXPECT_EQ(text.find("charge"), std::string::npos) << text;

        state loaded(pools);
        EXPECT_TRUE(read_json(text, loaded).empty());
        ASSERT_EQ(loaded.probes.get_entities().size(), 1u);
        const probe& read = *loaded.probes.get_entities()[0];
        EXPECT_EQ(read.target, nullptr);
        EXPECT_EQ(read.target_definition, nullptr);
        EXPECT_EQ(read.pattern, nullptr);
    }

    TEST_F(simulation_serialization_test, refuses_data_of_another_version_with_a_clear_message)
    {
        for (const u32 version : {1u, 3u})
        {
            state loaded(pools);
            const std::vector<std::string> errors =
                read_json(fmt::format("{{\"version\": {}, \"probes\": {{}}, \"weapons\": {{}}}}", version), loaded);
            EXPECT_EQ(errors, (std::vector<std::string>{
                                  fmt::format("Loading simulation data that was saved with a different serialization "
                                              "version.\n\nsaved :{}\nloaded:2",
                                              version)}));
            EXPECT_TRUE(loaded.probes.empty());
        }
    }

    TEST_F(simulation_serialization_test, bad_registry_data_is_a_reader_error_that_creates_nothing_more)
    {
        // Each case: the probes registry's text and the expected first error.
        const std::pair<std::string, std::string> cases[] = {
            {R"("next_entity_id": 5, "entity_count": 2, "entities": [{"id": 1, "def": "unit_scout", "pattern": "", "target": 4294967295, "escort": 4294967295},
                {"id": 1, "def": "unit_scout", "pattern": "", "target": 4294967295, "escort": 4294967295}])",
             "[probes.entities[2].] duplicate entity id. id=1"},
            {R"("next_entity_id": 5, "entity_count": 1, "entities": [{"id": 5, "def": "unit_scout", "pattern": "", "target": 4294967295, "escort": 4294967295}])",
             "[probes.entities[1].] entity id out of range. id=5 next_entity_id=5"},
            {R"("next_entity_id": 5, "entity_count": 1, "entities": [{"def": "unit_scout", "pattern": "", "target": 4294967295, "escort": 4294967295}])",
             "[probes.entities[1].] entity id out of range. id=none next_entity_id=5"},
            {R"("next_entity_id": 5, "entity_count": 1, "entities": [{"id": 2, "def": "unit_nothing", "pattern": "", "target": 4294967295, "escort": 4294967295}])",
             "[probes.entities[1].] unknown unit definition. def=unit_nothing"},
            {R"("next_entity_id": 5, "entity_count": 1, "entities": [{"id": 2, "def": "unit_scout",
                "target_definition": 1000, "pattern": "", "target": 4294967295, "escort": 4294967295}])",
             fmt::format("[probes.entities[1].] definition index out of range. type=unit index=1000 count={}",
                         factories.unit.get_all_ids().size())},
            {R"("next_entity_id": 5, "entity_count": 3, "entities": [])",
             "[probes] static array size mismatch. key=entities expected_size=3 actual_size=0"},
        };
        const std::string empty_units = R"({"next_entity_id": 0, "entity_count": 0, "entities": []})";
        for (const auto& [registry, error] : cases)
        {
            state loaded(pools);
            const std::vector<std::string> errors = read_json(
                fmt::format(R"({{"version": 2, "probes": {{ {} }}, "weapons": {}}})", registry, empty_units), loaded);
            ASSERT_EQ(errors.size(), 1u) << registry;
            EXPECT_EQ(errors[0], error);
            EXPECT_LE(loaded.probes.get_entities().size(), 1u);
            for (const probe* read : loaded.probes.get_entities())
            {
                EXPECT_EQ(read->target_definition, nullptr);
            }
        }
    }

    TEST_F(simulation_serialization_test, a_pointer_to_an_entity_that_is_not_there_stays_null)
    {
        state loaded(pools);
        unit* target = nullptr;
        entity_ptr_serialization_fixup_table table;
        table.add_unit_fixup(entity_id(4), &target);
        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_FALSE(loaded.resolve(table));
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(recorder.log_texts(),
                  (std::vector<std::string>{"WARNING: state data refers to unit id 4, which does not exist"}));
    }

    TEST_F(simulation_serialization_test, only_a_read_records_pointers)
    {
        velk::testing::string_stream text;
        json_writer writer(text, "state", std::nullopt);
        serializer s(writer);
        EXPECT_EQ(simulation_serializer_params::get_entity_ptr_fixup_table(s, entity_id(1)), nullptr);

        json_reader reader(std::string("{}"), "state", false);
        serializer reading(reader);
        simulation_serializer_params params(&factories, nullptr, true);
        reading.set_params(&params);
        EXPECT_EQ(simulation_serializer_params::get_entity_ptr_fixup_table(reading, entity_id()), nullptr);
        EXPECT_EQ(simulation_serializer_params::get_entity_ptr_fixup_table(reading, entity_id(1)),
                  params.entity_ptr_serialization_fixup_table.get());
        simulation_serializer_params::remove(reading);

        handler_recorder recorder;
        EXPECT_EQ(simulation_serializer_params::get_entity_ptr_fixup_table(reading, entity_id(1)), nullptr);
        simulation_serializer_params::remove(reading);
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"params != nullptr", "serializer.get_params() != nullptr"}));
    }

    TEST_F(simulation_serialization_test, destinations_and_gravity_well_positions_travel_by_unit_id)
    {
        state original(pools);
        for (int i = 0; i < 3; ++i)
        {
            original.units.try_create_entity(&scout(), original.units.allocate_entity_id());
        }
        unit* target = original.units.find_entity(entity_id(2));
        unit* well_unit = original.units.find_entity(entity_id(0));
        destination written{target, galaxy_offset{galaxy_offset_space::unit, {1.f, 2.f, 3.f}}};
        gravity_well_position well{well_unit, {galaxy_offset_space::global, {4.f, 5.f, 6.f}}};
        destination nowhere;
        json_string_writer writer;
        serialize(writer.get_serializer(), "destination", written);
        serialize(writer.get_serializer(), "well", well);
        serialize(writer.get_serializer(), "nowhere", nowhere);
        const std::string text = writer.get_string();
        EXPECT_NE(text.find("\"unit\": 2"), std::string::npos) << text;
        EXPECT_NE(text.find("\"gravity_well\": 0"), std::string::npos) << text;

        const bool report_unused_keys = true;
        json_string_reader reader(text, report_unused_keys);
        serializer& s = reader.get_serializer();
        simulation_serializer_params params(&factories, nullptr, true);
        s.set_params(&params);
        destination read_destination{well_unit, {}};
        gravity_well_position read_well;
        destination read_nowhere{well_unit, {}};
        serialize(s, "destination", read_destination);
        serialize(s, "well", read_well);
        serialize(s, "nowhere", read_nowhere);
        simulation_serializer_params::remove(s);
        EXPECT_EQ(reader.get_reader().get_error_count(), 0u);
        EXPECT_EQ(read_destination.target, nullptr);

        EXPECT_TRUE(original.resolve(*params.entity_ptr_serialization_fixup_table));
        EXPECT_EQ(read_destination.target, target);
        EXPECT_EQ(read_destination.offset, written.offset);
        EXPECT_EQ(read_well.gravity_well, well_unit);
        EXPECT_EQ(read_well.offset, well.offset);
        EXPECT_EQ(read_nowhere.target, nullptr);
        EXPECT_FALSE(read_nowhere.offset.has_value());
    }

    TEST_F(simulation_serialization_test, a_registry_recreates_its_entities_in_stored_order_with_their_ids)
    {
        state original(pools);
        original.probes.set_next_entity_id(entity_id(13));
        for (const u32 id : {7u, 3u, 12u})
        {
            original.probes.try_create_entity(&scout(), entity_id(id));
        }
        const auto ids_of = [](const entity_registry<probe>& registry) {
            std::vector<u32> ids;
            for (const probe* each : registry.get_entities())
            {
                ids.push_back(each->get_id().value());
            }
            return ids;
        };

        state from_json(pools);
        EXPECT_TRUE(read_json(write_json(original), from_json).empty());
        EXPECT_EQ(ids_of(from_json.probes), (std::vector<u32>{7, 3, 12}));

        const std::vector<u8> data = write_bits(original);
        state from_bits(pools);
        bitbuffer_reader reader(data);
        serializer s(reader);
        read(s, from_bits);
        EXPECT_EQ(reader.get_error_count(), 0u) << reader.get_first_error();
        EXPECT_EQ(ids_of(from_bits.probes), (std::vector<u32>{7, 3, 12}));
        for (const u32 id : {7u, 3u, 12u})
        {
            const probe* found = from_bits.probes.find_entity(entity_id(id));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->get_id(), entity_id(id));
        }
    }

    TEST_F(simulation_serialization_test, an_empty_registry_stores_only_its_count)
    {
        entity_registry<probe> empty{"probes", pools};
        EXPECT_EQ(velk::testing::write_json_text([&](serializer& s) { empty.write(s); }),
                  "{\n    \"entity_count\": 0\n}");
        bitbuffer_writer counter = bitbuffer_writer::make_counting();
        serializer s(counter);
        empty.write(s);
        EXPECT_EQ(counter.get_bit_position(), 64u);

        state loaded(pools);
        EXPECT_TRUE(read_json(R"({"version": 2, "probes": {"next_entity_id": 0, "entity_count": 0},
                                  "weapons": {"next_entity_id": 0, "entity_count": 0}})",
                              loaded)
                        .empty());
        EXPECT_TRUE(loaded.probes.empty());
    }

    TEST_F(simulation_serialization_test, an_empty_slot_is_alerted_and_left_out_of_the_count)
    {
        state original(pools);
        original.probes.try_create_entity(&scout(), original.probes.allocate_entity_id());
        original.probes.try_create_entity(&scout(), original.probes.allocate_entity_id());
        std::vector<probe*>& slots = get_probe_slots(original.probes);
        slots.insert(slots.begin() + 1, nullptr);

        handler_recorder recorder;
        const std::string text = write_json(original);
        EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"entity_registry:probes contains null entity!"});
        slots.erase(slots.begin() + 1);
        EXPECT_NE(text.find("\"entity_count\": 2"), std::string::npos) << text;

        state loaded(pools);
        EXPECT_TRUE(read_json(text, loaded).empty());
        EXPECT_EQ(loaded.probes.get_entities().size(), 2u);
    }
} // namespace velk
