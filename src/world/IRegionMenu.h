#pragma once

namespace halcyon {

class RegionContext;

// What the region service asks of its menu.
class IRegionMenu {
 public:
  virtual ~IRegionMenu() = default;

  // Opens on the picture of the opened map.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;

  // The regions are new: make a view for each of Regions().Contexts().
  virtual void RebuildRegions() = 0;

  // Draws the info panel anew, even if it shows this region already.
  virtual void AttachInfo(RegionContext& region) = 0;
  virtual void DetachInfo() = 0;
};

}  // namespace halcyon
