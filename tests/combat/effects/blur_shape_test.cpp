// The shaped blur as an image effect: the frame shrunk by the down-sample, blurred with a
// growing size each iteration, blended back through the mask; a frame passes unchanged when
// the shader is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/blur_shape.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/image_effect.hpp"

namespace {

// The fixture puts a BlurShape on a camera and offers a 9 x 7 frame, while RegisterPasses files
// three recording callbacks under this shader name. RunImageEffects then leaves in seen_ the
// order, destination size and blur size of the passes, which the tests compare with a worked list.
// RegisterPasses has to run before the effect, and the last test leaves it out on purpose so that
// no pass exists.
constexpr const char* kShader = "Hidden/BlurShape";

struct Pass {
  int pass;
  int width, height;  // of the destination
  float blurSize;
  // Compares the floats exactly, which suits only sizes that carry no rounding, such as the 1 of
  // the single-iteration case.
  bool operator==(const Pass&) const = default;
};

class BlurTest : public ::testing::Test {
 protected:
  BlurTest() {
    camera_ = d_.world().CreateGameObject("Main Camera");
    blur_ = camera_->AddComponent<BlurShape>();
    blur_->blurShapeShader = kShader;
    scope_ = std::make_shared<engine::Texture2D>(4, 4);
    blur_->scopeTexture = scope_;
    frame_ = std::make_shared<engine::Texture2D>(9, 7);
    // One white pixel in the middle makes the frame uneven, so the unchanged-frame test would
    // notice a blur.
    frame_->SetPixel(4, 3, {1, 1, 1, 1});
  }
  // Passes that record what they were given; the last one paints its destination green.
  void RegisterPasses() {
    auto& passes = d_.world().Get<engine::ShaderPasses>();
    // The pass number is captured by value, so each callback keeps its own after the loop has
    // moved on.
    for (int p = 0; p < 3; ++p)
      passes.Register(kShader, p, [this, p](const engine::Texture2D&, engine::Texture2D& out, const engine::Material& m) {
        seen_.push_back({p, out.width, out.height, m.properties.GetFloat("_BlurSize")});
        // Passes 0 and 1 only record; pass 2 also keeps its textures and paints green, which marks
        // the final picture as its own.
        if (p != 2) return;
        origin_ = m.properties.GetTexture("_OriginTexture");
        scopeSeen_ = m.properties.GetTexture("_ScopeTexture");
        for (int y = 0; y < out.height; ++y)
          for (int x = 0; x < out.width; ++x) out.SetPixel(x, y, {0, 1, 0, 1});
      });
  }

  engine::testing::Driver d_;
  engine::GameObject* camera_ = nullptr;
  BlurShape* blur_ = nullptr;
  engine::TexturePtr scope_, frame_, origin_, scopeSeen_;
  std::vector<Pass> seen_;
};

TEST_F(BlurTest, EachIterationBlursWiderOnTheShrunkFrame) {
  RegisterPasses();
  engine::RunImageEffects(*camera_, frame_);
  // 9 x 7 down-sampled by 2 is 4 x 3; sizes 1, 1.6, 2.2.
  const std::vector<Pass> expected = {{0, 4, 3, 1.0f}, {1, 4, 3, 1.0f}, {0, 4, 3, 1.6f},
                                      {1, 4, 3, 1.6f}, {0, 4, 3, 2.2f}, {1, 4, 3, 2.2f},
                                      {2, 9, 7, 2.2f}};
  // The sizes must agree before the loop, which indexes both lists.
  ASSERT_EQ(seen_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen_[i].pass, expected[i].pass) << i;
    EXPECT_EQ(seen_[i].width, expected[i].width) << i;
    EXPECT_EQ(seen_[i].height, expected[i].height) << i;
    // The sizes 1.6 and 2.2 have no exact float form, hence the tolerance.
    EXPECT_NEAR(seen_[i].blurSize, expected[i].blurSize, 1e-6f) << i;
  }
  EXPECT_EQ(origin_, frame_) << "the sharp frame goes to the last pass";
  EXPECT_EQ(scopeSeen_, scope_);
  EXPECT_EQ(frame_->GetPixel(0, 0), (engine::Color{0, 1, 0, 1})) << "the last pass's picture is the frame";
  EXPECT_EQ(d_.world().Get<engine::RenderTextures>().liveCount(), 0) << "every temporary released";
}

TEST_F(BlurTest, IterationsAndDownSampleFollowTheFields) {
  RegisterPasses();
  blur_->iterations = 1;
  // With one iteration the spread never comes into play: the size stays 1, although the spread is
  // 2.
  blur_->blurSpread = 2;
  blur_->downSample = 0;  // taken as 1 rather than dividing by zero
  engine::RunImageEffects(*camera_, frame_);
  const std::vector<Pass> expected = {{0, 9, 7, 1}, {1, 9, 7, 1}, {2, 9, 7, 1}};
  EXPECT_EQ(seen_, expected);

  // The record grows across runs, so it is emptied before the second one is counted.
  seen_.clear();
  blur_->iterations = 0;
  engine::RunImageEffects(*camera_, frame_);
  ASSERT_EQ(seen_.size(), 1u) << "no blur, only the blend";
  EXPECT_EQ(seen_[0].pass, 2);
}

TEST_F(BlurTest, WithoutItsShaderTheFramePassesUnchanged) {
  for (const std::string shader : {"", "Missing/Shader"}) {
    blur_->blurShapeShader = shader;
    // A copy, not a reference, since the effect may write to the same frame.
    const std::vector<std::uint8_t> before = frame_->pixels;
    engine::RunImageEffects(*camera_, frame_);
    EXPECT_EQ(frame_->pixels, before) << "'" << shader << "'";
    EXPECT_FALSE(blur_->BblurShapeMaterial);
    EXPECT_EQ(d_.world().Get<engine::RenderTextures>().liveCount(), 0);
  }
}

}  // namespace
