// The twenty button pictures of the hunting world map (a normal and a pressed one per ground),
// held as textures of its own outside the runtime's texture cache, so that the cache purges made
// at every scene change leave them alone while the map is in use.
#pragma once

#include <string>

namespace rt {
class Texture;
}

class TextureLoading {
  public:
    static constexpr int kRows = 2;      // 0 the normal pictures, 1 the pressed ones
    static constexpr int kGrounds = 10;  // slot n belongs to hunting ground n + 1

    static TextureLoading* get_instance();
    // Releases every texture, destroys the manager and forgets it.
    static void releaseinstance();
    ~TextureLoading();

    // Loads every empty slot; a filled slot reads no file.
    void HuntSceneTexLoad();
    // Releases every filled slot.
    void HuntSceneTexDelete();

    // The texture of ground index 0..9 in row 0..1, or nullptr (empty slot, out of range).
    rt::Texture* getTexture(int row, int ground) const;
    // Slot 0..19 as the hunting map counts them: 0..9 normal, 10..19 pressed.
    rt::Texture* getTexture(int slot) const;
    // The picture of row 0..1 and ground number 1..10 ("hunting/map/button_mapon3.png").
    static std::string fileName(int row, int ground);

  private:
    TextureLoading() = default;

    rt::Texture* textures_[kRows][kGrounds] = {};

    static TextureLoading* instance;
};
