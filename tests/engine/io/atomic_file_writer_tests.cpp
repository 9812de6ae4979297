#include "engine/io/atomic_file_writer.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace velk
{
    namespace
    {
        void write_text(atomic_file_writer& file, std::string_view text)
        {
            file.write_bytes(text.data(), text.size());
        }

        bool is_present(const std::filesystem::path& path)
        {
            std::error_code error;
            return std::filesystem::exists(path, error);
        }
    } // namespace

    TEST(atomic_file_writer, replaces_the_file_only_on_commit)
    {
        velk::testing::temp_folder folder;
        const std::filesystem::path path = folder / "data.json";
        velk::testing::write_file_bytes(path, "old content");

        {
            std::unique_ptr<atomic_file_writer> file = atomic_file_writer::open(path);
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->get_temporary_path(), folder / "data.json.tmp");
            write_text(*file, "new");
            // Until the commit the old file is whole.
            EXPECT_EQ(velk::testing::read_file_bytes(path), "old content");
            EXPECT_EQ(file->get_size(), 3u);
            EXPECT_TRUE(file->commit());
        }
        EXPECT_EQ(velk::testing::read_file_bytes(path), "new");
        EXPECT_FALSE(is_present(folder / "data.json.tmp"));

        // Dropped without a commit: nothing changes and nothing is left behind.
        {
            std::unique_ptr<atomic_file_writer> file = atomic_file_writer::open(path);
            ASSERT_NE(file, nullptr);
            write_text(*file, "half a fi");
        }
        EXPECT_EQ(velk::testing::read_file_bytes(path), "new");
        EXPECT_FALSE(is_present(folder / "data.json.tmp"));
    }

    TEST(atomic_file_writer, creates_a_new_file_and_excludes_a_second_writer)
    {
        velk::testing::temp_folder folder;
        const std::filesystem::path path = folder / "fresh.json";
        std::unique_ptr<atomic_file_writer> first = atomic_file_writer::open(path);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(atomic_file_writer::open(path), nullptr);
        write_text(*first, "{}");
        EXPECT_TRUE(first->commit());
        EXPECT_EQ(velk::testing::read_file_bytes(path), "{}");

        EXPECT_EQ(atomic_file_writer::open(folder / "missing" / "x.json"), nullptr);
    }

    TEST(atomic_file_writer, a_full_disk_leaves_the_old_file)
    {
        velk::testing::temp_folder folder;
        const std::filesystem::path path = folder / "settings.json";
        velk::testing::write_file_bytes(path, "the old settings");

        // A file size limit makes writes past it fail the way a full disk does.
        rlimit previous{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

        bool is_committed = true;
        bool has_failed = false;
        {
            std::unique_ptr<atomic_file_writer> file = atomic_file_writer::open(path);
            if (file != nullptr)
            {
                for (int i = 0; i < 100; ++i)
                {
                    write_text(*file, "0123456789abcdef");
                }
                is_committed = file->commit();
                has_failed = file->has_failed();
            }
        }
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previous_handler);

        EXPECT_FALSE(is_committed);
        EXPECT_TRUE(has_failed);
        EXPECT_EQ(velk::testing::read_file_bytes(path), "the old settings");
        EXPECT_FALSE(is_present(folder / "settings.json.tmp"));
    }

    TEST(atomic_file_writer, a_failed_rename_removes_the_temporary_file)
    {
        velk::testing::temp_folder folder;
        const std::filesystem::path path = folder / "taken";
        std::filesystem::create_directory(path);
        std::filesystem::create_directory(path / "inside");
        std::unique_ptr<atomic_file_writer> file = atomic_file_writer::open(path);
        ASSERT_NE(file, nullptr);
        write_text(*file, "text");
        EXPECT_FALSE(file->commit());
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_FALSE(is_present(folder / "taken.tmp"));
    }
} // namespace velk
