#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBallAge.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBallIcp.h"

namespace kx {

/// Owns the ICP and age badges that float over the game during login. Main thread only.
class KXSuspendManager final : public KXFloatBallIcpDelegte,
                               public KXFloatBallAgeDelegte,
                               public std::enable_shared_from_this<KXSuspendManager> {
public:
    static KXSuspendManager& sharedInstance();

    /// For the request of the age notice.
    const std::string& platform_id() const { return platform_id_; }
    void setPlatform_id(std::string id) { platform_id_ = std::move(id); }

    /// Each shows its badge as the configuration plist describes it, unless it is shown already or
    /// the description is missing or malformed.
    void showFloatBallIcp();
    void showFloatBallAge();
    void hiddenFloatBallIcp();
    void hiddenFloatBallAge();

    /// Null while not shown.
    const std::shared_ptr<KXFloatBallIcp>& floatBallIcp() const { return floatBallIcp_; }
    const std::shared_ptr<KXFloatBallAge>& floatBallAge() const { return floatBallAge_; }

    /// Opens the ICP filing site.
    void floatBallIcpDidSelect(KXFloatBallIcp& badge) override;
    /// Fetches the game's notice and shows it.
    void floatBallAgeDidSelect(KXFloatBallAge& badge) override;

private:
    KXSuspendManager() = default;

    std::string platform_id_;
    std::shared_ptr<KXFloatBallIcp> floatBallIcp_;
    std::shared_ptr<KXFloatBallAge> floatBallAge_;
};

}  // namespace kx
