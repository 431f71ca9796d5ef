#pragma once
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

#include <SDL.h>

// Pictures as SDL's software renderer draws them fastest, for the textured and the filled
// rectangles of interface frames: glyphs, sprites and panels, drawn so every frame.
//  - Drawing a part of a texture at another size than its own, that renderer scales it anew each
//    time, through scratch pictures; tinting it, or blending a format other than its own 32-bit
//    one (ARGB8888), it goes through general per-pixel paths. Here the part is scaled and tinted
//    once, by the same renderer in the source's own scale mode, into a copy in that format drawn
//    untinted, which takes SDL's fast (SIMD) blending path. A copy that came out of one opacity
//    throughout (an opaque picture, faded) is kept without alpha channel and drawn at that
//    opacity, the fastest path of all.
//  - Its translucent fill goes pixel by pixel too; an opaque tile of the colour drawn at its
//    opacity takes that fastest path.
// A copy is kept while it is drawn: one not asked for during a frame is let go at its end.
class ScaledPictures {
 public:
  // The format of the copies. The size of a tile; larger rectangles are filled tile by tile.
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  static constexpr int kTile = 128;

  explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledPictures();
  ScaledPictures(const ScaledPictures&) = delete;
  ScaledPictures& operator=(const ScaledPictures&) = delete;

  // The part `from` of `source` at `width` x `height` pixels, its colours multiplied by `tint`,
  // to be drawn as it is (its tint and blending are its own), made on first use. Null when the
  // renderer can't make it; that is not tried again while it is asked for in every frame. Making
  // it draws into a picture of its own; the renderer's target, viewport and clip rectangle are
  // set back as they were.
  SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& from, int width, int height, SDL_Color tint);
  // A kTile x kTile tile to be drawn as it is: `color`, whose alpha is below 255, throughout.
  SDL_Texture* Solid(SDL_Color color);
  // Lets go of the copies of `source`; called before it is destroyed.
  void Forget(SDL_Texture* source);
  // Ends a frame: lets go of the copies that were not asked for since the last end.
  void EndFrame();
  std::size_t Size() const { return copies_.size(); }

 private:
  // Source (null: a tile), part, size, tint.
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, Uint32>;
  struct Copy {
    SDL_Texture* texture = nullptr;
    bool made = false;  // null once made: the renderer could not make it
    bool used = false;  // asked for since the last end of a frame
  };
  static Uint32 Pack(SDL_Color c) { return Uint32{c.r} << 24 | Uint32{c.g} << 16 | Uint32{c.b} << 8 | c.a; }
  Copy& Find(const Key& key);
  SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& from, int width, int height, SDL_Color tint);
  // Draws the part `from` of `source` tinted into all of `copy` and reads the copy into `pixels`
  // (`read`: whether it could); the renderer's target, viewport and clip rectangle and the
  // source's tint and blending are set back after. False when it could not be drawn.
  bool DrawInto(SDL_Texture* copy, SDL_Texture* source, const SDL_Rect& from, SDL_Color tint,
                std::vector<Uint32>& pixels, bool& read);
  // A picture without alpha channel of `pixels` (ARGB8888), drawn at opacity `alpha`.
  SDL_Texture* Opaque(const void* pixels, int width, int height, Uint8 alpha);

  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
};
