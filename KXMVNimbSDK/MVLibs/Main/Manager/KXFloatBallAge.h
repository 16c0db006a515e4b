#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBall.h"

namespace kx {

class KXFloatBallAge;

class KXFloatBallAgeDelegte {
public:
    virtual ~KXFloatBallAgeDelegte() = default;
    virtual void floatBallAgeDidSelect(KXFloatBallAge& badge) = 0;
};

/// The badge with the game's age rating.
class KXFloatBallAge : public KXFloatBall {
public:
    /// `age` is "8" or "12"; anything else shows 16+.
    KXFloatBallAge(int64_t direction, double offsetX, double offsetY, double ageW, std::string_view age);

    void setDelegate(std::weak_ptr<KXFloatBallAgeDelegte> delegate) { delegate_ = std::move(delegate); }

protected:
    void iconBtnClick() override;

private:
    std::weak_ptr<KXFloatBallAgeDelegte> delegate_;
};

}  // namespace kx
