#include "game/simulations/commands/command_frame.h"

#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"

namespace velk
{
    namespace
    {
        // Ordinary commands fit in the first buffer of a copy.
        constexpr u64 command_copy_initial_capacity = 1024;

        void read_command_frame(serializer& s, command_frame& frame)
        {
            reader& source = s.get_reader();
            const u64 error_count = source.get_error_count();
            serialize_raw_id(s, "execute_tick", frame.execute_tick);
            serialize_with_default(s, "player_index", frame.player_index, player_index());
            if (source.get_error_count() != error_count)
            {
                return;
            }
            if (!frame.execute_tick.has_value())
            {
                // A frame without a tick would break the queue's ordering.
                source.add_error("command frame without execute_tick");
                return;
            }
            command_id id = command_id::debug_action;
            if (!serialize_command_id(s, "command_id", id))
            {
                return;
            }
            frame.command = make_command(id);
            begin_object(s, "command");
            frame.command->serialize(s);
            end_object(s);
        }
    } // namespace

    void serialize(serializer& s, command_frame& frame)
    {
        if (s.is_reading())
        {
            VELK_ASSERT(frame.command == nullptr);
            if (frame.command == nullptr)
            {
                read_command_frame(s, frame);
            }
            return;
        }
        if (!VELK_CHECK(frame.command != nullptr))
        {
            return;
        }
        serialize_raw_id(s, "execute_tick", frame.execute_tick);
        serialize_with_default(s, "player_index", frame.player_index, player_index());
        command_id id = frame.command->get_command_id();
        serialize_command_id(s, "command_id", id);
        begin_object(s, "command");
        frame.command->serialize(s);
        end_object(s);
    }

    void copy(const command_frame& source, command_frame& destination)
    {
        if (!VELK_CHECK(destination.command == nullptr))
        {
            return;
        }
        memory_stream written(command_copy_initial_capacity);
        {
            binary_stream_writer writer(written, "command_copy", 0);
            serializer s(writer);
            // Writing reads the frame only; the serialize functions take it
            // by reference because the same function also reads.
            serialize(s, const_cast<command_frame&>(source));
        }
        memory_stream read_back(std::move(written));
        binary_stream_reader reader(read_back, "command_copy");
        serializer s(reader);
        serialize(s, destination);
    }
} // namespace velk
