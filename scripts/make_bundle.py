#!/usr/bin/env python3
"""Draws the placeholder resource bundle KXJOYSDK.bundle that the tests and the demo use.

Needs only the standard library. Run it after a change here, and commit what it writes.
"""

import math
import plistlib
import re
import shutil
import struct
import zlib
from pathlib import Path

BUNDLE = Path(__file__).resolve().parent.parent / "KXJOYSDK.bundle"

WHITE, CREAM, SAND, GOLD = 0xFFFFFF, 0xFFF6E3, 0xF3DDB3, 0xF2B94B
ORANGE, BROWN, DARK, GREY = 0xE8862E, 0x9A5B34, 0x5E3420, 0xBDB8B0
RED, GREEN, BLUE, SKY = 0xE2483D, 0x3FAE5A, 0x2F86D6, 0xCFE4F7


class Picture:
    """Shapes in points, painted back to front with smooth edges. A colour is 0xRRGGBB."""

    def __init__(self, width, height, scale=2):
        self.width, self.height, self.scale = width, height, scale
        self.rows = [[(0, 0, 0, 0)] * round(width * scale) for _ in range(round(height * scale))]

    def paint(self, area, distance, colour, opacity=1):
        """Fills the points of `area` (left, top, right, bottom) whose `distance` is negative."""
        left, top, right, bottom = (edge * self.scale for edge in area)
        rgb = tuple(colour.to_bytes(3, "big"))
        for y in range(max(0, int(top) - 1), min(len(self.rows), int(bottom) + 2)):
            row = self.rows[y]
            for x in range(max(0, int(left) - 1), min(len(row), int(right) + 2)):
                inside = 0.5 - distance((x + 0.5) / self.scale, (y + 0.5) / self.scale) * self.scale
                cover = min(inside, 1) * opacity
                if cover >= 1:
                    row[x] = (*rgb, 1)
                elif cover > 0:
                    *below, alpha = row[x]
                    kept = alpha * (1 - cover)
                    mixed = ((new * cover + old * kept) / (cover + kept) for new, old in zip(rgb, below))
                    row[x] = (*mixed, cover + kept)
        return self

    def box(self, x, y, width, height, radius, colour, opacity=1, outline=None):
        def distance(px, py):
            dx = abs(px - x - width / 2) - width / 2 + radius
            dy = abs(py - y - height / 2) - height / 2 + radius
            edge = math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
            return edge if outline is None else abs(edge + outline / 2) - outline / 2

        return self.paint((x, y, x + width, y + height), distance, colour, opacity)

    def plate(self, radius, colour, border=None, thickness=1, opacity=1):
        """Covers the whole picture."""
        whole = (0, 0, self.width, self.height, radius)
        self.box(*whole, colour, opacity)
        return self if border is None else self.box(*whole, border, outline=thickness)

    def disc(self, x, y, radius, colour, **style):
        return self.box(x - radius, y - radius, 2 * radius, 2 * radius, radius, colour, **style)

    def line(self, points, thickness, colour):
        def to_segment(px, py, start, end):
            (ax, ay), (bx, by) = start, end
            along = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / math.dist(start, end) ** 2
            along = min(max(along, 0), 1)
            return math.hypot(px - ax - along * (bx - ax), py - ay - along * (by - ay))

        def distance(px, py):
            return min(to_segment(px, py, *ends) for ends in zip(points, points[1:])) - thickness / 2

        xs, ys = zip(*points)
        area = (min(xs) - thickness, min(ys) - thickness, max(xs) + thickness, max(ys) + thickness)
        return self.paint(area, distance, colour)

    def text(self, text, x, y, size, colour):
        """`size` high and centred on the point."""
        unit = size / 10
        left = x - unit * (sum(GLYPHS[character][0] + 2.5 for character in text) - 2.5) / 2
        for character in text:
            width, *strokes = GLYPHS[character]
            for stroke in strokes:
                points = [(left + gx * unit, y + (gy - 5) * unit) for gx, gy in stroke]
                self.line(points, unit * (0.95 if width == 10 else 1.6), colour)
            left += (width + 2.5) * unit
        return self

    def save(self, name):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        pixels = b"".join(
            b"\0" + bytes(round(value) for r, g, b, a in row for value in (r, g, b, a * 255))
            for row in self.rows)
        header = struct.pack(">IIBBBBB", len(self.rows[0]), len(self.rows), 8, 6, 0, 0, 0)
        file = BUNDLE / (name + ("@2x.png" if self.scale == 2 else ".png"))
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                         chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def arc(x, y, radius, start, end):
    """Clockwise from three o'clock, in degrees."""
    angles = (math.radians(start + (end - start) * step / 16) for step in range(17))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]


