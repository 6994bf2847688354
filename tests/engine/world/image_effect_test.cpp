// Image effects on the CPU: effects on a camera run in order on its frame, a blit runs the
// shader pass registered for it or copies, and temporary textures are pooled and counted.
#include "engine/world/image_effect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// Paints the whole destination one colour through its shader's pass 0, or copies without it.
class Paint : public ImageEffect {
 public:
  std::string shader = "Paint";
  Color color;
  // Optional log shared by several effects; it belongs to the test and must outlive the frame
  // being rendered.
  std::vector<std::string>* order = nullptr;
  void OnRenderImage(const TexturePtr& source, const TexturePtr& destination) override {
    // std::to_string writes six decimals, so red 0.2 is logged as "camera:0.200000".
    if (order) order->push_back(gameObject()->name() + ":" + std::to_string(color.r));
    // The material is handed back in on later frames so it can be kept. A null result means the
    // shader is not usable, and the blit below then just copies.
    Material* m = CheckShaderAndCreateMaterial(shader, material_);
    if (m) m->properties.SetColor("_Paint", color);
    Blit(world(), *source, *destination, m, 0);
  }

 private:
  MaterialPtr material_;
};

class ImageEffectTest : public ::testing::Test {
 protected:
  ImageEffectTest() {
    // Passes are registered in this test's world, so each test starts with only this one.
    world_.Get<ShaderPasses>().Register("Paint", 0, [](const Texture2D&, Texture2D& out, const Material& m) {
      for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.SetPixel(x, y, m.properties.GetColor("_Paint"));
    });
    frame_ = std::make_shared<Texture2D>(4, 4);
  }
  World world_;
  // Members are initialised in order of declaration, so world_ has to stand above this line.
  GameObject* camera_ = world_.CreateGameObject("camera");
  TexturePtr frame_;
};

TEST_F(ImageEffectTest, EnabledEffectsRunInComponentOrderEachOnTheLastOnesPicture) {
  std::vector<std::string> order;
  for (float red : {0.2f, 0.6f, 1.0f}) {
    auto* e = camera_->AddComponent<Paint>();
    e->color = {red, 0, 0, 1};
    e->order = &order;
  }
  // The last effect is switched off: had it run, red would end at 1 instead of 0.6.
  camera_->GetComponents<Paint>()[2]->SetEnabled(false);
  RunImageEffects(*camera_, frame_);
  EXPECT_EQ(order, (std::vector<std::string>{"camera:0.200000", "camera:0.600000"})) << "the disabled one skipped";
  // Channels are stored in 8 bits, so the value may be off by half a step of 1/255.
  EXPECT_NEAR(frame_->GetPixel(3, 3).r, 0.6f, 0.5f / 255) << "the last enabled effect's picture";
  EXPECT_GT(frame_->appliedCount, 0u);
  // The textures used between effects must all have gone back to the world's pool.
  EXPECT_EQ(world_.Get<RenderTextures>().liveCount(), 0);
}

TEST_F(ImageEffectTest, AShaderWithoutPassesIsNotUsableAndTheFrameIsCopied) {
  LogCapture log(world_.log());
  // One white pixel makes the frame uneven, so a lost or shifted copy would show.
  frame_->SetPixel(1, 2, Color::white());
  const std::vector<std::uint8_t> before = frame_->pixels;
  for (const char* shader : {"", "Unknown"}) {
    auto* e = camera_->AddComponent<Paint>();
    e->shader = shader;
    e->color = {0, 1, 0, 1};
  }
  RunImageEffects(*camera_, frame_);
  // The second run shows that an effect does not repeat its warning: two effects over two frames
  // give two lines.
  RunImageEffects(*camera_, frame_);
  EXPECT_EQ(frame_->pixels, before);
  EXPECT_EQ(log.lines().size(), 2u) << "one warning per effect, not one per frame";
  EXPECT_TRUE(log.Contains("\"Unknown\" is not available"));
}

TEST_F(ImageEffectTest, BlitThroughAPassThatIsNotRegisteredCopiesAtTheDestinationsSize) {
  Texture2D source(2, 1), destination(4, 1);
  source.SetPixel(0, 0, Color::black());
  source.SetPixel(1, 0, Color::white());
  const Material paint{"m", "Paint", {}};
  // The shader has pass 0 but not pass 5, so the material is ignored and the source is copied.
  Blit(world_, source, destination, &paint, 5);
  // Byte 4 is the red of the second pixel. Its centre, 1.5 / 4 * 2 = 0.75 in source pixels, lies a
  // quarter of the way from the black centre at 0.5 to the white one at 1.5: 0.25 * 255 rounds to
  // 64.
  EXPECT_EQ(destination.pixels[4], 64) << "resampled between pixel centres";
  EXPECT_EQ(destination.appliedCount, 1u);
}

TEST_F(ImageEffectTest, TemporariesAreReusedBySizeAndFilterAndCounted) {
  RenderTextures pool;
  TexturePtr a = pool.GetTemporary(8, 4);
  TexturePtr b = pool.GetTemporary(8, 4);
  EXPECT_NE(a, b) << "both live at once";
  EXPECT_EQ(pool.liveCount(), 2);
  pool.ReleaseTemporary(a);
  // Counting this twice would bring the live count to 0 while b is still out.
  pool.ReleaseTemporary(a);  // a second release is ignored
  EXPECT_EQ(pool.liveCount(), 1);
  EXPECT_NE(pool.GetTemporary(8, 4, FilterMode::Point), a) << "another filter";
  EXPECT_EQ(pool.GetTemporary(8, 4), a) << "handed out again";
  pool.ReleaseTemporary(std::make_shared<Texture2D>(8, 4));  // not from the pool
  // Live are b, the point-filtered texture and a again. The foreign texture changes nothing.
  EXPECT_EQ(pool.liveCount(), 3);
  // Zero and negative sizes are raised to 1 rather than refused.
  TexturePtr tiny = pool.GetTemporary(0, -3);
  EXPECT_EQ(tiny->width, 1) << "at least one pixel";
  EXPECT_EQ(tiny->height, 1);
}

}  // namespace
}  // namespace engine
