#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBall.h"

namespace kx {

class KXFloatBallIcp;

class KXFloatBallIcpDelegte {
public:
    virtual ~KXFloatBallIcpDelegte() = default;
    virtual void floatBallIcpDidSelect(KXFloatBallIcp& badge) = 0;
};

/// The square badge with the game's ICP filing.
class KXFloatBallIcp : public KXFloatBall {
public:
    KXFloatBallIcp(int64_t direction, double offsetX, double offsetY, double icpW, std::string icpTitle,
                   std::string icpContent);

    void setDelegate(std::weak_ptr<KXFloatBallIcpDelegte> delegate) { delegate_ = std::move(delegate); }

protected:
    void didCreate() override;
    void iconBtnClick() override;

private:
    std::string title_, content_;
    std::weak_ptr<KXFloatBallIcpDelegte> delegate_;
};

}  // namespace kx