def strokes(path):
    """Reads "x,y x,y; x,y x,y" as two lines."""
    return [[tuple(map(float, point.split(","))) for point in line.split()] for line in path.split(";")]


# The width and the strokes of each character, on a grid ten high.
GLYPHS = {
    "1": (2, *strokes("0,1.5 2,0 2,10")),
    "2": (5.4, arc(2.7, 2.7, 2.7, 190, 400) + [(0, 10), (5.4, 10)]),
    "3": (5.4, arc(2.7, 2.3, 2.3, 210, 450), arc(2.7, 7.3, 2.7, 270, 510)),
    "4": (6, *strokes("4.5,10 4.5,0 0,7 6,7")),
    "5": (5.6, [(5, 0), (0.9, 0)] + arc(2.5, 6.9, 3.1, 230, 500)),
    "6": (6, arc(3, 7, 3, 0, 360), [(4, 0), (0.4, 5.5)]),
    "8": (5.4, arc(2.7, 2.3, 2.3, 0, 360), arc(2.7, 7.3, 2.7, 0, 360)),
    "+": (5, *strokes("0,5 5,5; 2.5,2.5 2.5,7.5")),
    "确": (10, *strokes("0,1 3.4,1; 1.8,1 1.2,4 0,6; 1.2,4.4 1.2,8.6 3.2,8.6 3.2,4.4 1.2,4.4; 6.2,0 4.4,2.8;"
                        "5.8,1.2 8.6,1.2 7.6,3.2; 4.2,10 5.2,8 5.2,3.2 9.8,3.2 9.8,10 8.8,10;"
                        "5.2,5.4 9.8,5.4; 5.2,7.5 9.8,7.5; 7.5,3.2 7.5,9.6")),
    "定": (10, *strokes("4.8,0 5.2,1.2; 0.6,3 0.6,1.4 9.4,1.4 9.4,3; 2,4.2 8,4.2; 5.2,4.2 5.2,9.5;"
                        "5.2,6.8 8.4,6.8; 2.6,6 1.9,8.2 0.3,10; 2.3,7.4 3.6,9.1 5.4,9.7 10,9.7")),
}


def cross(size, radius):
    middle, arm = size / 2, radius * 0.36
    picture = Picture(size, size).disc(middle, middle, radius, GOLD).disc(middle, middle, radius * 0.88, BROWN)
    for slope in (arm, -arm):
        picture.line([(middle - arm, middle - slope), (middle + arm, middle + slope)], radius / 5, CREAM)
    return picture


def dialog(width, height, header):
    """A dark band for a light title, above a light sheet for dark text."""
    return Picture(width, height).plate(12, BROWN, DARK).box(5, header, width - 10, height - header - 5, 8, CREAM)


def age_badge(age, colour):
    picture = Picture(59, 76).plate(8, WHITE, GREY).box(4, 4, 51, 50, 6, colour)
    picture.text(f"{age}+", 29.5, 29, 17, WHITE)
    return picture.line([(12, 61), (47, 61)], 3, colour).line([(19, 68), (40, 68)], 3, GREY)


