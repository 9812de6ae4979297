// Writes the seed inputs of the harnesses that read the project's own records
// into tests/fuzz/corpus/<name>/, with the project's writers, so that the seeds
// follow the records when they change. Built on demand only:
//     cmake --build build/release --target velk_fuzz_seed_writer && build/release/tests/fuzz/velk_fuzz_seed_writer
#include "engine/io/file_stream.h"
#include "engine/io/miniz_zip_writer.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/writers/json_writer.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/commands/production_commands.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/players/player_definition.h"
#include "tests/fuzz/support/fuzz_handlers.h"
#include "tests/fuzz/support/fuzz_records.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace velk::fuzzing
{
    namespace
    {
        const std::filesystem::path corpus_folder = VELK_PROJECT_DIR "/tests/fuzz/corpus";

        void write_seed(const std::string& harness, const std::string& name, std::span<const u8> bytes)
        {
            std::filesystem::create_directories(corpus_folder / harness);
            file_stream_ptr file = open_file_stream(corpus_folder / harness / name, file_mode::create_write, true);
            file->write_bytes(bytes.data(), bytes.size());
        }

        // Records with values off their defaults, so that every field is seen.
        void vary(fuzz_records& records)
        {
            records.options.bool_options[1] = false;
            records.options.float_options[2] = 0.25f;
            records.options.is_parallel_physics_enabled = false;
            records.layout.width = 320;
            records.layout.height = -7;
            records.layout.horizontal_alignment = horizontal_alignment::right;
            records.range = float_range(-1.5f, 2.75f);
            records.optional_range = float_range(3.0f, 3.0f);
            records.pattern.segments.resize(2);
        }

        std::vector<u8> write_bits(const std::function<void(serializer&)>& write)
        {
            bitbuffer_writer counter = bitbuffer_writer::make_counting();
            {
                serializer s(counter);
                write(s);
            }
            std::vector<u8> data((counter.get_bit_position() + 7) / 8);
            bitbuffer_writer writer(data, nullptr);
            serializer s(writer);
            write(s);
            return data;
        }

        void write_record_seeds()
        {
            fuzz_records plain;
            fuzz_records varied;
            vary(varied);
            for (auto [name, records] : {std::pair{"default", &plain}, std::pair{"varied", &varied}})
            {
                {
                    file_stream_ptr file = open_file_stream(
                        corpus_folder / "json_reader" / (std::string(name) + ".json"), file_mode::create_write, true);
                    json_writer writer(*file, name, 1);
                    serializer s(writer);
                    serialize(s, *records);
                }
                {
                    file_stream_ptr file =
                        open_file_stream(corpus_folder / "binary_stream_reader" / (std::string(name) + ".bin"),
                                         file_mode::create_write, true);
                    binary_stream_writer writer(*file, name, 1);
                    serializer s(writer);
                    serialize(s, *records);
                }
                std::vector<u8> options_bits =
                    write_bits([&](serializer& s) { serialize(s, "options", records->options); });
                options_bits.insert(options_bits.begin(), 0);
                write_seed("bitbuffer_reader", std::string("options_") + name + ".bin", options_bits);
            }
            std::vector<u8> records_bits = write_bits([&](serializer& s) { serialize(s, varied); });
            records_bits.insert(records_bits.begin(), 1);
            write_seed("bitbuffer_reader", "records_varied.bin", records_bits);
        }

        // A fresh world's state in the three forms, a populated one's in the
        // two compact ones (its JSON text is large).
        void write_simulation_state_seeds()
        {
            const char* const forms[] = {"state_data", "binary_stream", "json"};
            for (const bool is_populated : {false, true})
            {
                const std::vector<std::vector<u8>> seeds = make_fuzz_simulation_state_seeds(is_populated);
                for (std::size_t i = 0; i < (is_populated ? 2 : seeds.size()); ++i)
                {
                    write_seed("simulation_state",
                               fmt::format("{}_{}.bin", is_populated ? "populated" : "empty", forms[i]), seeds[i]);
                }
            }
        }

        // Frames of commands with lists, offsets, a debug action, an alliance
        // offer, the server's own commands and a destination.
        command_frame_queue make_seed_command_frames()
        {
            command_frame_queue queue;
            auto move = std::make_unique<move_command>();
            move->mover_ids = {entity_id(3), entity_id(4)};
            move->target_id = entity_id(1);
            move->target_offset = galaxy_offset{galaxy_offset_space::unit, {5.f, 0.f, -2.f}};
            move->spacing_scalar = 1.f;
            move->get_latency_data() = {3.5f, simulation_tick(40)};
            queue.push(command_frame{simulation_tick(42), player_index(0), std::move(move)});

            auto debug = std::make_unique<debug_action_command>();
            debug->action = debug_action::create_unit;
            debug->unit_definition.set_id(resource_id("unit_scout"));
            debug->gravity_well_id = entity_id(1);
            debug->position = {1.0, 2.0, 3.0};
            debug->player_index = player_index(1);
            debug->count = 2;
            queue.push(command_frame{simulation_tick(42), player_index(1), std::move(debug)});

            auto offer = std::make_unique<finalize_alliance_offer_command>();
            offer->offer.exists = true;
            offer->offer.player_a.player_index = player_index(2);
            offer->offer.player_a.assets.metal = 50.f;
            offer->offer.player_a.exotics.push_back({exotic_type_index(1), 3});
            offer->offer.player_b.player_index = player_index(1);
            offer->offer.player_b.planets.push_back({entity_id(9), true});
            offer->offer.alliances = {true, false, true};
            offer->offer.alliance_lock_duration_in_minutes = 10.f;
            offer->accept_offer = true;
            queue.push(command_frame{simulation_tick(43), player_index(2), std::move(offer)});

            simulation_sync_error sync_error;
            sync_error.tick = simulation_tick(40);
            sync_error.player_index_a = player_index(0);
            sync_error.player_index_b = player_index(1);
            sync_error.checksum_a.quality = simulation_checksum_quality::full;
            sync_error.checksum_a.tick = simulation_tick(40);
            sync_error.checksum_a.units = 77;
            queue.push(
                command_frame{simulation_tick(44), player_index(0), make_sync_error_detected_command(sync_error)});
            queue.push(command_frame{simulation_tick(44), player_index(0),
                                     make_set_player_human_state_command(player_human_state::connected, u"Ada",
                                                                         player_ai_difficulty::hard)});

            auto destination = std::make_unique<set_unit_factory_deliverable_destination_command>();
            destination->factory_id = entity_id(5);
            destination->factory_ids = {entity_id(5), entity_id(6)};
            destination->destination.unit_id = entity_id(1);
            queue.push(command_frame{simulation_tick(45), player_index(3), std::move(destination)});
            return queue;
        }

        // The first byte picks the format: 0 bit buffer, 1 binary stream, 2 JSON.
        void write_command_frame_seeds()
        {
            command_frame_queue queue = make_seed_command_frames();
            std::vector<u8> bits = write_bits([&](serializer& s) { serialize(s, queue); });
            bits.insert(bits.begin(), 0);
            write_seed("command_frame", "bit_buffer_frames.bin", bits);
            {
                file_stream_ptr file = open_file_stream(corpus_folder / "command_frame" / "binary_stream_frames.bin",
                                                        file_mode::create_write, true);
                const u8 format = 1;
                file->write_bytes(&format, 1);
                binary_stream_writer writer(*file, "command_frames", 0);
                serializer s(writer);
                serialize(s, queue);
            }
            {
                file_stream_ptr file = open_file_stream(corpus_folder / "command_frame" / "json_frames.txt",
                                                        file_mode::create_write, true);
                const u8 format = 2;
                file->write_bytes(&format, 1);
                json_writer writer(*file, "command_frames", std::nullopt);
                serializer s(writer);
                serialize(s, queue);
            }
            const std::string bad_id =
                R"(_{"command_frames": [{"execute_tick": 4, "command_id": 0, "command": {"latency_data": {)"
                R"("client_send_time": 0}, "action": 19, "simulation_options": {}}}, )"
                R"({"execute_tick": 3, "command_id": 73, "command": {}}]})";
            std::vector<u8> bad(bad_id.begin(), bad_id.end());
            bad[0] = 2;
            write_seed("command_frame", "json_bad_id.txt", bad);
        }

        // The binary twins of the player definitions in data/ and of the full
        // test fixture, written from their text.
        void write_player_definition_binary_seeds()
        {
            const std::filesystem::path project = VELK_PROJECT_DIR;
            const std::vector<std::filesystem::path> sources = {
                project / "data/entities/player_default.player", project / "data/entities/player_npc_traders.player",
                project / "tests/game/simulations/players/fixtures/full.player"};
            std::filesystem::create_directories(corpus_folder / "player_definition_binary");
            for (const std::filesystem::path& source : sources)
            {
                std::ifstream input(source, std::ios::binary);
                std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
                const bool report_unused_keys = false;
                json_string_reader reader(std::move(text), report_unused_keys);
                player_definition definition("seed");
                definition.serialize(reader.get_serializer());
                const std::string name = source.stem().string();
                file_stream_ptr file = open_file_stream(
                    corpus_folder / "player_definition_binary" / (name + ".player_bin"), file_mode::create_write, true);
                binary_stream_writer writer(*file, name, 0);
                serializer s(writer);
                definition.serialize(s);
            }
        }

        void write_zip_seed()
        {
            const std::string meta_data = "{\"version\": 1, \"scenario\": \"duel\"}";
            std::vector<u8> payload(3000);
            for (std::size_t i = 0; i < payload.size(); ++i)
            {
                payload[i] = static_cast<u8>(i * 7 % 251);
            }
            std::filesystem::create_directories(corpus_folder / "zip_reader");
            miniz_zip_writer writer(corpus_folder / "zip_reader" / "written.zip");
            writer.add_file("meta_data.json",
                            std::span(reinterpret_cast<const u8*>(meta_data.data()), meta_data.size()));
            writer.add_file("data/payload.bin", payload);
            writer.add_file("empty.txt", {});
        }

        // Two short recordings of the test scenario: one from its setup at
        // tick 0, one from the stored state at tick 10, with checksums,
        // frames, a chat message and a ping.
        void write_recorded_game_seeds()
        {
            std::filesystem::create_directories(corpus_folder / "recorded_game");
            for (const bool with_setup : {true, false})
            {
                scenario test_scenario = testing::make_test_scenario("setup_player");
                testing::no_trace_factory traces;
                testing::test_world world(testing::test_world_options::not_set_up());
                std::optional<scenario_setup> setup;
                setup.emplace();
                setup->scenario = test_scenario.get_id();
                setup->player_slots = testing::make_test_player_slots(2);
                setup->random_seed = named_integral<u64>(3);
                world.sim.load_scenario_details(test_scenario, 3, setup->player_slots, setup->simulation_options, {});
                simulation_recorder recorder(testing::test_world_data::get().factories(), traces);
                command_frame_queue frames;
                command_frame_queue paused_frames;
                if (!with_setup)
                {
                    testing::run_recorded_ticks(world, recorder, frames, 10);
                    setup.reset();
                }
                const std::filesystem::path path =
                    corpus_folder / "recorded_game" / (with_setup ? "from_setup.korva_record" : "from_state.korva_record");
                recorder.start(simulation_framework{}, "seed", lobby{}, setup, world.sim, frames, paused_frames,
                               player_index(0), {10, simulation_checksum_quality::full},
                               simulation_checksum_quality::full, path, 0);
                testing::run_recorded_ticks(world, recorder, frames, 15);
                recorder.add_chat_message(world.sim, player_index(1), {}, "seed");
                recorder.add_ping(world.sim, player_index(0), {}, unit_ping_type::defend, entity_id(1));
                testing::run_recorded_ticks(world, recorder, frames, 15);
                recorder.stop(world.sim);
            }
        }
    } // namespace
} // namespace velk::fuzzing

int main()
{
    velk::fuzzing::install_finding_handlers();
    velk::fuzzing::write_record_seeds();
    velk::fuzzing::write_zip_seed();
    velk::fuzzing::write_player_definition_binary_seeds();
    velk::fuzzing::write_command_frame_seeds();
    velk::fuzzing::write_simulation_state_seeds();
    velk::fuzzing::write_recorded_game_seeds();
    std::printf("seeds written below %s\n", velk::fuzzing::corpus_folder.c_str());
    return 0;
}
