// The composite-pipe example of examples/ read by the cross-section reader: its completion
// solves the laminate of the pipe and maps the ply layers to it.
#include <gtest/gtest.h>

#include <string>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "laminate_fixture.hpp"
#include "mechanics_oracles.hpp"
#include "model/laminate/laminate_operations.hpp"

namespace {

using namespace laminate_test;

std::string example_text() {
  return file_text(std::string(QUELTA_SOURCE_DIR) + "/examples/composite_pipe/composite_pipe.csd");
}

class CompositePipeExample : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
  // Reads the text as a cross-section data file of its own.
  CrossSectionRead read(const std::string& text) {
    const std::string path = folder_.file("pipe.csd");
    write_file(path, text);
    return read_cross_section(path);
  }
  ScratchFolder folder_{"composite_pipe"};
};

TEST_F(CompositePipeExample, ReadingSolvesTheLaminateAndMapsItsPlyLayers) {
  const CrossSectionRead r = read(example_text());
  ASSERT_EQ(r.status, 0) << r.log;
  ASSERT_EQ(MODEL_SCALARS.nlay, 4);
  const int laminate[4] = {0, 1, 1, 0};  // liner, two plies, cover
  const int ply[4] = {0, 1, 2, 0};
  for (int layer = 1; layer <= 4; ++layer) {
    EXPECT_EQ(TCP_LAMINATE_DATA.LAMINATE_INDEX(layer), laminate[layer - 1]) << layer;
    EXPECT_EQ(TCP_LAMINATE_DATA.PLY_INDEX(layer), ply[layer - 1]) << layer;
  }
  ASSERT_EQ(TCP_LAMINATE_DATA.LAMINATES.size(), 1u);
  const Laminate& lam = TCP_LAMINATE_DATA.LAMINATES[0];
  ASSERT_EQ(lam.NPLY, 2);
  EXPECT_DOUBLE_EQ(lam.PLYINS(1).RIN, 0.1);
  EXPECT_DOUBLE_EQ(lam.PLYINS(2).ROUT, 0.101);
  EXPECT_NEAR(lam.PLYINS(2).ANGLE, -55.0 * kDegree, 1e-7);
  // The bending stiffness of the laminate: the value the example was designed with, and
  // classical lamination of the thin wall (t / r = 0.01, the bound of the thin-wall terms).
  const double moment = LAMINATE_MOMENT(lam);
  EXPECT_NEAR(moment, 38010.2, 0.05);
  const CltPly p{140.0e9, 9.0e9, 5.0e9, 0.02, 55.0 * kDegree, 0.0005};
  CltPly q = p;
  q.angle = -p.angle;
  EXPECT_NEAR(moment / (clt_axial_modulus({p, q}) * tube_inertia(0.1, 0.101)), 1.0, 0.01);
}

TEST_F(CompositePipeExample, OtherBendingModelBuildsNoLaminate) {
  std::string text = example_text();
  text.replace(text.find("MODEL\n2\n"), 8, "MODEL\n1\n");
  const CrossSectionRead r = read(text);
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(MODEL_SCALARS.COMPOSITE_BENDING_MODEL, 0);
  EXPECT_TRUE(TCP_LAMINATE_DATA.LAMINATES.empty());
  for (int layer = 1; layer <= 4; ++layer) EXPECT_EQ(TCP_LAMINATE_DATA.LAMINATE_INDEX(layer), 0);
}

}  // namespace
