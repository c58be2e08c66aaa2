// The time-series store writer: the bytes of its series file and the lines of its key, as the
// store's layout has them (checked byte by byte, not through the program's reader), finished
// and unfinished, and a file that cannot be made.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../records/scratch_files.hpp"
#include "numerics/store/series_store_writer.hpp"

namespace {

class SeriesStoreWriterTest : public ScratchFilesTest {
 protected:
  static constexpr int kKeyUnit = 43;
  // The words of the series file: integers where asked, else the reals' bits.
  std::vector<uint32_t> words(const std::string& name) const {
    const std::string bytes = file_text(path(name));
    std::vector<uint32_t> w(bytes.size() / 4);
    std::memcpy(w.data(), bytes.data(), 4 * w.size());
    return w;
  }
  static uint32_t bits(float x) {
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
  }
};

TEST_F(SeriesStoreWriterTest, RecordsKeyLinesAndTheCountOfAFinishedOrUnfinishedStore) {
  const float time[] = {0.0f, 0.5f, 1.0f}, a[] = {1.5f, -2.0f, 3.25f}, b[] = {7.0f, 8.0f, 9.0f};
  const struct {
    int nt;
    int provisional;
    bool finished;
    std::vector<uint32_t> head;  // record 1 as the file holds it at the end
  } cases[] = {
      {3, 0, true, {3, 4, 0}},    // the count written at the end
      {3, 9, true, {3, 4, 0}},    // the provisional count replaced
      {3, 9, false, {3, 9, 0}},   // unfinished: the provisional count stays
      {3, 0, false, {0, 0, 0}},   // unfinished without one: record 1 empty
      {1, 0, true, {1}},          // a one-word record holds the record length alone
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.nt) + " steps, provisional " +
                             std::to_string(c.provisional) + (c.finished ? ", finished" : "");
    SeriesStoreWriter store(kUnit, kKeyUnit);
    ASSERT_EQ(store.open(path("s.ts"), path("s.key"), c.nt, c.provisional, time), 0) << what;
    ASSERT_EQ(store.append("first   ", a), 0) << what;
    ASSERT_EQ(store.append("second", b), 0) << what;
    EXPECT_EQ(store.records(), 4) << what;
    if (c.finished) {
      ASSERT_EQ(store.finish("end"), 0) << what;
    } else {
      store.close();
    }
    EXPECT_FALSE(store.is_open()) << what;
    std::vector<uint32_t> expected = c.head;
    const size_t n = static_cast<size_t>(c.nt);
    for (const float* series : {time, a, b})
      for (size_t k = 0; k < n; ++k) expected.push_back(bits(series[k]));
    EXPECT_EQ(words("s.ts"), expected) << what;
    std::vector<std::string> key = {" time", "first", "second"};
    if (c.finished) key.push_back("end");
    EXPECT_EQ(file_lines(path("s.key")), key) << what;
  }
}

TEST_F(SeriesStoreWriterTest, AFileThatCannotBeMadeIsNamed) {
  const float time[] = {0.0f, 1.0f};
  for (const char* taken : {"s.ts", "s.key"}) {
    std::filesystem::remove_all(path("s.ts"));
    std::filesystem::remove_all(path("s.key"));
    std::filesystem::create_directory(path(taken));
    SeriesStoreWriter store(kUnit, kKeyUnit);
    EXPECT_NE(store.open(path("s.ts"), path("s.key"), 2, 0, time), 0) << taken;
    EXPECT_EQ(store.failed_file(), path(taken));
    EXPECT_EQ(store.failed_unit(), std::string(taken) == "s.ts" ? kUnit : kKeyUnit);
    EXPECT_FALSE(recio::unit_is_open(kUnit));
    EXPECT_FALSE(recio::unit_is_open(kKeyUnit));
  }
}

}  // namespace
