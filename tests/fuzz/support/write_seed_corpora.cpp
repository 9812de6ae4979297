// Writes the seed inputs of the harnesses that read the project's own records
// into tests/fuzz/corpus/<name>/, with the project's writers, so that the seeds
// follow the records when they change. Built on demand only:
//     cmake --build build/release --target velk_fuzz_seed_writer && build/release/tests/fuzz/velk_fuzz_seed_writer
#include "engine/io/file_stream.h"
#include "engine/io/miniz_zip_writer.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/writers/json_writer.h"
#include "tests/fuzz/support/fuzz_handlers.h"
#include "tests/fuzz/support/fuzz_records.h"

#include <cstdio>
#include <filesystem>
#include <functional>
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
            for (const bool is_filled : {false, true})
            {
                fuzz_simulation_state state;
                if (is_filled)
                {
                    state.fill();
                }
                std::vector<u8> state_bits = write_bits([&](serializer& s) { state.serialize(s); });
                state_bits.insert(state_bits.begin(), 1);
                write_seed("bitbuffer_reader", is_filled ? "state_filled.bin" : "state_empty.bin", state_bits);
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
    } // namespace
} // namespace velk::fuzzing

int main()
{
    velk::fuzzing::install_finding_handlers();
    velk::fuzzing::write_record_seeds();
    velk::fuzzing::write_zip_seed();
    std::printf("seeds written below %s\n", velk::fuzzing::corpus_folder.c_str());
    return 0;
}
