#!/usr/bin/env python3
"""Draws the game's SVG art into web/static/art/ (run after changing a drawing; the SVGs are
committed). One style throughout: flat colours with a dark ink outline, a soft top-left highlight,
big friendly eyes, a shadow on the ground."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "static", "art")
INK = "#1b1030"


def svg(w, h, body, extra_defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs>{extra_defs}</defs>{body}</svg>\n')


def save(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def shade(hex_, k):
    """Lighter (k > 0) or darker (k < 0) version of a colour."""
    r, g, b = (int(hex_[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def grad(id_, c):
    return (f'<radialGradient id="{id_}" cx="35%" cy="30%" r="75%">'
            f'<stop offset="0" stop-color="{shade(c, .35)}"/><stop offset=".6" stop-color="{c}"/>'
            f'<stop offset="1" stop-color="{shade(c, -.35)}"/></radialGradient>')


def ground(cx=100, cy=186, rx=62):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="9" fill="#000" opacity=".28"/>'


def eyes(x1, x2, y, r=9, look=1.5, angry=False, color="#fff"):
    s = ""
    for x in (x1, x2):
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}" stroke="{INK}" stroke-width="3"/>'
        s += f'<circle cx="{x + look}" cy="{y + 1}" r="{r * .48:.1f}" fill="{INK}"/>'
        s += f'<circle cx="{x + look - r * .22:.1f}" cy="{y - r * .2:.1f}" r="{r * .18:.1f}" fill="#fff"/>'
    if angry:
        s += (f'<path d="M{x1 - r - 2} {y - r - 6} L{x1 + r} {y - r + 2}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
              f'<path d="M{x2 + r + 2} {y - r - 6} L{x2 - r} {y - r + 2}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    return s


def mouth(x, y, w=14, kind="grin"):
    if kind == "grin":
        return (f'<path d="M{x - w} {y} Q{x} {y + w * .9} {x + w} {y}" fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M{x - w * .55} {y + 2} l3 5 l3 -5 M{x + w * .2} {y + 2} l3 5 l3 -5" fill="#fff"/>')
    if kind == "o":
        return f'<ellipse cx="{x}" cy="{y + 3}" rx="{w * .4}" ry="{w * .5}" fill="{INK}"/>'
    return f'<path d="M{x - w} {y} Q{x} {y + w * .5} {x + w} {y}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'


def body_path(d, fill_id, extra=""):
    return f'<path d="{d}" fill="url(#{fill_id})" stroke="{INK}" stroke-width="4" stroke-linejoin="round" {extra}/>'


# ---- the ten enemies of the cycle -----------------------------------------------------------

def enemy(n):
    defs, b = "", ground()
    if n == 1:  # slime
        defs = grad("g", "#5fd35a")
        b += body_path("M40 178 C30 120 60 70 100 70 C140 70 170 120 160 178 Z", "g")
        b += '<path d="M62 100 q10 -18 28 -20" stroke="#fff" stroke-width="6" fill="none" opacity=".6" stroke-linecap="round"/>'
        b += eyes(80, 122, 128, 11) + mouth(101, 150, 13, "o")
    elif n == 2:  # bat
        defs = grad("g", "#8d5be0")
        b += ('<path d="M100 110 L20 70 Q36 110 24 140 Q50 124 62 142 Q74 122 100 130 Q126 122 138 142 Q150 124 176 140 Q164 110 180 70 Z" '
              f'fill="#5a3796" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        b += body_path("M70 120 C70 84 130 84 130 120 C130 156 70 156 70 120 Z", "g")
        b += f'<path d="M76 96 L70 66 L90 88 Z M124 96 L130 66 L110 88 Z" fill="#8d5be0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += eyes(88, 112, 116, 8, 1, True, "#ffe680") + f'<path d="M92 136 l4 7 l4 -7 M104 136 l4 7 l4 -7" fill="#fff" stroke="{INK}" stroke-width="2"/>'
    elif n == 3:  # mushroom creature
        defs = grad("g", "#f0564a") + grad("s", "#f6e7c8")
        b += body_path("M72 120 L70 176 Q100 186 130 176 L128 120 Z", "s")
        b += body_path("M28 122 C28 60 172 60 172 122 Q100 138 28 122 Z", "g")
        for x, y, r in ((62, 96, 10), (100, 80, 12), (140, 98, 9), (118, 112, 6)):
            b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6e8" stroke="{INK}" stroke-width="2"/>'
        b += eyes(88, 112, 146, 7) + mouth(100, 162, 8, "smile")
    elif n == 4:  # goblin
        defs = grad("g", "#7cc24a")
        b += f'<path d="M52 104 L14 84 L46 124 Z M148 104 L186 84 L154 124 Z" fill="#6aab3c" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += body_path("M54 110 C54 58 146 58 146 110 C146 170 54 170 54 110 Z", "g")
        b += body_path("M66 150 L60 180 L140 180 L134 150 Z", "g")
        b += eyes(82, 118, 106, 10, 1.5, True, "#fff27a") + mouth(100, 134, 16, "grin")
        b += f'<path d="M150 150 L178 110" stroke="#c9ced8" stroke-width="7" stroke-linecap="round"/><path d="M146 156 L158 146" stroke="#7a4a24" stroke-width="8" stroke-linecap="round"/>'
    elif n == 5:  # wolf
        defs = grad("g", "#8e98ad")
        b += f'<path d="M56 92 L48 40 L86 72 Z M144 92 L152 40 L114 72 Z" fill="#7a839a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += body_path("M44 110 C44 60 156 60 156 110 C156 150 130 176 100 178 C70 176 44 150 44 110 Z", "g")
        b += f'<path d="M76 132 Q100 112 124 132 L118 160 Q100 172 82 160 Z" fill="#e8e2d8" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
        b += f'<ellipse cx="100" cy="136" rx="9" ry="6" fill="{INK}"/>'
        b += eyes(78, 122, 104, 9, 1, True, "#ffd24a") + f'<path d="M90 156 l4 8 l4 -8 M102 156 l4 8 l4 -8" fill="#fff" stroke="{INK}" stroke-width="2"/>'
    elif n == 6:  # stone golem
        defs = grad("g", "#7d8fb3")
        b += body_path("M40 100 L60 58 L140 58 L160 100 L150 178 L50 178 Z", "g")
        b += f'<path d="M60 58 L80 100 L120 100 L140 58 M80 100 L72 178 M120 100 L128 178" fill="none" stroke="{INK}" stroke-width="3" opacity=".5"/>'
        b += '<rect x="74" y="112" width="52" height="18" rx="6" fill="#6ff2ff" stroke="#1b1030" stroke-width="3"/>'
        b += '<rect x="82" y="117" width="12" height="8" rx="2" fill="#fff"/><rect x="106" y="117" width="12" height="8" rx="2" fill="#fff"/>'
        b += '<circle cx="60" cy="150" r="5" fill="#5ad08a"/><circle cx="142" cy="80" r="4" fill="#5ad08a"/>'
    elif n == 7:  # skeleton warrior
        defs = grad("g", "#eee6d2")
        b += body_path("M56 96 C56 46 144 46 144 96 C144 122 132 130 128 140 L72 140 C68 130 56 122 56 96 Z", "g")
        b += f'<ellipse cx="80" cy="98" rx="13" ry="15" fill="{INK}"/><ellipse cx="120" cy="98" rx="13" ry="15" fill="{INK}"/>'
        b += '<circle cx="82" cy="100" r="4" fill="#ff6b5a"/><circle cx="122" cy="100" r="4" fill="#ff6b5a"/>'
        b += f'<path d="M96 116 L100 124 L104 116 Z" fill="{INK}"/>'
        b += f'<rect x="74" y="140" width="52" height="14" rx="3" fill="#eee6d2" stroke="{INK}" stroke-width="3"/>'
        b += f'<path d="M84 140 v14 M96 140 v14 M108 140 v14 M118 140 v14" stroke="{INK}" stroke-width="2.5"/>'
        b += f'<path d="M84 154 L80 180 M116 154 L120 180 M100 154 L100 180" stroke="#eee6d2" stroke-width="8" stroke-linecap="round"/>'
        b += f'<path d="M160 60 L166 170" stroke="#b9c2d6" stroke-width="8" stroke-linecap="round"/><path d="M150 150 L182 146" stroke="#7a4a24" stroke-width="8" stroke-linecap="round"/>'
    elif n == 8:  # ghost
        defs = grad("g", "#a9e4ff")
        b += body_path("M48 176 L48 104 C48 54 152 54 152 104 L152 176 L134 162 L117 178 L100 162 L83 178 L66 162 Z", "g", 'opacity=".95"')
        b += f'<ellipse cx="82" cy="106" rx="10" ry="14" fill="{INK}"/><ellipse cx="118" cy="106" rx="10" ry="14" fill="{INK}"/>'
        b += '<circle cx="85" cy="101" r="3.5" fill="#fff"/><circle cx="121" cy="101" r="3.5" fill="#fff"/>'
        b += f'<ellipse cx="100" cy="138" rx="9" ry="12" fill="{INK}"/>'
        b += '<path d="M60 86 q8 -16 24 -20" stroke="#fff" stroke-width="6" fill="none" opacity=".7" stroke-linecap="round"/>'
    elif n == 9:  # fire imp
        defs = grad("g", "#ff8a3d")
        b += f'<path d="M70 84 L58 44 L86 74 Z M130 84 L142 44 L114 74 Z" fill="#ffd36b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += '<path d="M100 40 C120 60 150 70 146 110 C170 100 160 70 160 70 C180 110 160 150 130 160 L70 160 C40 150 20 110 40 70 C40 70 30 100 54 110 C50 70 80 60 100 40 Z" fill="#ffb13d" opacity=".8"/>'
        b += body_path("M58 118 C58 76 142 76 142 118 C142 160 120 178 100 178 C80 178 58 160 58 118 Z", "g")
        b += eyes(84, 116, 114, 9, 1, True, "#fff7b0") + mouth(100, 142, 14, "grin")
    else:  # n == 10, crystal beetle
        defs = grad("g", "#2fbfa8") + grad("c", "#8ff0ff")
        for s_ in (-1, 1):
            for k in range(3):
                x0 = 100 + s_ * 44
                b += f'<path d="M{x0} {132 + k * 14} l{s_ * 26} {10 + k * 4}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        b += body_path("M44 136 C44 90 156 90 156 136 C156 170 130 182 100 182 C70 182 44 170 44 136 Z", "g")
        b += f'<path d="M100 96 L100 182" stroke="{INK}" stroke-width="3"/>'
        b += body_path("M72 104 L84 56 L96 100 Z", "c") + body_path("M104 100 L118 48 L130 104 Z", "c")
        b += eyes(84, 116, 130, 8) + mouth(100, 152, 9, "smile")
    return svg(200, 200, b, defs)


# ---- mini-bosses: larger, crowned, with an aura -----------------------------------------------

MINIBOSS = [("#4fc24a", 1), ("#c4673a", 4), ("#5b6bd6", 6), ("#b05bd6", 9), ("#d64a5b", 5)]


def miniboss(i):
    color, base = MINIBOSS[i]
    inner = enemy(base)
    inner = inner[inner.index("</defs>") + 7:inner.rindex("</svg>")]
    defs = grad("g", color) + grad("c", "#ffd36b") + grad("s", "#f6e7c8") + \
        '<radialGradient id="aura"><stop offset="0" stop-color="#ff4f8b" stop-opacity=".55"/><stop offset="1" stop-color="#ff4f8b" stop-opacity="0"/></radialGradient>'
    crown = (f'<path d="M72 52 L76 22 L90 40 L100 16 L110 40 L124 22 L128 52 Z" fill="url(#c)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             '<circle cx="100" cy="40" r="5" fill="#ff4f8b" stroke="#1b1030" stroke-width="2"/>')
    body = (f'<circle cx="100" cy="110" r="98" fill="url(#aura)"/>'
            f'<g transform="translate(100 112) scale(1.05) translate(-100 -112)">{inner}</g>{crown}')
    return svg(200, 200, body, defs)


# ---- heroes and the guide ---------------------------------------------------------------------

def nerith():
    defs = grad("skin", "#ffd9b8") + grad("cloak", "#2f9e6b") + grad("hair", "#f2c46b") + grad("blade", "#dfe8ff")
    b = ground(100, 190, 50)
    b += f'<path d="M60 190 L70 120 Q100 104 130 120 L140 190 Z" fill="url(#cloak)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M82 124 L100 160 L118 124" fill="#f6e7c8" stroke="{INK}" stroke-width="3"/>'
    b += f'<path d="M64 92 C56 140 70 150 76 150 L124 150 C130 150 144 140 136 92 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4"/>'
    b += f'<circle cx="100" cy="88" r="32" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
    b += f'<path d="M66 86 L48 70 L70 80 M134 86 L152 70 L130 80" fill="url(#skin)" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    b += f'<path d="M68 84 C70 52 130 52 132 84 C120 70 96 64 80 80 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += eyes(88, 112, 92, 6, 1) + f'<path d="M94 106 Q100 111 106 106" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    b += '<circle cx="80" cy="102" r="4" fill="#ff9aa8" opacity=".6"/><circle cx="120" cy="102" r="4" fill="#ff9aa8" opacity=".6"/>'
    b += f'<path d="M146 150 L176 56" stroke="url(#blade)" stroke-width="10" stroke-linecap="round"/><path d="M146 150 L176 56" stroke="{INK}" stroke-width="2" opacity=".4"/>'
    b += f'<path d="M134 144 L158 152" stroke="#c89b3c" stroke-width="8" stroke-linecap="round"/><path d="M146 150 L140 170" stroke="#7a4a24" stroke-width="7" stroke-linecap="round"/>'
    return svg(200, 200, b, defs)


def tavik():
    defs = grad("skin", "#ffd3b0") + grad("robe", "#4b56c9") + grad("hat", "#6b3fc4") + grad("orb", "#7fe0ff")
    b = ground(100, 192, 48)
    b += f'<path d="M58 192 L72 118 L128 118 L142 192 Z" fill="url(#robe)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M150 192 L150 70" stroke="#8a5a2c" stroke-width="7" stroke-linecap="round"/>'
    b += f'<circle cx="150" cy="62" r="13" fill="url(#orb)" stroke="{INK}" stroke-width="3.5"/>'
    b += f'<circle cx="100" cy="98" r="28" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
    b += f'<path d="M72 104 Q100 170 128 104 Q118 122 100 122 Q82 122 72 104 Z" fill="#f4f1ff" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    b += f'<circle cx="100" cy="104" r="7" fill="#ffb38a" stroke="{INK}" stroke-width="2.5"/>'
    b += f'<path d="M58 80 Q100 90 142 80 L108 10 Q104 4 100 8 Z" fill="url(#hat)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M52 82 Q100 98 148 82" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    b += '<path d="M94 40 l3 6 l6 1 l-5 4 l1 6 l-5 -3 l-5 3 l1 -6 l-5 -4 l6 -1 Z" fill="#ffd36b"/>'
    b += eyes(90, 110, 94, 5, 1)
    b += f'<path d="M82 86 L96 88 M118 86 L104 88" stroke="#f4f1ff" stroke-width="4" stroke-linecap="round"/>'
    return svg(200, 200, b, defs)


# ---- chapter backgrounds (portrait) ----------------------------------------------------------

CHAPTERS = [
    # sky top, sky bottom, far hills, near hills, ground, accent
    ("#6fb7ff", "#ffe2b0", "#7aa6c9", "#5e9e5a", "#3f7a3c", "castle"),
    ("#2f3f7a", "#8fa6d6", "#355a5a", "#254a3a", "#1c3a2a", "forest"),
    ("#ff9a5a", "#ffe0a0", "#d08a4a", "#b8693a", "#8a4a2a", "desert"),
    ("#9ec8ff", "#eef6ff", "#b9c8e0", "#dfe8f4", "#c8d6ea", "snow"),
    ("#2a0f2e", "#ff6a3a", "#4a1a2a", "#3a1220", "#2a0c16", "volcano"),
]


def chapter(i):
    top, bottom, far, near, gnd, accent = CHAPTERS[i]
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<linearGradient id="gnd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{gnd}"/>'
            f'<stop offset="1" stop-color="{shade(gnd, -.5)}"/></linearGradient>')
    b = '<rect width="360" height="560" fill="url(#sky)"/>'
    if accent == "volcano":
        b += '<circle cx="270" cy="120" r="40" fill="#ffb36b" opacity=".5"/>'
    elif accent == "forest":
        b += '<circle cx="280" cy="90" r="26" fill="#f4f1ff" opacity=".9"/>' + ''.join(
            f'<circle cx="{x}" cy="{y}" r="1.6" fill="#fff" opacity=".8"/>' for x, y in ((40, 60), (120, 40), (200, 80), (320, 30), (80, 140), (250, 160)))
    else:
        b += '<circle cx="280" cy="110" r="30" fill="#fff6c8" opacity=".85"/>'
        b += '<path d="M40 110 q20 -20 44 -6 q14 -12 30 0 q14 2 10 14 H44 q-10 0 -4 -8 Z" fill="#fff" opacity=".7"/>'
        b += '<path d="M210 190 q16 -16 36 -4 q12 -10 24 0 q12 2 8 12 H214 q-8 0 -4 -8 Z" fill="#fff" opacity=".6"/>'
    # far ridge
    pts = " ".join(f"{x},{300 - 60 * abs(math.sin(x / 47 + i))}" for x in range(0, 361, 20))
    b += f'<polygon points="0,560 {pts} 360,560" fill="{far}"/>'
    if accent == "castle":
        b += ('<g fill="#56739a"><rect x="210" y="200" width="70" height="80"/><rect x="200" y="180" width="22" height="100"/>'
              '<rect x="268" y="170" width="22" height="110"/><path d="M200 180 l11 -22 l11 22 Z M268 170 l11 -24 l11 24 Z"/>'
              '<rect x="238" y="240" width="14" height="40" fill="#2f4466"/></g>')
    if accent == "volcano":
        b += '<path d="M120 330 L180 180 L200 180 L260 330 Z" fill="#3a1220"/><path d="M180 180 q10 20 20 0 q-4 40 -10 60 q-6 -30 -10 -60 Z" fill="#ff6a3a"/>'
    if accent == "snow":
        b += '<path d="M60 330 L140 170 L220 330 Z" fill="#eef4ff"/><path d="M140 170 L120 210 L132 204 L140 216 L150 204 L160 212 Z" fill="#fff"/>'
        b += '<path d="M180 330 L260 200 L340 330 Z" fill="#dfe8f4"/>'
    if accent == "desert":
        b += '<path d="M40 330 L70 250 L120 250 L150 330 Z" fill="#c27844"/><path d="M230 330 L250 270 L300 270 L320 330 Z" fill="#b8693a"/>'
    # near hills
    pts = " ".join(f"{x},{380 - 36 * math.sin(x / 60 + 2 * i)}" for x in range(0, 361, 20))
    b += f'<polygon points="0,560 {pts} 360,560" fill="{near}"/>'
    if accent == "forest":
        for k, x in enumerate(range(-10, 380, 36)):
            h = 90 + (k * 37) % 50
            b += f'<path d="M{x} 400 L{x + 20} {400 - h} L{x + 40} 400 Z" fill="#173327"/>'
    b += '<rect y="420" width="360" height="140" fill="url(#gnd)"/>'
    b += f'<path d="M0 420 Q180 404 360 420" fill="none" stroke="{shade(gnd, .25)}" stroke-width="6" opacity=".6"/>'
    b += '<rect width="360" height="560" fill="#120b26" opacity=".12"/>'
    return svg(360, 560, b, defs)


# ---- icons ------------------------------------------------------------------------------------

def icons():
    coin = ('<radialGradient id="c" cx="35%" cy="30%" r="75%"><stop offset="0" stop-color="#fff1b0"/>'
            '<stop offset=".55" stop-color="#ffc83d"/><stop offset="1" stop-color="#c27a12"/></radialGradient>')
    save("icon-vella", svg(48, 48, f'<circle cx="24" cy="24" r="20" fill="url(#c)" stroke="{INK}" stroke-width="3"/>'
                                   f'<circle cx="24" cy="24" r="14" fill="none" stroke="#a8650c" stroke-width="2"/>'
                                   f'<path d="M17 16 L24 33 L31 16" fill="none" stroke="#7a4308" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>', coin))
    gem = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#d6f7ff"/>'
           '<stop offset=".5" stop-color="#5fd0ff"/><stop offset="1" stop-color="#2a6fd6"/></linearGradient>')
    save("icon-crystal", svg(48, 48, f'<path d="M24 4 L40 18 L24 44 L8 18 Z" fill="url(#g)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                     '<path d="M8 18 H40 M24 4 L18 18 L24 44 L30 18 Z" fill="none" stroke="#fff" stroke-width="1.5" opacity=".7"/>', gem))
    sword = (f'<path d="M34 6 L42 6 L42 14 L18 38 L10 30 Z" fill="#dfe8ff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M8 26 L22 40" stroke="#c89b3c" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M12 36 L6 42" stroke="#7a4a24" stroke-width="5" stroke-linecap="round"/>')
    save("icon-sword", svg(48, 48, sword))
    save("icon-sword-time", svg(48, 48, sword + f'<circle cx="34" cy="34" r="11" fill="#ffd36b" stroke="{INK}" stroke-width="3"/>'
                                              f'<path d="M34 28 V34 L38 37" stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'))
    save("item-potion", svg(48, 48, f'<path d="M19 6 H29 V16 L38 30 C42 38 36 44 24 44 C12 44 6 38 10 30 L19 16 Z" fill="#ff4f6b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                    '<path d="M12 30 H36" stroke="#fff" stroke-width="2" opacity=".5"/><rect x="17" y="3" width="14" height="6" rx="2" fill="#b07a3c" stroke="#1b1030" stroke-width="2.5"/>'
                                    '<circle cx="19" cy="34" r="3" fill="#fff" opacity=".7"/>'))
    save("item-mushroom", svg(48, 48, f'<path d="M18 24 L17 42 H31 L30 24 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="3"/>'
                                      f'<path d="M4 26 C4 6 44 6 44 26 Z" fill="#e04f8b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                      '<circle cx="16" cy="16" r="3.5" fill="#fff"/><circle cx="30" cy="13" r="4" fill="#fff"/>'))
    save("item-mask", svg(48, 48, f'<path d="M6 12 Q24 4 42 12 Q42 36 24 44 Q6 36 6 12 Z" fill="#f2ead8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                  f'<path d="M12 20 Q17 16 21 21 Q17 25 12 20 Z M36 20 Q31 16 27 21 Q31 25 36 20 Z" fill="{INK}"/>'
                                  '<path d="M18 33 Q24 37 30 33" stroke="#c2561f" stroke-width="3" fill="none" stroke-linecap="round"/>'))
    save("icon-menu", svg(24, 24, ''.join(f'<rect x="{x}" y="{y}" width="8" height="8" rx="2.5" fill="#2b1700"/>' for x in (2, 14) for y in (2, 14))))
    spk = '<path d="M3 9 H8 L14 4 V20 L8 15 H3 Z" fill="#fff6e3"/>'
    save("icon-sound", svg(24, 24, spk + '<path d="M17 8 Q20 12 17 16 M19.5 5.5 Q24 12 19.5 18.5" stroke="#fff6e3" stroke-width="2" fill="none" stroke-linecap="round"/>'))
    save("icon-muted", svg(24, 24, spk + '<path d="M17 9 L23 15 M23 9 L17 15" stroke="#ff8f9a" stroke-width="2.4" stroke-linecap="round"/>'))
    crest = ('<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4b3aa8"/><stop offset="1" stop-color="#1d1538"/></linearGradient>' + coin)
    save("icon", svg(96, 96, '<rect width="96" height="96" rx="22" fill="url(#s)"/>'
                             f'<path d="M48 12 L78 24 V48 C78 66 64 78 48 86 C32 78 18 66 18 48 V24 Z" fill="url(#c)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                             f'<path d="M36 34 L48 62 L60 34" fill="none" stroke="#7a4308" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>', crest))
    save("check-mark", svg(48, 48, f'<circle cx="24" cy="24" r="20" fill="#5ad08a" stroke="{INK}" stroke-width="3"/>'
                                   f'<path d="M14 25 L21 32 L35 17" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    save("lock", svg(48, 48, f'<path d="M15 22 V15 a9 9 0 0 1 18 0 V22" fill="none" stroke="{INK}" stroke-width="4"/>'
                             f'<rect x="10" y="21" width="28" height="22" rx="5" fill="#ffd36b" stroke="{INK}" stroke-width="3"/>'
                             f'<circle cx="24" cy="31" r="3.5" fill="{INK}"/>'))
    star = "M24 3 L30 17 L45 18 L33 28 L37 43 L24 35 L11 43 L15 28 L3 18 L18 17 Z"
    save("star", svg(48, 48, f'<path d="{star}" fill="#ffd36b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'))
    save("flag-ru", svg(48, 36, '<rect width="48" height="12" fill="#fff"/><rect y="12" width="48" height="12" fill="#2f5bd6"/>'
                                f'<rect y="24" width="48" height="12" fill="#e0303a"/><rect width="48" height="36" rx="4" fill="none" stroke="{INK}" stroke-width="3"/>'))
    save("flag-en", svg(48, 36, '<rect width="48" height="36" fill="#203a8a"/><path d="M0 0 L48 36 M48 0 L0 36" stroke="#fff" stroke-width="7"/>'
                                '<path d="M0 0 L48 36 M48 0 L0 36" stroke="#d6303a" stroke-width="2.5"/><path d="M24 0 V36 M0 18 H48" stroke="#fff" stroke-width="11"/>'
                                f'<path d="M24 0 V36 M0 18 H48" stroke="#d6303a" stroke-width="6"/><rect width="48" height="36" rx="4" fill="none" stroke="{INK}" stroke-width="3"/>'))
    save("energy", svg(48, 48, f'<path d="M28 3 L8 28 H22 L18 45 L40 18 H26 Z" fill="#7fe0ff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'))


# ---- battle effects ---------------------------------------------------------------------------

def effects():
    burst = " ".join(f"{100 + (70 if k % 2 == 0 else 30) * math.cos(k * math.pi / 8):.1f},{100 + (70 if k % 2 == 0 else 30) * math.sin(k * math.pi / 8):.1f}" for k in range(16))
    save("tap-flash", svg(200, 200, f'<polygon points="{burst}" fill="#fff6c8" stroke="#ffd36b" stroke-width="4" stroke-linejoin="round" opacity=".9"/>'))
    save("strike", svg(200, 200, '<path d="M30 170 Q90 110 176 26 Q110 120 44 178 Z" fill="#fff" stroke="#bfe9ff" stroke-width="5" stroke-linejoin="round"/>'))
    crit = " ".join(f"{100 + (90 if k % 2 == 0 else 40) * math.cos(k * math.pi / 6):.1f},{100 + (90 if k % 2 == 0 else 40) * math.sin(k * math.pi / 6):.1f}" for k in range(12))
    save("crit", svg(200, 200, f'<polygon points="{crit}" fill="#ff4f6b" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'))
    save("level-up", svg(120, 120, f'<circle cx="60" cy="60" r="50" fill="#5ad08a" stroke="{INK}" stroke-width="5"/>'
                                   f'<path d="M60 24 L88 56 H70 V92 H50 V56 H32 Z" fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'))
    save("miniboss-banner", svg(240, 80, f'<path d="M10 20 H230 L216 40 L230 60 H10 L24 40 Z" fill="#d6303a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'))
    for k in range(1, 15):
        hue = ["#ffffff", "#9fd8ff", "#ffd36b", "#ff8fb8", "#7fe0a0", "#c29bff", "#ff9a5a"][k % 7]
        save(f"skin-{k}-strike", svg(200, 200, f'<path d="M24 150 Q100 40 180 34 Q110 70 40 164 Z" fill="{hue}" stroke="{INK}" stroke-width="3" stroke-linejoin="round" opacity=".95"/>'
                                              f'<path d="M40 170 Q110 90 182 70" stroke="{hue}" stroke-width="5" fill="none" stroke-linecap="round" opacity=".7"/>'))
    spark = " ".join(f"{100 + (60 if k % 2 == 0 else 18) * math.cos(k * math.pi / 5):.1f},{100 + (60 if k % 2 == 0 else 18) * math.sin(k * math.pi / 5):.1f}" for k in range(10))
    for k in range(1, 11):
        save(f"enemy-{k}-hit", svg(200, 200, f'<polygon points="{spark}" fill="#fff" stroke="#ffd36b" stroke-width="4" stroke-linejoin="round"/>'))


# ---- weapons of the shop --------------------------------------------------------------------

WEAPONS = [
    ("sword", "#dfe8ff"), ("axe", "#c9ced8"), ("lance", "#dfe8ff"), ("bow", "#c98a3c"), ("hammer", "#9aa4b8"),
    ("book", "#6b3fc4"), ("greatsword", "#ffd36b"), ("bow", "#7a4a24"), ("sword", "#9fd8ff"), ("sword", "#ff8a3d"),
    ("shards", "#7fe0ff"), ("dagger", "#c29bff"), ("staff", "#ff4f6b"), ("greatsword", "#7fe0a0"), ("axe", "#ffd36b"),
    ("lance", "#ff8fb8"), ("staff", "#7fe0ff"), ("hammer", "#ffd36b"), ("greatsword", "#ff4f6b"),
]


def weapon(kind, color):
    s = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    if kind in ("sword", "greatsword", "dagger"):
        w = {"sword": 7, "greatsword": 10, "dagger": 6}[kind]
        top = {"sword": 8, "greatsword": 4, "dagger": 20}[kind]
        return (f'<path d="M{32 - w / 2} 44 L{32 - w / 2} {top + 8} L32 {top} L{32 + w / 2} {top + 8} L{32 + w / 2} 44 Z" fill="{color}" {s}/>'
                f'<rect x="20" y="44" width="24" height="6" rx="2" fill="#c89b3c" {s}/><rect x="29" y="50" width="6" height="10" fill="#7a4a24" {s}/>')
    if kind == "axe":
        return (f'<path d="M30 10 L34 10 L34 60 L30 60 Z" fill="#8a5a2c" {s}/>'
                f'<path d="M34 12 Q56 16 54 34 Q44 28 34 30 Z" fill="{color}" {s}/><path d="M30 12 Q12 18 14 32 Q22 28 30 30 Z" fill="{shade(color, -.2)}" {s}/>')
    if kind == "lance":
        return (f'<path d="M30 18 L34 18 L36 62 L28 62 Z" fill="#8a5a2c" {s}/><path d="M32 2 L40 20 L24 20 Z" fill="{color}" {s}/>'
                f'<path d="M24 24 Q32 34 40 24" fill="#ff4f6b" {s}/>')
    if kind == "bow":
        return (f'<path d="M22 6 Q54 32 22 58" fill="none" stroke="{color}" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M22 6 Q54 32 22 58" fill="none" {s}/><path d="M22 6 L22 58" stroke="#f6e7c8" stroke-width="2"/>'
                f'<path d="M14 32 H50 M44 27 L50 32 L44 37" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    if kind == "hammer":
        return (f'<rect x="29" y="22" width="6" height="40" fill="#8a5a2c" {s}/><rect x="12" y="8" width="40" height="18" rx="4" fill="{color}" {s}/>')
    if kind == "book":
        return (f'<rect x="12" y="10" width="40" height="46" rx="4" fill="{color}" {s}/><rect x="16" y="14" width="32" height="38" rx="2" fill="{shade(color, .25)}"/>'
                '<path d="M32 22 l4 8 l8 1 l-6 5 l2 8 l-8 -4 l-8 4 l2 -8 l-6 -5 l8 -1 Z" fill="#ffd36b"/>')
    if kind == "shards":
        return ''.join(f'<path d="M{x} {y} l8 -16 l8 16 l-8 10 Z" fill="{color}" {s}/>' for x, y in ((8, 40), (24, 26), (40, 44)))
    return (f'<path d="M30 16 L34 16 L34 62 L30 62 Z" fill="#8a5a2c" {s}/><circle cx="32" cy="12" r="10" fill="{color}" {s}/>'
            '<circle cx="29" cy="9" r="3" fill="#fff" opacity=".7"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 11):
        save(f"enemy-{n}", enemy(n))
    save("enemy-slime", enemy(1))
    for i in range(5):
        save(f"miniboss-{i + 1}", miniboss(i))
    save("skin-1", nerith())
    save("hero-nerith", nerith())
    save("guide-tavik", tavik())
    for i in range(5):
        save(f"chapter-{i + 1}", chapter(i))
    icons()
    effects()
    for i, (kind, color) in enumerate(WEAPONS):
        save(f"weapon{i + 1}", svg(64, 64, weapon(kind, color)))
    # the test video and the goodbye picture reuse the guide and the first chapter
    save("video", chapter(0).replace('viewBox="0 0 360 560"', 'viewBox="0 180 360 200"'))
    save("goodbye", tavik())


if __name__ == "__main__":
    main()
