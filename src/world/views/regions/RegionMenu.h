#pragma once

#include "world/IRegionMenu.h"
#include "world/views/regions/RegionInfoView.h"
#include "world/views/regions/RegionView.h"

namespace halcyon {

// The map of Greece or of the world, with its panel.
class RegionMenu : public Node, public IRegionMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Button, close);
  HALCYON_CONTROL(Image, map);
  HALCYON_LIST(MapObjectView, animations);
  HALCYON_LIST(RegionView, regions);
  HALCYON_CONTROL(RegionInfoView, info);

 public:
  explicit RegionMenu(Node* parent);

  // Builds the map's views unseen, so that the first opening only brings them up to date.
  void Prepare();
  void Show() override;
  void Hide() override { SetActive(false); }
  bool IsShown() const override { return IsActive(); }
  void RebuildRegions() override;
  void AttachInfo(RegionContext& region) override { _info.Attach(region); }
  void DetachInfo() override { _info.Detach(); }

  // The button of the region at this point of the map, or nothing.
  Q_INVOKABLE halcyon::Button* buttonAt(float x, float y) const;

 private:
  void CreateViews();
  Routine ReopenNextFrame();
};

}  // namespace halcyon
