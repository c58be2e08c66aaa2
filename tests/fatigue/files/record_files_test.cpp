// The direct-access files of the fatigue analysis: the stress-range distribution file and the
// damage contributions file, their bytes as laid out and their records read back.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/distribution_by_identifier.hpp"

namespace {

// The 4-byte little-endian words of a file.
struct Words {
  explicit Words(const std::string& name) : bytes(file_text(name)) {}
  size_t count() const { return bytes.size() / 4; }
  int32_t i(size_t k) const {  // word k, 0-based
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * k);
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  float f(size_t k) const {
    const int32_t v = i(k);
    float x;
    std::memcpy(&x, &v, 4);
    return x;
  }
  std::string bytes;
};

class RecordFiles : public FatigueTest {};

TEST_F(RecordFiles, DistributionFileLayout) {
  constexpr int kNclas = 20;
  ASSERT_EQ(CREATE_DIS_FILE(96, "c_cycles.dis", kNclas, 2), 0);
  std::vector<float> limits(kNclas + 1), counts(kNclas);
  for (int k = 1; k <= 2; ++k) {
    for (int j = 0; j <= kNclas; ++j) limits[static_cast<size_t>(j)] = 10.0f * static_cast<float>(j * k);
    for (int j = 0; j < kNclas; ++j) counts[static_cast<size_t>(j)] = 0.5f * static_cast<float>(j + k);
    ASSERT_EQ(WRITE_DISTRIBUTION(96, k, kNclas, limits.data(), counts.data()), 0);
  }
  recio::close_unit(96);
  // 2 x 2 + 1 records of 21 words.
  const Words w("c_cycles.dis");
  ASSERT_EQ(w.bytes.size(), 420u);
  EXPECT_EQ(w.i(0), 21);
  EXPECT_EQ(w.i(1), 5);
  for (size_t k = 2; k < 21; ++k) EXPECT_EQ(w.i(k), 0) << k;  // padding of record 1
  EXPECT_EQ(w.f(21 + 20), 200.0f);                           // last limit of distribution 1
  EXPECT_EQ(w.f(42 + 19), 10.0f);                            // last count of distribution 1
  EXPECT_EQ(w.i(42 + 20), 0);                                // padding word of a count record
  EXPECT_EQ(w.f(63 + 1), 20.0f);                             // distribution 2, second limit
  EXPECT_EQ(w.f(84), 1.0f);                                  // distribution 2, first count

  // Read back: the header, then by number and by identifier.
  int irecl, status, nclas, ndistr;
  OPEN_EXDAF2("c_cycles.dis", 110, irecl, kPrint, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(irecl, 21);
  ASSERT_EQ(READ_DIS_HEADER(110, nclas, ndistr), 0);
  EXPECT_EQ(nclas, kNclas);
  EXPECT_EQ(ndistr, 2);
  std::vector<float> l(kNclas + 1), c(kNclas);
  READ_DISTRIBUTION(110, 2, kNclas, l.data(), c.data(), kPrint, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(l, limits);
  EXPECT_EQ(c, counts);
  const std::string ids[] = {"first", "second"};
  READ_DIST(ids, 2, "first", kNclas, 110, l.data(), c.data(), status, kPrint);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(l[20], 200.0f);
  EXPECT_EQ(c[0], 0.5f);
  READ_DISTRIBUTION(110, 3, kNclas, l.data(), c.data(), kPrint, status);
  EXPECT_EQ(status, -1);  // beyond the file
  recio::close_unit(110);
}

// The reader of the distribution files reads them in runs of kDisReadBytes: every
// distribution comes out as written, in order, backwards and from a run before; a file cut
// within a distribution's records reads every distribution before it, and the last one whose
// counts end the file short of their record's padding.
TEST_F(RecordFiles, DistributionsReadInRunsAsWritten) {
  constexpr int kNclas = 999;  // 8 KB a distribution: 128 a run
  constexpr int kDistributions = 300;
  const auto limit = [](int k, int j) { return static_cast<float>(k) + 0.001f * static_cast<float>(j); };
  const auto count = [](int k, int j) { return -static_cast<float>(k) - 0.001f * static_cast<float>(j); };
  ASSERT_EQ(CREATE_DIS_FILE(96, "r.dis", kNclas, kDistributions), 0);
  std::vector<float> limits(kNclas + 1), counts(kNclas);
  for (int k = 1; k <= kDistributions; ++k) {
    for (int j = 0; j <= kNclas; ++j) limits[static_cast<size_t>(j)] = limit(k, j);
    for (int j = 0; j < kNclas; ++j) counts[static_cast<size_t>(j)] = count(k, j);
    ASSERT_EQ(WRITE_DISTRIBUTION(96, k, kNclas, limits.data(), counts.data()), 0);
  }
  recio::close_unit(96);
  const auto read_as_written = [&](DisFileReader& reader, int k) {
    std::vector<float> l(kNclas + 1, -1.0f), c(kNclas, 1.0f);
    if (reader.read(k, l.data(), c.data()) != DIS_READ_OK) return false;
    for (int j = 0; j <= kNclas; ++j)
      if (l[static_cast<size_t>(j)] != limit(k, j)) return false;
    for (int j = 0; j < kNclas; ++j)
      if (c[static_cast<size_t>(j)] != count(k, j)) return false;
    return true;
  };
  DisFileReader reader(110);
  ASSERT_EQ(reader.open("r.dis"), DIS_READ_OK);
  EXPECT_EQ(reader.nclas(), kNclas);
  EXPECT_EQ(reader.distributions(), kDistributions);
  for (int k = 1; k <= kDistributions; ++k) ASSERT_TRUE(read_as_written(reader, k)) << k;
  for (int k = kDistributions; k >= 1; k -= 7) ASSERT_TRUE(read_as_written(reader, k)) << k;
  for (const int k : {5, 250, 129, 128, 1, 300}) ASSERT_TRUE(read_as_written(reader, k)) << k;
  std::vector<float> l(kNclas + 1), c(kNclas);
  EXPECT_EQ(reader.read(0, l.data(), c.data()), DIS_NOT_READ);
  EXPECT_EQ(reader.read(kDistributions + 1, l.data(), c.data()), DIS_NOT_READ);
  reader.close();

  // Cut within distribution 200's counts, then after its counts (its padding word gone).
  const std::string whole = file_text("r.dis");
  const size_t record = 4 * (kNclas + 1);
  for (const size_t keep : {record * 400 + 20, record * 401 - 4}) {
    SCOPED_TRACE(keep);
    write("r.dis", whole.substr(0, keep));
    ASSERT_EQ(reader.open("r.dis"), DIS_READ_OK);
    EXPECT_EQ(reader.distributions(), kDistributions);
    EXPECT_TRUE(read_as_written(reader, 199));
    EXPECT_EQ(read_as_written(reader, 200), keep == record * 401 - 4);
    EXPECT_EQ(reader.read(201, l.data(), c.data()), DIS_NOT_READ);
    EXPECT_TRUE(read_as_written(reader, 1));
  }
}

TEST_F(RecordFiles, AnEvenRecordCountLeavesTheLastRecordUnread) {
  ASSERT_EQ(recio::open_unit(96, "e.dis", {.status = recio::FileStatus::Replace,
                                           .form = recio::FileForm::Unformatted,
                                           .access = recio::FileAccess::Direct,
                                           .recl_words = 4}),
            0);
  const int32_t header[] = {4, 4};
  ASSERT_EQ(recio::write_direct(96, 1, std::span<const int32_t>(header)), 0);
  int nclas, ndistr;
  ASSERT_EQ(READ_DIS_HEADER(96, nclas, ndistr), 0);
  EXPECT_EQ(nclas, 3);
  EXPECT_EQ(ndistr, 1);
  recio::close_unit(96);
}

// Header words of a damaged file, down to the smallest integer, describe no classes and no
// distributions.
TEST_F(RecordFiles, HeaderWordsBelowOneDescribeNothing) {
  for (const int32_t word : {0, -1, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(word);
    ASSERT_EQ(recio::open_unit(96, "d.dis", {.status = recio::FileStatus::Replace,
                                             .form = recio::FileForm::Unformatted,
                                             .access = recio::FileAccess::Direct,
                                             .recl_words = 4}),
              0);
    const int32_t header[] = {word, word};
    ASSERT_EQ(recio::write_direct(96, 1, std::span<const int32_t>(header)), 0);
    int nclas = 99, ndistr = 99;
    ASSERT_EQ(READ_DIS_HEADER(96, nclas, ndistr), 0);
    EXPECT_EQ(nclas, 0);
    EXPECT_EQ(ndistr, 0);
    recio::close_unit(96);
  }
}

TEST_F(RecordFiles, DistributionFileRefusals) {
  EXPECT_EQ(CREATE_DIS_FILE(96, "z.dis", 0, 2), kFatigueFileSizeRefused);
  EXPECT_FALSE(std::filesystem::exists("z.dis"));
  ASSERT_EQ(CREATE_DIS_FILE(96, "n.dis", 2, 1), 0);
  const float limits[] = {0, 1, 2}, counts[] = {std::numeric_limits<float>::quiet_NaN(), 1};
  EXPECT_EQ(WRITE_DISTRIBUTION(96, 1, 2, limits, counts), kFatigueValueNotFinite);
  recio::close_unit(96);
  EXPECT_EQ(file_text("n.dis").size(), 12u);  // record 1 only
  EXPECT_LT(CREATE_DIS_FILE(96, "no_folder/x.dis", 2, 1), 0);
}

TEST_F(RecordFiles, ContributionsOfTwoConditions) {
  // Two conditions with weights 0.25 and 0.75 over a year; result 2 has the damage rates
  // 1e-9 and 2e-9 and the largest ranges 80 and 95.
  constexpr int kNres = 3;
  const float year = 31536000.0f;
  ASSERT_EQ(CREATE_CONTRIBUTIONS_FILE(109, std::string(kContributionsFileName), kNres, 2), 0);
  float rates1[kNres] = {0.0f, 1e-9f, 4e-9f}, rates2[kNres] = {1e-10f, 2e-9f, 0.0f};
  ASSERT_EQ(WRITE_CONDITION_CONTRIBUTIONS(109, 1, rates1, kNres, 0.25f, year), 0);
  ASSERT_EQ(WRITE_CONDITION_CONTRIBUTIONS(109, 2, rates2, kNres, 0.75f, year), 0);
  EXPECT_FLOAT_EQ(rates1[1], 0.25 * 31536000 * 1e-9);  // weighted in place
  const float maxima[kNres] = {5.0f, 95.0f, 12.0f};
  ASSERT_EQ(WRITE_LARGEST_RANGES(109, 2, maxima, kNres), 0);
  float back[kNres];
  int status;
  READ_CONDITION_CONTRIBUTIONS(109, 2, back, kNres, kPrint, status);
  ASSERT_EQ(status, 0);
  EXPECT_FLOAT_EQ(back[1], 0.75 * 31536000 * 2e-9);
  READ_LARGEST_RANGES(109, 2, back, kNres, kPrint, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(back[1], 95.0f);
  recio::close_unit(109);
  const Words w{std::string(kContributionsFileName)};
  ASSERT_EQ(w.count(), 12u);  // records 1 to ncond + 2 of 3 words
  EXPECT_EQ(w.i(0), 3);
  EXPECT_EQ(w.i(1), 3);
  EXPECT_FLOAT_EQ(w.f(4), 0.25 * 31536000 * 1e-9);
  EXPECT_FLOAT_EQ(w.f(7), 0.75 * 31536000 * 2e-9);
  EXPECT_EQ(w.f(10), 95.0f);
}

// One condition of two results, weight 0.5 over 8 s (f = 4), and the largest ranges: the
// whole file against its bytes written out by hand, then every record read back.
TEST_F(RecordFiles, ContributionsFileBytesAndReadBack) {
  ASSERT_EQ(CREATE_CONTRIBUTIONS_FILE(109, "c.dat", 2, 1), 0);
  float rates[] = {0.5f, 2.0f};
  ASSERT_EQ(WRITE_CONDITION_CONTRIBUTIONS(109, 1, rates, 2, 0.5f, 8.0f), 0);
  const float ranges[] = {80.0f, 95.0f};
  ASSERT_EQ(WRITE_LARGEST_RANGES(109, 1, ranges, 2), 0);
  ASSERT_EQ(recio::flush_unit(109), 0);
  const unsigned char expected[] = {
      0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // record length 2, ncond + 1 = 2
      0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x41,  // 2.0, 8.0
      0x00, 0x00, 0xA0, 0x42, 0x00, 0x00, 0xBE, 0x42,  // 80.0, 95.0
  };
  EXPECT_EQ(file_text("c.dat"), std::string(reinterpret_cast<const char*>(expected), sizeof expected));

  float back[2] = {-1.0f, -1.0f};
  int status = 1;
  READ_CONDITION_CONTRIBUTIONS(109, 1, back, 2, kPrint, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back[0], 2.0f);
  EXPECT_EQ(back[1], 8.0f);
  READ_LARGEST_RANGES(109, 1, back, 2, kPrint, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back[0], 80.0f);
  EXPECT_EQ(back[1], 95.0f);
  EXPECT_TRUE(printed().empty()) << printed_text();
  // A record the file does not hold is a read error with the reader's message.
  READ_LARGEST_RANGES(109, 2, back, 2, kPrint, status);
  EXPECT_LT(status, 0);
  EXPECT_NE(printed_text().find("RRAREC"), std::string::npos) << printed_text();
  recio::close_unit(109);
}

TEST_F(RecordFiles, OneResultStillHoldsRecordOne) {
  ASSERT_EQ(CREATE_CONTRIBUTIONS_FILE(107, std::string(kUncertaintyFileName), 1, 1), 0);
  float sd[] = {2e-9f};
  ASSERT_EQ(WRITE_CONDITION_CONTRIBUTIONS(107, 1, sd, 1, 1.0f, 10.0f), 0);
  recio::close_unit(107);
  const Words w{std::string(kUncertaintyFileName)};
  ASSERT_EQ(w.count(), 4u);  // two records of two words
  EXPECT_EQ(w.i(0), 2);
  EXPECT_EQ(w.i(1), 2);
  EXPECT_FLOAT_EQ(w.f(2), 2e-8f);
  EXPECT_EQ(w.i(3), 0);
  EXPECT_EQ(CREATE_CONTRIBUTIONS_FILE(107, "x.dat", 0, 1), kFatigueFileSizeRefused);
}

TEST_F(RecordFiles, ContributionsRefuseNonFiniteValues) {
  ASSERT_EQ(CREATE_CONTRIBUTIONS_FILE(109, "c.dat", 2, 1), 0);
  float v[] = {std::numeric_limits<float>::infinity(), 1.0f};
  EXPECT_EQ(WRITE_CONDITION_CONTRIBUTIONS(109, 1, v, 2, 0.5f, 2.0f), kFatigueValueNotFinite);
  recio::close_unit(109);
  EXPECT_EQ(file_text("c.dat").size(), 8u);
}

}  // namespace