def health_notice():
    picture = Picture(400, 225).plate(0, 0x000000)
    picture.line([(200, 35), (236, 47), (236, 82), (224, 104), (200, 120), (176, 104), (164, 82), (164, 47),
                  (200, 35)], 5, GREEN)
    picture.line([(184, 76), (196, 89), (217, 63)], 6, WHITE)
    for y, reach, colour in ((146, 60, WHITE), (168, 120, GREY), (186, 120, GREY)):
        picture.line([(200 - reach, y), (200 + reach, y)], 6, colour)
    return picture


def spinner():
    picture = Picture(100, 100).disc(50, 50, 44, DARK, opacity=0.85)
    for step in range(12):
        angle = math.radians(30 * step)
        picture.disc(50 + 34 * math.cos(angle), 50 + 34 * math.sin(angle), 3.6, GOLD, opacity=1 - step / 13)
    return picture


def gift(picture, x, y, size, colour):
    """A wrapped box centred on the point."""
    unit = size / 10
    for side in (-1, 1):
        picture.disc(x + side * 1.5 * unit, y - 3.7 * unit, 1.5 * unit, GOLD, outline=0.8 * unit)
    picture.box(x - 4 * unit, y - 0.2 * unit, 8 * unit, 5.2 * unit, unit / 2, colour)
    picture.box(x - 5 * unit, y - 2.8 * unit, 10 * unit, 2.2 * unit, unit / 2, colour)
    return picture.box(x - 0.8 * unit, y - 2.8 * unit, 1.6 * unit, 7.8 * unit, 0, GOLD)


def wheel(colour, ring):
    """A turntable of eight segments, dark enough for the white captions on it."""
    picture = Picture(256, 256, scale=1).disc(128, 128, 126, ring).disc(128, 128, 116, colour)
    for step in range(8):
        angle = math.radians(22.5 + 45 * step)
        picture.line([(128 + 30 * math.cos(angle), 128 + 30 * math.sin(angle)),
                      (128 + 114 * math.cos(angle), 128 + 114 * math.sin(angle))], 3, ring)
    return picture.disc(128, 128, 30, ring)


def lucky_gift():
    """The lucky gift's whole picture at the pop-up's size, with room for its button at the bottom."""
    picture = Picture(575, 310, scale=1).box(40, 10, 495, 290, 24, 0xB8322A).box(40, 10, 495, 290, 24, GOLD,
                                                                                   outline=6)
    for step in range(12):
        angle = math.radians(15 + 30 * step)
        picture.line([(287 + 70 * math.cos(angle), 130 + 70 * math.sin(angle)),
                      (287 + 190 * math.cos(angle), 130 + 110 * math.sin(angle))], 10, 0xD9553F)
    return gift(picture, 287, 130, 150, RED).disc(287, 130, 8, GOLD)


def drawn_images():
    """What the platform dialogs, the badges, the loading overlay and the entrance bar show."""
    images = {
        "yxjk": health_notice(),
        "icp_bg": Picture(59, 59).plate(29.5, BLUE, SKY, 2),
        "age8": age_badge(8, GREEN),
        "age12": age_badge(12, BLUE),
        "age16": age_badge(16, ORANGE),
        "loading": spinner(),
        "luck/img_luck": lucky_gift(),
        "luck/img_btn": Picture(110, 45).plate(22.5, GOLD, ORANGE, 3).box(30, 20, 50, 5, 2.5, BROWN),
        "luck/btn_luck": Picture(110, 45).plate(22.5, GOLD, ORANGE, 3).box(30, 20, 50, 5, 2.5, BROWN),
        "loadingicon": gift(Picture(100, 100), 50, 50, 32, RED),
        "portrait/bg_init": dialog(400, 320, 32),
        "portrait/bg_sure": Picture(150, 35).plate(17.5, ORANGE, GOLD, 1.5).text("确定", 75, 17.5, 16, WHITE),
        "portrait/bg_notice": dialog(360, 520, 58),
        "gifts/bg_notice": dialog(435, 360, 62),
        "gifts/bg_notice_title": Picture(230, 30).plate(15, DARK, GOLD),
        "gifts/notice_close": cross(65, 15),
        "mall/kaifu_close": cross(32, 13),
        "mall/kaifu_bg": Picture(286, 22).plate(6, CREAM, GOLD),
        "mall/kaifu_line": Picture(1, 17).plate(0, GOLD),
        "mall/kaifu_icon_blue": Picture(14, 14).plate(7, BLUE, SKY, 2),
        "mall/kaifu_icon_green": Picture(14, 14).plate(7, GREEN, 0xC9EBCF, 2),
        "popupenterance/popupenter_arrow": Picture(10, 18).line([(2, 2), (8, 9), (2, 16)], 3, GOLD),
        "popupenterance/popupenter_bottom": Picture(32, 32).plate(12, DARK, GOLD, opacity=0.85),
    }
    for index, colour in enumerate((RED, BLUE, GREEN)):
        images[f"popupenterance/propmall_entrance{index}"] = gift(Picture(36, 42), 18, 21, 32, colour)
    return images


