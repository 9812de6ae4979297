#pragma once

#include "engine/serialization/reader.h"
#include "engine/serialization/writer.h"

#include <optional>

namespace velk
{
    // Created on the stack around one read or one write. Holds exactly one of
    // a reader or a writer (not owned); every record's one serialize function
    // reads when it holds a reader and writes when it holds a writer.
    //
    // Record headers need only a forward declaration ("class serializer;");
    // the sources that serialize include engine/serialization/serialize.h.
    class serializer
    {
      public:
        explicit serializer(reader& source) : _reader(&source) {}
        explicit serializer(writer& destination) : _writer(&destination) {}
        ~serializer();

        serializer(const serializer&) = delete;
        serializer& operator=(const serializer&) = delete;

        bool is_reading() const { return _reader != nullptr; }
        bool is_writing() const { return _writer != nullptr; }

        // Assert "_reader != nullptr" / "_writer != nullptr". After a failed
        // assertion that is answered "continue" they hand out an inert reader
        // or writer, so a misuse never touches memory it must not.
        reader& get_reader() { return _reader != nullptr ? *_reader : get_missing_reader(); }
        writer& get_writer() { return _writer != nullptr ? *_writer : get_missing_writer(); }

        // Caller-defined parameters (not owned). They must be removed again
        // before the serializer is destroyed.
        void* get_params() const { return _params; }
        void set_params(void* params);
        void clear_params();

        // The number of entries of the per-level tables (one value per level)
        // that follow, set by the definition that holds them before it
        // serializes them; none while no such definition is being handled.
        std::optional<u64> get_table_size() const { return _table_size; }
        void set_table_size(std::optional<u64> size) { _table_size = size; }

      private:
        reader& get_missing_reader();
        writer& get_missing_writer();

        reader* _reader = nullptr;
        writer* _writer = nullptr;
        void* _params = nullptr;
        std::optional<u64> _table_size;
    };

    // Sets the serializer's table size for a scope and puts the previous one
    // back at its end.
    class scoped_table_size
    {
      public:
        scoped_table_size(serializer& s, std::optional<u64> size) : _serializer(s), _previous(s.get_table_size())
        {
            s.set_table_size(size);
        }
        ~scoped_table_size() { _serializer.set_table_size(_previous); }

        scoped_table_size(const scoped_table_size&) = delete;
        scoped_table_size& operator=(const scoped_table_size&) = delete;

      private:
        serializer& _serializer;
        std::optional<u64> _previous;
    };
} // namespace velk
