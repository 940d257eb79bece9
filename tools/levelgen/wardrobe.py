#!/usr/bin/env python3
"""Builds the wardrobe: the heroine's outfits (each a whole heroine model),
the hair items and hats that attach to her head, the wardrobe stage and one
record per item, from the tables below.

Writes:
  assets/templates/Characters/Outfits/<Outfit>.json   one heroine per outfit
  assets/templates/Wardrobe/Hair/<Hair>.json          hair pieces (head space)
  assets/templates/Wardrobe/Hats/<Hat>.json           hats (head space)
  assets/templates/Wardrobe/Stage.json                the wardrobe stage and its managers
  assets/wardrobe/items/<Item>.json                   one record per item
  assets/wardrobe/Wardrobe.json                       the four lists, in shop order
The shop icons come from the models: tools/icongen/render_wardrobe_icons.sh.

Run from the repository root: python3 tools/levelgen/wardrobe.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
from characters import WHITE, classic_hair  # noqa: E402
from shapes import ball, box, capsule, cone, cyl, group, node, ring, rgb, shade  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")

# ---------------------------------------------------------------------------
# Outfits: shape (bottom, sleeves, coat...), colour and pattern.
# "bottom" is ("skirt", length, width) or ("trousers",).

OUTFITS = {
    "SunnyOveralls": {"top": WHITE, "sleeves": "short", "sleeve_colour": rgb("ff6f61"), "bottom": ("trousers",),
                      "trousers": rgb("ffcc33"), "bib": rgb("ffcc33"), "pattern": ("stripes", rgb("ff6f61")),
                      "shoes": rgb("ff6f61")},
    "DenimJumpsuit": {"top": rgb("4a78c2"), "sleeves": "long", "bottom": ("trousers",), "belt": rgb("8a5a33"),
                      "buttons": rgb("e8e2d0"), "shoes": WHITE},
    "PolkaDress": {"top": rgb("e53950"), "sleeves": "short", "bottom": ("skirt", 0.5, 0.74),
                   "pattern": ("dots", WHITE), "collar": WHITE, "shoes": rgb("2d2a33")},
    "SailorStripes": {"top": WHITE, "sleeves": "short", "sleeve_colour": WHITE, "bottom": ("skirt", 0.48, 0.6),
                      "skirt": rgb("25386b"), "pattern": ("stripes", rgb("25386b")), "collar": rgb("25386b"),
                      "sailor": True, "bow": rgb("e53950"), "shoes": rgb("e53950"), "belly": WHITE},
    "MintSmock": {"top": rgb("9fe0c8"), "sleeves": "long", "bottom": ("skirt", 0.82, 0.72),
                  "pattern": ("flowers", WHITE, rgb("ffd36e")), "shoes": rgb("f4a7b5")},
    "CosyKnit": {"top": rgb("e8d3b0"), "sleeves": "long", "bottom": ("trousers",), "trousers": rgb("6b6f7a"),
                 "pattern": ("ribs", rgb("cdb58f")), "boots": rgb("8a5a33"), "shoes": rgb("8a5a33")},
    "PlumGown": {"top": rgb("7b2d6b"), "sleeves": "bare", "bottom": ("skirt", 0.98, 0.8),
                 "pattern": ("stars", rgb("ffd36e")), "belt": rgb("ffd36e"), "shoes": rgb("ffd36e")},
    "LemonRaincoat": {"top": rgb("ffe14d"), "sleeves": "long", "bottom": ("skirt", 0.46, 0.56),
                      "skirt": rgb("4a78c2"), "coat": rgb("ffe14d"), "boots": rgb("3f9e5a"),
                      "shoes": rgb("3f9e5a")},
    "ForestCardigan": {"top": rgb("fff2dc"), "sleeves": "long", "bottom": ("skirt", 0.6, 0.62),
                       "skirt": rgb("fff2dc"), "cardigan": rgb("2f7a4f"), "buttons": rgb("2f7a4f"),
                       "belly": rgb("fff2dc"), "shoes": rgb("8a5a33")},
    "BerryTracksuit": {"top": rgb("d6246e"), "sleeves": "long", "bottom": ("trousers",), "sleeve_stripe": WHITE,
                       "leg_stripe": WHITE, "neckline": WHITE, "shoes": WHITE},
    "PicnicGingham": {"top": rgb("8cc8f0"), "sleeves": "short", "bottom": ("skirt", 0.58, 0.7),
                      "pattern": ("check", WHITE), "collar": WHITE, "shoes": rgb("f5c04a")},
    "BlossomKimono": {"top": rgb("f9c2d6"), "sleeves": "long", "bottom": ("skirt", 0.9, 0.62),
                      "pattern": ("flowers", rgb("e0668f"), WHITE), "sash": rgb("c8283f"),
                      "shoes": rgb("c8283f")},
    "MamaMaxi": {"top": rgb("1f9e9a"), "sleeves": "bare", "bottom": ("skirt", 0.95, 0.72),
                 "pattern": ("stripes", rgb("f7f0e0")), "shoes": rgb("f7f0e0")},
    "PyjamaSet": {"top": rgb("b9a4e8"), "sleeves": "long", "bottom": ("trousers",), "pattern": ("stars", WHITE),
                  "buttons": WHITE, "shoes": rgb("f4a7b5")},
    "HospitalGown": {"top": rgb("cfe6f2"), "sleeves": "short", "bottom": ("skirt", 0.55, 0.62),
                     "pattern": ("dots", rgb("7fa9c4")), "tights": WHITE, "shoes": WHITE},
}

# Names, English first, then Japanese, Russian, Chinese (simplified, traditional), French, German,
# Spanish, Korean.
NAMES = {
    "Default": ["Pink Day Dress", "ピンクのワンピース", "Розовое платье", "粉色连衣裙", "粉色連衣裙",
                "Robe rose", "Rosa Kleid", "Vestido rosa", "핑크 원피스"],
    "SunnyOveralls": ["Sunny Overalls", "サニーオーバーオール", "Солнечный комбинезон", "阳光背带裤", "陽光吊帶褲",
                      "Salopette soleil", "Sonnige Latzhose", "Peto soleado", "써니 멜빵바지"],
    "DenimJumpsuit": ["Denim Jumpsuit", "デニムのつなぎ", "Джинсовый комбинезон", "牛仔连体裤", "牛仔連身褲",
                      "Combinaison en jean", "Jeans-Overall", "Mono vaquero", "데님 점프슈트"],
    "PolkaDress": ["Polka Dot Dress", "水玉ワンピース", "Платье в горошек", "波点连衣裙", "波點連衣裙",
                   "Robe à pois", "Gepunktetes Kleid", "Vestido de lunares", "물방울 원피스"],
    "SailorStripes": ["Sailor Stripes", "セーラーボーダー", "Морская полоска", "水手条纹装", "水手條紋裝",
                      "Marinière", "Matrosen-Look", "Rayas marineras", "세일러 스트라이프"],
    "MintSmock": ["Mint Flower Smock", "ミントの花柄スモック", "Мятное платье в цветы", "薄荷花朵罩衫",
                  "薄荷花朵罩衫", "Blouse menthe fleurie", "Minz-Blumenkittel", "Blusón menta de flores",
                  "민트 꽃무늬 원피스"],
    "CosyKnit": ["Cosy Knit", "ぬくぬくニット", "Уютный свитер", "温暖针织衫", "溫暖針織衫", "Tricot douillet",
                 "Kuscheliger Strick", "Punto acogedor", "포근한 니트"],
    "PlumGown": ["Starry Plum Gown", "星のプラムドレス", "Сливовое вечернее платье", "星光梅紫礼服",
                 "星光梅紫禮服", "Robe prune étoilée", "Pflaumenkleid mit Sternen", "Vestido ciruela estrellado",
                 "별빛 자두색 드레스"],
    "LemonRaincoat": ["Lemon Raincoat", "レモンのレインコート", "Лимонный дождевик", "柠檬雨衣", "檸檬雨衣",
                      "Ciré citron", "Zitronen-Regenmantel", "Chubasquero limón", "레몬 우비"],
    "ForestCardigan": ["Forest Cardigan", "森のカーディガン", "Лесной кардиган", "森林开衫", "森林開襟衫",
                       "Gilet forêt", "Wald-Strickjacke", "Rebeca bosque", "숲속 카디건"],
    "BerryTracksuit": ["Berry Tracksuit", "ベリーのジャージ", "Ягодный спортивный костюм", "莓果运动服",
                       "莓果運動服", "Survêtement framboise", "Beeren-Trainingsanzug", "Chándal frambuesa",
                       "베리 트레이닝복"],
    "PicnicGingham": ["Picnic Gingham", "ピクニックのギンガム", "Клетчатое платье для пикника", "野餐格子裙",
                      "野餐格子裙", "Vichy pique-nique", "Picknick-Karokleid", "Cuadros de picnic",
                      "피크닉 깅엄 원피스"],
    "BlossomKimono": ["Blossom Robe", "花咲くガウン", "Халат в цветах", "花开长袍", "花開長袍",
                      "Peignoir en fleurs", "Blüten-Morgenmantel", "Bata de flores", "꽃무늬 가운"],
    "MamaMaxi": ["Mama Maxi Dress", "ママのマキシワンピース", "Платье макси для мамы", "妈妈长裙", "媽媽長裙",
                 "Robe longue maman", "Mama-Maxikleid", "Vestido largo de mamá", "엄마 맥시 원피스"],
    "PyjamaSet": ["Starry Pyjamas", "星のパジャマ", "Пижама со звёздами", "星星睡衣", "星星睡衣",
                  "Pyjama étoilé", "Sternen-Pyjama", "Pijama de estrellas", "별무늬 잠옷"],
    "HospitalGown": ["Clinic Gown", "検査着", "Больничная рубашка", "检查服", "檢查服", "Blouse d'hôpital",
                     "Klinikhemd", "Bata de clínica", "검사복"],
    "HairClassic": ["Auburn Waves", "赤毛のウェーブ", "Рыжие волны", "赤褐波浪", "赤褐波浪", "Ondulé auburn",
                    "Kastanienrote Wellen", "Ondas caoba", "적갈색 웨이브"],
    "HairBob": ["Cocoa Bob", "ココアボブ", "Каре цвета какао", "可可波波头", "可可鮑伯頭", "Carré cacao",
                "Kakao-Bob", "Bob cacao", "코코아 단발"],
    "HairPonytail": ["Golden Ponytail", "金色ポニーテール", "Золотой хвост", "金色马尾", "金色馬尾",
                     "Queue-de-cheval dorée", "Goldener Pferdeschwanz", "Coleta dorada", "금발 포니테일"],
    "HairBraid": ["Side Braid", "サイド三つ編み", "Коса набок", "侧边麻花辫", "側邊麻花辮", "Tresse sur le côté",
                  "Seitlicher Zopf", "Trenza lateral", "옆 땋은 머리"],
    "HairCurls": ["Big Curls", "ビッグカール", "Пышные кудри", "蓬松卷发", "蓬鬆捲髮", "Grandes boucles",
                  "Große Locken", "Rizos grandes", "풍성한 곱슬머리"],
    "HairPixie": ["Candy Pixie", "キャンディのショート", "Розовая стрижка пикси", "糖果精灵短发", "糖果精靈短髮",
                  "Coupe courte bonbon", "Bonbon-Kurzhaar", "Pixie caramelo", "캔디 픽시컷"],
    "HairBuns": ["Twin Buns", "おだんごツイン", "Два пучка", "双丸子头", "雙丸子頭", "Deux chignons",
                 "Zwei Dutts", "Dos moños", "양갈래 똥머리"],
    "HairWaves": ["Silver Mermaid", "シルバーマーメイド", "Серебряная русалка", "银色美人鱼", "銀色美人魚",
                  "Sirène argentée", "Silberne Meerjungfrau", "Sirena plateada", "실버 머메이드"],
    "HatNone": ["No Hat", "帽子なし", "Без шляпы", "不戴帽子", "不戴帽子", "Sans chapeau", "Ohne Hut",
                "Sin sombrero", "모자 없음"],
    "HatBeret": ["Red Beret", "赤いベレー帽", "Красный берет", "红色贝雷帽", "紅色貝雷帽", "Béret rouge",
                 "Rote Baskenmütze", "Boina roja", "빨간 베레모"],
    "HatSunHat": ["Straw Sun Hat", "麦わら帽子", "Соломенная шляпа", "草编遮阳帽", "草編遮陽帽",
                  "Chapeau de paille", "Strohhut", "Sombrero de paja", "밀짚모자"],
    "HatBeanie": ["Pompom Beanie", "ぼんぼんニット帽", "Шапка с помпоном", "毛球针织帽", "毛球針織帽",
                  "Bonnet à pompon", "Bommelmütze", "Gorro con pompón", "방울 비니"],
    "HatFlowerCrown": ["Flower Crown", "花かんむり", "Венок из цветов", "花冠", "花冠", "Couronne de fleurs",
                       "Blumenkranz", "Corona de flores", "화관"],
    "HatBigBow": ["Big Bow", "大きなリボン", "Большой бант", "大蝴蝶结", "大蝴蝶結", "Grand nœud",
                  "Große Schleife", "Lazo grande", "큰 리본"],
    "HatCap": ["Sporty Cap", "スポーツキャップ", "Спортивная кепка", "运动帽", "運動帽", "Casquette sport",
               "Sportkappe", "Gorra deportiva", "스포츠 캡"],
}

# The shop: (outfit, price, isAdsReward, isLevelCompleteReward); gifts come with a day of the story.
SHOP = [
    ("Default", 0, False, False),
    ("SunnyOveralls", 150, False, False),
    ("PolkaDress", 220, False, False),
    ("CosyKnit", 0, True, False),
    ("DenimJumpsuit", 300, False, False),
    ("SailorStripes", 380, False, False),
    ("PicnicGingham", 0, True, False),
    ("MintSmock", 460, False, False),
    ("BerryTracksuit", 560, False, False),
    ("ForestCardigan", 0, True, False),
    ("LemonRaincoat", 680, False, False),
    ("PlumGown", 900, False, False),
    ("BlossomKimono", 0, False, True),
    ("MamaMaxi", 0, False, True),
]
# Gift outfits: giftNum (the offer's "#@"), giftWeekNum (the week it is offered, counted from 1).
GIFTS = {"BlossomKimono": (1, 3), "MamaMaxi": (2, 4)}
FORCED = ["PyjamaSet", "HospitalGown"]

# Hair and hats: (item, price, isAdsReward, needLevel week); item 0 is the default look.
HAIR = [
    ("HairClassic", 0, False, 0),
    ("HairBob", 80, False, 0),
    ("HairPonytail", 140, False, 1),
    ("HairBraid", 0, True, 1),
    ("HairCurls", 200, False, 2),
    ("HairPixie", 260, False, 3),
    ("HairBuns", 0, True, 3),
    ("HairWaves", 340, False, 4),
]
HATS = [
    ("HatNone", 0, False, 0),
    ("HatBeret", 60, False, 0),
    ("HatSunHat", 120, False, 1),
    ("HatFlowerCrown", 0, True, 1),
    ("HatBeanie", 180, False, 2),
    ("HatBigBow", 240, False, 3),
    ("HatCap", 300, False, 4),
]

# ---------------------------------------------------------------------------
# Hair pieces, in head space: the head's centre is the origin, its top 0.23 above.


def hair_piece(name):
    c = {
        "HairClassic": rgb("a4482b"), "HairBob": rgb("5a3420"), "HairPonytail": rgb("f0c45a"),
        "HairBraid": rgb("b8552e"), "HairCurls": rgb("2e2228"), "HairPixie": rgb("f27fb0"),
        "HairBuns": rgb("7a4a2a"), "HairWaves": rgb("d8dde6"),
    }[name]
    light = shade(c, 1.2)
    cap = ball("Cap", (0, 0.065, -0.045), (0.5, 0.49, 0.5), c)
    if name == "HairClassic":
        return classic_hair(name)
    if name == "HairBob":
        parts = [cap, ball("Fringe", (0, 0.16, 0.11), (0.46, 0.15, 0.26), c, rot=(-15, 0, 0)),
                 box("Bob", (0, -0.07, -0.05), (0.56, 0.3, 0.44), c, 0.14),
                 ball("TipL", (0.23, -0.2, 0.06), (0.12, 0.08, 0.14), light),
                 ball("TipR", (-0.23, -0.2, 0.06), (0.12, 0.08, 0.14), light)]
    elif name == "HairPonytail":
        parts = [cap, ball("Fringe", (-0.04, 0.16, 0.1), (0.42, 0.14, 0.26), c, rot=(-18, 0, 10)),
                 ring("Tie", (0, 0.2, -0.22), 0.1, 0.04, rgb("e0668f"), rot=(70, 0, 0)),
                 capsule("Tail", (0, -0.05, -0.33), 0.13, 0.5, c, rot=(-25, 0, 0)),
                 ball("TailEnd", (0, -0.3, -0.4), (0.14, 0.12, 0.12), light)]
    elif name == "HairBraid":
        parts = [cap, ball("Fringe", (0.05, 0.16, 0.1), (0.42, 0.15, 0.26), c, rot=(-18, 0, -10))]
        for i in range(6):
            parts.append(ball("Plait%d" % i, (0.2 + 0.015 * i, -0.08 - 0.09 * i, 0.06 - 0.01 * i),
                              (0.12 - 0.006 * i, 0.11, 0.11), c if i % 2 == 0 else light))
        parts.append(ball("BraidBow", (0.29, -0.63, 0.0), (0.1, 0.06, 0.05), rgb("7fd6b0")))
    elif name == "HairCurls":
        parts = [ball("Cap", (0, 0.08, -0.05), (0.56, 0.52, 0.54), c)]
        for i, (x, y, z) in enumerate(((0.25, 0.05, 0.0), (-0.25, 0.05, 0.0), (0.2, 0.22, -0.05), (-0.2, 0.22, -0.05),
                                       (0.0, 0.3, -0.02), (0.26, -0.14, -0.05), (-0.26, -0.14, -0.05),
                                       (0.12, 0.26, 0.1), (-0.12, 0.26, 0.1), (0.0, -0.05, -0.28))):
            parts.append(ball("Curl%d" % i, (x, y, z), 0.2, c if i % 3 else light))
    elif name == "HairPixie":
        parts = [ball("Cap", (0, 0.08, -0.03), (0.49, 0.44, 0.49), c),
                 ball("Sweep", (0.08, 0.19, 0.1), (0.36, 0.12, 0.22), light, rot=(-20, 0, -20)),
                 ball("Clip", (-0.17, 0.14, 0.14), 0.05, rgb("7fd6b0"), shine=0.6)]
    elif name == "HairBuns":
        parts = [cap, ball("Fringe", (0, 0.15, 0.11), (0.42, 0.13, 0.25), c, rot=(-20, 0, 0)),
                 ball("BunL", (0.19, 0.24, -0.03), 0.2, c), ball("BunR", (-0.19, 0.24, -0.03), 0.2, c),
                 ring("BandL", (0.16, 0.18, -0.03), 0.1, 0.04, rgb("ffd36e"), rot=(0, 0, -40)),
                 ring("BandR", (-0.16, 0.18, -0.03), 0.1, 0.04, rgb("ffd36e"), rot=(0, 0, 40))]
    else:  # HairWaves
        parts = [cap, ball("Fringe", (0.0, 0.15, 0.1), (0.44, 0.15, 0.27), c, rot=(-18, 0, 0)),
                 box("Back", (0, -0.3, -0.12), (0.5, 0.7, 0.2), c, 0.1)]
        for i, y in enumerate((-0.05, -0.25, -0.45)):
            parts.append(ball("WaveL%d" % i, (0.22 + 0.02 * (i % 2), y, 0.03), (0.13, 0.2, 0.13), light))
            parts.append(ball("WaveR%d" % i, (-0.22 - 0.02 * (i % 2), y, 0.03), (0.13, 0.2, 0.13), light))
        parts.append(ball("Shell", (-0.17, 0.16, 0.13), 0.06, rgb("f7a1a8"), shine=0.7))
    return group(name, parts)


def hat_piece(name):
    if name == "HatNone":
        return node(name)
    if name == "HatBeret":
        parts = [ball("Crown", (0.03, 0.27, -0.02), (0.56, 0.16, 0.52), rgb("d93a4a"), rot=(-6, 0, -12)),
                 ball("Stalk", (0.05, 0.35, -0.02), 0.04, shade(rgb("d93a4a"), 0.8))]
    elif name == "HatSunHat":
        straw = rgb("eacb84")
        parts = [cyl("Brim", (0, 0.2, 0), 0.9, 0.025, straw, rot=(-6, 0, 0)),
                 cyl("Crown", (0, 0.28, -0.02), 0.46, 0.17, straw, rot=(-6, 0, 0)),
                 cyl("Ribbon", (0, 0.23, -0.015), 0.47, 0.05, rgb("e0668f"), rot=(-6, 0, 0)),
                 ball("Daisy", (0.2, 0.24, 0.08), 0.08, WHITE)]
    elif name == "HatFlowerCrown":
        parts = []
        for i in range(9):
            import math
            a = math.radians(i * 40)
            colour = (rgb("ff8fab"), rgb("ffd36e"), rgb("b9a4e8"))[i % 3]
            parts.append(ball("Bloom%d" % i, (0.25 * math.sin(a), 0.2, 0.25 * math.cos(a)), 0.1, colour))
        parts.append(ring("Vine", (0, 0.19, 0), 0.52, 0.03, rgb("5fa86a")))
    elif name == "HatBeanie":
        knit = rgb("2fa7a0")
        parts = [ball("Dome", (0, 0.17, -0.02), (0.54, 0.44, 0.54), knit),
                 cyl("Cuff", (0, 0.1, -0.02), 0.55, 0.1, shade(knit, 0.85)),
                 ball("Pompom", (0, 0.41, -0.02), 0.14, WHITE)]
    elif name == "HatBigBow":
        bow = rgb("ff5c8a")
        parts = [ball("LoopL", (0.15, 0.3, 0.0), (0.26, 0.17, 0.1), bow, rot=(0, 0, 22)),
                 ball("LoopR", (-0.15, 0.3, 0.0), (0.26, 0.17, 0.1), bow, rot=(0, 0, -22)),
                 ball("Knot", (0, 0.29, 0.02), (0.1, 0.1, 0.1), shade(bow, 0.8)),
                 capsule("TailL", (0.06, 0.2, 0.03), 0.04, 0.16, bow, rot=(0, 0, -20)),
                 capsule("TailR", (-0.06, 0.2, 0.03), 0.04, 0.16, bow, rot=(0, 0, 20))]
    else:  # HatCap
        blue = rgb("3d6fd6")
        parts = [ball("Crown", (0, 0.19, -0.02), (0.53, 0.34, 0.53), blue),
                 box("Peak", (0, 0.16, 0.27), (0.34, 0.03, 0.2), shade(blue, 0.8), 0.015, rot=(-8, 0, 0)),
                 ball("Button", (0, 0.36, -0.02), 0.05, WHITE)]
    return group(name, parts)


# ---------------------------------------------------------------------------
# The wardrobe stage: a dressing corner far from the level sets, where the
# wardrobe camera looks (Main1's "CameraViews/DressView").

def stage():
    wall = rgb("f7e1ea")
    floor = rgb("f2d2c0")
    rail = rgb("c9a66b")
    children = [
        box("BackWall", (0, 2.0, 1.3), (7.0, 4.2, 0.2), wall, 0.02),
        box("Floor", (0, -0.05, 0), (7.0, 0.1, 4.0), floor, 0.02),
        cyl("Rug", (0, 0.005, -0.1), 1.8, 0.02, rgb("e0668f")),
        cyl("RugInner", (0, 0.012, -0.1), 1.4, 0.02, rgb("f7a1a8")),
        group("Mirror", [box("Frame", (0, 0, 0), (0.9, 1.7, 0.08), rail, 0.05),
                         box("Glass", (0, 0, -0.045), (0.76, 1.56, 0.02), rgb("d9eef7"), 0.03, shine=1.0)],
              pos=(-1.55, 1.1, 1.1)),
        group("Rail", [cyl("Pole", (0, 1.7, 0), 0.05, 1.6, rail, rot=(0, 0, 90)),
                       cyl("PostL", (0.78, 0.85, 0), 0.05, 1.7, rail), cyl("PostR", (-0.78, 0.85, 0), 0.05, 1.7, rail)]
              + [box("Hanging%d" % i, (-0.55 + 0.22 * i, 1.3, 0), (0.18, 0.7, 0.06), colour, 0.05)
                 for i, colour in enumerate((rgb("ffcc33"), rgb("4a78c2"), rgb("e53950"), rgb("9fe0c8"),
                                             rgb("7b2d6b"), rgb("d6246e")))],
              pos=(1.6, 0, 0.95)),
        group("Plant", [cyl("Pot", (0, 0.2, 0), 0.34, 0.4, rgb("e88a5a")),
                        ball("LeavesA", (0, 0.62, 0), (0.5, 0.5, 0.5), rgb("5fa86a")),
                        ball("LeavesB", (0.12, 0.86, 0.02), (0.32, 0.34, 0.32), rgb("7fc98a"))], pos=(-2.3, 0, 0.6)),
        node("WardrobeWoman", rot=(0, 180, 0), template="Characters/Anna"),
    ]
    managers = [{"type": "DressManager", "dressWomanGarderobe": "WardrobeWoman", "previewDressAnimator": "Wardrobe"},
                {"type": "HairHatManager", "testWoman": "WardrobeWoman"}]
    return {"name": "Stage", "root": {"components": managers, "children": children}}


# ---------------------------------------------------------------------------
# Records

def record(asset, template, price=0, ads=False, level_complete=False, need=0, gift=None):
    r = {"asset": asset, "dressTemplate": template, "dressSprite": "wardrobe/" + asset, "price": price,
         "isAdsReward": ads, "isLevelCompleteReward": level_complete, "needLevel": need,
         "isGift": gift is not None, "giftDressSprite": "wardrobe/" + asset if gift else "",
         "giftNum": gift[0] if gift else 0, "giftWeekNum": gift[1] if gift else 0, "names": NAMES[asset]}
    assert len(r["names"]) == 9, asset
    return r


def outfit_template(name):
    return "Characters/Anna" if name == "Default" else "Characters/Outfits/" + name


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    templates = os.path.join(ASSETS, "templates")
    items = os.path.join(ASSETS, "wardrobe", "items")
    for name, outfit in OUTFITS.items():
        write(os.path.join(templates, "Characters", "Outfits", name + ".json"), characters.heroine(name, outfit))
    records = []
    for name, price, ads, level_complete in SHOP:
        records.append(record(name, outfit_template(name), price, ads, level_complete, gift=GIFTS.get(name)))
    for name in FORCED:
        records.append(record(name, outfit_template(name)))
    for name, price, ads, need in HAIR:
        write(os.path.join(templates, "Wardrobe", "Hair", name + ".json"), {"name": name, "root": hair_piece(name)})
        records.append(record(name, "Wardrobe/Hair/" + name, price, ads, need=need))
    for name, price, ads, need in HATS:
        write(os.path.join(templates, "Wardrobe", "Hats", name + ".json"), {"name": name, "root": hat_piece(name)})
        records.append(record(name, "Wardrobe/Hats/" + name, price, ads, need=need))
    for r in records:
        write(os.path.join(items, r["asset"] + ".json"), r)
    shop = [s[0] for s in SHOP]
    write(os.path.join(ASSETS, "wardrobe", "Wardrobe.json"), {
        "allWomanDressDataList": shop + FORCED,
        "shopDressDataList": shop,
        "hairDressDataList": [h[0] for h in HAIR],
        "hatDressDataList": [h[0] for h in HATS],
    })
    write(os.path.join(templates, "Wardrobe", "Stage.json"), stage())
    print("wrote %d outfits, %d hair items, %d hats and the stage" % (len(OUTFITS) + 1, len(HAIR), len(HATS)))


if __name__ == "__main__":
    main()