def page_image(folder, name):
    """A plain picture, chosen by what the name says of its use. The first rule that fits wins."""
    def tile(colour, border=None, opacity=1):
        return Picture(64, 64, scale=1).plate(4, colour, border, opacity=opacity)

    def banded(colour, band, split):
        """Light above `split` (a share of the height) for the dark name, dark below for the white price."""
        picture = Picture(64, 64, scale=1).plate(4, colour)
        return picture.box(0, 64 * split, 64, 64 * (1 - split), 4, band).plate(4, colour, GOLD, 1.5, opacity=0)

    rules = (
        (r"close", lambda: cross(32, 14)),
        # Under white captions and prices: dark enough to read them on.
        (r"^turnable_welfare$", lambda: wheel(0xC8702F, BROWN)),
        (r"^turnable_super$", lambda: wheel(0xB8432F, DARK)),
        (r"^turnable_bug$", lambda: wheel(0x3F7FB5, DARK)),
        # The cabinet's tabs: the landscape name is dark and the price white; in portrait both are white.
        (r"bg_reitem_normal", lambda: banded(CREAM, 0xB86B3A, 0.55 if folder == "portrait" else 0.74)),
        (r"bg_reitem_select", lambda: banded(GOLD, 0xD9553F, 0.55 if folder == "portrait" else 0.74)),
        (r"welfareitem$|bg_item_bug", lambda: tile(0xA0522D, GOLD, opacity=0.85)),
        (r"Infinite_start\d", lambda: Picture(48, 48).plate(24, ORANGE).text(name[-1], 24, 24, 24, WHITE)),
        (r"menu_hint", lambda: Picture(10, 10).plate(5, RED)),
        (r"jinbi|coinlogo|counticon|star$|circle", lambda: Picture(20, 20).plate(10, GOLD, ORANGE, 2)),
        (r"_add$|addimg", lambda: tile(CREAM, GOLD).text("+", 32, 32, 40, ORANGE)),
        (r"_down$|arrow", lambda: Picture(20, 12).line([(2, 2), (10, 10), (18, 2)], 3, BROWN)),
        (r"_lock$", lambda: Picture(20, 20).disc(10, 7, 6, BROWN, outline=2).box(2, 8, 16, 12, 2, BROWN)),
        (r"mask", lambda: tile(0x000000, opacity=0.45)),
        (r"choose(light|image)?$", lambda: tile(GOLD, RED, opacity=0.3)),
        (r"giftgeted|_gift_disable", lambda: gift(Picture(32, 32), 16, 16, 28, GREY)),
        (r"float_gift|_gift_normal|img_luck|icon$|_demo", lambda: gift(Picture(32, 32), 16, 16, 28, RED)),
        (r"disable|unactivated|grep$|status[02]", lambda: tile(GREY)),
        (r"(progress|process).*bg", lambda: tile(DARK)),
        (r"progress|process|[lL]ine", lambda: tile(GOLD)),
        (r"dis.*_unselected", lambda: tile(SKY, BLUE)),
        (r"dis.*_selected", lambda: tile(0x8FC3F0, BLUE)),
        (r"unselect", lambda: tile(SAND, GOLD)),
        (r"select(ed)?$|btn|sure|_buy$|_start$|status", lambda: tile(GOLD, ORANGE)),
        (r"title", lambda: tile(0xDDA15E)),
        (r"item|frame|cell|child|con|ptops|tips", lambda: tile(CREAM, GOLD)),
        (r"", lambda: Picture(256, 256, scale=1).plate(6, SAND, BROWN)),
    )
    return next(draw for pattern, draw in rules if re.search(pattern, name))()


