// Shows an atlas item as a fan of triangles, so that its fill sweeps clockwise like the hand of a clock.
#pragma once

#include "kit/text/sprites/zdSprite.h"

class zdRadialSprite : public zdSprite {
public:
    static void Describe(engine::TypeBuilder<zdRadialSprite>& type);

    /// The point that the fan turns about.
    zdPivotPoint FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(zdPivotPoint value) { Change(fillOrigin, value); }

protected:
    void OnRebuildRenderData() override;

private:
    zdPivotPoint fillOrigin = zdPivotPoint::MiddleCenter;
};
