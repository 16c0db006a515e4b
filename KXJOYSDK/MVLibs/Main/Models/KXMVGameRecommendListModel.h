#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/KXMVVoucherListModel.h"

namespace kx {

/// A titled section of recommended games.
struct KXMVGameRecommendListModel {
    std::vector<KXMVVoucherListModel> voucherList;
    std::string sectionTitle;
    std::string secondTitle;  ///< heads the released games that share the upcoming section
    int64_t sectionType = 0;  ///< 0 upcoming, 1 newly released, 2 recommended

    OS_MODEL_FIELDS(voucherList, sectionTitle, secondTitle, sectionType)

    /// The sections that have games, from the "data" of a recommendation answer. Landscape shows the
    /// upcoming and the newly released games in one section.
    static std::vector<KXMVGameRecommendListModel> sections(const os::Json& data, bool landscape) {
        const auto games = [&](std::string_view key) {
            return os::model::arrayFromJson<KXMVVoucherListModel>(os::field(data, key));
        };
        KXMVGameRecommendListModel upcoming{games("trailerGames"), "新游预告", "", 0};
        KXMVGameRecommendListModel released{games("theStartingGames"), "新游首发", "", 1};
        KXMVGameRecommendListModel recommended{games("highQualityGames"), "精品推荐", "", 2};

        if (landscape && upcoming.voucherList.empty()) {
            for (auto& game : released.voucherList) game.lanIsShoufa = true;
        } else if (landscape && !released.voucherList.empty()) {
            upcoming.secondTitle = released.sectionTitle;
            for (auto& game : released.voucherList) {
                game.lanIsYugaoShoufa = true;
                upcoming.voucherList.push_back(std::move(game));
            }
            released.voucherList.clear();
        }

        std::vector<KXMVGameRecommendListModel> shown;
        for (auto* section : {&upcoming, &released, &recommended}) {
            if (!section->voucherList.empty()) shown.push_back(std::move(*section));
        }
        return shown;
    }
};

}  // namespace kx