def menu_info():
    def entries(*menus):
        return [{"id": str(number), "title": name, "menu_id": str(number), "menu_name": name}
                for number, name in menus]

    return {
        "extraSubmenuInfo": [{**entry, "menu_id": "9"} for entry in entries((211, "每日福利"), (21, "问卷调查"))],
        "menuGiftInfo": entries((3, "特权礼包"), (8, "在线福利"), (9, "每日福利"), (10, "节日福利"), (19, "幸运翻牌"),
                                (22, "客服中心")),
        "menuHallInfo": entries((11, "资源商城"), (12, "福利转盘"), (13, "超级转盘"), (14, "赞助道具"), (15, "在线转盘")),
        "discountInfo": entries((2, "限时礼包"), (4, "尊享特权"), (5, "至尊特权"), (6, "累计充值"), (7, "限购礼包"),
                                (18, "大额福利"), (19, "幸运翻牌"), (20, "无限刷充"), (23, "战令")),
    }


PAGE_IMAGES = {
    "gifts": """
        Infinite_buy Infinite_chooseimage Infinite_chooselight Infinite_countbg Infinite_counticon
        Infinite_line_select Infinite_payget_select Infinite_payget_unselect Infinite_process
        Infinite_processimg Infinite_propsimg Infinite_start1 Infinite_start2 Infinite_start3
        Infinite_start4 Infinite_start5 Infinite_start6 Infinite_status0 Infinite_status1 Infinite_status2
        Infinite_successbg Infinite_successclose Infinite_sure Infinite_timeget_select
        Infinite_timeget_unselect bg_coin_frame bg_coinlogo bg_day_switch bg_dis_expand bg_expand
        bg_gifts_common bg_infiniterecharge bg_luckybag bg_luckycard bg_luckycardtitle
        bg_questionaire_content bg_shoptop bg_superdiscount bg_supergifts bg_totalcharge bg_voucher
        btn_reco_title btn_shop_normal btn_shop_select btn_shop_title btn_tc_selected btn_tc_unselected
        card_baijin card_baijin_backbg card_baijin_emptybg card_buybg card_choosebg card_choosepointbg
        card_count_baijin card_count_zhizun card_countbg card_frame_baiijin card_frame_zhizun
        card_guesscorrect card_guesserror card_itembg card_process card_process_circle card_processbg
        card_rulebg card_start card_zhizun card_zhizun_backbg card_zhizun_emptybg coin_gift_disable
        coin_gift_normal day_switch_btn fontchange frame_props_common holiday_bg holiday_child_title
        holiday_childbg holiday_leftbg holiday_rightbg holiday_rule_bg holiday_topbg image_blue_lock
        image_lock img_float_gift jinbi_rain_0 jinbi_rain_1 jinbi_rain_2 jinbi_rain_3 jinbi_rain_4
        jinbi_rain_5 jinbi_rain_6 largebill_titlebg limitbuy_bottombg limitbuy_cellbg main_close menu_hint
        page_dis_down page_discount_selected page_discount_unselected page_menu_down page_menu_selected
        page_menu_unselected page_subdis_selected page_subdis_unselected page_submenu_selected
        page_submenu_unselected pop_appoint_contenttitle pop_appoint_title pop_kefucontent_bg pop_kefutitle
        pop_limitbuy_bg pop_limitbuy_closebtn pop_limitbuytitle_bg pop_limitconten_bg pop_litime_bg
        pop_litime_btn pop_litime_con1 pop_litime_con2 pop_litime_right pop_litime_title pop_question_bg
        pop_questioncontent_bg pop_questioncontent_bg3 pop_questiontitle_bg1 pop_questiontitle_bg2
        pop_questiontitle_bg3 props_tool_tips question_select question_unselect reward_preview_lan
        time_addimg time_btn_disabled time_btn_normal time_gift_add time_gift_masking time_gift_selectbg
        time_gift_selectclose time_ptopsbg time_titlebg time_titlebg_right title_bottom_line title_left_line
        voucher_dividerLine voucher_gift_disable voucher_gift_normal voucher_gift_progress
        voucher_gift_progressbg voucher_reco_bg_new voucher_reco_icon voucher_status_disable
        voucher_status_normal""",
    "mall": """
        arrow_lottery_bug arrow_welfare bg_bugwelfareitem bg_con_turnable bg_conbug_turnable bg_content
        bg_item_bug bg_reitem_normal bg_reitem_select bg_shopprop bg_superwelfareitem bg_turmable_cmasking
        bg_welfareadvi bg_welfareitem bgcon_bugturnable bgcon_sponsovipr bgcon_supermall btn_buggift_disable
        btn_buggift_normal btn_lottery_click btn_lottery_normal btn_re_disable frame_buggift frame_item
        frame_specialitem frame_turnable_choose frame_welfare_key frame_welfare_nums frame_welfaregift
        getforfreetips image_sash img_float_gift img_float_giftgeted img_handshank img_sponsorBg main_close
        page_menu_selected page_menu_unselected progress_bug progress_bug_send progress_super
        progress_super_bg turnable_bug turnable_super turnable_welfare xiaoxi_icon""",
    "newprop": """
        high_prop_demo normal_prop_demo oneprop_bg_gold oneprop_bg_grep unactivated warorder_getprop_sign
        warorder_lock warorder_prop_mask warorder_prop_mask_lan warorder_proproundbg
        warorder_proproundbg_lan warorder_star""",
    "portrait": """
        bg_infiniterecharge bg_luckybag bg_luckycard bg_mallbottom bg_noset bg_portime bg_privilegift
        bg_propsImg bg_propsicon bg_propsname bg_reitem_normal bg_reitem_select bg_resource bg_shopprop
        bg_supergifts bg_supergifts_dis bg_timebuy bg_totalcharge bg_voucher bgcon_supermall
        btn_lottery_normal btn_re_disable btn_reco_normal btn_reco_select btn_shop_normal btn_shop_select
        card_rulebg card_start frame_bgprops frame_bgprops_ruletitle frame_gifttitle frame_luckflop
        frame_propsbg frame_tablebuggift frame_tablegift frame_welfaregift getforfreetips img_sponsorBg
        largebill_titlebg limitbuy_bottombg main_close_gift main_hallclose online_btn_disabled
        online_btn_normal page_menu_selected page_menu_unselected page_submenu_selected
        page_submenu_unselected pagedis_menu_selected pagedis_menu_unselected pagemall_menu_selected
        pagemall_menu_unselected pop_bg_kf_por pop_limitbuy_bg pop_limitbuytitle_bg pop_limitconten_bg
        por_bugtitlebg por_shoptitlebg por_tqtitlebg progress_super progress_super_bg reward_preview_por""",
}


def main():
    shutil.rmtree(BUNDLE, ignore_errors=True)
    for path, picture in drawn_images().items():
        picture.save(path)
    for folder, names in PAGE_IMAGES.items():
        for name in names.split():
            page_image(folder, name).save(f"{folder}/{name}")
    (BUNDLE / "MenuInfo.plist").write_bytes(plistlib.dumps(menu_info()))


if __name__ == "__main__":
    main()
