#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"

namespace kx {

// The flags of the season pass are texts; one is set when its integer value is not 0.

/// A level, with its normal ("common") and its advanced ("luxurious") reward.
struct WarOrderMenuModel {
    std::string commonItems;  ///< JSON text, see commonItemRows()
    std::string commonItemsIsOpen;
    std::string commonItemsIsSend;
    std::string good_desc;
    std::string good_id;   ///< of the normal reward
    std::string good_id2;  ///< of the advanced reward
    std::string good_name;
    std::string hideCommonItems;
    std::string hideLuxuriousItems;
    std::string luxuriousItems;  ///< JSON text, see luxuriousItemRows()
    std::string luxuriousItemsIsOpen;
    std::string luxuriousItemsIsSend;
    std::string openServiceDay;

    OS_MODEL_FIELDS(commonItems, commonItemsIsOpen, commonItemsIsSend, good_desc, good_id, good_id2,
                    good_name, hideCommonItems, hideLuxuriousItems, luxuriousItems, luxuriousItemsIsOpen,
                    luxuriousItemsIsSend, openServiceDay)

    std::vector<CommonItemModel> commonItemRows() const {
        return os::model::arrayFromJson<CommonItemModel>(commonItems);
    }

    std::vector<CommonItemModel> luxuriousItemRows() const {
        return os::model::arrayFromJson<CommonItemModel>(luxuriousItems);
    }
};

struct WarOrderMenuListModel {
    std::vector<WarOrderMenuModel> list;

    OS_MODEL_FIELDS(list)
};

/// A season. Requests name it by its position plus 1, not by `editionNumber`.
struct WarOrderEditionNumberModel {
    std::string content;
    std::string editionNumber;
    std::string ID;
    std::string gameId;
    std::string isOpen;
    std::string price;
    std::string title;

    OS_MODEL_FIELDS(content, editionNumber, ID, gameId, isOpen, price, title)
};

/// One edition of the season pass.
struct KXMVWarOrderModel {
    std::string after_open_service;
    std::string close_day;
    std::vector<WarOrderEditionNumberModel> editionNumberList;
    std::string game_id;
    std::string good_id;  ///< of the advanced pass
    std::string good_name;
    std::string is_all_send;  ///< every reward is claimed
    std::string is_buy;
    std::string menu_Id;  ///< the server spells it so
    WarOrderMenuListModel menu_info;
    std::string price;
    std::string role_id;
    std::string rule_1;
    std::string rule_2;
    std::string rule_3;  ///< the text of the rules pop-up
    std::string title;
    int64_t day_gift_get = 0;

    OS_MODEL_FIELDS(after_open_service, close_day, editionNumberList, game_id, good_id, good_name,
                    is_all_send, is_buy, menu_Id, menu_info, price, role_id, rule_1, rule_2, rule_3, title,
                    day_gift_get)
};

}  // namespace kx
