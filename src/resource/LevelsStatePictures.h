#pragma once

#include "src/resource/Asset.h"

namespace resource {

// The level select's own three level-button pictures (not in the asset tables), each cut into frames of
// 110 x 101: idle, hover, down. The level select keeps them as its Lv1, Lv2 and Lv3.
class LevelsStatePictures {
  public:
    LevelsStatePictures() = delete;

    static constexpr int kFrameWidth = 110;
    static constexpr int kFrameHeight = 101;

    static constexpr Asset Lv1{"LevelsState.Lv1", "lv1.png", "img/lv1.png", AssetKind::Picture};
    static constexpr Asset Lv2{"LevelsState.Lv2", "lv2.png", "img/lv2.png", AssetKind::Picture};
    static constexpr Asset Lv3{"LevelsState.Lv3", "lv3.png", "img/lv3.png", AssetKind::Picture};
};

}  // namespace resource
